// SPDX-License-Identifier: GPL-3.0-or-later
// drawart: draws the game's fixed pictures (Resources/ and Blocks/) with QPainter and writes them
// as GIF (own palette + LZW writer, GIF89a with a transparent index) or JPEG.
//
//   drawart DATADIR [--preview DIR] [--icons DIR]
//   drawart --icons DIR
//
// DATADIR is the data folder (Resources/ and Blocks/ are made below it). Every file written is read
// back with QImageReader and compared with what was drawn; --preview also writes enlarged PNG copies
// and a contact sheet for looking at them. --icons writes the application icon as a theme tree
// below DIR: hicolor/scalable/apps/ID.svg and hicolor/NxN/apps/ID.png, drawn from one list of shapes.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <map>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// GIF writer

// One colour of the palette while it is being reduced.
struct Rgb { int r, g, b; };

// Reduces `colours` to at most `limit` entries by median cut; returns the palette.
std::vector<Rgb> mediancut(const std::vector<Rgb>& colours, int limit) {
    std::vector<std::vector<Rgb>> boxes{colours};
    while (int(boxes.size()) < limit) {
        // Split the box with the widest channel range.
        int best = -1, bestrange = 0, bestch = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].size() < 2) continue;
            for (int ch = 0; ch < 3; ++ch) {
                int lo = 255, hi = 0;
                for (const Rgb& c : boxes[i]) {
                    int v = ch == 0 ? c.r : ch == 1 ? c.g : c.b;
                    lo = std::min(lo, v);
                    hi = std::max(hi, v);
                }
                if (hi - lo > bestrange) { bestrange = hi - lo; best = i; bestch = ch; }
            }
        }
        if (best < 0) break;
        std::vector<Rgb> box = std::move(boxes[best]);
        std::sort(box.begin(), box.end(), [bestch](const Rgb& a, const Rgb& b) {
            return (bestch == 0 ? a.r : bestch == 1 ? a.g : a.b) < (bestch == 0 ? b.r : bestch == 1 ? b.g : b.b);
        });
        std::vector<Rgb> upper(box.begin() + box.size() / 2, box.end());
        box.resize(box.size() / 2);
        boxes[best] = std::move(box);
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb> palette;
    for (const auto& box : boxes) {
        long r = 0, g = 0, b = 0;
        for (const Rgb& c : box) { r += c.r; g += c.g; b += c.b; }
        long n = std::max<long>(1, long(box.size()));
        palette.push_back({int(r / n), int(g / n), int(b / n)});
    }
    return palette;
}

// Writes codes of growing width, least significant bit first, into GIF sub-blocks.
class BitWriter {
public:
    void put(int code, int width) {
        acc |= uint32_t(code) << nbits;
        nbits += width;
        while (nbits >= 8) { bytes.push_back(uint8_t(acc & 0xFF)); acc >>= 8; nbits -= 8; }
    }
    std::vector<uint8_t> finish() {
        if (nbits > 0) bytes.push_back(uint8_t(acc & 0xFF));
        acc = 0; nbits = 0;
        return bytes;
    }
private:
    std::vector<uint8_t> bytes;
    uint32_t acc = 0;
    int nbits = 0;
};

// LZW-compresses the palette indices for a GIF image with the given minimum code size.
std::vector<uint8_t> lzw(const std::vector<uint8_t>& indices, int mincode) {
    const int clear = 1 << mincode, eoi = clear + 1;
    BitWriter out;
    std::map<std::pair<int, int>, int> table;
    int next = eoi + 1, width = mincode + 1;
    auto reset = [&] { table.clear(); next = eoi + 1; width = mincode + 1; };
    out.put(clear, width);
    int prefix = -1;
    for (uint8_t k : indices) {
        if (prefix < 0) { prefix = k; continue; }
        auto it = table.find({prefix, k});
        if (it != table.end()) { prefix = it->second; continue; }
        out.put(prefix, width);
        if (next < 4096) {
            table[{prefix, k}] = next++;
            // The decoder widens its codes once its table reaches the next power of two.
            if (next > (1 << width) && width < 12) ++width;
        } else {
            out.put(clear, width);
            reset();
        }
        prefix = k;
    }
    if (prefix >= 0) {
        out.put(prefix, width);
        // The decoder adds one more entry after reading that code before it reads the end code.
        if (next < 4096 && next + 1 > (1 << width) && width < 12) ++width;
    }
    out.put(eoi, width);
    return out.finish();
}

void put16(QByteArray& b, int v) { b.append(char(v & 0xFF)); b.append(char((v >> 8) & 0xFF)); }

// Flattens a picture for a GIF: pixels with little coverage become transparent (when allowed), the
// rest are laid over `under`, the colour the game draws the picture on.
QImage flatten(const QImage& src, QColor under, bool transparent) {
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            QRgb p = line[x];
            int a = qAlpha(p);
            if (transparent && a < 64) { line[x] = qRgba(0, 0, 0, 0); continue; }
            auto mix = [a](int c, int u) { return (c * a + u * (255 - a) + 127) / 255; };
            line[x] = qRgb(mix(qRed(p), under.red()), mix(qGreen(p), under.green()), mix(qBlue(p), under.blue()));
        }
    }
    return img;
}

