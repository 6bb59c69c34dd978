// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: all lines, older layouts, the progress check, clamping and short files.
#include "filetest.h"

using namespace tessels;

namespace {

// The 32 lines of the fixed layout, which every older reader reads.
const std::string oldsettings =
    "Do not edit - you have been warned!\r\nv1.3\r\nGRIDSIZE= 15 x 12\r\nBLACK= 55\r\nFIX AMBIGUITIES= 0\r\n"
    "Zoe\r\nTOLERANCE= 40\r\nBLOCKSIZE= 20\r\nFIX TEXT WIDTH= 0\r\nFONT SIZE= 10\r\nAUTO FONT SIZE= 0\r\n"
    "LINE SELECTOR POS= 1\r\nHIGHLIGHT CLUES= 0\r\nFIX BY ADD= 2\r\nRANDOM TYPE= 4\r\nSWAP BUTTONS= 1\r\n"
    "AUTO SIZE= 0\r\nRULES= 3\r\nRDIFF= 4\r\nSHOW TIMER= 1\r\nCHECK 1= 1\r\nCHECK 2= 0\r\nCHECK 3= 1237\r\n"
    "/home/zoe/pictures\r\n/home/zoe/games\r\nCOLOUR SETTINGS= 3 1 5 2\r\n10 20 30\r\n255 0 128\r\n1 2 3\r\n"
    "0 0 0\r\nBlocks/Red.gif\r\n\r\n";
// The same with the named lines of later options after them.
const std::string settings = oldsettings + "PROVE UNIQUE= 1\r\nIMAGE INVERT= 1\r\nNO GUESSING= 1\r\n";

// The settings text with the first occurrence of `from` replaced.
std::string with(std::string s, const std::string& from, const std::string& to) {
    size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

struct SettingsFixture : testing::Test {
    TempDir dir;
    std::unique_ptr<Game> g = makegame();
    int load(const std::string& bytes) {
        writebytes(dir.file("WTessels.ini"), bytes);
        g->settings.basedir = dir.path;
        return loadsettings(*g);
    }
};

} // namespace

TEST_F(SettingsFixture, ReadsEveryLineAndWritesTheSameBytes) {
    g->settings.blpicpath[2] = "old.gif";
    ASSERT_EQ(load(settings), 1);
    EXPECT_EQ(g->xblocks, 15);
    EXPECT_EQ(g->yblocks, 12);
    EXPECT_EQ(g->settings.blackpct, 55);
    EXPECT_EQ(g->settings.fixambigs, 0);
    EXPECT_EQ(g->records.lastname, "Zoe");
    EXPECT_EQ(g->settings.tolerance, 40);
    EXPECT_EQ(g->settings.blocksize, 20);
    EXPECT_EQ(g->settings.fixtwidth, 0);
    EXPECT_EQ(g->settings.fontsize, 10);
    EXPECT_EQ(g->settings.autofontsize, 0);
    EXPECT_EQ(g->settings.lineselpos, 1);
    EXPECT_EQ(g->settings.highlight, 0);
    EXPECT_EQ(g->settings.fixbyadd, 2);
    EXPECT_EQ(g->settings.randomtype, 4);
    EXPECT_EQ(g->settings.swapbuttons, 1);
    EXPECT_EQ(g->settings.autosize, 0);
    EXPECT_EQ(g->settings.rules, 3);
    EXPECT_EQ(g->settings.rdiff, 4);
    EXPECT_EQ(g->settings.showtimer, 1);
    EXPECT_EQ(g->records.rchallenge, 1);
    EXPECT_EQ(g->records.pchallenge, 0);
    EXPECT_EQ(g->settings.imagedir, "/home/zoe/pictures");
    EXPECT_EQ(g->settings.gamedir, "/home/zoe/games");
    EXPECT_EQ(g->settings.blocktype[1], 3);
    EXPECT_EQ(g->settings.blocktype[2], 1);
    EXPECT_EQ(g->settings.blocktypeinfo[1], 5);
    EXPECT_EQ(g->settings.blocktypeinfo[2], 2);
    EXPECT_EQ(g->settings.colour[0], 10u + 20u * 256 + 30u * 65536);
    EXPECT_EQ(g->settings.colour[1], 255u + 128u * 65536);
    EXPECT_EQ(g->settings.colour[2], 1u + 2u * 256 + 3u * 65536);
    EXPECT_EQ(g->settings.colour[3], 0u);
    EXPECT_EQ(g->settings.blpicpath[1], "Blocks/Red.gif");
    EXPECT_EQ(g->settings.blpicpath[2], "");
    EXPECT_EQ(g->settings.proveunique, 1);
    EXPECT_EQ(g->settings.imageinvert, 1);
    EXPECT_EQ(g->settings.noguessing, 1);

    ASSERT_TRUE(savesettings(*g, dir.file("again.ini")));
    EXPECT_EQ(readbytes(dir.file("again.ini")), settings);
}

TEST_F(SettingsFixture, OlderLayoutsWithoutVersionAndOptionalLines) {
    std::string old = with(settings, "v1.3\r\n", "");
    old = with(old, "SWAP BUTTONS= 1\r\n", "");
    old = with(old, "RULES= 3\r\nRDIFF= 4\r\n", "");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"grid size on line 2", old},
        {"another version line and one more line", with(old, "GRIDSIZE", "v0.9\r\nextra\r\nGRIDSIZE")},
        {"only an RDIFF-less RULES line", with(old, "SHOW TIMER", "RULES= 3\r\nSHOW TIMER")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g = makegame();
        g->settings.swapbuttons = 0;
        g->settings.rdiff = 2;
        ASSERT_EQ(load(c.bytes), 1);
        EXPECT_EQ(g->xblocks, 15);
        EXPECT_EQ(g->settings.swapbuttons, 0);
        EXPECT_EQ(g->settings.rdiff, 2);
        EXPECT_EQ(g->settings.autosize, 0);
        EXPECT_EQ(g->settings.showtimer, 1);
        EXPECT_EQ(g->records.rchallenge, 1);
        EXPECT_EQ(g->settings.blpicpath[1], "Blocks/Red.gif");
    }
    EXPECT_EQ(g->settings.rules, 3);
}

