// SPDX-License-Identifier: GPL-3.0-or-later
// The grid window's size and snapping, its limits and refit, the grid lines and
// cell looks in rendered pixels, the clue layout and the mini picture's geometry.
#include "ui/grid_fixture.h"
#include "ui/grid/clues.h"
#include "ui/grid/paint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>

#include <cstdlib>

namespace tessels {
namespace {

// Starts an empty-solution game of w x h cells, at Minegram level `minegram` (0 for none).
void blank(GridTest& t, Game& g, int w, int h, int playing = PLAY_PUZZLE, int minegram = 0) {
    // begingame starts the game from a GameStart that has only the size, play mode and Minegram
    // level set, so the solution stays empty.
    auto s = std::make_unique<GameStart>();
    s->xblocks = w;
    s->yblocks = h;
    s->playing = playing;
    s->minesweeper = minegram;
    begingame(g, *s);
    (void)t;
}

// Drags a sizing edge of the grid window by (dx, dy) with the mouse; `release` ends the resize.
void dragedge(QWidget* grip, int dx, int dy, bool release = true) {
    // Presses at (1, 1) inside the grip and moves by the offset; without the release the resize
    // stays in progress, so a test can check sizes during the drag.
    QPoint p(1, 1);
    QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, p);
    QTest::mouseMove(grip, p + QPoint(dx, dy));
    if (release) QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, p + QPoint(dx, dy));
}

TEST(GridSize, VisibleAreaIsWholeCellsPlusOne) {
    // The cases fit n * B + 1 <= client - 54 (client - 44 when S is 1): client 300 with B 14
    // leaves 246, room for 17 cells, 239 pixels; 307 leaves 253, room for 18. For 61 with B 7
    // there is room for no whole cell, so the result is the lone pixel.
    struct Case { int client, S, B, want; };
    const Case cases[] = {
        {300, 0, 14, 239}, // 17 cells
        {306, 0, 14, 239}, {307, 0, 14, 253},
        {300, 1, 14, 253}, // strips outside: 10 pixels more room
        {62, 0, 7, 8},     {61, 0, 7, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(visiblesize(c.client, c.S, c.B), c.want) << c.client << " " << c.S << " " << c.B;
        // Every result is whole cells plus one pixel for the closing line.
        EXPECT_EQ((c.want - 1) % c.B, 0);
    }
}

TEST_F(GridTest, DraggingTheEdgeSnapsToWholeCells) {
    g.settings.lineselpos = 1; // selectors above the grid: S = 0
    blank(*this, g, 30, 20);
    QWidget* grid = find("gridwnd");
    ASSERT_TRUE(grid);
    // Client 300 wide: the frame is 3 pixels on each side.
    dragedge(find("gridright"), 306 - grid->width(), 0, false);
    // During the drag the window follows the mouse while the visible area has already snapped to
    // 17 cells.
    EXPECT_EQ(grid->width(), 306);
    EXPECT_EQ(g.view.gwxsize, 239);
    EXPECT_EQ(find("viewwnd")->width(), 239);
    // The release ends the resize; the window then snaps to the 17 cells it shows plus 60 pixels,
    // 239 + 60 = 299.
    QTest::mouseRelease(find("gridright"), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1) + QPoint(306 - 481, 0));
    flush();
    EXPECT_EQ(shell->area->showx, 17);
    EXPECT_EQ(g.view.gwxsize, 239);
    EXPECT_EQ(grid->width(), 239 + 60);
}

