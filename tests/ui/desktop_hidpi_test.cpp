// SPDX-License-Identifier: GPL-3.0-or-later
// At a device pixel ratio of 2 the grid is drawn with twice the pixels, not blown up:
// every colour of the sharp render at ratio 1 and no blend between them.
#include "ui/shell_support.h"
#include "ui/grid/paint.h"

#include <QSet>

namespace tessels {
namespace {

QImage render(QWidget* w, qreal ratio) {
    QImage img(w->size() * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::magenta);
    w->render(&img);
    return img;
}

QSet<QRgb> colours(const QImage& img) {
    QSet<QRgb> set;
    for (int y = 0; y < img.height(); y++)
        for (int x = 0; x < img.width(); x++) set.insert(img.pixel(x, y));
    return set;
}

TEST(HiDpi, TheCellsAtRatioTwoAreSharp) {
    ShellWorld world;
    world.g->settings.autosize = 0;
    world.startpuzzle({"#.#.#.", ".#.#.#", "#.#.#.", "......", "##..##", "......"});
    // Black, white marks and empty cells, and the keyboard cursor.
    for (int x = 0; x < 6; x++) {
        world.g->block[x][0] = CELL_BLACK;
        world.g->block[x][1] = CELL_MARKED;
    }
    world.key(Qt::Key_S);
    QWidget* cells = world.w->findChild<QWidget*>("gamewnd");
    ASSERT_NE(cells, nullptr);
    const QImage one = render(cells, 1), two = render(cells, 2);
    ASSERT_EQ(two.size(), one.size() * 2);
    const QSet<QRgb> sharp = colours(one), hidpi = colours(two);
    for (QRgb c : hidpi)
        EXPECT_TRUE(sharp.contains(c)) << "a blended colour " << QColor(c).name().toStdString() << " at ratio 2";
    const int B = world.g->settings.blocksize;
    for (int y = 0; y < 6; y++)
        for (int x = 0; x < 6; x++) {
            const int cx = x * B + B / 2, cy = y * B + B / 2;
            EXPECT_EQ(two.pixel(2 * cx, 2 * cy), one.pixel(cx, cy)) << "cell " << x << "," << y;
            EXPECT_EQ(two.pixel(2 * (x * B) + 1, 2 * cy), one.pixel(x * B, cy)) << "grid line left of " << x;
        }
}

TEST(HiDpi, PicturesAreScaledOnceToTheDevicesPixels) {
    QPixmap pic(8, 8);
    pic.fill(Qt::red);
    struct Case {
        int w, h;
        qreal ratio;
        QSize pixels;
    };
    const Case cases[] = {{8, 8, 1, {8, 8}}, {8, 8, 2, {16, 16}}, {10, 14, 2, {20, 28}}, {10, 14, 1.5, {15, 21}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        const QPixmap& s = scaledpic(pic, c.w, c.h, c.ratio);
        EXPECT_EQ(s.size(), c.pixels);
        EXPECT_EQ(s.deviceIndependentSize(), QSizeF(c.w, c.h));
    }
}

} // namespace
} // namespace tessels
