// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of game starts, editing, play, saves, cancelled questions and
// solves over a scratch program folder. After every step no puzzle or saved-game file
// may have changed, appeared or gone, except the file a save of that step named and the
// COMPLETED line of the library file of a puzzle solved as that file holds it; and a
// step that was cancelled leaves the game as it was.
// The seed is printed; TESSELS_SEED=<n> replays one sequence.
#include "engine/engine.h"
#include "files/filetest.h"
#include "files/files.h"
#include "making/making.h"
#include "modes/modes.h"
#include "support/fakeshell.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace tessels {
namespace {

// Writes best times as the window layer does.
struct WritingShell : FakeShell {
    // Logs the call through FakeShell, then writes the current picture and completed time into
    // file p with writebesttime.
    void rewritePuzzle(const std::string& p) override {
        FakeShell::rewritePuzzle(p);
        writebesttime(p, game->xblocks, game->yblocks, game->realblock, game->info.completed);
    }
};

using Snapshot = std::map<std::string, std::string>; // path below the folder -> bytes

// Maps each regular file's path relative to root to its bytes. Directories are not recorded, so
// only file changes are seen.
Snapshot snapshot(const std::string& root) {
    Snapshot s;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) s[std::filesystem::relative(e.path(), root).string()] = readbytes(e.path().string());
    return s;
}

// `bytes` without its sixth line (the COMPLETED line of a puzzle file).
std::string withoutcompleted(const std::string& bytes) {
    size_t start = 0;
    // Skips five newlines to reach the sixth line. For a file written by puzzle() the lines are
    // name, GRIDSIZE, DIFFICULTY, author, an empty line, then COMPLETED.
    for (int i = 0; i < 5 && start != std::string::npos; i++) start = bytes.find('\n', start) + 1;
    size_t end = bytes.find('\n', start);
    if (start == 0 || end == std::string::npos) return bytes;
    // Example: "...\r\n\r\nCOMPLETED= 0\r\n0101..." loses "COMPLETED= 0\r\n" and keeps the rest.
    return bytes.substr(0, start) + bytes.substr(end + 1);
}

// What the player would notice of the game in progress.
std::string digest(const Game& g) {
    // Mode, size, name, file, completed time, minesweeper flag, rules and lives, then both grids,
    // as compared before and after a cancelled step.
    std::string d = std::to_string(g.playing) + "|" + std::to_string(g.xblocks) + "x" + std::to_string(g.yblocks) +
                    "|" + g.info.name.str() + "|" + g.info.file.str() + "|" + std::to_string(g.info.completed) + "|" +
                    std::to_string(g.minesweeper) + "|" + std::to_string(g.crules) + "|" + std::to_string(g.lives) + "|";
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++) d += char('0' + g.realblock[x][y]), d += char('0' + g.block[x][y]);
    return d;
}

// One random run over its own temp folder. step() sets saved, solved and cancelled, and the test
// reads them to decide which file changes the step may make.
struct Sequence {
    TempDir dir;
    std::unique_ptr<Game> game = makegame();
    Game& g = *game;
    WritingShell sh;
    std::mt19937 rng;
    std::string saved;  // the file the step's save named, relative to the folder
    std::string solved; // the library file of the puzzle the step solved, relative to the folder
    bool cancelled = false;

    explicit Sequence(uint32_t seed) : rng(seed) {
        // The game and the shell point at each other, so WritingShell can read the game's grid.
        g.shell = &sh;
        sh.game = &g;
        for (const char* sub : {"Puzzles", "Saves", "Elsewhere"}) std::filesystem::create_directory(dir.file(sub));
        g.settings.basedir = dir.path;
        // Puzzles is the library; Elsewhere takes puzzle saves outside it.
        g.settings.nonodir = dir.file("Puzzles");
        g.settings.rules = g.settings.rdiff = 0;
        g.settings.fixambigs = 0;
        // With 10-pixel cells, click() turns cell (x, y) into pixel (10x+5, 10y+5).
        g.settings.blocksize = 10;
        g.view.gwxsize = g.view.gwysize = 1001;
        // Gives Challenge stage 0 a record so step case 3 can start it.
        g.records.rlevel[0] = setrlevel("STAGE", 5, 4, 50, 0, 600, "");
        // The three library puzzles start with completed times 0, 61000 and 3725000.
        puzzle("cat.tsl", "Cat", 0, {"#.#.#", ".###.", "#...#"});
        puzzle("boat.tsl", "Boat", 61000, {"..#", "###", ".#."});
        puzzle("tree.tsl", "Tree", 3725000, {".##.", "####", ".##.", ".##."});
    }

