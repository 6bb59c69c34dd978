// SPDX-License-Identifier: GPL-3.0-or-later
// The clock panel.
#include "ui/clockwindow.h"

#include "engine/engine.h"
#include "ui/grid/paint.h"
#include "ui/resources.h"

#include <QCoreApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace tessels {

// Shows the game time in a label. Under arcade rules it draws the lives as a row of lights beside
// the label; other rules get a close box instead. The constructor sizes the panel for the rules
// but does not start the one-second timer, which only calls checktimer once something starts it.
// Closing is handed to the engine. finish is the way the panel goes: it stops the timer, hides,
// and deletes itself when the event loop next runs.
ClockWindow::ClockWindow(Game& game, QWidget* owner)
    : QWidget(owner, owner ? Qt::Widget : Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      g(game) {
    setObjectName("timerwnd");
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    label = new QLabel(this);
    label->setObjectName("timertext");
    label->setAlignment(Qt::AlignCenter);
    label->setFont(res().Arial10);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setGeometry(0, 0, TEXTWIDTH, HEIGHT);
    int w = TEXTWIDTH;
    if (g.crules == RULES_ARCADE) {
        // For example, three lives give 64 + 2 + 3 × 16 = 114 pixels of width.
        w += GAP + lights() * (LIGHT + GAP);
    } else {
        // The close box of a clock that counts up: it hides the clock (Ctrl+T shows it again).
        closebtn = new QToolButton(this);
        closebtn->setObjectName("timerclose");
        closebtn->setText(QString::fromUtf8("\u00d7"));
        closebtn->setAutoRaise(true);
        closebtn->setFocusPolicy(Qt::NoFocus);
        closebtn->setToolTip(QCoreApplication::translate("ClockWindow", "Hide the clock (Ctrl+T)"));
        closebtn->setGeometry(w + 1, (HEIGHT - CLOSEBOX) / 2, CLOSEBOX, CLOSEBOX);
        connect(closebtn, &QToolButton::clicked, this, [this] { close(); });
        w += CLOSEBOX + 2;
    }
    setFixedSize(w, HEIGHT);
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, [this] { checktimer(g); });
}

// Between 0 and 10 lights whatever maxlives holds, so the width and the paint loop stay bounded.
int ClockWindow::lights() const { return std::clamp(g.maxlives, 0, 10); }

QRect ClockWindow::light(int i) const {
    return QRect(TEXTWIDTH + GAP + i * (LIGHT + GAP), (HEIGHT - LIGHT) / 2, LIGHT, LIGHT);
}

void ClockWindow::settext(const QString& text) { label->setText(text); }

QString ClockWindow::text() const { return label->text(); }

void ClockWindow::paintEvent(QPaintEvent*) {
    if (g.crules != RULES_ARCADE) return;
    QPainter dc(this);
    for (int i = 0; i < lights(); i++) {
        // Lights below maxlives - lives use picture 0, the rest picture 1. With maxlives 3 and
        // lives 1 the row is 0, 0, 1.
        const QPixmap& pic = res().lightpic[i < g.maxlives - g.lives ? 0 : 1];
        const QRect r = light(i);
        if (!pic.isNull()) dc.drawPixmap(r.topLeft(), scaledpic(pic, r.width(), r.height(), devicepixelratio(dc)));
    }
}

void ClockWindow::closeEvent(QCloseEvent* e) {
    // The close box belongs to the engine: it hides the clock, or is ignored under arcade rules.
    e->ignore();
    if (!finished) clockclose(g);
}

void ClockWindow::finish() {
    // A second call returns here, so clockdestroyed runs only once.
    if (finished) return;
    finished = true;
    timer.stop();
    clockdestroyed(g);
    hide();
    deleteLater();
}

} // namespace tessels
