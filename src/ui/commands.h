// The command table: every command number (menu items, keys, toolbar and intro
// buttons, commands sent by other windows) routed to its operation under its
// condition on the play state.
#pragma once

#include "engine/model.h"

#include <QString>

class QWidget;

namespace tessels {

class MainWindow;
class QtShell;

// Carries out command `cmd` when its condition holds; an unknown number does nothing.
void docommand(MainWindow& w, int cmd);
// True when command `cmd` acts in the current state (its condition).
bool commandallowed(const MainWindow& w, int cmd);
// True for the commands whose dialog this program does not have yet: shown greyed.
bool commandunavailable(int cmd);

// The maker's web site; empty while the project has no page of its own, and then
// the web site command opens the local help.
inline constexpr const char* WEBSITE = "";

// The file dialogs of the main window's commands; each returns after the player
// confirmed or cancelled, reporting a file the core refused in a message box.
void loadgamedialog(MainWindow& w);   // "Load Game"
void savegamedialog(MainWindow& w);   // "Save Game"
void savepuzzledialog(MainWindow& w); // "Save Puzzle": the editor's grid as a puzzle file or a bitmap
// "Save Puzzle" over `parent` for the width x height area of `grid`: a puzzle file with the
// current puzzle information (its name becomes nonofile) or a bitmap.
void savepuzzledialog(QWidget* parent, QtShell& shell, int width, int height, const Grid& grid);
// Writes the width x height area of `grid` as a black and white BMP; false with a reason.
bool savepuzzlebitmap(const QString& path, int width, int height, const Grid& grid, QString* error);
// The "Version Information" box.
void versiondialog(MainWindow& w);

} // namespace tessels