// Writes `img` (already flattened: alpha 0 or 255) as a GIF89a file; returns false on failure.
bool writegif(const QImage& img, const QString& path) {
    const int w = img.width(), h = img.height();
    std::vector<Rgb> colours;
    std::map<QRgb, int> seen;
    bool hastransparent = false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb p = img.pixel(x, y);
            if (qAlpha(p) == 0) { hastransparent = true; continue; }
            if (seen.emplace(p | 0xFF000000u, 0).second) colours.push_back({qRed(p), qGreen(p), qBlue(p)});
        }
    const int limit = hastransparent ? 255 : 256;
    std::vector<Rgb> palette = int(colours.size()) <= limit ? colours : mediancut(colours, limit);
    auto nearest = [&palette](int r, int g, int b) {
        int best = 0, bestd = 1 << 30;
        for (int i = 0; i < int(palette.size()); ++i) {
            int d = (palette[i].r - r) * (palette[i].r - r) + (palette[i].g - g) * (palette[i].g - g) +
                    (palette[i].b - b) * (palette[i].b - b);
            if (d < bestd) { bestd = d; best = i; }
        }
        return best;
    };
    int transindex = -1;
    if (hastransparent) { transindex = int(palette.size()); palette.push_back({255, 255, 255}); }
    int bits = 1;
    while ((1 << bits) < int(palette.size())) ++bits;
    palette.resize(size_t(1) << bits, Rgb{0, 0, 0});

    std::vector<uint8_t> indices;
    indices.reserve(size_t(w) * h);
    std::map<QRgb, int> lookup;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            QRgb p = img.pixel(x, y);
            if (qAlpha(p) == 0) { indices.push_back(uint8_t(transindex)); continue; }
            auto it = lookup.find(p);
            if (it == lookup.end()) it = lookup.emplace(p, nearest(qRed(p), qGreen(p), qBlue(p))).first;
            indices.push_back(uint8_t(it->second));
        }

    QByteArray b("GIF89a");
    put16(b, w);
    put16(b, h);
    b.append(char(0x80 | ((bits - 1) << 4) | (bits - 1)));  // global table, its size
    b.append(char(hastransparent ? transindex : 0));         // background index
    b.append(char(0));                                        // square pixels
    for (const Rgb& c : palette) { b.append(char(c.r)); b.append(char(c.g)); b.append(char(c.b)); }
    if (hastransparent) {
        b.append("\x21\xF9\x04", 3);
        b.append(char(0x01));  // transparent index present, no disposal
        put16(b, 0);
        b.append(char(transindex));
        b.append(char(0));
    }
    b.append(char(0x2C));
    put16(b, 0);
    put16(b, 0);
    put16(b, w);
    put16(b, h);
    b.append(char(0));
    const int mincode = std::max(2, bits);
    b.append(char(mincode));
    std::vector<uint8_t> data = lzw(indices, mincode);
    for (size_t i = 0; i < data.size(); i += 255) {
        size_t n = std::min<size_t>(255, data.size() - i);
        b.append(char(n));
        b.append(reinterpret_cast<const char*>(data.data() + i), qsizetype(n));
    }
    b.append(char(0));
    b.append(char(0x3B));

    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(b) == b.size();
}

// ---------------------------------------------------------------------------------------------
// Drawing helpers

const QColor kNavy(0x1d, 0x2f, 0x5e);
const QColor kBlock(0x24, 0x3a, 0x72);
const QColor kGridLine(0xa9, 0xb8, 0xd6);
const QColor kFace(0xe9, 0xef, 0xfb);

QImage canvas(int w, int h, QColor fill = Qt::transparent) {
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(fill);
    return img;
}

void pixels(QImage& img, const char* const rows[], int n, const std::map<char, QColor>& colours) {
    for (int y = 0; y < n; ++y)
        for (int x = 0; rows[y][x]; ++x) {
            auto it = colours.find(rows[y][x]);
            if (it != colours.end()) img.setPixelColor(x, y, it->second);
        }
}

// A small raised button face filling the picture: light face, white top-left, dark bottom-right.
void buttonface(QImage& img) {
    const int w = img.width(), h = img.height();
    QPainter p(&img);
    p.fillRect(0, 0, w, h, kFace);
    p.setPen(QColor(0xff, 0xff, 0xff));
    p.drawLine(0, 0, w - 2, 0);
    p.drawLine(0, 0, 0, h - 2);
    p.setPen(QColor(0x6a, 0x7f, 0xae));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);
}

// A filled arrow triangle given by three points, drawn crisply.
void arrow(QImage& img, QPolygonF tri) {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawPolygon(tri);
}

// ---------------------------------------------------------------------------------------------
// The small pictures

// Flag for a flagged Minegram cell, drawn 8 x 10 on the raised cell.
QImage drawflag() {
    QImage img = canvas(8, 10);
    static const char* const rows[] = {
        "...r#...",
        ".rRr#...",
        "rRRr#...",
        ".rrr#...",
        "...r#...",
        "....#...",
        "....#...",
        "..#####.",
        ".#######",
        "........",
    };
    pixels(img, rows, 10, {{'r', QColor(0xc8, 0x10, 0x18)}, {'R', QColor(0xf0, 0x40, 0x40)}, {'#', QColor(0x18, 0x18, 0x18)}});
    return img;
}

