// SPDX-License-Identifier: GPL-3.0-or-later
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
// Lines of up to 127 cells run the same recurrences on bit sets, one machine word (or a
// 128-bit pair) per table row: each row of fwd is the previous row's ends moved by the
// block length and flooded forward through cells that may be white (one addition, whose
// carry runs along a run of set bits); bwd floods backward, where carries do not go, in
// log n shift steps. So a line costs O(k log n) word operations. The search calls the bit
// version on its own bit sets (lineset.h); the byte version stays for longer lines and as
// the reference the bit version is tested against.
//
// Example: clue 3 on "?#??." (n = 5): the block may start at 0 or 1 (not 2: cell 4 is
// white), so cells 1 and 2 are black in both placements and cell 4 stays white; cells 0
// and 3 stay unknown.
#include "solver/lineset.h"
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

// Blocks a line of up to 127 cells can hold.
constexpr size_t MAXLINEBLOCKS = 64;

} // namespace

bool solvelinebytes(const Clue& clue, uint8_t* cells, int n) {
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

namespace {

template <typename T> constexpr int bitsof = int(sizeof(T) * 8);

template <typename T> int lowest(T v) {
    if constexpr (sizeof(T) == 8) return __builtin_ctzll(v);
    else {
        const uint64_t lo = uint64_t(v);
        return lo ? __builtin_ctzll(lo) : 64 + __builtin_ctzll(uint64_t(v >> 64));
    }
}

template <typename T> int highest(T v) {
    if constexpr (sizeof(T) == 8) return 63 - __builtin_clzll(v);
    else {
        const uint64_t hi = uint64_t(v >> 64);
        return hi ? 127 - __builtin_clzll(hi) : 63 - __builtin_clzll(uint64_t(v));
    }
}

// Bits s where all of s .. s+len-1 are set in m.
template <typename T> T runsof(T m, int len) {
    int have = 1;
    while (have * 2 <= len) {
        m &= m >> have;
        have *= 2;
    }
    if (len > have) m &= m >> (len - have);
    return m;
}

// Bits covered by len-long runs starting at the bits of s.
template <typename T> T smear(T s, int len) {
    int have = 1;
    while (have * 2 <= len) {
        s |= s << have;
        have *= 2;
    }
    if (len > have) s |= s << (len - have);
    return s;
}

// Flood forward: a bit spreads from i to i+1 while bit i+1 of pro is set. One addition does
// it: the first bits s = (gen << 1) & pro, added to pro, carry from the lowest s of each run
// of pro to the end of the run, so the bits the carry passed (sum ^ pro ^ s) are the flood.
template <typename T> T fillup(T gen, T pro) {
    const T s = T(gen << 1) & pro;
    return gen | s | (T(T(pro + s) ^ pro ^ s) & pro);
}

// Flood backward: a bit spreads from i+1 to i while bit i of pro is set; carries only run
// upward, so this takes log n shift steps over a line of n cells.
template <typename T> T filldown(T gen, T pro, int n) {
    for (int step = 1; step <= n; step *= 2) {
        gen |= pro & (gen >> step);
        pro &= pro >> step;
    }
    return gen;
}

// The line solver on bit sets: bit i of mw / mb says cell i may be white / black.
template <typename T> bool solvelinesets(const Clue& clue, int n, T& mw, T& mb) {
    const int k = int(clue.size());
    const T cellsmask = (T(1) << n) - 1;
    const T posmask = n + 1 == bitsof<T> ? ~T(0) : (T(1) << (n + 1)) - 1;
    const T known = cellsmask & ~mw; // known black
    // fwd[0] and bwd[k]: no black before / from the position.
    const T f0 = known ? (T(1) << (lowest(known) + 1)) - 1 : posmask;
    const T gk = known ? posmask & ~((T(1) << (highest(known) + 1)) - 1) : posmask;
    T F[MAXLINEBLOCKS + 1], G[MAXLINEBLOCKS + 1], R[MAXLINEBLOCKS];
    F[0] = f0;
    for (int j = 1; j <= k; j++) {
        const int len = clue[j - 1];
        R[j - 1] = runsof(mb, len);
        const T starts = j == 1 ? f0 : (F[j - 1] & mw) << 1;
        F[j] = fillup(T((starts & R[j - 1]) << len) & posmask, T(mw << 1));
    }
    if (!(F[k] >> n & 1)) return false;
    G[k] = gk;
    for (int j = k - 1; j >= 0; j--) {
        const int len = clue[j];
        const T after = j == k - 1 ? gk : T(mw & (G[j + 1] >> 1));
        G[j] = filldown(T(R[j] & (after >> len)), mw, n);
    }
    T white = 0, black = 0;
    for (int j = 0; j <= k; j++) white |= F[j] & (G[j] >> 1);
    white &= mw;
    for (int j = 0; j < k; j++) {
        const int len = clue[j];
        const T left = j == 0 ? f0 : T((F[j] & mw) << 1);
        const T right = j == k - 1 ? T(gk >> len) : T((mw & (G[j + 1] >> 1)) >> len);
        black |= smear(T(left & R[j] & right), len);
    }
    black &= cellsmask;
    assert((black | white) == cellsmask);
    mw = white;
    mb = black;
    return true;
}

template <typename T> bool solvelinebits(const Clue& clue, uint8_t* cells, int n) {
    T mw = 0, mb = 0;
    for (int i = 0; i < n; i++) {
        if (cells[i] & CELL_WHITE) mw |= T(1) << i;
        if (cells[i] & CELL_BLACK) mb |= T(1) << i;
    }
    if (!solvelinesets(clue, n, mw, mb)) return false;
    for (int i = 0; i < n; i++)
        cells[i] = uint8_t(((mb >> i & 1) ? CELL_BLACK : 0) | ((mw >> i & 1) ? CELL_WHITE : 0));
    return true;
}

} // namespace

bool solvelineset(const Clue& clue, int n, LineSet& maywhite, LineSet& mayblack) {
    assert(n > 0 && n <= MAXSETLINE);
    long long need = -1;
    for (int b : clue) need += b + 1;
    if (need > n) return false;
    if (n < 64) {
        uint64_t w = uint64_t(maywhite), b = uint64_t(mayblack);
        if (!solvelinesets<uint64_t>(clue, n, w, b)) return false;
        maywhite = w;
        mayblack = b;
        return true;
    }
    return solvelinesets<LineSet>(clue, n, maywhite, mayblack);
}

bool solveline(const Clue& clue, uint8_t* cells, int n) {
    long long need = -1;
    for (int b : clue) need += b + 1;
    if (need > n) return false;
    if (n < 64 && clue.size() <= MAXLINEBLOCKS) return solvelinebits<uint64_t>(clue, cells, n);
    if (n < 128 && clue.size() <= MAXLINEBLOCKS) return solvelinebits<unsigned __int128>(clue, cells, n);
    return solvelinebytes(clue, cells, n);
}

} // namespace tessels::solver
