// SPDX-License-Identifier: GPL-3.0-or-later
// Painting of the hint on show.
#include "ui/grid/hintpaint.h"

#include "ui/grid/clues.h"
#include "ui/resources.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tessels {

namespace {

// How far apart two colours are, as a distance in red, green and blue.
double distance(const QColor& a, const QColor& b) {
    const double r = a.red() - b.red(), gr = a.green() - b.green(), bl = a.blue() - b.blue();
    return std::sqrt(r * r + gr * gr + bl * bl);
}

// A colour this far from each cell colour reads clearly on all of them.
constexpr double CLEAR = 120;
// The wash over the named line, out of 255.
constexpr int WASHALPHA = 70;

// The frame of cell (x, y): `w` pixels wide inside the cell's grid lines.
void frame(QPainter& dc, int x, int y, int B, int w, const QColor& c) {
    const int L = x * B + 1, T = y * B + 1, inner = B - 1;
    w = std::max(1, std::min(w, inner / 3));
    dc.fillRect(L, T, inner, w, c);
    dc.fillRect(L, T + inner - w, inner, w, c);
    dc.fillRect(L, T, w, inner, c);
    dc.fillRect(L + inner - w, T, w, inner, c);
}

// What cell (x, y) is to become, drawn small in its middle; a cross over a wrong mark.
void sign(QPainter& dc, const Game& g, int x, int y, int B, const QColor& c) {
    const int s = std::max(3, B / 3), L = x * B + (B - s) / 2 + 1, T = y * B + (B - s) / 2 + 1;
    if (g.hintkind == HINT_WRONGMARK) {
        const int m = std::max(3, B / 4);
        dc.setPen(QPen(c, std::max(2, B / 8), Qt::SolidLine, Qt::RoundCap));
        dc.drawLine(x * B + m, y * B + m, x * B + B - m, y * B + B - m);
        dc.drawLine(x * B + B - m, y * B + m, x * B + m, y * B + B - m);
    } else if (g.hintcell[x][y] == CELL_BLACK) {
        dc.fillRect(L, T, s, s, c);
    } else {
        const int w = std::max(1, B / 12);
        dc.fillRect(L, T, s, w, c);
        dc.fillRect(L, T + s - w, s, w, c);
        dc.fillRect(L, T, w, s, c);
        dc.fillRect(L + s - w, T, w, s, c);
    }
}

} // namespace

QColor hintcolour(const Game& g) {
    static const QColor candidates[] = {QColor(20, 160, 90), QColor(30, 110, 255), QColor(255, 140, 0),
                                        QColor(170, 60, 210)};
    QColor best = candidates[0];
    double bestfar = -1;
    for (const QColor& c : candidates) {
        double nearest = 1e9;
        for (int k = 0; k < 3; k++) nearest = std::min(nearest, distance(c, colourof(g.settings.colour[k])));
        if (nearest >= CLEAR) return c;
        if (nearest > bestfar) bestfar = nearest, best = c;
    }
    return best;
}

void painthint(QPainter& dc, const Game& g) {
    const int B = g.settings.blocksize;
    if (g.hintkind == HINT_NONE || B <= 2) return;
    const QColor c = hintcolour(g);
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    if (g.hintrow >= 0 || g.hintcol >= 0) {
        const bool row = g.hintrow >= 0;
        const QRect line = row ? QRect(1, g.hintrow * B + 1, g.xblocks * B - 1, B - 1)
                               : QRect(g.hintcol * B + 1, 1, B - 1, g.yblocks * B - 1);
        QColor wash = c;
        wash.setAlpha(WASHALPHA);
        dc.fillRect(line, wash);
        dc.setPen(QPen(c, 2));
        dc.setBrush(Qt::NoBrush);
        dc.drawRect(line.adjusted(0, 0, -1, -1));
    }
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++)
            if (g.hintcell[x][y]) {
                frame(dc, x, y, B, 2, c);
                sign(dc, g, x, y, B, c);
            }
    dc.restore();
}

void painthintclues(QPainter& dc, const Game& g, const CLUEPANEL& panel, const ClueLayout& layout, bool column) {
    const int line = column ? g.hintcol : g.hintrow;
    if (g.hintkind == HINT_NONE || line < 0 || line >= (column ? g.xblocks : g.yblocks)) return;
    QColor wash = hintcolour(g);
    wash.setAlpha(WASHALPHA);
    const CLUELINE& clues = panel.line[line];
    for (int i = 0; i < clues.count && i < MAXCLUES; i++) dc.fillRect(cluerect(layout.line[line].rc[i]), wash);
}

} // namespace tessels