TEST_F(GridTest, TheGridWindowKeepsWithinItsLimits) {
    // `widest` is the largest width a drag may reach: the whole 30-column grid plus 61 pixels (51
    // with the strips outside), or for 60 columns the 640-pixel background less 81.
    struct Case { int columns; int lineselpos; int widest; };
    const Case cases[] = {
        {30, 1, 14 * 30 + 61},  // the whole grid
        {30, 2, 14 * 30 + 51},  // the whole grid, strips outside
        {60, 1, 640 - 81},      // the background less 81
    };
    for (const Case& c : cases) {
        g.settings.lineselpos = c.lineselpos;
        blank(*this, g, c.columns, 20);
        flush();
        QWidget* grid = find("gridwnd");
        ASSERT_EQ(shell->area->width(), 640);
        dragedge(find("gridright"), 1000, 0);
        EXPECT_LE(grid->width(), c.widest) << c.columns;
        EXPECT_GE(grid->width(), c.widest - 13) << "snapping takes less than a cell";
        dragedge(find("gridcorner"), -2000, -2000);
        // The smallest window is two cells plus 61 pixels, 28 + 61 = 89, or 9 pixels less when
        // lineselpos is 2 or more.
        int smallest = 2 * 14 - 9 * (c.lineselpos >= 2) + 61;
        EXPECT_EQ(grid->width(), smallest);
        EXPECT_EQ(grid->height(), smallest);
        EXPECT_EQ(g.view.gwxsize, 2 * 14 + 1) << "two cells at the least";
    }
}

TEST_F(GridTest, ARefitKeepsTheVisibleCellsAtANewBlockSize) {
    g.settings.lineselpos = 1;
    blank(*this, g, 30, 20);
    dragedge(find("gridright"), 306 - find("gridwnd")->width(), 0);
    ASSERT_EQ(shell->area->showx, 17);
    g.settings.blocksize = 20;
    // refit(false) keeps the 17 visible columns at the new size, 17 * 20 + 1 = 341, while the cell
    // window still holds all 30 columns, 601 pixels.
    shell->area->refit(false);
    EXPECT_EQ(g.view.gwxsize, 17 * 20 + 1);
    EXPECT_EQ(find("gamewnd")->width(), 30 * 20 + 1);
    // refit(true) takes as many cells as fit in 640 - 81 = 559: the cells get 559 - 61 = 498, of
    // which 498 % 20 = 18 is cut off, giving 541.
    shell->area->refit(true);
    EXPECT_EQ(find("gridwnd")->width(), 640 - 81 - (640 - 81 - 61) % 20) << "as many as fit, snapped";
}

TEST_F(GridTest, AutosizePicksABlockSizeWithinItsBounds) {
    struct Case { int w, h, playing, want; };
    const Case cases[] = {
        {100, 100, PLAY_PUZZLE, GameArea::AUTOSMALLEST}, // never below legible clues in play
        {100, 100, PLAY_EDITOR, 7},                      // never below 7
        {2, 2, PLAY_PUZZLE, 99},                         // never above 99
        // The largest size with the five clues of a column in view below the grid:
        // 5 B + 10 <= 452 - (10 B + 45) + 22.
        {10, 10, PLAY_PUZZLE, 27},
    };
    for (const Case& c : cases) {
        g.settings.autosize = 1;
        cleargrid(g.realblock);
        g.xblocks = c.w;
        g.yblocks = c.h;
        // Marks every cell whose column and row are both even, so each line of 10 cells holds 5
        // single-cell runs.
        for (int x = 0; x < c.w; x += 2)
            for (int y = 0; y < c.h; y += 2) g.realblock[x][y] = 1; // 5 clues a line at 10 cells
        cleargrid(g.block);
        initclues(g, g.realblock, g.vclues, g.hclues, true);
        g.playing = c.playing;
        startgame(g);
        flush();
        EXPECT_EQ(g.settings.blocksize, c.want) << c.w << " x " << c.h;
    }
}

// A puzzle whose cells are white every fourth place along each line ((x + y) % 4 == 3).
// A line of 40 cells then holds runs of 3 between its whites: 10 clues where the first
// white is the fourth cell (3 3 ... 3), 11 where the ends are cut short (2 3 ... 3 1 or
// 1 3 ... 3 2).
void manyclues(Game& g, int w, int h) {
    // A cell is black where the function returns true, so only the cells with (x + y) % 4 == 3 are
    // white.
    startdrawn(g, w, h, PLAY_PUZZLE, [](int x, int y) { return (x + y) % 4 != 3; });
}

