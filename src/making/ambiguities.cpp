// The ambiguity check and fix.
//
// The scan looks for four equal-sized blocks A (X, Y), B (X2, Y2), P (X, Y2)
// and Q (X2, Y) with A = B, P = Q, A != Q, such that trading A with Q and P
// with B keeps every row and column run list: the clues then admit a second
// picture. The first such partner in scan order is repaired with a random
// change, and the column of block positions is scanned again from the top.
//
// The scan order, the random draws, the progress values and the one pump per
// block position are fixed behaviour. What makes this version fast is how a
// position is examined, never which positions are visited:
//  - every row and column is kept as a bit mask of its black cells, so the edge
//    and touch pre-checks are a few word operations;
//  - for the block size being scanned, every block position carries a class id
//    (equal ids = equal black patterns), and each class keeps, per block column,
//    a bit mask of the rows where it occurs. The partners B of A are then the
//    set bits of A's class, walked in (X2, Y2) order, and P = Q is one AND with
//    Q's class mask at column X;
//  - the run-list comparison of a swapped line looks only at the runs that
//    touch the two swapped segments (see swapkeepsruns), with no grid copy;
//  - after a fix only the changed cells' masks and the class ids of the block
//    positions covering them are updated.
// Class ids compare black patterns; block equality compares raw values. When
// the grid holds only 0 and 1 the two agree; otherwise every equality found
// through the classes is confirmed (or refuted) on the raw values.
#include "making/making.h"

#include "engine/engine.h"
#include "engine/shell.h"

#include <algorithm>
#include <bit>
#include <cassert>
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

// Block positions of one class that lie in one block column x: bit y set for (x, y).
struct Entry {
    u128 rows;
    int x;
};

class Scan {
public:
    Scan(Game& g, int nx, int ny, Grid& grid) : g_(g), nx_(nx), ny_(ny), grid_(grid) {
        pure_ = true;
        for (int x = 0; x < nx; x++)
            for (int y = 0; y < ny; y++) {
                int32_t v = grid[x][y];
                if (v != 0 && v != 1) pure_ = false;
                if (v == CELL_BLACK) {
                    rowb_[y] |= u128(1) << x;
                    colb_[x] |= u128(1) << y;
                }
            }
    }

    bool run(Shell& sh, int& fixes);

private:
    static constexpr int TABLEBITS = 15;
    static constexpr int TABLESIZE = 1 << TABLEBITS;
    static constexpr int MAXCLASSES = TABLESIZE * 3 / 4;

    struct Slot {
        uint32_t code = 0, stamp = 0;
        int32_t id = 0;
    };

    bool examine(int X, int Y);
    bool search(int X, int Y, u128 range, int& X2, int& Y2);
    void dofix(int X, int Y, int X2, int Y2);
    void fix(int X, int Y, int X2, int Y2);
    void update(const std::vector<std::pair<int, int>>& changed);

    uint32_t blockcode(int X, int Y) const;
    int classof(uint32_t code);
    void build();
    void addpos(int id, int X, int Y);
    void removepos(int id, int X, int Y);
    u128 rowsof(int id, int X) const;

    bool rawequal(int x1, int y1, int x2, int y2) const {
        for (int i = 0; i < W_; i++)
            for (int j = 0; j < H_; j++)
                if (grid_[x1 + i][y1 + j] != grid_[x2 + i][y2 + j]) return false;
        return true;
    }
    // Rows r..r+H-1 keep their runs when the segments at X and X2 trade places.
    bool rowskeep(int r, int X, int X2) const {
        for (int j = 0; j < H_; j++)
            if (!swapkeepsruns(rowb_[r + j], X, X2, W_)) return false;
        return true;
    }
    // Columns c..c+W-1 keep their runs when the segments at Y and Y2 trade places.
    bool colskeep(int c, int Y, int Y2) const {
        int lo = std::min(Y, Y2), hi = std::max(Y, Y2);
        for (int i = 0; i < W_; i++)
            if (!swapkeepsruns(colb_[c + i], lo, hi, H_)) return false;
        return true;
    }

    Game& g_;
    int nx_, ny_;
    Grid& grid_;
    bool pure_;                                     // only 0 and 1 in the area
    u128 rowb_[MAXGRID] = {}, colb_[MAXGRID] = {}; // black cells of each row and column
    int W_ = 0, H_ = 0;                             // block size being scanned
    bool built_ = false;                            // classes are up to date for W_ x H_
    uint16_t cls_[MAXGRID][MAXGRID] = {};           // class id of each block position
    std::vector<std::vector<Entry>> classes_;       // per class, its block columns in order
    int nclasses_ = 0;
    Slot table_[TABLESIZE];                         // black pattern -> class id
    uint32_t stamp_ = 0;
};

