// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool convert (--size WxH | --width W) [--tolerance T] [--invert]
//                      [--fix remove|add|move|prove --seed N] IMAGE OUT.tsl
// Turns a picture into a puzzle file as the image dialog does: sampled once per
// cell against the tolerance's threshold, optionally inverted and fixed.
#include "command.h"
#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"
#include "picture/picture.h"

#include <QFileInfo>

#include <charconv>
#include <cstdio>
#include <memory>

namespace tessels::tool {

static const char* const convertusage =
    "convert (--size WxH | --width W) [--tolerance T] [--invert] [--fix remove|add|move|prove --seed N] IMAGE OUT.tsl";

// Parses and checks every argument before touching any file, then loads the picture, samples it
// into a grid, optionally fixes ambiguities, and writes the puzzle file.
static int cmdconvert(const Args& a) {
    std::string size, width, tolerance = "50", fix, seed;
    std::vector<std::string> files;
    bool inv = false;
    for (size_t i = 0; i < a.size(); i++) {
        const std::string& o = a[i];
        // Each option that takes a value points at its own string, and a repeated option keeps its
        // last value.
        std::string* value = o == "--size" ? &size : o == "--width" ? &width : o == "--tolerance" ? &tolerance
                           : o == "--fix" ? &fix : o == "--seed" ? &seed : nullptr;
        if (value) {
            if (i + 1 >= a.size()) return usage(convertusage);
            *value = a[++i];
        } else if (o == "--invert") {
            inv = true;
        } else if (o.rfind("--", 0) == 0) {
            return usage(convertusage);
        } else {
            files.push_back(o);
        }
    }
    int w = 0, h = 0, tol = 0;
    uint32_t n = 0;
    const bool bysize = !size.empty();
    // bysize == !width.empty() holds when both --size and --width are given or neither is: with
    // "--size 10x8 --width 10" both sides are true and the usage is printed. --fix and --seed must
    // also come together, and tolerance defaults to "50".
    if (files.size() != 2 || bysize == !width.empty() || !parseint(tolerance, tol) || fix.empty() != seed.empty())
        return usage(convertusage);
    if (bysize) {
        // Splits at the first 'x': "10x8" gives 10 and 8, while "10x" fails because parseint
        // rejects an empty string.
        const size_t x = size.find('x');
        if (x == std::string::npos || !parseint(size.substr(0, x), w) || !parseint(size.substr(x + 1), h))
            return usage(convertusage);
    } else if (!parseint(width, w)) {
        return usage(convertusage);
    }
    if (!seed.empty()) {
        // The whole seed must be one unsigned 32-bit number, so "-1", "4294967296" and "7a" are
        // all refused.
        auto [p, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), n);
        if (ec != std::errc() || p != seed.data() + seed.size()) return usage(convertusage);
    }
    // With --width alone, h is still 0 here and is not range-checked.
    if (w < 2 || w > 99 || (bysize && (h < 2 || h > 99)))
        return badargument("convert", "size " + (bysize ? size : width) + " is outside 2..99");
    if (tol < 0 || tol > 100) return badargument("convert", "tolerance " + tolerance + " is outside 0..100");
    // An empty or unknown name gives -1; only a given but unknown name is reported below.
    const int method = fix == "remove" ? FIX_REMOVE : fix == "add" ? FIX_ADD : fix == "move" ? FIX_MOVE
                     : fix == "prove"  ? FIX_PROVE : -1;
    if (!fix.empty() && method < 0) return badargument("convert", "unknown fix method '" + fix + "' (remove, add, move or prove)");
    // Checked before loading, because writing OUT would overwrite the picture being read.
    if (samefile(files[0], files[1])) return badargument("convert", "OUT is the picture IN; writing it would destroy it");

    QImage bitmap;
    QString error;
    if (!loadpicturefile(QString::fromStdString(files[0]), bitmap, error)) {
        std::fprintf(stderr, "tessels-tool convert: %s\n", printable(error.toStdString()).c_str());
        return EXIT_INPUT;
    }
    // Only the --width form reaches keepratio; with --size, w and h stay as given.
    if (!bysize) keepratio(bitmap.width(), bitmap.height(), w, h);

    Shell shell;
    // shell is declared before g, so it is destroyed after the game that points at it.
    auto g = std::make_unique<Game>();
    g->shell = &shell;
    bitmaptogrid(bitmap, g->tempblock, w, h, tol, inv);
    if (method >= 0) {
        // Seeding happens before the fix, so the same --seed gives the same fixed grid.
        srand(*g, n);
        g->settings.fixbyadd = method;
        fixambiguities(*g, w, h, g->tempblock);
    }
    clearnonoinfo(*g);
    // The title is the picture's name up to its last dot: "cat.small.png" gives "cat.small".
    g->info.name = QFileInfo(QString::fromStdString(files[0])).completeBaseName().toStdString();
    std::string werr;
    // The written grid is tempblock, the sampled and possibly fixed picture.
    if (!autosavepattern(*g, files[1], w, h, g->tempblock, &werr)) return badfile("convert", files[1], werr);
    std::printf("%s: %d x %d, %d%% black\n", files[1].c_str(), w, h, countblack(g->tempblock, w, h));
    return 0;
}

// Constructed during static initialisation, so the command is in the registry before main looks it
// up.
static Registration reg("convert", convertusage, cmdconvert);

} // namespace tessels::tool
