// SPDX-License-Identifier: GPL-3.0-or-later
// The printed layout of a puzzle, shared by the printed page and the saved bitmap.
//
// Drawing follows the rules of the platform the layout was first drawn on, so the
// bitmap comes out pixel for pixel the same: a 1-pixel line leaves out its end
// point, an outline (DrawRect) includes its right and bottom edges, a filled
// rectangle leaves out its right and bottom edges. Every line here is horizontal or
// vertical, so all of it is drawn as filled rectangles, which paint the same pixels
// on every device; a wide line is a band centred on its line with square ends.
#include "print/layout.h"

#include "files/files.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace tessels {

namespace {

// A line from (x1, y1) to (x2, y2), horizontal or vertical, `w` pixels wide.
void segment(QPainter& dc, int x1, int y1, int x2, int y2, int w, const QColor& colour) {
    if (x1 == x2 && y1 == y2) return;
    if (w <= 1) {
        // The end point is left out.
        if (y1 == y2) {
            int from = x2 > x1 ? x1 : x2 + 1, to = x2 > x1 ? x2 - 1 : x1;
            dc.fillRect(QRect(QPoint(from, y1), QPoint(to, y1)), colour);
        } else {
            int from = y2 > y1 ? y1 : y2 + 1, to = y2 > y1 ? y2 - 1 : y1;
            dc.fillRect(QRect(QPoint(x1, from), QPoint(x1, to)), colour);
        }
        return;
    }
    const int half = w / 2;
    if (y1 == y2)
        dc.fillRect(QRect(QPoint(std::min(x1, x2) - half, y1 - half), QPoint(std::max(x1, x2) + half, y1 - half + w - 1)),
                    colour);
    else
        dc.fillRect(QRect(QPoint(x1 - half, std::min(y1, y2) - half), QPoint(x1 - half + w - 1, std::max(y1, y2) + half)),
                    colour);
}

// The outline of left..right by top..bottom, all four edges included.
void outline(QPainter& dc, int left, int top, int right, int bottom, const QColor& colour) {
    segment(dc, left, top, left, bottom, 1, colour);
    segment(dc, left, bottom, right, bottom, 1, colour);
    segment(dc, right, bottom, right, top, 1, colour);
    segment(dc, right, top, left, top, 1, colour);
}

// Text centred on one line in the rectangle left..right by top..bottom (right and bottom excluded).
void centred(QPainter& dc, int left, int top, int right, int bottom, const QString& text, const QColor& colour) {
    dc.setPen(colour);
    dc.drawText(QRect(left, top, right - left, bottom - top), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip,
                text);
}

QStringList arialfamilies() {
    const QStringList wanted{"Arial", "Liberation Sans", "DejaVu Sans"};
    QStringList present;
    const QStringList known = QFontDatabase::families();
    for (const QString& fam : wanted)
        if (known.contains(fam, Qt::CaseInsensitive)) present << fam;
    return present.isEmpty() ? wanted : present;
}

void drawsolution(QPainter& dc, const Game& g, const Grid& grid, const PrintStyle& s) {
    const int c = s.c, dotsize = s.dotto - s.dotfrom;
    for (int x = 0; x < g.xblocks; x++)
        for (int y = 0; y < g.yblocks; y++) {
            if (grid[x][y] == CELL_BLACK)
                dc.fillRect(QRect(c * x + 1, c * y + 1, c - 1, c - 1), s.solid);
            else if (dotsize > 0)
                dc.fillRect(QRect(c * x + s.dotfrom, c * y + s.dotfrom, dotsize, dotsize), s.dot);
        }
}

void drawgridlines(QPainter& dc, const Game& g, const PrintStyle& s) {
    const int c = s.c, X = g.xblocks, Y = g.yblocks;
    const QColor black(0, 0, 0);
    // The frame, then the top edge once more across the whole width.
    segment(dc, 1, 1, 1, c * Y - 1, s.heavy, black);
    segment(dc, 1, c * Y - 1, c * X - 1, c * Y - 1, s.heavy, black);
    segment(dc, c * X - 1, c * Y - 1, c * X - 1, 1, s.heavy, black);
    segment(dc, c * X - 1, 1, 1, 1, s.heavy, black);
    segment(dc, 0, 1, c * X, 1, s.heavy, black);
    auto heavy = [&](int i, int last) { return i % 5 == 0 || (s.lastheavy && i == last); };
    for (int i = 0; i <= X; i++) {
        const int w = heavy(i, X) ? s.heavy : 1, bottom = c * Y + s.reach;
        segment(dc, c * i, 0, c * i, bottom, w, black);
        if (s.doubled && i % 5 == 0) segment(dc, c * i - 1, 0, c * i - 1, bottom, 1, black);
    }
    for (int j = 0; j <= Y; j++) {
        const int w = heavy(j, Y) ? s.heavy : 1, right = c * X + s.reach;
        segment(dc, 0, c * j, right, c * j, w, black);
        if (s.doubled && j % 5 == 0) segment(dc, 0, c * j - 1, right, c * j - 1, 1, black);
    }
}

// The clues of column x below the grid, one cell per clue, top to bottom.
void drawcolumnclues(QPainter& dc, const Game& g, const CLUEPANEL& panel, int x, const PrintStyle& s) {
    const int c = s.c, Y = g.yblocks;
    const CLUELINE& line = panel.line[x];
    for (int k = 0; k < line.count; k++) {
        const int left = c * x + 1, top = c * Y + k * c + 3, right = c * (x + 1) - 1, bottom = c * Y + k * c + c + 2;
        if (g.settings.printborder == 1)
            outline(dc, left + s.colinset, top + s.colinset - s.coltopup, right - s.colinset, bottom - s.colinset,
                    s.outline);
        centred(dc, left, top + 1, right + 2, bottom, QString::number(line.clue[k].num), Qt::black);
    }
}

// The clues of row y right of the grid, left to right, with "." between them
// unless they are outlined.
void drawrowclues(QPainter& dc, const Game& g, const CLUEPANEL& panel, int y, const PrintStyle& s) {
    const int c = s.c, X = g.xblocks;
    const CLUELINE& line = panel.line[y];
    for (int k = 0; k < line.count; k++) {
        const int boxleft = c * X + k * c + 2, boxright = c * X + k * c + c + 1;
        int left = boxleft + 1, top = c * y + s.rowtexttop, right = boxright + 2, bottom = c * (y + 1) - 1;
        centred(dc, left, top, right, bottom, QString::number(line.clue[k].num), Qt::black);
        if (g.settings.printborder == 1) {
            outline(dc, left + s.rowinset - s.rowback, top + s.rowinset - s.rowback, right - s.rowinset - s.rowback,
                    bottom - s.rowinset, s.outline);
        } else if (k < line.count - 1) {
            centred(dc, left + c / 2, top, right + c / 2, bottom, ".", s.outline);
        }
    }
}

} // namespace

