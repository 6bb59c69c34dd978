// SPDX-License-Identifier: GPL-3.0-or-later
// The intro screen: the logo and five picture buttons on white, shown until the
// first game starts.
#pragma once

#include "engine/commands.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

class QPainter;

namespace tessels {

struct Game;

// One picture button of the intro screen (hand cursor); a press sends its command.
class IntroButton : public QWidget {
    Q_OBJECT
public:
    IntroButton(int index, const QPixmap& picture, QWidget* parent);
    int index() const { return idx; }
    // The button's size: its picture's, or a plain labelled button when the picture is missing.
    QSize picturesize() const;

Q_SIGNALS:
    void pressed(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void relabel(QPainter& p, const QString& label);
    int idx;
    QPixmap pic;
};

class Intro : public QWidget {
    Q_OBJECT
public:
    static constexpr int PANELW = 580, PANELH = 400;

    // `send` carries a command to the main window.
    Intro(Game& g, std::function<void(Command)> send, QWidget* parent);

    int logosize() const { return logoscale; }
    QWidget* panel() const { return back; }
    QWidget* logowindow() const { return logownd; }
    IntroButton* button(int i) const { return buttons[i]; }
    // Where button i sits in the panel for a panel width wp and picture width w.
    static QPoint buttonplace(int i, int wp, int w);
    // The logo scale in tenths for a window width w and logo width lw: the largest of
    // 10..1 with w > lw * s / 10, at least 1.
    static int logoscalefor(int w, int lw);
    // Scales the logo and places the panel, the logo and the buttons for the current size.
    void relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clicked(int index);

    Game& g;
    std::function<void(Command)> send;
    int logoscale = 10;
    QWidget* back = nullptr;
    QWidget* logownd = nullptr;
    IntroButton* buttons[5] = {};
};

} // namespace tessels
