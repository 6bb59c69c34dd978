// The program's own files: shared line and grid routines, puzzle files, saved
// games, settings, high scores, Minegram best times and Challenge level files.
// Every routine takes the path chosen by its caller; writes go to a temporary
// file renamed over the old one.
#pragma once

#include "engine/model.h"

#include <cstdio>
#include <string>

namespace tessels {

// Reads one line into a 256-byte buffer; returns the bytes stored. End of file reads as an empty line.
int readline(std::FILE* file, char (&buffer)[256]);
// Reads a width x height grid section into `grid` (all other cells 0); false when the section is short.
bool loadgrid(std::FILE* file, int width, int height, Grid& grid);
// Writes a width x height grid section and CR LF.
void savegrid(std::FILE* file, int width, int height, const Grid& grid);

} // namespace tessels