TEST_F(GridTest, AutosizeShowsTheGridAndEveryClueAndGrowsWithTheWindow) {
    g.settings.autosize = 1;
    g.settings.fixtwidth = 1;  // every clue cell is one block deep
    g.settings.lineselpos = LINESEL_BELOW; // the selector strips lie in the clue panels, 9 pixels deep
    manyclues(g, 40, 40);
    flush();
    int last = 0;
    // Each of the three window sizes must give a strictly larger block size than the size before
    // it.
    for (QSize size : {QSize(800, 547), QSize(1280, 940), QSize(1900, 1000)}) {
        shell->area->resize(size);
        flush();
        const int B = g.settings.blocksize;
        EXPECT_GT(B, last) << "a larger window gives larger cells";
        last = B;
        // The whole grid must be in view: 40 cells plus the closing line in each direction.
        EXPECT_EQ(g.view.gwxsize, B * 40 + 1) << size.width();
        EXPECT_EQ(g.view.gwysize, B * 40 + 1) << size.height();
        auto* vpanel = find("vclues.wnd");
        auto* hpanel = find("hclues.wnd");
        ASSERT_TRUE(vpanel && hpanel);
        // The longest lines hold 11 clues (see manyclues): the selector strip, 11 blocks
        // of clue cells and the closing line.
        EXPECT_EQ(vpanel->height(), 9 + 11 * B + 1) << "every column clue in view at " << B;
        EXPECT_EQ(hpanel->width(), 9 + 11 * B + 1) << "every row clue in view at " << B;
        EXPECT_LE(vpanel->geometry().bottom(), size.height());
        EXPECT_LE(hpanel->geometry().right(), size.width());
    }
}

TEST_F(GridTest, AutosizeShowsTheWholeGridWhereverTheSelectorsAre) {
    g.settings.autosize = 1;
    // For all four selector positions a 10 x 10 grid must fit whole, with no vertical scroll bar.
    for (int lineselpos : {0, 1, 2, 3}) {
        g.settings.lineselpos = lineselpos;
        blank(*this, g, 10, 10);
        flush();
        EXPECT_EQ(shell->area->showx, 10) << lineselpos;
        EXPECT_EQ(shell->area->showy, 10) << lineselpos;
        EXPECT_FALSE(find("gvscroll")->isVisible()) << lineselpos;
    }
}

TEST_F(GridTest, EveryFifthLineIsDoubledExceptInMinegramBeginner) {
    // `request` is passed as the Minegram level: 0 is no Minegram game, and level 1 is expected to
    // draw the fifth line single.
    for (int request : {0, 1}) {
        blank(*this, g, 10, 10, PLAY_RANDOM, request);
        flush();
        QImage img = image(cells());
        const int B = g.settings.blocksize, mid = B / 2;
        bool doubled = request == 0;
        const QColor black(0, 0, 0);
        // The line at 5 B is black in both cases; only its second pixel at 5 B - 1 depends on the
        // level.
        EXPECT_EQ(img.pixelColor(5 * B, mid), black);
        EXPECT_EQ(img.pixelColor(5 * B - 1, mid) == black, doubled) << "column line, request " << request;
        EXPECT_EQ(img.pixelColor(mid, 5 * B - 1) == black, doubled) << "row line, request " << request;
        EXPECT_EQ(img.pixelColor(10 * B - 1, mid) == black, true) << "the frame is always two pixels";
        EXPECT_NE(img.pixelColor(4 * B - 1, mid), black) << "other lines are single";
        EXPECT_NE(img.pixelColor(mid, 4 * B - 1), black);
    }
}