// Crossed-out flag for a wrong flag uncovered at the end of a Minegram game, drawn 15 x 14.
QImage drawnoflag() {
    QImage img = canvas(15, 14);
    static const char* const rows[] = {
        ".........#.....",
        ".......rr#.....",
        ".....rRRr#.....",
        "...rRRRRr#.....",
        "..rRRRRrr#.....",
        "....rrrrr#.....",
        "......rrr#.....",
        ".........#.....",
        ".........#.....",
        ".........#.....",
        ".......#####...",
        ".....#########.",
        ".....#########.",
        "...............",
    };
    pixels(img, rows, 14, {{'r', QColor(0xc8, 0x10, 0x18)}, {'R', QColor(0xf0, 0x40, 0x40)}, {'#', QColor(0x30, 0x30, 0x30)}});
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x00, 0x00, 0x00), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1.5, 1.5), QPointF(13.5, 12.5));
    p.drawLine(QPointF(13.5, 1.5), QPointF(1.5, 12.5));
    return img;
}

// Mine for an uncovered black cell, drawn 13 x 13.
QImage drawmine() {
    QImage img = canvas(13, 13);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF c(6.5, 6.5);
    QPen spike(QColor(0x10, 0x10, 0x10), 1.3, Qt::SolidLine, Qt::FlatCap);
    p.setPen(spike);
    p.drawLine(QPointF(6.5, 0.3), QPointF(6.5, 12.7));
    p.drawLine(QPointF(0.3, 6.5), QPointF(12.7, 6.5));
    p.drawLine(QPointF(2.2, 2.2), QPointF(10.8, 10.8));
    p.drawLine(QPointF(10.8, 2.2), QPointF(2.2, 10.8));
    QRadialGradient body(QPointF(5.2, 5.2), 5.5, QPointF(4.6, 4.6));
    body.setColorAt(0.0, QColor(0x80, 0x80, 0x88));
    body.setColorAt(0.35, QColor(0x30, 0x30, 0x34));
    body.setColorAt(1.0, QColor(0x05, 0x05, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, 4.3, 4.3);
    p.setBrush(QColor(0xff, 0xff, 0xff));
    p.drawEllipse(QPointF(5.0, 5.0), 1.1, 1.1);
    return img;
}

// Column selector: a small button with an arrow pointing at the columns (down above the grid, up below it).
QImage drawselcol(bool pointsup) {
    QImage img = canvas(14, 10);
    buttonface(img);
    if (pointsup)
        arrow(img, QPolygonF() << QPointF(3, 7) << QPointF(11, 7) << QPointF(7, 3));
    else
        arrow(img, QPolygonF() << QPointF(3, 3) << QPointF(11, 3) << QPointF(7, 7));
    return img;
}

// Row selector: a small button with an arrow pointing at the rows (right left of the grid, left right of it).
QImage drawselrow(bool pointsleft) {
    QImage img = canvas(10, 14);
    buttonface(img);
    if (pointsleft)
        arrow(img, QPolygonF() << QPointF(7, 3) << QPointF(7, 11) << QPointF(3, 7));
    else
        arrow(img, QPolygonF() << QPointF(3, 3) << QPointF(3, 11) << QPointF(7, 7));
    return img;
}

// Corner selector: the whole-grid button, an arrow pointing into the grid's corner.
QImage drawselall() {
    QImage img = canvas(10, 10);
    buttonface(img);
    arrow(img, QPolygonF() << QPointF(2.5, 2.5) << QPointF(7.5, 2.5) << QPointF(2.5, 7.5));
    return img;
}

// A round life light, glossy, in the given base colour.
QImage drawlight(QColor base, QColor dark) {
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(dark.darker(160));
    p.drawEllipse(QRectF(0.3, 0.3, 15.4, 15.4));
    QRadialGradient g(QPointF(8, 8), 7.0, QPointF(6, 5.5));
    g.setColorAt(0.0, base.lighter(150));
    g.setColorAt(0.45, base);
    g.setColorAt(1.0, dark);
    p.setBrush(g);
    p.drawEllipse(QRectF(1.3, 1.3, 13.4, 13.4));
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(4.2, 3.4, 4.2, 2.8));
    return img;
}

// The default block picture: a shaded blue sphere that fills a cell.
QImage drawsphere() {
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(8, 8), 8.0, QPointF(5.5, 5.0));
    g.setColorAt(0.0, QColor(0xe6, 0xee, 0xff));
    g.setColorAt(0.25, QColor(0x6f, 0x98, 0xf0));
    g.setColorAt(0.7, QColor(0x25, 0x50, 0xc0));
    g.setColorAt(1.0, QColor(0x0c, 0x22, 0x6a));
    p.setBrush(g);
    p.drawEllipse(QRectF(0.2, 0.2, 15.6, 15.6));
    return img;
}

// ---------------------------------------------------------------------------------------------
// Logo and intro buttons

