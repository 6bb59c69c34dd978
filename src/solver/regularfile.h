// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file for reading only when it is a regular file. The file is opened without
// blocking and checked on the open descriptor, so a FIFO, a device or a folder (also one
// reached through a link, or a link swapped in meanwhile) is refused at once instead of
// blocking or feeding endless bytes. In the lowest layer so that every reader shares it.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace tessels {

// Closes a FILE* when it goes out of scope.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Opens `path` for reading when it is a regular file of at most `most` bytes; null with a
// one-line reason in `error` otherwise.
FilePtr openregular(const std::string& path, size_t most, std::string* error);
// Opens `path` as openregular does and hands over its descriptor (to be closed by the caller); -1 on refusal.
int openregularfd(const std::string& path, size_t most, std::string* error);
// Reads the whole regular file at `path` (at most `most` bytes, not reading past that) into
// `bytes`; `bytes` is untouched on failure.
bool readregular(const std::string& path, size_t most, std::string& bytes, std::string* error);

} // namespace tessels
