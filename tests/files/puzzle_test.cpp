// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle files: reading, writing byte for byte, refusals, header preview and bitmap pixels.
#include "filetest.h"

using namespace tessels;

namespace {

// Lines are name, GRIDSIZE, DIFFICULTY, author, an empty comment and COMPLETED, then the grid
// section and CR LF; most tests below start from these bytes.
const std::string tree = "Little Tree\r\nGRIDSIZE= 3 x 2\r\nDIFFICULTY= 4\r\nAnne\r\n\r\nCOMPLETED= 3725000\r\n" +
                         cells({"#.#", ".##"}) + "\r\n";

// Information and solution of a game, for checking that a refused file changed nothing.
std::string puzzlestate(const Game& g) {
    // Joins the information and size with '|', so any change between two calls gives a different
    // string.
    std::string s = g.info.name.str() + "|" + g.info.author.str() + "|" + g.info.comment.str() + "|" + g.info.file.str() +
                    "|" + std::to_string(g.info.difficulty) + "|" + std::to_string(g.info.completed) + "|" +
                    std::to_string(g.xblocks) + "x" + std::to_string(g.yblocks) + "|";
    for (int x = 0; x < MAXGRID; x++)
        for (int y = 0; y < MAXGRID; y++) s += char('0' + (g.realblock[x][y] & 63));
    return s;
}

} // namespace

TEST(PuzzleFile, ReadsInformationAndSolution) {
    TempDir dir;
    writebytes(dir.file("tree.tsl"), tree);
    auto g = makegame();
    // Set outside the 3 x 2 grid; loading is expected to zero it.
    g->realblock[70][70] = 1;
    ASSERT_TRUE(loadpuzzlefile(*g, dir.file("tree.tsl")));
    EXPECT_EQ(g->info.name, "Little Tree");
    EXPECT_EQ(g->info.author, "Anne");
    EXPECT_EQ(g->info.comment, "");
    EXPECT_EQ(g->info.difficulty, 4);
    EXPECT_EQ(g->info.completed, 3725000);
    EXPECT_EQ(gridrows(*g, g->realblock), (std::vector<std::string>{"#.#", ".##"}));
    EXPECT_EQ(g->realblock[70][70], 0);
    // A plain load leaves the file name empty; readlibrarypuzzle, tested below, is what sets it.
    EXPECT_EQ(g->info.file, "");
}

TEST(PuzzleFile, WritesTheSameBytes) {
    TempDir dir;
    writebytes(dir.file("tree.tsl"), tree);
    auto g = makegame();
    ASSERT_TRUE(loadpuzzlefile(*g, dir.file("tree.tsl")));
    // Saving the loaded game gives back the input byte for byte, including the COMPLETED value and
    // the empty comment line.
    ASSERT_TRUE(autosavepattern(*g, dir.file("copy.tsl"), g->xblocks, g->yblocks, g->realblock));
    EXPECT_EQ(readbytes(dir.file("copy.tsl")), tree);
    EXPECT_TRUE(autosavepattern(*g, "", 3, 2, g->realblock)); // an empty path writes nothing
    // Only the two files remain, so the empty-path call created nothing.
    EXPECT_EQ(listfolder(dir.path), (std::vector<std::string>{"copy.tsl", "tree.tsl"}));
}

TEST(PuzzleFile, LargestGridAndCellBytesLikeLineEnds) {
    TempDir dir;
    auto g = makegame();
    // The expected header is what a fresh makegame writes: empty name, author and comment lines,
    // difficulty 1 and completed 0.
    std::string expected = "\r\nGRIDSIZE= 100 x 100\r\nDIFFICULTY= 1\r\n\r\n\r\nCOMPLETED= 0\r\n";
    for (int y = 0; y < 100; y++)
        for (int x = 0; x < 100; x++) {
            // Cells take the byte values of LF, CR and 1. At (0,0), 7*0+0 divides by 3, giving 10.
            // At (1,0), 7 leaves 1 and 1+0 is odd, giving 13. At (2,0), 14 leaves 2 and 2+0 is
            // even, giving 1.
            g->block[x][y] = (x * 7 + y) % 3 == 0 ? 10 : (x + y) % 2 ? 13 : 1;
            // y is the outer loop, so the file holds row 0 first with x running fastest.
            expected += char(g->block[x][y]);
        }
    expected += "\r\n";
    ASSERT_TRUE(autosavepattern(*g, dir.file("big.tsl"), 100, 100, g->block));
    EXPECT_EQ(readbytes(dir.file("big.tsl")), expected);
    auto h = makegame();
    ASSERT_TRUE(loadpuzzlefile(*h, dir.file("big.tsl")));
    EXPECT_EQ(h->xblocks, 100);
    EXPECT_EQ(h->yblocks, 100);
    // The whole loaded grid equals the saved one, so no cell byte was taken as a line end.
    EXPECT_EQ(0, std::memcmp(h->realblock, g->block, sizeof(Grid)));
}

