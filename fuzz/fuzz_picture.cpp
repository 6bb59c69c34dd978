// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: picture decoding as the game and the tool do it, for every format Qt
// decodes here; the input goes to files with each format's extension.
#include "fuzzfile.h"
#include "picture/picture.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tessels;
    static int argc = 1;
    static char name[] = "fuzz_picture";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv); // plugin paths for the image formats
    (void)app;
    for (const char* file : {"p.bmp", "p.gif", "p.jpg", "p.png", "p.ico", "p.ppm", "p.wmf", "p"}) {
        const QString path = QString::fromStdString(fuzz::inputfile(data, size, file));
        QImage bitmap;
        QString error;
        if (loadpicturefile(path, bitmap, error)) {
            fuzz::require(bitmap.format() == QImage::Format_RGB32 && bitmap.width() > 0 && bitmap.height() > 0 &&
                          qint64(bitmap.width()) * bitmap.height() * 4 <= (qint64(MAXPICTUREMB) << 20));
            const PixelView v = pixelview(bitmap);
            fuzz::require(v.pixels != nullptr && v.stride >= v.width);
        } else {
            fuzz::require(!error.isEmpty() && bitmap.isNull());
        }
    }
    return 0;
}
