// The clock window.
#include "ui/clockwindow.h"

#include "engine/engine.h"
#include "ui/grid/paint.h"
#include "ui/resources.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QWindow>

namespace tessels {

ClockWindow::ClockWindow(Game& game, QWidget* owner)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      g(game) {
    setObjectName("timerwnd");
    setFocusPolicy(Qt::StrongFocus);
    const int high = countsdown(g) ? HIGH : LOW;
    setFixedSize(WIDTH - FRAMEX, high - FRAMEY);
    label = new QLabel(this);
    label->setObjectName("timertext");
    label->setAlignment(Qt::AlignCenter);
    label->setFont(res().Arial10);
    label->setGeometry(0, 3, width(), 20);
    if (g.timerx != -1 || g.timery != -1) {
        move(g.timerx, g.timery);
    } else if (owner) {
        QRect o = owner->window()->frameGeometry();
        move(o.x() + o.width() - 81, o.y() + 70);
    }
    if (owner) {
        winId(); // a native window now, so that it can be kept above the owner
        if (QWindow* w = windowHandle()) w->setTransientParent(owner->window()->windowHandle());
    }
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, [this] { checktimer(g); });
}

void ClockWindow::settext(const QString& text) { label->setText(text); }

QString ClockWindow::text() const { return label->text(); }

void ClockWindow::paintEvent(QPaintEvent*) {
    if (g.crules != RULES_ARCADE) return;
    QPainter dc(this);
    int lights = std::min(g.maxlives, 10);
    for (int i = 0; i < lights; i++) {
        const RECT& r = g.lightrc[i];
        const QPixmap& pic = res().lightpic[i < g.maxlives - g.lives ? 0 : 1];
        if (!pic.isNull() && r.right > r.left && r.bottom > r.top)
            dc.drawPixmap(r.left, r.top, scaledpic(pic, r.right - r.left, r.bottom - r.top, devicepixelratio(dc)));
    }
}

void ClockWindow::closeEvent(QCloseEvent* e) {
    // The close box belongs to the engine: it hides the clock, or is ignored under arcade rules.
    e->ignore();
    if (!finished) clockclose(g);
}

void ClockWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        finish();
    else
        QWidget::keyPressEvent(e);
}

void ClockWindow::finish() {
    if (finished) return;
    finished = true;
    timer.stop();
    clockdestroyed(g, pos().x(), pos().y());
    hide();
    deleteLater();
}

} // namespace tessels
