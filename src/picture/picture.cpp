// Picture decoding and drawing with QImage.
#include "picture/picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace tessels {

// Metafiles are vector pictures that QImage cannot decode: known by their
// extension or by their signatures (a placeable WMF key, an EMF header record).
static bool ismetafile(const QString& path, const QByteArray& data) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "emf" || suffix == "wmf") return true;
    if (data.startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4))) return true;
    return data.size() >= 44 && data.startsWith(QByteArray("\x01\x00\x00\x00", 4)) && data.mid(40, 4) == " EMF";
}

bool decodepicture(const QString& path, QImage& picture, QString& error) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        error = QString("File '%1' not found").arg(path);
        return false;
    }
    const QByteArray data = file.readAll();
    if (ismetafile(path, data)) {
        error = QString("File '%1' is a metafile (EMF or WMF), which cannot be turned into a picture").arg(path);
        return false;
    }
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QImage img = reader.read();
    if (img.isNull() || img.width() <= 0 || img.height() <= 0) {
        error = QString("File '%1' is not a picture that can be read").arg(path);
        return false;
    }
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
    v.stride = static_cast<int>(rgb32.bytesPerLine() / 4);
    return v;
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
        for (int x = 0; x < width; x++) row[x] = grid[x][y] == CELL_BLACK ? 0xFF000000u : 0xFFFFFFFFu;
    }
    return img;
}

} // namespace tessels
