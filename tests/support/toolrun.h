// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool run as a program by the tests: its exit status and what it wrote.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace tessels {

struct ToolOutcome {
    int status; // the exit status; -1 when the tool did not exit normally
    std::string out, err;
};

// The whole file at `path`; "" when it cannot be read.
inline std::string wholefile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the tool with `args` (already quoted for the shell), its output and errors captured
// in the files "stdout" and "stderr" of the existing folder `scratch`; `prefix` goes before
// the command (such as "timeout 10 ").
inline ToolOutcome runtool(const std::string& scratch, const std::string& args, const std::string& prefix = "") {
    const std::string out = scratch + "/stdout", err = scratch + "/stderr";
    const std::string cmd = prefix + TESSELS_TOOL + " " + args + " >'" + out + "' 2>'" + err + "'";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, wholefile(out), wholefile(err)};
}

} // namespace tessels
