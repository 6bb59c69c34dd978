// SPDX-License-Identifier: GPL-3.0-or-later
// The whole-puzzle solver.
//
// One grid of cells with a trail of changes, so any step can be taken back to a
// mark. Lines whose cells changed wait in a queue; the line solver narrows them
// until nothing changes (the fixpoint) or a line has no placement (contradiction).
//
// When lines stall, every unknown cell is probed: assume black, propagate, take
// it back; assume white, the same. A side that contradicts proves the other; cells
// that both sides fix alike are learned. Probing repeats until it learns nothing.
// Then the search branches on the cell whose two probes fixed the largest product of
// cell counts (two strong sides: a good split keeps the tree small), first on the value whose
// probe fixed fewer cells, and stops at the second solution, counting the full grids that
// probes reach on the way (near the leaves a probe often fills the grid). A search that runs
// long gets a second one that tries the other value first, and the two take turns; one that runs
// longer still gets a second such pair, which branches on the cell whose weaker probe fixed the
// most cells and tries black first and white first. Every solution is a full grid whose every
// line was checked by the line solver, so a verdict is never wrong; a budget ends the search
// with Undecided.
#include "solver/lineref.h"
#include "solver/lineset.h"
#include "solver/turns.h"
#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numeric>
#include <optional>

namespace tessels::solver {

namespace {

using Clock = std::chrono::steady_clock;

class Search {
public:
    Search(const Clues& c, const Limits& l, const Turns& t = {}) : clues(c), limits(l), turns(t), w(c.width), h(c.height) {
        cells.assign(size_t(w) * h, CELL_UNKNOWN);
        unknown = w * h;
        queued.assign(size_t(w + h), 0);
        line.resize(size_t(std::max(w, h)));
        stamp.assign(cells.size(), 0);
        seen.assign(cells.size(), 0);
        hot.assign(size_t(w + h), 0);
        usesets = std::max(w, h) <= MAXSETLINE; // the sets are loaded where the search starts
        if (limits.maxms > 0) deadline = Clock::now() + std::chrono::milliseconds(limits.maxms);
    }

    Result run() {
        if (usesets) loadsets();
        for (int i = 0; i < w + h; i++) enqueue(i);
        return finish();
    }

    // The search below a partial grid: lines with unknown cells wait for the line solver, full
    // lines only have their runs compared with their clue.
    Result runfrom(const std::vector<uint8_t>& start) {
        cells = start;
        unknown = int(std::count(cells.begin(), cells.end(), CELL_UNKNOWN));
        if (usesets) loadsets();
        for (int l = 0; l < w + h; l++) {
            const LineRef ln(clues, l);
            const Clue& clue = *ln.clue;
            // Compares the runs of a full line with its clue as they come.
            bool open = false, fits = true;
            size_t block = 0;
            int run = 0;
            for (int i = 0; i <= ln.length && fits; i++) {
                const uint8_t v = i < ln.length ? ln.get(cells, i) : CELL_WHITE;
                if (v == CELL_UNKNOWN) {
                    open = true;
                    break;
                }
                if (v == CELL_BLACK) {
                    run++;
                } else if (run) {
                    fits = block < clue.size() && clue[block] == run;
                    block++;
                    run = 0;
                }
            }
            if (open) {
                enqueue(l);
            } else if (!fits || block != clue.size()) {
                Result r;
                r.verdict = Verdict::None;
                return r;
            }
        }
        return finish();
    }

    Result finish() {
        Result r;
        if (!propagate()) {
            r.verdict = Verdict::None;
        } else {
            r.linesolvable = unknown == 0;
            const std::vector<uint8_t> root = cells;
            if (!search(turns.after < 0 ? -1 : turns.after * scale())) taketurns(root);
            r.verdict = solutions.empty() ? Verdict::None
                      : solutions.size() == 1 ? Verdict::Unique : Verdict::Multiple;
        }
        if (halt == Halt::Budget) {
            r.verdict = Verdict::Undecided;
            solutions.clear();
        }
        r.solutions = std::move(solutions);
        r.linesolves = linesolves;
        r.probes = probes;
        r.branches = branches;
        r.difficulty = r.linesolvable ? 0 : int(std::min<long long>(learned + 10 * branches, 1 << 30));
        return r;
    }

