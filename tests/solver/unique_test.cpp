// SPDX-License-Identifier: GPL-3.0-or-later
// makeunique: the pictures it gives are unique by an independent path.
#include "solver/solver.h"
#include "support/satcheck.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <numeric>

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

TEST(MakeUnique, DenseNoiseNeedsFewFlips) {
    // Noise has no shapes to smooth: the flips that let line solving fix the most cells make
    // half-black noise unique with a few per cent of the cells changed.
    std::mt19937 rng(14);
    for (int round = 0; round < 2; round++) {
        auto p = randompicture(rng, 50, 50, 50);
        const auto before = p;
        ASSERT_TRUE(makeunique(p, 50, 50));
        const int changed = std::inner_product(p.begin(), p.end(), before.begin(), 0, std::plus<>(), std::not_equal_to<>());
        EXPECT_LE(changed * 20, 2500) << "round " << round; // 5 %
        const auto r = satcheck::satsolve(cluesof(p, 50, 50));
        ASSERT_EQ(r.verdict, Verdict::Unique);
        EXPECT_EQ(r.solutions[0], p);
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

// Line solving to its fixpoint with the byte-table line solver, a path apart from the search's
// bit sets: true when it fixes every cell.
bool linesolvesbybytes(const Clues& c) {
    std::vector<uint8_t> cells(size_t(c.width) * c.height, CELL_UNKNOWN);
    for (bool changed = true; changed;) {
        changed = false;
        for (int l = 0; l < c.width + c.height; l++) {
            const bool row = l < c.height;
            const int n = row ? c.width : c.height;
            std::vector<uint8_t> line(static_cast<size_t>(n));
            for (int i = 0; i < n; i++) line[size_t(i)] = cells[row ? size_t(l) * c.width + i : size_t(i) * c.width + (l - c.height)];
            if (!solvelinebytes(row ? c.rows[size_t(l)] : c.columns[size_t(l - c.height)], line.data(), n)) return false;
            for (int i = 0; i < n; i++) {
                uint8_t& cell = cells[row ? size_t(l) * c.width + i : size_t(i) * c.width + (l - c.height)];
                changed |= cell != line[size_t(i)];
                cell = line[size_t(i)];
            }
        }
    }
    return std::count(cells.begin(), cells.end(), CELL_UNKNOWN) == 0;
}

TEST(MakeLineSolvable, SmallPicturesNeedNoGuessing) {
    // The result is line solvable, hence its clues' only solution (brute force says so too),
    // and its black share stays near the picture's.
    std::mt19937 rng(21);
    int repaired = 0;
    for (int round = 0; round < 150; round++) {
        const int w = 2 + int(rng() % 6), h = 2 + int(rng() % 6);
        auto p = randompicture(rng, w, h, 20 + int(rng() % 60));
        const auto before = p;
        SCOPED_TRACE("round " + std::to_string(round));
        UniqueStats st;
        ASSERT_TRUE(makelinesolvable(p, w, h, {}, &st));
        EXPECT_TRUE(st.linesolvable);
        EXPECT_TRUE(linesolvesbybytes(cluesof(p, w, h)));
        std::vector<std::vector<uint8_t>> found;
        ASSERT_EQ(bruteforce(cluesof(p, w, h), &found), 1);
        EXPECT_EQ(found[0], p);
        // A cell may be flipped back later, never changed without a flip.
        EXPECT_GE(st.flips, std::inner_product(p.begin(), p.end(), before.begin(), 0, std::plus<>(), std::not_equal_to<>()));
        repaired += p != before;
    }
    EXPECT_GT(repaired, 20); // the set holds pictures that need a repair
}

TEST(MakeLineSolvable, LargerPicturesKeepTheirShare) {
    std::mt19937 rng(22);
    struct Case { int w, h, percent; };
    for (const Case c : {Case{20, 20, 30}, Case{30, 25, 50}, Case{40, 40, 45}, Case{50, 50, 35}, Case{25, 40, 20}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at " + std::to_string(c.percent));
        auto p = randompicture(rng, c.w, c.h, c.percent);
        const auto before = p;
        ASSERT_FALSE(linesolvesbybytes(cluesof(p, c.w, c.h))); // a repair is needed
        UniqueStats st;
        ASSERT_TRUE(makelinesolvable(p, c.w, c.h, {}, &st));
        EXPECT_TRUE(linesolvesbybytes(cluesof(p, c.w, c.h)));
        const auto r = satcheck::satsolve(cluesof(p, c.w, c.h));
        ASSERT_EQ(r.verdict, Verdict::Unique);
        EXPECT_EQ(r.solutions[0], p);
        const long long black0 = std::count(before.begin(), before.end(), 1), black1 = std::count(p.begin(), p.end(), 1);
        EXPECT_LE(std::abs(black1 - black0) * 100, 3LL * c.w * c.h + 100);
        // Line solvable now: a second repair leaves it alone.
        auto again = p;
        ASSERT_TRUE(makelinesolvable(again, c.w, c.h, {}, &st));
        EXPECT_EQ(again, p);
        EXPECT_EQ(st.flips, 0);
    }
}

TEST(MakeLineSolvable, DenseNoiseNeedsFewFlips) {
    // At half black, random noise is near line solvable: the flips that let line solving fix
    // the most cells settle it with a few per cent of the cells changed. 70 x 70 leaves more
    // than 4096 cells open at first, when a few cells are flipped a round.
    std::mt19937 rng(24);
    for (const int side : {30, 30, 30, 70}) {
        auto p = randompicture(rng, side, side, 50);
        const auto before = p;
        ASSERT_TRUE(makelinesolvable(p, side, side));
        EXPECT_TRUE(linesolvesbybytes(cluesof(p, side, side)));
        const int changed = std::inner_product(p.begin(), p.end(), before.begin(), 0, std::plus<>(), std::not_equal_to<>());
        EXPECT_LE(changed * 20, side * side) << side << " x " << side; // 5 %
    }
}

TEST(MakeLineSolvable, ALineSolvablePictureIsLeftAloneAndAUniqueOneIsNot) {
    auto easy = picture({"##..#", "#...#", "#####", "..#..", ".###."});
    ASSERT_TRUE(linesolvesbybytes(cluesof(easy, 5, 5)));
    const auto before = easy;
    UniqueStats st;
    ASSERT_TRUE(makelinesolvable(easy, 5, 5, {}, &st));
    EXPECT_EQ(easy, before);
    EXPECT_EQ(st.flips, 0);
    // The classic diagonal pair is ambiguous: line solving fixes nothing, a flip is needed.
    auto pair = picture({"#.", ".#"});
    ASSERT_TRUE(makelinesolvable(pair, 2, 2, {}, &st));
    EXPECT_NE(pair, picture({"#.", ".#"}));
    EXPECT_TRUE(linesolvesbybytes(cluesof(pair, 2, 2)));
}

TEST(MakeLineSolvable, ACancelStopsItWithAValidPicture) {
    std::mt19937 rng(23);
    auto p = randompicture(rng, 60, 60, 40);
    std::atomic<bool> stop{true};
    Limits l;
    l.cancel = &stop;
    EXPECT_FALSE(makelinesolvable(p, 60, 60, l));
    EXPECT_EQ(p.size(), 3600u);
    EXPECT_TRUE(std::all_of(p.begin(), p.end(), [](uint8_t v) { return v <= 1; }));
}

} // namespace
} // namespace tessels::solver
