// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile files in the game's folders: a FIFO (also behind a link) is refused at once by
// every reader, one size limit holds, junk after the last section is refused, stale
// temporaries of killed writes are removed, and a write to a full disk loses nothing.
#include "filetest.h"
#include "files/nonfile.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>

using namespace tessels;

namespace {

const std::string tree = "Little Tree\r\nGRIDSIZE= 3 x 2\r\nDIFFICULTY= 4\r\nAnne\r\n\r\nCOMPLETED= 0\r\n" +
                         cells({"#.#", ".##"}) + "\r\n";

// Runs `read` (which refuses the FIFO at `fifo`) and tells whether it came back within two
// seconds. A reader that blocks is freed by opening the FIFO for writing once.
bool returnsatonce(const std::string& fifo, const std::function<bool()>& read) {
    auto done = std::async(std::launch::async, read);
    if (done.wait_for(std::chrono::seconds(2)) == std::future_status::ready) return !done.get();
    const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    done.wait();
    return false;
}

} // namespace

TEST(HostileFiles, EveryReaderRefusesAFifoAtOnceAlsoThroughALink) {
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.file("pipe"), dir.file("link"));
    auto g = makegame();
    g->settings.nonodir = dir.path;
    const std::string before = gamestate(*g);
    for (const char* name : {"pipe", "link"}) {
        const std::string path = dir.file(name);
        const struct { const char* reader; std::function<bool()> read; } readers[] = {
            {"puzzle", [&] { return loadpuzzlefile(*g, path); }},
            {"preview", [&] { PuzzleHeader h; return readpuzzleheader(path, h); }},
            {"library", [&] { auto s = std::make_unique<GameStart>(); return readlibrarypuzzle(*g, name, *s); }},
            {"saved game", [&] { auto s = std::make_unique<GameStart>(); return readsavedgame(*g, path, *s); }},
            {"level", [&] { PLEVEL rec; return readlevelfile(path, 0, rec) != LevelStatus::Missing; }},
            {"settings", [&] { auto t = makegame(); return loadsettings(*t, path) != 0; }},
            {"high scores", [&] { HISCORE table[20]; return loadhiscores(table, path) != 0; }},
            {"best times", [&] { NONOHISCORE table[3]; return loadnonohiscores(table, path); }},
            {"copy", [&] { return copyfile(path, dir.file("copy.tsl"), MAXFILEBYTES); }},
            {".non", [&] { solver::NonPuzzle p; return solver::readnonfile(path, p); }},
        };
        for (const auto& r : readers) {
            SCOPED_TRACE(std::string(name) + " " + r.reader);
            EXPECT_TRUE(returnsatonce(path, r.read));
        }
    }
    std::string why;
    EXPECT_FALSE(loadpuzzlefile(*g, dir.file("link"), &why));
    EXPECT_EQ(why, "is not a regular file (a pipe, a device or a socket)");
    EXPECT_EQ(gamestate(*g), before);
    EXPECT_FALSE(std::filesystem::exists(dir.file("copy.tsl")));
}

// One size limit for every reader of the game's files, and nothing after the last section
// but line ends: the header of a puzzle with junk behind its grid is no puzzle.
TEST(HostileFiles, JunkAfterTheGridAndOversizedFilesAreRefused) {
    TempDir dir;
    auto g = makegame();
    struct Case { const char* name; std::string bytes; const char* why; };
    const Case cases[] = {
        {"one junk byte", tree + "x", "data after the 3 x 2 grid section"},
        {"junk on the grid's line", tree.substr(0, tree.size() - 2) + "junk\r\n", "data after the 3 x 2 grid section"},
        {"junk after blank lines", tree + "\r\n\r\n" + std::string(3000, '\xA7'), "data after the 3 x 2 grid section"},
        {"above the limit", tree + std::string(MAXFILEBYTES, '\n'), "larger than 65536 bytes"},
    };
    const std::string before = gamestate(*g);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writebytes(dir.file("p.tsl"), c.bytes);
        std::string why;
        EXPECT_FALSE(loadpuzzlefile(*g, dir.file("p.tsl"), &why));
        EXPECT_EQ(why, c.why);
        EXPECT_EQ(gamestate(*g), before);
        std::string copied;
        EXPECT_EQ(readwhole(dir.file("p.tsl"), MAXFILEBYTES, copied), c.bytes.size() <= MAXFILEBYTES);
    }
    // Line ends that stored files may carry after the grid are no junk.
    for (const std::string& tail : {std::string(), std::string("\r\n"), std::string("\n\r\n\r")}) {
        writebytes(dir.file("p.tsl"), tree + tail);
        EXPECT_TRUE(loadpuzzlefile(*g, dir.file("p.tsl")));
    }
    // A saved game with the puzzle in it, then junk after its clue ticks.
    g->settings.nonodir = dir.path;
    ASSERT_TRUE(loadpuzzlefile(*g, dir.file("p.tsl")));
    g->playing = PLAY_PUZZLE;
    initclues(*g, g->realblock, g->vclues, g->hclues, true);
    ASSERT_TRUE(savegame(*g, dir.file("s.sav")));
    auto s = std::make_unique<GameStart>();
    ASSERT_TRUE(readsavedgame(*g, dir.file("s.sav"), *s));
    writebytes(dir.file("s.sav"), readbytes(dir.file("s.sav")) + "junk");
    std::string why;
    EXPECT_FALSE(readsavedgame(*g, dir.file("s.sav"), *s, &why));
    EXPECT_EQ(why, "data after the clue ticks");
}

