// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: counting up and down, arcade allowances, time up, closing, lights.
#include "play.h"

#include <gtest/gtest.h>

using namespace tessels;

TEST(Clock, CountsUpFromTheStart) {
    Play p;
    // The start tick is 7296 ms below 2^32, so the one-hour jump wraps the unsigned count. The
    // clock must still read exactly one hour.
    p.sh.tick = 4294960000u; // the tick count wraps during the game
    p.start({"#"});
    EXPECT_EQ(p.sh.clocktext, "00:00:00");
    EXPECT_TRUE(p.g.clockrunning);
    p.sh.tick += 3600000;
    checktimer(p.g);
    EXPECT_EQ(p.sh.clocktext, "01:00:00");
    EXPECT_EQ(p.g.disptime, 3600);
    p.sh.log.clear();
    // 999 ms more stays inside second 3600, so checktimer must send nothing to the window.
    p.sh.tick += 999; // same second: nothing rewritten
    checktimer(p.g);
    EXPECT_TRUE(p.sh.log.empty());
}

// Modes that count up show whole seconds passed: 65000 ms gives 00:01:05 and 3600999 gives
// 01:00:00. Stages count down from a 20 s limit plus 999 ms: after 20998 ms only 1 ms is left,
// which shows as 00:00:00.
TEST(Clock, TextShowsWhatIsLeftWhenCountingDownElseWhatHasPassed) {
    struct Case { int playing; uint32_t later; const char* text; };
    const Case cases[] = {
        {PLAY_PUZZLE, 65000, "00:01:05"},
        {PLAY_RANDOM, 3600999, "01:00:00"},
        {PLAY_RCHALLENGE, 5000, "00:00:15"}, // 20 s stage: 15.999 s left
        {PLAY_PCHALLENGE, 20998, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playing << " +" << c.later);
        Play p;
        // Both record tables get the 20 s limit at level 0, so either challenge mode finds it.
        p.g.level = 0;
        p.g.records.rlevel[0].time = 20000;
        p.g.records.plevel[0].time = 20000;
        p.sh.tick = 100;
        p.start({"#"}, c.playing);
        p.sh.tick += c.later;
        checktimer(p.g);
        EXPECT_EQ(clocktext(p.g), c.text);
        EXPECT_EQ(p.sh.clocktext, c.text); // the window was told and took the same text
    }
}

// For 10 x 10, random settings 1 to 3 allow 850, 400 and 150 s, and puzzle rules 1 to 3 allow 600,
// 250 and 100 s. The 3 x 1 rows show a small grid's allowance: 4.5 s and 7.5 s.
TEST(Clock, ArcadeAllowances) {
    struct Case { int playing, setting; int w, h; uint32_t ms; };
    const Case cases[] = {
        {PLAY_RANDOM, 1, 10, 10, 850000}, {PLAY_RANDOM, 2, 10, 10, 400000}, {PLAY_RANDOM, 3, 10, 10, 150000},
        {PLAY_PUZZLE, 1, 10, 10, 600000}, {PLAY_PUZZLE, 2, 10, 10, 250000}, {PLAY_PUZZLE, 3, 10, 10, 100000},
        {PLAY_RANDOM, 3, 3, 1, 4500},     {PLAY_PUZZLE, 2, 3, 1, 7500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playing << " " << c.setting << " " << c.w << "x" << c.h);
        Play p;
        (c.playing == PLAY_RANDOM ? p.g.settings.rdiff : p.g.settings.rules) = c.setting;
        p.sh.tick = 500;
        p.start(std::vector<std::string>(c.h, std::string(c.w, '#')), c.playing);
        EXPECT_EQ(allowance(p.g), c.ms);
        EXPECT_EQ(p.g.realstart, 500u);
        // The deadline is the real start plus the allowance plus 999 ms, so the display starts at
        // the full allowance in whole seconds: 4500 + 999 ms shows 00:00:05. realstart keeps the
        // tick at which play began.
        EXPECT_EQ(p.g.starttime, 500 + c.ms + 999);
        EXPECT_EQ(p.sh.clocktext, formattime(c.ms + 999)); // whole seconds: the full allowance first
    }
}

// Each stage's limit comes from the level's record in its own table. The tables get 20 s and 30 s,
// so reading the wrong one would show.
TEST(Clock, ChallengeStagesCountDownFromTheirLimit) {
    for (int playing : {PLAY_RCHALLENGE, PLAY_PCHALLENGE}) {
        Play p;
        p.g.level = 2;
        p.g.records.rlevel[2].time = 20000;
        p.g.records.plevel[2].time = 30000;
        p.sh.tick = 100;
        p.start({"#"}, playing);
        uint32_t limit = playing == PLAY_RCHALLENGE ? 20000 : 30000;
        EXPECT_EQ(p.g.starttime, 100 + limit + 999);
        EXPECT_EQ(p.sh.clocktext, formattime(limit));
    }
}

