// SPDX-License-Identifier: GPL-3.0-or-later
// Small window utilities shared by every window and dialog.
#pragma once

#include "engine/model.h"

#include <QRect>
#include <QString>

class QPainter;
class QScrollBar;
class QWidget;

namespace tessels {

// A rectangle given by its edges, in pixels.
struct RECT { int32_t left = 0, top = 0, right = 0, bottom = 0; };

// The decimal text of n, as "%i" gives it.
QString int2txt(int n);

// A puzzle's name as the file name a save dialog suggests: a slash would make the
// dialog read it as a folder (and "../" climb out of the puzzle folder), so it becomes "-".
QString filenamefor(const QString& name);

// Sets the bar's range min..max with a page of `page` (so the largest position is
// max - page + 1); with `autohide` the bar shows while page <= max and hides when
// everything fits.
void setscrollbar(QScrollBar* bar, int min, int max, int page, bool autohide);

// Centres a dialog over its owner window (the screen when it has none), keeping its
// left and top edges on the screen, and puts the keyboard focus on `first`, the first
// thing a player changes there, or on its OK button when it has none (or it is greyed).
void initdialog(QWidget* dialog, QWidget* first = nullptr);

// The dialog's OK button: the OK of a button box, a button named "ok", the default
// button, or a button labelled "OK"; null when there is none.
QWidget* okbutton(QWidget* dialog);

// Outlines the rectangle with the current pen through its four corners, the right
// and bottom edges included: (left, top) (left, bottom) (right, bottom) (right, top).
void DrawRect(QPainter& dc, const RECT& rect);
// The same for a QRect, whose right() and bottom() are its last pixels.
void DrawRect(QPainter& dc, const QRect& rect);

} // namespace tessels
