// The line solver against every placement, on every line of up to 7 cells.
#include "solver/solver.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

#include <set>

namespace tessels::solver {
namespace {

std::string show(const uint8_t* cells, int n) {
    std::string s;
    for (int i = 0; i < n; i++) s += cells[i] == CELL_BLACK ? '#' : cells[i] == CELL_WHITE ? '.' : '?';
    return s;
}

// Every clue of an n-cell line, and every mix of known and unknown cells, against the
// union over the placements that fit.
TEST(LineSolver, MatchesEveryPlacement) {
    for (int n = 1; n <= 7; n++) {
        std::set<Clue> clues;
        for (uint32_t b = 0; b < (1u << n); b++) clues.insert(clueofbits(b, n));
        int states = 1;
        for (int i = 0; i < n; i++) states *= 3;
        for (const Clue& clue : clues) {
            for (int s = 0; s < states; s++) {
                std::vector<uint8_t> cells(static_cast<size_t>(n));
                for (int i = 0, v = s; i < n; i++, v /= 3) cells[i] = uint8_t(v % 3 + 1);
                std::vector<uint8_t> expect(size_t(n), 0);
                bool any = false;
                for (uint32_t b = 0; b < (1u << n); b++) {
                    if (clueofbits(b, n) != clue) continue;
                    bool fits = true;
                    for (int i = 0; i < n; i++) fits &= (cells[i] & ((b >> i & 1) ? CELL_BLACK : CELL_WHITE)) != 0;
                    if (!fits) continue;
                    any = true;
                    for (int i = 0; i < n; i++) expect[i] |= (b >> i & 1) ? CELL_BLACK : CELL_WHITE;
                }
                std::vector<uint8_t> got = cells;
                const bool ok = solveline(clue, got.data(), n);
                SCOPED_TRACE("line " + show(cells.data(), n));
                ASSERT_EQ(ok, any);
                if (any) {
                    ASSERT_EQ(show(got.data(), n), show(expect.data(), n));
                }
            }
        }
    }
}

TEST(LineSolver, HandMadeLines) {
    struct Case { Clue clue; std::string in, out; };
    const Case cases[] = {
        {{3}, "?#??.", "?##?."},
        {{}, "?????", "....."},
        {{5}, "?????", "#####"},
        {{2, 2}, "?????", "##.##"},
        {{1, 1}, "#???#", "#...#"},
        {{3}, "????????", "????????"},
        {{6}, "????????", "??####??"},
        {{1}, "???#???", "...#..."},
        {{2, 1}, "??#?.??", ".?#?.??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::vector<uint8_t> cells;
        for (char ch : c.in) cells.push_back(ch == '#' ? CELL_BLACK : ch == '.' ? CELL_WHITE : CELL_UNKNOWN);
        ASSERT_TRUE(solveline(c.clue, cells.data(), int(cells.size())));
        EXPECT_EQ(show(cells.data(), int(cells.size())), c.out);
    }
}

TEST(LineSolver, RefusesWhatCannotFit) {
    struct Case { Clue clue; std::string in; };
    const Case cases[] = {
        {{4}, "???"},  {{1, 1}, "??.."}, {{}, "?#?"}, {{2}, "#.#"}, {{1}, "...."}, {{3}, "####"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::vector<uint8_t> cells;
        for (char ch : c.in) cells.push_back(ch == '#' ? CELL_BLACK : ch == '.' ? CELL_WHITE : CELL_UNKNOWN);
        EXPECT_FALSE(solveline(c.clue, cells.data(), int(cells.size())));
    }
}

} // namespace
} // namespace tessels::solver
