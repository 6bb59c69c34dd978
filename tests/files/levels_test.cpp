// SPDX-License-Identifier: GPL-3.0-or-later
// Challenge tables: the Random Challenge stages and the Picture Challenge level files.
#include "filetest.h"

using namespace tessels;

namespace {

// Holds a zero-initialised Grid. The test allocates it with make_unique rather than on the stack.
struct Cells {
    Grid cells = {};
};

// Stage 1 (index 0), title "Apple", 100 s, 10 x 10: check = trunc(trunc(sqrt(100000)) x
// 10^0.8 x 65 / trunc(sqrt(100))) = trunc(316 x 410.1223 / 10) = 12959.
std::string applegrid() {
    std::string g;
    // Cell byte i is 1 when i is a multiple of 3. With i = x + 10y, cell (3, 0) is 1, (1, 0) is 0
    // and (2, 1) is 1, as the reader checks expect.
    for (int i = 0; i < 100; i++) g += char(i % 3 == 0);
    return g;
}
// TIME is in seconds, and the reader turns 100 into 100000 ms.
const std::string apple =
    "Apple\r\nGRIDSIZE= 10 x 10\r\nTIME= 100\r\nCHECK= 12959\r\nA fruit.\r\n" + applegrid() + "\r\n";

// Only the first occurrence is replaced. The text must contain from, else find gives npos and
// std::string::replace throws out_of_range.
std::string with(std::string s, const std::string& from, const std::string& to) {
    return s.replace(s.find(from), from.size(), to);
}

} // namespace

TEST(RandomChallenge, TableAsBuilt) {
    TempDir dir;
    auto g = makegame();
    g->settings.basedir = dir.path;
    // initchallenge fills the Random Challenge stages in code. The rows below sample six of them,
    // with times in milliseconds, e.g. 3600000 for one hour.
    initchallenge(*g);
    const struct {
        int i;
        const char* name;
        int w, h, black, type;
        uint32_t ms;
    } rows[] = {
        {0, "STAR TIER", 3, 3, 80, 0, 120000},     {2, "MARXETGO", 4, 3, 70, 1, 20000},
        {6, "BLOBSANBLOBS", 40, 30, 60, 1, 1500000}, {10, "I LANZ", 60, 60, 8, 1, 210000},
        {14, "DONPANNIK", 12, 12, 55, 5, 150000},   {15, "ULTY MUTT", 50, 50, 65, 0, 3600000},
    };
    for (const auto& r : rows) {
        const RLEVEL& l = g->records.rlevel[r.i];
        EXPECT_EQ(l.name, r.name);
        EXPECT_EQ(l.width, r.w);
        EXPECT_EQ(l.height, r.h);
        EXPECT_EQ(l.black, r.black);
        EXPECT_EQ(l.type, r.type);
        EXPECT_EQ(l.time, r.ms);
    }
    EXPECT_EQ(g->records.rlevel[11].description, "Can you keep your concentration?");
    // Only the first 22 characters of stage 0's description are compared.
    EXPECT_EQ(std::string(g->records.rlevel[0].description.c_str()).substr(0, 22), "For your first test, I");
    // With no Challenge folder under basedir, every plevel keeps an empty name and time 0.
    for (const PLEVEL& p : g->records.plevel) { // no level files: records stay empty
        EXPECT_EQ(p.name, "");
        EXPECT_EQ(p.time, 0u);
    }
}

// A level file is Valid only when CHECK equals the value derived from its stage, title, time and
// size. Changing any of them, or reading it as another stage, makes it Invalid.
TEST(LevelFile, CheckValuesDecideValidAndInvalid) {
    const struct {
        const char* what;
        int stage;
        std::string bytes;
        LevelStatus status;
    } cases[] = {
        {"as written", 0, apple, LevelStatus::Valid},
        {"another stage", 1, apple, LevelStatus::Invalid},
        {"edited CHECK line", 0, with(apple, "12959", "12958"), LevelStatus::Invalid},
        {"edited title", 0, with(apple, "Apple", "Bpple"), LevelStatus::Invalid},
        {"edited time", 0, with(apple, "TIME= 100", "TIME= 101"), LevelStatus::Invalid},
        {"zero size", 0, with(apple, "10 x 10", "0 x 10"), LevelStatus::Invalid},
        {"size above 100", 0, with(apple, "10 x 10", "10 x 1000"), LevelStatus::Invalid},
        {"size line unreadable", 0, with(apple, "GRIDSIZE= 10 x 10", "GRIDSIZE= ten"), LevelStatus::Invalid},
        {"no CHECK line", 0, with(apple, "CHECK= 12959", "CHECK 12959"), LevelStatus::Invalid},
        {"short grid section", 0, apple.substr(0, apple.size() - 10), LevelStatus::Invalid},
        // No time limit checks out as 0 for any title and size: still no stage to play.
        {"time 0, check 0", 0, with(with(apple, "TIME= 100", "TIME= 0"), "CHECK= 12959", "CHECK= 0"),
         LevelStatus::Invalid},
        {"empty time line, check 0", 0, with(with(apple, "TIME= 100", ""), "CHECK= 12959", "CHECK= 0"),
         LevelStatus::Invalid},
        {"blank lines after the grid", 0, apple + "\r\n\r\n", LevelStatus::Valid},
        {"junk after the grid", 0, apple + "junk", LevelStatus::Invalid},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writebytes(dir.file("level.nch"), c.bytes);
        PLEVEL rec;
        rec.description = "old";
        auto grid = std::make_unique<Cells>();
        std::string error;
        EXPECT_EQ(readlevelfile(dir.file("level.nch"), c.stage, rec, &grid->cells, &error), c.status);
        if (c.status == LevelStatus::Valid) {
            EXPECT_EQ(rec.name, "Apple");
            EXPECT_EQ(rec.time, 100000u);
            EXPECT_EQ(rec.width, 10);
            EXPECT_EQ(rec.description, "A fruit.");
            EXPECT_EQ(grid->cells[3][0], 1);
            EXPECT_EQ(grid->cells[1][0], 0);
            EXPECT_EQ(grid->cells[2][1], 1);
        } else {
            // An Invalid record gets name "INVALID" and zero time and size but keeps its
            // description, and an error text is set.
            EXPECT_EQ(rec.name, "INVALID");
            EXPECT_EQ(rec.time, 0u);
            EXPECT_EQ(rec.width, 0);
            EXPECT_EQ(rec.height, 0);
            EXPECT_EQ(rec.description, "old");
            EXPECT_FALSE(error.empty());
        }
    }
    // A width of 0 also gives a check of 0.
    EXPECT_EQ(levelcheck(0, "Apple", 100000, 0, 10), 0);
}

