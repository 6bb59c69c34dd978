// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' ways into the Game outside play: the options and the rules they set, the
// appearance, sizes kept in range, the puzzle information and the clue ticks.
#include "engine/settings.h"
#include "play.h"

#include <gtest/gtest.h>

#include <string>

using namespace tessels;

TEST(Settings, RulesSettingsMapToTheRulesInForce) {
    // Settings 1 to 3 all map to arcade rules; only 0 and 4 have their own rules.
    const int32_t want[] = {RULES_STANDARD, RULES_ARCADE, RULES_ARCADE, RULES_ARCADE, RULES_MINESWEEPER};
    for (int setting = 0; setting < 5; setting++) {
        SCOPED_TRACE(setting);
        EXPECT_EQ(rulesforsetting(setting), want[setting]);
    }
}

// The rules in force follow the Options dialog only while no game and no Minegram level is set.
TEST(Settings, OptionsSetTheRulesInForceOnlyWithoutAGame) {
    struct Case { int playing, minegram, setting; int32_t crules; };
    // The setting is always stored, but the rules in force only follow it with no game and no
    // Minegram level, so a puzzle, the editor or Minegram level 2 keep standard rules.
    const Case cases[] = {
        {PLAY_NONE, MINEGRAM_NONE, 2, RULES_ARCADE},       {PLAY_NONE, MINEGRAM_NONE, 4, RULES_MINESWEEPER},
        {PLAY_NONE, MINEGRAM_NONE, 0, RULES_STANDARD},     {PLAY_PUZZLE, MINEGRAM_NONE, 4, RULES_STANDARD},
        {PLAY_NONE, 2, 1, RULES_STANDARD},                 {PLAY_EDITOR, MINEGRAM_NONE, 3, RULES_STANDARD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playing << " " << c.minegram << " " << c.setting);
        Play p;
        p.g.playing = c.playing;
        p.g.minesweeper = c.minegram;
        p.g.crules = RULES_STANDARD;
        Options o = currentoptions(p.g);
        o.rules = c.setting;
        applyoptions(p.g, o);
        EXPECT_EQ(p.g.settings.rules, c.setting);
        EXPECT_EQ(p.g.crules, c.crules);
    }
}

TEST(Settings, OptionsAreKeptInRange) {
    Play p;
    Options o = currentoptions(p.g);
    // Every value here is outside its range: the font size clamps to 5 at the bottom and 99 at the
    // top, the line selector position to off, the fix choice to removal and the rules setting to
    // Minesweeper.
    o.fontsize = 0; // an empty box
    o.lineselpos = 9;
    o.fixbyadd = -1;
    o.rules = 7;
    applyoptions(p.g, o);
    EXPECT_EQ(p.g.settings.fontsize, 5);
    EXPECT_EQ(p.g.settings.lineselpos, LINESEL_OFF);
    EXPECT_EQ(p.g.settings.fixbyadd, FIX_REMOVE);
    EXPECT_EQ(p.g.settings.rules, SETTING_MINESWEEPER);
    o.fontsize = 300;
    applyoptions(p.g, o);
    EXPECT_EQ(p.g.settings.fontsize, 99);
}

TEST(Settings, OptionsRoundTripUnchanged) {
    Play p;
    p.g.settings.fontsize = 11;
    p.g.settings.lineselpos = LINESEL_ABOVE;
    p.g.settings.fixbyadd = FIX_MOVE;
    p.g.settings.swapbuttons = 1;
    p.g.settings.highlight = 0;
    const Settings before = p.g.settings;
    // Reading the options and applying them unchanged must leave every listed setting as it was,
    // including non-default values.
    applyoptions(p.g, currentoptions(p.g));
    EXPECT_EQ(p.g.settings.fontsize, before.fontsize);
    EXPECT_EQ(p.g.settings.lineselpos, before.lineselpos);
    EXPECT_EQ(p.g.settings.fixbyadd, before.fixbyadd);
    EXPECT_EQ(p.g.settings.swapbuttons, before.swapbuttons);
    EXPECT_EQ(p.g.settings.highlight, before.highlight);
    EXPECT_EQ(p.g.settings.showtimer, before.showtimer);
}