TEST_F(SettingsFixture, LaterOptionsAreNamedLinesAfterTheOldLayout) {
    // A file of the old layout loads with the proof off.
    g->settings.proveunique = 0;
    ASSERT_EQ(load(oldsettings), 1);
    EXPECT_EQ(g->settings.proveunique, 0);
    EXPECT_EQ(g->settings.blpicpath[1], "Blocks/Red.gif");
    // Saved again, its 32 lines come first unchanged, so an older reader finds every value.
    ASSERT_TRUE(savesettings(*g, dir.file("again.ini")));
    EXPECT_EQ(g->settings.noguessing, 0);
    EXPECT_EQ(readbytes(dir.file("again.ini")), oldsettings + "PROVE UNIQUE= 0\r\nIMAGE INVERT= 0\r\nNO GUESSING= 0\r\n");

    // A round trip keeps the proof, the fix method "Prove unique" and the image dialog's Invert.
    g->settings.proveunique = 1;
    g->settings.fixbyadd = FIX_PROVE;
    g->settings.imageinvert = 1;
    g->settings.noguessing = 1;
    ASSERT_TRUE(savesettings(*g, dir.file("again.ini")));
    g = makegame();
    ASSERT_EQ(loadsettings(*g, dir.file("again.ini")), 1);
    EXPECT_EQ(g->settings.proveunique, 1);
    EXPECT_EQ(g->settings.fixbyadd, FIX_PROVE);
    EXPECT_EQ(g->settings.imageinvert, 1);
    EXPECT_EQ(g->settings.noguessing, 1);

    // Named lines may come in any order; unknown ones are skipped and values clamped.
    const struct {
        std::string tail;
        int expect, invert, noguess = 0;
    } cases[] = {
        {"LATER OPTION= 4\r\nPROVE UNIQUE= 1\r\n", 1, 0},
        {"PROVE UNIQUE= 9\r\nLATER OPTION= 4\r\n", 1, 0},
        {"PROVE UNIQUE= -2\r\n", 0, 0},
        {"PROVE UNIQUE= x\r\n", 0, 0},
        {"PROVE UNIQUE=", 0, 0},
        {"IMAGE INVERT= 1\r\nPROVE UNIQUE= 1\r\n", 1, 1},
        {"IMAGE INVERT= 7\r\n", 0, 1},
        {"IMAGE INVERT= -1\r\nLATER OPTION= 4\r\n", 0, 0},
        {"NO GUESSING= 1\r\nLATER OPTION= 4\r\n", 0, 0, 1},
        {"PROVE UNIQUE= 1\r\nIMAGE INVERT= 1\r\nNO GUESSING= 1\r\n", 1, 1, 1},
        {"NO GUESSING= 5\r\n", 0, 0, 1},
        {"NO GUESSING= -3\r\nPROVE UNIQUE= 1\r\n", 1, 0, 0},
        {"NO GUESSING=", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tail);
        g->settings.proveunique = 0;
        g->settings.imageinvert = 0;
        g->settings.noguessing = 0;
        ASSERT_EQ(load(oldsettings + c.tail), 1);
        EXPECT_EQ(g->settings.proveunique, c.expect);
        EXPECT_EQ(g->settings.imageinvert, c.invert);
        EXPECT_EQ(g->settings.noguessing, c.noguess);
        EXPECT_EQ(g->settings.blpicpath[1], "Blocks/Red.gif");
    }
}

