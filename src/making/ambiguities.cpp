// SPDX-License-Identifier: GPL-3.0-or-later
// The ambiguity check and fix.
//
// The scan looks for four equal-sized blocks A (X, Y), B (X2, Y2), P (X, Y2)
// and Q (X2, Y) with A = B, P = Q, A != Q, such that trading A with Q and P
// with B keeps every row and column run list: the clues then admit a second
// picture. The first such partner in scan order is repaired with a random
// change, and the column of block positions is scanned again from the top.
//
// The scan order, the random draws, the progress values and the one poll of the
// stop flag per block position are fixed behaviour. What makes this version fast
// is how a position is examined, never which positions are visited:
//  - every row and column is kept as a bit mask of its black cells, so the edge
//    and touch pre-checks of a whole column of positions are a few word
//    operations (planx);
//  - the run-list comparison of a swapped line looks only at the runs that
//    touch the two swapped segments (swapkeepsruns), with no grid copy, and
//    its results are remembered while the column X and the grid stay the same;
//  - blocks of one cell need no more: each line of the trade moves one black
//    cell, and the cells it may move to are found directly (movesright,
//    movesleft), which leaves only a few partners to try (searchcell);
//  - for larger blocks every position of the size being scanned has its black
//    pattern, and an index finds the blocks B equal to A without looking at
//    the others: for small blocks, per block column and pattern the rows where
//    it occurs; for larger ones, the positions of each pattern chained in scan
//    order;
//  - a position examined before (with no fix found) is examined again only
//    against the partners whose lines changed since (see examine);
//  - after a fix only the changed cells' masks, patterns and index entries
//    are updated.
// Patterns compare black cells; block equality compares raw values. When the
// grid holds only 0 and 1 the two agree; otherwise every equality found
// through the patterns is confirmed (or refuted) on the raw values.
#include "making/making.h"

#include "engine/engine.h"
#include "engine/job.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <new>
#include <memory>
#include <vector>

