// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool generate --size WxH --black P --type T --seed N [--fix] [--unique] OUT.tsl
// Makes a random puzzle as the game does, seeded with N in place of the tick
// count, and writes it as a puzzle file. --unique then flips cells until the
// solver proves the clues have that picture as their only solution, as the game's
// "Prove unique" option does.
#include "command.h"
#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"
#include "puzzlesource.h"
#include "solver/solver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>

namespace tessels::tool {

static const char* const generateusage = "generate --size WxH --black P --type T --seed N [--fix] [--unique] OUT.tsl";

// "WxH" into two numbers; false when it is not that shape.
static bool parsesize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    return x != std::string::npos && parseint(s.substr(0, x), w) && parseint(s.substr(x + 1), h);
}

static bool parseseed(const std::string& s, uint32_t& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

// A pattern type by index (0..5) or by name, ignoring case, blanks and dashes.
static int parsetype(const std::string& s) {
    int n = 0;
    if (parseint(s, n)) return n >= 0 && n < int(rtypename.size()) ? n : -1;
    auto squash = [](std::string v) {
        std::string out;
        for (char c : v)
            if (c != ' ' && c != '-' && c != '_') out += char(std::tolower(static_cast<unsigned char>(c)));
        return out;
    };
    for (size_t i = 0; i < rtypename.size(); i++)
        if (squash(rtypename[i]) == squash(s)) return int(i);
    return -1;
}

static int cmdgenerate(const Args& a) {
    std::string size, black, type, seed, out;
    bool fix = false, unique = false;
    for (size_t i = 0; i < a.size(); i++) {
        const std::string& o = a[i];
        std::string* value = o == "--size" ? &size : o == "--black" ? &black : o == "--type" ? &type
                           : o == "--seed" ? &seed : nullptr;
        if (value) {
            if (i + 1 >= a.size()) return usage(generateusage);
            *value = a[++i];
        } else if (o == "--fix") {
            fix = true;
        } else if (o == "--unique") {
            unique = true;
        } else if (o.rfind("--", 0) == 0 || !out.empty()) {
            return usage(generateusage);
        } else {
            out = o;
        }
    }
    int w = 0, h = 0, pct = 0;
    uint32_t n = 0;
    if (out.empty() || !parsesize(size, w, h) || !parseint(black, pct) || type.empty() || !parseseed(seed, n))
        return usage(generateusage);
    if (w < 2 || w > 99 || h < 2 || h > 99) return badargument("generate", "size " + size + " is outside 2..99");
    if (pct < 0 || pct > 100) return badargument("generate", "black " + black + " is outside 0..100");
    const int t = parsetype(type);
    if (t < 0) return badargument("generate", "unknown pattern type '" + type + "' (0..5 or a name)");
    Shell shell;
    auto g = std::make_unique<Game>();
    g->shell = &shell;
    g->settings.blackpct = pct;
    g->settings.randomtype = t;
    g->settings.fixambigs = fix ? 1 : 0;
    g->settings.proveunique = unique ? 1 : 0; // the game's own path: after the fix, repaired until proved unique
    if (!startrandom(*g, w, h, n)) return badfile("generate", out, "generation stopped; nothing written");
    std::string note;
    if (unique) note = ", proved unique";
    std::string error;
    if (!autosavepattern(*g, out, w, h, g->realblock, &error)) return badfile("generate", out, error);
    std::printf("%s: %d x %d, %s, %d%% black%s\n", out.c_str(), w, h, rtypename[t],
                countblack(g->realblock, w, h), note.c_str());
    return 0;
}

static Registration reg("generate", generateusage, cmdgenerate);

} // namespace tessels::tool
