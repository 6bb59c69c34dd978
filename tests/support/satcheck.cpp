// SPDX-License-Identifier: GPL-3.0-or-later
// The SAT checker: the line automata as clauses, and the two calls to CaDiCaL.
#include "support/satcheck.h"

#include <cadical.hpp>

#include <chrono>
#include <initializer_list>
#include <stdexcept>

namespace tessels::satcheck {

namespace {

using solver::Clue;
using solver::Clues;
using solver::Verdict;
using Clock = std::chrono::steady_clock;

// The automaton of one clue. State 0 is the leading gap; then come each block's cells and
// the gap after the block. A gap loops on white and enters the next block on black; a
// block's cell leads on black to its next cell, its last cell leads on white to the gap.
// For the clue 2 1: gap0 -#-> a1 -#-> a2 -.-> gap1 (loops on .) -#-> b1 -.-> gap2 (loops).
struct Automaton {
    std::vector<int> onblack, onwhite;       // next state, -1 for none
    std::vector<uint8_t> accepting;          // the last gap and the last block's last cell
    std::vector<std::vector<int>> preds;     // states with a transition into each state
    std::vector<uint8_t> entered;            // the cell value every transition into it reads
    int size() const { return int(onblack.size()); }
};

Automaton automaton(const Clue& clue) {
    Automaton a;
    auto add = [&a](int black, int white) {
        a.onblack.push_back(black);
        a.onwhite.push_back(white);
    };
    add(-1, 0);
    int gap = 0;
    for (int len : clue) {
        const int first = a.size();
        a.onblack[size_t(gap)] = first;
        for (int t = 0; t < len; t++) add(t + 1 < len ? first + t + 1 : -1, t + 1 < len ? -1 : first + len);
        gap = a.size();
        add(-1, gap);
    }
    a.accepting.assign(size_t(a.size()), 0);
    a.accepting[size_t(gap)] = 1;
    if (gap > 0) a.accepting[size_t(gap - 1)] = 1;
    a.preds.resize(size_t(a.size()));
    a.entered.assign(size_t(a.size()), 0);
    for (int s = 0; s < a.size(); s++) {
        if (a.onblack[size_t(s)] >= 0) {
            a.preds[size_t(a.onblack[size_t(s)])].push_back(s);
            a.entered[size_t(a.onblack[size_t(s)])] = 1;
        }
        if (a.onwhite[size_t(s)] >= 0) a.preds[size_t(a.onwhite[size_t(s)])].push_back(s);
    }
    return a;
}

// The clue of a line of cells (1 black).
Clue runs(const std::vector<uint8_t>& cells, int start, int count, int step) {
    Clue c;
    int run = 0;
    for (int i = 0; i <= count; i++) {
        if (i < count && cells[size_t(start + i * step)]) {
            run++;
        } else if (run) {
            c.push_back(run);
            run = 0;
        }
    }
    return c;
}

bool fits(const std::vector<uint8_t>& cells, const Clues& c) {
    for (int y = 0; y < c.height; y++)
        if (runs(cells, y * c.width, c.width, 1) != c.rows[size_t(y)]) return false;
    for (int x = 0; x < c.width; x++)
        if (runs(cells, x, c.height, c.width) != c.columns[size_t(x)]) return false;
    return true;
}

class Encoder {
public:
    Encoder(CaDiCaL::Solver& s, int cellcount) : sat(s), next(cellcount + 1) {}

    long long variables() const { return next - 1; }
    long long clausecount() const { return clauses; }

    // The clauses saying that the cells (variables, in line order) spell the clue.
    void line(const Clue& clue, const std::vector<int>& cells) {
        for (int len : clue)
            if (len < 1) return clause({});
        const Automaton a = automaton(clue);
        const int n = int(cells.size()), S = a.size();
        const std::vector<int> var = states(a, n);
        auto at = [&](int i, int s) { return var[size_t(i) * S + s]; };
        if (!at(0, 0)) return clause({});
        clause({at(0, 0)});
        std::vector<int> lits;
        for (int i = 0; i <= n; i++) {
            lits.clear();
            for (int s = 0; s < S; s++)
                if (at(i, s)) lits.push_back(at(i, s));
            clause(lits);
        }
        for (int i = 0; i < n; i++) {
            const int x = cells[size_t(i)];
            // Forward: a state and the cell give the next state, or cannot be together.
            for (int s = 0; s < S; s++) {
                if (!at(i, s)) continue;
                for (int black : {1, 0}) {
                    const int t = black ? a.onblack[size_t(s)] : a.onwhite[size_t(s)];
                    const int lit = black ? x : -x;
                    if (t >= 0 && at(i + 1, t)) clause({-at(i, s), -lit, at(i + 1, t)});
                    else clause({-at(i, s), -lit});
                }
            }
            // Backward: a state after the cell needs the value that enters it and a predecessor.
            for (int t = 0; t < S; t++) {
                if (!at(i + 1, t)) continue;
                clause({-at(i + 1, t), a.entered[size_t(t)] ? x : -x});
                lits.assign(1, -at(i + 1, t));
                for (int s : a.preds[size_t(t)])
                    if (at(i, s)) lits.push_back(at(i, s));
                clause(lits);
            }
            // Support of each cell value: some state here that moves on it.
            for (int black : {1, 0}) {
                lits.assign(1, black ? -x : x);
                for (int s = 0; s < S; s++) {
                    const int t = black ? a.onblack[size_t(s)] : a.onwhite[size_t(s)];
                    if (at(i, s) && t >= 0 && at(i + 1, t)) lits.push_back(at(i, s));
                }
                clause(lits);
            }
        }
    }

private:
    CaDiCaL::Solver& sat;
    int next;
    long long clauses = 0;