// An open clock window follows the clock rule: turning the clock off hides a standard
// game's clock but not an arcade countdown.
TEST(Settings, OptionsShowOrHideAnOpenClockByTheClockRule) {
    struct Case { int rules; bool shown; };
    // Setting 2 uses arcade rules, so turning the clock option off must leave the countdown shown,
    // while a standard game hides its clock.
    for (const Case& c : {Case{SETTING_STANDARD, false}, Case{2, true}}) {
        SCOPED_TRACE(c.rules);
        Play p;
        p.g.settings.rules = c.rules;
        // With the clock option on, starting a game opens the clock window, which the assertion
        // requires before the options change.
        p.g.settings.showtimer = 1;
        p.start({"#.", ".#"});
        ASSERT_TRUE(p.g.timerwnd);
        Options o = currentoptions(p.g);
        o.showtimer = false;
        applyoptions(p.g, o);
        EXPECT_TRUE(p.sh.saw(c.shown ? "showClock" : "hideClock"));
        EXPECT_FALSE(p.sh.saw(c.shown ? "hideClock" : "showClock"));
    }
}

TEST(Settings, SizesAreClampedToWhatTheGameHolds) {
    Play p;
    // Block sizes clamp to BLOCKSIZE_MIN and BLOCKSIZE_MAX; grid sizes clamp to at least 1 and at
    // most MAXGRID in each direction.
    setblocksize(p.g, 3);
    EXPECT_EQ(p.g.settings.blocksize, BLOCKSIZE_MIN);
    setblocksize(p.g, 1000);
    EXPECT_EQ(p.g.settings.blocksize, BLOCKSIZE_MAX);
    setgridsize(p.g, 0, 250);
    EXPECT_EQ(p.g.xblocks, 1);
    EXPECT_EQ(p.g.yblocks, MAXGRID);
    setgridsize(p.g, 20, 7);
    EXPECT_EQ(p.g.xblocks, 20);
    EXPECT_EQ(p.g.yblocks, 7);
}

TEST(Settings, CellAppearance) {
    Play p;
    // Index 2 takes pattern 4; a later colour turns it back to solid, but the background at index
    // 0 keeps its pattern kind when its colour changes.
    setcellpattern(p.g, 2, 4);
    EXPECT_EQ(p.g.settings.blocktype[2], BLOCK_PATTERN);
    EXPECT_EQ(p.g.settings.blocktypeinfo[2], 4);
    // A colour makes a block or marker solid; the background has no kind to change.
    setcellcolour(p.g, 2, 0x00FF00);
    EXPECT_EQ(p.g.settings.blocktype[2], BLOCK_SOLID);
    EXPECT_EQ(p.g.settings.colour[2], 0x00FF00u);
    p.g.settings.blocktype[0] = BLOCK_PATTERN;
    setcellcolour(p.g, 0, 0x123456);
    EXPECT_EQ(p.g.settings.colour[0], 0x123456u);
    EXPECT_EQ(p.g.settings.blocktype[0], BLOCK_PATTERN);
    // A picture path the settings file cannot hold changes nothing.
    ASSERT_TRUE(setcellpicture(p.g, 1, "Blocks/a.gif"));
    // A 255-character path is refused with false and the earlier path stays.
    EXPECT_FALSE(setcellpicture(p.g, 1, std::string(255, 'x')));
    EXPECT_EQ(p.g.settings.blpicpath[1].str(), "Blocks/a.gif");
    // The defaults undo all of it but the picture's own choice.
    resetappearance(p.g, "Blocks/b.gif");
    const Settings fresh;
    EXPECT_EQ(p.g.settings.blocktype[2], fresh.blocktype[2]);
    EXPECT_EQ(p.g.settings.blocktypeinfo[2], fresh.blocktypeinfo[2]);
    EXPECT_EQ(p.g.settings.colour[0], fresh.colour[0]);
    EXPECT_EQ(p.g.settings.blpicpath[1].str(), "Blocks/b.gif");
    EXPECT_EQ(p.g.settings.blpicpath[2].str(), "Blocks/b.gif");
}