TEST(LevelFile, WriterProducesTheHandWrittenBytes) {
    TempDir dir;
    auto g = makegame();
    for (int i = 0; i < 100; i++) g->realblock[i % 10][i / 10] = i % 3 == 0;
    // Writing stage 0, "Apple", 100 s, the description and the 10 x 10 grid reproduces apple byte
    // for byte, so the writer agrees with the reader on format and check.
    ASSERT_TRUE(writelevelfile(dir.file("a.nch"), 0, "Apple", 100, "A fruit.", 10, 10, g->realblock));
    EXPECT_EQ(readbytes(dir.file("a.nch")), apple);

    // A title whose first byte is above 127 counts as negative; the check still matches.
    ASSERT_TRUE(writelevelfile(dir.file("b.nch"), 9, "\xe9t\xe9", 3600, "", 3, 1, g->realblock));
    PLEVEL rec;
    // Stage 9, a 3 x 1 grid and 3600 s: read back as stage 9 the file is Valid, though its check
    // is negative.
    EXPECT_EQ(readlevelfile(dir.file("b.nch"), 9, rec), LevelStatus::Valid);
    EXPECT_LT(levelcheck(9, "\xe9t\xe9", 3600000, 3, 1), 0);

    std::string error;
    // Refused are stage 16, a 32-character title, a description with a line break and a zero
    // width. None leaves c.nch behind, as the folder listing shows.
    EXPECT_FALSE(writelevelfile(dir.file("c.nch"), 16, "T", 1, "", 1, 1, g->realblock, &error));
    EXPECT_FALSE(writelevelfile(dir.file("c.nch"), 0, std::string(32, 'T'), 1, "", 1, 1, g->realblock, &error));
    EXPECT_FALSE(writelevelfile(dir.file("c.nch"), 0, "T", 1, "two\nlines", 1, 1, g->realblock, &error));
    EXPECT_FALSE(writelevelfile(dir.file("c.nch"), 0, "T", 1, "", 0, 1, g->realblock, &error));
    EXPECT_EQ(listfolder(dir.path), (std::vector<std::string>{"a.nch", "b.nch"}));
}

// Puzzle1.nch is read as stage 0 and is valid. Puzzle2.nch has the same bytes but is read as stage
// 1, so its check fails and it becomes INVALID. With no Puzzle3.nch, plevel[2] keeps its name.
TEST(LevelFile, InitchallengeReadsTheFolder) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("Challenge"));
    writebytes(dir.file("Challenge/Puzzle1.nch"), apple);
    writebytes(dir.file("Challenge/Puzzle2.nch"), apple);
    auto g = makegame();
    g->settings.basedir = dir.path;
    g->records.plevel[2].name = "untouched";
    initchallenge(*g);
    EXPECT_EQ(g->records.plevel[0].name, "Apple");
    EXPECT_EQ(g->records.plevel[0].time, 100000u);
    EXPECT_EQ(g->records.plevel[1].name, "INVALID");
    EXPECT_EQ(g->records.plevel[2].name, "untouched");
    // Files are numbered from 1, so stage 15 maps to Puzzle16.nch.
    EXPECT_EQ(levelpath(*g, 15), dir.path + "/Challenge/Puzzle16.nch");
}

TEST(Colours, Defaults) {
    auto g = makegame();
    g->settings.colour[1] = 5;
    g->settings.blocktype[2] = 3;
    g->settings.blocktypeinfo[1] = 4;
    // initcolours overwrites the values set before. Colour 0 is white and colour 3 is 0. Colours 1
    // and 2 are greys with the same byte (31 and 159) in each of the three channels. blocktype[i]
    // becomes i for 1 and 2, and blocktypeinfo[1] becomes 0.
    initcolours(*g);
    EXPECT_EQ(g->settings.colour[0], 0xFFFFFFu);
    EXPECT_EQ(g->settings.colour[1], 31u + 31u * 256 + 31u * 65536);
    EXPECT_EQ(g->settings.colour[2], 159u + 159u * 256 + 159u * 65536);
    EXPECT_EQ(g->settings.colour[3], 0u);
    EXPECT_EQ(g->settings.blocktype[1], 1);
    EXPECT_EQ(g->settings.blocktype[2], 2);
    EXPECT_EQ(g->settings.blocktypeinfo[1], 0);
}
