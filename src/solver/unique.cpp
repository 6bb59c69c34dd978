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
// mostly have the colour they would get (the flip smooths the picture rather than speckles
// it) and whose flip lets line solving fix the most cells first, and the one that settles the
// most cells wins: the window's verdict and line solving score it. A flip that would take the
// black share more than three points from the picture's is not tried; a second solution has
// as many black cells as the picture, so its differing cells always offer flips both ways.
// When the whole puzzle stays undecided, the cells line solving leaves open are flipped a
// batch at a time the same way; their scores are kept between flips and only the best, and
// those in the last flip's row and column, are renewed.
//
// The repair for line solving alone (no guessing needed) flips among the cells that line
// solving leaves open until it leaves none. Each open cell is scored by how many cells its
// flip lets line solving fix from what is known already (only the flipped cell's row and
// column are solved again, with their new clues); the best few are solved from the empty grid
// and the one that leaves the fewest cells open is kept. Scores go stale as cells get fixed:
// each round renews the best of them, and every cell's now and then.
#include "solver/lineref.h"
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
constexpr int SHAREPOINTS = 3;  // the black share stays within this many points of the picture's
constexpr long long WINDOWWORK = 200000; // line solves for one window, whatever its verdict
constexpr int RESCORE = 16;     // rounds between two scorings of every open cell
constexpr size_t MINRESCORE = 64; // stale scores renewed each round at least
constexpr size_t BATCHOPEN = 4096; // one more flip a round for each this many open cells
constexpr int GAINWEIGHT = 4;   // against the count of neighbours, when second solutions offer many flips
constexpr int UNIQUEBONUS = 1 << 20;
constexpr int MAXSHRINK = 2;    // an undecided whole-puzzle solve halves the next one's work this often at most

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

// Line solving from a partial grid (row by row, CELL_*) whose steps can be taken back: the
// lines queued are solved against the cells, and the lines crossing a cell they fix follow.
class Settler {
public:
    Settler(const Clues& c, std::vector<uint8_t>& k)
        : clues(c), cells(k), queued(size_t(c.width + c.height), 0), line(size_t(std::max(c.width, c.height))) {}

    void enqueue(int l) {
        if (!queued[size_t(l)]) queued[size_t(l)] = 1, queue.push_back(l);
    }

    // Solves the queued lines to their fixpoint; each cell fixed goes onto `trail`. False on a
    // contradiction (the queue is emptied).
    bool run(std::vector<int>& trail) {
        bool ok = true;
        for (size_t head = 0; head < queue.size(); head++) {
            const int l = queue[head];
            queued[size_t(l)] = 0;
            if (!ok) continue;
            const LineRef ln(clues, l);
            ln.gather(cells, line.data());
            if (!solveline(*ln.clue, line.data(), ln.length)) {
                ok = false;
                continue;
            }
            for (int k = 0; k < ln.length; k++)
                if (line[size_t(k)] != ln.get(cells, k)) {
                    ln.set(cells, k, line[size_t(k)]);
                    trail.push_back(ln.at(k));
                    enqueue(ln.cross(k));
                }
        }
        queue.clear();
        return ok;
    }

    // Takes back the cells fixed on `trail`.
    void undo(const std::vector<int>& trail) {
        for (int i : trail) cells[size_t(i)] = CELL_UNKNOWN;
    }

private:
    const Clues& clues;
    std::vector<uint8_t>& cells;
    std::vector<int> queue;
    std::vector<uint8_t> queued;
    std::vector<uint8_t> line;
};

