// SPDX-License-Identifier: GPL-3.0-or-later
// Every reader fed every prefix and byte-corrupted copies of a valid file: no crash, and
// either a refusal that changes nothing or an accepted file whose values are all in range.
#include "filetest.h"
#include "support/testgame.h"

#include <functional>

using namespace tessels;
using namespace std::string_literals;

namespace {

const std::string puzzle = "Tree\r\nGRIDSIZE= 3 x 2\r\nDIFFICULTY= 4\r\nAnne\r\nC\r\nCOMPLETED= 37\r\n" +
                           cells({"#.#", ".##"}) + "\r\n";
const std::string ticks = "1\r\n\x00\r\n1\r\n\x00\r\n1\r\n\x01\r\n2\r\n\x01\x00\r\n1\r\n\x00\r\n"s;
const std::string randomgame = "-1500\r\nGAMETYPE= 2\r\nRULES= 2\r\nLIVES= 4\r\nGRIDSIZE= 3 x 2\r\n" +
                               cells({"#.#", ".##"}) + "\r\n" + cells({"#2.", "..#"}) + "\r\n" + ticks;
const std::string filegame = "900\r\nGAMETYPE= 1\r\np.tsl\r\n" + cells({"#2.", "..#"}) + "\r\n" + ticks;
const std::string settings =
    "Do not edit - you have been warned!\r\nv1.3\r\nGRIDSIZE= 15 x 12\r\nBLACK= 55\r\nFIX AMBIGUITIES= 0\r\n"
    "Zoe\r\nTOLERANCE= 40\r\nBLOCKSIZE= 20\r\nFIX TEXT WIDTH= 0\r\nFONT SIZE= 10\r\nAUTO FONT SIZE= 0\r\n"
    "LINE SELECTOR POS= 1\r\nHIGHLIGHT CLUES= 0\r\nFIX BY ADD= 2\r\nRANDOM TYPE= 4\r\nSWAP BUTTONS= 1\r\n"
    "AUTO SIZE= 0\r\nRULES= 3\r\nRDIFF= 4\r\nSHOW TIMER= 1\r\nCHECK 1= 1\r\nCHECK 2= 0\r\nCHECK 3= 1237\r\n"
    "/p\r\n/g\r\nCOLOUR SETTINGS= 3 1 5 2\r\n10 20 30\r\n255 0 128\r\n1 2 3\r\n0 0 0\r\nB.gif\r\n\r\n"
    "PROVE UNIQUE= 1\r\n";
const std::string hiscores = "v1\r\nAnn\r\n4000 20 15 60 3 2 3725000\r\nBo\r\n99 5 5 10 5 4 7\r\n";
const std::string times = "MinegramTimes 1\r\nAda\r\n41\r\nBo\r\n250\r\nCy\r\n599\r\n";

// Calls `fn` with every prefix of `bytes` and with copies where one byte is replaced or removed.
void variants(const std::string& bytes, const std::function<void(const std::string&)>& fn) {
    for (size_t n = 0; n < bytes.size(); n++) fn(bytes.substr(0, n));
    for (size_t i = 0; i < bytes.size(); i++) {
        for (char c : {'\0', '\n', '\r', '7', '\xff'}) {
            std::string v = bytes;
            v[i] = c;
            fn(v);
        }
        std::string v = bytes;
        fn(v.erase(i, 1));
    }
}

bool within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

// Cells outside the used area are 0 and every cell holds at most `most`.
bool gridsound(const Game& g, const Grid& grid, int most) {
    for (int x = 0; x < MAXGRID; x++)
        for (int y = 0; y < MAXGRID; y++) {
            bool inside = x < g.xblocks && y < g.yblocks;
            if (grid[x][y] < 0 || grid[x][y] > most || (!inside && grid[x][y] != 0)) return false;
        }
    return true;
}

} // namespace

TEST(Robustness, PuzzleFiles) {
    TempDir dir;
    auto g = makegame();
    int accepted = 0, refused = 0;
    variants(puzzle, [&](const std::string& bytes) {
        writebytes(dir.file("p.tsl"), bytes);
        std::string before = gamestate(*g), error;
        if (loadpuzzlefile(*g, dir.file("p.tsl"), &error)) {
            accepted++;
            ASSERT_TRUE(within(g->xblocks, 1, 100) && within(g->yblocks, 1, 100));
            ASSERT_TRUE(gridsound(*g, g->realblock, 255));
        } else {
            refused++;
            ASSERT_FALSE(error.empty());
            ASSERT_TRUE(gamestate(*g) == before);
        }
        PuzzleHeader h;
        readpuzzleheader(dir.file("p.tsl"), h);
    });
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

TEST(Robustness, SavedGames) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("Puzzles"));
    writebytes(dir.file("Puzzles/p.tsl"), puzzle);
    TestGame t;
    Game* g = &t.g;
    g->settings.nonodir = dir.file("Puzzles");
    int accepted = 0, refused = 0;
    for (const std::string& fixture : {randomgame, filegame}) {
        variants(fixture, [&](const std::string& bytes) {
            writebytes(dir.file("g.sav"), bytes);
            t.sh.log.clear();
            std::string before = gamestate(*g), error;
            if (loadgame(*g, dir.file("g.sav"), &error)) {
                accepted++;
                ASSERT_EQ(g->playing, PLAY_PUZZLE);
                ASSERT_TRUE(within(g->xblocks, 1, 100) && within(g->yblocks, 1, 100));
                ASSERT_TRUE(within(g->settings.rules, 0, 4));
                ASSERT_TRUE(gridsound(*g, g->block, CELL_WRONGFLAG));
                for (int x = 0; x < g->xblocks; x++)
                    for (int k = 0; k < MAXCLUES; k++) ASSERT_TRUE(within(g->vclues.line[x].clue[k].ticked, 0, 1));
            } else {
                refused++;
                ASSERT_FALSE(error.empty());
                ASSERT_TRUE(gamestate(*g) == before);
                ASSERT_TRUE(t.sh.log.empty());
            }
        });
    }
    EXPECT_GT(accepted, 0);
    EXPECT_GT(refused, 0);
}

