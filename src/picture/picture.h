// SPDX-License-Identifier: GPL-3.0-or-later
// Picture files decoded with QImage, at the edge of the core: loading with the
// user-facing messages, bitmap copies for sampling, sizes and scaled drawing.
// A "picture" is the decoded image as the file holds it (it may carry
// transparency); a "bitmap" is its opaque 32-bit RGB copy, transparency laid
// over white.
#pragma once

#include "engine/shell.h"
#include "making/making.h"

#include <QImage>
#include <QString>

class QPainter;

namespace tessels {

// Largest picture file read, checked before reading; largest decoded image, in megabytes
// (QImageReader's allocation limit).
inline constexpr qint64 MAXPICTUREBYTES = qint64(64) << 20;
inline constexpr int MAXPICTUREMB = 256;

// Decodes the picture file at `path` into `picture`; false with a one-line reason in `error`
// ("File '<path>' not found" when it does not exist; folders, devices, files above
// MAXPICTUREBYTES, metafiles, undecodable data and pictures above MAXPICTUREMB decoded are
// refused). `picture` is untouched on failure.
bool decodepicture(const QString& path, QImage& picture, QString& error);
// Decodes a picture file into a bitmap (32-bit RGB); false with a message in `error` when it cannot.
bool loadpicturefile(const QString& path, QImage& out, QString& error);
// A view of a Format_RGB32 image's pixels for makegridfromimage.
PixelView pixelview(const QImage& rgb32);

// The nx x ny grid (2..99 each) that a bitmap gives at `tolerance` (0..100), inverted or not,
// into `grid`: the one conversion of a picture into a puzzle, shared by the image dialog's
// preview and the tool's convert. A bitmap of another format is first made opaque RGB.
void bitmaptogrid(const QImage& bitmap, Grid& grid, int nx, int ny, int tolerance, bool invert);

// Decodes `path` into `picture`; on failure shows the reason in a message box captioned
// "Error" through `shell`, leaves `picture` as it was and returns false.
bool loadpicture(Shell& shell, const QString& path, QImage& picture);
// The bitmap of the picture file at `path`; a null image (after the message) when it failed.
QImage loadtobitmap(Shell& shell, const QString& path);
// The bitmap copy of `picture`; a null image for no picture.
QImage pictobitmap(const QImage& picture);
// The size of a picture or bitmap in pixels; 0 for none.
int getwidth(const QImage& picture);
int getheight(const QImage& picture);
// Draws the whole picture scaled into (x, y, w, h); false for no picture.
bool showpicture(QPainter& painter, const QImage& picture, int x, int y, int w, int h);
// Draws the whole picture at its own size at (x, y); false for no picture.
bool showpicture(QPainter& painter, const QImage& picture, int x, int y);
// Copies the whole bitmap stretched into (x, y, w, h); nothing for no bitmap.
void showbitmap(QPainter& painter, const QImage& bitmap, int x, int y, int w, int h);
// Copies the whole bitmap at its own size to (x, y).
void showbitmap(QPainter& painter, const QImage& bitmap, int x, int y);
// The width x height area of `grid` as a bitmap: black where a cell is CELL_BLACK, else white.
QImage gridtobitmap(const Grid& grid, int width, int height);

} // namespace tessels
