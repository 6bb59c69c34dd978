// SPDX-License-Identifier: GPL-3.0-or-later
// A row or column of the solver's grid: where its cells lie, its clue, the lines crossing it.
#include "solver/lineref.h"
#include "support/solverfixtures.h"

#include <gtest/gtest.h>

namespace tessels::solver {
namespace {

TEST(LineRef, RowsThenColumnsOfAWideGrid) {
    // 4 wide, 3 high: cell index y * 4 + x.
    const Clues c = cluesof(picture({"##.#", "....", ".###"}), 4, 3);
    const std::vector<uint8_t> grid = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    struct Case {
        int line;
        Clue clue;
        std::vector<uint8_t> cells; // the line's cells in order
        std::vector<int> crossing;  // the line through each of them the other way
    };
    const Case cases[] = {
        {0, {2, 1}, {0, 1, 2, 3}, {3, 4, 5, 6}},
        {1, {}, {4, 5, 6, 7}, {3, 4, 5, 6}},
        {2, {3}, {8, 9, 10, 11}, {3, 4, 5, 6}},
        {3, {1}, {0, 4, 8}, {0, 1, 2}},  // column 0
        {6, {1, 1}, {3, 7, 11}, {0, 1, 2}}, // column 3
    };
    for (const Case& k : cases) {
        SCOPED_TRACE("line " + std::to_string(k.line));
        const LineRef ln(c, k.line);
        EXPECT_EQ(*ln.clue, k.clue);
        ASSERT_EQ(ln.length, int(k.cells.size()));
        std::vector<uint8_t> got(k.cells.size());
        ln.gather(grid, got.data());
        EXPECT_EQ(got, k.cells);
        for (int i = 0; i < ln.length; i++) {
            EXPECT_EQ(ln.at(i), int(k.cells[size_t(i)]));
            EXPECT_EQ(ln.get(grid, i), k.cells[size_t(i)]);
            EXPECT_EQ(ln.cross(i), k.crossing[size_t(i)]);
        }
    }
}

TEST(LineRef, SetWritesOnlyItsOwnCell) {
    const Clues c = cluesof(picture({"#.", "##", ".#"}), 2, 3);
    std::vector<uint8_t> grid(6, CELL_UNKNOWN);
    const LineRef column(c, 3 + 1); // column 1: cells 1, 3, 5
    column.set(grid, 2, CELL_BLACK);
    column.set(grid, 0, CELL_WHITE);
    EXPECT_EQ(grid, (std::vector<uint8_t>{CELL_UNKNOWN, CELL_WHITE, CELL_UNKNOWN, CELL_UNKNOWN, CELL_UNKNOWN,
                                          CELL_BLACK}));
}

} // namespace
} // namespace tessels::solver
