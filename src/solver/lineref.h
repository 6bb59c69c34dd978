// SPDX-License-Identifier: GPL-3.0-or-later
// One row or column of a puzzle's grid of cells (row by row, index y * width + x), named
// as the solver names lines: rows 0..height-1, then columns height..height+width-1.
// The solver copies a line out, solves it and writes back what changed; this type holds
// where the line's cells lie so that each of those copies walks the grid the same way.
#pragma once

#include "solver/solver.h"

#include <cstdint>
#include <vector>

namespace tessels::solver {

struct LineRef {
    const Clue* clue = nullptr; // the line's clue
    int length = 0;             // cells along the line
    int first = 0;              // grid index of the line's cell 0
    int step = 0;               // grid distance from one of its cells to the next
    int crossfirst = 0;         // line number of the line crossing its cell 0

    // Line `l` of the puzzle with clues `c`.
    LineRef(const Clues& c, int l) {
        const bool row = l < c.height;
        clue = row ? &c.rows[size_t(l)] : &c.columns[size_t(l - c.height)];
        length = row ? c.width : c.height;
        first = row ? l * c.width : l - c.height;
        step = row ? 1 : c.width;
        crossfirst = row ? c.height : 0;
    }

    // Grid index of cell k of the line (0 <= k < length).
    int at(int k) const { return first + k * step; }
    // The line (number) crossing this one at its cell k.
    int cross(int k) const { return crossfirst + k; }

    uint8_t get(const std::vector<uint8_t>& grid, int k) const { return grid[size_t(at(k))]; }
    void set(std::vector<uint8_t>& grid, int k, uint8_t v) const { grid[size_t(at(k))] = v; }
    // Copies the line's cells of `grid` to out[0..length).
    void gather(const std::vector<uint8_t>& grid, uint8_t* out) const {
        for (int k = 0; k < length; k++) out[k] = get(grid, k);
    }
};

} // namespace tessels::solver
