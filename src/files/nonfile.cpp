// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing .non clue files.
#include "files/nonfile.h"

#include "solver/regularfile.h"

#include <charconv>
#include <cstdio>
#include <memory>

namespace tessels::solver {

namespace {

// A 4 MiB cap on the size of a .non file.
constexpr size_t MAXFILE = size_t(4) << 20;

// Strips only spaces, tabs and CRs.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// number is the 1-based count of lines returned so far, and error messages use it.
struct Lines {
    std::string_view text;
    size_t pos = 0;
    int number = 0;
    bool next(std::string_view& line) {
        if (pos >= text.size()) return false;
        // CR LF, LF and CR alone all end a line.
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        line = trim(text.substr(pos, end - pos));
        // A CR LF pair is skipped as one line end. When no line end is left, pos moves past the
        // end, so the next call returns false.
        pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
        number++;
        return true;
    }
};

// Appends the UTF-8 bytes of code point c.
void pututf8(std::string& out, unsigned c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | c >> 6);
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | c >> 12);
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | c >> 18);
        out += char(0x80 | (c >> 12 & 0x3F));
        out += char(0x80 | (c >> 6 & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// A string value: the text between double quotes (or the rest of the line), with the
// common HTML escapes decoded.
std::string stringvalue(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    else if (!v.empty() && v.front() == '"') v.remove_prefix(1);
    std::string out;
    for (size_t i = 0; i < v.size(); i++) {
        if (v[i] != '&') {
            out += v[i];
            continue;
        }
        const size_t semi = v.find(';', i);
        if (semi == std::string_view::npos || semi - i > 10) {
            out += '&';
            continue;
        }
        const std::string_view name = v.substr(i + 1, semi - i - 1);
        unsigned code = 0;
        if (name == "amp") code = '&';
        else if (name == "lt") code = '<';
        else if (name == "gt") code = '>';
        else if (name == "quot") code = '"';
        else if (name == "apos") code = '\'';
        else if (name == "copy") code = 0xA9;
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x' || name[1] == 'X';
            const std::string_view digits = name.substr(hex ? 2 : 1);
            auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
            // Zero, values out of range and trailing junk all leave the entity as text.
            if (ec != std::errc() || p != digits.data() + digits.size() || code == 0 || code > 0x10FFFF) code = 0;
        }
        if (code == 0) {
            out += '&';
            continue;
        }
        pututf8(out, code);
        // The loop's increment then steps past the semicolon.
        i = semi;
    }
    return out;
}

// A whole decimal number in 1..limit; false otherwise.
bool number(std::string_view s, int limit, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty() && out >= 0 && out <= limit;
}

// One line of clues: numbers separated by commas and/or blanks; "0" alone or nothing is empty.
bool clueline(std::string_view line, int n, Clue& out, std::string& why) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ',' || line[i] == ' ' || line[i] == '\t')) i++;
        size_t j = i;
        while (j < line.size() && line[j] != ',' && line[j] != ' ' && line[j] != '\t') j++;
        if (j == i) break;
        const std::string_view token = line.substr(i, j - i);
        int v = 0;
        if (!number(token, MAXSIDE, v)) {
            // Only the first 20 characters of a bad token go into the message.
            why = "'" + std::string(token.substr(0, 20)) + "' is not a clue number";
            return false;
        }
        if (v > n) {
            why = "clue " + std::to_string(v) + " is longer than the line";
            return false;
        }
        if (v > 0) out.push_back(v);
        if (out.size() > size_t(n)) {
            why = "too many clues";
            return false;
        }
        i = j;
    }
    return true;
}

// Returns false so that callers can return its result directly.
bool fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

} // namespace