TEST(HostileFiles, StaleTemporariesOfKilledWritesAreRemovedAndNothingElse) {
    TempDir dir;
    const std::vector<std::string> names = {".tessels-a1B2c3", ".tessels-young1", ".tessels-abc", ".tessels-abcdefg",
                                            "x.tessels-a1B2c3", ".tessels-ab_de1", "puzzle.tsl"};
    for (const std::string& n : names) writebytes(dir.file(n), "x");
    std::filesystem::create_directory(dir.file(".tessels-folder"));
    // All but the young one were last written two minutes ago.
    const timeval old[2] = {{std::time(nullptr) - 120, 0}, {std::time(nullptr) - 120, 0}};
    for (const std::string& n : names)
        if (n != ".tessels-young1") {
            ASSERT_EQ(::utimes(dir.file(n).c_str(), old), 0);
        }
    EXPECT_EQ(removestaletemporaries(dir.path), 1);
    EXPECT_EQ(listfolder(dir.path), (std::vector<std::string>{".tessels-ab_de1", ".tessels-abc", ".tessels-abcdefg",
                                                              ".tessels-folder", ".tessels-young1", "puzzle.tsl",
                                                              "x.tessels-a1B2c3"}));
    // The game's own folders: the program folder, its puzzles and its level files.
    for (const char* sub : {"Puzzles", "Challenge", "Other"}) {
        std::filesystem::create_directory(dir.file(sub));
        writebytes(dir.file(std::string(sub) + "/.tessels-Zz9Yy8"), "x");
        ASSERT_EQ(::utimes(dir.file(std::string(sub) + "/.tessels-Zz9Yy8").c_str(), old), 0);
    }
    auto g = makegame();
    g->settings.basedir = dir.path;
    g->settings.nonodir = dir.file("Puzzles");
    removestaletemporaries(*g);
    EXPECT_TRUE(listfolder(dir.file("Puzzles")).empty());
    EXPECT_TRUE(listfolder(dir.file("Challenge")).empty());
    EXPECT_EQ(listfolder(dir.file("Other")), std::vector<std::string>{".tessels-Zz9Yy8"});
    EXPECT_EQ(listfolder(dir.path).size(), 10u);
}

// A write that meets a full disk (here a file-size limit in a child process) fails with the
// system's reason and leaves the old file whole and no temporary file behind.
TEST(HostileFiles, AWriteToAFullDiskKeepsTheOldFile) {
    TempDir dir;
    writebytes(dir.file("p.tsl"), "old");
    int pipefd[2];
    ASSERT_EQ(::pipe(pipefd), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::string why;
        const bool ok = writewhole(dir.file("p.tsl"), std::string(20000, 'x'), &why);
        (void)!::write(pipefd[1], why.data(), why.size());
        ::_exit(ok ? 0 : 1);
    }
    ::close(pipefd[1]);
    char buf[256] = {};
    (void)!::read(pipefd[0], buf, sizeof buf - 1);
    ::close(pipefd[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(std::string(buf), std::string("cannot write the file: ") + std::strerror(EFBIG));
    EXPECT_EQ(readbytes(dir.file("p.tsl")), "old");
    EXPECT_EQ(listfolder(dir.path), std::vector<std::string>{"p.tsl"});
}

TEST(HostileFiles, AFolderThatTakesNoNewFilesIsNamed) {
    std::string why;
    EXPECT_FALSE(writewhole("/proc/version", "x", &why));
    EXPECT_EQ(why, "the folder /proc/ does not take new files");
}
