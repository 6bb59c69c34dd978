// Picture files decoded with QImage, at the edge of the core.
#pragma once

#include "making/making.h"

#include <QImage>
#include <QString>

namespace tessels {

// Decodes a picture file into 32-bit RGB; false with a message in `error` when it cannot.
bool loadpicturefile(const QString& path, QImage& out, QString& error);
// A view of a Format_RGB32 image's pixels for makegridfromimage.
PixelView pixelview(const QImage& rgb32);

} // namespace tessels