// Reads "key value" lines. width and height must come before rows and columns, and each clue block
// takes the next height (or width) lines. Keys not listed are ignored. Everything is parsed into a
// local puzzle, so out changes only on success. A goal, if present, must have exactly width times
// height cells and reproduce the clues.
bool parsenon(std::string_view text, NonPuzzle& out, std::string* error) {
    NonPuzzle p;
    Lines lines{text};
    std::string_view line;
    bool haverows = false, havecolumns = false;
    std::string goal;
    while (lines.next(line)) {
        if (line == "====") break; // a bundle: the first puzzle only
        const size_t sp = line.find_first_of(" \t");
        const std::string_view key = line.substr(0, sp);
        // A line with no blank has an empty value.
        const std::string_view value = sp == std::string_view::npos ? std::string_view() : trim(line.substr(sp + 1));
        const std::string at = "line " + std::to_string(lines.number) + ": ";
        if (key == "width" || key == "height") {
            int v = 0;
            if (!number(value, MAXSIDE, v) || v < 1)
                return fail(error, at + std::string(key) + " must be 1.." + std::to_string(MAXSIDE));
            (key == "width" ? p.clues.width : p.clues.height) = v;
        } else if (key == "rows" || key == "columns") {
            const bool rows = key == "rows";
            if (p.clues.width < 1 || p.clues.height < 1) return fail(error, at + "the size must come before the clues");
            const int count = rows ? p.clues.height : p.clues.width;
            const int n = rows ? p.clues.width : p.clues.height;
            auto& dest = rows ? p.clues.rows : p.clues.columns;
            // A repeated rows or columns block replaces the earlier one.
            dest.assign(size_t(count), {});
            for (int i = 0; i < count; i++) {
                std::string_view cl;
                // This message has no line number, since the file has already ended.
                if (!lines.next(cl)) return fail(error, std::string(key) + ": the file ends after " + std::to_string(i) + " lines");
                std::string why;
                if (!clueline(cl, n, dest[i], why))
                    return fail(error, "line " + std::to_string(lines.number) + ": " + (rows ? "row " : "column ") +
                                           std::to_string(i + 1) + ": " + why);
            }
            (rows ? haverows : havecolumns) = true;
        } else if (key == "goal") {
            std::string_view v = value;
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            goal.assign(v);
        } else if (key == "title") {
            p.title = stringvalue(value);
        } else if (key == "by" || key == "author") {
            p.author = stringvalue(value);
        } else if (key == "copyright") {
            p.copyright = stringvalue(value);
        } else if (key == "color") {
            return fail(error, at + "colour puzzles are not supported");
        }
    }
    if (p.clues.width < 1 || p.clues.height < 1) return fail(error, "the width or height is missing");
    if (!haverows || !havecolumns) return fail(error, haverows ? "the columns are missing" : "the rows are missing");
    // Catches a width or height line placed after the clue blocks.
    if (int(p.clues.rows.size()) != p.clues.height || int(p.clues.columns.size()) != p.clues.width)
        return fail(error, "the size changed after the clues");
    if (!goal.empty()) {
        const size_t cells = size_t(p.clues.width) * size_t(p.clues.height);
        if (goal.size() != cells)
            return fail(error, "the goal has " + std::to_string(goal.size()) + " cells, not " + std::to_string(cells));
        p.goal.resize(cells);
        // Any character other than '0' counts as a filled cell.
        for (size_t i = 0; i < cells; i++) p.goal[i] = goal[i] != '0';
        const Clues g = cluesof(p.goal, p.clues.width, p.clues.height);
        if (g.rows != p.clues.rows || g.columns != p.clues.columns) return fail(error, "the goal does not match the clues");
    }
    out = std::move(p);
    return true;
}

// Files larger than MAXFILE are left to readregular to reject.
bool readnonfile(const std::string& path, NonPuzzle& out, std::string* error) {
    std::string text;
    if (!readregular(path, MAXFILE, text, error)) return false;
    return parsenon(text, out, error);
}

namespace {

// Escapes '&' and '"', and turns CR and LF into spaces, so that stringvalue reads the value back
// unchanged.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '"') out += "&quot;";
        else if (c == '\r' || c == '\n') out += ' ';
        else out += c;
    }
    return out + "\"";
}

// An empty clue is written as "0", which clueline reads back as empty.
void putclues(std::string& out, const std::vector<Clue>& lines) {
    for (const Clue& c : lines) {
        if (c.empty()) out += "0";
        for (size_t i = 0; i < c.size(); i++) out += (i ? "," : "") + std::to_string(c[i]);
        out += "\n";
    }
}

} // namespace

// Writes the size before the clues, as parsenon requires. Optional text lines are left out when
// empty. The goal is written as '1' and '0' cells, and lines end with LF only.
std::string nontext(const NonPuzzle& p) {
    std::string out;
    if (!p.title.empty()) out += "title " + quoted(p.title) + "\n";
    if (!p.author.empty()) out += "by " + quoted(p.author) + "\n";
    if (!p.copyright.empty()) out += "copyright " + quoted(p.copyright) + "\n";
    out += "width " + std::to_string(p.clues.width) + "\nheight " + std::to_string(p.clues.height) + "\n\nrows\n";
    putclues(out, p.clues.rows);
    out += "\ncolumns\n";
    putclues(out, p.clues.columns);
    if (!p.goal.empty()) {
        out += "\ngoal \"";
        for (uint8_t c : p.goal) out += c ? '1' : '0';
        out += "\"\n";
    }
    return out;
}

} // namespace tessels::solver
