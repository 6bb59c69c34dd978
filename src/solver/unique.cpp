// SPDX-License-Identifier: GPL-3.0-or-later
// Making a picture's clues unique by flipping cells, keeping its look.
//
// Only cells where two real solutions differ are flipped. Most second solutions are
// local: the picture is cut into overlapping windows, and each window is solved with every
// cell outside it fixed to the picture, so any other solution found there is a real second
// solution of the whole puzzle. A flip changes the clues of one row and one column only,
// so after it only the windows that meet that row or column are solved again. When no
// window holds a second solution the whole puzzle is solved: unique ends the repair, a
// second solution gives the cells to choose from, and an undecided search doubles the
// windows (larger second solutions need larger windows).
//
// Among the cells where the two solutions differ a few are tried, those whose neighbours
// mostly have the colour they would get first (the flip smooths the picture rather than
// speckles it), and the one that settles the most cells wins: the window's verdict and line
// solving score it. A flip that would take the black share more than three points from the
// picture's is not tried; a second solution has as many black cells as the picture, so its
// differing cells always offer flips both ways.
//
// The repair for line solving alone (no guessing needed) flips among the cells that line
// solving leaves open, chosen the same way, until it leaves none.
#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace tessels::solver {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int FIRSTWINDOW = 8;  // side of the windows at first
constexpr int LASTWINDOW = 16;  // and at most (larger ones seldom find more)
constexpr int TRIALS = 3;       // flips tried for each second solution
constexpr size_t OPENFORTRIALS = 4096; // with more cells open, the repair for line solving flips without trials
constexpr int SHAREPOINTS = 3;  // the black share stays within this many points of the picture's
constexpr long long WINDOWWORK = 200000; // line solves for one window, whatever its verdict
constexpr int UNIQUEBONUS = 1 << 20;

// How many of the eight neighbours of `cell` have colour `v` (outside the picture is white).
int neighbours(const std::vector<uint8_t>& p, int w, int h, int cell, uint8_t v) {
    const int x = cell % w, y = cell / w;
    int n = 0;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++) {
            if (!dx && !dy) continue;
            const int xx = x + dx, yy = y + dy;
            const uint8_t c = xx < 0 || yy < 0 || xx >= w || yy >= h ? 0 : p[size_t(yy) * w + xx];
            n += c == v;
        }
    return n;
}

struct Window {
    int x = 0, y = 0, w = 0, h = 0; // w == 0: the whole picture
};

class Repair {
public:
    Repair(std::vector<uint8_t>& picture, int width, int height, const Limits& l)
        : p(picture), w(width), h(height), limits(l), start(Clock::now()), history(picture.size(), 0) {
        for (auto& c : p) c = c == 1;
        blacks = std::count(p.begin(), p.end(), uint8_t(1));
        slack = (long long)(p.size()) * SHAREPOINTS / 100;
        target = blacks;
    }

    // True when proved unique; false when the limits ran out.
    bool run(UniqueStats& st, std::atomic<int>* progress) {
        int side = FIRSTWINDOW;
        // A picture that is unique already is proved at once and left as it is.
        {
            const Result r = solve(cluesof(p, w, h), wholelimits());
            st.rounds++;
            if (r.verdict == Verdict::Unique) {
                st.linesolvable = r.linesolvable;
                return true;
            }
        }
        while (true) {
            if (!localpass(side, st, progress)) return false;
            // No window holds a second solution: the whole puzzle decides.
            while (true) {
                if (outoftime()) return false;
                st.rounds++;
                const Result r = solve(cluesof(p, w, h), wholelimits());
                if (r.verdict == Verdict::Unique) {
                    st.linesolvable = r.linesolvable;
                    return true;
                }
                if (r.verdict == Verdict::Multiple) {
                    const auto& other = r.solutions[0] != p ? r.solutions[0] : r.solutions[1];
                    flip(choose(other, Window{}), st);
                } else if (!grown) {
                    break; // undecided: larger windows first
                } else {
                    settleopen(st);
                }
                // The flip may leave local second solutions around it.
                if (!localpass(side, st, progress, false)) return false;
            }
            if (side >= LASTWINDOW || side >= std::max(w, h)) grown = true;
            else side *= 2;
        }
    }

