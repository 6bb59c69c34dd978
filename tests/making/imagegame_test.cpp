// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures to puzzles: sampling, threshold, inversion, the ratio rule, and
// playing or editing the preview.
#include "engine/engine.h"
#include "making/making.h"
#include "support/testgame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace tessels {
namespace {

// A w x h picture of one colour, with a few pixels set otherwise.
struct Pic {
    int w, h;
    std::vector<uint32_t> px;
    Pic(int width, int height, uint32_t fill) : w(width), h(height), px(width * height, fill) {}
    Pic& set(int x, int y, uint32_t c) {
        px[y * w + x] = c;
        return *this;
    }
    PixelView view() const { return PixelView{px.data(), w, h, w}; }
};

struct GridBox { Grid cells = {}; };

std::vector<std::string> sample(const Pic& p, int nx, int ny, int tolerance, bool inv) {
    auto g = makegame();
    g->xblocks = nx;
    g->yblocks = ny;
    makegridfromimage(p.view(), g->tempblock, nx, ny, tolerance, inv);
    return gridrows(*g, g->tempblock);
}

const std::vector<std::string> white3x2 = {"...", "..."};
const std::vector<std::string> black3x2 = {"###", "###"};

TEST(MakeGridFromImage, WhiteAndBlackPicturesAtTheTolerances) {
    struct Case { uint32_t colour; int tolerance; bool inv; std::vector<std::string> expect; };
    const Case cases[] = {
        {0xFFFFFF, 50, false, white3x2}, {0xFFFFFF, 50, true, black3x2}, // white, and inverted
        {0x000000, 50, false, black3x2}, {0x000000, 50, true, white3x2},
        {0xFFFFFF, 0, false, black3x2},  {0x000000, 100, false, white3x2}, // tolerance 0 / 100
        {0xFFFFFF, 0, true, white3x2},   {0x000000, 100, true, black3x2},
        {0xFF000000, 50, false, black3x2}, // only the low 24 bits count
    };
    for (const Case& c : cases) EXPECT_EQ(sample(Pic(9, 4, c.colour), 3, 2, c.tolerance, c.inv), c.expect);
}

TEST(MakeGridFromImage, BrightnessHalvesEachComponentBeforeAdding) {
    struct Case { uint32_t colour; int tolerance; bool black; };
    const Case cases[] = {
        {0x7F7F7F, 50, true},  // 6 x 63 = 378 < 383
        {0x808080, 50, false}, // 6 x 64 = 384
        {0x0F0F11, 94, true},  // halves 7, 7, 8 give 44 < 46; whole values would give 47
        {0x0F0F13, 94, false}, // halves 7, 7, 9 give 46
        {0xFF0000, 67, false}, // red alone: 2 x 127 = 254 against 253
        {0xFF0000, 66, true},  // against 260
        {0x010101, 100, false}, // brightness 0 is not below threshold 0
        {0x010101, 99, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sample(Pic(1, 1, c.colour), 1, 1, c.tolerance, false)[0], c.black ? "#" : ".")
            << std::hex << c.colour << std::dec << " at " << c.tolerance;
}

TEST(MakeGridFromImage, SamplesThePixelUnderEachCellsCentre) {
    // 5 x 3 pixels into 2 x 2 cells: columns trunc(5 x 0.5) / 2 = 1 and trunc(5 x 1.5) / 2 = 3,
    // rows trunc(3 x 0.5) / 2 = 0 and trunc(3 x 1.5) / 2 = 2.
    const int sx[2] = {1, 3}, sy[2] = {0, 2};
    for (int cx = 0; cx < 2; cx++)
        for (int cy = 0; cy < 2; cy++) {
            Pic p(5, 3, 0xFFFFFF);
            p.set(sx[cx], sy[cy], 0);
            std::vector<std::string> expect = {"..", ".."};
            expect[cy][cx] = '#';
            EXPECT_EQ(sample(p, 2, 2, 50, false), expect);
        }
    // Every other pixel black: the samples above still read white.
    Pic q(5, 3, 0);
    for (int x : sx)
        for (int y : sy) q.set(x, y, 0xFFFFFF);
    EXPECT_EQ(sample(q, 2, 2, 50, false), (std::vector<std::string>{"..", ".."}));
}

TEST(MakeGridFromImage, UpscalesAndLeavesCellsOutsideTheArea) {
    Pic p(2, 1, 0xFFFFFF);
    p.set(0, 0, 0);
    auto g = makegame();
    g->tempblock[5][0] = 7;
    makegridfromimage(p.view(), g->tempblock, 4, 3, 50, false);
    g->xblocks = 4;
    g->yblocks = 3;
    EXPECT_EQ(gridrows(*g, g->tempblock), (std::vector<std::string>{"##..", "##..", "##.."}));
    EXPECT_EQ(g->tempblock[5][0], 7);
}

TEST(MakeGridFromImage, StrideIsHonoured) {
    // A 2 x 2 picture inside rows of 3 pixels whose spare pixel is black.
    const uint32_t px[] = {0xFFFFFF, 0, 0, 0, 0xFFFFFF, 0};
    auto g = makegame();
    makegridfromimage(PixelView{px, 2, 2, 3}, g->tempblock, 2, 2, 50, false);
    g->xblocks = g->yblocks = 2;
    EXPECT_EQ(gridrows(*g, g->tempblock), (std::vector<std::string>{".#", "#."}));
}

TEST(KeepRatio, Examples) {
    struct Case { int pw, ph, w, expectw, expecth; };
    const Case cases[] = {
        {200, 100, 30, 30, 15}, {100, 300, 40, 33, 99}, {100, 100, 99, 99, 99}, {640, 480, 50, 50, 37},
        {30, 100, 30, 29, 99},  // h would be 100
        {1000, 10, 30, 30, 2},  // a side never drops below 2
        {10, 1000, 50, 2, 99},
    };
    for (const Case& c : cases) {
        int w = c.w, h = 7;
        keepratio(c.pw, c.ph, w, h);
        EXPECT_EQ(w, c.expectw) << c.pw << "x" << c.ph;
        EXPECT_EQ(h, c.expecth) << c.pw << "x" << c.ph;
    }
    int w = 20, h = 7;
    keepratio(0, 10, w, h);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 7);
}

struct Fixture : TestGame {
    Fixture() {
        setgrid(g, g.tempblock, {"#..", ".#.", "..#", "##."});
        g.block[0][1] = CELL_MARKED;
        g.block[50][50] = CELL_BLACK;
    }
};

TEST(StartImage, PlaysThePreview) {
    Fixture f;
    f.g.info.file = "tree.tsl";
    startimage(f.g, f.g.tempblock, f.g.xblocks, f.g.yblocks);
    EXPECT_EQ(f.g.info.file, ""); // a puzzle from a picture has no library file
    EXPECT_EQ(gridrows(f.g, f.g.realblock), (std::vector<std::string>{"#..", ".#.", "..#", "##."}));
    EXPECT_EQ(f.g.block[0][1], CELL_EMPTY);
    EXPECT_EQ(f.g.block[50][50], CELL_EMPTY);
    EXPECT_EQ(f.g.playing, PLAY_PUZZLE);
    EXPECT_EQ(f.g.gametype, GAME_IMAGE);
    EXPECT_EQ(clues(f.g.hclues.line[3]), (std::vector<int>{2}));
    EXPECT_EQ(clues(f.g.vclues.line[0]), (std::vector<int>{1, 1}));
    EXPECT_TRUE(f.sh.saw("createGameWindows"));
}

TEST(EditImage, OpensThePreviewInTheEditor) {
    Fixture f;
    editimage(f.g, f.g.tempblock, f.g.xblocks, f.g.yblocks);
    EXPECT_EQ(gridrows(f.g, f.g.block), (std::vector<std::string>{"#..", ".#.", "..#", "##."}));
    EXPECT_EQ(f.g.block[50][50], 0);
    EXPECT_EQ(f.g.playing, PLAY_EDITOR);
    ASSERT_FALSE(f.sh.log.empty());
    EXPECT_EQ(f.sh.log.back(), "menu Editing");
    EXPECT_TRUE(f.sh.saw("repaintGrid"));
}

} // namespace
} // namespace tessels