// One cell of a solved puzzle: a dark block with a little light on its top-left.
void drawcell(QPainter& p, QRectF r, QColor col = kBlock) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0.0, col.lighter(165));
    g.setColorAt(0.45, col);
    g.setColorAt(1.0, col.darker(140));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    const qreal round = std::max<qreal>(1.0, r.width() * 0.18);
    p.drawRoundedRect(r, round, round);
}

// Draws a grid of `rows` (strings of '#' and '.') at `origin` with `cell` pixels per cell: light
// grid lines, thicker every fifth, and blocks for '#'.
void drawboard(QPainter& p, QPointF origin, qreal cell, const std::vector<const char*>& rows, bool lines = true) {
    const int h = int(rows.size());
    const int w = int(std::strlen(rows[0]));
    if (lines) {
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i <= w; ++i) {
            p.setPen(QPen(i % 5 == 0 || i == w ? kGridLine.darker(115) : kGridLine, i % 5 == 0 || i == w ? 1.4 : 0.8));
            p.drawLine(QPointF(origin.x() + i * cell, origin.y()), QPointF(origin.x() + i * cell, origin.y() + h * cell));
        }
        for (int j = 0; j <= h; ++j) {
            p.setPen(QPen(j % 5 == 0 || j == h ? kGridLine.darker(115) : kGridLine, j % 5 == 0 || j == h ? 1.4 : 0.8));
            p.drawLine(QPointF(origin.x(), origin.y() + j * cell), QPointF(origin.x() + w * cell, origin.y() + j * cell));
        }
    }
    const qreal inset = std::max<qreal>(0.8, cell * 0.08);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (rows[y][x] == '#')
                drawcell(p, QRectF(origin.x() + x * cell + inset, origin.y() + y * cell + inset, cell - 2 * inset, cell - 2 * inset));
}

