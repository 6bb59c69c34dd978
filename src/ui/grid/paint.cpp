// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the puzzle grid: cells, patterns, grid lines and the mini picture.
#include "ui/grid/paint.h"

#include "ui/resources.h"
#include "ui/utils.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tessels {

namespace {

// The ground of the mine that lost a minesweeper game.
const QColor EXPLODED(255, 0, 0);

// Fills (l, t)-(r, b), right and bottom excluded.
void fill(QPainter& dc, int l, int t, int r, int b, const QBrush& brush) {
    if (r > l && b > t) dc.fillRect(QRect(l, t, r - l, b - t), brush);
}

// A line from (x0, y0) towards (x1, y1) without its end point, in the current pen.
// Only horizontal, vertical and 45-degree lines are drawn here.
void lineto(QPainter& dc, int x0, int y0, int x1, int y1) {
    int sx = (x1 > x0) - (x1 < x0), sy = (y1 > y0) - (y1 < y0);
    if (sx == 0 && sy == 0) return;
    dc.drawLine(x0, y0, x1 - sx, y1 - sy);
}

// A raised, unopened cell under the minesweeper rules; `inset` 1 gives the
// slightly sunk look of a crossed-out flag. The face takes the grey of the pen
// that draws the mitre line across the cell, the classic button face, so that
// the line shows only where it cuts the shadow's corners.
void raised(QPainter& dc, int L, int T, int R, int D, int inset) {
    const Resources& r = res();
    const QBrush face(r.greypen.color());
    fill(dc, L + 1, T + 1, R, D, face);
    fill(dc, L + inset, D - 1, R, D, r.dgreybrush);
    fill(dc, R - 1, T + 1, R, D, r.dgreybrush);
    fill(dc, L + 1 + inset, T + 2, R, D, r.dgreybrush);
    fill(dc, L + 1 + inset, T + 1 + inset, R - 2, D - 2, face);
    dc.setPen(r.greypen);
    lineto(dc, L, D - 1, R, T - 1);
    dc.setPen(r.blackpen);
}

void drawpic(QPainter& dc, const QPixmap& pic, int x, int y, int w, int h) {
    if (!pic.isNull() && w > 0 && h > 0) dc.drawPixmap(x, y, scaledpic(pic, w, h, devicepixelratio(dc)));
}

// The block size the minesweeper pictures are made for: up to it they keep their
// own size and place; in larger cells they grow with the cell, centred in it.
constexpr int PICTUREBLOCK = 14;

// Draws a w x h picture of the minesweeper rules into the cell at (L, T) of B
// pixels: at (L + dx, T + dy) in small cells, scaled and centred in large ones.
void cellpic(QPainter& dc, const QPixmap& pic, int L, int T, int B, int w, int h, int dx, int dy) {
    if (B <= PICTUREBLOCK) {
        drawpic(dc, pic, L + dx, T + dy, w, h);
        return;
    }
    const int sw = w * B / PICTUREBLOCK, sh = h * B / PICTUREBLOCK;
    drawpic(dc, pic, L + 1 + (B - 1 - sw) / 2, T + 1 + (B - 1 - sh) / 2, sw, sh);
}

// An unopened cell drawn stroke by stroke: plain (0), flagged (1) or crossed-out flag (4).
void unopenedcell(QPainter& dc, int v, int L, int T, int B) {
    const Resources& r = res();
    int R = L + B, D = T + B;
    if (v == CELL_WRONGFLAG) {
        raised(dc, L, T, R, D, 1);
        cellpic(dc, r.noflagpic, L, T, B, 15, 14, (B - 13) / 2, (B - 13) / 2);
        return;
    }
    raised(dc, L, T, R, D, 0);
    if (v == CELL_BLACK) cellpic(dc, r.flagpic, L, T, B, 8, 10, (B - 7) / 2, (B - 9) / 2);
}

// The inside of an unopened cell, drawn once per block size and kind and then
// copied: a grid of raised cells is mostly these. What the strokes put on the grid
// lines is left out, as the lines cover it.
const QPixmap& unopenedtile(int v, int B) {
    struct Tile {
        int v, B;
        qint64 pic;
        QPixmap tile;
    };
    static std::vector<Tile> tiles;
    const Resources& r = res();
    qint64 pic = v == CELL_BLACK ? r.flagpic.cacheKey() : v == CELL_WRONGFLAG ? r.noflagpic.cacheKey() : 0;
    for (const Tile& t : tiles)
        if (t.v == v && t.B == B && t.pic == pic) return t.tile;
    if (tiles.size() >= 12) tiles.erase(tiles.begin());
    QPixmap tile(B - 1, B - 1); // opaque: the strokes cover every pixel
    tile.fill(r.greypen.color());
    QPainter dc(&tile);
    dc.setPen(r.blackpen);
    unopenedcell(dc, v, -1, -1, B);
    dc.end();
    tiles.push_back({v, B, pic, tile});
    return tiles.back().tile;
}

// A minesweeper cell; `boom` marks the mine that was opened and lost the game.
void minesweepercell(QPainter& dc, int v, int L, int T, int B, bool boom = false) {
    const Resources& r = res();
    int R = L + B, D = T + B;
    switch (v) {
    case CELL_MARKED: fill(dc, L + 1, T + 1, R, D, r.blockbrush[0]); break;
    case CELL_MINE:
        fill(dc, L + 1, T + 1, R, D, boom ? QBrush(EXPLODED) : r.blockbrush[0]);
        cellpic(dc, r.minepic, L, T, B, 13, 13, (B - 11) / 2, (B - 11) / 2);
        break;
    default:
        if (B > 1) dc.drawPixmap(L + 1, T + 1, unopenedtile(v, B));
        break;
    }
}

} // namespace