TEST(ChallengeCheck, KnownValues) {
    EXPECT_EQ(challengecheck(0, 0), 974);
    EXPECT_EQ(challengecheck(1, 0), 1237);
}

TEST_F(SettingsFixture, ProgressKeptOnlyWhenTheCheckMatches) {
    const struct {
        const char* lines;
        int r, p;
    } cases[] = {
        {"CHECK 1= 0\r\nCHECK 2= 0\r\nCHECK 3= 974\r\n", 0, 0},
        {"CHECK 1= 1\r\nCHECK 2= 0\r\nCHECK 3= 1237\r\n", 1, 0},
        {"CHECK 1= 1\r\nCHECK 2= 0\r\nCHECK 3= 974\r\n", 0, 0},
        {"CHECK 1= 5\r\nCHECK 2= 5\r\nCHECK 3= 1237\r\n", 0, 0},
        {"CHECK 1= 1\r\nCHECK 2= 0\r\nCHECK 3 = x\r\n", 0, 0},
        {"CHECK 1= -7\r\nCHECK 2= 0\r\nCHECK 3= 0\r\n", 0, 0},
        {"CHECK 1= 99999\r\nCHECK 2= 99999\r\nCHECK 3= 0\r\n", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        g->records.rchallenge = 7;
        g->records.pchallenge = 7;
        load(with(settings, "CHECK 1= 1\r\nCHECK 2= 0\r\nCHECK 3= 1237\r\n", c.lines));
        EXPECT_EQ(g->records.rchallenge, c.r);
        EXPECT_EQ(g->records.pchallenge, c.p);
    }
    g->records.rchallenge = 16;
    g->records.pchallenge = 9;
    ASSERT_TRUE(savesettings(*g, dir.file("WTessels.ini")));
    g->records.rchallenge = g->records.pchallenge = 0;
    load(readbytes(dir.file("WTessels.ini")));
    EXPECT_EQ(g->records.rchallenge, 16);
    EXPECT_EQ(g->records.pchallenge, 9);
}

TEST_F(SettingsFixture, ValuesOutOfRangeAreClamped) {
    std::string s = with(settings, "GRIDSIZE= 15 x 12", "GRIDSIZE= 1 x 500");
    s = with(s, "BLACK= 55", "BLACK= 101");
    s = with(s, "BLOCKSIZE= 20", "BLOCKSIZE= 3");
    s = with(s, "FONT SIZE= 10", "FONT SIZE= 200");
    s = with(s, "LINE SELECTOR POS= 1", "LINE SELECTOR POS= 9");
    s = with(s, "FIX BY ADD= 2", "FIX BY ADD= -1");
    s = with(s, "RANDOM TYPE= 4", "RANDOM TYPE= 6");
    s = with(s, "SWAP BUTTONS= 1", "SWAP BUTTONS= 0x10");
    s = with(s, "RULES= 3", "RULES= 5");
    s = with(s, "COLOUR SETTINGS= 3 1 5 2", "COLOUR SETTINGS= 0 4 6 -1");
    s = with(s, "10 20 30", "300 -5 256");
    ASSERT_EQ(load(s), 1);
    EXPECT_EQ(g->xblocks, 2);
    EXPECT_EQ(g->yblocks, 99);
    EXPECT_EQ(g->settings.blackpct, 100);
    EXPECT_EQ(g->settings.blocksize, 7);
    EXPECT_EQ(g->settings.fontsize, 99);
    EXPECT_EQ(g->settings.lineselpos, 3);
    EXPECT_EQ(g->settings.fixbyadd, 0);
    EXPECT_EQ(g->settings.randomtype, 5);
    EXPECT_EQ(g->settings.swapbuttons, 1);
    EXPECT_EQ(g->settings.rules, 4);
    EXPECT_EQ(g->settings.blocktype[1], 1);
    EXPECT_EQ(g->settings.blocktype[2], 3);
    EXPECT_EQ(g->settings.blocktypeinfo[1], 5);
    EXPECT_EQ(g->settings.blocktypeinfo[2], 0);
    EXPECT_EQ(g->settings.colour[0], 255u + 255u * 65536);
}

TEST_F(SettingsFixture, NamesCutTo31AndEmptyNameKeepsTheOld) {
    const std::string n31(31, 'n');
    g->records.lastname = "Old";
    load(with(settings, "Zoe", ""));
    EXPECT_EQ(g->records.lastname, "Old");
    load(with(settings, "Zoe", n31 + "XYZ"));
    EXPECT_EQ(g->records.lastname, n31);
    ASSERT_TRUE(savesettings(*g, dir.file("WTessels.ini")));
    g->records.lastname = "";
    load(readbytes(dir.file("WTessels.ini")));
    EXPECT_EQ(g->records.lastname, n31);
}

TEST_F(SettingsFixture, ShortFilesChangeOnlyTheLinesPresent) {
    g->settings.tolerance = 77;
    g->records.rchallenge = 3;
    g->records.pchallenge = 2;
    g->settings.gamedir = "/before";
    load(settings.substr(0, settings.find("Zoe")));
    EXPECT_EQ(g->settings.fixambigs, 0);
    EXPECT_EQ(g->records.lastname, "");
    EXPECT_EQ(g->settings.tolerance, 77);
    EXPECT_EQ(g->records.rchallenge, 3);
    EXPECT_EQ(g->settings.gamedir, "/before");

    load(settings.substr(0, settings.find("CHECK 2")));
    EXPECT_EQ(g->settings.tolerance, 40);
    EXPECT_EQ(g->records.rchallenge, 0); // progress that cannot be checked is not kept
    EXPECT_EQ(g->settings.gamedir, "/before");

    auto h = makegame();
    const std::string before = gamestate(*h);
    writebytes(dir.file("empty.ini"), "");
    EXPECT_EQ(loadsettings(*h, dir.file("empty.ini")), 1);
    EXPECT_EQ(loadsettings(*h, dir.file("missing.ini")), 0);
    EXPECT_TRUE(gamestate(*h) == before);
}
