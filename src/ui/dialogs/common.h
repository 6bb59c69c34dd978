// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the dialogs: 8-bit game text to and from Qt text, and
// the time formats the dialogs show.
#pragma once

#include "engine/model.h"

#include <QString>

#include <string>

namespace tessels {

// Game text (8-bit, zero-terminated) as a QString.
inline QString qtext(const char* s) { return QString::fromLocal8Bit(s); }
inline QString qtext(const std::string& s) { return QString::fromLocal8Bit(s.c_str()); }
template <size_t N>
inline QString qtext(const Text<N>& t) { return QString::fromLocal8Bit(t.c_str()); }

// `s` as game text of at most `chars` characters and `bytes` bytes, never
// splitting a character.
std::string gametext(const QString& s, int chars, int bytes);

// "%0.2i:%0.2i:%0.2i" of a duration in milliseconds (hours, minutes, seconds).
QString hmstext(uint32_t ms);

} // namespace tessels