// With LF-only lines each line loses its last byte, so every line carries one extra byte:
// "GRIDSIZE= 3 x 20" reads as 3 x 2, "DIFFICULTY= 47" as 4, "COMPLETED= 55" as 5.
TEST(PuzzleFile, LfOnlyLinesLoseTheirLastCharacter) {
    TempDir dir;
    writebytes(dir.file("lf.tsl"), "Treez\nGRIDSIZE= 3 x 20\nDIFFICULTY= 47\nAnnex\nok!\nCOMPLETED= 55\n" +
                                       cells({"#.#", ".##"}) + "\n");
    auto g = makegame();
    ASSERT_TRUE(loadpuzzlefile(*g, dir.file("lf.tsl")));
    EXPECT_EQ(g->info.name, "Tree");
    EXPECT_EQ(g->info.author, "Anne");
    EXPECT_EQ(g->info.comment, "ok");
    EXPECT_EQ(g->xblocks, 3);
    EXPECT_EQ(g->yblocks, 2);
    EXPECT_EQ(g->info.difficulty, 4);
    EXPECT_EQ(g->info.completed, 5);
}

// "GRIDSIZE=3x2" still matches, since pattern spaces also match no space. "DIFFICULTY: 9" and
// "DONE= 1" do not match, so difficulty 7 and completed 42 stay from before the load.
TEST(PuzzleFile, UnmatchedLinesKeepValues) {
    TempDir dir;
    writebytes(dir.file("odd.tsl"), "N\r\nGRIDSIZE=3x2\r\nDIFFICULTY: 9\r\nA\r\nC\r\nDONE= 1\r\n" + cells({"#.#", ".##"}) + "\r\n");
    auto g = makegame();
    g->info.difficulty = 7;
    g->info.completed = 42;
    ASSERT_TRUE(loadpuzzlefile(*g, dir.file("odd.tsl")));
    EXPECT_EQ(g->info.difficulty, 7);
    EXPECT_EQ(g->info.completed, 42);
    EXPECT_EQ(gridrows(*g, g->realblock), (std::vector<std::string>{"#.#", ".##"}));
}

