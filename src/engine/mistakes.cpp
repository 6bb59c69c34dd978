// SPDX-License-Identifier: GPL-3.0-or-later
// Show-mistakes flags, the loss of lives, Reveal Solution and the message dialog's end.
#include "engine/engine.h"

namespace tessels {

// Recomputes the `wrong` flag of one line, repainting its clue stripe when the
// flag changes while showmistakes is on. Only this line's clues of the player's
// grid are derived: the flag depends on nothing else.
static int linewrong(Game& g, bool column, int index) {
    if (index < 0 || index >= (column ? g.xblocks : g.yblocks)) return 0;
    CLUELINE& chk = (column ? g.vclueschk : g.hclueschk).line[index];
    CLUELINE& puz = (column ? g.vclues : g.hclues).line[index];
    initlineclues(g, g.block, column, index, chk);
    bool wrong = chk.count != puz.count;
    int n = column ? g.yblocks : g.xblocks;
    for (int i = 0; i < n && !wrong; i++)
        if ((column ? g.block[index][i] : g.block[i][index]) == CELL_EMPTY) wrong = true;
    for (int i = 0; i < puz.count && !wrong; i++)
        if (puz.clue[i].num != chk.clue[i].num) wrong = true;
    if (int(wrong) != puz.wrong) {
        puz.wrong = wrong;
        if (g.showmistakes) g.shell->repaintClueStripe(column, index, true);
    }
    return puz.wrong;
}

int vlinewrong(Game& g, int x) { return linewrong(g, true, x); }
int hlinewrong(Game& g, int y) { return linewrong(g, false, y); }

void alllineswrong(Game& g) {
    for (int x = 0; x < g.xblocks; x++) vlinewrong(g, x);
    for (int y = 0; y < g.yblocks; y++) hlinewrong(g, y);
}

void whatswrong(Game& g) {
    if (!g.showmistakes) {
        g.showmistakes = 1;
        alllineswrong(g);
    } else {
        g.showmistakes = 0;
    }
    g.shell->changed(CHANGE_CLUES);
    g.shell->changed(CHANGE_COMMANDS);
}

// Opens the message dialog; one still open is replaced without the handling of its closing.
static void openmessage(Game& g, const char* text, const char* caption, MsgFont font, bool textAt10x3) {
    if (g.mb) g.shell->closeWindow(Window::Message);
    g.shell->openMessage(translated(g, text), translated(g, caption), font, textAt10x3);
    g.mb = true;
}

void loselife(Game& g) {
    Shell& sh = *g.shell;
    int wasplaying = g.playing;
    g.lives--;
    sh.changed(CHANGE_CLOCK);
    if (g.lives > 0) {
        openmessage(g, TR_NOOP("Game", "Boom!"), TR_NOOP("Game", "Watch out!"), MsgFont::ArialBold12, false);
        sh.setMainEnabled(false);
        undo(g);
        g.redoend = g.undoindex; // the mistake cannot be redone
        sh.changed(CHANGE_COMMANDS);
        return;
    }
    if (g.crules == RULES_MINESWEEPER) reveal(g, RevealMode::Mines);
    if (wasplaying == PLAY_RCHALLENGE || wasplaying == PLAY_PCHALLENGE) g.crules = RULES_STANDARD;
    g.clockrunning = false;
    sh.changed(CHANGE_CLOCKRUN);
    if (!(g.crules == RULES_MINESWEEPER && wasplaying != PLAY_PUZZLE)) {
        g.playing = PLAY_NONE;
        openmessage(g, TR_NOOP("Game", "Boom!!!"), TR_NOOP("Game", "Challenge failed!"), MsgFont::Impact24, true);
        sh.setMainEnabled(false);
    }
    g.playing = PLAY_NONE;
}

void reveal(Game& g, RevealMode mode) {
    if (mode == RevealMode::Solution && g.shell->ask(translated(g, TR_NOOP("Game", "Reveal solution?")),
                                                                   translated(g, TR_NOOP("Game", "Quitter Alert!")), Buttons::YesNo) != Answer::Yes) return;
    g.boomx = g.boomy = -1;
    for (int x = 0; x < g.xblocks; x++) {
        for (int y = 0; y < g.yblocks; y++) {
            int& b = g.block[x][y];
            int s = g.realblock[x][y];
            if (mode == RevealMode::Solution) {
                b = 2 - s; // black stays black, white shows marked
            } else if (s == CELL_BLACK && b != CELL_BLACK) {
                if (b == CELL_MARKED && g.boomx < 0) g.boomx = x, g.boomy = y; // opened: this one blew up
                b = CELL_MINE;
            } else if (s != CELL_BLACK && b == CELL_BLACK) {
                b = CELL_WRONGFLAG;
            }
        }
    }
    g.shell->changed(CHANGE_GRID);
    g.playing = PLAY_NONE;
    destroyclock(g);
    g.shell->changed(CHANGE_COMMANDS);
}

void messageclosed(Game& g) {
    g.mb = false;
    g.shell->setMainEnabled(true);
    if (g.playing != PLAY_NONE) return;
    destroyclock(g);
    highlightclues(g, -1, -1);
    g.undoindex = g.undostart = g.redoend = 0;
    g.shell->changed(CHANGE_COMMANDS);
    if (g.crules == RULES_STANDARD) g.shell->postCommand(Command::Challenge);
}

void closemessage(Game& g) {
    if (!g.mb) return;
    g.shell->closeWindow(Window::Message);
    messageclosed(g);
}

} // namespace tessels
