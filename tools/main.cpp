// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool: the command-line front door to the core for puzzle makers.
#include "command.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>

namespace tessels::tool {

struct Entry { const char* usage; CommandFn fn; };

// A function-local static is built on first use, so Registrations in other files can add to it
// during static initialisation in any order.
static std::map<std::string, Entry>& registry() {
    static std::map<std::string, Entry> commands;
    return commands;
}

// A second registration under the same name replaces the first.
Registration::Registration(const char* name, const char* use, CommandFn fn) { registry()[name] = {use, fn}; }

int usage(const char* text) {
    std::fprintf(stderr, "usage: tessels-tool %s\n", text);
    return EXIT_USAGE;
}

int badargument(const char* command, const std::string& text) {
    std::fprintf(stderr, "tessels-tool %s: %s\n", command, printable(text).c_str());
    return EXIT_USAGE;
}

int badfile(const char* command, const std::string& path, const std::string& text) {
    std::fprintf(stderr, "tessels-tool %s: %s: %s\n", command, path.c_str(), printable(text).c_str());
    return EXIT_INPUT;
}

std::string printable(const std::string& text) {
    std::string out = text;
    // char may be signed, so bytes above 127 read as negative and are caught by c < 32.
    for (char& c : out)
        if (c < 32 || c > 126) c = '?';
    return out;
}

bool samefile(const std::string& in, const std::string& out) {
    std::error_code ec;
    // The error_code overload does not throw. It gives false when either path does not exist, so
    // an OUT not yet made is never the same file unless the strings match.
    return in == out || std::filesystem::equivalent(in, out, ec);
}

bool parseint(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    // from_chars takes a leading '-' but not '+' or blanks, and the end check refuses "12a".
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

} // namespace tessels::tool

int main(int argc, char** argv) {
    using namespace tessels::tool;
    if (argc < 2 || !registry().count(argv[1])) {
        std::fprintf(stderr, "usage: tessels-tool COMMAND ARGS...\ncommands:\n");
        // The map lists the commands in name order.
        for (auto& [name, e] : registry()) std::fprintf(stderr, "  %s\n", e.usage);
        return EXIT_USAGE;
    }
    // The command's arguments leave out the program and command names.
    Args args(argv + 2, argv + argc);
    return registry()[argv[1]].fn(args);
}