qreal devicepixelratio(const QPainter& dc) { return dc.device() ? dc.device()->devicePixelRatioF() : 1.0; }

const QPixmap& scaledpic(const QPixmap& pic, int w, int h, qreal ratio) {
    struct Entry {
        qint64 key;
        int w, h;
        qreal ratio;
        QPixmap scaled;
    };
    static std::vector<Entry> cache;
    if (pic.width() == w && pic.height() == h && ratio == 1) return pic;
    for (const Entry& e : cache)
        if (e.key == pic.cacheKey() && e.w == w && e.h == h && e.ratio == ratio) return e.scaled;
    if (cache.size() >= 32) cache.erase(cache.begin());
    // Scaled once to the device's pixels, so that drawing it does not scale it again.
    const int dw = qRound(w * ratio), dh = qRound(h * ratio);
    QPixmap scaled = pic.width() == dw && pic.height() == dh
                         ? pic.copy()
                         : pic.scaled(dw, dh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    cache.push_back({pic.cacheKey(), w, h, ratio, scaled});
    return cache.back().scaled;
}

void drawpattern(QPainter& dc, int L, int T, int B, int value, int pattern) {
    (void)value;
    const Resources& r = res();
    int h = B / 2;
    dc.setPen(r.blackpen);
    switch (pattern) {
    case 0: {
        // A dot of 3 x 3 pixels, growing with cells above 15 pixels.
        const int d = std::max(3, B / 5);
        fill(dc, L + h - d / 2, T + h - d / 2, L + h - d / 2 + d, T + h - d / 2 + d, r.miniblockbrush);
        break;
    }
    case 1: fill(dc, L + B / 3 + 1, T + B / 3 + 1, L + 4 * B / 6 + 1, T + 4 * B / 6 + 1, r.miniblockbrush); break;
    case 2: {
        int c = (3 * B + 3) / 6, d = B / 6;
        QPolygon diamond;
        diamond << QPoint(L + c, T + c - d) << QPoint(L + c + d, T + c) << QPoint(L + c, T + c + d)
                << QPoint(L + c - d, T + c);
        dc.setBrush(r.miniblockbrush);
        dc.drawPolygon(diamond);
        dc.setBrush(Qt::NoBrush);
        break;
    }
    case 3:
    case 4: {
        // One-pixel strokes, thicker in cells above 23 pixels.
        const int w = B / 12;
        if (w > 1) dc.setPen(QPen(r.blackpen.color(), w, Qt::SolidLine, Qt::FlatCap));
        if (pattern == 3) {
            lineto(dc, L + B / 4 + 1, T + B / 4 + 1, L + 3 * B / 4 + 1, T + 3 * B / 4 + 1);
            lineto(dc, L + 3 * B / 4, T + B / 4 + 1, L + B / 4, T + 3 * B / 4 + 1);
        } else {
            lineto(dc, L + 1 + w / 2, T + 1 + w / 2, L + B - w / 2, T + B - w / 2);
            lineto(dc, L + B - w / 2, T + 1 + w / 2, L + 1 + w / 2, T + B - w / 2);
        }
        dc.setPen(r.blackpen);
        break;
    }
    case 5: {
        int rad = (B + 1) / 8;
        dc.setBrush(r.miniblockbrush);
        // The box (l, t)-(l+2r+1, t+2r+1) excludes its right and bottom edge; a
        // one-pixel pen on a QRect of width 2r covers the same 2r+1 pixels.
        dc.drawEllipse(QRect(L + h - rad, T + h - rad, 2 * rad, 2 * rad));
        dc.setBrush(Qt::NoBrush);
        break;
    }
    default: break;
    }
}

void drawcell(QPainter& dc, const Game& g, int v, int L, int T, int B) {
    if (v < CELL_EMPTY || v > CELL_WRONGFLAG) v = CELL_EMPTY;
    if (g.crules == RULES_MINESWEEPER) {
        minesweepercell(dc, v, L, T, B);
        return;
    }
    if (v == CELL_MINE) v = CELL_EMPTY;
    if (v == CELL_WRONGFLAG) v = CELL_MARKED;
    const Resources& r = res();
    int R = L + B, D = T + B;
    switch (g.settings.blocktype[v]) {
    case BLOCK_PATTERN:
        fill(dc, L + 1, T + 1, R, D, r.blockbrush[0]);
        drawpattern(dc, L, T, B, v, g.settings.blocktypeinfo[v]);
        break;
    case BLOCK_PICTURE:
        fill(dc, L + 1, T + 1, R, D, r.blockbrush[0]);
        drawpic(dc, r.blpic[v], L + 1, T + 1, B, B);
        break;
    default: fill(dc, L + 1, T + 1, R, D, r.blockbrush[v]); break;
    }
}

void drawblock(QPainter& dc, const Game& g, int x, int y) {
    assert(x >= 0 && x < MAXGRID && y >= 0 && y < MAXGRID);
    int B = g.settings.blocksize;
    if (g.crules == RULES_MINESWEEPER && g.block[x][y] == CELL_MINE && x == g.boomx && y == g.boomy)
        minesweepercell(dc, CELL_MINE, B * x, B * y, B, true);
    else
        drawcell(dc, g, g.block[x][y], B * x, B * y, B);
}

void drawgridlines(QPainter& dc, int xb, int yb, int B, bool single) {
    const QBrush black(Qt::black);
    int W = B * xb, H = B * yb;
    // The frame: a closed path one pixel inside the outer lines, and the top line again.
    fill(dc, 1, 1, 2, H, black);
    fill(dc, 1, H - 1, W, H, black);
    fill(dc, W - 1, 1, W, H, black);
    fill(dc, 1, 1, W, 2, black);
    fill(dc, 0, 1, W, 2, black);
    for (int i = 0; i <= xb; i++) {
        fill(dc, B * i, 0, B * i + 1, H + 1, black);
        if (!single && i % 5 == 0 && i > 0) fill(dc, B * i - 1, 0, B * i, H + 1, black);
    }
    for (int j = 0; j <= yb; j++) {
        fill(dc, 0, B * j, W + 1, B * j + 1, black);
        if (!single && j % 5 == 0 && j > 0) fill(dc, 0, B * j - 1, W + 1, B * j, black);
    }
}

// The value whose look a cell takes under standard and arcade rules.
static int shownvalue(int v) {
    if (v == CELL_WRONGFLAG) return CELL_MARKED;
    return v == CELL_BLACK || v == CELL_MARKED ? v : CELL_EMPTY;
}

void paintcellarea(QPainter& dc, const Game& g, const QRect& area) {
    int B = g.settings.blocksize;
    if (B <= 0) return;
    const Resources& r = res();
    dc.setPen(r.blackpen);
    // Cell x owns the pixels B*x .. B*(x+1); a picture may reach the next line.
    int x0 = std::max(0, (area.left() - 1) / B), x1 = std::min(g.xblocks - 1, area.right() / B);
    int y0 = std::max(0, (area.top() - 1) / B), y1 = std::min(g.yblocks - 1, area.bottom() / B);
    if (g.crules == RULES_MINESWEEPER || g.settings.blocktype[0] != BLOCK_SOLID) {
        for (int x = x0; x <= x1; x++)
            for (int y = y0; y <= y1; y++) drawblock(dc, g, x, y);
    } else if (x0 <= x1 && y0 <= y1) {
        // The same pixels as drawing every cell, in fewer strokes: undecided cells are
        // the background, filled at once, and a run of cells of one solid colour down a
        // column is one rectangle; the grid lines drawn last cover the joins.
        fill(dc, B * x0, B * y0, B * (x1 + 1) + 1, B * (y1 + 1) + 1, r.blockbrush[0]);
        for (int x = x0; x <= x1; x++) {
            for (int y = y0; y <= y1;) {
                int v = shownvalue(g.block[x][y]);
                if (v == CELL_EMPTY) {
                    y++;
                } else if (g.settings.blocktype[v] != BLOCK_SOLID) {
                    drawcell(dc, g, v, B * x, B * y, B);
                    y++;
                } else {
                    int end = y + 1;
                    while (end <= y1 && shownvalue(g.block[x][end]) == v) end++;
                    fill(dc, B * x + 1, B * y + 1, B * x + B, B * end, r.blockbrush[v]);
                    y = end;
                }
            }
        }
    }
    drawgridlines(dc, g.xblocks, g.yblocks, B, g.minesweeper == 1);
}

QRect miniblockrect(QSize client, int x, int y, int columns, int rows, bool stretch) {
    if (columns <= 0 || rows <= 0) return QRect();
    int W = client.width(), H = client.height();
    float sx = float(W - 1) / float(columns), sy = float(H - 1) / float(rows);
    if (!stretch) sx = sy = std::min(sx, sy);
    int ox = int((float(W - 1) - float(columns) * sx) / 2), oy = int((float(H - 1) - float(rows) * sy) / 2);
    int l = int(std::ceil(float(x) * sx)) + ox, t = int(std::ceil(float(y) * sy)) + oy;
    int r = int(std::ceil(float(x + 1) * sx)) + ox, b = int(std::ceil(float(y + 1) * sy)) + oy;
    return QRect(l, t, r - l, b - t);
}

void paintmini(QPainter& dc, const Game& g, QSize client, const QRect& area) {
    int xb = g.xblocks, yb = g.yblocks;
    if (xb <= 0 || yb <= 0) return;
    const Resources& r = res();
    int W = client.width(), H = client.height();
    float sx = float(W) / float(xb), sy = float(H) / float(yb);
    if (!g.settings.stretch) sx = sy = std::min(sx, sy);
    int ox = int((float(W - 1) - float(xb) * sx) / 2), oy = int((float(H - 1) - float(yb) * sy) / 2);
    fill(dc, ox, oy, int(float(ox) + float(xb) * sx), int(float(oy) + float(yb) * sy), r.whitebrush);
    // Only the cells that can meet `area`, with a cell of slack either way for the rounding.
    float cx = float(W - 1) / float(xb), cy = float(H - 1) / float(yb);
    if (!g.settings.stretch) cx = cy = std::min(cx, cy);
    int mx = int((float(W - 1) - float(xb) * cx) / 2), my = int((float(H - 1) - float(yb) * cy) / 2);
    auto cellof = [](int p, int o, float s) { return s > 0 ? int(float(p - o) / s) : 0; };
    int x0 = std::max(0, cellof(area.left(), mx, cx) - 1), x1 = std::min(xb - 1, cellof(area.right(), mx, cx) + 1);
    int y0 = std::max(0, cellof(area.top(), my, cy) - 1), y1 = std::min(yb - 1, cellof(area.bottom(), my, cy) + 1);
    if (cx <= 0 || cy <= 0) x0 = y0 = 0, x1 = xb - 1, y1 = yb - 1;
    for (int x = x0; x <= x1; x++)
        for (int y = y0; y <= y1; y++)
            if (g.block[x][y] == CELL_BLACK)
                dc.fillRect(miniblockrect(client, x, y, xb, yb, g.settings.stretch != 0), r.miniblockbrush);
    int Ws = std::min(int(float(xb) * sx), W - 1), Hs = std::min(int(float(yb) * sy), H - 1);
    dc.setPen(r.blackpen);
    DrawRect(dc, RECT{ox, oy, ox + Ws, oy + Hs});
}

int visiblesize(int client, int S, int B) {
    if (B <= 0) return 0;
    int span = client + 10 * S;
    return span - 54 - ((span - 55) % B); // % keeps the sign of the dividend, like the remainder wanted
}

} // namespace tessels