    // Flips cells that line solving leaves open until it finishes the puzzle alone: each flip
    // the one of a few smooth candidates that lets line solving fix the most cells. True when
    // line solving finishes; false when the limits ran out.
    bool runlinesolvable(UniqueStats& st, std::atomic<int>* progress) {
        size_t firstopen = 0;
        while (true) {
            if (outoftime()) return false;
            st.rounds++;
            const Clues clues = cluesof(p, w, h);
            std::vector<uint8_t> cells(p.size(), CELL_UNKNOWN);
            propagate(clues, cells);
            std::vector<uint8_t> other = p;
            size_t open = 0;
            for (size_t i = 0; i < cells.size(); i++)
                if (cells[i] == CELL_UNKNOWN) other[i] ^= 1, open++;
            if (open == 0) {
                st.linesolvable = true;
                return true;
            }
            if (firstopen == 0) firstopen = open;
            if (progress) {
                const int pc = int(99 - std::min(open, firstopen) * 99 / firstopen);
                if (pc > progress->load(std::memory_order_relaxed)) progress->store(pc, std::memory_order_relaxed);
            }
            // A few flips a round while many cells are open: far apart ones hardly interact, and
            // the smoothest is taken without trials then (each trial solves the whole puzzle).
            const size_t count = std::max<size_t>(1, open / 64);
            const int trials = open > OPENFORTRIALS ? 1 : TRIALS;
            for (size_t k = 0; k < count && !outoftime(); k++) {
                const int cell = choose(other, Window{}, trials);
                flip(cell, st);
                other[size_t(cell)] = p[size_t(cell)];
                if (std::equal(p.begin(), p.end(), other.begin())) break;
            }
        }
    }

private:
    std::vector<uint8_t>& p;
    const int w, h;
    const Limits& limits;
    const Clock::time_point start;
    std::vector<int> history; // flips per cell so far
    long long blacks = 0, target = 0, slack = 0;
    std::vector<Window> windows;
    std::vector<uint8_t> dirty;
    size_t flips = 0;
    bool grown = false; // the windows have their largest size

    // When the whole puzzle stays undecided: flips among the cells that line solving leaves
    // open (not all of them truly ambiguous), each the one of a few that settles the most cells.
    void settleopen(UniqueStats& st) {
        const Clues clues = cluesof(p, w, h);
        std::vector<uint8_t> cells(p.size(), CELL_UNKNOWN);
        propagate(clues, cells);
        std::vector<int> open;
        for (size_t i = 0; i < cells.size(); i++)
            if (cells[i] == CELL_UNKNOWN) open.push_back(int(i));
        std::vector<uint8_t> other = p;
        for (int i : open) other[size_t(i)] ^= 1;
        const size_t count = std::max<size_t>(1, open.size() / 64);
        for (size_t k = 0; k < count && !outoftime(); k++) {
            const int cell = choose(other, Window{});
            flip(cell, st);
            other[size_t(cell)] = p[size_t(cell)];
            if (std::equal(p.begin(), p.end(), other.begin())) break;
        }
    }

