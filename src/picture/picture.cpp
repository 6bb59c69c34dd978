// Picture decoding with QImage.
#include "picture/picture.h"

#include <QFileInfo>
#include <QImageReader>

namespace tessels {

bool loadpicturefile(const QString& path, QImage& out, QString& error) {
    if (!QFileInfo(path).isFile()) {
        error = QString("File '%1' not found").arg(path);
        return false;
    }
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == "emf" || suffix == "wmf") {
        error = QString("'%1' is a metafile; metafiles cannot be decoded").arg(path);
        return false;
    }
    QImageReader reader(path);
    QImage img = reader.read();
    if (img.isNull()) {
        error = QString("'%1' is not a picture that can be read: %2").arg(path, reader.errorString());
        return false;
    }
    out = img.convertToFormat(QImage::Format_RGB32);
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

} // namespace tessels
