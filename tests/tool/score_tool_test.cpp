// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool score, run as a program.
#include "engine/engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct Result { int status; std::string out; };

// Runs the tool with `args`; standard error is dropped.
Result runtool(const std::string& args) {
    std::string cmd = std::string(TESSELS_TOOL) + " " + args + " 2>/dev/null";
    FILE* f = popen(cmd.c_str(), "r");
    if (!f) return {-1, ""};
    std::string out;
    std::array<char, 256> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), f)) out.append(buf.data(), n);
    int rc = pclose(f);
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, out};
}

TEST(ScoreTool, PrintsTheScore) {
    // Worked out by hand: cells^exponent of the type x the rules' factor x the black weight / 100.
    struct Case { const char* args; const char* out; };
    const Case cases[] = {{"10 10 60 0 0", "30\n"}, {"99 99 30 0 4", "14701\n"}, {"16 16 25 2 3", "334\n"}};
    for (const Case& c : cases) {
        Result r = runtool(std::string("score ") + c.args);
        EXPECT_EQ(r.status, 0) << c.args;
        EXPECT_EQ(r.out, c.out) << c.args;
    }
    EXPECT_EQ(runtool("score 100 100 100 5 4").status, 0); // every upper bound
}

TEST(ScoreTool, UsageErrors) {
    for (const char* args : {"score", "score 10 10 60 0", "score 10 10 60 0 0 1", "score 10 ten 60 0 0",
                             "score 10 10 60 0 0x", "score '' 10 60 0 0", "score -10 10 60 0 0", "score 0 10 60 0 0",
                             "score 101 10 60 0 0", "score 100000 100000 60 0 0", "score 10 10 101 0 0",
                             "score 10 10 -1 0 0", "score 10 10 60 6 0", "score 10 10 60 0 5", "score 10 10 60 0 -1"}) {
        Result r = runtool(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_TRUE(r.out.empty()) << args;
    }
}

} // namespace
