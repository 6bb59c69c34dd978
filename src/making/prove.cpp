// SPDX-License-Identifier: GPL-3.0-or-later
// Proved uniqueness: the solver repairs a picture until its clues admit it alone.
// The repair runs on a worker thread under the progress dialog, whose Cancel stops the solver.
#include "engine/engine.h"
#include "making/making.h"
#include "solver/solver.h"

#include <cassert>
#include <vector>

namespace tessels {

bool proveunique(Game& g, int nx, int ny, Grid& grid, const char* text, int* flips, Proof proof) {
    assert(nx >= 1 && nx <= MAXGRID && ny >= 1 && ny <= MAXGRID);
    std::vector<uint8_t> picture = solverpicture(grid, nx, ny);
    JobControl ctl;
    solver::Limits limits;
    limits.cancel = &ctl.stop;
    bool proved = false;
    const bool finished =
        runwithprogress(g, translated(g, text), ctl, [&] {
            proved = proof == Proof::LineSolvable ? solver::makelinesolvable(picture, nx, ny, limits, nullptr, &ctl.percent)
                                                  : solver::makeunique(picture, nx, ny, limits, nullptr, &ctl.percent);
        });
    if (flips) *flips = 0;
    // A Cancel counts even when the proof ended meanwhile: the grid stays as it was.
    if (!finished || !proved) return false;
    const int changed = setgrid(grid, picture, nx, ny);
    if (flips) *flips = changed;
    return true;
}

} // namespace tessels