TEST_F(GridTest, CellLooksFollowTheValueAndAppearance) {
    blank(*this, g, 6, 1);
    const int B = g.settings.blocksize;
    int values[6] = {CELL_MINE, CELL_EMPTY, CELL_WRONGFLAG, CELL_MARKED, CELL_BLACK, CELL_BLACK};
    for (int x = 0; x < 6; x++) g.block[x][0] = values[x];
    // Block type 3 for value 1, with its picture emptied just below, is expected to draw nothing
    // but the background.
    g.settings.blocktype[1] = 3;
    resources().blpic[1] = QPixmap(); // a picture that failed to load
    shell->repaintGrid();
    flush();
    shell->area->keyplay().setshown(false); // the keyboard cursor's frame is not a cell look
    flush();
    QImage img = image(cells());
    // Takes a (B - 3)-pixel square starting 2 pixels inside cell x, so the grid lines and the cell
    // frame are left out of the comparison.
    auto inner = [&](int x) { return img.copy(B * x + 2, 2, B - 3, B - 3); };
    EXPECT_EQ(inner(0), inner(1)) << "3 draws like 0 under standard rules";
    EXPECT_EQ(inner(2), inner(3)) << "4 draws like 2";
    EXPECT_NE(inner(1), inner(3));
    EXPECT_EQ(inner(4), inner(1)) << "a missing picture leaves the background colour";
}

// Patterns 0 to 5 must put ink at the cell's centre (7, 7) and leave the point (2, 12) near the
// lower left corner white; pattern 6 must draw nothing.
TEST(GridPaint, EachPatternDrawsInTheMiddleAndLeavesTheEdge) {
    auto game = makegame(); // the pattern brush comes from the start-up drawing objects
    game->settings.basedir = TESSELS_SOURCE_DIR "/data";
    initresources(*game);
    const int B = 14;
    for (int p = 0; p < 6; p++) {
        QImage img(B + 1, B + 1, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter dc(&img);
        drawpattern(dc, 0, 0, B, CELL_MARKED, p);
        dc.end();
        EXPECT_NE(img.pixelColor(7, 7), QColor(Qt::white)) << "pattern " << p;
        EXPECT_EQ(img.pixelColor(2, 12), QColor(Qt::white)) << "pattern " << p;
    }
    QImage img(B + 1, B + 1, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter dc(&img);
    drawpattern(dc, 0, 0, B, CELL_MARKED, 6);
    dc.end();
    EXPECT_EQ(img.pixelColor(7, 7), QColor(Qt::white)) << "no seventh pattern";
}

// Bounding box of the pixels of `img` inside `area` that differ from `ground`.
QRect inkbox(const QImage& img, const QRect& area, QColor ground) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); y++)
        for (int x = area.left(); x <= area.right(); x++)
            if (img.pixelColor(x, y) != ground) box |= QRect(x, y, 1, 1);
    return box;
}