PrintStyle bitmapstyle(const QFont& font) {
    PrintStyle s;
    s.c = 16;
    s.font = font;
    s.solid = QColor(31, 31, 31);
    s.dot = QColor(0, 0, 0);
    s.dotfrom = 7;
    s.dotto = 10;
    s.heavy = 1;
    s.lastheavy = false;
    s.doubled = true;
    s.reach = 1;
    s.outline = QColor(127, 127, 127);
    s.colinset = 0;
    s.coltopup = 1;
    s.rowtexttop = 2;
    s.rowinset = 0;
    s.rowback = 1;
    return s;
}

PrintStyle pagestyle(const QPaintDevice& page, int c) {
    PrintStyle s;
    s.c = c;
    s.font = makeprintfont(page, c);
    s.solid = QColor(47, 47, 47);
    s.dot = QColor(47, 47, 47);
    s.dotfrom = 7 * c / 16;
    s.dotto = 9 * c / 16;
    s.heavy = 5;
    s.lastheavy = true;
    s.doubled = false;
    s.reach = 0;
    s.outline = QColor(31, 31, 31);
    s.colinset = c / 16;
    s.coltopup = 0;
    s.rowtexttop = 1;
    s.rowinset = c / 16;
    s.rowback = 0;
    return s;
}

QFont makeprintfont(const QPaintDevice& page, int c) {
    // The height asked for is the font's cell height (ascent + descent), as the
    // platform of the original measures it; Qt sizes by the em, so scale down.
    const int h = std::max(1, int(c * 0.82));
    QFont f;
    f.setFamilies(arialfamilies());
    f.setPixelSize(h);
    const qreal cell = QFontMetricsF(f, &page).height();
    if (cell > 0) f.setPixelSize(std::max(1, int(std::lround(h * h / cell))));
    return f;
}

QFont arial8() {
    QFont f;
    f.setFamilies(arialfamilies());
    f.setPointSize(8);
    return f;
}

const Grid& printgrid(const Game& g) { return g.playing == PLAY_EDITOR ? g.block : g.realblock; }

