// The line solver: which cells every placement of a clue agrees on.
//
// Two tables over the line of n cells and the k blocks:
//   fwd[j][i]  blocks 0..j-1 fit in cells [0, i), every other cell there white;
//   bwd[j][i]  blocks j..k-1 fit in cells [i, n), every other cell there white.
// Each entry takes O(1) with prefix counts of the known black and white cells. A cell
// may be white when some j has fwd[j][p] and bwd[j][p+1]; it may be black when a block
// j placed at s covers it with fwd on its left and bwd on its right. So the whole line
// is O(n x k), and it finds every cell that all placements agree on (the exact answer,
// unlike the left-most/right-most overlap, which misses some).
//
// Example: clue 3 on "?#??." (n = 5): the block may start at 0 or 1 (not 2: cell 4 is
// white), so cells 1 and 2 are black in both placements and cell 4 stays white; cells 0
// and 3 stay unknown.
#include "solver/solver.h"

#include <cassert>

namespace tessels::solver {

namespace {

// Scratch tables reused between calls (one set per thread).
struct Scratch {
    std::vector<int> whites, blacks; // prefix counts of known white / black cells
    std::vector<uint8_t> fwd, bwd;   // (k + 1) x (n + 1) each
    std::vector<int> cover;          // difference array of black coverage
    std::vector<uint8_t> canwhite;
};

thread_local Scratch scratch;

} // namespace

bool solveline(const Clue& clue, uint8_t* cells, int n) {
    Scratch& s = scratch;
    const int k = int(clue.size());
    const int stride = n + 1;
    s.whites.resize(n + 1);
    s.blacks.resize(n + 1);
    s.whites[0] = s.blacks[0] = 0;
    for (int i = 0; i < n; i++) {
        s.whites[i + 1] = s.whites[i] + (cells[i] == CELL_WHITE);
        s.blacks[i + 1] = s.blacks[i] + (cells[i] == CELL_BLACK);
    }
    const int* W = s.whites.data();
    const int* B = s.blacks.data();
    auto mayblack = [&](int from, int len) { return W[from + len] == W[from]; };
    auto maywhite = [&](int i) { return cells[i] != CELL_BLACK; };

    s.fwd.assign(size_t(k + 1) * stride, 0);
    s.bwd.assign(size_t(k + 1) * stride, 0);
    uint8_t* F = s.fwd.data();
    uint8_t* G = s.bwd.data();
    for (int i = 0; i <= n; i++) F[i] = B[i] == 0;
    for (int j = 1; j <= k; j++) {
        const int len = clue[j - 1];
        uint8_t* row = F + j * stride;
        const uint8_t* prev = F + (j - 1) * stride;
        for (int i = 1; i <= n; i++) {
            bool ok = maywhite(i - 1) && row[i - 1];
            const int st = i - len;
            if (!ok && st >= 0 && mayblack(st, len))
                ok = j == 1 ? prev[st] : st >= 1 && maywhite(st - 1) && prev[st - 1];
            row[i] = ok;
        }
    }
    if (!F[k * stride + n]) return false;

    for (int i = 0; i <= n; i++) G[k * stride + i] = B[n] - B[i] == 0;
    for (int j = k - 1; j >= 0; j--) {
        const int len = clue[j];
        uint8_t* row = G + j * stride;
        const uint8_t* next = G + (j + 1) * stride;
        row[n] = 0;
        for (int i = n - 1; i >= 0; i--) {
            bool ok = maywhite(i) && row[i + 1];
            const int e = i + len;
            if (!ok && e <= n && mayblack(i, len))
                ok = j == k - 1 ? next[e] : e < n && maywhite(e) && next[e + 1];
            row[i] = ok;
        }
    }

    // Black coverage: each block at each start its neighbours allow.
    s.cover.assign(n + 1, 0);
    for (int j = 0; j < k; j++) {
        const int len = clue[j];
        const uint8_t* left = F + j * stride;
        const uint8_t* right = G + (j + 1) * stride;
        for (int st = 0; st + len <= n; st++) {
            if (!mayblack(st, len)) continue;
            const bool l = j == 0 ? left[st] : st >= 1 && maywhite(st - 1) && left[st - 1];
            if (!l) continue;
            const int e = st + len;
            const bool r = j == k - 1 ? right[e] : e < n && maywhite(e) && right[e + 1];
            if (!r) continue;
            s.cover[st]++;
            s.cover[e]--;
        }
    }
    int run = 0;
    for (int p = 0; p < n; p++) {
        run += s.cover[p];
        bool white = false;
        if (maywhite(p))
            for (int j = 0; j <= k && !white; j++) white = F[j * stride + p] && G[j * stride + p + 1];
        const uint8_t v = uint8_t((run > 0 ? CELL_BLACK : 0) | (white ? CELL_WHITE : 0));
        assert(v != 0);
        cells[p] = v;
    }
    return true;
}

} // namespace tessels::solver
