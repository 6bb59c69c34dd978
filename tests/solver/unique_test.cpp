// makeunique: the pictures it gives are unique by an independent path.
#include "solver/solver.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

namespace tessels::solver {
namespace {

TEST(MakeUnique, SmallPicturesUniqueByBruteForce) {
    std::mt19937 rng(11);
    for (int round = 0; round < 200; round++) {
        const int w = 2 + int(rng() % 5), h = 2 + int(rng() % 5);
        auto p = randompicture(rng, w, h, 20 + int(rng() % 60));
        UniqueStats st;
        ASSERT_TRUE(makeunique(p, w, h, {}, &st));
        std::vector<std::vector<uint8_t>> found;
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_EQ(bruteforce(cluesof(p, w, h), &found), 1);
        EXPECT_EQ(found[0], p);
    }
}

TEST(MakeUnique, LargerPicturesUniqueWithoutProbing) {
    std::mt19937 rng(12);
    for (int round = 0; round < 6; round++) {
        const int w = 20 + int(rng() % 30), h = 20 + int(rng() % 30);
        auto p = randompicture(rng, w, h, 30 + 10 * (round % 4));
        UniqueStats st;
        ASSERT_TRUE(makeunique(p, w, h, {}, &st));
        Limits plain;
        plain.probing = false;
        const Result r = solve(cluesof(p, w, h), plain);
        ASSERT_EQ(r.verdict, Verdict::Unique);
        EXPECT_EQ(r.solutions[0], p);
        EXPECT_EQ(st.linesolvable, solve(cluesof(p, w, h)).linesolvable);
    }
}

TEST(MakeUnique, AUniquePictureIsLeftAlone) {
    auto p = picture({"#.#", "###", "#.#"});
    const auto before = p;
    UniqueStats st;
    ASSERT_TRUE(makeunique(p, 3, 3, {}, &st));
    EXPECT_EQ(p, before);
    EXPECT_EQ(st.flips, 0);
}

} // namespace
} // namespace tessels::solver
