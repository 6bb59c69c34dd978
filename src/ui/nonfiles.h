// SPDX-License-Identifier: GPL-3.0-or-later
// The community's .non clue files in the window layer: solving a file before it is
// played (on a worker thread, with the progress dialog and Cancel when it takes long)
// and the "Export to .non..." command.
#pragma once

#include <QString>

#include <string>

class QWidget;

namespace tessels {

struct GameStart;
class MainWindow;
class QtShell;

// The time the solver may take over one file before it answers "undecided" (ms).
extern int nonsolvems;
// Reads and solves the .non file at `path`; true with `s` prepared to play it. Otherwise the
// player is told which file and why (nothing on Cancel), `s` and the game are untouched.
bool preparenonpuzzle(QtShell& shell, const QString& path, GameStart& s);
// Tells the player that the library file at `path` (or named `path`) cannot be played, and why.
void cannotplay(QtShell& shell, const QString& path, const std::string& why);
// True for a file name ending in ".non" (any case).
bool isnonfile(const QString& name);
// Writes `text` to `path` atomically (the old file, if any, stays whole on failure).
bool writenonfile(const QString& path, const std::string& text, QString* error);
// "Export to .non...": asks for a name and writes the puzzle on screen (the editor's
// picture in the editor, else the solution) with its name and author.
void exportnondialog(MainWindow& w);

} // namespace tessels