namespace tessels {

namespace {

using u128 = unsigned __int128;

// The low n bits set (n <= 127).
u128 lowbits(int n) { return (u128(1) << n) - 1; }

// Index of the lowest set bit of a non-zero mask.
int lowestbit(u128 v) {
    uint64_t lo = uint64_t(v);
    return lo ? std::countr_zero(lo) : 64 + std::countr_zero(uint64_t(v >> 64));
}

// Index of the highest set bit of a non-zero mask.
int highestbit(u128 v) {
    uint64_t hi = uint64_t(v >> 64);
    return hi ? 127 - std::countl_zero(hi) : 63 - std::countl_zero(uint64_t(v));
}

// Single cells. Moving the black cell p of a line to the white cell q keeps the
// run list exactly when (taking the run of p as [s, e]):
//  - the whole run shifts by one: p = s and q = e+1 with e+2 white, or p = e and
//    q = s-1 with s-2 white; or
//  - p is a run of one that hops to q, whose neighbours are white once p has
//    left, over runs that are all of length one.
// Any other move changes the number of runs or, at the first run it touches,
// that run's length: shrinking a run of two or more, or splitting one, leaves a
// shorter run at its index that nothing before it can make up for.

// Start and end of the run holding the black cell p.
void runof(u128 b, int p, int& s, int& e) {
    u128 white = ~b & lowbits(p);
    s = white ? highestbit(white) + 1 : 0;
    e = p + lowestbit(~(b >> p)) - 1;
}

// Cells whose two neighbours and themselves are white (cells beyond the line are white).
u128 isolated(u128 b, int n) { return ~b & ~(b << 1) & ~(b >> 1) & lowbits(n); }

// White cells q > p of a line of n cells to which its black cell p can move.
u128 movesright(u128 b, int p, int n) {
    int s, e;
    runof(b, p, s, e);
    u128 to = 0;
    if (p == s && e + 1 < n && !((b >> (e + 2)) & 1)) to |= u128(1) << (e + 1);
    if (s == e) {
        u128 rest = b & ~(u128(1) << p);
        u128 longstart = rest & (rest >> 1) & ~(rest << 1) & ~lowbits(p + 1);
        int f = longstart ? lowestbit(longstart) : n;
        to |= isolated(rest, n) & ~lowbits(p + 1) & lowbits(f);
    }
    return to;
}

// White cells q < p to which the black cell p can move.
u128 movesleft(u128 b, int p, int n) {
    int s, e;
    runof(b, p, s, e);
    u128 to = 0;
    if (p == e && s >= 1 && (s < 2 || !((b >> (s - 2)) & 1))) to |= u128(1) << (s - 1);
    if (s == e) {
        u128 rest = b & ~(u128(1) << p);
        u128 longend = rest & (rest << 1) & ~(rest >> 1) & lowbits(p);
        int g = longend ? highestbit(longend) : -1;
        to |= isolated(rest, n) & lowbits(p) & ~lowbits(g + 1);
    }
    return to;
}

// True when trading the cells p < q of the line `b` keeps its run list. Cells
// beyond the line are white, so any length past its end will do for n.
bool swapcellkeepsruns(u128 b, int p, int q) {
    bool bp = (b >> p) & 1, bq = (b >> q) & 1;
    if (bp == bq) return true;
    if (bp) return (movesright(b, p, 127) >> q) & 1;
    return (movesleft(b, q, 127) >> p) & 1;
}

// True when swapping the segments [s1, s1+len) and [s2, s2+len) of the line `b`
// (s1 + len <= s2) leaves its run list unchanged.
//
// Both lines agree below s1 and above hi = s2+len-1. A run that ends at s1-2 or
// earlier is followed by a white cell below s1, so it is the same run in both
// lines and has the same index; likewise a run that starts at hi+2 or later is
// the same in both and has the same index counted from the end. So the run
// lists are equal exactly when the runs in between (those reaching into
// [s1-1, hi+1]) are equal in number and length, which is all that is walked.
bool swapkeepsruns(u128 b, int s1, int s2, int len) {
    if (len == 1) return swapcellkeepsruns(b, s1, s2);
    u128 m = lowbits(len);
    u128 seg1 = (b >> s1) & m, seg2 = (b >> s2) & m;
    if (seg1 == seg2) return true;
    u128 c = (b & ~(m << s1) & ~(m << s2)) | (seg2 << s1) | (seg1 << s2);
    int hi = s2 + len - 1;
    // Start at the run holding cell s1-1 (the same run in both lines), or at s1-1.
    int p = 0;
    if (s1 > 0) {
        p = s1 - 1;
        if ((b >> p) & 1) {
            u128 white = ~b & lowbits(p); // white cells below p
            p = white ? highestbit(white) + 1 : 0;
        }
    }
    u128 x = b >> p, y = c >> p;
    int px = p, py = p;
    for (;;) {
        bool hasx = x != 0, hasy = y != 0;
        int sx = hasx ? px + lowestbit(x) : 1000;
        int sy = hasy ? py + lowestbit(y) : 1000;
        bool midx = sx <= hi + 1, midy = sy <= hi + 1;
        if (!midx && !midy) return true; // only the shared tail is left
        if (midx != midy) return false;  // one line has an extra run
        x >>= sx - px;
        y >>= sy - py;
        int lx = lowestbit(~x), ly = lowestbit(~y);
        if (lx != ly) return false;
        x >>= lx;
        y >>= ly;
        px = sx + lx;
        py = sy + ly;
    }
}

// Bit y set when any of the bits y .. y+h-1 of `c` is set.
u128 anywindow(u128 c, int h) {
    for (int s = 1; s < h;) {
        int step = std::min(s, h - s);
        c |= c >> step;
        s += step;
    }
    return c;
}

constexpr u128 ALL = ~u128(0);
constexpr uint16_t NONE = 0xFFFF;
constexpr int SMALLBITS = 8; // block areas up to this many cells use per-column pattern masks

class Scan {
public:
    // Scans `grid` (nx x ny), fixing by `method` with random numbers drawn from `randstate`.
    Scan(int method, uint32_t& randstate, int nx, int ny, Grid& grid);
    // True when a fix was made; ends at the first poll that finds ctl stopped.
    bool run(JobControl& ctl, int& fixes);

private:
    static constexpr int TABLEBITS = 14;
    static constexpr int TABLESIZE = 1 << TABLEBITS;
    static constexpr int MAXCODES = TABLESIZE * 3 / 4;

    // A black pattern of the hash table and the first and last block positions holding it.
    struct Slot {
        uint32_t code = 0, stamp = 0;
        uint16_t head = NONE, tail = NONE;
    };

    void setsize(int W, int H);
    u128 edgemask(int X) const;
    void planx(int X);
    bool examine(int X, int Y);
    bool search(int X, int Y, u128 range, u128 xsel, u128 ysel, int& X2, int& Y2);
    bool searchindex(int X, int Y, u128 range, u128 xsel, u128 ysel, int& X2, int& Y2);
    bool searchcell(int X, int Y, u128 range, u128 xsel, u128 ysel, int& X2, int& Y2);
    bool partner(int X, int Y, int x2, int y2);
    void changedsince(uint32_t v, u128& rows, u128& cols, u128& xsel, u128& ysel);
    void dofix(int X, int Y, int X2, int Y2);
    void fix(int X, int Y, int X2, int Y2);
    void update(const std::vector<std::pair<int, int>>& changed);