    // Out of time, cancelled, or flipping for ever (never seen: a safety net).
    bool outoftime() const {
        if (flips > 4 * p.size() + 64) return true;
        if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) return true;
        return limits.maxms > 0 && Clock::now() - start > std::chrono::milliseconds(limits.maxms);
    }

    // The budget of one whole-puzzle solve, in work so that a picture is always repaired the
    // same way: a hard one is left for flips that settle cells.
    long long globalwork() const { return 400LL * w * h; }

    // `limits` with the whole puzzle's work budget and what is left of the time.
    Limits wholelimits() const {
        Limits whole = limits;
        whole.maxlinesolves = globalwork();
        if (limits.maxms > 0)
            whole.maxms = std::max(1, limits.maxms - int(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                             Clock::now() - start).count()));
        return whole;
    }

    // Solves the windows until none holds a second solution; `all` marks every window first.
    bool localpass(int side, UniqueStats& st, std::atomic<int>* progress, bool all = true) {
        if (all || windows.empty() || windows[0].w != std::min(side, w)) {
            windows.clear();
            const int stride = std::max(1, side / 2);
            const int sw = std::min(side, w), sh = std::min(side, h);
            for (int y = 0;; y += stride) {
                const int yy = std::min(y, h - sh);
                for (int x = 0;; x += stride) {
                    const int xx = std::min(x, w - sw);
                    windows.push_back({xx, yy, sw, sh});
                    if (xx + sw >= w) break;
                }
                if (yy + sh >= h) break;
            }
            dirty.assign(windows.size(), 1);
        }
        size_t clean = 0;
        for (size_t i = 0; i < windows.size();) {
            if (!dirty[i]) {
                i++;
                clean++;
                continue;
            }
            if (outoftime()) return false;
            dirty[i] = 0;
            const Window& win = windows[i];
            Result r = solvewindow(win, cluesof(p, w, h));
            if (r.verdict == Verdict::Multiple) {
                st.rounds++;
                const auto& other = r.solutions[0] != p ? r.solutions[0] : r.solutions[1];
                flip(choose(other, win), st);
                i = 0; // windows before this one may have become ambiguous
                clean = 0;
                continue;
            }
            i++;
            clean++;
            if (progress) {
                const int pc = int(clean * 90 / windows.size());
                if (pc > progress->load(std::memory_order_relaxed)) progress->store(pc, std::memory_order_relaxed);
            }
        }
        return true;
    }

    // The solutions of the clues with every cell outside `win` fixed to the picture.
    Result solvewindow(const Window& win, const Clues& clues) const {
        std::vector<uint8_t> cells(p.size());
        for (size_t i = 0; i < p.size(); i++) cells[i] = p[i] ? CELL_BLACK : CELL_WHITE;
        for (int y = win.y; y < win.y + win.h; y++)
            for (int x = win.x; x < win.x + win.w; x++) cells[size_t(y) * w + x] = CELL_UNKNOWN;
        Limits l;
        l.cancel = limits.cancel;
        l.maxlinesolves = WINDOWWORK;
        return solvefrom(clues, cells, l);
    }

    // How well the picture's clues settle the cells of `win` (or of the whole picture): the
    // cells that line solving fixes, and far more for a proved unique window.
    long long settled(const Window& win) const {
        const Clues clues = cluesof(p, w, h);
        std::vector<uint8_t> cells(p.size(), CELL_UNKNOWN);
        if (win.w) {
            for (size_t i = 0; i < p.size(); i++) cells[i] = p[i] ? CELL_BLACK : CELL_WHITE;
            for (int y = win.y; y < win.y + win.h; y++)
                for (int x = win.x; x < win.x + win.w; x++) cells[size_t(y) * w + x] = CELL_UNKNOWN;
        }
        const long long open = std::count(cells.begin(), cells.end(), CELL_UNKNOWN);
        if (!propagate(clues, cells)) return 0;
        long long score = open - std::count(cells.begin(), cells.end(), CELL_UNKNOWN);
        if (win.w && solvewindow(win, clues).verdict == Verdict::Unique) score += UNIQUEBONUS;
        return score;
    }

    // The cell to flip among those where `other` differs from the picture.
    int choose(const std::vector<uint8_t>& other, const Window& win, int trials = TRIALS) {
        struct Candidate {
            int cell, smooth;
        };
        std::vector<Candidate> cand;
        for (size_t i = 0; i < p.size(); i++) {
            if (other[i] == p[i]) continue;
            const long long after = blacks + (p[i] ? -1 : 1);
            // Within the share, or at least not further from it.
            if (std::abs(after - target) > slack && std::abs(after - target) > std::abs(blacks - target)) continue;
            cand.push_back({int(i), neighbours(p, w, h, int(i), uint8_t(!p[i])) - 3 * history[i]});
        }
        if (cand.empty()) return int(std::mismatch(p.begin(), p.end(), other.begin()).first - p.begin());
        std::stable_sort(cand.begin(), cand.end(), [](const Candidate& a, const Candidate& b) { return a.smooth > b.smooth; });
        if (cand.size() > size_t(trials)) cand.resize(size_t(trials));
        if (cand.size() == 1) return cand[0].cell;
        int best = cand[0].cell;
        long long bestscore = -1;
        for (const Candidate& c : cand) {
            p[size_t(c.cell)] ^= 1;
            const long long score = settled(win) * 16 + c.smooth;
            p[size_t(c.cell)] ^= 1;
            if (score > bestscore) bestscore = score, best = c.cell;
        }
        return best;
    }

    void flip(int cell, UniqueStats& st) {
        blacks += p[size_t(cell)] ? -1 : 1;
        p[size_t(cell)] ^= 1;
        history[size_t(cell)]++;
        st.flips++;
        flips++;
        const int x = cell % w, y = cell / w;
        for (size_t i = 0; i < windows.size(); i++) {
            const Window& win = windows[i];
            if ((y >= win.y && y < win.y + win.h) || (x >= win.x && x < win.x + win.w)) dirty[i] = 1;
        }
    }
};

} // namespace

bool makelinesolvable(std::vector<uint8_t>& picture, int w, int h, const Limits& limits, UniqueStats* stats,
                      std::atomic<int>* progress) {
    UniqueStats st;
    Repair repair(picture, w, h, limits);
    const bool done = repair.runlinesolvable(st, progress);
    if (done && progress) progress->store(100, std::memory_order_relaxed);
    if (stats) *stats = st;
    return done;
}

bool makeunique(std::vector<uint8_t>& picture, int w, int h, const Limits& limits, UniqueStats* stats,
                std::atomic<int>* progress) {
    UniqueStats st;
    Repair repair(picture, w, h, limits);
    const bool done = repair.run(st, progress);
    if (done && progress) progress->store(100, std::memory_order_relaxed);
    if (stats) *stats = st;
    return done;
}

} // namespace tessels::solver