uint32_t Scan::blockcode(int X, int Y) const {
    uint32_t code = 0;
    u128 m = lowbits(W_);
    for (int j = 0; j < H_; j++) code |= uint32_t((rowb_[Y + j] >> X) & m) << (j * W_);
    return code;
}

// Class id of a black pattern, made on first sight; -1 when the table is full.
int Scan::classof(uint32_t code) {
    uint32_t h = (code * 0x9E3779B1u) >> (32 - TABLEBITS);
    for (;; h = (h + 1) & (TABLESIZE - 1)) {
        Slot& s = table_[h];
        if (s.stamp != stamp_) {
            if (nclasses_ >= MAXCLASSES) return -1;
            s.stamp = stamp_;
            s.code = code;
            s.id = nclasses_++;
            if (int(classes_.size()) < nclasses_) classes_.emplace_back();
            classes_[s.id].clear();
            return s.id;
        }
        if (s.code == code) return s.id;
    }
}

// Classes of every block position of size W_ x H_, column by column.
void Scan::build() {
    stamp_++;
    nclasses_ = 0;
    u128 m = lowbits(W_);
    for (int X = 0; X <= nx_ - W_; X++) {
        uint64_t code = blockcode(X, 0);
        for (int Y = 0; Y <= ny_ - H_; Y++) {
            if (Y > 0) // roll down one row
                code = (code >> W_) | (uint64_t((rowb_[Y + H_ - 1] >> X) & m) << ((H_ - 1) * W_));
            int id = classof(uint32_t(code));
            assert(id >= 0); // at most 10000 positions
            cls_[X][Y] = uint16_t(id);
            std::vector<Entry>& e = classes_[id];
            if (e.empty() || e.back().x != X) e.push_back({0, X});
            e.back().rows |= u128(1) << Y;
        }
    }
    built_ = true;
}

void Scan::addpos(int id, int X, int Y) {
    std::vector<Entry>& e = classes_[id];
    auto it = std::lower_bound(e.begin(), e.end(), X, [](const Entry& a, int x) { return a.x < x; });
    if (it == e.end() || it->x != X) it = e.insert(it, Entry{0, X});
    it->rows |= u128(1) << Y;
}

void Scan::removepos(int id, int X, int Y) {
    std::vector<Entry>& e = classes_[id];
    auto it = std::lower_bound(e.begin(), e.end(), X, [](const Entry& a, int x) { return a.x < x; });
    assert(it != e.end() && it->x == X);
    it->rows &= ~(u128(1) << Y);
}

// Rows at which block column X holds class id.
u128 Scan::rowsof(int id, int X) const {
    const std::vector<Entry>& e = classes_[id];
    auto it = std::lower_bound(e.begin(), e.end(), X, [](const Entry& a, int x) { return a.x < x; });
    return it != e.end() && it->x == X ? it->rows : 0;
}

// First partner (X2, Y2) in scan order with X2 >= X+W and Y2 among `range`.
bool Scan::search(int X, int Y, u128 range, int& X2, int& Y2) {
    int ca = cls_[X][Y];
    const std::vector<Entry>& e = classes_[ca];
    auto it = std::lower_bound(e.begin(), e.end(), X + W_, [](const Entry& a, int x) { return a.x < x; });
    for (; it != e.end(); ++it) {
        u128 cand = it->rows & range; // B = A
        if (!cand) continue;
        int x2 = it->x;
        int cq = cls_[x2][Y];
        if (cq == ca && (pure_ || rawequal(X, Y, x2, Y))) continue; // A = Q
        cand &= rowsof(cq, X);                                     // P = Q
        if (!cand || !rowskeep(Y, X, x2)) continue;
        for (; cand; cand &= cand - 1) {
            int y2 = lowestbit(cand);
            if (!pure_ && (!rawequal(X, Y, x2, y2) || !rawequal(X, y2, x2, Y))) continue;
            if (rowskeep(y2, X, x2) && colskeep(X, Y, y2) && colskeep(x2, Y, y2)) {
                X2 = x2;
                Y2 = y2;
                return true;
            }
        }
    }
    return false;
}