// A 5 x 7 block letter.
const char* const* glyph(char c) {
    static const char* const R[] = {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
    static const char* const A[] = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
    static const char* const D[] = {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
    static const char* const O[] = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    static const char* const Z[] = {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"};
    static const char* const U[] = {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    static const char* const V[] = {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."};
    static const char* const E[] = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
    switch (c) {
    case 'R': return R;
    case 'A': return A;
    case 'D': return D;
    case 'O': return O;
    case 'Z': return Z;
    case 'U': return U;
    case 'V': return V;
    case 'E': return E;
    default: return nullptr;
    }
}

// Lays out `text` in block letters (1 column between letters, 3 between words) into rows of '#'/'.'.
std::vector<std::string> blocktext(const char* text) {
    std::vector<std::string> rows(7);
    bool first = true;
    for (const char* t = text; *t; ++t) {
        if (*t == ' ') { for (auto& r : rows) r += "..."; first = true; continue; }
        const char* const* g = glyph(*t);
        if (!g) continue;
        for (int y = 0; y < 7; ++y) rows[y] += (first ? std::string() : std::string(".")) + g[y];
        first = false;
    }
    return rows;
}

// Clue numbers of one line of '#'/'.'.
std::vector<int> cluesof(const std::string& line) {
    std::vector<int> out;
    int run = 0;
    for (char c : line) {
        if (c == '#') ++run;
        else if (run) { out.push_back(run); run = 0; }
    }
    if (run) out.push_back(run);
    return out;
}

// Draws `rows` as a small solved puzzle with its clue numbers above and to the left of it; the
// grid's top-left corner is at `origin`.
void drawcluedboard(QPainter& p, QPointF origin, qreal cell, const std::vector<std::string>& rows) {
    QFont f("Liberation Sans");
    f.setPixelSize(int(cell * 0.62));
    f.setBold(true);
    p.setFont(f);
    p.setPen(kNavy);
    const int h = int(rows.size()), w = int(rows[0].size());
    const qreal step = cell * 0.72;
    for (int x = 0; x < w; ++x) {
        std::string col;
        for (int y = 0; y < h; ++y) col += rows[y][x];
        std::vector<int> c = cluesof(col);
        for (int i = 0; i < int(c.size()); ++i)
            p.drawText(QRectF(origin.x() + x * cell, origin.y() - (int(c.size()) - i) * step - 3, cell, step),
                       Qt::AlignCenter, QString::number(c[i]));
    }
    for (int y = 0; y < h; ++y) {
        std::vector<int> c = cluesof(rows[y]);
        for (int i = 0; i < int(c.size()); ++i)
            p.drawText(QRectF(origin.x() - (int(c.size()) - i) * step - 4, origin.y() + y * cell, step, cell),
                       Qt::AlignCenter, QString::number(c[i]));
    }
    std::vector<const char*> rp;
    for (auto& r : rows) rp.push_back(r.c_str());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(origin, QSizeF(w * cell, h * cell)));
    drawboard(p, origin, cell, rp);
}

// The logo: the product name spelled in puzzle blocks on a light board, with a small solved
// puzzle (clues and all) as the emblem on its left. 144 pixels high, so that it clears the intro
// buttons below it.
QImage drawlogo() {
    const int W = 560, H = 144;
    QImage img = canvas(W, H, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);

    // Title: "RADOZ OR" over "UVERAZA" in blocks, one spare column at each side.
    std::vector<std::string> l1 = blocktext("RADOZ OR"), l2 = blocktext("UVERAZA");
    const int cols = int(std::max(l1[0].size(), l2[0].size())) + 2;
    const int rowsn = 15;
    std::vector<std::string> board(rowsn, std::string(size_t(cols), '.'));
    auto place = [&](const std::vector<std::string>& t, int top) {
        int left = (cols - int(t[0].size())) / 2;
        for (int y = 0; y < 7; ++y)
            for (size_t x = 0; x < t[y].size(); ++x) board[size_t(top + y)][size_t(left) + x] = t[y][x];
    };
    place(l1, 0);
    place(l2, 8);
    std::vector<const char*> bp;
    for (auto& r : board) bp.push_back(r.c_str());
    const qreal cell = 9.0, pad = 4;
    const QPointF origin(W - 4 - pad - cols * cell, (H - rowsn * cell) / 2);
    QRectF boardrect = QRectF(origin, QSizeF(cols * cell, rowsn * cell)).adjusted(-pad, -pad, pad, pad);
    QLinearGradient bg(boardrect.topLeft(), boardrect.bottomLeft());
    bg.setColorAt(0, QColor(0xf7, 0xf9, 0xff));
    bg.setColorAt(1, QColor(0xe6, 0xed, 0xfb));
    p.setPen(QPen(QColor(0xc4, 0xcf, 0xe6), 1.0));
    p.setBrush(bg);
    p.drawRoundedRect(boardrect, 6, 6);
    drawboard(p, origin, cell, bp);

    // Emblem: a 5 x 5 heart with its clues, in the space on the left.
    const std::vector<std::string> heart = {"##.##", "#####", "#####", ".###.", "..#.."};
    const qreal ec = 18;
    const qreal left = 30, room = boardrect.left() - left - 8;
    drawcluedboard(p, QPointF(left + (room - 5 * ec) / 2, H - 14 - 5 * ec), ec, heart);
    return img;
}

// Cell kinds of the Minegram motif.
void drawminecell(QPainter& p, QRectF r, char kind) {
    if (kind == '.') {
        p.fillRect(r, QColor(0xff, 0xff, 0xff));
        return;
    }
    if (kind == 'm') {
        // A mine: a dark ball with spikes and a glint.
        p.fillRect(r, QColor(0xff, 0xff, 0xff));
        const QPointF c = r.center();
        const qreal k = r.width() / 14.0;
        p.setPen(QPen(QColor(0x10, 0x10, 0x10), 1.4 * k));
        p.drawLine(c + QPointF(0, -6.2 * k), c + QPointF(0, 6.2 * k));
        p.drawLine(c + QPointF(-6.2 * k, 0), c + QPointF(6.2 * k, 0));
        p.drawLine(c + QPointF(-4.5 * k, -4.5 * k), c + QPointF(4.5 * k, 4.5 * k));
        p.drawLine(c + QPointF(4.5 * k, -4.5 * k), c + QPointF(-4.5 * k, 4.5 * k));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x18, 0x18, 0x1c));
        p.drawEllipse(c, 4.4 * k, 4.4 * k);
        p.setBrush(Qt::white);
        p.drawEllipse(c + QPointF(-1.4 * k, -1.4 * k), 1.0 * k, 1.0 * k);
        return;
    }
    // Covered: raised grey.
    p.fillRect(r, QColor(0xc8, 0xcc, 0xd6));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), 1.4), QColor(0xf6, 0xf7, 0xfa));
    p.fillRect(QRectF(r.left(), r.top(), 1.4, r.height()), QColor(0xf6, 0xf7, 0xfa));
    p.fillRect(QRectF(r.left(), r.bottom() - 1.4, r.width(), 1.4), QColor(0x80, 0x86, 0x96));
    p.fillRect(QRectF(r.right() - 1.4, r.top(), 1.4, r.height()), QColor(0x80, 0x86, 0x96));
    if (kind == 'f') {
        // A flag: pole, red pennant and a small stand.
        const qreal k = r.width() / 14.0;
        const QPointF o = r.topLeft();
        p.setPen(QPen(QColor(0x18, 0x18, 0x18), 1.6 * k));
        p.drawLine(o + QPointF(9.5 * k, 2 * k), o + QPointF(9.5 * k, 11.5 * k));
        p.setPen(QPen(QColor(0x18, 0x18, 0x18), 2.0 * k));
        p.drawLine(o + QPointF(4.5 * k, 11.5 * k), o + QPointF(12 * k, 11.5 * k));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xd0, 0x18, 0x20));
        p.drawPolygon(QPolygonF() << o + QPointF(10 * k, 1.8 * k) << o + QPointF(2.2 * k, 5.2 * k) << o + QPointF(10 * k, 8.6 * k));
    }
}