    // A search still going after turns.after line solves (scaled by size) is a hard one: a second
    // search, which tries the other value first, then takes turns with it (see turns.h). The value
    // tried first decides how soon a search meets a solution, and the two orders are slow on
    // different puzzles. Past turns.second line solves a second pair joins, which branches on other
    // cells and tries black first and white first: it walks another tree, slow on other puzzles
    // again. All of them share their solutions, their budget and the line solver's table of
    // answers; the verdict comes when one of them ends (the two of a pair split one tree, so either
    // of a pair ending decides) or two solutions are known.
    void taketurns(const std::vector<uint8_t>& root) {
        Search other(clues, limits, turns);
        std::optional<Search> black, white; // the second pair, made when it joins
        std::vector<Search*> team{this};
        auto join = [&](Search& s, Search& mate, bool lighter, bool whitefirst) {
            s.cells = root;
            s.unknown = int(std::count(root.begin(), root.end(), CELL_UNKNOWN));
            if (s.usesets) s.loadsets();
            s.lighterfirst = lighter;
            s.firstwhite = whitefirst;
            s.found = found;
            s.partner = &mate;
            s.deadline = deadline;
            s.answers = answers;
            team.push_back(&s);
            for (Search* a : team) {
                a->others.clear();
                for (const Search* b : team)
                    if (b != a) a->others.push_back(&b->linesolves);
            }
        };
        join(other, *this, lighterfirst, !firstwhite);
        partner = &other;
        // Each turn ends the loop when the search ends (its halt then says why) or two solutions are known.
        // The first search's turns grow with the work it has done: when the second one wins it mostly
        // wins early, and a late win of the first then costs less. The second pair's two take equal
        // turns, together as long as the first pair's.
        const long long length = std::max(1ll, turns.length * scale());
        const double unit = double(std::max(length, turns.after * scale()));
        auto turn = [&](Search& s, long long n) { return s.search(s.linesolves + n) || found->size() >= 2; };
        auto firstturn = [&] {
            return std::max(length, (long long)(double(length) * std::pow(double(linesolves) / unit, turns.growth)));
        };
        auto work = [&] {
            long long n = 0;
            for (const Search* a : team) n += a->linesolves;
            return n;
        };
        while (true) {
            if (turn(other, length)) break;
            const long long mine = firstturn();
            if (turn(*this, mine)) break;
            if (!black && turns.second >= 0 && work() >= turns.second * scale()) {
                black.emplace(clues, limits, turns);
                white.emplace(clues, limits, turns);
                black->weakerside = white->weakerside = true;
                join(*black, *white, false, false);
                join(*white, *black, false, true);
            }
            if (black && (turn(*black, (length + mine) / 2) || turn(*white, (length + mine) / 2))) break;
        }
        for (Search* a : team) {
            if (a->halt == Halt::Budget) halt = Halt::Budget;
            a->others.clear();
            a->partner = nullptr;
            if (a == this) continue;
            linesolves += a->linesolves;
            probes += a->probes;
            branches += a->branches;
            learned += a->learned;
        }
        if (halt == Halt::No && found->size() >= 2) halt = Halt::Enough;
    }

    // The schedule counts in the work of a 25 x 25 puzzle: a bigger one does more line solves a node
    // (each probe round probes more cells, each probe solves more lines) and needs more nodes, so its
    // turns start later and last longer, by the square of its cell count over 625.
    long long scale() const {
        const double ratio = double(w) * h / (25 * 25);
        return ratio <= 1 ? 1 : (long long)std::min(ratio * ratio, double(1 << 20));
    }

