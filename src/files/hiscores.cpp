// SPDX-License-Identifier: GPL-3.0-or-later
// The random-puzzle high-score table "hiscores.dat" and the Minegram best
// times "mgtimes.dat".
#include "files/fileparts.h"

#include <algorithm>

namespace tessels {

std::string hiscorespath(const Game& g) { return joinpath(g.settings.basedir.c_str(), "hiscores.dat"); }
std::string nonohiscorespath(const Game& g) { return joinpath(g.settings.basedir.c_str(), "mgtimes.dat"); }

void defaulthiscores(HISCORE (&table)[20]) {
    for (HISCORE& e : table) {
        e = HISCORE{};
        e.name = "None";
    }
}

// Parses an entry's number line with the pattern of `version`; fields that do not
// match keep their values; indices are kept inside their name tables.
static void parseentry(const char* line, int version, HISCORE& e) {
    int32_t time = static_cast<int32_t>(e.time);
    if (version == 1)
        scanline(line, "%i %i %i %i %i %i %li", {&e.score, &e.width, &e.height, &e.black, &e.pattern, &e.rules, &time});
    else
        scanline(line, "%i %i %i %i %i %li", {&e.score, &e.width, &e.height, &e.black, &e.pattern, &time});
    e.time = static_cast<uint32_t>(time);
    e.pattern = std::clamp(e.pattern, 0, static_cast<int32_t>(rtypename.size()) - 1);
    e.rules = std::clamp(e.rules, 0, static_cast<int32_t>(rdiffname.size()) - 1);
}

int loadhiscores(HISCORE (&table)[20], const std::string& path) {
    FilePtr f = openread(path, nullptr);
    if (!f) return 0;
    Lines l{f.get()};
    if (!l.next()) return 1;
    int32_t version = 0;
    bool namepending = true; // the line in hand is entry 0's name (version 0)
    if (l.buf[0] == 'v') {
        scanline(l.buf, "v%i", {&version});
        namepending = false;
    }
    for (HISCORE& e : table) {
        if (!namepending && !l.next()) return 1;
        namepending = false;
        e.name = l.buf;
        if (!l.next()) return 1;
        parseentry(l.buf, version, e);
    }
    return 1;
}

bool savehiscores(const HISCORE (&table)[20], const std::string& path, std::string* error) {
    return writefile(
        path,
        [&](std::FILE* f) {
            std::fputs("v1\r\n", f);
            for (const HISCORE& e : table) {
                puttextline(f, e.name.c_str());
                std::fprintf(f, "%i %i %i %i %i %i %li\r\n", e.score, e.width, e.height, e.black, e.pattern, e.rules,
                             static_cast<long>(static_cast<int32_t>(e.time)));
            }
        },
        error);
}

void defaultnonohiscore(NONOHISCORE& rec) {
    rec.name = "Anonymous";
    rec.time = 599;
}

bool loadnonohiscores(NONOHISCORE (&table)[3], const std::string& path) {
    FilePtr f = openread(path, nullptr);
    if (!f) return false;
    char line[256];
    readline(f.get(), line);
    for (NONOHISCORE& rec : table) {
        // An empty name line (not even a CR before its LF), or the end of the file, ends the list.
        if (readline(f.get(), line) == 0) {
            defaultnonohiscore(rec);
            break;
        }
        rec.name = line;
        readline(f.get(), line);
        scanline(line, "%i", {&rec.time});
    }
    return true;
}

bool savenonohiscores(const NONOHISCORE (&table)[3], const std::string& path, std::string* error) {
    return writefile(
        path,
        [&](std::FILE* f) {
            std::fputs("MinegramTimes 1\r\n", f);
            for (const NONOHISCORE& rec : table) {
                puttextline(f, rec.name.c_str());
                std::fprintf(f, "%i\r\n", rec.time);
            }
        },
        error);
}

void inithiscores(Game& g) {
    if (!loadhiscores(g.records.hiscore, hiscorespath(g))) defaulthiscores(g.records.hiscore);
    if (!loadnonohiscores(g.records.nonohiscore, nonohiscorespath(g)))
        for (NONOHISCORE& rec : g.records.nonohiscore) defaultnonohiscore(rec);
}

} // namespace tessels
