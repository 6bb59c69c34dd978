// SPDX-License-Identifier: GPL-3.0-or-later
// Game text to and from Qt text, one way for the whole window layer. The core keeps its
// texts and paths as 8-bit strings in the local encoding; the windows hold QStrings.
#pragma once

#include "engine/model.h"

#include <QFile>
#include <QString>

#include <string>

namespace tessels {

// Game text (8-bit, zero-terminated) as a QString.
inline QString qtext(const char* s) { return QString::fromLocal8Bit(s); }
inline QString qtext(const std::string& s) { return QString::fromLocal8Bit(s.c_str()); }
template <size_t N>
inline QString qtext(const Text<N>& t) { return QString::fromLocal8Bit(t.c_str()); }

// `s` as game text, whole.
inline std::string localtext(const QString& s) { return s.toLocal8Bit().toStdString(); }

// `s` as game text of at most `chars` characters and `bytes` bytes, never splitting a
// character.
std::string gametext(const QString& s, int chars, int bytes);

// A file name as the core's file functions take it.
inline std::string localpath(const QString& path) { return QFile::encodeName(path).toStdString(); }

} // namespace tessels
