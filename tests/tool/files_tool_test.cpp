// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool clues, level and check-level, run as a program.
#include "files/filetest.h"
#include "support/toolrun.h"

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

using namespace tessels;

namespace {

using Outcome = ToolOutcome;

// Runs the tool with `args` (already quoted), capturing both outputs in `dir`.
Outcome runtool(const TempDir& dir, const std::string& args, const std::string& prefix = "") {
    // Passing the temporary folder's path puts the captured output in its files "stdout" and
    // "stderr", so each run in a test replaces the previous capture.
    return tessels::runtool(dir.path, args, prefix);
}

// Single quotes make the shell pass a path as one argument, spaces included.
std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string puzzlefile(const std::string& size, const std::string& grid) {
    // Header lines end in CRLF, two empty lines come before COMPLETED, and the grid bytes go in as
    // given with one closing CRLF. The size is plain text, so a test can also write a size such as
    // "0 x 3".
    return "P\r\nGRIDSIZE= " + size + "\r\nDIFFICULTY= 5\r\n\r\n\r\nCOMPLETED= 0\r\n" + grid + "\r\n";
}

// The hand-written level file of stage 1 "Apple" (see the level file tests for its check value).
std::string applegrid() {
    std::string g;
    // Cell i is byte 1 when i is a multiple of 3 and byte 0 otherwise. These are raw bytes, not
    // '#' and '.', so the 100 cells hold 34 ones (0, 3, ..., 99).
    for (int i = 0; i < 100; i++) g += char(i % 3 == 0);
    return g;
}
// The title, size, time, check value and description lines come before the grid. The level test
// needs the tool to write exactly these bytes, and later tests reuse them as a ready-made level
// file.
const std::string apple =
    "Apple\r\nGRIDSIZE= 10 x 10\r\nTIME= 100\r\nCHECK= 12959\r\nA fruit.\r\n" + applegrid() + "\r\n";

} // namespace

TEST(CluesTool, PrintsSizeRowsAndColumns) {
    TempDir dir;
    writebytes(dir.file("p.tsl"), puzzlefile("3 x 3", cells({"#.#", "...", "###"})));
    Outcome r = runtool(dir, "clues " + quoted(dir.file("p.tsl")));
    EXPECT_EQ(r.status, 0);
    // Rows "#.#", "..." and "###" give 1,1, then 0 for the empty row, then 3. Reading down, the
    // columns give 1,1, then 1, then 1,1.
    EXPECT_EQ(r.out, "width 3\nheight 3\nrows\n1,1\n0\n3\ncolumns\n1,1\n1\n1,1\n");
    EXPECT_EQ(r.err, "");
}

TEST(CluesTool, RefusedInputAndUsage) {
    TempDir dir;
    writebytes(dir.file("zero.tsl"), puzzlefile("0 x 3", ""));
    writebytes(dir.file("short.tsl"), puzzlefile("3 x 3", cells({"#.#"})));
    writebytes(dir.file("noise.tsl"), std::string(3000, '\xA7'));
    std::filesystem::create_directory(dir.file("folder.tsl"));
    // Each refused file must give status 1 and nothing on stdout. It must also give exactly one
    // stderr line that starts with the command and path and contains the listed words.
    const struct { std::string path; const char* says; } refused[] = {
        {dir.file("zero.tsl"), "outside 1 to 100"},
        {dir.file("short.tsl"), "grid section shorter"},
        {dir.file("missing.tsl"), "no such file"},
        {dir.file("noise.tsl"), "not a puzzle file"},
        {dir.file("folder.tsl"), "is a folder"},
        {"/dev/null", "not a regular file"},
    };
    for (const auto& c : refused) {
        Outcome r = runtool(dir, "clues " + quoted(c.path));
        EXPECT_EQ(r.status, 1) << c.path;
        EXPECT_EQ(r.out, "") << c.path;
        // rfind starting at position 0 can only match at the start, so this checks a prefix.
        EXPECT_EQ(r.err.rfind("tessels-tool clues: " + c.path + ": ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // A wrong number of arguments is a usage error (2), kept apart from status 1 for a file that
    // cannot be used.
    EXPECT_EQ(runtool(dir, "clues").status, 2);
    EXPECT_EQ(runtool(dir, "clues a.tsl b.tsl").status, 2);
}

TEST(LevelTool, WritesTheLevelFileAndChecksIt) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("Challenge"));
    writebytes(dir.file("apple.tsl"), puzzlefile("10 x 10", applegrid()));
    Outcome w = runtool(dir, "level --stage 1 --title Apple --seconds 100 --description 'A fruit.' " +
                                 quoted(dir.file("apple.tsl")) + " " + quoted(dir.file("Challenge/Puzzle1.nch")));
    ASSERT_EQ(w.status, 0) << w.err;
    EXPECT_EQ(readbytes(dir.file("Challenge/Puzzle1.nch")), apple);

    Outcome c = runtool(dir, "check-level " + quoted(dir.file("Challenge/Puzzle1.nch")));
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.out, "valid\n");

    // The same bytes named Puzzle2 fail on their check value but pass with --stage 1. So without
    // --stage, the number in the file name picks the stage the check value is tested against.
    writebytes(dir.file("Challenge/Puzzle2.nch"), apple);
    c = runtool(dir, "check-level " + quoted(dir.file("Challenge/Puzzle2.nch")));
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.out, "INVALID\n");
    EXPECT_NE(c.err.find("check value"), std::string::npos);
    c = runtool(dir, "check-level --stage 1 " + quoted(dir.file("Challenge/Puzzle2.nch")));
    EXPECT_EQ(c.out, "valid\n");

    std::string zero = apple;
    // Only the 7 characters "10 x 10" become "0 x 0"; a zero-sized level must still be reported
    // INVALID.
    writebytes(dir.file("Puzzle1.nch"), zero.replace(zero.find("10 x 10"), 7, "0 x 0"));
    c = runtool(dir, "check-level " + quoted(dir.file("Puzzle1.nch")));
    EXPECT_EQ(c.status, 1);
    EXPECT_EQ(c.out, "INVALID\n");
}