    // The line solving fixpoint alone; used by propagate() below.
    bool fixpoint(std::vector<uint8_t>& grid, int* firstline) {
        cells = grid;
        unknown = int(std::count(cells.begin(), cells.end(), CELL_UNKNOWN));
        if (usesets) loadsets();
        for (int i = 0; i < w + h; i++) enqueue(i);
        first = firstline;
        if (first) *first = -1;
        const bool ok = propagate();
        if (ok) grid = cells;
        return ok;
    }

private:
    const Clues& clues;
    const Limits& limits;
    const Turns turns;
    const int w, h;
    std::vector<uint8_t> cells;
    int unknown = 0;
    std::vector<std::pair<int, uint8_t>> trail; // (cell, value before)
    std::vector<int> queue;
    std::vector<uint8_t> queued;
    std::vector<uint8_t> line;
    std::vector<uint32_t> stamp; // probe marks: cell fixed by the black probe when stamp == probeid
    std::vector<uint8_t> seen;   // value the black probe gave, valid with stamp
    uint32_t probeid = 0;
    std::vector<uint8_t> hot; // lines whose cells are probed in the current pass
    std::vector<std::pair<int, uint8_t>> common;
    std::vector<std::vector<uint8_t>> solutions;
    std::vector<std::vector<uint8_t>>* found = &solutions; // where solutions go (shared by the searches taking turns)
    std::vector<const long long*> others; // the line solves of the searches taking turns with this one
    const Search* partner = nullptr;      // the one of them that walks the same tree in mirrored order
    bool weakerside = false;              // branches on the cell whose weaker probe fixed most (the second pair)
    bool lighterfirst = true;             // a branch tries first the value whose probe fixed fewer cells; else black
    bool firstwhite = false;              // tries the other value first (the second of a pair)
    long long linesolves = 0, probes = 0, branches = 0, learned = 0;
    Clock::time_point deadline{};
    int* first = nullptr;
    // Lines of up to MAXSETLINE cells are also kept as bit sets (row y, then column x), and
    // the line solver's answers are remembered by line and sets: probing asks the same
    // questions again and again (two in three line solves of random 25 x 25 puzzles).
    bool usesets = false;
    std::vector<LineSet> maywhite, mayblack;
    // An answer of the line solver: the sets it was asked about and what it narrowed them to.
    // Lines of up to 32 cells keep 32-bit sets, so the table stays small enough for the cache.
    template <class Word>
    struct Memo {
        Word white = 0, black = 0, newwhite = 0, newblack = 0;
        int line = -1;
        bool ok = false;
    };
    // The table of answers; the two searches of a hard puzzle share one (the first one's).
    struct Answers {
        std::vector<Memo<LineSet>> wide;
        std::vector<Memo<uint32_t>> narrow;
        int bits = 0;
    };
    Answers ownanswers;
    Answers* answers = &ownanswers;

    void enqueue(int l) {
        if (!queued[l]) {
            queued[l] = 1;
            queue.push_back(l);
        }
    }

    void set(int i, uint8_t v) {
        trail.emplace_back(i, cells[i]);
        if (cells[i] == CELL_UNKNOWN) unknown--;
        put(i, v);
        enqueue(i / w);
        enqueue(h + i % w);
    }

    void undo(size_t mark) {
        while (trail.size() > mark) {
            auto [i, old] = trail.back();
            trail.pop_back();
            if (old == CELL_UNKNOWN) unknown++;
            put(i, old);
        }
    }

    // Cell i takes value v, in the grid and in the bit sets of its row and column.
    void put(int i, uint8_t v) {
        cells[i] = v;
        if (!usesets) return;
        const int y = i / w, x = i % w;
        const LineSet bx = LineSet(1) << x, by = LineSet(1) << y;
        if (v & CELL_WHITE) maywhite[y] |= bx, maywhite[h + x] |= by;
        else maywhite[y] &= ~bx, maywhite[h + x] &= ~by;
        if (v & CELL_BLACK) mayblack[y] |= bx, mayblack[h + x] |= by;
        else mayblack[y] &= ~bx, mayblack[h + x] &= ~by;
    }

    void loadsets() {
        maywhite.assign(size_t(w + h), 0);
        mayblack.assign(size_t(w + h), 0);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                const uint8_t v = cells[size_t(y) * w + x];
                maywhite[y] |= LineSet(v >> 1 & 1) << x;
                mayblack[y] |= LineSet(v & 1) << x;
                maywhite[h + x] |= LineSet(v >> 1 & 1) << y;
                mayblack[h + x] |= LineSet(v & 1) << y;
            }
    }

    void clearqueue() {
        for (int l : queue) queued[l] = 0;
        queue.clear();
    }