// Each look is drawn at B 14 and at B 70 and measured as the pixels that differ from an empty cell
// drawn first; a mine is measured instead against the colour of the first block brush.
TEST(GridPaint, MarksAndMinePicturesGrowWithTheCell) {
    auto game = makegame();
    Game& g = *game;
    g.settings.basedir = TESSELS_SOURCE_DIR "/data";
    initresources(g);
    struct Case { int B, v, crules; const char* what; };
    const Case cases[] = {
        {0, CELL_MARKED, RULES_STANDARD, "blank mark dot"},
        {0, CELL_BLACK, RULES_MINESWEEPER, "flag"},
        {0, CELL_MINE, RULES_MINESWEEPER, "mine"},
        {0, CELL_WRONGFLAG, RULES_MINESWEEPER, "crossed-out flag"},
    };
    g.settings.blocktype[CELL_MARKED] = 2;
    g.settings.blocktypeinfo[CELL_MARKED] = 0;
    for (const Case& c : cases) {
        g.crules = c.crules;
        int small = 0;
        for (int B : {14, 70}) {
            QImage img(B + 1, B + 1, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter dc(&img);
            drawcell(dc, g, CELL_EMPTY, 0, 0, B);
            QImage blank = img.copy();
            drawcell(dc, g, c.v, 0, 0, B);
            dc.end();
            // What differs from the empty cell.
            QRect box;
            for (int y = 1; y < B; y++)
                for (int x = 1; x < B; x++)
                    if (img.pixel(x, y) != blank.pixel(x, y)) box |= QRect(x, y, 1, 1);
            if (c.v == CELL_MINE) box = inkbox(img, QRect(1, 1, B - 1, B - 1), res().blockbrush[0].color());
            ASSERT_FALSE(box.isEmpty()) << c.what << " at " << B;
            if (B == 14) {
                small = box.width();
            } else {
                // The width at 70 must be at least three quarters of what scaling by 70 / 14 would
                // give: a box 8 pixels wide at 14 needs at least 8 * 5 * 3 / 4 = 30.
                EXPECT_GE(box.width(), small * 70 / 14 * 3 / 4) << c.what << ": grows with the cell";
                // At B 70 the centre may be off by at most 70 / 8 = 8 pixels in each direction.
                EXPECT_LE(std::abs(box.center().x() - B / 2), B / 8) << c.what << ": in the middle";
                EXPECT_LE(std::abs(box.center().y() - B / 2), B / 8) << c.what << ": in the middle";
            }
        }
    }
}

TEST_F(GridTest, TheMineThatBlewUpIsMarked) {
    // Rules 4 are expected to play the game under RULES_MINESWEEPER, as the next check asserts.
    g.settings.rules = 4;
    g.settings.blocksize = 30;
    start({"#.#", "...", "#.."});
    ASSERT_EQ(g.crules, RULES_MINESWEEPER);
    click(2, 0, Qt::RightButton); // opens a mine: the game is lost
    ASSERT_EQ(g.playing, PLAY_NONE);
    ASSERT_EQ(g.block[2][0], CELL_MINE);
    ASSERT_EQ(g.block[0][0], CELL_MINE);
    QImage img = image(cells());
    const int B = g.settings.blocksize;
    const QColor red(255, 0, 0);
    // Only the mine that was opened is drawn in pure red; the other mines shown by the loss are
    // not.
    EXPECT_EQ(img.pixelColor(2 * B + 2, 2), red) << "the opened mine";
    EXPECT_NE(img.pixelColor(2, 2), red) << "a mine uncovered by the loss";
}

TEST(GridClues, NumbersFitTheirBoxesAtEverySize) {
    auto game = makegame();
    Game& g = *game;
    g.settings.basedir = TESSELS_SOURCE_DIR "/data";
    initresources(g);
    // For every size from 7 to 40, each text must fit in B - 3 pixels. A font that already fits
    // must come back unchanged; one that does not may only get smaller.
    for (int B = 7; B <= 40; B++) {
        const QFont font = makecluefont(g, B);
        for (const char* text : {"8", "88", "99"}) { // clues run up to 99
            const QFont fit = fitcluefont(font, text, B - 1);
            EXPECT_LE(QFontMetrics(fit).horizontalAdvance(text), B - 3) << text << " at " << B;
            if (QFontMetrics(font).horizontalAdvance(text) <= B - 3) EXPECT_EQ(fit, font) << "fits as it is";
            else EXPECT_LE(QFontMetrics(fit).height(), QFontMetrics(font).height());
        }
    }
}

// The cell window's repaint merges cells into fewer strokes; drawing every cell on
// its own and then the lines is the plain way it must match pixel for pixel.
TEST(GridPaint, TheRepaintMatchesDrawingCellByCell) {
    auto game = makegame();
    Game& g = *game;
    g.settings.basedir = TESSELS_SOURCE_DIR "/data";
    initresources(g);
    // A fixed seed makes the random cells the same on every run.
    srand(g, 11);
    g.xblocks = 23;
    g.yblocks = 17;
    struct Look { int type1, type2, pattern1, pattern2; };
    const Look looks[] = {{1, 2, 0, 0}, {2, 2, 3, 5}, {3, 3, 0, 0}, {1, 1, 0, 0}};
    for (int B : {7, 14})
        for (const Look& look : looks)
            for (int rules : {RULES_STANDARD, RULES_ARCADE, RULES_MINESWEEPER}) {
                g.settings.blocksize = B;
                g.crules = rules;
                g.settings.blocktype[1] = look.type1;
                g.settings.blocktype[2] = look.type2;
                g.settings.blocktypeinfo[1] = look.pattern1;
                g.settings.blocktypeinfo[2] = look.pattern2;
                for (int x = 0; x < g.xblocks; x++)
                    for (int y = 0; y < g.yblocks; y++) {
                        int r = rand(g) % 10;
                        // r from 0 to 3 gives r % 3, that is 0, 1, 2, 0; 4 and 5 give CELL_BLACK;
                        // 6 and 7 give CELL_MARKED; 8 and 9 give 3 and 4.
                        g.block[x][y] = r < 4 ? r % 3 : r < 6 ? CELL_BLACK : r < 8 ? CELL_MARKED : r - 5;
                    }
                const QSize size(B * g.xblocks + 1, B * g.yblocks + 1);
                // The second area starts and ends part way into cells, so clipped partial cells
                // are compared as well as the whole grid.
                for (QRect area : {QRect(QPoint(0, 0), size), QRect(B * 3 + 5, B * 2 - 1, B * 7, B * 5 + 3)}) {
                    QImage fast(size, QImage::Format_RGB32), plain(size, QImage::Format_RGB32);
                    // Both images start red and both painters are clipped to the same area, so
                    // pixels outside the area match by construction and any unpainted pixel inside
                    // shows up red.
                    fast.fill(Qt::red);
                    plain.fill(Qt::red);
                    QPainter a(&fast);
                    a.setClipRect(area);
                    paintcellarea(a, g, area);
                    a.end();
                    QPainter b(&plain);
                    b.setClipRect(area);
                    b.setPen(res().blackpen);
                    for (int x = 0; x < g.xblocks; x++)
                        for (int y = 0; y < g.yblocks; y++) drawblock(b, g, x, y);
                    drawgridlines(b, g.xblocks, g.yblocks, B, false);
                    b.end();
                    EXPECT_EQ(fast, plain) << "B " << B << " look " << look.type1 << look.type2 << " rules " << rules
                                           << " area " << area.x() << "," << area.y();
                }
            }
}

TEST(GridPaint, MiniRectanglesScaleTheGrid) {
    struct Case { int cols, rows; bool stretch; int x, y; QRect want; };
    // Each case places cell (x, y) of a cols x rows grid in a 101 x 101 preview. Twenty columns
    // give 5-pixel cells and a picture 50 pixels high, which is centred starting at 25; stretching
    // keeps 5 across but fills the height with 10.
    const Case cases[] = {
        {10, 10, false, 0, 0, QRect(0, 0, 10, 10)},
        {10, 10, false, 9, 9, QRect(90, 90, 10, 10)},
        {20, 10, false, 0, 0, QRect(0, 25, 5, 5)},  // twice as wide: centred vertically
        {20, 10, true, 0, 0, QRect(0, 0, 5, 10)},   // stretched: the whole preview
        {3, 3, false, 1, 1, QRect(34, 34, 33, 33)}, // ceil(33.33) .. ceil(66.67)
    };
    for (const Case& c : cases)
        EXPECT_EQ(miniblockrect(QSize(101, 101), c.x, c.y, c.cols, c.rows, c.stretch), c.want)
            << c.cols << "x" << c.rows << " stretch " << c.stretch;
}

TEST(GridClues, FontSizeFollowsTheBlockSizeFromFivePoints) {
    auto game = makegame();
    struct Case { int autofont, fontsize, B, want; };
    // With autofontsize on, the cases give 5 points at B 7, 8 at B 14 and 50 at B 99; with it off,
    // a fontsize of 3 comes out as 5 and a fontsize of 10 is kept at B 7.
    const Case cases[] = {{1, 8, 7, 5}, {1, 8, 14, 8}, {1, 8, 99, 50}, {0, 3, 14, 5}, {0, 10, 7, 10}};
    for (const Case& c : cases) {
        game->settings.autofontsize = c.autofont;
        game->settings.fontsize = c.fontsize;
        EXPECT_EQ(makecluefont(*game, c.B).pointSize(), c.want) << c.autofont << " " << c.fontsize << " " << c.B;
    }
}

TEST(GridClues, SquareBoxesStackOneBlockEach) {
    auto game = makegame();
    Game& g = *game;
    // The grid is 3 columns by 5 rows: column 0 holds three single runs, column 1 none and column
    // 2 two; each row with black cells holds at most two.
    setgrid(g, g.realblock, {"#.#", "...", "#.#", "...", "#.."});
    initclues(g, g.realblock, g.vclues, g.hclues, true);
    EXPECT_EQ(g.vclues.maxcount, 3);
    EXPECT_EQ(g.hclues.maxcount, 2);
    const int B = 14;
    const auto cols = std::make_unique<ClueLayout>(), rows = std::make_unique<ClueLayout>();
    layoutclues(g, g.vclues, *cols, true, g.xblocks, B, makecluefont(g, B));
    EXPECT_EQ(cols->line[0].extent, 3 * B);
    EXPECT_EQ(cols->line[1].extent, B) << "a line without clues: one box, for its mistake outline";
    EXPECT_EQ(cols->line[2].extent, 2 * B);
    EXPECT_EQ(cols->maxextent, 3 * B);
    // The second box of column 2 lies one block down, and its right and bottom edges are the last
    // pixels inside it, one less than the next block's start.
    const RECT r = cols->line[2].rc[1];
    EXPECT_EQ(r.left, 2 * B);
    EXPECT_EQ(r.top, B);
    EXPECT_EQ(r.right, 3 * B - 1);
    EXPECT_EQ(r.bottom, 2 * B - 1);
    layoutclues(g, g.hclues, *rows, false, g.yblocks, B, makecluefont(g, B));
    // Row boxes run across, so the second box of row 0 starts one block to the right.
    EXPECT_EQ(rows->line[0].rc[1].left, B);
    EXPECT_EQ(rows->maxextent, 2 * B);

    g.settings.fixtwidth = 0; // boxes as large as their numbers
    QFont f = makecluefont(g, B);
    layoutclues(g, g.vclues, *cols, true, g.xblocks, B, f);
    // Without fixed width each of the three boxes is one pixel less than the font's height.
    EXPECT_EQ(cols->line[0].extent, 3 * (QFontMetrics(f).height() - 1));
}

TEST_F(GridTest, EmptyCluePanelsHideTheirScrollBars) {
    // With an empty solution there are no clues, so the column clue layout has no extent and its
    // scroll bar must be hidden.
    blank(*this, g, 5, 5);
    EXPECT_EQ(cluelayout(true).maxextent, 0);
    auto* bar = find<QScrollBar>("cvscroll");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->isVisible());
}