TEST(PuzzleFile, RefusedFilesChangeNothing) {
    const std::string head = "X\r\nGRIDSIZE= ";
    const std::string rest = "\r\nDIFFICULTY= 2\r\nA\r\nC\r\nCOMPLETED= 9\r\n";
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason; // a word the reason must hold
    };
    // "101 rows" supplies all 303 cells, so only the size refuses it; "short grid section" stops
    // after four of six cells.
    const Case cases[] = {
        {"zero width", head + "0 x 2" + rest + "\r\n", "outside"},
        {"101 rows", head + "3 x 101" + rest + std::string(303, '\x01') + "\r\n", "outside"},
        {"negative size", head + "-1 x -1" + rest + "\r\n", "outside"},
        {"short grid section", head + "3 x 2" + rest + cells({"#.#", "."}), "short"},
        {"empty file", "", "GRIDSIZE"},
        {"size line unreadable", "X\r\nSIZE 3 x 2" + rest + cells({"#.#", ".##"}) + "\r\n", "not a puzzle file"},
        {"height missing", head + "3 x" + rest + cells({"#.#", ".##"}) + "\r\n", "GRIDSIZE"},
        {"random bytes", std::string(3000, '\x9c'), "not a puzzle file"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writebytes(dir.file("bad.tsl"), c.bytes);
        auto g = makegame();
        // A 2 x 2 solution and information unlike every case, so a partial load would change
        // puzzlestate.
        setgrid(*g, g->realblock, {"##", "#."});
        g->info.name = "keep";
        g->info.difficulty = 3;
        std::string before = puzzlestate(*g);
        std::string error;
        EXPECT_FALSE(loadpuzzlefile(*g, dir.file("bad.tsl"), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(puzzlestate(*g), before);
    }
    auto g = makegame();
    std::string error;
    EXPECT_FALSE(loadpuzzlefile(*g, dir.file("missing.tsl"), &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
}

TEST(PuzzleFile, LibraryNamesArePlainAndSetTheFileName) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("Puzzles"));
    writebytes(dir.file("Puzzles/tree.tsl"), tree);
    writebytes(dir.file("outside.tsl"), tree);
    auto g = makegame();
    g->settings.nonodir = dir.file("Puzzles");
    std::string error;
    auto s = std::make_unique<GameStart>();
    // A name leading out of nonodir is refused, and the start keeps its empty name and file.
    EXPECT_FALSE(readlibrarypuzzle(*g, "../outside.tsl", *s, &error));
    EXPECT_NE(error.find("plain"), std::string::npos);
    EXPECT_EQ(s->info.file, "");
    EXPECT_EQ(s->info.name, "");
    ASSERT_TRUE(readlibrarypuzzle(*g, "tree.tsl", *s));
    // The start records the library name as given.
    EXPECT_EQ(s->info.file, "tree.tsl");
    EXPECT_EQ(s->info.name, "Little Tree");
    EXPECT_EQ(s->playing, PLAY_PUZZLE);
    EXPECT_EQ(s->xblocks, 3);
    EXPECT_EQ(g->info.file, ""); // the game itself is untouched until the start is committed
}

// The preview reads the file as Play does: nothing of an earlier preview stays, and a file
// that is no puzzle (a header without its grid, junk after the grid) is refused with why.
TEST(PuzzleHeader, PreviewReadsTheWholePuzzleAndKeepsNothingStale) {
    TempDir dir;
    const std::string head = tree.substr(0, tree.find("COMPLETED"));
    // grid is every byte after the COMPLETED line's CR LF, so the file below differs from tree
    // only in that line.
    const std::string grid = tree.substr(tree.find("\r\n", tree.find("COMPLETED")) + 2);
    // "COMPLETED: x" does not match, yet the preset 77 must become 0, so the preview resets each
    // field rather than keeping an earlier file's value.
    writebytes(dir.file("tree.tsl"), head + "COMPLETED: x\r\n" + grid);
    PuzzleHeader h;
    h.completed = 77;
    ASSERT_TRUE(readpuzzleheader(dir.file("tree.tsl"), h));
    EXPECT_EQ(h.name, "Little Tree");
    EXPECT_EQ(h.width, 3);
    EXPECT_EQ(h.height, 2);
    EXPECT_EQ(h.difficulty, 4);
    EXPECT_EQ(h.author, "Anne");
    EXPECT_EQ(h.comment, "");
    EXPECT_EQ(h.completed, 0);
    struct Case { const char* name; std::string bytes; const char* why; };
    const Case refused[] = {
        {"no grid", head + "COMPLETED= 5\r\n", "grid section shorter"},
        {"junk after the grid", tree + "junk", "data after the 3 x 2 grid section"},
        {"passwd", "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon\n", "not a puzzle file"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        writebytes(dir.file("bad.tsl"), c.bytes);
        std::string why;
        EXPECT_FALSE(readpuzzleheader(dir.file("bad.tsl"), h, &why));
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
        // A refused preview leaves the earlier result in h as it was.
        EXPECT_EQ(h.name, "Little Tree"); // untouched
    }
    EXPECT_FALSE(readpuzzleheader(dir.file("none.tsl"), h));
}

// The best-time write changes the COMPLETED line alone, and only in a file that still
// holds the puzzle in play.
TEST(BestTime, RewritesOnlyTheCompletedLineOfTheSamePuzzle) {
    const std::string head = "Little Tree\r\nGRIDSIZE= 3 x 2\r\nDIFFICULTY= 4\r\nAnne\r\n\r\n";
    // An LF-only line loses its last byte when read, hence the space after "3 x 2". The rewrite
    // keeps these lines and writes only the new COMPLETED line, with CR LF.
    const std::string lfhead = "Little Tree\nGRIDSIZE= 3 x 2 \nDIFFICULTY= 4\nAnne\n\n";
    const std::string grid = cells({"#.#", ".##"}) + "\r\n";
    const std::string other = cells({"##.", ".##"}) + "\r\n";
    struct Case { const char* name; std::string before; bool written; std::string after; };
    // Bytes after the grid's own line end are kept, while data straight after the grid, another
    // picture or size, or a short grid leaves the file unwritten.
    const Case cases[] = {
        {"CR LF", head + "COMPLETED= 3725000\r\n" + grid + "\r\n\n", true, head + "COMPLETED= 61000\r\n" + grid + "\r\n\n"},
        {"data after the grid", head + "COMPLETED= 0\r\n" + grid + "trailing", false, ""},
        {"LF only", lfhead + "COMPLETED= 0\n" + grid, true, lfhead + "COMPLETED= 61000\r\n" + grid},
        {"odd completed line", head + "done\r\n" + grid, true, head + "COMPLETED= 61000\r\n" + grid},
        {"another picture", head + "COMPLETED= 0\r\n" + other, false, ""},
        {"another size", "T\r\nGRIDSIZE= 2 x 3\r\nDIFFICULTY= 4\r\n\r\n\r\nCOMPLETED= 0\r\n" + cells({"#.", "#.", "##"}) + "\r\n",
         false, ""},
        {"short grid", head + "COMPLETED= 0\r\n" + cells({"#.#"}), false, ""},
        {"not a puzzle", "hello", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        writebytes(dir.file("tree.tsl"), c.before);
        auto g = makegame();
        setgrid(*g, g->realblock, {"#.#", ".##"});
        std::string error;
        // Returns whether 61000 was written; files whose size or grid differ from the given ones
        // are refused.
        EXPECT_EQ(writebesttime(dir.file("tree.tsl"), 3, 2, g->realblock, 61000, &error), c.written) << error;
        EXPECT_EQ(readbytes(dir.file("tree.tsl")), c.written ? c.after : c.before);
        // Only tree.tsl remains, so neither a write nor a refusal leaves a temporary file.
        EXPECT_EQ(listfolder(dir.path), std::vector<std::string>{"tree.tsl"});
    }
    TempDir dir;
    auto g = makegame();
    EXPECT_FALSE(writebesttime(dir.file("gone.tsl"), 3, 2, g->realblock, 1));
    EXPECT_TRUE(listfolder(dir.path).empty()); // a deleted file is not made again
}