    void puzzle(const char* file, const char* name, int completed, std::initializer_list<std::string> rows) {
        std::string grid;
        for (const std::string& r : rows) grid += cells({r});
        // The width comes from the first row's length and the height from the number of rows. The
        // COMPLETED line is the sixth, which withoutcompleted relies on.
        writebytes(dir.file(std::string("Puzzles/") + file),
                   std::string(name) + "\r\nGRIDSIZE= " + std::to_string(rows.begin()->size()) + " x " +
                       std::to_string(rows.size()) + "\r\nDIFFICULTY= 5\r\nAnne\r\n\r\nCOMPLETED= " +
                       std::to_string(completed) + "\r\n" + grid + "\r\n");
    }

    // Needs n > 0. The result lies in 0..n-1.
    int pick(int n) { return int(rng() % uint32_t(n)); }
    // The random, puzzle and Challenge modes that solve() and clicks can act on.
    bool inplay() const { return g.playing == PLAY_RANDOM || g.playing == PLAY_PUZZLE || g.playing >= PLAY_RCHALLENGE; }
    std::string libraryfile() {
        // new.tsl is not written at start-up, so reading it fails until a step saves a puzzle
        // under that name.
        static const char* const names[] = {"cat.tsl", "boat.tsl", "tree.tsl", "new.tsl"};
        return names[pick(4)];
    }

    // The next question gets `ok` (OK / Yes) or its refusal. An answer left unused after the
    // step shows that nothing was asked.
    void answer(bool ok, Buttons kind) {
        // Only one answer is queued. If the step asked nothing it stays unused, so
        // `answers.empty() && !ok` marks a step cancelled only when a question took the refusal.
        sh.answers.clear();
        sh.answers.push_back(ok ? (kind == Buttons::YesNo ? Answer::Yes : Answer::OK)
                                : (kind == Buttons::YesNo ? Answer::No : Answer::Cancel));
    }

    void click(int x, int y, MouseButton b = MouseButton::Left) {
        // The press carries the pressed button's flag; the release is sent with no buttons held.
        Buttons3 down{b == MouseButton::Left, b == MouseButton::Right, false};
        // For example cell (2, 1) is pressed and released at pixel (25, 15).
        cellpointer(g, Pointer::Press, 10 * x + 5, 10 * y + 5, b, down);
        cellpointer(g, Pointer::Release, 10 * x + 5, 10 * y + 5, b, Buttons3{});
    }
    void clicksome() {
        // One to three clicks on random cells, three in four of them left clicks.
        for (int i = 1 + pick(3); i > 0; i--) click(pick(g.xblocks), pick(g.yblocks), pick(4) ? MouseButton::Left : MouseButton::Right);
    }
    void solve() {
        // Moves the clock on 1000..100999 ms, so a finished game has a completed time.
        sh.tick += 1000 + uint32_t(pick(100000));
        // Taken before solving, since finishing the game may change g.info.
        const std::string file = g.info.file.empty() ? "" : "Puzzles/" + g.info.file.str();
        // Black cells blackened, white ones marked: the grid is then solved under any rules.
        for (int x = 0; x < g.xblocks && inplay(); x++)
            for (int y = 0; y < g.yblocks && inplay(); y++) {
                const bool black = g.realblock[x][y] == CELL_BLACK;
                // A left click toggles the cell towards the picture's colour.
                if (black != (g.block[x][y] == CELL_BLACK)) click(x, y);
                // The inplay check is repeated because the left click just made may have finished
                // the game.
                if (!black && g.block[x][y] == CELL_EMPTY && inplay()) click(x, y, MouseButton::Right);
            }
        // The game is over only if the last cell completed it; only then may that library file's
        // best time change.
        if (!inplay()) solved = file;
    }

