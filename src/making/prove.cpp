// Proved uniqueness: the solver repairs a picture until its clues admit it alone.
// The repair runs on a worker thread while the calling (interface) thread keeps the
// progress dialog alive and turns its Cancel into the solver's stop flag.
#include "engine/engine.h"
#include "making/making.h"
#include "solver/solver.h"

#include <atomic>
#include <cassert>
#include <chrono>
#include <future>
#include <vector>

namespace tessels {

bool proveunique(Game& g, int nx, int ny, Grid& grid, const char* text, int* flips) {
    assert(nx >= 1 && nx <= MAXGRID && ny >= 1 && ny <= MAXGRID);
    Shell noshell;
    Shell& sh = g.shell ? *g.shell : noshell;
    std::vector<uint8_t> picture(size_t(nx) * ny);
    for (int y = 0; y < ny; y++)
        for (int x = 0; x < nx; x++) picture[size_t(y) * nx + x] = grid[x][y] == CELL_BLACK;
    std::atomic<bool> stop{false};
    std::atomic<int> percent{0};
    solver::Limits limits;
    limits.cancel = &stop;
    g.cancel = 0;
    sh.progressOpen(text);
    auto job = std::async(std::launch::async,
                          [&] { return solver::makeunique(picture, nx, ny, limits, nullptr, &percent); });
    // The shell looks at its clock only every few pumps, so pump often while waiting.
    int shown = -1;
    do {
        sh.progressPump();
        if (const int p = percent.load(std::memory_order_relaxed); p != shown) sh.progressSet(shown = p);
        if (g.cancel) stop = true;
    } while (job.wait_for(std::chrono::microseconds(500)) != std::future_status::ready);
    const bool proved = job.get();
    sh.progressClose();
    if (flips) *flips = 0;
    // A Cancel counts even when the proof ended meanwhile: the grid stays as it was.
    if (g.cancel || !proved) return false;
    for (int y = 0; y < ny; y++)
        for (int x = 0; x < nx; x++)
            if ((grid[x][y] == CELL_BLACK) != (picture[size_t(y) * nx + x] != 0)) {
                grid[x][y] = picture[size_t(y) * nx + x] ? CELL_BLACK : CELL_EMPTY;
                if (flips) ++*flips;
            }
    return true;
}

} // namespace tessels
