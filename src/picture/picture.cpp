// SPDX-License-Identifier: GPL-3.0-or-later
// Picture decoding and drawing with QImage.
#include "picture/picture.h"

#include "solver/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <unistd.h>

namespace tessels {

// Metafiles are vector pictures that QImage cannot decode: known by their
// extension or by their signatures (a placeable WMF key, an EMF header record).
static bool ismetafile(const QString& path, const QByteArray& data) {
    // The extension is tested before the bytes, so a file named .emf or .wmf is refused whatever
    // it holds; lower-casing the suffix makes "EMF" match as well.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "emf" || suffix == "wmf") return true;
    if (data.startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4))) return true;
    // Only the first 4 bytes and the 4 at offset 40 are compared, so the 44 bytes that
    // decodepicture peeks are enough, and shorter data never matches this test.
    return data.size() >= 44 && data.startsWith(QByteArray("\x01\x00\x00\x00", 4)) && data.mid(40, 4) == " EMF";
}

// Each check runs in turn (exists, plain file, size, open, metafile, stated size, decode), and
// every failure returns with `error` set before `picture` is written.
bool decodepicture(const QString& path, QImage& picture, QString& error) {
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QString("File '%1' not found").arg(path);
        return false;
    }
    // Only a plain file of a stated size is read: a device or pipe could be endless.
    if (!info.isFile()) {
        error = QString("File '%1' is not a picture file (it is a folder or a device)").arg(path);
        return false;
    }
    if (info.size() > MAXPICTUREBYTES) {
        error = QString("File '%1' is larger than %2 MB, too large for a picture").arg(path).arg(MAXPICTUREBYTES >> 20);
        return false;
    }
    // Checked again on the open file: the name may have been swapped for a pipe meanwhile.
    std::string why;
    // The same byte limit is passed to the open; on failure fd is negative and `why` holds the
    // reason that goes into the message.
    const int fd = openregularfd(QFile::encodeName(path).toStdString(), size_t(MAXPICTUREBYTES), &why);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // QFile takes the descriptor only when its open succeeds; if that open fails, the
        // descriptor is still ours and is closed here.
        if (fd >= 0) ::close(fd);
        error = QString("File '%1' cannot be opened: %2").arg(path, QString::fromLocal8Bit(why.c_str()));
        return false;
    }
    // peek does not consume the bytes, so the image reader below still starts at the beginning of
    // the file.
    if (ismetafile(path, file.peek(44))) {
        error = QString("File '%1' is a metafile (EMF or WMF), which cannot be turned into a picture").arg(path);
        return false;
    }
    QImageReader reader(&file);
    reader.setAllocationLimit(MAXPICTUREMB);
    // The size the header states, when the format tells it before decoding; the allocation
    // limit refuses the rest.
    const QSize stated = reader.size();
    // The estimate counts 4 bytes per pixel and is computed in qint64 so large sides cannot
    // overflow: 8192 x 8192 x 4 is exactly 256 MB and passes, while 8193 x 8192 x 4 = 268,468,224
    // is refused.
    if (stated.isValid() && qint64(stated.width()) * stated.height() * 4 > (qint64(MAXPICTUREMB) << 20)) {
        error = QString("File '%1' is a picture of %2 x %3 pixels, too large to decode")
                    .arg(path).arg(stated.width()).arg(stated.height());
        return false;
    }
    QImage img = reader.read();
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) {
        error = QString("File '%1' is not a picture that can be read").arg(path);
        return false;
    }
    // The caller's image is assigned only here, after every check passed.
    picture = img;
    return true;
}

bool loadpicturefile(const QString& path, QImage& out, QString& error) {
    QImage picture;
    if (!decodepicture(path, picture, error)) return false;
    out = pictobitmap(picture);
    return true;
}

PixelView pixelview(const QImage& rgb32) {
    PixelView v;
    v.pixels = reinterpret_cast<const uint32_t*>(rgb32.constBits());
    v.width = rgb32.width();
    v.height = rgb32.height();
    // bytesPerLine counts bytes and may include padding past the last pixel, so rows are stepped
    // by the stride, not the width; an RGB32 row is whole 4-byte pixels, so the division is exact.
    v.stride = static_cast<int>(rgb32.bytesPerLine() / 4);
    return v;
}

void bitmaptogrid(const QImage& bitmap, Grid& grid, int nx, int ny, int tolerance, bool invert) {
    // An RGB32 bitmap is sampled in place; any other format is first converted through
    // pictobitmap.
    if (bitmap.format() == QImage::Format_RGB32) {
        makegridfromimage(pixelview(bitmap), grid, nx, ny, tolerance, invert);
        return;
    }
    const QImage rgb = pictobitmap(bitmap);
    makegridfromimage(pixelview(rgb), grid, nx, ny, tolerance, invert);
}

bool loadpicture(Shell& shell, const QString& path, QImage& picture) {
    QString error;
    if (decodepicture(path, picture, error)) return true;
    shell.ask(error.toStdString(), "Error", Buttons::OK);
    return false;
}

QImage loadtobitmap(Shell& shell, const QString& path) {
    QImage picture;
    if (!loadpicture(shell, path, picture)) return QImage();
    return pictobitmap(picture);
}

QImage pictobitmap(const QImage& picture) {
    if (picture.isNull()) return QImage();
    // An opaque picture only needs a format change; a picture with alpha is painted over a white
    // fill, so its transparent parts come out white.
    if (!picture.hasAlphaChannel()) return picture.convertToFormat(QImage::Format_RGB32);
    QImage bitmap(picture.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter p(&bitmap);
    p.drawImage(0, 0, picture);
    p.end();
    return bitmap;
}

int getwidth(const QImage& picture) { return picture.isNull() ? 0 : picture.width(); }
int getheight(const QImage& picture) { return picture.isNull() ? 0 : picture.height(); }

bool showpicture(QPainter& painter, const QImage& picture, int x, int y, int w, int h) {
    if (picture.isNull()) return false;
    painter.save();
    // save and restore keep the smoothing hint from reaching later drawing with this painter.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(x, y, w, h), picture);
    painter.restore();
    return true;
}

bool showpicture(QPainter& painter, const QImage& picture, int x, int y) {
    return showpicture(painter, picture, x, y, picture.width(), picture.height());
}

void showbitmap(QPainter& painter, const QImage& bitmap, int x, int y, int w, int h) {
    if (bitmap.isNull()) return;
    // No render hint is set here, so the stretch uses whatever hints the painter already has.
    painter.drawImage(QRect(x, y, w, h), bitmap);
}

void showbitmap(QPainter& painter, const QImage& bitmap, int x, int y) {
    if (bitmap.isNull()) return;
    painter.drawImage(QPoint(x, y), bitmap);
}

QImage gridtobitmap(const Grid& grid, int width, int height) {
    if (width <= 0 || height <= 0) return QImage();
    QImage img(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; y++) {
        auto* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
        // The grid is indexed column first, [x][y], while the image is stored row by row; every
        // cell value other than CELL_BLACK becomes opaque white.
        for (int x = 0; x < width; x++) row[x] = grid[x][y] == CELL_BLACK ? 0xFF000000u : 0xFFFFFFFFu;
    }
    return img;
}

} // namespace tessels
