// SPDX-License-Identifier: GPL-3.0-or-later
// Game start, restart and the editor's Play Puzzle.
#include "engine/commands.h"
#include "engine/engine.h"
#include "engine/settings.h"

#include <memory>

namespace tessels {

// Decides crules, maxlives and lives for the game being started: the start's own
// Minegram level or saved-game restore when it has one, else the rules settings.
static void deciderules(Game& g, const GameStart* s) {
    // Cleared first, so only a Minegram start leaves a Minegram level set.
    g.minesweeper = MINEGRAM_NONE;
    if (s && s->minesweeper > 0) {
        g.crules = RULES_MINESWEEPER;
        // Minegram levels always get one life, whatever the rules settings or any restore say.
        g.maxlives = g.lives = 1;
        g.minesweeper = s->minesweeper;
        return;
    }
    if (s && s->restorerules >= 0) { // a restored saved game keeps the lives it was saved with
        g.settings.rules = s->restorerules;
        g.crules = rulesforsetting(g.settings.rules);
        // Standard rules give 9 lives and minesweeper rules give 1; any other setting gives 9 - 2
        // × setting, so setting 2 gives 5.
        g.maxlives = g.crules == RULES_STANDARD ? 9 : g.crules == RULES_MINESWEEPER ? 1 : 9 - 2 * g.settings.rules;
        // A restore with 0 lives keeps the current lives count.
        if (s->restorelives > 0) g.lives = s->restorelives;
        return;
    }
    // Puzzles take their rules from the rules setting and random games from rdiff. Any other state
    // gets -1, which leads to the Challenge or standard branch.
    int setting = g.playing == PLAY_PUZZLE ? g.settings.rules : g.playing == PLAY_RANDOM ? g.settings.rdiff : -1;
    if (setting > SETTING_STANDARD) {
        g.crules = rulesforsetting(setting);
        // The same lives formula as for a restore. For example, a rdiff of 3 under non-minesweeper
        // rules gives 3 lives.
        g.maxlives = g.lives = g.crules == RULES_MINESWEEPER ? 1 : 9 - 2 * setting;
    } else if (g.playing == PLAY_RCHALLENGE || g.playing == PLAY_PCHALLENGE) {
        g.crules = RULES_ARCADE;
        g.maxlives = g.lives = 3;
    } else {
        // The standard branch leaves maxlives and lives as they were.
        g.crules = RULES_STANDARD;
    }
}

static MenuBar menufor(int playing) {
    if (playing == PLAY_RANDOM || playing == PLAY_PUZZLE) return MenuBar::Playing;
    if (playing == PLAY_RCHALLENGE || playing == PLAY_PCHALLENGE) return MenuBar::Challenge;
    return MenuBar::General;
}

static void startwith(Game& g, const GameStart* s) {
    Shell& sh = *g.shell;
    // The clock and any hint on show are taken away before the old game window closes.
    destroyclock(g);
    clearhint(g);
    g.hintused = 0;
    g.solutionprinted = 0;
    sh.closeWindow(Window::Game);
    g.view.toolbar = true;
    sh.changed(CHANGE_TOOLBAR);

    alllineswrong(g);
    g.showmistakes = 0;
    g.boomx = g.boomy = -1;
    // Must follow the resets above and comes after g.playing is set, because deciderules reads
    // g.playing.
    deciderules(g, s);

    g.undostart = g.undoindex = g.redoend = 0;

    sh.openWindow(Window::Game);
    if (g.playing != PLAY_EDITOR) {
        // timer is reset before createclock so that a new game's clock starts at 0. begingame sets
        // the restored time only after this function returns.
        g.timer = 0;
        createclock(g);
        sh.showClock(clockshown(g));
        sh.changed(CHANGE_CLOCK);
    }
    sh.closeWindow(Window::Intro);
    g.view.intro = false;
    g.view.menubar = menufor(g.playing);
    sh.changed(CHANGE_MENUS);
    sh.changed(CHANGE_COMMANDS);
    sh.changed(CHANGE_STATUS);
    highlightclues(g, -1, -1);
}

void startgame(Game& g) { startwith(g, nullptr); }

// Copies the start's clue ticks into the lines in use of a panel.
static void setticks(CLUEPANEL& panel, const uint8_t (&ticks)[MAXGRID][MAXCLUES], int lines) {
    // Only the clues present in each line are set, so this must come after the panel's clues are
    // derived.
    for (int i = 0; i < lines; i++)
        for (int k = 0; k < panel.line[i].count; k++) panel.line[i].clue[k].ticked = ticks[i][k];
}

bool begingame(Game& g, const GameStart& s) {
    assert(g.shell && s.xblocks >= 1 && s.xblocks <= MAXGRID && s.yblocks >= 1 && s.yblocks <= MAXGRID);
    // A start that keeps the drawing skips the question about leaving the editor, so the editor's
    // picture is not lost.
    if (!s.keepsdrawing && !leaveeditor(g)) return false;
    // All of the start's fields are copied into g before startwith, which reads them through
    // deciderules.
    g.playing = s.playing;
    g.gametype = s.gametype;
    g.xblocks = s.xblocks;
    g.yblocks = s.yblocks;
    g.info = s.info;
    g.level = s.level;
    g.playedblack = s.playedblack;
    if (s.setsrandom) {
        g.settings.rdiff = s.rdiff;
        g.settings.blackpct = s.blackpct;
        g.settings.randomtype = s.randomtype;
        g.settings.fixambigs = s.fixambigs;
        g.settings.proveunique = s.proveunique;
        g.settings.noguessing = s.noguessing;
    }
    g.drawstate = DRAW_NONE;
    if (s.playing == PLAY_EDITOR) {
        copygrid(g.block, s.picture);
        // Snapshot 0 of the undo history holds the picture as entered, together with its size.
        copygrid(g.undoblock[0], g.block); // the picture as entered, the base of the editor's undo
        g.undox[0] = g.xblocks;
        g.undoy[0] = g.yblocks;
        markeditorsaved(g);
        startwith(g, &s);
        g.shell->changed(CHANGE_GRID);
        // Replaces the General menu bar that menufor gives the editor state.
        g.view.menubar = MenuBar::Editing;
        g.shell->changed(CHANGE_MENUS);
        return true;
    }
    // realblock holds the solution, and block holds the player's marks, which are empty except in
    // a saved game.
    copygrid(g.realblock, s.picture);
    copygrid(g.block, s.player);
    // The clues come from the solution, so the ticks can only be copied once they exist.
    initclues(g, g.realblock, g.vclues, g.hclues, true);
    setticks(g.vclues, s.vticks, g.xblocks);
    setticks(g.hclues, s.hticks, g.yblocks);
    startwith(g, &s);
    if (s.restorerules >= 0) { // the clock goes on from the saved time
        g.timer = s.restoreclock;
        // Sets starttime so that the clock resumes at the saved time. For example, a restoreclock
        // of 90000 makes the clock show 00:01:30.
        g.starttime = g.shell->now() - s.restoreclock;
    }
    if (s.playing == PLAY_RCHALLENGE || s.playing == PLAY_PCHALLENGE) {
        g.view.challengebar = true;
        g.shell->changed(CHANGE_CHALLENGEBAR);
    }
    return true;
}

void replaystart(const Game& g, GameStart& s) {
    // A replay is always an ordinary puzzle with an empty player grid. Minesweeper level,
    // Challenge stage and restore keep their GameStart defaults.
    s.playing = PLAY_PUZZLE;
    s.gametype = g.gametype;
    s.xblocks = g.xblocks;
    s.yblocks = g.yblocks;
    copygrid(s.picture, g.realblock);
    cleargrid(s.player);
    s.info = g.info;
}

// Without a shell, the source text is returned.
std::string translated(const Game& g, const char* text) { return g.shell ? g.shell->translate(text) : text; }

static bool confirmrestart(Game& g, const char* question) {
    return g.shell->ask(translated(g, question), translated(g, TR_NOOP("Game", "Restart")), Buttons::YesNo) == Answer::Yes;
}

bool restartregenerates(const Game& g) {
    // Regenerates for a random game in play, or for an ended game whose difficulty is 0. A
    // Minegram Picture level never regenerates.
    return g.minesweeper != MINEGRAM_PICTURE && (g.playing == PLAY_RANDOM || (g.playing == PLAY_NONE && g.info.difficulty == 0));
}

void restart(Game& g) {
    auto s = std::make_unique<GameStart>();
    // A Minegram Picture level replays the same picture under minesweeper rules, without asking.
    if (g.minesweeper == MINEGRAM_PICTURE) {
        replaystart(g, *s);
        s->minesweeper = MINEGRAM_PICTURE;
    } else if (restartregenerates(g) || (g.playing != PLAY_PUZZLE && g.playing != PLAY_NONE)) {
        // Does nothing for regenerating games, Challenge stages and the editor.
        return;
    } else {
        // Asks only while a game is in progress; an ended puzzle restarts straight away.
        if (g.playing != PLAY_NONE && !confirmrestart(g, TR_NOOP("Game", "Restart this puzzle?"))) return;
        replaystart(g, *s);
    }
    begingame(g, *s);
}

void startedited(Game& g, bool keepfile) {
    auto s = std::make_unique<GameStart>();
    replaystart(g, *s);
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++) s->picture[x][y] = g.block[x][y];
    // Without the file, the edited puzzle can receive no best time.
    if (!keepfile) s->info.file = "";
    s->keepsdrawing = true;
    begingame(g, *s);
}

void clearnonoinfo(Game& g) {
    // completed 0 means never completed, which endpuzzle treats as having no best time to beat.
    g.info = PuzzleInfo{{}, {}, {}, {}, 5, 0};
}

void clearnonoinfo(GameStart& s) {
    s.info = PuzzleInfo{{}, {}, {}, {}, 5, 0};
}

} // namespace tessels