std::unique_ptr<PrintClues> printclues(const Game& g, const Grid& grid) {
    auto clues = std::make_unique<PrintClues>();
    initclues(g, grid, clues->v, clues->h, true);
    return clues;
}

QSize layoutsize(const Game& g, const PrintClues& clues, int c) {
    return QSize((clues.h.maxcount + g.xblocks) * c + 4, (clues.v.maxcount + g.yblocks) * c + 4);
}

int pagecellsize(const Game& g, const PrintClues& clues, int width, int height) {
    const int down = clues.v.maxcount + g.yblocks, across = clues.h.maxcount + g.xblocks;
    const int c = std::min(int(height * 0.96 / down), int(width * 0.96 / across));
    return std::max(1, c);
}

bool printlayout(QPainter& dc, const Game& g, const Grid& grid, const PrintClues& clues, const PrintStyle& s,
                 const PrintStep& step) {
    auto goon = [&] { return !step || step(); };
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setBackgroundMode(Qt::TransparentMode);
    dc.setFont(s.font);
    const QSize size = layoutsize(g, clues, s.c);
    dc.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    bool done = goon();
    if (done && g.settings.printsol == 1) {
        drawsolution(dc, g, grid, s);
        done = goon();
    }
    if (done) {
        drawgridlines(dc, g, s);
        done = goon();
    }
    for (int x = 0; done && x < g.xblocks; x++) {
        drawcolumnclues(dc, g, clues.v, x, s);
        done = goon();
    }
    for (int y = 0; done && y < g.yblocks; y++) {
        drawrowclues(dc, g, clues.h, y, s);
        done = goon();
    }
    dc.restore();
    return done;
}

QImage print(const Game& g, const Grid& grid, const QFont& font) {
    const auto clues = printclues(g, grid);
    QImage image(layoutsize(g, *clues, 16), QImage::Format_RGB32);
    // 96 dots per inch, so the 8-point font has the size it has on the screen.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    image.fill(Qt::white);
    QPainter dc(&image);
    printlayout(dc, g, grid, *clues, bitmapstyle(font));
    return image;
}

bool printpage(QPainter& dc, const Game& g, const Grid& grid, const PrintStep& step) {
    const auto clues = printclues(g, grid);
    const QPaintDevice& page = *dc.device();
    const int c = pagecellsize(g, *clues, page.width(), page.height());
    return printlayout(dc, g, grid, *clues, pagestyle(page, c), step);
}

QPageLayout defaultpagelayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter);
}

bool writefilebytes(const QString& path, const QByteArray& bytes, QString* error) {
    // A link is written through, not replaced: the file goes where the link points.
    QString target = path;
    for (int hops = 0; hops < 40 && QFileInfo(target).isSymLink(); hops++) target = QFileInfo(target).symLinkTarget();
    std::string why;
    if (writewhole(QFile::encodeName(target).toStdString(), std::string_view(bytes.constData(), size_t(bytes.size())),
                   &why))
        return true;
    if (error) *error = QString::fromLocal8Bit(why.c_str());
    return false;
}

bool savebmpfile(const QImage& image, const QString& path, QString* error) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (!image.save(&bytes, "BMP")) {
        if (error) *error = QCoreApplication::translate("PrintLayout", "The bitmap could not be encoded.");
        return false;
    }
    return writefilebytes(path, bytes.data(), error);
}

std::unique_ptr<QPdfWriter> pdfwriter(QIODevice* out, const QPageLayout& page, int resolution, const QString& title) {
    auto pdf = std::make_unique<QPdfWriter>(out);
    pdf->setPageLayout(page);
    pdf->setResolution(resolution);
    pdf->setTitle(title);
    pdf->setCreator("Tessels");
    return pdf;
}

bool savepdffile(Game& g, const Grid& grid, const QString& path, QString* error) {
    // Drawn in memory first: the PDF writer does not report write errors, writefilebytes does.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    bool ok = false;
    {
        auto pdf = pdfwriter(&bytes, defaultpagelayout(), 1200, QString::fromLocal8Bit(g.info.name.c_str()));
        QPainter dc;
        if (dc.begin(pdf.get())) {
            printpage(dc, g, grid);
            ok = dc.end();
        }
    }
    if (!ok) {
        if (error) *error = QCoreApplication::translate("PrintLayout", "The page could not be drawn.");
        return false;
    }
    return writefilebytes(path, bytes.data(), error);
}

} // namespace tessels