    // The clock and the cancel flag are looked at after every CHECKCELLS cells of line
    // solving: 256 lines of a 25 x 25 puzzle, a few lines of a 1000 x 1000 one, whose
    // lines each take far longer.
    static constexpr long CHECKCELLS = 256 * 25;
    long cellssincecheck = 0;

    // Why the search stopped early: a second solution was found, or the budget ran out (its
    // line solves, its time, or a Cancel). Once halted, every line solve fails as if it
    // contradicted, so each level of the recursion unwinds to the top without going on.
    enum class Halt { No, Enough, Budget };
    Halt halt = Halt::No;

    // False when the search must stop (and `halt` says why).
    bool withinbudget(int cellsnow) {
        if (halt != Halt::No) return false;
        if (limits.maxlinesolves > 0) {
            long long work = linesolves;
            for (const long long* n : others) work += *n;
            if (work > limits.maxlinesolves) halt = Halt::Budget;
        }
        cellssincecheck += cellsnow;
        if (cellssincecheck >= CHECKCELLS) {
            cellssincecheck = 0;
            if (limits.cancel && limits.cancel->load(std::memory_order_relaxed)) halt = Halt::Budget;
            if (limits.maxms > 0 && Clock::now() > deadline) halt = Halt::Budget;
        }
        return halt == Halt::No;
    }

    // Solves one line (row y < h, else column l - h); false on a contradiction, or when the
    // search halts.
    bool solveone(int l) {
        linesolves++;
        if (!withinbudget(l < h ? w : h)) return false;
        if (usesets) return solveset(l);
        const LineRef ln(clues, l);
        uint8_t* buf = line.data();
        ln.gather(cells, buf);
        if (!solveline(*ln.clue, buf, ln.length)) return false;
        bool changed = false;
        for (int i = 0; i < ln.length; i++) {
            const int c = ln.at(i);
            if (buf[i] != cells[c]) {
                set(c, buf[i]);
                changed = true;
            }
        }
        if (changed && first && *first < 0) *first = l;
        return true;
    }

    // solveone on the bit sets of line l, through the memo.
    bool solveset(int l) {
        const LineRef ln(clues, l);
        const LineSet white = maywhite[l], black = mayblack[l];
        uint64_t key = uint64_t(white) * 0x9E3779B97F4A7C15ull ^ uint64_t(white >> 64) * 0xC2B2AE3D27D4EB4Full;
        key ^= uint64_t(black) * 0x165667B19E3779F9ull ^ uint64_t(black >> 64) * 0xD6E8FEB86659FD93ull;
        key = (key ^ uint64_t(l) * 0x27D4EB2F165667C5ull) * 0x94D049BB133111EBull;
        LineSet newwhite, newblack;
        const bool ok = std::max(w, h) <= 32 ? remember(answers->narrow, ln, l, key, white, black, newwhite, newblack)
                                             : remember(answers->wide, ln, l, key, white, black, newwhite, newblack);
        if (!ok) return false;
        // Cells that may no longer be black are white, and the other way round.
        const LineSet towhite = black & ~newblack, toblack = white & ~newwhite;
        if (!(towhite | toblack)) return true;
        if (first && *first < 0) *first = l;
        for (LineSet bits = towhite | toblack; bits; bits &= bits - 1) {
            const uint64_t lo = uint64_t(bits);
            const int i = lo ? __builtin_ctzll(lo) : 64 + __builtin_ctzll(uint64_t(bits >> 64));
            set(ln.at(i), (towhite >> i & 1) ? CELL_WHITE : CELL_BLACK);
        }
        return true;
    }

    // The line solver's answer for line `ln` (number l) with sets `white` and `black` (hash `key`),
    // from the table when it holds it, else solved and kept there.
    template <class Word>
    bool remember(std::vector<Memo<Word>>& table, const LineRef& ln, int l, uint64_t key, LineSet white, LineSet black,
                  LineSet& newwhite, LineSet& newblack) {
        int& bits = answers->bits;
        if (table.empty() || (linesolves > (8ll << bits) && bits < 16)) {
            bits = table.empty() ? 10 : bits + 1;
            table.assign(size_t(1) << bits, Memo<Word>{});
        }
        Memo<Word>& m = table[size_t(key >> (64 - bits))];
        if (m.line != l || m.white != Word(white) || m.black != Word(black)) {
            newwhite = white;
            newblack = black;
            m.ok = solvelineset(*ln.clue, ln.length, newwhite, newblack);
            m.line = l;
            m.white = Word(white);
            m.black = Word(black);
            m.newwhite = Word(newwhite);
            m.newblack = Word(newblack);
            return m.ok;
        }
        newwhite = m.newwhite;
        newblack = m.newblack;
        return m.ok;
    }

