// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the dialogs: game text (through ui/text.h), the time format the
// dialogs show, and the centred row of buttons most dialogs end with.
#pragma once

#include "ui/text.h"

#include <QString>

#include <cstdint>
#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace tessels {

// "%0.2i:%0.2i:%0.2i" of a duration in milliseconds (hours, minutes, seconds).
QString hmstext(uint32_t ms);

// The two buttons every dialog names alike. OK is the dialog's default button (Enter)
// and accepts it; Cancel rejects it, as Escape does.
enum class StandardButton { OK, Cancel };
QPushButton* newbutton(QDialog* dialog, StandardButton which);

// `buttons` side by side in the middle of a row, `gap` pixels apart (-1: the layout's
// own spacing).
QHBoxLayout* centredrow(std::initializer_list<QPushButton*> buttons, int gap = -1);

// The OK and Cancel row: both buttons made as newbutton makes them, centred `gap` apart.
QHBoxLayout* okcancelrow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, int gap);

} // namespace tessels