// Examines block A at (X, Y); true when a fix was made.
bool Scan::examine(int X, int Y) {
    const int W = W_, H = H_;
    u128 mw = lowbits(W), mh = lowbits(H);
    // Each edge line holds a black cell.
    if (!((rowb_[Y] >> X) & mw) || !((colb_[X] >> Y) & mh) || !((rowb_[Y + H - 1] >> X) & mw) ||
        !((colb_[X + W - 1] >> Y) & mh))
        return false;
    // No black touches column X from the left.
    if (X > 0 && ((colb_[X] & colb_[X - 1]) >> Y) & mh) return false;
    if (!built_) build();
    int X2, Y2;
    bool found = false;
    // Partners above, unless black touches A's last row from below.
    if (!(Y + H < ny_ && ((rowb_[Y + H - 1] & rowb_[Y + H]) >> X) & mw) && Y - H >= 0)
        found = search(X, Y, lowbits(Y - H + 1), X2, Y2);
    // Partners below, unless black touches A's first row from above.
    if (!found && !(Y > 0 && ((rowb_[Y] & rowb_[Y - 1]) >> X) & mw))
        found = search(X, Y, ~lowbits(Y + H), X2, Y2);
    if (found) dofix(X, Y, X2, Y2);
    return found;
}

// The repair itself; draws exactly as many numbers as the method needs.
void Scan::fix(int X, int Y, int X2, int Y2) {
    Grid& grid = grid_;
    const int W = W_, H = H_;
    int r = rand(g_);
    int i = rand(g_) % W;
    int j = rand(g_) % H;
    if (g_.fixbyadd == FIX_REMOVE) {
        int32_t& c = r % 2 == 0 ? grid[X + i][Y + j] : grid[X2 + i][Y2 + j];
        c = 1 - c;
    } else if (g_.fixbyadd == FIX_ADD) {
        int32_t& c = r % 2 == 0 ? grid[X2 + i][Y + j] : grid[X + i][Y2 + j];
        c = 1 - c;
    } else {
        int k = rand(g_) % 4;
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

// Fixes the ambiguity and brings the masks and classes up to date.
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
    update(changed);
}

void Scan::update(const std::vector<std::pair<int, int>>& changed) {
    for (auto [x, y] : changed) {
        u128 bx = u128(1) << x, by = u128(1) << y;
        if (grid_[x][y] == CELL_BLACK) {
            rowb_[y] |= bx;
            colb_[x] |= by;
        } else {
            rowb_[y] &= ~bx;
            colb_[x] &= ~by;
        }
    }
    if (!built_) return;
    // Every block position covering a changed cell may have changed class.
    for (auto [x, y] : changed)
        for (int X = std::max(0, x - W_ + 1); X <= std::min(x, nx_ - W_); X++)
            for (int Y = std::max(0, y - H_ + 1); Y <= std::min(y, ny_ - H_); Y++) {
                int id = classof(blockcode(X, Y));
                if (id < 0) { // table full of stale patterns: start afresh when next needed
                    built_ = false;
                    return;
                }
                if (id == cls_[X][Y]) continue;
                removepos(cls_[X][Y], X, Y);
                addpos(id, X, Y);
                cls_[X][Y] = uint16_t(id);
            }
}

bool Scan::run(Shell& sh, int& fixes) {
    const int nx = nx_, ny = ny_;
    float current = 0, scale = 1.0f, previous = 0, offset = 0;
    bool result = false, repeat = true;
    while (repeat) {
        repeat = false;
        previous = 0;
        offset = 100 - 100 * scale;
        for (int W = 1; W <= nx / 2; W++) {
            for (int H = 1; H <= ny / 2 && W * H <= 32; H++) {
                W_ = W;
                H_ = H;
                built_ = false;
                for (int X = 0; X <= nx - W; X++) {
                    if (W <= 2 && H <= 2) {
                        if (W == 1 && H == 1) current = float((90 * X) / (nx - W));
                        else if (W == 1) current = float((4 * X) / (nx - W) + 90);
                        else if (H == 1) current = float((4 * X) / (nx - W) + 94);
                        else current = float((2 * X) / (nx - W) + 98);
                        sh.progressSet(int(offset) + int((current - previous) * scale));
                    }
                    for (int Y = 0; Y <= ny - H; Y++) {
                        sh.progressPump();
                        if (g_.cancel || !examine(X, Y)) continue;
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
                        Y = -1; // the same W, H and X again from the top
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
    Shell noshell;
    Shell& sh = g.shell ? *g.shell : noshell;
    fixes = 0;
    g.cancel = 0;
    sh.progressOpen("Checking for ambiguities...");
    auto scan = std::make_unique<Scan>(g, nx, ny, grid);
    bool result = scan->run(sh, fixes);
    sh.progressClose();
    return result;
}

bool fixambiguities(Game& g, int nx, int ny, Grid& grid) {
    int fixes = 0;
    return fixambiguities(g, nx, ny, grid, fixes);
}

} // namespace tessels
