// SPDX-License-Identifier: GPL-3.0-or-later
// High-score file (version 1 and 0) and Minegram best times.
#include "filetest.h"

using namespace tessels;

namespace {

// Builds a 20-entry high-score file with CRLF line ends. Version 1 starts with "v1" and has seven
// numbers per entry (score, width, height, black, pattern, rules, time). Version 0 has no header
// and six numbers, lacking rules. Entry 1 has an empty name, and entries 2 to 19 are "None" with
// zeros.
std::string hiscorefile(bool version1) {
    std::string s = version1 ? "v1\r\n" : "";
    s += "Ann\r\n";
    s += version1 ? "4000 20 15 60 3 2 3725000\r\n" : "4000 20 15 60 3 3725000\r\n";
    s += "\r\n"; // an empty name
    s += version1 ? "1200 10 10 50 0 0 61000\r\n" : "1200 10 10 50 0 61000\r\n";
    for (int i = 2; i < 20; i++) s += version1 ? "None\r\n0 0 0 0 0 0 0\r\n" : "None\r\n0 0 0 0 0 0\r\n";
    return s;
}

// A "MinegramTimes 1" header, then a name line and a time line for each of the three levels.
const std::string times = "MinegramTimes 1\r\nAda\r\n41\r\nBo\r\n250\r\nAnonymous\r\n599\r\n";

} // namespace

TEST(Hiscores, Version1ReadsAndWritesTheSameBytes) {
    TempDir dir;
    writebytes(dir.file("hiscores.dat"), hiscorefile(true));
    HISCORE table[20];
    // loadhiscores reports 1 for a file it reads.
    ASSERT_EQ(loadhiscores(table, dir.file("hiscores.dat")), 1);
    EXPECT_EQ(table[0].name, "Ann");
    EXPECT_EQ(table[0].score, 4000);
    EXPECT_EQ(table[0].width, 20);
    EXPECT_EQ(table[0].height, 15);
    EXPECT_EQ(table[0].black, 60);
    EXPECT_EQ(table[0].pattern, 3);
    EXPECT_EQ(table[0].rules, 2);
    EXPECT_EQ(table[0].time, 3725000u);
    EXPECT_EQ(table[1].name, "");
    EXPECT_EQ(table[1].time, 61000u);
    EXPECT_EQ(table[19].name, "None");
    // Saving the loaded table must give back the same bytes, so names, numbers and CRLF line ends
    // all round-trip.
    ASSERT_TRUE(savehiscores(table, dir.file("again.dat")));
    EXPECT_EQ(readbytes(dir.file("again.dat")), hiscorefile(true));
}

TEST(Hiscores, Version0KeepsTheRulesFields) {
    TempDir dir;
    writebytes(dir.file("hiscores.dat"), hiscorefile(false));
    HISCORE table[20];
    // A version 0 file has no rules field, so the loader leaves table[0].rules at this 4. table[1]
    // was never set and stays at 0.
    table[0].rules = 4;
    ASSERT_EQ(loadhiscores(table, dir.file("hiscores.dat")), 1);
    EXPECT_EQ(table[0].name, "Ann");
    EXPECT_EQ(table[0].pattern, 3);
    EXPECT_EQ(table[0].time, 3725000u);
    EXPECT_EQ(table[0].rules, 4);
    EXPECT_EQ(table[1].score, 1200);
    EXPECT_EQ(table[1].rules, 0);
}

TEST(Hiscores, NamesCutIndicesKeptInTablesShortFileKeepsTheRest) {
    TempDir dir;
    // Trace: the 40-character name is cut to 31. Its numbers read as pattern 9 and rules -3, but
    // the entry ends with pattern 5 and rules 0. "Ben" with only "7 2" gets score 7, width 2
    // (replacing 33) and height 0. The file ends there, so table[2] keeps "Keep".
    writebytes(dir.file("hiscores.dat"), "v1\r\n" + std::string(40, 'x') + "\r\n5 1 1 1 9 -3 10\r\nBen\r\n7 2\r\n");
    HISCORE table[20];
    table[1].width = 33;
    table[2].name = "Keep";
    ASSERT_EQ(loadhiscores(table, dir.file("hiscores.dat")), 1);
    EXPECT_EQ(table[0].name, std::string(31, 'x'));
    EXPECT_EQ(table[0].pattern, 5);
    EXPECT_EQ(table[0].rules, 0);
    EXPECT_EQ(table[1].name, "Ben");
    EXPECT_EQ(table[1].score, 7);
    EXPECT_EQ(table[1].width, 2);
    EXPECT_EQ(table[1].height, 0);
    EXPECT_EQ(table[2].name, "Keep");
}

