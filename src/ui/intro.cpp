// SPDX-License-Identifier: GPL-3.0-or-later
// The intro screen.
#include "ui/intro.h"

#include "engine/model.h"
#include "engine/settings.h"
#include "ui/resources.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace tessels {

namespace {

// Commands of the five buttons: new game, editor, Challenge, the help topic, Minegram.
constexpr Command BUTTONCOMMAND[5] = {Command::NewGame, Command::CreatePuzzle, Command::Challenge,
                                     Command::WhatIsATessel, Command::MinegramLevels};
const char* const BUTTONLABEL[5] = {QT_TRANSLATE_NOOP("Intro", "Start Game"), QT_TRANSLATE_NOOP("Intro", "Editor"), QT_TRANSLATE_NOOP("Intro", "Challenge"), QT_TRANSLATE_NOOP("Intro", "How to Play"), QT_TRANSLATE_NOOP("Intro", "Minegram")};

// The logo window: the logo scaled to the intro's current tenths.
class LogoWindow : public QWidget {
public:
    LogoWindow(const int& scale, QWidget* parent) : QWidget(parent), s(scale) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const QPixmap& logo = res().logo;
        if (logo.isNull()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRect(0, 0, logo.width() * s / 10, logo.height() * s / 10), logo);
    }

private:
    const int& s;
};

void whitebackground(QWidget* w) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

} // namespace

IntroButton::IntroButton(int index, const QPixmap& picture, QWidget* parent)
    : QWidget(parent), idx(index), pic(picture) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(QCoreApplication::translate("Intro", BUTTONLABEL[index]));
    resize(picturesize());
}

QSize IntroButton::picturesize() const { return pic.isNull() ? QSize(160, 70) : pic.size(); }

void IntroButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QString label = QCoreApplication::translate("Intro", BUTTONLABEL[idx]);
    if (!pic.isNull()) {
        p.drawPixmap(0, 0, pic);
        if (label != QLatin1String(BUTTONLABEL[idx])) relabel(p, label);
        return;
    }
    // Without its picture the button still shows what it does.
    p.fillRect(rect().adjusted(0, 0, -1, -1), QColor(151, 183, 255));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setFont(res().ArialB12);
    p.drawText(rect(), Qt::AlignCenter, label);
}

// The pictures carry their English text right of the icon: in another language that
// part is painted over with the button's plain background (a column between icon and
// text, stretched) and the translated label is written there, as large as it fits.
void IntroButton::relabel(QPainter& p, const QString& label) {
    const int textleft = pic.width() * 72 / 224, textright = pic.width() * 216 / 224, sample = textleft - 1;
    const QRect area(textleft, 0, textright - textleft, pic.height());
    p.drawPixmap(area, pic, QRect(sample, 0, 1, pic.height()));
    QFont f = res().ArialB12;
    int px = pic.height() * 20 / 68;
    for (f.setPixelSize(px); px > 8 && QFontMetrics(f).horizontalAdvance(label) > area.width() - 4; f.setPixelSize(--px)) {
    }
    p.setFont(f);
    p.setPen(QColor(31, 45, 90));
    p.drawText(area, Qt::AlignCenter, label);
}

void IntroButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Q_EMIT pressed(idx);
}

Intro::Intro(Game& game, std::function<void(Command)> sendto, QWidget* parent)
    : QWidget(parent), g(game), send(std::move(sendto)) {
    whitebackground(this);
    back = new QWidget(this);
    whitebackground(back);
    back->setGeometry(0, 0, 600, 440);
    logownd = new LogoWindow(logoscale, back);
    for (int i = 0; i < 5; i++) {
        buttons[i] = new IntroButton(i, res().buttonpic[i], back);
        connect(buttons[i], &IntroButton::pressed, this, &Intro::clicked);
    }
}

QPoint Intro::buttonplace(int i, int wp, int w) {
    switch (i) {
    case 0: return {7 * wp / 24 - w / 2, 160};
    case 1: return {17 * wp / 24 - w / 2, 160};
    case 2: return {7 * wp / 24 - w / 2, 245};
    case 3: return {wp / 2 - w / 2, 330};
    default: return {17 * wp / 24 - w / 2, 245};
    }
}

int Intro::logoscalefor(int w, int lw) {
    for (int s = 10; s > 1; s--)
        if (w > lw * s / 10) return s;
    return 1;
}

void Intro::resizeEvent(QResizeEvent*) { relayout(); }

void Intro::relayout() {
    const int w = width(), h = height();
    const QPixmap& logo = res().logo;
    int s = logoscalefor(w, logo.width());
    if (s != logoscale) {
        logoscale = s;
        logownd->update();
    }
    // The panel is 580 x 400, taller only when a button picture would be cut off.
    int ph = PANELH;
    for (IntroButton* b : buttons)
        ph = std::max(ph, buttonplace(b->index(), PANELW, 0).y() + b->picturesize().height());
    back->setGeometry(w / 2 - PANELW / 2, h / 2 - PANELH / 2, PANELW, ph);
    const int lw = logo.width() * s / 10, lh = logo.height() * s / 10;
    logownd->setGeometry(PANELW / 2 - logo.width() * s / 20 - 6, 5, lw, lh);
    for (IntroButton* b : buttons) {
        QSize size = b->picturesize();
        b->setGeometry(QRect(buttonplace(b->index(), PANELW, size.width()), size));
    }
}

void Intro::clicked(int index) {
    if (index == 1) setgridsize(g, 20, 20);
    send(BUTTONCOMMAND[index]);
}

} // namespace tessels
