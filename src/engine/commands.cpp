// SPDX-License-Identifier: GPL-3.0-or-later
// The conditions of the commands on the play state.
#include "engine/commands.h"

#include "engine/engine.h"

namespace tessels {

bool commandallowed(const Game& g, Command c) {
    const int s = g.playing;
    switch (c) {
    case Command::ToggleClock: return g.timerwnd;
    case Command::BlockSizeUp: return g.settings.blocksize <= 98;
    case Command::BlockSizeDown: return g.settings.blocksize > 7;
    case Command::Open:
    case Command::NewRandom:
    case Command::NewFromImage:
    case Command::LoadPuzzle:
    case Command::HighScores:
    case Command::Print:
    case Command::CreatePuzzle: return s <= PLAY_EDITOR;
    case Command::Save: return s >= PLAY_RANDOM && s <= PLAY_EDITOR;
    case Command::Reveal:
    case Command::Restart: return s <= PLAY_PUZZLE;
    // A puzzle must be on screen: not at the start and not after a challenge ended.
    case Command::EditThis: return s <= PLAY_PUZZLE && !g.view.intro;
    // The puzzle in play or in the editor; a Challenge stage keeps its picture to itself.
    case Command::ExportNon: return s <= PLAY_EDITOR && !g.view.intro;
    case Command::PuzzleInfo: return !(s == PLAY_NONE && g.info.difficulty == 0) && s <= PLAY_EDITOR;
    case Command::SavePuzzle:
    case Command::PlayPuzzle:
    case Command::FixAmbiguities:
    case Command::Invert:
    case Command::Crop:
    case Command::AddBorder:
    case Command::ShowDifferences: return s == PLAY_EDITOR;
    // Undo and redo need a game and a step to go to.
    case Command::Undo: return s != PLAY_NONE && g.undoindex != g.undostart;
    case Command::Redo: return s != PLAY_NONE && g.undoindex != g.redoend;
    // A puzzle in play under standard or arcade rules: not in Challenge stages, the
    // editor or Minegram, and not once the grid is solved (which ends the game).
    case Command::Hint: return (s == PLAY_RANDOM || s == PLAY_PUZZLE) && g.crules != RULES_MINESWEEPER;
    default: return true;
    }
}

bool keepshint(Command c) {
    switch (c) {
    case Command::Hint:
    case Command::ToggleClock:
    case Command::BlockSizeUp:
    case Command::BlockSizeDown:
    case Command::ApplyBlockSize: return true;
    default: return false;
    }
}

bool commandchecked(const Game& g, Command c) { return c == Command::ShowMistakes && g.showmistakes != 0; }

bool editorchanged(const Game& g) {
    if (g.playing != PLAY_EDITOR) return false;
    if (g.xblocks != g.editsavedx || g.yblocks != g.editsavedy) return true;
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++)
            if ((g.block[x][y] == CELL_BLACK) != (g.editsaved[x][y] == CELL_BLACK)) return true;
    return false;
}

void markeditorsaved(Game& g) {
    for (int x = 0; x < MAXGRID; x++)
        for (int y = 0; y < MAXGRID; y++) g.editsaved[x][y] = g.block[x][y];
    g.editsavedx = g.xblocks;
    g.editsavedy = g.yblocks;
}

bool leaveeditor(Game& g) {
    if (!editorchanged(g)) return true;
    switch (g.shell->ask(translated(g, TR_NOOP("Game", "Save the changes to this puzzle?")),
                         translated(g, TR_NOOP("Game", "Puzzle Editor")), Buttons::SaveDiscardCancel)) {
    case Answer::Save: return g.shell->savePuzzle();
    case Answer::Discard: return true;
    default: return false;
    }
}

} // namespace tessels