    uint32_t blockcode(int X, int Y) const;
    bool edgesblack(uint32_t code) const;
    void buildcodes();
    void buildindex();
    Slot* slot(uint32_t code, bool make);
    void link(int pos, uint32_t code);
    void unlink(int pos, uint32_t code);

    u128& rowsat(int X, uint32_t c) {
        if (rowsatstamp_[X][c] != smallstamp_) {
            rowsatstamp_[X][c] = smallstamp_;
            rowsat_[X][c] = 0;
        }
        return rowsat_[X][c];
    }
    uint32_t slice(int X, int y) const { return uint32_t((rowb_[y] >> X) & lowbits(W_)); }

    bool rawequal(int x1, int y1, int x2, int y2) const {
        for (int i = 0; i < W_; i++)
            for (int j = 0; j < H_; j++)
                if (grid_[x1 + i][y1 + j] != grid_[x2 + i][y2 + j]) return false;
        return true;
    }
    // Row r keeps its runs when its segments at X and x2 trade places.
    bool rowok(int r, int X, int x2) {
        if (rowstamp_[r][x2] != memostamp_) {
            rowstamp_[r][x2] = memostamp_;
            rowok_[r][x2] = swapkeepsruns(rowb_[r], X, x2, W_);
        }
        return rowok_[r][x2];
    }
    // Rows r..r+H-1 keep their runs when the blocks at X and x2 trade places.
    bool rowsok(int r, int X, int x2) {
        for (int j = 0; j < H_; j++)
            if (!rowok(r + j, X, x2)) return false;
        return true;
    }
    // Columns c..c+W-1 keep their runs when the blocks at rows Y and Y2 trade places.
    bool colskeep(int c, int Y, int Y2) const {
        int lo = std::min(Y, Y2), hi = std::max(Y, Y2);
        for (int i = 0; i < W_; i++)
            if (!swapkeepsruns(colb_[c + i], lo, hi, H_)) return false;
        return true;
    }
    // A's columns (column X on) keep their runs when the blocks at rows Y and y2 trade places.
    bool colsofa(int X, int Y, int y2) {
        if (colstamp_[Y][y2] != memostamp_) {
            colstamp_[Y][y2] = memostamp_;
            colok_[Y][y2] = colskeep(X, Y, y2);
        }
        return colok_[Y][y2];
    }

    int method_;
    uint32_t& randstate_;
    int nx_, ny_;
    Grid& grid_;
    bool pure_ = true;                             // only 0 and 1 in the area
    u128 rowb_[MAXGRID] = {}, colb_[MAXGRID] = {}; // black cells of each row and column

    // Fixes made so far, and the fix count at the last change of each line.
    uint32_t version_ = 1;
    uint32_t rowver_[MAXGRID] = {}, colver_[MAXGRID] = {};
    uint32_t cachev_ = 0, cacheversion_ = 0; // changedsince(cachev_) as of cacheversion_
    u128 cacherows_ = 0, cachecols_ = 0, cachexsel_ = 0, cacheysel_ = 0;
    // Per block size and position: the fix count when it was last examined
    // without finding a partner; 0 for never (or for a fix found).
    // (Zeroed by calloc, whose fresh pages cost nothing until touched: a scan
    // reads few of them when few positions can be block A.)
    std::unique_ptr<uint32_t[], decltype(&std::free)> seen_{nullptr, &std::free};
    std::vector<int> sizebase_;

    // The block size being scanned and what is known about its positions.
    int W_ = 0, H_ = 0, size_ = -1;
    bool small_ = false;                   // W x H <= SMALLBITS
    uint32_t edge_[4] = {};                // pattern bits of the first and last row and column
    bool codes_ = false, index_ = false;   // code_ and the index are up to date
    uint32_t code_[MAXGRID][MAXGRID] = {}; // black pattern of the block at each position
    // Index of small sizes: the rows where block column x holds pattern c, and the
    // block columns where pattern c occurs at all.
    // (An entry of rowsat_ counts only when its stamp is smallstamp_.)
    u128 rowsat_[MAXGRID][1 << SMALLBITS] = {};
    uint32_t rowsatstamp_[MAXGRID][1 << SMALLBITS] = {}, smallstamp_ = 0;
    u128 colsof_[1 << SMALLBITS] = {};
    // The W-cell slice of row y starting at column X, for the width sliceW_.
    uint32_t slice_[MAXGRID][MAXGRID] = {};
    int sliceW_ = 0;
    // Index of large sizes: positions (x * MAXGRID + y) whose pattern has black
    // on every edge are chained in scan order, one chain per pattern; the table
    // gives each pattern's first position.
    uint16_t next_[MAXGRID * MAXGRID] = {}, prev_[MAXGRID * MAXGRID] = {};
    Slot table_[TABLESIZE];
    uint32_t stamp_ = 0;
    int ncodes_ = 0;