TEST(Settings, PuzzleInformationIsSetWhole) {
    Play p;
    p.start({"#"});
    PuzzleInfo info;
    info.name = "Heron";
    info.author = "Ann";
    info.comment = "tall";
    info.file = "heron.tsl";
    info.difficulty = 7;
    info.completed = 12000;
    // Every field of the information is copied, strings and numbers alike.
    setpuzzleinfo(p.g, info);
    EXPECT_EQ(p.g.info.name.str(), "Heron");
    EXPECT_EQ(p.g.info.author.str(), "Ann");
    EXPECT_EQ(p.g.info.comment.str(), "tall");
    EXPECT_EQ(p.g.info.file.str(), "heron.tsl");
    EXPECT_EQ(p.g.info.difficulty, 7);
    EXPECT_EQ(p.g.info.completed, 12000);
}

// Clues of "##.#" (row 0: 2 1) and its columns.
TEST(Settings, TickingClues) {
    Play p;
    p.start({"##.#", "...."});
    // The last argument -1 flips the tick and 1 sets it; the return value is the tick's new state,
    // or -1 for a clue or line that does not exist.
    EXPECT_EQ(tickclue(p.g, false, 0, 1, -1), 1); // turned over
    EXPECT_EQ(p.g.hclues.line[0].clue[1].ticked, 1);
    EXPECT_EQ(tickclue(p.g, false, 0, 1, -1), 0);
    EXPECT_EQ(tickclue(p.g, false, 0, 0, 1), 1);
    EXPECT_EQ(tickclue(p.g, false, 0, 0, 1), 1); // set, not turned over
    // Clues and lines that are not there.
    EXPECT_EQ(tickclue(p.g, false, 0, 2, 1), -1);
    EXPECT_EQ(tickclue(p.g, false, 2, 0, 1), -1);
    EXPECT_EQ(tickclue(p.g, true, 4, 0, 1), -1);
    EXPECT_EQ(tickclue(p.g, true, -1, 0, 1), -1);
    EXPECT_EQ(tickclue(p.g, true, 3, 0, 1), 1);
    EXPECT_EQ(p.g.vclues.line[3].clue[0].ticked, 1);
}

TEST(Settings, TogglingALineTicksAllUnlessAllAreTicked) {
    Play p;
    p.start({"#.#.#"});
    CLUELINE& row = p.g.hclues.line[0];
    ASSERT_EQ(row.count, 3);
    // Row "#.#.#" has three clues of 1; with only one ticked, the first toggle ticks all three and
    // the second, with all ticked, clears them.
    tickclue(p.g, false, 0, 1, 1);
    toggleticks(p.g, false, 0);
    for (int i = 0; i < 3; i++) EXPECT_EQ(row.clue[i].ticked, 1) << i;
    EXPECT_TRUE(p.sh.saw("repaintClueDisplays"));
    toggleticks(p.g, false, 0);
    for (int i = 0; i < 3; i++) EXPECT_EQ(row.clue[i].ticked, 0) << i;
}

TEST(Settings, TickDrags) {
    Play p;
    // Starting a tick drag stores its value in drawstate; a value of -1 starts no drag, and
    // enddrag returns drawstate to DRAW_NONE.
    beginticking(p.g, 1);
    EXPECT_TRUE(drawingticks(p.g.drawstate));
    EXPECT_EQ(dragvalue(p.g.drawstate), 1);
    beginticking(p.g, 0);
    EXPECT_EQ(dragvalue(p.g.drawstate), 0);
    beginticking(p.g, -1);
    EXPECT_EQ(p.g.drawstate, DRAW_NONE);
    beginticking(p.g, 1);
    enddrag(p.g);
    EXPECT_EQ(p.g.drawstate, DRAW_NONE);
}
