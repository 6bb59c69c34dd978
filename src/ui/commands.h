// SPDX-License-Identifier: GPL-3.0-or-later
// The command table: one row per command (menu text, key, handler), the condition
// of each coming from the core's `commandallowed`. The main window makes one
// QAction per row, shared by the four menu bars, the toolbar and the keys.
#pragma once

#include "engine/commands.h"
#include "engine/model.h"

#include <QKeySequence>
#include <QString>

#include <vector>

class QWidget;

namespace tessels {

class MainWindow;
class QtShell;

struct CommandRow {
    Command command;
    const char* text;   // menu text with its mnemonic; a bar may show its own
    QKeySequence key;   // the key bound to the command, shown beside the text
    QKeySequence shown; // a key shown beside the text that reaches the command through another row
    void (*handler)(MainWindow&); // null while the command has no window of its own: greyed
};

// Every command, in number order.
const std::vector<CommandRow>& commandtable();
// The row of `c`, or null for a number that is not a command.
const CommandRow* commandrow(Command c);
// True when `c` acts now: it has a handler and its condition holds.
bool commandenabled(const MainWindow& w, Command c);
// Carries out `c` when commandenabled; anything else does nothing.
void docommand(MainWindow& w, Command c);

// The maker's web site; empty while the project has no page of its own, and then
// the web site command opens the local help.
inline constexpr const char* WEBSITE = "";

// The file dialogs of the main window's commands; each returns after the player
// confirmed or cancelled, reporting a file the core refused in a message box.
void loadgamedialog(MainWindow& w);   // "Load Game"
void savegamedialog(MainWindow& w);   // "Save Game"
// "Save Puzzle": the editor's grid as a puzzle file or a bitmap; true once written.
bool savepuzzledialog(MainWindow& w);
// The Save Puzzle command: a puzzle without name or file gets its information first (Cancel
// there cancels the save), then the file dialog; true once the picture is written.
bool savepuzzlecommand(MainWindow& w);
// "Save Puzzle" over `parent` for the width x height area of `grid`: a puzzle file with the
// current puzzle information (its name becomes info.file) or a bitmap; true once written.
bool savepuzzledialog(QWidget* parent, QtShell& shell, int width, int height, const Grid& grid);
// Writes the width x height area of `grid` as a black and white BMP; false with a reason.
bool savepuzzlebitmap(const QString& path, int width, int height, const Grid& grid, QString* error);
// The "Version Information" box.
void versiondialog(MainWindow& w);

} // namespace tessels
