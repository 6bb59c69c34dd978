// Game start, restart and the editor's Play Puzzle.
#include "engine/engine.h"
#include "making/making.h"

namespace tessels {

// Decides crules, maxlives and lives for the game being started, consuming the
// one-shot requests left in `minesweeper` and `rules`.
static void deciderules(Game& g) {
    if (isminegramrequest(g.minesweeper)) {
        g.crules = RULES_MINESWEEPER;
        g.maxlives = g.lives = 1;
        g.minesweeper = requestedlevel(g.minesweeper);
        return;
    }
    g.minesweeper = MINEGRAM_NONE;
    if (isrestorerequest(g.rules)) { // a restored saved game keeps the lives it was saved with
        const int32_t setting = restoredsetting(g.rules);
        if (setting == SETTING_STANDARD) {
            g.crules = RULES_STANDARD;
            g.maxlives = 9;
        } else if (setting == SETTING_MINESWEEPER) {
            g.crules = RULES_MINESWEEPER;
            g.maxlives = 1;
        } else {
            g.crules = RULES_ARCADE;
            g.maxlives = 9 - 2 * setting;
        }
        g.rules = setting;
        return;
    }
    int setting = g.playing == PLAY_PUZZLE ? g.rules : g.playing == PLAY_RANDOM ? g.rdiff : -1;
    if (setting >= 1 && setting <= 3) {
        g.crules = RULES_ARCADE;
        g.maxlives = g.lives = 9 - 2 * setting;
    } else if (setting == SETTING_MINESWEEPER) {
        g.crules = RULES_MINESWEEPER;
        g.maxlives = g.lives = 1;
    } else if (g.playing == PLAY_RCHALLENGE || g.playing == PLAY_PCHALLENGE) {
        g.crules = RULES_ARCADE;
        g.maxlives = g.lives = 3;
    } else {
        g.crules = RULES_STANDARD;
    }
}

static MenuBar menufor(int playing) {
    if (playing == PLAY_RANDOM || playing == PLAY_PUZZLE) return MenuBar::Playing;
    if (playing == PLAY_RCHALLENGE || playing == PLAY_PCHALLENGE) return MenuBar::Challenge;
    return MenuBar::General;
}

void startgame(Game& g) {
    Shell& sh = *g.shell;
    destroyclock(g);
    sh.destroyGameWindows();
    sh.showToolbar(true);

    alllineswrong(g);
    g.showmistakes = 0;
    deciderules(g);

    g.undostart = g.undoindex = g.redoend = 0;

    sh.createGameWindows();
    if (g.playing != PLAY_EDITOR) {
        g.timer = 0;
        createclock(g);
        sh.showClock(g.showtimer != 0 || g.crules == RULES_ARCADE);
        sh.repaintClock();
    }
    sh.destroyIntro();
    g.intro = false;
    sh.installMenu(menufor(g.playing));
    sh.stateChanged();
    sh.repaintStatus();
    highlightclues(g, -1, -1);
}

// Empties the player's grid and starts the puzzle in realblock again.
static void replaypuzzle(Game& g) {
    g.playing = PLAY_PUZZLE;
    cleargrid(g.block);
    initclues(g, g.realblock, g.vclues, g.hclues, true);
    startgame(g);
}

static bool confirmrestart(Game& g, const char* question) {
    return g.shell->ask(question, "Restart", Buttons::YesNo) == Answer::Yes;
}

void restart(Game& g) {
    if (g.minesweeper == MINEGRAM_PICTURE) {
        g.minesweeper = minegramrequest(MINEGRAM_PICTURE);
        replaypuzzle(g);
    } else if (g.playing == PLAY_RANDOM || (g.playing == PLAY_NONE && g.nonodiff == 0)) {
        if (g.playing != PLAY_NONE && g.minesweeper <= 0 && !confirmrestart(g, "Regenerate puzzle?")) return;
        // A cancelled generation leaves the ended or running game as it was.
        const int32_t oldplaying = g.playing, oldminesweeper = g.minesweeper;
        g.playing = PLAY_RANDOM;
        g.minesweeper = minegramrequest(g.minesweeper);
        if (!startrandom(g)) {
            g.playing = oldplaying;
            g.minesweeper = oldminesweeper;
        }
    } else if (g.playing == PLAY_PUZZLE || g.playing == PLAY_NONE) {
        if (g.playing != PLAY_NONE && !confirmrestart(g, "Restart this puzzle?")) return;
        replaypuzzle(g);
    }
}

void startedited(Game& g) {
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++) g.realblock[x][y] = g.block[x][y];
    replaypuzzle(g);
}

void clearnonoinfo(Game& g) {
    g.nononame = "";
    g.nonoauth = "";
    g.nonocomment = "";
    g.nonofile = "";
    g.nonodiff = 5;
    g.nonocompleted = 0;
}

} // namespace tessels