TEST_F(GridTest, SelectorsTakeTheirPlaceForEachOption) {
    // Each case gives where the row selectors' parent should be and whether the corner widget
    // exists. With lineselpos 3 the selectors must lie wholly outside their parent or left of the
    // game area, and with the other values at least partly in view.
    struct Case { int lineselpos; const char* rowparent; bool corner; };
    const Case cases[] = {
        {1, "gridclient", true},  // above the grid
        {2, "hclues.wnd", true},  // below the grid: in the clue panels
        {3, "gridclient", false}, // off: out of sight, no corner
        {0, "gridclient", true},  // right of and below the cells
    };
    for (const Case& c : cases) {
        g.settings.lineselpos = c.lineselpos;
        blank(*this, g, 8, 6);
        flush();
        QWidget* view = find("vlineviewwnd");
        ASSERT_TRUE(view) << c.lineselpos;
        EXPECT_EQ(view->parentWidget()->objectName(), c.rowparent) << c.lineselpos;
        EXPECT_EQ(find("selgridwnd") != nullptr, c.corner) << c.lineselpos;
        QRect seen = view->geometry().intersected(view->parentWidget()->rect());
        EXPECT_EQ(seen.isEmpty() || view->mapTo(shell->area, QPoint(0, 0)).x() < 0, c.lineselpos == 3);
    }
}

} // namespace
} // namespace tessels
