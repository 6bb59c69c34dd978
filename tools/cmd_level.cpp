// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool level: writes a Picture Challenge level file from a puzzle file;
// tessels-tool check-level: tells whether a level file's check value holds.
#include "command.h"
#include "files/files.h"

#include <cstdio>
#include <algorithm>
#include <map>
#include <memory>

namespace tessels::tool {

// Shared by the usage errors and by the command list main prints.
static const char* LEVELUSE =
    "level --stage S --title TITLE --seconds N [--description TEXT] PUZZLE.tsl OUT.nch";
static const char* CHECKUSE = "check-level [--stage S] FILE.nch";

// Splits "--name value" pairs from the other arguments; false on an unknown or valueless option.
static bool splitargs(const Args& a, const std::vector<std::string>& names, std::map<std::string, std::string>& opts,
                      Args& rest) {
    // An argument starting with "--" must be a listed name and always takes the next argument as
    // its value, even one that starts with "--". A repeated option keeps its last value.
    for (size_t i = 0; i < a.size(); i++) {
        if (a[i].rfind("--", 0) != 0) {
            rest.push_back(a[i]);
            continue;
        }
        std::string name = a[i].substr(2);
        // names holds bare names without the leading dashes.
        if (std::find(names.begin(), names.end(), name) == names.end() || i + 1 >= a.size()) return false;
        opts[name] = a[++i];
    }
    return true;
}

static int cmdlevel(const Args& a) {
    std::map<std::string, std::string> o;
    Args files;
    // --description may be left out, because reading o["description"] below inserts an empty
    // string.
    if (!splitargs(a, {"stage", "title", "seconds", "description"}, o, files) || files.size() != 2 ||
        !o.count("stage") || !o.count("title") || !o.count("seconds"))
        return usage(LEVELUSE);
    int stage = 0, seconds = 0;
    // The 1-based stage is passed on as stage - 1.
    if (!parseint(o["stage"], stage) || stage < 1 || stage > 16) return badargument("level", "--stage must be 1 to 16");
    if (!parseint(o["seconds"], seconds) || seconds < 1 || seconds > 4294967)
        return badargument("level", "--seconds must be 1 to 4294967");
    const std::string& title = o["title"];
    // size() counts bytes, so a UTF-8 title of fewer than 31 characters can still be refused.
    if (title.size() > 31 || title.find_first_of("\r\n") != std::string::npos)
        return badargument("level", "--title must be one line of at most 31 characters");
    const std::string& text = o["description"];
    // The same byte count and single-line rule apply to the description.
    if (text.size() > MAXTEXTLINE || text.find_first_of("\r\n") != std::string::npos)
        return badargument("level", "--description must be one line of at most 253 characters");
    // Refused before loading, because writing OUT would destroy the puzzle being read.
    if (samefile(files[0], files[1])) return badargument("level", "OUT is the puzzle file IN; writing it would destroy it");

    auto g = std::make_unique<Game>();
    std::string error;
    if (!loadpuzzlefile(*g, files[0], &error)) return badfile("level", files[0], error);
    if (!writelevelfile(files[1], stage - 1, title, seconds, text, g->xblocks, g->yblocks, g->realblock, &error))
        return badfile("level", files[1], error);
    return 0;
}

// The stage number of a file named "Puzzle<S>.nch" (S 1 to 16 in plain decimal), else 0.
static int stagefromname(const std::string& path) {
    // Only '/' separates directories, and the match is exact: "Puzzle07.nch" or "puzzle7.nch" give
    // 0.
    std::string name = path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    for (int s = 1; s <= 16; s++)
        if (name == "Puzzle" + std::to_string(s) + ".nch") return s;
    return 0;
}

static int cmdchecklevel(const Args& a) {
    std::map<std::string, std::string> o;
    Args files;
    if (!splitargs(a, {"stage"}, o, files) || files.size() != 1) return usage(CHECKUSE);
    // The name supplies the default stage, and --stage overrides it.
    int stage = stagefromname(files[0]);
    // A bad --stage is refused even when the file name already gives a stage.
    if (o.count("stage") && (!parseint(o["stage"], stage) || stage < 1 || stage > 16))
        return badargument("check-level", "--stage must be 1 to 16");
    PLEVEL rec;
    std::string error;
    // A file that cannot be read is reported as such before its name is looked at.
    if (readlevelfile(files[0], 0, rec, nullptr, &error) == LevelStatus::Missing)
        return badfile("check-level", files[0], error);
    // Stage 0 means neither the name nor --stage gave one.
    if (stage == 0)
        return badargument("check-level", "the file is not named Puzzle1.nch to Puzzle16.nch: give --stage");
    // The second read uses the real stage. The first read, with stage 0, only tells a missing file
    // apart.
    LevelStatus s = readlevelfile(files[0], stage - 1, rec, nullptr, &error);
    if (s == LevelStatus::Valid) {
        std::printf("valid\n");
        return 0;
    }
    // An invalid check value prints INVALID on stdout and also the reason on stderr, with exit
    // status 1. Other failures only go to stderr.
    if (s == LevelStatus::Invalid) std::printf("INVALID\n");
    return badfile("check-level", files[0], error);
}

// One file registers two commands, each through its own static Registration.
static Registration reg("level", LEVELUSE, cmdlevel);
static Registration regcheck("check-level", CHECKUSE, cmdchecklevel);

} // namespace tessels::tool