// With neither file in basedir, inithiscores overwrites the values set before. Every high score
// becomes "None"/0 and every best time "Anonymous"/599. Once both files exist, a second call reads
// them.
TEST(Hiscores, DefaultsWhenTheFilesAreMissing) {
    TempDir dir;
    auto g = makegame();
    g->settings.basedir = dir.path;
    g->records.hiscore[5].score = 9;
    g->records.nonohiscore[1].name = "x";
    g->records.nonohiscore[1].time = 5;
    inithiscores(*g);
    for (const HISCORE& e : g->records.hiscore) {
        EXPECT_EQ(e.name, "None");
        EXPECT_EQ(e.score, 0);
    }
    for (const NONOHISCORE& r : g->records.nonohiscore) {
        EXPECT_EQ(r.name, "Anonymous");
        EXPECT_EQ(r.time, 599);
    }
    writebytes(dir.file("mgtimes.dat"), times);
    writebytes(dir.file("hiscores.dat"), hiscorefile(true));
    inithiscores(*g);
    EXPECT_EQ(g->records.hiscore[0].name, "Ann");
    EXPECT_EQ(g->records.nonohiscore[0].name, "Ada");
}

TEST(BestTimes, ReadsAndWritesTheSameBytes) {
    TempDir dir;
    writebytes(dir.file("mgtimes.dat"), times);
    NONOHISCORE table[3];
    // A present file loads and round-trips byte for byte, while a missing file makes
    // loadnonohiscores return false.
    ASSERT_TRUE(loadnonohiscores(table, dir.file("mgtimes.dat")));
    EXPECT_EQ(table[0].name, "Ada");
    EXPECT_EQ(table[0].time, 41);
    EXPECT_EQ(table[1].name, "Bo");
    EXPECT_EQ(table[1].time, 250);
    ASSERT_TRUE(savenonohiscores(table, dir.file("again.dat")));
    EXPECT_EQ(readbytes(dir.file("again.dat")), times);
    EXPECT_FALSE(loadnonohiscores(table, dir.file("missing.dat")));
}

// Every case stops after level 1. That entry is read, level 2 gets the default "Anonymous"/599,
// and level 3 keeps the "Keep"/7 preset below. A CR alone reads as an empty name, and a
// 40-character name is cut to 31.
TEST(BestTimes, EarlyEndGivesOneDefaultAndKeepsTheRest) {
    const struct {
        const char* what;
        std::string bytes;
        const char* names[3];
        int times[3];
    } cases[] = {
        {"empty line after level 1", "MinegramTimes 1\r\nAda\r\n41\r\n\n", {"Ada", "Anonymous", "Keep"}, {41, 599, 7}},
        {"end of file after level 1", "MinegramTimes 1\r\nAda\r\n41\r\n", {"Ada", "Anonymous", "Keep"}, {41, 599, 7}},
        {"a CR alone is a name", "MinegramTimes 1\r\n\r\n12\r\n\n", {"", "Anonymous", "Keep"}, {12, 599, 7}},
        {"long names are cut", "MinegramTimes 1\r\n" + std::string(40, 'q') + "\r\n9\r\n\n",
         {"qqqqqqqqqqqqqqqqqqqqqqqqqqqqqqq", "Anonymous", "Keep"}, {9, 599, 7}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writebytes(dir.file("mgtimes.dat"), c.bytes);
        NONOHISCORE table[3];
        // Presetting every entry makes it visible which entries the loader wrote and which it left
        // alone.
        for (NONOHISCORE& r : table) {
            r.name = "Keep";
            r.time = 7;
        }
        ASSERT_TRUE(loadnonohiscores(table, dir.file("mgtimes.dat")));
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(table[i].name, c.names[i]);
            EXPECT_EQ(table[i].time, c.times[i]);
        }
    }
}
