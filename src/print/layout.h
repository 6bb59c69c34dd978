// SPDX-License-Identifier: GPL-3.0-or-later
// The printed layout of a puzzle: the grid at the top left, the column clues
// stacked below it and the row clues to its right, drawn onto any QPainter. The
// printed page and the saved bitmap are two styles of the same routine.
// Needs QtGui only, so the command-line tool can lay pages out without a display.
#pragma once

#include "engine/model.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
class QPaintDevice;
class QPainter;
class QPdfWriter;

namespace tessels {

// What differs between the printed page and the saved bitmap. Coordinates are
// device pixels; c is the cell size.
struct PrintStyle {
    int c = 16;
    QFont font;                 // clue numbers
    QColor solid;               // black solution cells
    QColor dot;                 // the dot in white solution cells
    int dotfrom = 7, dotto = 10;// the dot spans cell corner + [dotfrom, dotto) each way
    int heavy = 1;              // width of the frame, every fifth line (and the last, with `lastheavy`)
    bool lastheavy = false;     // the last line each way is heavy
    bool doubled = true;        // every fifth line gets a second 1-pixel line just before it
    int reach = 1;              // grid lines run this much past the grid's far edge
    QColor outline;             // clue outlines and the dots between row clues
    int colinset = 0;           // column clue outline: the box shrunk by this on every side...
    int coltopup = 1;           // ...and its top moved up by this
    int rowtexttop = 2;         // row clue text: its top moved down by this
    int rowinset = 0;           // row clue outline: the text rectangle shrunk by this on every side...
    int rowback = 1;            // ...then its left, right and top moved back (left/up) by this
};

// The 16-pixel style of the saved bitmap, with the program's 8-point Arial `font`.
PrintStyle bitmapstyle(const QFont& font);
// The style of a printed page with cell size `c`, the font made by makeprintfont.
PrintStyle pagestyle(const QPaintDevice& page, int c);

// The font of the printed page: "Arial" (Liberation Sans stands in) whose cell
// height is trunc(c x 0.82) device pixels of `page`.
QFont makeprintfont(const QPaintDevice& page, int c);
// The program's 8-point Arial, as the window layer makes it.
QFont arial8();

// The grid that gets printed: the editor's picture in the editor, the solution otherwise.
const Grid& printgrid(const Game& g);

// The clues of a printed layout: columns and rows, each panel's maxcount the largest
// clue count of any of its lines.
struct PrintClues {
    CLUEPANEL v, h;
};
// The clues of the xblocks x yblocks area of `grid`.
std::unique_ptr<PrintClues> printclues(const Game& g, const Grid& grid);
// Pixel size of the layout with cell size c: (H + X) c + 4 by (V + Y) c + 4.
QSize layoutsize(const Game& g, const PrintClues& clues, int c);
// The page's cell size for a printable area of `width` x `height` device pixels; at least 1.
int pagecellsize(const Game& g, const PrintClues& clues, int width, int height);

// Called between steps of a layout; returning false stops it (the job is abandoned).
using PrintStep = std::function<bool()>;

// Draws the layout of `grid`, whose clues are `clues`, with `style`,
// the solution when g.settings.printsol is 1 and clue outlines when g.settings.printborder is 1.
// Returns false when `step` stopped it.
bool printlayout(QPainter& dc, const Game& g, const Grid& grid, const PrintClues& clues, const PrintStyle& style,
                 const PrintStep& step = {});

// `print`: the 16-pixel layout of `grid` as an image of exactly layoutsize(g, 16),
// drawn with `font` (the program's 8-point Arial).
QImage print(const Game& g, const Grid& grid, const QFont& font);

// Lays one page out on `page` (a printer or PDF writer whose painting `dc` has
// begun): the cell size fitted to its printable area. False when `step` stopped it.
bool printpage(QPainter& dc, const Game& g, const Grid& grid, const PrintStep& step = {});

// The page of a PDF written without a print dialog: A4 portrait, 10 mm margins.
QPageLayout defaultpagelayout();

// Writes `bytes` as the whole file at `path`, replacing an older file in one step only
// when every byte reached the disk; false with a reason ("... No space left on device"),
// leaving the older file and nothing else behind.
bool writefilebytes(const QString& path, const QByteArray& bytes, QString* error);
// A PDF writer onto `out` with the page, resolution (dots per inch) and title given.
std::unique_ptr<QPdfWriter> pdfwriter(QIODevice* out, const QPageLayout& page, int resolution, const QString& title);
// Writes `image` as a BMP file at `path`, replacing an older file in one step;
// false with a reason, leaving nothing behind.
bool savebmpfile(const QImage& image, const QString& path, QString* error);
// Writes a one-page PDF of `grid`'s layout at `path` on the default page, named
// after the puzzle, replacing an older file in one step; false with a reason.
bool savepdffile(Game& g, const Grid& grid, const QString& path, QString* error);

} // namespace tessels
