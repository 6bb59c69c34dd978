// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the program: the program directory, the game, the main window.
#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tessels {

struct Game;
class QtShell;
class MainWindow;

// The application's reverse-DNS id: desktop entry, icon and AppStream names.
inline constexpr const char* APPID = "org.tessels.tessels";

// Runs the program; returns the exit code.
int runapp(int argc, char** argv);

// The start-up before the event loop, with `dir` as the program directory: the
// folders, fonts, pictures, colours, settings, brushes, records and Challenge
// tables, then the main window with the intro screen (not yet shown), at its last
// place when the program folder remembers one.
MainWindow* startprogram(Game& g, QtShell& shell, const QString& dir);

// Folders that may hold the interface's translations (tessels_<language>.qm): beside
// the program (a build), then "translations" in each folder the shipped data may be in.
QStringList translationdirs(const QString& appdir, const QProcessEnvironment& env);

// Installs the interface's translation for `locale` from the first of `dirs` that has
// one, and Qt's own for its standard buttons. False when the interface has none (English).
bool installtranslations(const QLocale& locale, const QStringList& dirs);

// Finds the shipped data, lays out the player's program folder from it (missing
// files only), makes it the current directory and returns it.
QString prepareprogramdir();

// Sets basedir, imagedir and gamedir to `dir` and nonodir to its "Puzzles" folder
// (or `dir` when there is none); paths are cut to their fields.
void initfolders(Game& g, const QString& dir);

} // namespace tessels