// An intro button (224 x 68, so that the lowest one fits the intro panel): a rounded light panel with a small solved puzzle on the left and a label.
// `motif` rows use '#' for blocks; with `mines` they use the Minegram cell kinds instead.
QImage drawbutton(const QString& label, const std::vector<const char*>& motif, int extra, bool mines = false) {
    const int W = 224, H = 68;
    QImage img = canvas(W, H, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QRectF frame(2.5, 2.5, W - 6, H - 6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1d, 0x2f, 0x5e, 40));
    p.drawRoundedRect(frame.translated(2, 2), 12, 12);
    QLinearGradient fill(frame.topLeft(), frame.bottomLeft());
    fill.setColorAt(0, QColor(0xfb, 0xfc, 0xff));
    fill.setColorAt(1, QColor(0xdf, 0xe8, 0xfa));
    p.setBrush(fill);
    p.setPen(QPen(QColor(0x6a, 0x84, 0xbd), 1.5));
    p.drawRoundedRect(frame, 12, 12);

    const int mw = int(std::strlen(motif[0])), mh = int(motif.size());
    const qreal cell = std::floor(54.0 / std::max(mw, mh));
    const QRectF box(14 + (54 - mw * cell) / 2, (H - mh * cell) / 2 - 1, mw * cell, mh * cell);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(box);
    if (mines) {
        for (int y = 0; y < mh; ++y)
            for (int x = 0; x < mw; ++x)
                drawminecell(p, QRectF(box.left() + x * cell, box.top() + y * cell, cell, cell), motif[y][x]);
        const std::string blank(size_t(mw), '.');
        drawboard(p, box.topLeft(), cell, std::vector<const char*>(motif.size(), blank.c_str()));
    } else {
        drawboard(p, box.topLeft(), cell, motif);
    }

    if (extra == 1) {
        // A pencil lying across the motif, its tip on the next cell to fill.
        p.save();
        p.translate(box.left() + 1.5 * cell, box.top() + 1.5 * cell);
        p.rotate(38);
        const qreal wid = 8.5;
        p.setPen(QPen(QColor(0x6b, 0x4a, 0x10), 0.8));
        QPolygonF tip;
        tip << QPointF(0, 0) << QPointF(10, -wid / 2) << QPointF(10, wid / 2);
        p.setBrush(QColor(0xf3, 0xdd, 0xb0));
        p.drawPolygon(tip);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawPolygon(QPolygonF() << QPointF(0, 0) << QPointF(3.5, -1.5) << QPointF(3.5, 1.5));
        p.setPen(QPen(QColor(0x6b, 0x4a, 0x10), 0.8));
        p.setBrush(QColor(0xf4, 0xc4, 0x30));
        p.drawRect(QRectF(10, -wid / 2, 30, wid));
        p.setBrush(QColor(0xc0, 0xc0, 0xc8));
        p.drawRect(QRectF(40, -wid / 2, 2.5, wid));
        p.setBrush(QColor(0xe8, 0x8a, 0x9a));
        p.drawRoundedRect(QRectF(42.5, -wid / 2, 6, wid), 1.5, 1.5);
        p.restore();
    }

    QRectF text(box.right() + 8, 4, W - box.right() - 16, H - 10);
    QFont f("Liberation Sans");
    f.setBold(true);
    int px = 22;
    for (; px > 12; --px) {
        f.setPixelSize(px);
        if (QFontMetricsF(f).horizontalAdvance(label) <= text.width()) break;
    }
    p.setFont(f);
    p.setPen(QColor(0x1d, 0x2f, 0x5e, 60));
    p.drawText(text.translated(1, 1), Qt::AlignCenter, label);
    p.setPen(kNavy);
    p.drawText(text, Qt::AlignCenter, label);
    return img;
}

// ---------------------------------------------------------------------------------------------

struct Output {
    QString path;   // relative to the data folder
    QImage drawn;   // as drawn (with alpha)
    QImage written; // what the file should decode to
    int scale;      // preview enlargement
};

// Mean absolute difference per channel between two pictures of the same size (-1 when sizes differ).
double meandiff(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// True when two pictures match exactly, ignoring the colour of fully transparent pixels.
bool sameimage(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) == 0 && qAlpha(q) == 0) continue;
            if (std::abs(qAlpha(p) - qAlpha(q)) > 0 || std::abs(qRed(p) - qRed(q)) > tolerance ||
                std::abs(qGreen(p) - qGreen(q)) > tolerance || std::abs(qBlue(p) - qBlue(q)) > tolerance)
                return false;
        }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Application icon: a small solved puzzle (a heart) with its clues drawn as bars, on the game's
// blue background. One list of shapes in a 32-unit square feeds both the SVG and the PNG sizes.

const char* const APPID = "org.tessels.tessels";

struct Shape {
    QRectF r;      // in 32 units
    double radius; // corner radius in 32 units
    QColor fill;
    QColor stroke; // invalid: no outline
    double width;  // outline width in 32 units
};

