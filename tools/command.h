// SPDX-License-Identifier: GPL-3.0-or-later
// Subcommands of tessels-tool register themselves here.
#pragma once

#include <string>
#include <vector>

namespace tessels::tool {

using Args = std::vector<std::string>;
// A subcommand returns the exit status: 0 success, EXIT_INPUT or EXIT_USAGE.
using CommandFn = int (*)(const Args& args);
// An input that cannot be read or used, or an output that cannot be written.
inline constexpr int EXIT_INPUT = 1;
// Arguments that do not fit the usage, or a value out of its range.
inline constexpr int EXIT_USAGE = 2;

struct Registration {
    Registration(const char* name, const char* usage, CommandFn fn);
};

// Prints "usage: tessels-tool <usage>" on stderr and returns EXIT_USAGE.
int usage(const char* text);
// Prints "tessels-tool <command>: <text>" on stderr and returns EXIT_USAGE.
int badargument(const char* command, const std::string& text);
// Prints "tessels-tool <command>: <path>: <text>" on stderr and returns EXIT_INPUT.
int badfile(const char* command, const std::string& path, const std::string& text);
// True when `out` names the file `in` (also through another path or a link), which writing
// `out` would destroy.
bool samefile(const std::string& in, const std::string& out);
// `text` with every byte that is not printable ASCII (control bytes, bytes above 126) as "?":
// reasons quote the bytes of bad files, which must not reach the terminal as they are.
std::string printable(const std::string& text);
// Parses a whole decimal integer; false when `s` is not one.
bool parseint(const std::string& s, int& out);

} // namespace tessels::tool