    // Runs the queue to the fixpoint; false (queue emptied) on a contradiction.
    bool propagate() {
        size_t head = 0;
        while (head < queue.size()) {
            const int l = queue[head++];
            queued[l] = 0;
            if (!solveone(l)) {
                queue.erase(queue.begin(), queue.begin() + long(head));
                clearqueue();
                return false;
            }
            if (head > 4096 && head * 2 > queue.size()) {
                queue.erase(queue.begin(), queue.begin() + long(head));
                head = 0;
            }
        }
        queue.clear();
        return true;
    }

    // Assumes `v` at cell i and propagates; the trail keeps what changed.
    bool assume(int i, uint8_t v) {
        set(i, v);
        return propagate();
    }

    struct Probe {
        int cell = -1;
        long long score = -1;
        bool whitelighter = false; // the white probe fixed fewer cells than the black one
    };

    // Marks the rows and columns of the cells changed on the trail since `from`.
    void heatfrom(size_t from) {
        for (size_t t = from; t < trail.size(); t++) {
            const int c = trail[t].first;
            hot[c / w] = 1;
            hot[h + c % w] = 1;
        }
    }

    // Probes the unknown cells on hot lines (every line at the root; below it the lines the
    // branch changed), then again on the lines each pass changed, until a pass learns
    // nothing. False on a contradiction; otherwise `best` is the best branching cell seen.
    bool proberound(Probe& best, size_t since, bool all) {
        std::fill(hot.begin(), hot.end(), uint8_t(all));
        if (!all) heatfrom(since);
        best = Probe{};
        bool progress = true;
        while (progress && unknown > 0) {
            progress = false;
            const size_t passstart = trail.size();
            for (int i = 0; i < w * h && unknown > 0; i++) {
                if (cells[i] != CELL_UNKNOWN || !(hot[i / w] | hot[h + i % w])) continue;
                const int r = probe(i, best);
                if (r < 0 || halt != Halt::No) return false;
                progress |= r > 0;
            }
            std::fill(hot.begin(), hot.end(), uint8_t(0));
            heatfrom(passstart);
        }
        if (best.cell >= 0 && cells[best.cell] != CELL_UNKNOWN) best = Probe{};
        return true;
    }

    // Probes cell i both ways: -1 on a contradiction (or a halt), 1 when something was learned (and is
    // now in place), 0 when not (then `best` may take the cell).
    int probe(int i, Probe& best) {
        probes++;
        const size_t mark = trail.size();
        const bool okb = assume(i, CELL_BLACK);
        if (okb && unknown == 0) record();
        if (halt != Halt::No) {
            undo(mark);
            return -1;
        }
        const uint32_t id = ++probeid;
        long long fixedb = 0;
        if (okb) {
            fixedb = static_cast<long long>(trail.size() - mark);
            for (size_t t = mark; t < trail.size(); t++) {
                const int c = trail[t].first;
                stamp[c] = id;
                seen[c] = cells[c];
            }
        }
        undo(mark);
        const bool okw = assume(i, CELL_WHITE);
        if (okw && unknown == 0) record();
        if (halt != Halt::No || (!okb && !okw)) {
            undo(mark);
            return -1;
        }
        if (!okb || !okw) {
            // One side contradicts: the other is proved (white is already in place).
            if (!okw) {
                undo(mark);
                if (!assume(i, CELL_BLACK)) return -1;
            }
            learned++;
            return 1;
        }
        const long long fixedw = static_cast<long long>(trail.size() - mark);
        // Both sides hold: keep what they agree on.
        common.clear();
        for (size_t t = mark; t < trail.size(); t++) {
            const int c = trail[t].first;
            if (c != i && stamp[c] == id && seen[c] == cells[c] && cells[c] != CELL_UNKNOWN)
                common.emplace_back(c, cells[c]);
        }
        undo(mark);
        if (!common.empty()) {
            for (auto [c, v] : common)
                if (cells[c] == CELL_UNKNOWN) set(c, v);
            if (!propagate()) return -1; // cannot happen: both sides were consistent
            learned++;
            return 1;
        }
        // The product of the cells both sides fix (each plus one): it prefers two strong sides, and
        // one side far stronger than the other over two weak ones. The second pair of searches goes
        // by the weaker side first, then the stronger, so that it walks another tree.
        const long long weaker = std::min(fixedb, fixedw), stronger = std::max(fixedb, fixedw);
        const long long score = weakerside ? weaker * (static_cast<long long>(w) * h + 1) + stronger
                                           : (fixedb + 1) * (fixedw + 1);
        if (score > best.score) best = Probe{i, score, fixedw < fixedb};
        return 0;
    }