    // The column X being scanned: positions that may be block A, and those whose
    // search above (below) is not ruled out by black touching A from below (above).
    u128 exam_ = 0, above_ = 0, below_ = 0;
    // Trade results known for column X and the grid as it is (entries whose
    // stamp equals memostamp_): row r with the block column x2, and A's
    // columns between rows y and y2.
    uint32_t memostamp_ = 0;
    uint32_t rowstamp_[MAXGRID][MAXGRID] = {}, colstamp_[MAXGRID][MAXGRID] = {};
    bool rowok_[MAXGRID][MAXGRID] = {}, colok_[MAXGRID][MAXGRID] = {};
};

Scan::Scan(int method, uint32_t& randstate, int nx, int ny, Grid& grid)
    : method_(method), randstate_(randstate), nx_(nx), ny_(ny), grid_(grid) {
    for (int x = 0; x < nx; x++)
        for (int y = 0; y < ny; y++) {
            int32_t v = grid[x][y];
            if (v != 0 && v != 1) pure_ = false;
            if (v == CELL_BLACK) {
                rowb_[y] |= u128(1) << x;
                colb_[x] |= u128(1) << y;
            }
        }
    int total = 0;
    for (int W = 1; W <= nx / 2; W++)
        for (int H = 1; H <= ny / 2 && W * H <= 32; H++) {
            sizebase_.push_back(total);
            total += (nx - W + 1) * (ny - H + 1);
        }
    seen_.reset(static_cast<uint32_t*>(std::calloc(std::max(total, 1), sizeof(uint32_t))));
    if (!seen_) throw std::bad_alloc();
}

// Starts the block size W x H: nothing is known about its patterns yet.
void Scan::setsize(int W, int H) {
    W_ = W;
    H_ = H;
    size_++;
    if (size_ == int(sizebase_.size())) size_ = 0; // the next pass
    small_ = W * H <= SMALLBITS;
    codes_ = index_ = false;
    cacheversion_ = 0; // the selections depend on the size
    edge_[0] = uint32_t((uint64_t(1) << W) - 1);
    edge_[1] = edge_[0] << ((H - 1) * W);
    edge_[2] = 0;
    for (int j = 0; j < H; j++) edge_[2] |= uint32_t(1) << (j * W);
    edge_[3] = edge_[2] << (W - 1);
}

uint32_t Scan::blockcode(int X, int Y) const {
    uint32_t code = 0;
    for (int j = 0; j < H_; j++) code |= slice_[X][Y + j] << (j * W_);
    return code;
}

// Whether each edge line of a block with this pattern holds a black cell. Block
// A must pass, and so must B, which equals A; no other block is looked up by
// pattern in the chains, so only passing blocks are chained.
bool Scan::edgesblack(uint32_t code) const {
    return (code & edge_[0]) && (code & edge_[1]) && (code & edge_[2]) && (code & edge_[3]);
}

// The table slot of a pattern; made when `make` (null when the table is full).
Scan::Slot* Scan::slot(uint32_t code, bool make) {
    uint32_t h = (code * 0x9E3779B1u) >> (32 - TABLEBITS);
    for (;; h = (h + 1) & (TABLESIZE - 1)) {
        Slot& s = table_[h];
        if (s.stamp != stamp_) {
            if (!make || ncodes_ >= MAXCODES) return nullptr;
            ncodes_++;
            s.stamp = stamp_;
            s.code = code;
            s.head = s.tail = NONE;
            return &s;
        }
        if (s.code == code) return &s;
    }
}

// Puts position pos into the chain of its pattern, keeping scan order.
void Scan::link(int pos, uint32_t code) {
    Slot* s = slot(code, true);
    if (!s) { // table full of stale patterns: rebuild when next needed
        index_ = false;
        return;
    }
    uint16_t before = NONE, after = s->head;
    while (after != NONE && after < pos) {
        before = after;
        after = next_[after];
    }
    prev_[pos] = before;
    next_[pos] = after;
    if (before != NONE) next_[before] = uint16_t(pos);
    else s->head = uint16_t(pos);
    if (after != NONE) prev_[after] = uint16_t(pos);
    else s->tail = uint16_t(pos);
}

void Scan::unlink(int pos, uint32_t code) {
    uint16_t before = prev_[pos], after = next_[pos];
    if (before != NONE) next_[before] = after;
    else slot(code, false)->head = after;
    if (after != NONE) prev_[after] = before;
    else slot(code, false)->tail = before;
}

// Patterns of every block position of size W_ x H_, rolled down one row at a time.
void Scan::buildcodes() {
    const int W = W_, H = H_;
    const int shift = (H - 1) * W;
    if (sliceW_ != W) {
        sliceW_ = W;
        for (int X = 0; X <= nx_ - W; X++)
            for (int y = 0; y < ny_; y++) slice_[X][y] = slice(X, y);
    }
    for (int X = 0; X <= nx_ - W; X++) {
        uint64_t code = blockcode(X, 0);
        code_[X][0] = uint32_t(code);
        for (int Y = 1; Y <= ny_ - H; Y++) {
            code = (code >> W) | (uint64_t(slice_[X][Y + H - 1]) << shift);
            code_[X][Y] = uint32_t(code);
        }
    }
    codes_ = true;
}

void Scan::buildindex() {
    const int W = W_, H = H_;
    if (small_) {
        smallstamp_++;
        std::fill_n(colsof_, 1 << (W * H), u128(0));
        for (int X = 0; X <= nx_ - W; X++)
            for (int Y = 0; Y <= ny_ - H; Y++) {
                uint32_t c = code_[X][Y];
                rowsat(X, c) |= u128(1) << Y;
                colsof_[c] |= u128(1) << X;
            }
    } else {
        stamp_++;
        ncodes_ = 0;
        // In scan order, each position appended to its pattern's chain.
        for (int X = 0; X <= nx_ - W; X++)
            for (u128 ys = edgemask(X); ys; ys &= ys - 1) {
                int Y = lowestbit(ys), pos = X * MAXGRID + Y;
                Slot* s = slot(code_[X][Y], true);
                assert(s); // at most 10000 patterns
                prev_[pos] = s->tail;
                next_[pos] = NONE;
                if (s->tail != NONE) next_[s->tail] = uint16_t(pos);
                else s->head = uint16_t(pos);
                s->tail = uint16_t(pos);
            }
    }
    index_ = true;
}

// Positions (X, y) whose block has black on each of its four edge lines; anyrow
// has bit y when row y holds black within the columns X..X+W-1.
u128 Scan::edgemask(int X) const {
    const int W = W_, H = H_;
    u128 anyrow = 0;
    for (int i = 0; i < W; i++) anyrow |= colb_[X + i];
    u128 edges = anyrow & (anyrow >> (H - 1)) & anywindow(colb_[X], H) & anywindow(colb_[X + W - 1], H);
    return edges & lowbits(ny_ - H + 1);
}

// Which positions of column X can be block A, and which of them may search
// above or below. Bit y of each mask stands for A at (X, y):
//  - the edges (edgemask);
//  - the left touch: black in column X and X-1 in one of the rows y..y+H-1;
//  - pairs: black at rows y and y+1 of one column within X..X+W-1, so A's last
//    row touches black below when pairs has bit y+H-1, its first row touches
//    black above when pairs has bit y-1. Rows beyond the grid are white.
void Scan::planx(int X) {
    const int W = W_, H = H_;
    u128 pairs = 0;
    for (int i = 0; i < W; i++) pairs |= colb_[X + i] & (colb_[X + i] >> 1);
    u128 edges = edgemask(X);
    u128 left = X > 0 ? anywindow(colb_[X] & colb_[X - 1], H) : 0;
    exam_ = edges & ~left & lowbits(ny_ - H + 1);
    above_ = ~(pairs >> (H - 1));
    below_ = ~(pairs << 1);
    memostamp_++;
}

// Rows and columns changed by the fixes made since the fix count was v, and
// the block rows and block columns of the current size that hold one of them.
void Scan::changedsince(uint32_t v, u128& rows, u128& cols, u128& xsel, u128& ysel) {
    if (v != cachev_ || version_ != cacheversion_) {
        cachev_ = v;
        cacheversion_ = version_;
        cacherows_ = cachecols_ = 0;
        for (int y = 0; y < ny_; y++)
            if (rowver_[y] > v) cacherows_ |= u128(1) << y;
        for (int x = 0; x < nx_; x++)
            if (colver_[x] > v) cachecols_ |= u128(1) << x;
        cachexsel_ = anywindow(cachecols_, W_);
        cacheysel_ = anywindow(cacherows_, H_);
    }
    rows = cacherows_;
    cols = cachecols_;
    xsel = cachexsel_;
    ysel = cacheysel_;
}

// The rest of the partner test for (x2, y2), given B and P of the same black
// pattern as A and Q: raw values and the runs of the lines the trade touches.
bool Scan::partner(int X, int Y, int x2, int y2) {
    if (!pure_ && (!rawequal(X, Y, x2, y2) || !rawequal(X, y2, x2, Y))) return false;
    return colsofa(X, Y, y2) && rowsok(Y, X, x2) && rowsok(y2, X, x2) && colskeep(x2, Y, y2);
}

// First partner (X2, Y2) in scan order with X2 >= X+W and Y2 among `range`,
// looking only at block columns x2 in xsel and, in the others, rows y2 in ysel.
bool Scan::search(int X, int Y, u128 range, u128 xsel, u128 ysel, int& X2, int& Y2) {
    if (W_ == 1 && H_ == 1) return searchcell(X, Y, range, xsel, ysel, X2, Y2);
    if (!codes_) buildcodes();
    if (!index_) buildindex();
    return searchindex(X, Y, range, xsel, ysel, X2, Y2);
}

// Blocks of one cell: A is black, so B is black and P and Q are white and
// equal, and every line of the trade moves one black cell. Q can only be one of
// the cells A may move to along its row, and B one of those where column X's
// black may move to, so only those are walked.
bool Scan::searchcell(int X, int Y, u128 range, u128 xsel, u128 ysel, int& X2, int& Y2) {
    u128 ymoves = movesright(colb_[X], Y, ny_) | movesleft(colb_[X], Y, ny_);
    range &= ymoves & ~colb_[X]; // P white
    for (u128 xs = movesright(rowb_[Y], X, nx_); xs; xs &= xs - 1) {
        int x2 = lowestbit(xs);
        u128 cand = range & colb_[x2] & (((xsel >> x2) & 1) ? ALL : ysel); // B black
        for (; cand; cand &= cand - 1) {
            int y2 = lowestbit(cand);
            if (!pure_ && grid_[X][y2] != grid_[x2][Y]) continue; // P = Q
            if (swapcellkeepsruns(rowb_[y2], X, x2) &&
                swapcellkeepsruns(colb_[x2], std::min(Y, y2), std::max(Y, y2))) {
                X2 = x2;
                Y2 = y2;
                return true;
            }
        }
    }
    return false;
}

// Larger blocks, through the pattern index.
bool Scan::searchindex(int X, int Y, u128 range, u128 xsel, u128 ysel, int& X2, int& Y2) {
    const uint32_t a = code_[X][Y];
    if (small_) {
        // Block columns holding A's pattern, then the rows where B = A and P = Q.
        u128 later = colsof_[a] & ~lowbits(X + W_);
        for (u128 xs = ysel ? later : later & xsel; xs; xs &= xs - 1) {
            int x2 = lowestbit(xs);
            u128 cand = rowsat(x2, a) & range & (((xsel >> x2) & 1) ? ALL : ysel);
            if (!cand) continue;
            uint32_t q = code_[x2][Y];
            if (q == a && (pure_ || rawequal(X, Y, x2, Y))) continue; // A = Q
            cand &= rowsat(X, q);                                     // P = Q
            if (!cand || !rowsok(Y, X, x2)) continue;
            for (; cand; cand &= cand - 1) {
                int y2 = lowestbit(cand);
                if (partner(X, Y, x2, y2)) {
                    X2 = x2;
                    Y2 = y2;
                    return true;
                }
            }
        }
        return false;
    }
    // The chain of A's pattern after A, in scan order.
    for (int pos = next_[X * MAXGRID + Y]; pos != NONE; pos = next_[pos]) {
        int x2 = pos / MAXGRID, y2 = pos % MAXGRID;
        if (x2 < X + W_ || !((range >> y2) & 1) || !(((xsel >> x2) | (ysel >> y2)) & 1)) continue;
        uint32_t q = code_[x2][Y];
        if (code_[X][y2] != q) continue;                          // P = Q
        if (q == a && (pure_ || rawequal(X, Y, x2, Y))) continue; // A = Q
        if (partner(X, Y, x2, y2)) {
            X2 = x2;
            Y2 = y2;
            return true;
        }
    }
    return false;
}

// Examines block A at (X, Y), one of the positions in exam_; true when a fix was made.
//
// A partner (x2, y2) is decided by the cells of the lines the trade touches:
// rows Y.., y2.. and columns X.., x2... If A was examined before without a
// fix, every partner failed then; when none of A's lines (nor the lines next to
// them that the touch tests read) changed since, only partners whose own rows
// or columns changed can have turned, so only those are tried. The first one
// that holds is then still the first in scan order.
bool Scan::examine(int X, int Y) {
    const int W = W_, H = H_;
    uint32_t& seen = seen_[sizebase_[size_] + X * (ny_ - H + 1) + Y];
    uint32_t since = seen;
    seen = version_;
    u128 xsel = ALL, ysel = ALL;
    if (since) {
        u128 rows, cols, xs, ys;
        changedsince(since, rows, cols, xs, ys);
        u128 arows = (lowbits(H + 2) << Y) >> 1, acols = (lowbits(W + 1) << X) >> 1;
        if (!(rows & arows) && !(cols & acols)) {
            if (!xs && !ys) return false;
            xsel = xs;
            ysel = ys;
        }
    }
    int X2 = 0, Y2 = 0;
    bool found = false;
    if (((above_ >> Y) & 1) && Y >= H) found = search(X, Y, lowbits(Y - H + 1), xsel, ysel, X2, Y2);
    if (!found && ((below_ >> Y) & 1)) found = search(X, Y, ~lowbits(Y + H), xsel, ysel, X2, Y2);
    if (found) {
        seen = 0; // the partners after the one found were not tried
        dofix(X, Y, X2, Y2);
    }
    return found;
}

// The repair itself; draws exactly as many numbers as the method needs.
void Scan::fix(int X, int Y, int X2, int Y2) {
    Grid& grid = grid_;
    const int W = W_, H = H_;
    int r = rand(randstate_);
    int i = rand(randstate_) % W;
    int j = rand(randstate_) % H;
    if (method_ == FIX_REMOVE) {
        int32_t& c = r % 2 == 0 ? grid[X + i][Y + j] : grid[X2 + i][Y2 + j];
        c = 1 - c;
    } else if (method_ == FIX_ADD) {
        int32_t& c = r % 2 == 0 ? grid[X2 + i][Y + j] : grid[X + i][Y2 + j];
        c = 1 - c;
    } else {
        int k = rand(randstate_) % 4;
        for (i = 0; i < W; i++)
            for (j = 0; j < H; j++) switch (k) {
                case 0: // A takes Q, then Q takes B
                    grid[X + i][Y + j] = grid[X2 + i][Y + j];
                    grid[X2 + i][Y + j] = grid[X2 + i][Y2 + j];
                    break;
                case 1: // P takes B, then B takes Q
                    grid[X + i][Y2 + j] = grid[X2 + i][Y2 + j];
                    grid[X2 + i][Y2 + j] = grid[X2 + i][Y + j];
                    break;
                case 2: // B takes Q, then Q takes A
                    grid[X2 + i][Y2 + j] = grid[X2 + i][Y + j];
                    grid[X2 + i][Y + j] = grid[X + i][Y + j];
                    break;
                default: // Q takes B, then B takes P
                    grid[X2 + i][Y + j] = grid[X2 + i][Y2 + j];
                    grid[X2 + i][Y2 + j] = grid[X + i][Y2 + j];
                    break;
                }
    }
}

// Fixes the ambiguity and brings the masks, patterns and index up to date.
void Scan::dofix(int X, int Y, int X2, int Y2) {
    const int corner[4][2] = {{X, Y}, {X2, Y}, {X, Y2}, {X2, Y2}};
    int32_t before[4][32];
    for (int b = 0; b < 4; b++)
        for (int i = 0; i < W_; i++)
            for (int j = 0; j < H_; j++) before[b][i * H_ + j] = grid_[corner[b][0] + i][corner[b][1] + j];
    fix(X, Y, X2, Y2);
    std::vector<std::pair<int, int>> changed;
    for (int b = 0; b < 4; b++)
        for (int i = 0; i < W_; i++)
            for (int j = 0; j < H_; j++) {
                int x = corner[b][0] + i, y = corner[b][1] + j;
                if (grid_[x][y] != before[b][i * H_ + j]) changed.emplace_back(x, y);
            }
    version_++;
    update(changed);
}

void Scan::update(const std::vector<std::pair<int, int>>& changed) {
    for (auto [x, y] : changed) {
        rowver_[y] = colver_[x] = version_; // raw values count even when black stays the same
        u128 bx = u128(1) << x, by = u128(1) << y;
        if (grid_[x][y] == CELL_BLACK) {
            rowb_[y] |= bx;
            colb_[x] |= by;
        } else {
            rowb_[y] &= ~bx;
            colb_[x] &= ~by;
        }
    }
    if (sliceW_)
        for (auto [x, y] : changed)
            for (int X = std::max(0, x - sliceW_ + 1); X <= std::min(x, nx_ - sliceW_); X++)
                slice_[X][y] = uint32_t((rowb_[y] >> X) & lowbits(sliceW_));
    if (!codes_) return;
    // Every block position covering a changed cell may have a new pattern.
    for (auto [x, y] : changed)
        for (int X = std::max(0, x - W_ + 1); X <= std::min(x, nx_ - W_); X++)
            for (int Y = std::max(0, y - H_ + 1); Y <= std::min(y, ny_ - H_); Y++) {
                uint32_t old = code_[X][Y], now = blockcode(X, Y);
                if (old == now) continue;
                code_[X][Y] = now;
                if (!index_) continue;
                if (small_) {
                    u128 by = u128(1) << Y;
                    if (!(rowsat(X, old) &= ~by)) colsof_[old] &= ~(u128(1) << X);
                    rowsat(X, now) |= by;
                    colsof_[now] |= u128(1) << X;
                } else {
                    int pos = X * MAXGRID + Y;
                    if (edgesblack(old)) unlink(pos, old);
                    if (edgesblack(now)) link(pos, now);
                }
            }
}

bool Scan::run(JobControl& ctl, int& fixes) {
    const int nx = nx_, ny = ny_;
    float current = 0, scale = 1.0f, previous = 0, offset = 0;
    bool result = false, repeat = true;
    while (repeat) {
        repeat = false;
        previous = 0;
        offset = 100 - 100 * scale;
        for (int W = 1; W <= nx / 2; W++) {
            for (int H = 1; H <= ny / 2 && W * H <= 32; H++) {
                setsize(W, H);
                for (int X = 0; X <= nx - W; X++) {
                    if (W <= 2 && H <= 2) {
                        if (W == 1 && H == 1) current = float((90 * X) / (nx - W));
                        else if (W == 1) current = float((4 * X) / (nx - W) + 90);
                        else if (H == 1) current = float((4 * X) / (nx - W) + 94);
                        else current = float((2 * X) / (nx - W) + 98);
                        ctl.report(int(offset) + int((current - previous) * scale));
                    }
                    planx(X);
                    for (int Y = 0; Y <= ny - H;) {
                        // Poll through the positions that cannot be block A.
                        u128 rest = exam_ & ~lowbits(Y);
                        int next = rest ? lowestbit(rest) : ny - H + 1;
                        for (; Y < next; Y++)
                            if (ctl.stopped()) return result;
                        if (Y > ny - H) break;
                        if (ctl.stopped()) return result;
                        if (!examine(X, Y)) {
                            Y++;
                            continue;
                        }
                        fixes++;
                        // The first fix of a pass re-plans the bar: the rest of this
                        // pass and one more full pass fill what is left of it.
                        if (W <= 2 && H <= 2 && !repeat) {
                            offset = current * scale + offset;
                            scale = (100 - offset) / (100 - current + 100);
                            previous = current;
                        }
                        repeat = true;
                        result = true;
                        planx(X);
                        Y = 0; // the same W, H and X again from the top
                    }
                }
            }
        }
    }
    return result;
}

} // namespace

bool fixambiguities(Game& g, int nx, int ny, Grid& grid, int& fixes) {
    assert(nx >= 0 && nx <= MAXGRID && ny >= 0 && ny <= MAXGRID);
    fixes = 0;
    if (g.settings.fixbyadd == FIX_PROVE)
        return nx >= 1 && ny >= 1 && proveunique(g, nx, ny, grid, TR_NOOP("Game", "Checking for ambiguities..."), &fixes) && fixes > 0;
    // The scan works on copies of the grid and of the generator, which the windows do not
    // see; the fixes made, also those before a Cancel, are applied here.
    struct Copy { Grid cells; };
    auto work = std::make_unique<Copy>();
    copygrid(work->cells, grid);
    uint32_t randstate = g.randstate;
    JobControl ctl;
    bool result = false;
    int made = 0;
    runwithprogress(g, translated(g, TR_NOOP("Game", "Checking for ambiguities...")), ctl, [&, method = g.settings.fixbyadd] {
        result = std::make_unique<Scan>(method, randstate, nx, ny, work->cells)->run(ctl, made);
    });
    copygrid(grid, work->cells);
    g.randstate = randstate;
    fixes = made;
    return result;
}

bool fixambiguities(Game& g, int nx, int ny, Grid& grid) {
    int fixes = 0;
    return fixambiguities(g, nx, ny, grid, fixes);
}

} // namespace tessels
