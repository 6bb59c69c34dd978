// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces shared by the readers inside the files layer.
#pragma once

#include "files/files.h"
#include "solver/regularfile.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace tessels {

// Opens `path` for reading when it is a regular file of at most MAXFILEBYTES; null (with a
// reason in `error`) otherwise.
FilePtr openread(const std::string& path, std::string* error);

// True when the rest of `file` holds nothing but the CR and LF bytes of line ends.
bool onlylineends(std::FILE* file);

// Sets *error to `text` when error is given; returns false for use in `return fail(...)`.
bool fail(std::string* error, const std::string& text);

// Reads lines one after another and remembers when the file has run out.
struct Lines {
    std::FILE* f;
    char buf[256] = {};
    bool eof = false;
    // Reads the next line; false once the file has ended with nothing left to read.
    bool next() {
        if (eof) return false;
        int n = readline(f, buf);
        eof = n == 0 && std::feof(f);
        return !eof;
    }
    bool starts(const char* s) const { return std::strncmp(buf, s, std::strlen(s)) == 0; }
};

// A grid to keep on the heap (a Grid is an array, which make_unique cannot make directly).
struct HeapGrid {
    Grid cells = {};
};

// Everything a puzzle file holds. Fields start with the values a non-matching line leaves.
struct PuzzleData {
    PuzzleInfo info{{}, {}, {}, {}, 5, 0}; // `file` is left to the caller
    int32_t width = 0, height = 0;
    Grid solution = {};
};

// The reason given for a `kind` of file ("puzzle file") whose size line is not "GRIDSIZE= W x H";
// `line` is that line, shown cut short with control bytes as "?".
std::string badsizeline(const char* kind, const std::string& line);

// Reads a whole puzzle file; refuses a size outside 1..100 and a short grid section.
bool readpuzzle(std::FILE* file, PuzzleData& d, std::string* error);

// The clue counts of the width x height area of `grid` into the two panels (nums and counts only).
void countclues(const Grid& grid, int width, int height, CLUEPANEL& vpanel, CLUEPANEL& hpanel);

} // namespace tessels