    // The search keeps its path on a stack instead of recursing, so it can stop between two nodes
    // and go on later (the solver runs two of them in turns). A frame is a node that branched:
    // the trail mark before its branches, its cell and how many values it has tried.
    struct Frame {
        size_t mark;
        int cell;
        uint8_t first, tried;
    };
    std::vector<Frame> stack;
    bool started = false;

    // Visits the node reached (probing from the lines changed since `since`); pushes a frame
    // when it must branch.
    void enter(int depth, size_t since) {
        if (unknown == 0) {
            record();
            return;
        }
        Probe best;
        if (limits.probing) {
            if (!proberound(best, since, depth == 0)) return;
            if (unknown == 0) {
                record();
                return;
            }
        }
        if (best.cell < 0) best.cell = int(std::find(cells.begin(), cells.end(), CELL_UNKNOWN) - cells.begin());
        branches++;
        // The value that fixes fewer cells first: it leaves more room, so it more often holds a solution.
        const bool white = (lighterfirst && best.whitelighter) != firstwhite;
        stack.push_back({trail.size(), best.cell, white ? CELL_WHITE : CELL_BLACK, 0});
    }

public:
    // Searches from the grid in place until it ends (true) or has done `until` line solves or more
    // (false: run again to go on).
    bool search(long long until = -1) {
        if (!started) {
            started = true;
            enter(0, 0);
        }
        while (!stack.empty() && halt == Halt::No) {
            if (until >= 0 && linesolves >= until) return false;
            if (partner) skipdone();
            if (stack.empty()) break;
            Frame& f = stack.back();
            undo(f.mark);
            if (f.tried == 2) {
                stack.pop_back();
                continue;
            }
            const uint8_t v = f.tried++ ? uint8_t(CELL_UNKNOWN ^ f.first) : f.first;
            const size_t mark = f.mark;
            const int depth = int(stack.size());
            if (assume(f.cell, v)) enter(depth, mark);
        }
        return true;
    }

private:
    // Both searches of a puzzle walk the same tree (a node's grid decides its probes and its
    // branching cell), in mirrored order. A child the partner has finished needs no second visit:
    // where the two paths agree down to a node and the partner has gone on to its second value
    // there, its first value (this search's second) is done. Leaves the frames of that node when
    // this search is in its second value there too, or would start it now.
    void skipdone() {
        const std::vector<Frame>& o = partner->stack;
        const size_t top = stack.size() - 1;
        for (size_t j = 0; j < stack.size() && j < o.size() && stack[j].cell == o[j].cell; j++) {
            if (o[j].tried == 2 && (stack[j].tried == 2 || (j == top && stack[j].tried == 1))) {
                undo(stack[j].mark);
                stack.resize(j);
                return;
            }
            // Mirrored order: the same number tried means different values, so the paths part here.
            if (stack[j].tried == o[j].tried || !stack[j].tried || !o[j].tried) return;
        }
    }

    // Keeps the full grid as a solution unless it is known; a probe that fills the grid finds
    // one too, and may find again one that the search finds (or found) at its leaf.
    void record() {
        std::vector<uint8_t> s(cells.size());
        for (size_t i = 0; i < cells.size(); i++) s[i] = cells[i] == CELL_BLACK;
        if (std::find(found->begin(), found->end(), s) != found->end()) return;
        found->push_back(std::move(s));
        if (found->size() >= 2) halt = Halt::Enough;
    }
};

} // namespace

