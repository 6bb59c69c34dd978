// SPDX-License-Identifier: GPL-3.0-or-later
// makeunique: the pictures it gives are unique by an independent path.
#include "solver/solver.h"
#include "support/satcheck.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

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

TEST(MakeUnique, LargerPicturesUniqueBySatCheck) {
    std::mt19937 rng(12);
    for (int round = 0; round < 6; round++) {
        const int w = 20 + int(rng() % 30), h = 20 + int(rng() % 30);
        auto p = randompicture(rng, w, h, 30 + 10 * (round % 4));
        UniqueStats st;
        ASSERT_TRUE(makeunique(p, w, h, {}, &st));
        // The SAT checker shares nothing with the repair; the search without probing, the other
        // independent path, takes minutes on pictures that line solving does not finish.
        const auto r = satcheck::satsolve(cluesof(p, w, h));
        ASSERT_EQ(r.verdict, Verdict::Unique);
        EXPECT_EQ(r.solutions[0], p);
        EXPECT_EQ(st.linesolvable, solve(cluesof(p, w, h)).linesolvable);
    }
}

TEST(MakeUnique, FlipsOnlyWhatItMustAndKeepsTheShare) {
    // Random pictures of several sizes and shares: the result is unique, its black share
    // within three points of the picture's, and a picture already unique comes back as it was.
    std::mt19937 rng(13);
    struct Case { int w, h, percent; };
    for (const Case c : {Case{12, 12, 50}, Case{20, 16, 60}, Case{25, 25, 50}, Case{30, 30, 65}, Case{16, 24, 40}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.percent));
        auto p = randompicture(rng, c.w, c.h, c.percent);
        const std::vector<uint8_t> before = p;
        const bool wasunique = satcheck::satsolve(cluesof(p, c.w, c.h)).verdict == Verdict::Unique;
        UniqueStats st;
        ASSERT_TRUE(makeunique(p, c.w, c.h, {}, &st));
        const auto r = satcheck::satsolve(cluesof(p, c.w, c.h));
        ASSERT_EQ(r.verdict, Verdict::Unique);
        EXPECT_EQ(r.solutions[0], p);
        const long long black0 = std::count(before.begin(), before.end(), 1), black1 = std::count(p.begin(), p.end(), 1);
        EXPECT_LE(std::abs(black1 - black0) * 100, 3LL * c.w * c.h + 100);
        if (wasunique) {
            EXPECT_EQ(p, before);
        }
        // The repaired picture is unique now: a second repair leaves it alone.
        auto again = p;
        ASSERT_TRUE(makeunique(again, c.w, c.h, {}, &st));
        EXPECT_EQ(again, p);
        EXPECT_EQ(st.flips, 0);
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
