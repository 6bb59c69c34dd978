// SPDX-License-Identifier: GPL-3.0-or-later
// The status window: grid size and pointer position.
#include "ui/statuswindow.h"

#include "engine/model.h"
#include "ui/resources.h"

#include <QPainter>

namespace tessels {

StatusWindow::StatusWindow(const Game& game, QWidget* parent) : QWidget(parent), g(game) {
    // 100 by 22 pixels holds the two 48-pixel text rectangles at x 0 and x 50.
    resize(100, 22);
    // paintEvent fills its whole rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString StatusWindow::sizetext() const { return QString("(%1 x %2)").arg(g.xblocks).arg(g.yblocks); }

QString StatusWindow::postext() const {
    // A value of -1 means no column or row is under the pointer, and shown numbers count from 1.
    // For example, hlcol 2 with hlrow -1 gives "3 , x".
    bool col = g.hlcol != -1, row = g.hlrow != -1;
    if (col && row) return QString("%1 , %2").arg(g.hlcol + 1).arg(g.hlrow + 1);
    if (row) return QString("x , %1").arg(g.hlrow + 1);
    if (col) return QString("%1 , x").arg(g.hlcol + 1);
    return QString();
}

void StatusWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A default QBrush has NoBrush style, so before initbrushes has run the palette's button
    // colour is used instead.
    p.fillRect(rect(), res().wgreybrush.style() == Qt::NoBrush ? palette().button() : res().wgreybrush);
    p.setFont(res().Arial8);
    p.setPen(Qt::black);
    const int flags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    p.drawText(sizerect(), flags, sizetext());
    QString pos = postext();
    // With no position, the left rectangle stays plain background.
    if (!pos.isEmpty()) p.drawText(posrect(), flags, pos);
}

} // namespace tessels
