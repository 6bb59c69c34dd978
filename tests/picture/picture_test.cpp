// SPDX-License-Identifier: GPL-3.0-or-later
// The picture layer: decoding files into pictures and bitmaps, the messages of
// files that cannot be used, sizes and drawing.
#include "picture/picture.h"
#include "support/fakeshell.h"
#include "support/fixtures.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessels {
namespace {

// A 3 x 2 picture with distinct colours.
QImage sample() {
    // Format_RGB32 stores no alpha, which is why the tests below compare pixels masked with
    // 0xFFFFFF.
    QImage img(3, 2, QImage::Format_RGB32);
    const QRgb colours[6] = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0),
                             qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(128, 128, 128)};
    // Pixel i goes to column i % 3 and row i / 3, so i = 4 lands at (1, 1) and is blue.
    for (int i = 0; i < 6; i++) img.setPixel(i % 3, i / 3, colours[i]);
    return img;
}

// Each Folder owns a fresh temporary directory that is removed with it, so the files the tests
// write do not outlive the test.
struct Folder {
    QTemporaryDir dir;
    // Only joins the name to the directory; the file need not exist, which the missing-file case
    // relies on.
    QString path(const char* name) const { return dir.filePath(name); }
    // Returns the full path, so a test case can create a file and name it in one expression.
    QString write(const char* name, const QByteArray& bytes) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path(name);
    }
};

// Whatever format is saved, the loaded bitmap must come back as RGB32 with every colour intact.
TEST(LoadPictureFile, LosslessFormatsKeepEveryPixel) {
    Folder d;
    for (const char* format : {"bmp", "png", "ico"}) {
        // Builds "p.bmp", "p.png" and "p.ico"; std::string is used because two const char* cannot
        // be added.
        const QString path = d.path((std::string("p.") + format).c_str());
        ASSERT_TRUE(sample().save(path, format)) << format;
        QImage bitmap;
        QString error;
        ASSERT_TRUE(loadpicturefile(path, bitmap, error)) << format << ": " << error.toStdString();
        EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
        ASSERT_EQ(bitmap.size(), QSize(3, 2)) << format;
        // The alpha byte is masked off, so only the colour is compared.
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 3; x++)
                EXPECT_EQ(bitmap.pixel(x, y) & 0xFFFFFF, sample().pixel(x, y) & 0xFFFFFF) << format << " " << x << "," << y;
    }
}

TEST(LoadPictureFile, GifDecodes) {
    // A 1 x 1 GIF whose one pixel takes palette entry 0, black; entry 1 is white.
    Folder d;
    // The length is given explicitly because the bytes contain zeros that would end a C string
    // early.
    const QString path = d.write("dot.gif", QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                                                       ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 35));
    QImage bitmap;
    QString error;
    ASSERT_TRUE(loadpicturefile(path, bitmap, error)) << error.toStdString();
    ASSERT_EQ(bitmap.size(), QSize(1, 1));
    EXPECT_EQ(bitmap.pixel(0, 0) & 0xFFFFFF, 0u);
}

// JPEG is lossy, so only the size and a near-black centre are checked; a grey level below 16
// allows for compression noise.
TEST(LoadPictureFile, JpegDecodes) {
    Folder d;
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 0));
    ASSERT_TRUE(img.save(d.path("p.jpg"), "jpg"));
    QImage bitmap;
    QString error;
    ASSERT_TRUE(loadpicturefile(d.path("p.jpg"), bitmap, error));
    EXPECT_EQ(getwidth(bitmap), 40);
    EXPECT_EQ(getheight(bitmap), 30);
    EXPECT_LT(qGray(bitmap.pixel(20, 15)), 16);
}

