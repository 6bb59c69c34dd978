// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's entries and whole-picture operations.
#include "engine/engine.h"
#include "making/making.h"
#include "support/testgame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tessels {
namespace {

using Rows = std::vector<std::string>;

// The fixture's picture writes rows into the editor grid g.block through setgrid, and rows reads
// them back with gridrows, so each test compares pictures as strings of '#' and '.'.
struct Fixture : TestGame {
    void picture(std::initializer_list<std::string> rows) { setgrid(g, g.block, rows); }
    Rows rows() const { return gridrows(g, g.block); }
};

// Each case counts the gridSizeChanged requests: 4 whenever a black cell exists, even when the
// picture already touches every edge, and 0 for an all-white picture, which crop leaves as it is.
TEST(Crop, RemovesWhiteEdges) {
    struct Case { Rows in, out; int sizeboxes; };
    const Case cases[] = {
        // Only (4, 6) black in 10 x 10: one black cell remains.
        {{"..........", "..........", "..........", "..........", "..........", "..........",
          "....#.....", "..........", "..........", ".........."},
         {"#"}, 4},
        {{".....", ".#...", "...#.", "....."}, {"#..", "..#"}, 4},
        {{"#..#", "....", ".#.#"}, {"#..#", "....", ".#.#"}, 4}, // touching all edges: unchanged, boxes rewritten
        {{"....", "....", "...."}, {"....", "....", "...."}, 0}, // all white: unchanged, nothing shown
        {{"...", "..#"}, {"#"}, 4},
    };
    for (const Case& c : cases) {
        Fixture f;
        // Only the input's area is written after clearing, so every cell outside it starts at 0.
        cleargrid(f.g.block);
        f.g.yblocks = int(c.in.size());
        f.g.xblocks = int(c.in[0].size());
        for (int y = 0; y < f.g.yblocks; y++)
            for (int x = 0; x < f.g.xblocks; x++) f.g.block[x][y] = c.in[y][x] == '#';
        // For the second case, black cells sit at (1, 1) and (3, 2), so columns 1 to 3 and rows 1
        // to 2 remain: "#.." and "..#".
        crop(f.g, f.g.block);
        EXPECT_EQ(f.rows(), c.out);
        EXPECT_EQ(f.sh.count("gridSizeChanged"), c.sizeboxes);
    }
}

// Cells holding 2 and 3 are not black, so only (1, 1) bounds the crop, and the cell at (10, 10),
// outside the 4 x 4 picture, keeps its value.
TEST(Crop, OnlyBlackCellsCountAndOutsideCellsStay) {
    Fixture f;
    f.picture({"2...", ".#..", "....", "...3"});
    f.g.block[10][10] = 1; // outside the picture
    crop(f.g, f.g.block);
    EXPECT_EQ(f.rows(), (Rows{"#"}));
    EXPECT_EQ(f.g.block[10][10], 1);
}

// The 3 x 2 picture becomes 4 x 3, with the white column and row placed before the old cells, and
// two size requests are made.
TEST(AddBorder, OneWhiteColumnLeftAndRowOnTop) {
    Fixture f;
    f.picture({"#.#", ".##"});
    addborder(f.g, f.g.block);
    EXPECT_EQ(f.rows(), (Rows{"....", ".#.#", "..##"}));
    EXPECT_EQ(f.sh.count("gridSizeChanged"), 2);
}

TEST(AddBorder, TwiceOnFiveByFiveGivesSevenBySeven) {
    Fixture f;
    f.picture({"#...#", ".#...", "..#..", "...#.", "#...#"});
    addborder(f.g, f.g.block);
    addborder(f.g, f.g.block);
    EXPECT_EQ(f.rows(),
              (Rows{".......", ".......", "..#...#", "...#...", "....#..", ".....#.", "..#...#"}));
}

// The right column is black so that its new position shows how far the picture shifted. At 98 x 99
// only the width grows, so one request is made. At 99 x 99 nothing grows and none is made. A width
// of 100 is left as it is while the height still grows from 5 to 6.
TEST(AddBorder, StopsGrowingASideAt99) {
    struct Case { int w, h, expectw, expecth, shown; };
    const Case cases[] = {{98, 99, 99, 99, 1}, {99, 98, 99, 99, 1}, {99, 99, 99, 99, 0}, {100, 5, 100, 6, 1}};
    for (const Case& c : cases) {
        Fixture f;
        cleargrid(f.g.block);
        f.g.xblocks = c.w;
        f.g.yblocks = c.h;
        for (int y = 0; y < c.h; y++) f.g.block[c.w - 1][y] = CELL_BLACK; // right column black
        addborder(f.g, f.g.block);
        EXPECT_EQ(f.g.xblocks, c.expectw);
        EXPECT_EQ(f.g.yblocks, c.expecth);
        EXPECT_EQ(f.sh.count("gridSizeChanged"), c.shown);
        // A side that grew shifts every old cell by one, so the black column moves to w - 1 +
        // grewx, and the first grewy rows are white.
        const int grewx = c.expectw - c.w, grewy = c.expecth - c.h;
        for (int y = 0; y < f.g.yblocks; y++) {
            if (grewx) {
                EXPECT_EQ(f.g.block[0][y], 0);
            }
            EXPECT_EQ(f.g.block[c.w - 1 + grewx][y], y < grewy ? 0 : 1) << c.w << "x" << c.h << " row " << y;
        }
    }
}

// invert works only inside the 3 x 2 area: (3, 0) and (5, 5) lie outside it.
TEST(Invert, TwiceRestoresAndOutsideIsUntouched) {
    Fixture f;
    f.picture({"#.2", "..#"});
    f.g.block[5][5] = 3;
    invert(3, 2, f.g.block);
    EXPECT_EQ(f.rows(), (Rows{".##", "##."}));
    // After the first inversion the 2 reads as white and turns black, so the second inversion
    // brings back plain black and white, not the 2.
    invert(3, 2, f.g.block);
    EXPECT_EQ(f.rows(), (Rows{"#..", "..#"})); // a value other than black counts as white
    EXPECT_EQ(f.g.block[5][5], 3);
    EXPECT_EQ(f.g.block[3][0], 0);
}

// These are the exact shell requests that the fake shell logs and that saw looks for.
const std::string editnewq = "ask Edit New Grid: This will erase the current grid. Continue?";
const std::string editthisq = "ask Edit Current Grid: This will end the current game. Continue?";
const std::string editingmenu = "menu Editing";

// With no game on, the editor starts without asking even though the queued answer is Cancel. A
// started editor clears the picture to white, keeps its width of 3, and empties the name.
TEST(EditNew, AsksOnlyWhileAGameOrTheEditorIsOn) {
    struct Case { int playing; Answer answer; bool asked, started; };
    const Case cases[] = {{PLAY_NONE, Answer::Cancel, false, true}, {PLAY_PUZZLE, Answer::OK, true, true},
                          {PLAY_EDITOR, Answer::Cancel, true, false}, {PLAY_RANDOM, Answer::Cancel, true, false}};
    for (const Case& c : cases) {
        Fixture f;
        f.picture({"##.", ".#."});
        f.g.playing = c.playing;
        f.g.info.name = "NAME";
        f.sh.answers = {c.answer};
        editnew(f.g);
        EXPECT_EQ(f.sh.saw(editnewq), c.asked);
        EXPECT_EQ(f.sh.saw(editingmenu), c.started);
        EXPECT_EQ(f.g.playing, c.started ? PLAY_EDITOR : c.playing);
        EXPECT_EQ(f.rows(), c.started ? (Rows{"...", "..."}) : (Rows{"##.", ".#."}));
        EXPECT_EQ(f.g.info.name, c.started ? "" : "NAME");
        EXPECT_EQ(f.g.xblocks, 3);
    }
}

// A nonzero undoindex stands for moves made. Only a puzzle or random game with moves asks. When
// the editor starts, it takes realblock, so the marked cell goes, and it resets the undo history
// to one entry holding the picture and its 3 x 2 size.
TEST(EditThis, AsksOnlyAfterMovesInAGame) {
    struct Case { int playing; bool moved; Answer answer; bool asked, started; };
    const Case cases[] = {{PLAY_PUZZLE, false, Answer::Cancel, false, true},
                          {PLAY_PUZZLE, true, Answer::Cancel, true, false},
                          {PLAY_RANDOM, true, Answer::OK, true, true},
                          {PLAY_NONE, true, Answer::Cancel, false, true},
                          {PLAY_EDITOR, true, Answer::Cancel, false, true}};
    for (const Case& c : cases) {
        Fixture f;
        setgrid(f.g, f.g.realblock, {"#..", ".##"});
        f.g.block[0][0] = CELL_MARKED;
        f.g.playing = c.playing;
        f.g.undoindex = c.moved ? 3 : 0;
        f.g.info.name = "KEEP";
        markeditorsaved(f.g); // an editor holds its picture as opened: leaving it asks nothing
        f.sh.answers = {c.answer};
        editthis(f.g);
        EXPECT_EQ(f.sh.saw(editthisq), c.asked);
        EXPECT_EQ(f.sh.saw(editingmenu), c.started);
        if (!c.started) {
            EXPECT_EQ(f.g.block[0][0], CELL_MARKED);
            continue;
        }
        EXPECT_EQ(f.rows(), (Rows{"#..", ".##"}));
        EXPECT_EQ(f.g.playing, PLAY_EDITOR);
        EXPECT_EQ(f.g.info.name, "KEEP");
        EXPECT_EQ(f.g.undostart, 0);
        EXPECT_EQ(f.g.undoindex, 0);
        EXPECT_EQ(std::memcmp(f.g.undoblock[0], f.g.block, sizeof(Grid)), 0);
        EXPECT_EQ(f.g.undox[0], 3);
        EXPECT_EQ(f.g.undoy[0], 2);
    }
}

} // namespace
} // namespace tessels