std::vector<Shape> iconshapes() {
    const QColor back(0x97, 0xb7, 0xff), edge(0x24, 0x3a, 0x72), ink(0x1f, 0x1f, 0x1f), line(0x6a, 0x78, 0x96);
    constexpr int n = 5;
    const char* const picture[n] = {".#.#.", "#####", "#####", ".###.", "..#.."};
    std::vector<Shape> s;
    s.push_back({QRectF(1, 1, 30, 30), 6, back, edge, 1});
    const double x0 = 11, y0 = 11, cell = 3.6;
    s.push_back({QRectF(x0 - 0.6, y0 - 0.6, n * cell + 0.6, n * cell + 0.6), 0, line, QColor(), 0});
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            s.push_back({QRectF(x0 + x * cell, y0 + y * cell, cell - 0.6, cell - 0.6), 0,
                         picture[y][x] == '#' ? ink : QColor(Qt::white), QColor(), 0});
    // Clues as bars whose length is the run's length: columns above the board, rows to its left.
    for (int x = 0; x < n; ++x) {
        double bottom = 9.4;
        int run = 0;
        for (int y = n - 1; y >= -1; --y) {
            if (y >= 0 && picture[y][x] == '#') { ++run; continue; }
            if (run == 0) continue;
            const double h = run * 1.1;
            s.push_back({QRectF(x0 + x * cell + 0.6, bottom - h, cell - 1.8, h), 0.6, edge, QColor(), 0});
            bottom -= h + 0.9;
            run = 0;
        }
    }
    for (int y = 0; y < n; ++y) {
        double right = 9.4;
        int run = 0;
        for (int x = n - 1; x >= -1; --x) {
            if (x >= 0 && picture[y][x] == '#') { ++run; continue; }
            if (run == 0) continue;
            const double w = run * 1.1;
            s.push_back({QRectF(right - w, y0 + y * cell + 0.6, w, cell - 1.8), 0.6, edge, QColor(), 0});
            right -= w + 0.9;
            run = 0;
        }
    }
    return s;
}

QImage drawicon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    for (const Shape& sh : iconshapes()) {
        p.setBrush(sh.fill);
        if (sh.stroke.isValid()) p.setPen(QPen(sh.stroke, sh.width));
        else p.setPen(Qt::NoPen);
        p.drawRoundedRect(sh.r, sh.radius, sh.radius);
    }
    return img;
}

QString svgicon() {
    QString out;
    QTextStream t(&out);
    t << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 32 32\">\n";
    for (const Shape& sh : iconshapes()) {
        t << "  <rect x=\"" << sh.r.x() << "\" y=\"" << sh.r.y() << "\" width=\"" << sh.r.width() << "\" height=\""
          << sh.r.height() << "\"";
        if (sh.radius > 0) t << " rx=\"" << sh.radius << "\"";
        t << " fill=\"" << sh.fill.name() << "\"";
        if (sh.stroke.isValid()) t << " stroke=\"" << sh.stroke.name() << "\" stroke-width=\"" << sh.width << "\"";
        t << "/>\n";
    }
    t << "</svg>\n";
    return out;
}

