// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the solver tests and benchmarks: pictures as strings, random pictures,
// and a brute-force solution counter that serves as the oracle on small sizes.
#pragma once

#include "solver/solver.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace tessels::solver {

// Cells from rows of '#' (black) and '.' (white).
inline std::vector<uint8_t> picture(const std::vector<std::string>& rows) {
    std::vector<uint8_t> p;
    for (const auto& r : rows)
        for (char c : r) p.push_back(c == '#');
    return p;
}

// Rows of '#' and '.' from a width-wide picture.
inline std::vector<std::string> rowsof(const std::vector<uint8_t>& p, int width) {
    std::vector<std::string> out;
    for (size_t i = 0; i < p.size(); i += size_t(width)) {
        std::string r;
        for (int x = 0; x < width; x++) r += p[i + size_t(x)] ? '#' : '.';
        out.push_back(r);
    }
    return out;
}

// A random width x height picture with each cell black at `percent`.
inline std::vector<uint8_t> randompicture(std::mt19937& rng, int width, int height, int percent) {
    std::vector<uint8_t> p(size_t(width) * height);
    std::uniform_int_distribution<int> d(0, 99);
    for (auto& c : p) c = d(rng) < percent;
    return p;
}

// The clue of one line given as bits (bit i = cell i), n cells.
inline Clue clueofbits(uint32_t bits, int n) {
    Clue c;
    int run = 0;
    for (int i = 0; i <= n; i++) {
        if (i < n && (bits >> i & 1)) {
            run++;
        } else if (run) {
            c.push_back(run);
            run = 0;
        }
    }
    return c;
}

// Counts up to `cap` solutions by trying every combination of row fillings that match the
// row clues and checking the columns (rows of at most 20 cells); keeps the first two.
inline int bruteforce(const Clues& c, std::vector<std::vector<uint8_t>>* found = nullptr, int cap = 2) {
    std::vector<std::vector<uint32_t>> options(size_t(c.height));
    for (int y = 0; y < c.height; y++)
        for (uint32_t b = 0; b < (1u << c.width); b++)
            if (clueofbits(b, c.width) == c.rows[y]) options[y].push_back(b);
    std::vector<uint32_t> pick(size_t(c.height));
    int count = 0;
    auto check = [&] {
        for (int x = 0; x < c.width; x++) {
            uint32_t col = 0;
            for (int y = 0; y < c.height; y++) col |= (pick[y] >> x & 1) << y;
            if (clueofbits(col, c.height) != c.columns[x]) return false;
        }
        return true;
    };
    auto rec = [&](auto&& self, int y) -> void {
        if (count >= cap) return;
        if (y == c.height) {
            if (!check()) return;
            count++;
            if (found) {
                std::vector<uint8_t> p;
                for (int yy = 0; yy < c.height; yy++)
                    for (int x = 0; x < c.width; x++) p.push_back(pick[yy] >> x & 1);
                found->push_back(p);
            }
            return;
        }
        for (uint32_t b : options[y]) {
            pick[y] = b;
            self(self, y + 1);
        }
    };
    rec(rec, 0);
    return count;
}

#ifdef TESSELS_SOURCE_DIR
// The corpus of .non files: $TESSELS_CORPUS, else shared/corpus beside the source folder (or
// beside the folder of worktrees that holds it); an empty path when there is none.
inline std::filesystem::path corpusdir() {
    if (const char* env = std::getenv("TESSELS_CORPUS")) return env;
    const std::filesystem::path source = TESSELS_SOURCE_DIR;
    for (const auto& dir : {source / ".." / "shared" / "corpus", source / ".." / ".." / "shared" / "corpus"})
        if (std::filesystem::is_directory(dir)) return dir;
    return {};
}

// The .non files of the corpus in a fixed order; none when there is no corpus.
inline std::vector<std::filesystem::path> corpusfiles() {
    std::vector<std::filesystem::path> files;
    if (const std::filesystem::path dir = corpusdir(); !dir.empty())
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
            if (e.path().extension() == ".non") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The tournament set (tournament/taai2011.txt in the corpus): 1000 puzzles of 25 x 25, each a
// line "$N" and then the 25 columns and the 25 rows, one clue a line of tab-separated numbers
// ("0" for an empty line). Empty when the file is absent or does not read as that format.
inline std::vector<Clues> tournamentset() {
    std::vector<Clues> set;
    const std::filesystem::path dir = corpusdir();
    if (dir.empty()) return set;
    std::ifstream in(dir / "tournament" / "taai2011.txt");
    constexpr int side = 25;
    std::string text;
    std::vector<Clue> lines;
    auto finish = [&] {
        if (lines.empty()) return true;
        if (lines.size() != 2 * side) return false;
        Clues c;
        c.width = c.height = side;
        c.columns.assign(lines.begin(), lines.begin() + side);
        c.rows.assign(lines.begin() + side, lines.end());
        set.push_back(std::move(c));
        lines.clear();
        return true;
    };
    while (std::getline(in, text)) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty()) continue;
        if (text[0] == '$') {
            if (!finish()) return {};
            continue;
        }
        Clue clue;
        std::istringstream numbers(text);
        for (int n; numbers >> n;)
            if (n > 0) clue.push_back(n);
        lines.push_back(std::move(clue));
    }
    if (!finish()) return {};
    return set;
}
#endif


} // namespace tessels::solver
