// SPDX-License-Identifier: GPL-3.0-or-later
// The game clock: counting up, counting down to a deadline, and time up.
#include "engine/engine.h"

namespace tessels {

// Arcade rules and both Challenge modes count down; every other game counts up.
bool countsdown(const Game& g) {
    return g.crules == RULES_ARCADE || g.playing == PLAY_RCHALLENGE || g.playing == PLAY_PCHALLENGE;
}

// The clock is on show when the player turned it on, or whenever the game counts down.
bool clockshown(const Game& g) { return g.settings.showtimer != 0 || countsdown(g); }

void toggleclock(Game& g) {
    g.settings.showtimer = !g.settings.showtimer;
    g.shell->showClock(clockshown(g));
}

// Arcade time in milliseconds, scaled by cell count and difficulty: a 10 by 10 random puzzle with
// rdiff 0 gets 1000*100*(3.5*4+1) = 1,500,000; with rdiff 3 it gets 1000*100*(0.5*1+1) = 150,000.
uint32_t allowance(const Game& g) {
    double n = double(g.xblocks) * g.yblocks;
    if (g.playing == PLAY_RANDOM) return uint32_t(1000 * n * ((3.5 - g.settings.rdiff) * (4 - g.settings.rdiff) + 1));
    if (g.playing == PLAY_PUZZLE) return uint32_t(1000 * n * ((3.5 - g.settings.rules) * (3 - g.settings.rules) + 1));
    return 0;
}

// The time the clock shows: remaining when counting down, else elapsed.
static uint32_t shown(const Game& g) { return countsdown(g) ? g.starttime - g.timer : g.timer - g.starttime; }

std::string clocktext(const Game& g) { return formattime(shown(g)); }

// The clock window, if there is one, shows the time again.
static void settext(Game& g) {
    if (g.timerwnd) g.shell->changed(CHANGE_CLOCKTIME);
}

// The clock's timer starts or stops with clockrunning.
static void runtimer(Game& g, bool run) {
    g.clockrunning = run;
    g.shell->changed(CHANGE_CLOCKRUN);
}

void createclock(Game& g) {
    Shell& sh = *g.shell;
    uint32_t now = sh.now();
    // A level outside 0 to 15 falls back to stage 0, so the record lookup stays inside the 16
    // stages.
    int stage = g.level >= 0 && g.level < 16 ? g.level : 0;
    if (g.playing == PLAY_RCHALLENGE) {
        // The +999 keeps the shown seconds, which are rounded down, at the full time for the first
        // whole second: with 60000 ms the clock shows 60 until 999 ms have passed.
        g.starttime = now + g.records.rlevel[stage].time + 999;
    } else if (g.playing == PLAY_PCHALLENGE) {
        g.starttime = now + g.records.plevel[stage].time + 999;
    } else if (g.crules == RULES_ARCADE) {
        // Arcade keeps the real start apart, since starttime here holds the deadline.
        g.realstart = now;
        g.starttime = now + allowance(g) + 999;
    } else {
        g.starttime = now;
    }
    sh.openWindow(Window::Clock);
    g.timerwnd = true;
    runtimer(g, true);
    // checktimer redraws only when the second changes, so settext follows to show the time even
    // when it equals the reset 0.
    g.disptime = 0;
    checktimer(g);
    settext(g);
}

// The count-down passed its deadline: the game ends with "Time up!!!".
static void timeup(Game& g) {
    runtimer(g, false);
    closemessage(g);
    // A failed Challenge drops back to standard rules; a failed arcade game keeps its rules.
    if (g.playing == PLAY_RCHALLENGE || g.playing == PLAY_PCHALLENGE) g.crules = RULES_STANDARD;
    g.playing = PLAY_NONE;
    g.shell->openMessage(translated(g, TR_NOOP("Game", "Time up!!!")), translated(g, TR_NOOP("Game", "Challenge failed!")), MsgFont::ArialBold12, false);
    g.mb = true;
}

void checktimer(Game& g) {
    g.timer = g.shell->now();
    int p = g.playing;
    // Counting up: the text is redrawn only when the whole second changes.
    if ((p == PLAY_NONE || p == PLAY_RANDOM || p == PLAY_PUZZLE) &&
        (g.crules == RULES_STANDARD || g.crules == RULES_MINESWEEPER)) {
        int32_t s = int32_t((g.timer - g.starttime) / 1000);
        if (s != g.disptime) {
            settext(g);
            g.disptime = s;
        }
    } else if (p == PLAY_RANDOM || p == PLAY_PUZZLE || p == PLAY_RCHALLENGE || p == PLAY_PCHALLENGE) {
        int32_t s = int32_t((g.starttime - g.timer) / 1000);
        // Within the same second there is nothing to do; otherwise the deadline is checked.
        if (s == g.disptime) return;
        // The signed difference turns negative once the deadline has passed, where the unsigned
        // one would wrap to a large value.
        if (int32_t(g.starttime - g.timer) >= 0) {
            settext(g);
            g.disptime = s;
        } else {
            timeup(g);
        }
    }
}

void clockclose(Game& g) {
    // Under arcade rules the clock stays, and closing it does nothing.
    if (g.crules == RULES_ARCADE) return;
    g.shell->showClock(false);
    runtimer(g, false);
    g.settings.showtimer = 0;
}

// Runs after the window is already gone, so, unlike destroyclock, it asks the shell for nothing.
void clockdestroyed(Game& g) {
    g.timerwnd = false;
    g.clockrunning = false;
}

void destroyclock(Game& g) {
    // Does nothing when no clock window is open, so it may be called again.
    if (!g.timerwnd) return;
    g.shell->closeWindow(Window::Clock);
    g.timerwnd = false;
    g.clockrunning = false;
}

} // namespace tessels
