// Subcommands of tessels-tool register themselves here.
#pragma once

#include <string>
#include <vector>

namespace tessels::tool {

using Args = std::vector<std::string>;
// A subcommand returns the exit status: 0 success, 1 bad input, 2 usage error.
using CommandFn = int (*)(const Args& args);

struct Registration {
    Registration(const char* name, const char* usage, CommandFn fn);
};

// Prints "usage: tessels-tool <usage>" on stderr and returns 2.
int usage(const char* text);
// Parses a whole decimal integer; false when `s` is not one.
bool parseint(const std::string& s, int& out);

} // namespace tessels::tool