TEST(Robustness, Settings) {
    TempDir dir;
    auto g = makegame();
    variants(settings, [&](const std::string& bytes) {
        writebytes(dir.file("WTessels.ini"), bytes);
        ASSERT_EQ(loadsettings(*g, dir.file("WTessels.ini")), 1);
        ASSERT_TRUE(within(g->xblocks, 2, 99) && within(g->yblocks, 2, 99));
        ASSERT_TRUE(within(g->settings.blackpct, 0, 100) && within(g->settings.tolerance, 0, 100));
        ASSERT_TRUE(within(g->settings.blocksize, 7, 99) && within(g->settings.fontsize, 5, 99));
        for (int32_t flag : {g->settings.fixambigs, g->settings.fixtwidth, g->settings.autofontsize, g->settings.highlight, g->settings.swapbuttons, g->settings.autosize,
                             g->settings.showtimer, g->settings.proveunique, g->settings.imageinvert})
            ASSERT_TRUE(within(flag, 0, 1));
        ASSERT_TRUE(within(g->settings.lineselpos, 0, 3) && within(g->settings.fixbyadd, 0, 3) && within(g->settings.randomtype, 0, 5));
        ASSERT_TRUE(within(g->settings.rules, 0, 4) && within(g->settings.rdiff, 0, 4));
        ASSERT_TRUE(within(g->records.rchallenge, 0, 16) && within(g->records.pchallenge, 0, 16));
        for (int k = 1; k <= 2; k++)
            ASSERT_TRUE(within(g->settings.blocktype[k], 1, 3) && within(g->settings.blocktypeinfo[k], 0, 5));
        for (uint32_t c : g->settings.colour) ASSERT_LE(c, 0xFFFFFFu);
        ASSERT_LE(g->records.lastname.str().size(), 31u);
    });
}

TEST(Robustness, HighScoresAndBestTimes) {
    TempDir dir;
    variants(hiscores, [&](const std::string& bytes) {
        writebytes(dir.file("h.dat"), bytes);
        HISCORE table[20];
        ASSERT_EQ(loadhiscores(table, dir.file("h.dat")), 1);
        for (const HISCORE& e : table) {
            ASSERT_TRUE(within(e.pattern, 0, 5) && within(e.rules, 0, 4));
            ASSERT_LE(e.name.str().size(), 31u);
        }
    });
    variants(times, [&](const std::string& bytes) {
        writebytes(dir.file("t.dat"), bytes);
        NONOHISCORE table[3];
        ASSERT_TRUE(loadnonohiscores(table, dir.file("t.dat")));
        for (const NONOHISCORE& r : table) ASSERT_LE(r.name.str().size(), 31u);
    });
}

TEST(Robustness, LevelFiles) {
    TempDir dir;
    auto g = makegame();
    for (int i = 0; i < 6; i++) g->realblock[i % 3][i / 3] = i % 2;
    ASSERT_TRUE(writelevelfile(dir.file("l.nch"), 4, "Stage", 90, "Text", 3, 2, g->realblock));
    const std::string level = readbytes(dir.file("l.nch"));
    int valid = 0, invalid = 0;
    variants(level, [&](const std::string& bytes) {
        writebytes(dir.file("l.nch"), bytes);
        PLEVEL rec;
        LevelStatus s = readlevelfile(dir.file("l.nch"), 4, rec, &g->tempblock);
        ASSERT_NE(s, LevelStatus::Missing);
        if (s == LevelStatus::Valid) {
            valid++;
            ASSERT_TRUE(within(rec.width, 1, 100) && within(rec.height, 1, 100));
        } else {
            invalid++;
            ASSERT_EQ(rec.name, "INVALID");
            ASSERT_TRUE(rec.time == 0 && rec.width == 0 && rec.height == 0);
        }
    });
    EXPECT_GT(valid, 0);
    EXPECT_GT(invalid, 0);
}
