// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's size and place.
#include "ui/windowplace.h"

#include "files/files.h"
#include "ui/text.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tessels {

namespace {
// The one line of the file: "WINDOW= x y width height maximised", the window's place
// inside its frame (its normal place when maximised).
constexpr const char* KEY = "WINDOW=";
// Sizes beyond this are not a window's.
constexpr int LARGEST = 100000;
// How much of a restored window must lie on a screen for its place to be kept.
constexpr int ONSCREEN = 48;
} // namespace

QRect firstwindowrect(const QRect& available) {
    // The room inside the frame: the title bar above, an even border around.
    const int side = FRAMEROOM.width() / 2;
    const QRect inner = available.adjusted(side, FRAMEROOM.height() - side, -side, -side);
    const QSize size(std::max(1, std::min(FIRSTWINDOWSIZE.width(), inner.width())),
                     std::max(1, std::min(FIRSTWINDOWSIZE.height(), inner.height())));
    QRect r(QPoint(0, 0), size);
    r.moveCenter(inner.center());
    return r;
}

bool parsewindowplace(const QByteArray& line, QRect& r, bool& maximised) {
    const QList<QByteArray> parts = line.trimmed().split(' ');
    if (parts.size() != 6 || parts[0] != KEY) return false;
    int v[5];
    for (int i = 0; i < 5; i++) {
        bool ok = false;
        v[i] = parts[i + 1].toInt(&ok);
        if (!ok || v[i] < -LARGEST || v[i] > LARGEST) return false;
    }
    if (v[2] <= 0 || v[3] <= 0 || (v[4] != 0 && v[4] != 1)) return false;
    r = QRect(v[0], v[1], v[2], v[3]);
    maximised = v[4] == 1;
    return true;
}

bool loadwindowplace(QWidget& w, const QString& path) {
    std::string bytes;
    if (!readwhole(localpath(path), MAXFILEBYTES, bytes)) return false;
    QRect r;
    bool maximised = false;
    // Its first line, as far as 255 bytes.
    const QByteArray text = QByteArray::fromStdString(bytes);
    const qsizetype end = text.indexOf('\n');
    if (!parsewindowplace(text.left(end < 0 ? text.size() : end + 1).left(255), r, maximised)) return false;
    // A place left on a screen that is gone comes back centred on the window's screen, cut to fit.
    bool shown = false;
    for (const QScreen* s : QGuiApplication::screens())
        shown = shown || s->availableGeometry().intersected(r).width() >= ONSCREEN;
    if (!shown) {
        const QRect first = firstwindowrect(w.screen()->availableGeometry());
        r.setSize(r.size().boundedTo(first.size().expandedTo(FIRSTWINDOWSIZE).boundedTo(
            w.screen()->availableGeometry().size() - FRAMEROOM)));
        r.moveCenter(first.center());
    }
    w.setGeometry(r);
    if (maximised) w.setWindowState(w.windowState() | Qt::WindowMaximized);
    return true;
}

bool savewindowplace(const QWidget& w, const QString& path) {
    const bool maximised = w.isMaximized() || w.isFullScreen();
    const QRect r = maximised ? w.normalGeometry() : w.geometry();
    return writewhole(localpath(path), QString("%1 %2 %3 %4 %5 %6\r\n")
                                                                 .arg(KEY)
                                                                 .arg(r.x())
                                                                 .arg(r.y())
                                                                 .arg(r.width())
                                                                 .arg(r.height())
                                                                 .arg(maximised ? 1 : 0)
                                                                 .toLatin1()
                                                                 .toStdString());
}

} // namespace tessels