// Hard random 3 x 1 allows 4.5 s. At exactly zero left the game goes on; 1 ms later the timer
// stops and the failure message shows. The main window stays enabled, the rules stay arcade and
// the grid ignores clicks. Closing the message of a non-challenge game opens no Challenge dialog.
TEST(Clock, CountDownEndsAtTheNextTickAfterZero) {
    Play p;
    p.g.settings.rdiff = 3;
    p.start({"###"}, PLAY_RANDOM); // 4.5 s
    p.sh.tick = p.g.starttime;       // exactly zero left: still playing
    checktimer(p.g);
    EXPECT_EQ(p.sh.clocktext, "00:00:00");
    EXPECT_EQ(p.g.playing, PLAY_RANDOM);
    p.sh.tick += 1;
    checktimer(p.g);
    EXPECT_EQ(p.g.playing, PLAY_NONE);
    EXPECT_TRUE(p.sh.saw("stopClockTimer"));
    EXPECT_TRUE(p.sh.saw("message Challenge failed!: Time up!!!"));
    EXPECT_FALSE(p.sh.saw("mainDisabled"));
    EXPECT_EQ(p.g.crules, RULES_ARCADE);
    p.click(0, 0); // the grid takes no more input
    EXPECT_EQ(p.g.block[0][0], CELL_EMPTY);
    messageclosed(p.g);
    EXPECT_FALSE(p.sh.saw("command Challenge"));
}

// A wrong click in a stage leaves "Watch out!" open. Time up must stop the timer, destroy that
// message and re-enable the main window before its own message, in exactly that order; mb then
// holds the new message.
TEST(Clock, TimeUpClosesAnOpenMessageFirst) {
    Play p;
    p.g.level = 0;
    p.g.records.rlevel[0].time = 5000;
    p.start({"#."}, PLAY_RCHALLENGE);
    p.click(1, 0); // a mistake: "Watch out!" stays open
    ASSERT_TRUE(p.g.mb);
    p.sh.log.clear();
    p.sh.tick = p.g.starttime + 1;
    checktimer(p.g);
    std::vector<std::string> expected = {"stopClockTimer", "destroyMessage", "mainEnabled",
                                         "message Challenge failed!: Time up!!!"};
    EXPECT_EQ(p.sh.log, expected);
    EXPECT_EQ(p.g.crules, RULES_STANDARD);
    EXPECT_TRUE(p.g.mb);
    messageclosed(p.g); // closing the time-up message of a stage opens the stage dialog
    EXPECT_TRUE(p.sh.saw("command Challenge"));
}

TEST(Clock, CloseBoxAndDestruction) {
    struct Case { int rules; bool closes; };
    // Rules 0 and 4 let the close box hide the clock, stop its timer and turn showtimer off; rules
    // 2 leaves both alone. The clock window remains in every case.
    for (Case c : {Case{0, true}, Case{4, true}, Case{2, false}}) {
        SCOPED_TRACE(c.rules);
        Play p;
        p.g.settings.rules = c.rules;
        p.g.settings.showtimer = 1;
        p.start({"#."});
        clockclose(p.g);
        EXPECT_EQ(p.sh.saw("hideClock") && p.sh.saw("stopClockTimer"), c.closes);
        EXPECT_EQ(p.g.settings.showtimer, c.closes ? 0 : 1);
        EXPECT_TRUE(p.g.timerwnd);
    }
    Play p;
    p.start({"#."});
    // After clockdestroyed the game forgets the window and stops counting, and the next start
    // makes a new one.
    clockdestroyed(p.g);
    EXPECT_FALSE(p.g.timerwnd);
    EXPECT_FALSE(p.g.clockrunning);
    p.start({"#."}); // the next game opens a clock of its own
    EXPECT_TRUE(p.g.timerwnd);
}

// Show Clock flips the player's setting, but a clock that counts down stays shown, as its
// close box keeps it.
TEST(Clock, ShowClockHidesOnlyAClockThatCountsUp) {
    // first and second are the last logged calls after the first and second toggle. Counting-down
    // rows log showClock both times even though showtimer flips.
    struct Case { int playing, rules, showtimer; const char* first; const char* second; };
    const Case cases[] = {
        {PLAY_PUZZLE, 0, 1, "hideClock", "showClock"},     {PLAY_PUZZLE, 0, 0, "showClock", "hideClock"},
        {PLAY_PUZZLE, 4, 1, "hideClock", "showClock"},     {PLAY_PUZZLE, 2, 1, "showClock", "showClock"},
        {PLAY_RANDOM, 3, 0, "showClock", "showClock"},     {PLAY_RCHALLENGE, 0, 1, "showClock", "showClock"},
        {PLAY_PCHALLENGE, 0, 0, "showClock", "showClock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playing << " " << c.rules << " " << c.showtimer);
        Play p;
        (c.playing == PLAY_RANDOM ? p.g.settings.rdiff : p.g.settings.rules) = c.rules;
        p.g.settings.showtimer = c.showtimer;
        p.start({"#."}, c.playing);
        toggleclock(p.g);
        EXPECT_EQ(p.g.settings.showtimer, c.showtimer ? 0 : 1);
        ASSERT_FALSE(p.sh.log.empty());
        EXPECT_EQ(p.sh.log.back(), c.first);
        toggleclock(p.g);
        EXPECT_EQ(p.g.settings.showtimer, c.showtimer);
        EXPECT_EQ(p.sh.log.back(), c.second);
    }
}