// Writes the icon tree below `dir`; the number of files that failed.
int writeicons(const QString& dir) {
    int failures = 0;
    const QDir root(dir);
    const QString scalable = "hicolor/scalable/apps";
    root.mkpath(scalable);
    QFile svg(root.filePath(scalable + "/" + APPID + ".svg"));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(svgicon().toUtf8()) < 0) ++failures;
    svg.close();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sub = QString("hicolor/%1x%1/apps").arg(size);
        root.mkpath(sub);
        const QString path = root.filePath(sub + "/" + APPID + ".png");
        if (!drawicon(size).save(path, "PNG")) ++failures;
        else std::printf("%-26s %3d x %-3d png\n", qPrintable(QString(APPID) + ".png"), size, size);
    }
    if (failures) std::fprintf(stderr, "drawart: %d icon file(s) not written below %s\n", failures, qPrintable(dir));
    return failures;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QString preview;
    int at = int(args.indexOf("--preview"));
    if (at >= 0 && at + 1 < args.size()) { preview = args[at + 1]; args.remove(at, 2); }
    QString icons;
    at = int(args.indexOf("--icons"));
    if (at >= 0 && at + 1 < args.size()) { icons = args[at + 1]; args.remove(at, 2); }
    if (args.isEmpty() && !icons.isEmpty()) return writeicons(icons) ? 1 : 0;
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: drawart DATADIR [--preview DIR] [--icons DIR]\n       drawart --icons DIR\n");
        return 2;
    }
    if (!icons.isEmpty() && writeicons(icons)) return 1;
    const QDir data(args[0]);
    if (!data.mkpath("Resources") || !data.mkpath("Blocks")) {
        std::fprintf(stderr, "drawart: cannot make folders below %s\n", qPrintable(args[0]));
        return 1;
    }

    const QColor cellface(0xe4, 0xe4, 0xe4), white(Qt::white), lightbg(0xf0, 0xf0, 0xf0);
    struct Gif { QString path; QImage img; QColor under; int scale; };
    const std::vector<Gif> gifs = {
        {"Resources/flag1.gif", drawflag(), cellface, 12},
        {"Resources/flag2.gif", drawnoflag(), cellface, 8},
        {"Resources/mine.gif", drawmine(), white, 8},
        {"Resources/selcol.gif", drawselcol(false), white, 8},
        {"Resources/selcol2.gif", drawselcol(true), white, 8},
        {"Resources/selrow.gif", drawselrow(false), white, 8},
        {"Resources/selrow2.gif", drawselrow(true), white, 8},
        {"Resources/selall.gif", drawselall(), white, 8},
        {"Resources/redlight.gif", drawlight(QColor(0xe0, 0x28, 0x28), QColor(0x70, 0x08, 0x08)), lightbg, 8},
        {"Resources/greenlight.gif", drawlight(QColor(0x30, 0xd0, 0x40), QColor(0x0a, 0x5a, 0x12)), lightbg, 8},
        {"Blocks/BlueSphere.gif", drawsphere(), white, 8},
    };
    struct Jpeg { QString path; QImage img; };
    const std::vector<Jpeg> jpegs = {
        {"Resources/WTessels.jpg", drawlogo()},
        {"Resources/Startgame.jpg",
         drawbutton("New Game", {".......", ".#.....", ".###...", ".#####.", ".###...", ".#.....", "......."}, 0)},
        {"Resources/Editor.jpg",
         drawbutton("Puzzle Editor", {"###....", "#......", "#......", ".......", ".......", ".......", "......."}, 1)},
        {"Resources/Challenge.jpg",
         drawbutton("Challenge", {"#######", "#.###.#", ".#####.", "..###..", "...#...", "..###..", ".#####."}, 0)},
        {"Resources/Howtoplay.jpg",
         drawbutton("How to Play", {"..###..", ".#...#.", ".....#.", "...##..", "...#...", ".......", "...#..."}, 0)},
        {"Resources/Minegram.jpg", drawbutton("Minegram", {"ccfc", "c..c", "m..c", "cccf"}, 0, true)},
    };

    std::vector<Output> outputs;
    int failures = 0;
    for (const Gif& g : gifs) {
        QImage flat = flatten(g.img, g.under, true);
        if (!writegif(flat, data.filePath(g.path))) {
            std::fprintf(stderr, "drawart: cannot write %s\n", qPrintable(g.path));
            ++failures;
            continue;
        }
        outputs.push_back({g.path, g.img, flat, g.scale});
    }
    for (const Jpeg& j : jpegs) {
        if (!j.img.convertToFormat(QImage::Format_RGB32).save(data.filePath(j.path), "JPG", 93)) {
            std::fprintf(stderr, "drawart: cannot write %s\n", qPrintable(j.path));
            ++failures;
            continue;
        }
        outputs.push_back({j.path, j.img, j.img.convertToFormat(QImage::Format_ARGB32), 1});
    }

    // Read every file back the way the game does and compare.
    for (const Output& o : outputs) {
        QImageReader reader(data.filePath(o.path));
        QImage back = reader.read();
        if (back.isNull()) {
            std::fprintf(stderr, "drawart: %s does not load: %s\n", qPrintable(o.path), qPrintable(reader.errorString()));
            ++failures;
            continue;
        }
        back = back.convertToFormat(QImage::Format_ARGB32);
        const bool jpeg = o.path.endsWith(".jpg");
        const double diff = jpeg ? meandiff(back, o.written) : 0;
        if (jpeg ? (diff < 0 || diff > 3.0) : !sameimage(back, o.written, 0)) {
            std::fprintf(stderr, "drawart: %s reads back differently from what was drawn\n", qPrintable(o.path));
            ++failures;
        }
        std::printf("%-26s %3d x %-3d %s\n", qPrintable(o.path), back.width(), back.height(), jpeg ? "jpeg" : "gif");
    }

    if (!preview.isEmpty()) {
        QDir pd(preview);
        pd.mkpath(".");
        // Contact sheet: small pictures enlarged on the backgrounds they are drawn on, then the big ones.
        QImage sheet(600, 900, QImage::Format_ARGB32);
        sheet.fill(QColor(0x97, 0xb7, 0xff));
        QPainter sp(&sheet);
        int x = 10, y = 10, rowh = 0;
        for (const Output& o : outputs) {
            QImage back = QImageReader(data.filePath(o.path)).read().convertToFormat(QImage::Format_ARGB32);
            // Single previews: small pictures enlarged o.scale times, large ones twice.
            back.scaled(back.size() * (o.scale > 1 ? o.scale : 2), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .save(pd.filePath(QFileInfo(o.path).completeBaseName() + ".png"));
            QImage big = back.scaled(back.size() * o.scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            if (o.scale > 1) {
                if (x + big.width() > 590) { x = 10; y += rowh + 10; rowh = 0; }
                sp.fillRect(x - 2, y - 2, big.width() + 4, big.height() + 4, QColor(0xe4, 0xe4, 0xe4));
                sp.drawImage(x, y, big);
                x += big.width() + 14;
                rowh = std::max(rowh, big.height());
            }
        }
        y += rowh + 14;
        x = 10;
        rowh = 0;
        for (const Output& o : outputs) {
            if (o.scale > 1) continue;
            QImage back = QImageReader(data.filePath(o.path)).read();
            if (x + back.width() > 590) { x = 10; y += rowh + 8; rowh = 0; }
            sp.drawImage(x, y, back);
            x += back.width() + 8;
            rowh = std::max(rowh, back.height());
        }
        sp.end();
        sheet.copy(0, 0, 600, std::min(900, y + rowh + 10)).save(pd.filePath("sheet.png"));
    }
    if (failures) std::fprintf(stderr, "drawart: %d failure(s)\n", failures);
    return failures ? 1 : 0;
}