void lineclueof(const std::vector<uint8_t>& picture, size_t start, size_t stride, int n, Clue& clue) {
    clue.clear();
    int run = 0;
    for (int k = 0; k < n; k++, start += stride) {
        if (picture[start] == 1) {
            run++;
        } else if (run) {
            clue.push_back(run);
            run = 0;
        }
    }
    if (run) clue.push_back(run);
}

Clues cluesof(const std::vector<uint8_t>& picture, int width, int height) {
    Clues c;
    c.width = width;
    c.height = height;
    c.rows.resize(size_t(height));
    c.columns.resize(size_t(width));
    for (int y = 0; y < height; y++) lineclueof(picture, size_t(y) * width, 1, width, c.rows[size_t(y)]);
    for (int x = 0; x < width; x++) lineclueof(picture, size_t(x), size_t(width), height, c.columns[size_t(x)]);
    return c;
}

std::string quickrefusal(const Clues& c) {
    if (c.width < 1 || c.height < 1 || c.width > MAXSIDE || c.height > MAXSIDE)
        return "size " + std::to_string(c.width) + " x " + std::to_string(c.height) + " is outside 1.." +
               std::to_string(MAXSIDE);
    if (int(c.rows.size()) != c.height || int(c.columns.size()) != c.width)
        return "the clue counts do not match the size";
    long long totals[2] = {0, 0};
    for (int side = 0; side < 2; side++) {
        const auto& lines = side == 0 ? c.rows : c.columns;
        const int n = side == 0 ? c.width : c.height;
        for (size_t l = 0; l < lines.size(); l++) {
            long long need = 0;
            for (int b : lines[l]) {
                if (b <= 0) return std::string(side ? "column " : "row ") + std::to_string(l + 1) + " has a clue below 1";
                need += b + 1;
                totals[side] += b;
            }
            if (need - 1 > n)
                return std::string(side ? "column " : "row ") + std::to_string(l + 1) + "'s clue is longer than the line";
        }
    }
    if (totals[0] != totals[1])
        return "the rows hold " + std::to_string(totals[0]) + " black cells, the columns " + std::to_string(totals[1]);
    return {};
}

Result solvefrom(const Clues& clues, const std::vector<uint8_t>& start, const Limits& limits) {
    return solvefrom(clues, start, limits, Turns{});
}

Result solvefrom(const Clues& clues, const std::vector<uint8_t>& start, const Limits& limits, const Turns& turns) {
    Result r;
    r.refusal = quickrefusal(clues);
    if (r.refusal.empty() && start.size() != size_t(clues.width) * clues.height) r.refusal = "the grid does not match the size";
    for (uint8_t v : start)
        if (r.refusal.empty() && (v < CELL_BLACK || v > CELL_UNKNOWN)) r.refusal = "a cell holds no value";
    if (!r.refusal.empty()) {
        r.verdict = Verdict::None;
        return r;
    }
    Search s(clues, limits, turns);
    return s.runfrom(start);
}

Result solve(const Clues& clues, const Limits& limits) { return solve(clues, limits, Turns{}); }

Result solve(const Clues& clues, const Limits& limits, const Turns& turns) {
    Result r;
    r.refusal = quickrefusal(clues);
    if (!r.refusal.empty()) {
        r.verdict = Verdict::None;
        return r;
    }
    Search s(clues, limits, turns);
    return s.run();
}

bool propagate(const Clues& clues, std::vector<uint8_t>& cells, int* firstline) {
    if (!quickrefusal(clues).empty() || cells.size() != size_t(clues.width) * clues.height) return false;
    for (uint8_t v : cells)
        if (v < CELL_BLACK || v > CELL_UNKNOWN) return false;
    Limits none;
    Search s(clues, none);
    return s.fixpoint(cells, firstline);
}

const char* verdictname(Verdict v) {
    switch (v) {
    case Verdict::Unique: return "unique";
    case Verdict::Multiple: return "multiple";
    case Verdict::None: return "none";
    case Verdict::Undecided: break;
    }
    return "undecided";
}

} // namespace tessels::solver
