// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's size and place: the first window fits the screen and shows a
// whole 30 x 30 puzzle with its clues; later runs come back where the last one was.
// The place is kept in a file of its own beside the settings, whose format stays as it is.
#pragma once

#include <QByteArray>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

namespace tessels {

// The file in the program folder holding the main window's last place.
inline constexpr const char* WINDOWFILE = "window.dat";

// The size (inside the frame, menu bar included) at which a 30 x 30 puzzle with up to
// 15 clues per line shows whole at the default block size.
inline constexpr QSize FIRSTWINDOWSIZE(780, 780);
// Room kept for the window frame and title bar when fitting the available area.
inline constexpr QSize FRAMEROOM(16, 40);

// The first window's rectangle (inside its frame): FIRSTWINDOWSIZE cut to `available`
// less the frame's room, centred there.
QRect firstwindowrect(const QRect& available);

// Reads the file's line "WINDOW= x y width height maximised"; false when it is not one.
bool parsewindowplace(const QByteArray& line, QRect& r, bool& maximised);
// Puts `w` back where the file at `path` says; false (and `w` unchanged) when there is
// no such file or it does not hold a place. A place on no screen comes back centred.
bool loadwindowplace(QWidget& w, const QString& path);
// Writes `w`'s size and place to `path`, whole or not at all; false when it cannot.
bool savewindowplace(const QWidget& w, const QString& path);

} // namespace tessels