struct Candidate {
    int cell;
    long long score;
};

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
                stalled = r.verdict == Verdict::Undecided ? stalled + 1 : 0;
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

    // Flips cells that line solving leaves open until it finishes the puzzle alone, each the one
    // that lets it fix the most. True when line solving finishes; false when the limits ran out.
    bool runlinesolvable(UniqueStats& st, std::atomic<int>* progress) {
        Clues clues = cluesof(p, w, h);
        std::vector<uint8_t> known(p.size(), CELL_UNKNOWN);
        propagate(clues, known);
        size_t open = size_t(std::count(known.begin(), known.end(), CELL_UNKNOWN));
        const size_t firstopen = open;
        Settler settler(clues, known);
        std::vector<Candidate> stale; // cells with their scores from earlier rounds
        while (open > 0) {
            if (outoftime()) return false;
            st.rounds++;
            if (progress) {
                const int pc = int(99 - open * 99 / firstopen);
                if (pc > progress->load(std::memory_order_relaxed)) progress->store(pc, std::memory_order_relaxed);
            }
            // Scores from earlier rounds are stale: the best are scored again until the best
            // fresh ones lead every stale one, and all are scored again now and then.
            const bool full = stale.empty() || st.rounds % RESCORE == 1;
            if (full) {
                stale.clear();
                for (size_t i = 0; i < p.size(); i++)
                    if (known[i] == CELL_UNKNOWN && withinshare(i)) stale.push_back({int(i), 0});
            } else {
                std::erase_if(stale, [&](const Candidate& c) {
                    return known[size_t(c.cell)] != CELL_UNKNOWN || !withinshare(size_t(c.cell));
                });
            }
            std::sort(stale.begin(), stale.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
            const size_t batch = 1 + open / BATCHOPEN;
            const size_t want = std::max(size_t(TRIALS), 2 * batch);
            std::vector<Candidate> cand;
            size_t next = 0;
            for (; next < stale.size(); next++) {
                if (!full && cand.size() >= want && next >= MINRESCORE) {
                    std::nth_element(cand.begin(), cand.begin() + long(want - 1), cand.end(),
                                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
                    if (cand[want - 1].score >= stale[next].score) break;
                }
                const int i = stale[next].cell;
                cand.push_back({i, trygain(clues, settler, i) * 16LL + neighbours(p, w, h, i, uint8_t(!p[size_t(i)])) -
                                       3 * history[size_t(i)]});
            }
            stale.erase(stale.begin(), stale.begin() + long(next));
            if (cand.empty())
                for (size_t i = 0; i < p.size(); i++)
                    if (known[i] == CELL_UNKNOWN) cand.push_back({int(i), 0});
            std::sort(cand.begin(), cand.end(), [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
            if (batch > 1) {
                // Many cells open: the best flips in rows and columns of their own, then one solve.
                std::vector<uint8_t> rowused(size_t(h), 0), colused(size_t(w), 0);
                size_t done = 0;
                for (const Candidate& c : cand) {
                    const int x = c.cell % w, y = c.cell / w;
                    if (rowused[size_t(y)] || colused[size_t(x)] || !withinshare(size_t(c.cell))) continue;
                    rowused[size_t(y)] = colused[size_t(x)] = 1;
                    flip(c.cell, st);
                    if (++done == batch) break;
                }
                if (done == 0) flip(cand[0].cell, st);
                stale.insert(stale.end(), cand.begin(), cand.end());
                clues = cluesof(p, w, h);
                std::fill(known.begin(), known.end(), CELL_UNKNOWN);
                propagate(clues, known);
                open = size_t(std::count(known.begin(), known.end(), CELL_UNKNOWN));
                continue;
            }
            // The best few are solved from the empty grid: the one that leaves the fewest open wins.
            const size_t trials = std::min(cand.size(), size_t(TRIALS));
            int best = -1;
            size_t bestopen = 0;
            std::vector<uint8_t> bestknown;
            for (size_t k = 0; k < trials; k++) {
                const int cell = cand[k].cell;
                p[size_t(cell)] ^= 1;
                const Clues trial = cluesof(p, w, h);
                p[size_t(cell)] ^= 1;
                std::vector<uint8_t> cells(p.size(), CELL_UNKNOWN);
                propagate(trial, cells);
                const size_t left = size_t(std::count(cells.begin(), cells.end(), CELL_UNKNOWN));
                if (best < 0 || left < bestopen) best = cell, bestopen = left, bestknown = std::move(cells);
            }
            flip(best, st);
            stale.insert(stale.end(), cand.begin(), cand.end());
            clues = cluesof(p, w, h);
            known = std::move(bestknown);
            open = bestopen;
        }
        st.linesolvable = true;
        return true;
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
    int stalled = 0;    // whole-puzzle solves undecided in a row
    std::vector<int> trail; // cells a trial fixed
    Clue rowclue, columnclue; // a trial's new clues

    // When the whole puzzle stays undecided: flips among the cells that line solving leaves
    // open (not all of them truly ambiguous), each the one of a few that settles the most cells.
    // Every open cell is scored at first and every RESCORE flips; after the other flips the
    // best stale scores are renewed until the best fresh ones lead every stale one (as in the
    // repair for line solving alone).
    void settleopen(UniqueStats& st) {
        Clues clues = cluesof(p, w, h);
        std::vector<uint8_t> known(p.size(), CELL_UNKNOWN);
        propagate(clues, known);
        std::vector<Candidate> stale, cand, held;
        for (size_t i = 0; i < known.size(); i++)
            if (known[i] == CELL_UNKNOWN) stale.push_back({int(i), 0});
        const size_t count = std::max<size_t>(1, stale.size() / 64);
        int last = -1; // the cell flipped last
        for (size_t k = 0; k < count && !stale.empty() && !outoftime(); k++) {
            Settler settler(clues, known);
            cand.clear();
            held.clear();
            const auto renew = [&](const Candidate& c) {
                if (!withinshare(size_t(c.cell))) held.push_back(c);
                else cand.push_back({c.cell, smooth(c.cell) + GAINWEIGHT * trygain(clues, settler, c.cell)});
            };
            size_t next = 0;
            for (; next < stale.size(); next++) {
                if (k % RESCORE != 0 && cand.size() >= size_t(TRIALS) && next >= MINRESCORE) {
                    std::nth_element(cand.begin(), cand.begin() + (TRIALS - 1), cand.end(), ahead);
                    if (cand[TRIALS - 1].score >= stale[next].score) break;
                }
                renew(stale[next]);
            }
            stale.erase(stale.begin(), stale.begin() + long(next));
            // The row and column of the last flip have new clues: their cells are renewed too.
            if (last >= 0)
                std::erase_if(stale, [&](const Candidate& c) {
                    if (c.cell % w != last % w && c.cell / w != last / w) return false;
                    renew(c);
                    return true;
                });
            held.insert(held.end(), cand.begin(), cand.end());
            int cell;
            std::vector<uint8_t> after;
            if (cand.empty()) {
                // None within the share: the first open cell, as for any second solution.
                cell = std::min_element(held.begin(), held.end(), [](const Candidate& a, const Candidate& b) {
                           return a.cell < b.cell;
                       })->cell;
            } else {
                cell = besttrial(cand, Window{}, &after);
            }
            // The renewed scores go back among the stale ones, which stay in order.
            std::erase_if(held, [&](const Candidate& c) { return c.cell == cell; });
            std::sort(held.begin(), held.end(), ahead);
            const size_t mid = stale.size();
            stale.insert(stale.end(), held.begin(), held.end());
            std::inplace_merge(stale.begin(), stale.begin() + long(mid), stale.end(), ahead);
            flip(cell, st);
            last = cell;
            clues = cluesof(p, w, h);
            if (after.empty()) {
                after.assign(p.size(), CELL_UNKNOWN);
                propagate(clues, after);
            }
            known = std::move(after);
        }
    }

    // True when flipping `cell` keeps the black share within reach of the picture's, or at
    // least takes it no further away.
    bool withinshare(size_t cell) const {
        const long long after = blacks + (p[cell] ? -1 : 1);
        return std::abs(after - target) <= slack || std::abs(after - target) <= std::abs(blacks - target);
    }

    // The clue of row y, or of column x when y < 0, into c.
    void lineclue(int x, int y, Clue& c) const {
        if (y >= 0) lineclueof(p, size_t(y) * w, 1, w, c);
        else lineclueof(p, size_t(x), size_t(w), h, c);
    }

    // How many cells line solving fixes beyond `settler`'s cells (at their fixpoint under
    // `clues`) when `cell` is flipped: its row and column get their new clues and are solved
    // again. Everything is as it was afterwards.
    int trygain(Clues& clues, Settler& settler, int cell) {
        const int x = cell % w, y = cell / w;
        p[size_t(cell)] ^= 1;
        Clue& row = rowclue;
        Clue& column = columnclue;
        lineclue(x, y, row);
        lineclue(x, -1, column);
        std::swap(clues.rows[size_t(y)], row);
        std::swap(clues.columns[size_t(x)], column);
        trail.clear();
        settler.enqueue(y);
        settler.enqueue(h + x);
        const bool ok = settler.run(trail);
        settler.undo(trail);
        std::swap(clues.rows[size_t(y)], row);
        std::swap(clues.columns[size_t(x)], column);
        p[size_t(cell)] ^= 1;
        return ok ? int(trail.size()) : 0;
    }

    // Out of time, cancelled, or flipping for ever (never seen: a safety net).
    bool outoftime() const {
        if (flips > 4 * p.size() + 64) return true;
        if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) return true;
        return limits.maxms > 0 && Clock::now() - start > std::chrono::milliseconds(limits.maxms);
    }

    // The budget of one whole-puzzle solve, in work so that a picture is always repaired the
    // same way: a hard one is left for flips that settle cells. Each solve in a row that stays
    // undecided gets half the work of the one before, down to a quarter: while the flips have not
    // settled enough, a search seldom decides, and the full budget only costs time.
    long long globalwork() const { return (400LL * w * h) >> std::min(stalled, MAXSHRINK); }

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
        Clues clues = cluesof(p, w, h); // renewed after each flip only
        for (size_t i = 0; i < windows.size();) {
            if (!dirty[i]) {
                i++;
                clean++;
                continue;
            }
            if (outoftime()) return false;
            dirty[i] = 0;
            const Window& win = windows[i];
            Result r = solvewindow(win, clues);
            if (r.verdict == Verdict::Multiple) {
                st.rounds++;
                const auto& other = r.solutions[0] != p ? r.solutions[0] : r.solutions[1];
                flip(choose(other, win), st);
                clues = cluesof(p, w, h);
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

    // The picture's cells, unknown inside `win` (all of them for the whole picture).
    std::vector<uint8_t> windowstart(const Window& win) const {
        std::vector<uint8_t> cells(p.size(), CELL_UNKNOWN);
        if (!win.w) return cells;
        for (size_t i = 0; i < p.size(); i++) cells[i] = p[i] ? CELL_BLACK : CELL_WHITE;
        for (int y = win.y; y < win.y + win.h; y++)
            for (int x = win.x; x < win.x + win.w; x++) cells[size_t(y) * w + x] = CELL_UNKNOWN;
        return cells;
    }

    // The solutions of the clues with every cell outside `win` fixed to the picture.
    Result solvewindow(const Window& win, const Clues& clues) const {
        const std::vector<uint8_t> cells = windowstart(win);
        Limits l;
        l.cancel = limits.cancel;
        l.maxlinesolves = WINDOWWORK;
        return solvefrom(clues, cells, l);
    }

    // How well the picture's clues settle the cells of `win` (or of the whole picture): the
    // cells that line solving fixes, and far more for a proved unique window. `known`, when
    // given, gets what line solving knows.
    long long settled(const Window& win, std::vector<uint8_t>* known = nullptr) const {
        const Clues clues = cluesof(p, w, h);
        std::vector<uint8_t> cells = windowstart(win);
        const long long open = std::count(cells.begin(), cells.end(), CELL_UNKNOWN);
        if (!propagate(clues, cells)) return 0;
        long long score = open - std::count(cells.begin(), cells.end(), CELL_UNKNOWN);
        if (win.w && solvewindow(win, clues).verdict == Verdict::Unique) score += UNIQUEBONUS;
        if (known) *known = std::move(cells);
        return score;
    }

    // How much flipping `cell` smooths the picture: its neighbours of the colour it would get,
    // less its flips so far.
    long long smooth(int cell) const {
        return neighbours(p, w, h, cell, uint8_t(!p[size_t(cell)])) - 3 * history[size_t(cell)];
    }

    // Higher score first, then the lower cell.
    static bool ahead(const Candidate& a, const Candidate& b) {
        return a.score > b.score || (a.score == b.score && a.cell < b.cell);
    }

    // Of the best few of `cand` (reordered), the one whose flip settles the most cells of `win`;
    // `known`, when given, gets what line solving knows after that flip (left empty when only
    // one was there to try).
    int besttrial(std::vector<Candidate>& cand, const Window& win, std::vector<uint8_t>* known = nullptr) {
        const size_t trials = std::min(cand.size(), size_t(TRIALS));
        std::partial_sort(cand.begin(), cand.begin() + long(trials), cand.end(), ahead);
        if (trials == 1) return cand[0].cell;
        int best = cand[0].cell;
        long long bestscore = -1;
        std::vector<uint8_t> cells;
        for (size_t k = 0; k < trials; k++) {
            const Candidate& c = cand[k];
            p[size_t(c.cell)] ^= 1;
            cells.clear();
            const long long score = settled(win, known ? &cells : nullptr) * 16 + c.score;
            p[size_t(c.cell)] ^= 1;
            if (score > bestscore) {
                bestscore = score, best = c.cell;
                if (known) *known = std::move(cells);
            }
        }
        return best;
    }

    // The cell to flip among those where `other` differs from the picture.
    int choose(const std::vector<uint8_t>& other, const Window& win) {
        std::vector<Candidate> cand;
        for (size_t i = 0; i < p.size(); i++)
            if (other[i] != p[i] && withinshare(i)) cand.push_back({int(i), smooth(int(i))});
        if (cand.empty()) return int(std::mismatch(p.begin(), p.end(), other.begin()).first - p.begin());
        if (cand.size() > size_t(TRIALS)) {
            // What line solving gains from each flip ranks them too: it matters most in noise.
            // In a window the cells outside it are known: the window's lines alone are solved.
            Clues clues = cluesof(p, w, h);
            std::vector<uint8_t> known = windowstart(win);
            Settler settler(clues, known);
            if (win.w) {
                for (int y = win.y; y < win.y + win.h; y++) settler.enqueue(y);
                for (int x = win.x; x < win.x + win.w; x++) settler.enqueue(h + x);
                trail.clear();
                settler.run(trail);
            } else {
                propagate(clues, known);
            }
            for (Candidate& c : cand) c.score += GAINWEIGHT * trygain(clues, settler, c.cell);
        }
        return besttrial(cand, win);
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
