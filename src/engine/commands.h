// SPDX-License-Identifier: GPL-3.0-or-later
// The commands of the main window, numbered as the menus, keys, toolbar buttons
// and other windows send them, and the condition under which each acts.
#pragma once

namespace tessels {

struct Game;

enum class Command : int {
    ToggleClock = 51,     // Ctrl+T
    BlockSizeUp = 52,     // Up arrow
    BlockSizeDown = 53,   // Down arrow
    ApplyBlockSize = 61,  // the toolbar's block-size box changed
    NewGame = 64,         // F2, the toolbar's "New" button, the intro's first picture
    Open = 65,            // Ctrl+O, the toolbar's open button
    NewRandom = 201,
    NewFromImage = 202,
    Challenge = 203,
    LoadPuzzle = 206,
    Save = 207,           // Ctrl+S, the toolbar's save button
    LoadGame = 208,
    Exit = 209,
    HighScores = 210,
    Preferences = 211,
    DisplayOptions = 212,
    EndChallenge = 213,
    Print = 214,
    Undo = 220,
    Redo = 221,
    Reveal = 222,
    ShowMistakes = 223,
    PuzzleInfo = 224,
    Restart = 225,
    CreatePuzzle = 230,
    EditThis = 231,
    SavePuzzle = 232,
    PlayPuzzle = 233,
    FixAmbiguities = 234,
    Invert = 235,
    Crop = 236,
    AddBorder = 237,
    Help = 242,
    WhatIsATessel = 243,  // the intro's fourth picture
    Version = 244,
    WebSite = 245,
    MinegramLevels = 250, // the intro's fifth picture
    MinegramBeginner = 251,
    MinegramIntermediate = 252,
    MinegramExpert = 253,
    MinegramBestTimes = 254,
    MinegramPicture = 255,
    Hint = 260,           // Ctrl+H: the next step for the player's marks
    ExportNon = 261,      // the puzzle on screen as a .non clue file
    ShowDifferences = 262, // the editor: marks the cells where two solutions of the picture differ
};

// True when command `c` acts in the current state: the one place that decides
// whether a command runs and whether its menu item, key and button are enabled.
bool commandallowed(const Game& g, Command c);
// True when command `c` leaves the hint on show: it changes only the view (block size,
// clock) or is the Hint itself. Every other command takes the hint away.
bool keepshint(Command c);
// True when the item of command `c` shows a check mark (Show Mistakes while on).
bool commandchecked(const Game& g, Command c);

// True in the editor while its picture (or size) differs from what was last opened or saved.
bool editorchanged(const Game& g);
// The editor's picture as it stands is what was opened or saved (a save, an editor start).
void markeditorsaved(Game& g);
// Every way out of the editor (a game start, Exit) asks this first: with a changed picture,
// "Save the changes to this puzzle?" with Save, Discard and Cancel; Save runs Save Puzzle.
// True when leaving may go on; false (nothing changed) for Cancel or a save not made.
bool leaveeditor(Game& g);

} // namespace tessels
