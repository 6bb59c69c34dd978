// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game's shipped data is found and where the player's program folder lies.
// The installed game reads its data from the install prefix and plays in a folder
// of the player's own, laid out from that data without touching what is already there.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tessels {

// The player's program folder: $TESSELS_HOME, else $XDG_DATA_HOME/tessels (an
// absolute XDG_DATA_HOME only), else ~/.local/share/tessels.
QString userprogramdir(const QProcessEnvironment& env);

// Folders that may hold the shipped data, in search order: "data" next to the
// binary (a build folder or an unpacked copy), the install prefix
// (<bindir>/../share/tessels), then "tessels" in each $XDG_DATA_DIRS entry
// (default /usr/local/share:/usr/share).
QStringList datacandidates(const QString& appdir, const QProcessEnvironment& env);

// True when `dir` holds the shipped data: a "Puzzles" and a "Resources" folder.
bool isdatadir(const QString& dir);

// The first candidate that holds the data, or an empty string.
QString finddatadir(const QStringList& candidates);

// The record in the program folder of the shipped files already laid out there.
inline constexpr const char* LAYOUTFILE = "layout.dat";

// Copies every file below `from` that is missing below `to` and was never laid
// out there before (folders made as needed): files already in `to` are never
// touched, and a shipped file the player deleted (a puzzle removed from the
// library) does not come back; a file new in `from` is copied. Each copy is
// written whole or not at all. False with `error` set when a folder or file
// cannot be made.
bool layoutprogramdir(const QString& from, const QString& to, QString* error);

} // namespace tessels
