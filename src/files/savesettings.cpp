// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: 32 lines of options, records of the Random Game Options
// dialog, folders, appearance and the Challenge progress with its check value,
// then named lines of later options that older readers leave unread.
#include "files/fileparts.h"

#include <algorithm>
#include <cmath>

namespace tessels {

int32_t challengecheck(int32_t r, int32_t p) {
    double rd = r, pd = p;
    double v = std::pow(rd + 7, 1.8) * std::pow(pd + 5, 2.1) - std::pow(rd + pd + 1, 1.4);
    if (!std::isfinite(v) || std::fabs(v) >= 9.0e18) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(v)));
}

std::string settingspath(const Game& g) { return joinpath(g.settings.basedir.c_str(), "WTessels.ini"); }

namespace {

// Parses one number of the line in hand into `var`, clamped to lo..hi; unchanged when it does not match.
void number(const Lines& l, const char* pattern, int32_t& var, int32_t lo, int32_t hi) {
    int32_t v = var;
    if (scanline(l.buf, pattern, {&v}) == 1) var = std::clamp(v, lo, hi);
}

// The numeric lines 4, 5 and 7 to 15, in file order after the name line's place.
struct NumberLine {
    const char* pattern;
    int32_t Settings::*var;
    int32_t lo, hi;
};

const NumberLine beforename[] = {
    {"BLACK= %i", &Settings::blackpct, 0, 100},
    {"FIX AMBIGUITIES= %i", &Settings::fixambigs, 0, 1},
};
const NumberLine aftername[] = {
    {"TOLERANCE= %i", &Settings::tolerance, 0, 100},     {"BLOCKSIZE= %i", &Settings::blocksize, BLOCKSIZE_MIN, BLOCKSIZE_MAX},
    {"FIX TEXT WIDTH= %i", &Settings::fixtwidth, 0, 1},   {"FONT SIZE= %i", &Settings::fontsize, 5, 99},
    {"AUTO FONT SIZE= %i", &Settings::autofontsize, 0, 1}, {"LINE SELECTOR POS= %i", &Settings::lineselpos, LINESEL_BESIDE, LINESEL_OFF},
    {"HIGHLIGHT CLUES= %i", &Settings::highlight, 0, 1},  {"FIX BY ADD= %i", &Settings::fixbyadd, 0, 3},
    {"RANDOM TYPE= %i", &Settings::randomtype, 0, 5},
};

// Reads one line per entry; false when the file ends first.
bool numberlines(Lines& l, Game& g, const NumberLine* lines, size_t n) {
    for (size_t i = 0; i < n; i++) {
        if (!l.next()) return false;
        number(l, lines[i].pattern, g.settings.*lines[i].var, lines[i].lo, lines[i].hi);
    }
    return true;
}

// Lines 1 to 3: header, optional version line, grid size.
bool readhead(Lines& l, Game& g) {
    if (!l.next() || !l.next()) return false;
    if (!l.starts("GR")) {
        bool version1 = l.starts("v1");
        if (!l.next() || (!version1 && !l.next())) return false;
    }
    int32_t w = g.xblocks, h = g.yblocks;
    int n = scanline(l.buf, "GRIDSIZE= %i x %i", {&w, &h});
    if (n >= 1) g.xblocks = std::clamp(w, 2, 99);
    if (n >= 2) g.yblocks = std::clamp(h, 2, 99);
    return true;
}

// Lines 16 to 20 with the optional SWAP BUTTONS, RULES and RDIFF lines.
bool readoptional(Lines& l, Game& g) {
    if (!l.next()) return false;
    if (l.starts("S")) {
        number(l, "SWAP BUTTONS= %i", g.settings.swapbuttons, 0, 1);
        if (!l.next()) return false;
    }
    number(l, "AUTO SIZE= %i", g.settings.autosize, 0, 1);
    if (!l.next()) return false;
    if (l.starts("R")) {
        number(l, "RULES= %i", g.settings.rules, 0, 4);
        if (!l.next()) return false;
    }
    if (l.starts("R")) {
        number(l, "RDIFF= %i", g.settings.rdiff, 0, 4);
        if (!l.next()) return false;
    }
    number(l, "SHOW TIMER= %i", g.settings.showtimer, 0, 1);
    return true;
}

// Lines 21 to 23: the Challenge progress, kept only when its check value matches.
bool readprogress(Lines& l, Game& g) {
    if (!l.next()) return false;
    int32_t r = g.records.rchallenge, p = g.records.pchallenge, check = 0;
    scanline(l.buf, "CHECK 1= %i", {&r});
    bool checked = false;
    if (l.next()) {
        scanline(l.buf, "CHECK 2= %i", {&p});
        if (l.next()) checked = scanline(l.buf, "CHECK 3= %li", {&check}) == 1;
    }
    bool ok = checked && r >= 0 && r <= 16 && p >= 0 && p <= 16 && challengecheck(r, p) == check;
    g.records.rchallenge = ok ? r : 0;
    g.records.pchallenge = ok ? p : 0;
    return !l.eof;
}

// Lines 26 to 30: appearance kinds and the four colours.
bool readcolours(Lines& l, Game& g) {
    if (!l.next()) return false;
    int32_t v[4] = {g.settings.blocktype[1], g.settings.blocktype[2], g.settings.blocktypeinfo[1], g.settings.blocktypeinfo[2]};
    int n = scanline(l.buf, "COLOUR SETTINGS= %i %i %i %i", {&v[0], &v[1], &v[2], &v[3]});
    if (n >= 1) g.settings.blocktype[1] = std::clamp<int32_t>(v[0], BLOCK_SOLID, BLOCK_PICTURE);
    if (n >= 2) g.settings.blocktype[2] = std::clamp<int32_t>(v[1], BLOCK_SOLID, BLOCK_PICTURE);
    if (n >= 3) g.settings.blocktypeinfo[1] = std::clamp(v[2], 0, 5);
    if (n >= 4) g.settings.blocktypeinfo[2] = std::clamp(v[3], 0, 5);
    for (uint32_t& c : g.settings.colour) {
        if (!l.next()) return false;
        int32_t rgb[3] = {int32_t(c & 0xFF), int32_t((c >> 8) & 0xFF), int32_t((c >> 16) & 0xFF)};
        scanline(l.buf, "%i %i %i", {&rgb[0], &rgb[1], &rgb[2]});
        for (int32_t& k : rgb) k = std::clamp(k, 0, 255);
        c = uint32_t(rgb[0]) | uint32_t(rgb[1]) << 8 | uint32_t(rgb[2]) << 16;
    }
    return true;
}

// Lines after the last one of the fixed layout, which older readers never look at: each
// names its setting, so their order does not matter and unknown ones are skipped.
void readextras(Lines& l, Game& g) {
    while (l.next())
        if (l.starts("PROVE UNIQUE=")) number(l, "PROVE UNIQUE= %i", g.settings.proveunique, 0, 1);
        else if (l.starts("IMAGE INVERT=")) number(l, "IMAGE INVERT= %i", g.settings.imageinvert, 0, 1);
        else if (l.starts("NO GUESSING=")) number(l, "NO GUESSING= %i", g.settings.noguessing, 0, 1);
}

} // namespace