    // One random step; `what` names it for the trace.
    std::string step() {
        saved.clear();
        solved.clear();
        cancelled = false;
        // A yes answer two times in three.
        const bool ok = pick(3) != 0;
        auto s = std::make_unique<GameStart>();
        switch (pick(16)) {
        case 0: {
            const std::string f = libraryfile();
            // A missing file starts nothing.
            if (readlibrarypuzzle(g, f, *s)) begingame(g, *s);
            return "library play " + f;
        }
        case 1: {
            const std::string f = libraryfile();
            if (!readlibrarypuzzle(g, f, *s)) return "library edit of a missing file";
            answer(ok, Buttons::OKCancel);
            // Keeps the current game type for the editor start.
            s->gametype = g.gametype;
            editorstart(*s);
            // The edit goes ahead only if confirmedit returns true.
            if (confirmedit(g)) begingame(g, *s);
            cancelled = sh.answers.empty() && !ok;
            return std::string("library edit ") + f + (ok ? "" : ", cancelled");
        }
        case 2: {
            randomsettings(g, *s, 3 + pick(5), 3 + pick(4));
            s->randomtype = pick(2);
            // -1 never cancels; 0 cancels at the first poll. It is reset afterwards so later steps
            // are not cancelled.
            sh.cancelAfterPolls = ok ? -1 : 0;
            sh.polls = 0;
            if (preparerandom(g, *s, rng())) begingame(g, *s);
            else cancelled = true;
            sh.cancelAfterPolls = -1;
            return std::string("random start") + (cancelled ? ", cancelled" : "");
        }
        // Starts stage 0 with a fresh seed from the run's generator.
        case 3: startchallenge(g, 0, rng()); return "challenge stage";
        case 4:
            answer(ok, Buttons::OKCancel);
            editnew(g);
            cancelled = sh.answers.empty() && !ok;
            return std::string("create new puzzle") + (ok ? "" : ", cancel");
        case 5:
            // Skipped in Challenge and other modes above PLAY_PUZZLE, except the editor.
            if (g.playing > PLAY_PUZZLE && g.playing != PLAY_EDITOR) return "edit this (not allowed)";
            answer(ok, Buttons::OKCancel);
            editthis(g);
            cancelled = sh.answers.empty() && !ok;
            return std::string("edit this puzzle") + (ok ? "" : ", cancel");
        case 6:
        case 7:
            if (g.playing == PLAY_EDITOR) clicksome();
            else if (inplay()) clicksome();
            return "clicks";
        case 8:
            if (g.playing != PLAY_EDITOR) return "editor operation (not in the editor)";
            // The operation sits between saveundopos and checkundopos, so undo/redo steps can act
            // on it.
            saveundopos(g);
            if (pick(3) == 0) invert(g.xblocks, g.yblocks, g.block);
            else if (pick(2)) crop(g, g.block);
            else addborder(g, g.block);
            checkundopos(g);
            return "editor operation";
        case 9:
            if (g.playing != PLAY_EDITOR) return "play puzzle (not in the editor)";
            // Tells startedited whether the library already holds the drawn picture.
            startedited(g, libraryholds(g, g.block));
            return "play edited puzzle";
        case 10:
        case 11:
            if (!inplay()) return "solve (no game)";
            solve();
            return "solve" + (solved.empty() ? std::string() : " " + solved);
        case 12: {
            // Saves are made only in modes from PLAY_RANDOM to PLAY_EDITOR.
            if (g.playing < PLAY_RANDOM || g.playing > PLAY_EDITOR) return "save (not allowed)";
            if (g.playing == PLAY_EDITOR) {
                // A puzzle save goes into the library or Elsewhere, under one of the four names,
                // so it may overwrite a library puzzle.
                saved = (pick(2) ? "Puzzles/" : "Elsewhere/") + libraryfile();
                savepuzzlefile(g, dir.file(saved), g.xblocks, g.yblocks, g.block);
                return "save puzzle " + saved;
            }
            // A game save goes into one of two slots.
            saved = "Saves/game" + std::to_string(pick(2)) + ".sav";
            savegame(g, dir.file(saved));
            return "save game " + saved;
        }
        case 13: {
            const std::string f = dir.file("Saves/game" + std::to_string(pick(2)) + ".sav");
            // The slot may not exist yet; the result is not checked.
            loadgame(g, f);
            return "load game";
        }
        case 14:
            if (g.playing > PLAY_PUZZLE) return "restart (not allowed)";
            answer(ok, Buttons::YesNo);
            // restartgame asks a Yes/No question, answered by the entry queued above.
            restartgame(g);
            cancelled = sh.answers.empty() && !ok;
            return std::string("restart") + (ok ? "" : ", no");
        default:
            // Undo and redo are each picked half the time.
            if (pick(2)) undo(g);
            else redo(g);
            return "undo/redo";
        }
    }
};

