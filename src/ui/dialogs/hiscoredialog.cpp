// SPDX-License-Identifier: GPL-3.0-or-later
// The random-puzzle high-score table.
#include "ui/dialogs/hiscoredialog.h"

#include "engine/model.h"
#include "ui/dialogs/common.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>

namespace tessels {

namespace {

// Text with its top-left corner at (x, y), on one line.
void textout(QPainter& p, int x, int y, const QString& s) {
    p.drawText(QRect(x, y, 1000, 100), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s);
}

// Text on one line in the box from x1 to x2, y to y + 16, centred vertically.
void textbox(QPainter& p, int x1, int x2, int y, Qt::Alignment h, const QString& s) {
    p.drawText(QRect(x1, y, x2 - x1, 16), h | Qt::AlignVCenter | Qt::TextSingleLine, s);
}

// A player's name on one line between x1 and x2 - 5 (the next column starts at x2):
// in the narrow face of the font when the usual one is too wide, cut short with
// an ellipsis when that is too wide as well.
void fittedname(QPainter& p, int x1, int x2, int y, const QString& s) {
    const int room = x2 - 5 - x1;
    QFont f = p.font();
    if (QFontMetrics(f).horizontalAdvance(s) > room) f.setFamilies({"Arial Narrow", "Liberation Sans Narrow"});
    p.save();
    p.setFont(f);
    textout(p, x1, y, QFontMetrics(f).elidedText(s, Qt::ElideRight, room));
    p.restore();
}

template <size_t N, typename T>
QString entryname(const std::array<T, N>& names, int i) {
    return i >= 0 && i < int(N) ? QCoreApplication::translate("Game", names[size_t(i)]) : QString();
}

} // namespace

HiscoreDialog::HiscoreDialog(const Game& game, QWidget* parent) : QDialog(parent), g(game) {
    setWindowTitle(tr("High Scores"));
    setFixedSize(675, 488);
    ok = newbutton(this, StandardButton::OK);
    ok->setGeometry(307, 452, 60, 23);
    initdialog(this);
}

void HiscoreDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    const Resources& r = res();

    p.setFont(r.Impact32);
    textout(p, 225, 0, tr("High Scores"));
    p.setFont(r.ArialB10);
    textout(p, 215, 58, tr("Grid size    Black     Pattern            Rules             Score        Time"));

    for (int i = 0; i < 20; i++) {
        const HISCORE& e = g.records.hiscore[i];
        const int y = 80 + 18 * i;
        p.setFont(r.Arial10);
        textout(p, 30, y, QString::number(i + 1));
        if (e.score == 0) {
            p.setFont(r.ArialB10);
            textout(p, 330, y, "-");
            continue;
        }
        p.setFont(r.ArialB10);
        fittedname(p, 58, 215, y, qtext(e.name));
        p.setFont(r.Arial10);
        textbox(p, 220, 270, y, Qt::AlignHCenter, QString::asprintf("%i x %i", e.width, e.height));
        textbox(p, 280, 318, y, Qt::AlignRight, QString::asprintf("%i%%", e.black));
        textbox(p, 340, 425, y, Qt::AlignLeft, entryname(rtypename, e.pattern));
        p.setFont(r.Arial8);
        textbox(p, 435, 515, y, Qt::AlignLeft, entryname(rdiffname, e.rules));
        p.setFont(r.ArialB10);
        textbox(p, 515, 558, y, Qt::AlignRight, QString::number(e.score));
        p.setFont(r.Arial8);
        textbox(p, 590, 650, y, Qt::AlignLeft, hmstext(e.time));
    }
}

} // namespace tessels

#include "ui/dialogs.h"
#include "ui/qtshell.h"

namespace tessels {

void runHiscoreDialog(QWidget* parent, QtShell& shell) {
    HiscoreDialog dialog(shell.g, parent);
    dialog.exec();
}

} // namespace tessels