    void clause(std::initializer_list<int> lits) {
        for (int l : lits) sat.add(l);
        sat.add(0);
        clauses++;
    }
    void clause(const std::vector<int>& lits) {
        for (int l : lits) sat.add(l);
        sat.add(0);
        clauses++;
    }

    // A variable for each (position 0..n, state) on some accepting run of n cells, else 0;
    // position i is before cell i.
    std::vector<int> states(const Automaton& a, int n) {
        const int S = a.size();
        std::vector<uint8_t> fw(size_t(n + 1) * S, 0), bw(size_t(n + 1) * S, 0);
        fw[0] = 1;
        for (int i = 0; i < n; i++)
            for (int s = 0; s < S; s++) {
                if (!fw[size_t(i) * S + s]) continue;
                if (a.onblack[size_t(s)] >= 0) fw[size_t(i + 1) * S + a.onblack[size_t(s)]] = 1;
                if (a.onwhite[size_t(s)] >= 0) fw[size_t(i + 1) * S + a.onwhite[size_t(s)]] = 1;
            }
        for (int s = 0; s < S; s++) bw[size_t(n) * S + s] = a.accepting[size_t(s)];
        for (int i = n - 1; i >= 0; i--)
            for (int s = 0; s < S; s++) {
                const int b = a.onblack[size_t(s)], w = a.onwhite[size_t(s)];
                bw[size_t(i) * S + s] = (b >= 0 && bw[size_t(i + 1) * S + b]) || (w >= 0 && bw[size_t(i + 1) * S + w]);
            }
        std::vector<int> var(fw.size(), 0);
        for (size_t k = 0; k < var.size(); k++)
            if (fw[k] && bw[k]) var[k] = next++;
        return var;
    }
};

struct Deadline : CaDiCaL::Terminator {
    Clock::time_point end;
    bool terminate() override { return Clock::now() > end; }
};

std::vector<uint8_t> model(CaDiCaL::Solver& sat, const Clues& c) {
    std::vector<uint8_t> cells(size_t(c.width) * c.height);
    for (size_t i = 0; i < cells.size(); i++) cells[i] = sat.val(int(i) + 1) > 0;
    if (!fits(cells, c)) throw std::logic_error("satcheck: the SAT model does not fit the clues");
    return cells;
}

} // namespace

SatResult satsolve(const Clues& c, int maxms) {
    SatResult r;
    if (c.width < 1 || c.height < 1 || int(c.rows.size()) != c.height || int(c.columns.size()) != c.width ||
        (long long)c.width * c.height > (1 << 24)) {
        r.verdict = Verdict::None;
        return r;
    }
    Deadline deadline; // outlives the solver that calls it
    CaDiCaL::Solver sat;
    sat.set("quiet", 1); // a blocking clause false at the root is a normal answer, not news
    Encoder enc(sat, c.width * c.height);
    std::vector<int> cells;
    for (int y = 0; y < c.height; y++) {
        cells.clear();
        for (int x = 0; x < c.width; x++) cells.push_back(y * c.width + x + 1);
        enc.line(c.rows[size_t(y)], cells);
    }
    for (int x = 0; x < c.width; x++) {
        cells.clear();
        for (int y = 0; y < c.height; y++) cells.push_back(y * c.width + x + 1);
        enc.line(c.columns[size_t(x)], cells);
    }
    r.variables = enc.variables();
    r.clauses = enc.clausecount();
    if (maxms > 0) {
        deadline.end = Clock::now() + std::chrono::milliseconds(maxms);
        sat.connect_terminator(&deadline);
    }
    int res = sat.solve();
    if (res == 20) r.verdict = Verdict::None;
    if (res != 10) return r;
    r.solutions.push_back(model(sat, c));
    for (size_t i = 0; i < r.solutions[0].size(); i++) sat.add(r.solutions[0][i] ? -int(i + 1) : int(i + 1));
    sat.add(0);
    res = sat.solve();
    if (res == 20) {
        r.verdict = Verdict::Unique;
    } else if (res == 10) {
        r.verdict = Verdict::Multiple;
        r.solutions.push_back(model(sat, c));
    } else {
        r.solutions.clear();
    }
    return r;
}

} // namespace tessels::satcheck