TEST(FileSafety, OnlyAskedSavesAndBestTimesOfUneditedPuzzlesChangeFiles) {
    const char* env = std::getenv("TESSELS_SEED");
    // TESSELS_SEED replays exactly one run. Otherwise 40 runs use consecutive seeds starting from
    // a random one.
    const uint32_t first = env ? uint32_t(std::strtoul(env, nullptr, 10)) : std::random_device{}();
    const int runs = env ? 1 : 40;
    std::cout << "FileSafety seed " << first << " (replay one run with TESSELS_SEED=<seed of the run>)\n";
    for (int r = 0; r < runs; r++) {
        const uint32_t seed = first + uint32_t(r);
        SCOPED_TRACE("TESSELS_SEED=" + std::to_string(seed));
        Sequence run(seed);
        Snapshot before = snapshot(run.dir.path);
        std::string history;
        // Each run has 60 steps; history keeps them all for the failure message.
        for (int i = 0; i < 60; i++) {
            const std::string game = digest(run.g);
            const std::string what = run.step();
            history += "\n  " + what;
            SCOPED_TRACE("steps:" + history);
            // Only a refused question or a cancelled random start must leave the digest as it was.
            if (run.cancelled) { ASSERT_EQ(digest(run.g), game) << "a cancelled step changed the game"; }
            Snapshot after = snapshot(run.dir.path);
            for (const auto& [file, bytes] : after) {
                auto old = before.find(file);
                // Unchanged files are fine, as is the file the step saved.
                if (old != before.end() && old->second == bytes) continue;
                if (file == run.saved) continue;
                // Any other changed or new file must be the library file of the puzzle the step
                // solved.
                ASSERT_EQ(file, run.solved) << "changed without being saved or solved";
                ASSERT_NE(old, before.end());
                // Apart from the COMPLETED line the bytes must be unchanged, and the file must
                // still hold the solved picture with its new time.
                EXPECT_EQ(withoutcompleted(bytes), withoutcompleted(old->second)) << "more than the best time changed";
                EXPECT_TRUE(puzzlefileholds(run.dir.file(file), run.g.xblocks, run.g.yblocks, run.g.realblock))
                    << "a best time went into a file that does not hold the solved puzzle";
                EXPECT_NE(bytes.find("COMPLETED= " + std::to_string(run.g.info.completed) + "\r\n"), std::string::npos);
            }
            // No file may disappear, not even one a step named.
            for (const auto& [file, bytes] : before) ASSERT_TRUE(after.count(file)) << file << " went missing";
            // Ends the test at the first failure, so later steps add no further failures on top of
            // it.
            if (testing::Test::HasFailure()) return;
            // The baseline moves on, so each change is checked only in the step that made it.
            before = std::move(after);
        }
    }
}

} // namespace
} // namespace tessels