int loadsettings(Game& g, const std::string& path) {
    FilePtr f = openread(path, nullptr);
    if (!f) return 0;
    Lines l{f.get()};
    if (!readhead(l, g) || !numberlines(l, g, beforename, std::size(beforename))) return 1;
    if (!l.next()) return 1;
    if (l.buf[0]) g.records.lastname = l.buf;
    if (!numberlines(l, g, aftername, std::size(aftername)) || !readoptional(l, g) || !readprogress(l, g)) return 1;
    for (Text<256>* dir : {&g.settings.imagedir, &g.settings.gamedir}) {
        if (!l.next()) return 1;
        *dir = l.buf;
    }
    if (!readcolours(l, g)) return 1;
    for (int k = 1; k <= 2; k++) {
        if (!l.next()) return 1;
        g.settings.blpicpath[k] = l.buf;
    }
    readextras(l, g);
    return 1;
}

int loadsettings(Game& g) { return loadsettings(g, settingspath(g)); }

bool savesettings(const Game& g, const std::string& path, std::string* error) {
    return writefile(
        path,
        [&](std::FILE* f) {
            std::fputs("Do not edit - you have been warned!\r\nv1.3\r\n", f);
            std::fprintf(f, "GRIDSIZE= %i x %i\r\n", g.xblocks, g.yblocks);
            std::fprintf(f, "BLACK= %i\r\nFIX AMBIGUITIES= %i\r\n", g.settings.blackpct, g.settings.fixambigs);
            puttextline(f, g.records.lastname.c_str());
            for (const NumberLine& n : aftername) {
                std::fprintf(f, n.pattern, g.settings.*n.var);
                std::fputs("\r\n", f);
            }
            std::fprintf(f, "SWAP BUTTONS= %i\r\nAUTO SIZE= %i\r\n", g.settings.swapbuttons, g.settings.autosize);
            std::fprintf(f, "RULES= %i\r\nRDIFF= %i\r\nSHOW TIMER= %i\r\n", g.settings.rules, g.settings.rdiff, g.settings.showtimer);
            std::fprintf(f, "CHECK 1= %i\r\nCHECK 2= %i\r\n", g.records.rchallenge, g.records.pchallenge);
            std::fprintf(f, "CHECK 3= %li\r\n", static_cast<long>(challengecheck(g.records.rchallenge, g.records.pchallenge)));
            puttextline(f, g.settings.imagedir.c_str());
            puttextline(f, g.settings.gamedir.c_str());
            std::fprintf(f, "COLOUR SETTINGS= %i %i %i %i\r\n", g.settings.blocktype[1], g.settings.blocktype[2], g.settings.blocktypeinfo[1],
                         g.settings.blocktypeinfo[2]);
            for (uint32_t c : g.settings.colour)
                std::fprintf(f, "%u %u %u\r\n", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
            puttextline(f, g.settings.blpicpath[1].c_str());
            puttextline(f, g.settings.blpicpath[2].c_str());
            std::fprintf(f, "PROVE UNIQUE= %i\r\n", g.settings.proveunique);
            std::fprintf(f, "IMAGE INVERT= %i\r\n", g.settings.imageinvert);
            std::fprintf(f, "NO GUESSING= %i\r\n", g.settings.noguessing);
        },
        error);
}

bool savesettings(const Game& g) { return savesettings(g, settingspath(g)); }

} // namespace tessels