// A fully transparent black pixel must read white while an opaque one stays black, so alpha is
// flattened onto white rather than dropped.
TEST(LoadPictureFile, TransparencyReadsAsWhite) {
    Folder d;
    QImage img(2, 1, QImage::Format_ARGB32);
    img.setPixel(0, 0, qRgba(0, 0, 0, 0));
    img.setPixel(1, 0, qRgba(0, 0, 0, 255));
    ASSERT_TRUE(img.save(d.path("t.png"), "png"));
    QImage bitmap;
    QString error;
    ASSERT_TRUE(loadpicturefile(d.path("t.png"), bitmap, error));
    EXPECT_EQ(bitmap.pixel(0, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(bitmap.pixel(1, 0) & 0xFFFFFF, 0u);
}

TEST(LoadPicture, FilesThatCannotBeUsedShowAMessageAndKeepThePicture) {
    Folder d;
    sample().save(d.path("real.bmp"), "bmp");
    // The buffer is saved under .emf and .bmp names and must be reported as a metafile either way,
    // so detection goes by content, not extension.
    QByteArray emf(88, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    struct Case { QString path; std::string contains; };
    // The cases cover a missing file, a directory, a device that never ends, junk bytes, an empty
    // file and metafiles under several names.
    const Case cases[] = {
        {d.path("missing.bmp"), "File '" + d.path("missing.bmp").toStdString() + "' not found"},
        {d.dir.path(), "not a picture file"},
        {"/dev/zero", "not a picture file"},
        {d.write("junk.bmp", QByteArray("not a picture at all")), "not a picture"},
        {d.write("empty.gif", QByteArray()), "not a picture"},
        {d.write("drawing.wmf", QByteArray("\xD7\xCD\xC6\x9A\0\0", 6)), "metafile"},
        {d.write("drawing.emf", emf), "metafile"},
        {d.write("renamed.bmp", emf), "metafile"},
        {d.write("placeable.jpg", QByteArray("\xD7\xCD\xC6\x9A\0\0", 6)), "metafile"},
    };
    for (const Case& c : cases) {
        FakeShell sh;
        QImage picture = sample();
        // The picture starts as the sample, so the check further down can tell whether a failed
        // load overwrote it.
        EXPECT_FALSE(loadpicture(sh, c.path, picture)) << c.path.toStdString();
        ASSERT_EQ(sh.log.size(), 1u);
        // rfind with position 0 is a starts-with test: every failure is logged as one error
        // question by the fake shell.
        EXPECT_EQ(sh.log[0].rfind("ask Error: ", 0), 0u) << sh.log[0];
        EXPECT_NE(sh.log[0].find(c.contains), std::string::npos) << sh.log[0];
        EXPECT_EQ(picture, sample()); // unchanged
        // loadtobitmap rejects the same files by returning a null image.
        EXPECT_TRUE(loadtobitmap(sh, c.path).isNull());
    }
    // A usable file as a control: it loads and logs nothing.
    FakeShell sh;
    QImage picture;
    EXPECT_TRUE(loadpicture(sh, d.path("real.bmp"), picture));
    EXPECT_TRUE(sh.log.empty());
    EXPECT_EQ(loadtobitmap(sh, d.path("real.bmp")).size(), QSize(3, 2));
}

// A BMP header of the given size and 32 bits per pixel, with no pixel data behind it.
QByteArray bmpheader(qint32 width, qint32 height) {
    // The 54 bytes are a 14-byte file header plus a 40-byte info header; the file size and the
    // pixel-data offset are both 54, so no pixels follow.
    QByteArray b(54, '\0');
    auto put = [&](int at, quint32 v, int bytes) {
        // Writes little-endian: put(18, 40000, 4) stores 0x40, 0x9C, 0x00, 0x00.
        for (int i = 0; i < bytes; i++) b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B', b[1] = 'M';
    put(2, 54, 4), put(10, 54, 4), put(14, 40, 4), put(18, quint32(width), 4), put(22, quint32(height), 4);
    // One plane and 32 bits per pixel, at offsets 26 and 28.
    put(26, 1, 2), put(28, 32, 2);
    return b;
}

TEST(LoadPictureFile, TooLargeInputsAreRefusedBeforeReading) {
    Folder d;
    {
        // The inner scope closes the file before it is loaded.
        QFile big(d.path("big.png"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // resize extends the file without writing data, so a file one byte over MAXPICTUREBYTES
        // costs no disk space and must be refused on its size alone.
        ASSERT_TRUE(big.resize(MAXPICTUREBYTES + 1)); // sparse: nothing is written
    }
    struct Case { QString path; std::string says; };
    const Case cases[] = {
        {d.path("big.png"), "larger than 64 MB"},
        // A PNG header stating 40000 x 40000 pixels (6.4 GB decoded), with an empty data chunk.
        {d.write("huge.png", QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00"
                                        "\x9c\x40\x00\x00\x9c\x40\x08\x06\x00\x00\x00\x51\x0c\x0e\x05"
                                        "\x00\x00\x00\x00IDAT\x35\xaf\x06\x1e", 45)),
         "40000 x 40000 pixels, too large"},
        // A BMP header of the same size, refused one way or the other without allocating it.
        {d.write("huge.bmp", bmpheader(40000, 40000)), "huge.bmp'"},
    };
    for (const Case& c : cases) {
        QImage bitmap;
        QString error;
        // Only a substring is checked; for huge.bmp that is just the name and closing quote, which
        // either possible message contains.
        EXPECT_FALSE(loadpicturefile(c.path, bitmap, error));
        EXPECT_NE(error.toStdString().find(c.says), std::string::npos) << error.toStdString();
    }
}

// A null QImage has zero size, converts to a null bitmap and draws nothing, leaving the white
// canvas untouched.
TEST(Pictures, NoPictureHasNoSizeAndDrawsNothing) {
    QImage none;
    EXPECT_EQ(getwidth(none), 0);
    EXPECT_EQ(getheight(none), 0);
    EXPECT_TRUE(pictobitmap(none).isNull());
    QImage canvas(4, 4, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    EXPECT_FALSE(showpicture(p, none, 0, 0, 4, 4));
    showbitmap(p, none, 0, 0);
    p.end();
    EXPECT_EQ(canvas.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(Pictures, DrawnScaledIntoTheirRectangle) {
    QImage two(2, 1, QImage::Format_RGB32);
    two.setPixel(0, 0, qRgb(0, 0, 0));
    two.setPixel(1, 0, qRgb(255, 255, 255));
    QImage canvas(10, 10, QImage::Format_RGB32);
    canvas.fill(qRgb(0, 0, 255));
    QPainter p(&canvas);
    // Smoothing is off so scaled pixels are exact copies of source pixels, not blends.
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The 2 x 1 picture scaled into 4 x 2 at (2, 2) makes each source pixel 2 x 2: (2, 2) is
    // black, (5, 3) white, and (6, 2) stays blue.
    EXPECT_TRUE(showpicture(p, two, 2, 2, 4, 2));
    // Into 10 x 2 at (0, 8) each pixel becomes 5 wide, so (1, 9) is black and (8, 9) white.
    showbitmap(p, two, 0, 8, 10, 2);
    // With no size given it is drawn 2 x 1 at (8, 0), leaving (9, 1) blue.
    showbitmap(p, two, 8, 0);
    p.end();
    EXPECT_EQ(canvas.pixel(2, 2) & 0xFFFFFF, 0u);        // left half of the scaled picture
    EXPECT_EQ(canvas.pixel(5, 3) & 0xFFFFFF, 0xFFFFFFu); // right half
    EXPECT_EQ(canvas.pixel(6, 2) & 0xFFFFFF, 0x0000FFu); // outside its rectangle
    EXPECT_EQ(canvas.pixel(1, 9) & 0xFFFFFF, 0u);
    EXPECT_EQ(canvas.pixel(8, 9) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(canvas.pixel(8, 0) & 0xFFFFFF, 0u); // own size
    EXPECT_EQ(canvas.pixel(9, 0) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(canvas.pixel(9, 1) & 0xFFFFFF, 0x0000FFu);
}

TEST(GridToBitmap, BlackCellsOnly) {
    auto g = makegame();
    // The digits make cells that are neither black nor white; only '#' cells turn black in the
    // bitmap.
    setgrid(*g, g->realblock, {"#.2", ".#3"});
    const QImage img = gridtobitmap(g->realblock, 3, 2);
    ASSERT_EQ(img.size(), QSize(3, 2));
    const char* expect[2] = {"#..", ".#."};
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 3; x++)
            EXPECT_EQ(img.pixel(x, y) & 0xFFFFFF, expect[y][x] == '#' ? 0u : 0xFFFFFFu) << x << "," << y;
}

TEST(PixelView, SamplesADecodedPicture) {
    // A 400 x 300 picture, its left 100 columns black: a 4 x 3 grid gets one black column.
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < 300; y++)
        for (int x = 0; x < 100; x++) img.setPixel(x, y, qRgb(0, 0, 0));
    auto g = makegame();
    g->xblocks = 4;
    g->yblocks = 3;
    // 400 pixels over 4 columns gives 100 a column, so column 0 is entirely black and passes the
    // 50 threshold while the rest stay white.
    makegridfromimage(pixelview(img), g->tempblock, 4, 3, 50, false);
    EXPECT_EQ(gridrows(*g, g->tempblock), (std::vector<std::string>{"#...", "#...", "#..."}));
}

} // namespace
} // namespace tessels

namespace tessels {
namespace {

// The conversion shared by the image dialog and the tool gives the same grid for a
// picture in any format as for its opaque bitmap (transparency counts as white).
TEST(BitmapToGrid, AnyFormatSamplesAsItsBitmap) {
    QImage picture(40, 30, QImage::Format_ARGB32);
    for (int x = 0; x < 40; x++)
        for (int y = 0; y < 30; y++)
            picture.setPixel(x, y, qRgba(x * 6, y * 8, (x * y) % 256, (x + y) % 3 ? 255 : 0));
    auto expected = makegame(), got = makegame();
    // Grayscale8 and Indexed8 lose colour, but both paths sample the same converted image, so only
    // their agreement is checked.
    for (QImage::Format f : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32,
                             QImage::Format_RGB888, QImage::Format_Grayscale8, QImage::Format_Indexed8}) {
        const QImage converted = picture.convertToFormat(f);
        cleargrid(expected->tempblock);
        // The expected grid goes through pictobitmap first; the other samples the converted
        // picture directly.
        bitmaptogrid(pictobitmap(converted), expected->tempblock, 13, 9, 50, false);
        cleargrid(got->tempblock);
        bitmaptogrid(converted, got->tempblock, 13, 9, 50, false);
        // gridrows reads the size from the game, so both games get 13 x 9 before the rows are
        // compared.
        expected->xblocks = got->xblocks = 13;
        expected->yblocks = got->yblocks = 9;
        EXPECT_EQ(gridrows(*got, got->tempblock), gridrows(*expected, expected->tempblock)) << int(f);
    }
}

} // namespace
} // namespace tessels