TEST(LevelTool, UsageAndRefusals) {
    TempDir dir;
    writebytes(dir.file("p.tsl"), puzzlefile("2 x 1", cells({"#."})));
    writebytes(dir.file("other.nch"), apple);
    // o.nch is the output for most cases. It must still be missing after all of them, so a refused
    // level command writes nothing.
    const std::string files = " " + quoted(dir.file("p.tsl")) + " " + quoted(dir.file("o.nch"));
    const struct {
        std::string args;
        int status;
    } cases[] = {
        {"level --stage 17 --title T --seconds 10" + files, 2},
        {"level --stage 0 --title T --seconds 10" + files, 2},
        {"level --stage 1 --title " + std::string(32, 'T') + " --seconds 10" + files, 2},
        {"level --stage 1 --title T --seconds -5" + files, 2},
        {"level --stage 1 --title T" + files, 2},
        {"level --stage 1 --title T --seconds 10 --colour red" + files, 2},
        {"level --stage 1 --title T --seconds 10 " + quoted(dir.file("p.tsl")), 2},
        {"level --stage 1 --title T --seconds 10 " + quoted(dir.file("none.tsl")) + " " + quoted(dir.file("o.nch")), 1},
        {"check-level " + quoted(dir.file("other.nch")), 2},
        {"check-level --stage 20 " + quoted(dir.file("other.nch")), 2},
        {"check-level --stage 1 " + quoted(dir.file("missing.nch")), 1},
        {"check-level " + quoted(dir.file("missing.nch")), 1},
        {"level --stage 1 --title T --seconds 10 " + quoted(dir.file("p.tsl")) + " " + quoted(dir.file("p.tsl")), 2},
        {"level --stage 1 --title T --seconds 10 " + quoted(dir.file("p.tsl")) + " " +
             quoted(dir.path + "/./p.tsl"), 2},
    };
    for (const auto& c : cases) {
        Outcome r = runtool(dir, c.args);
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_FALSE(r.err.empty()) << c.args;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("o.nch")));
    EXPECT_EQ(readbytes(dir.file("p.tsl")), puzzlefile("2 x 1", cells({"#."})));
    // A missing level file is reported as missing, whatever its name.
    Outcome r = runtool(dir, "check-level " + quoted(dir.file("missing.nch")));
    EXPECT_NE(r.err.find("no such file"), std::string::npos) << r.err;
}

// A FIFO (here behind a link, as a library file could be) is refused at once by every command
// that reads puzzles; a bad file's bytes reach the messages only as printable characters.
TEST(FilesTool, FifosAreRefusedAtOnceAndMessagesArePrintable) {
    TempDir dir;
    // Opening a FIFO for reading waits for a writer, so a command that tried to read it would
    // hang. That is why the runs below carry a timeout.
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    // Each link has the extension its command expects, while the target stays the FIFO.
    for (const char* link : {"p.tsl", "p.non", "Puzzle1.nch"})
        std::filesystem::create_symlink(dir.file("pipe"), dir.file(link));
    const std::string reason = "is not a regular file (a pipe, a device or a socket)";
    const struct { std::string args; const char* says; } cases[] = {
        {"clues " + quoted(dir.file("p.tsl")), "tessels-tool clues: "},
        {"solve " + quoted(dir.file("p.non")), "unreadable "},
        {"rate " + quoted(dir.file("p.tsl")), "unreadable "},
        {"check-level " + quoted(dir.file("Puzzle1.nch")), "tessels-tool check-level: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // `timeout` ends a command that blocks on the FIFO (status 124).
        Outcome r = runtool(dir, c.args, "timeout 10 ");
        EXPECT_EQ(r.status, 1);
        // solve and rate report "unreadable" where the other commands print their prefix, and they
        // may use stdout, so both outputs are searched.
        EXPECT_NE((r.out + r.err).find(c.says), std::string::npos) << r.out << r.err;
        EXPECT_NE((r.out + r.err).find(reason), std::string::npos) << r.out << r.err;
    }
    // The second row line holds an escape byte and the byte 0xE9. The expected message shows each
    // of them as '?'.
    writebytes(dir.file("e.non"), "width 2\nheight 2\nrows\n1\n\x1b[31mred\xe9\ncolumns\n1\n1\n");
    Outcome r = runtool(dir, "clues " + quoted(dir.file("e.non")));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tessels-tool clues: " + dir.file("e.non") + ": line 5: row 2: '?[31mred?' is not a clue number\n");
}

// A file to write in a folder that takes none (such as /proc) is not called missing.
TEST(FilesTool, GenerateIntoAFolderThatTakesNoFiles) {
    TempDir dir;
    // /proc/version already exists, but /proc takes no new files. The message must name that
    // folder, with a trailing slash, and not call the file missing.
    Outcome r = runtool(dir, "generate --size 5x5 --black 50 --type 0 --seed 1 /proc/version");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "tessels-tool generate: /proc/version: the folder /proc/ does not take new files\n");
}

