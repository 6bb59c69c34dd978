// SPDX-License-Identifier: GPL-3.0-or-later
// Clue highlighting: the stripes repainted as the pointer moves and leaves.
#include "play.h"

#include <gtest/gtest.h>

using namespace tessels;

// Keeps only the stripe repaints, in order, dropping every other shell event.
static std::vector<std::string> stripes(const FakeShell& sh) {
    std::vector<std::string> out;
    for (const std::string& e : sh.log)
        if (e.rfind("stripe", 0) == 0) out.push_back(e);
    return out;
}

// Cells are 10 pixels wide here: x 9 is still column 0, so nothing is repainted apart from the
// status position, while x 10 enters column 1, so only the two column stripes are repainted and
// the row stays.
TEST(Highlight, MovesRepaintOnlyTheStripesThatChange) {
    Play p;
    p.start({"#.#", "###"});
    highlightclues(p.g, 2, 3);
    EXPECT_EQ(stripes(p.sh), (std::vector<std::string>{"stripe col 0 erase", "stripe row 0 erase"}));
    p.sh.log.clear();
    highlightclues(p.g, 9, 8); // within the same cell
    EXPECT_TRUE(stripes(p.sh).empty());
    EXPECT_TRUE(p.sh.saw("statuspos"));
    highlightclues(p.g, 10, 8); // into the next column
    EXPECT_EQ(stripes(p.sh), (std::vector<std::string>{"stripe col 0", "stripe col 1 erase"}));
    EXPECT_EQ(p.g.hlcol, 1);
    EXPECT_EQ(p.g.hlrow, 0);
}

// With highlighting switched off, or in the editor, the highlighted column and row still follow
// the pointer, but no stripe is painted.
TEST(Highlight, TrackingWithoutStripes) {
    struct Case { int playing, highlight; };
    for (Case c : {Case{PLAY_PUZZLE, 0}, Case{PLAY_EDITOR, 1}}) {
        Play p;
        p.g.settings.highlight = c.highlight;
        p.start({"##", "##"}, c.playing);
        highlightclues(p.g, 15, 5);
        highlightclues(p.g, 5, 15);
        EXPECT_EQ(p.g.hlcol, 0);
        EXPECT_EQ(p.g.hlrow, 1);
        EXPECT_TRUE(stripes(p.sh).empty());
    }
}

// With the view narrowed, a point past its visible width is ignored completely and the row does
// not change either; past the grid's last column inside a wide view, the column becomes -1, and at
// x -1 the row still follows y.
TEST(Highlight, PositionsOutsideTheViewOrTheGrid) {
    Play p;
    p.start({"###", "###"});
    highlightclues(p.g, 15, 5);
    p.g.view.gwxsize = 21; // two columns visible
    highlightclues(p.g, 25, 15);
    EXPECT_EQ(p.g.hlcol, 1); // not moved
    EXPECT_EQ(p.g.hlrow, 0);
    p.g.view.gwxsize = 41; // wider than the grid: the pixels past the last column highlight nothing
    highlightclues(p.g, 32, 5);
    EXPECT_EQ(p.g.hlcol, -1);
    highlightclues(p.g, -1, 15);
    EXPECT_EQ(p.g.hlrow, 1);
}

// Leaving repaints the previously highlighted column and row stripes, then the status position,
// and clears both.
TEST(Highlight, LeavingClearsBoth) {
    Play p;
    p.start({"##", "##"});
    highlightclues(p.g, 15, 5);
    p.sh.log.clear();
    cellpointer(p.g, Pointer::Leave, 0, 0, MouseButton::None, {});
    EXPECT_EQ(p.sh.log, (std::vector<std::string>{"stripe col 1", "stripe row 0", "statuspos"}));
    EXPECT_EQ(p.g.hlcol, -1);
    EXPECT_EQ(p.g.hlrow, -1);
}

// A pointer move reads the shell clock: 2500 ms becomes the timer, and the clock shows the 2 whole
// seconds.
TEST(Highlight, MovesAdvanceTheClock) {
    Play p;
    p.start({"#"});
    p.sh.tick = 2500;
    cellpointer(p.g, Pointer::Move, 5, 5, MouseButton::None, {});
    EXPECT_EQ(p.g.timer, 2500u);
    EXPECT_EQ(p.sh.clocktext, "00:00:02");
}
