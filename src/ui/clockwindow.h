// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: a small panel in the toolbar strip of the main window, left of the
// status window, showing the game time and, under arcade rules, the lives as a
// row of red and green lights. Its timer advances the engine's clock once a second.
// It never takes the keyboard focus and moves with the main window.
#pragma once

#include <QRect>
#include <QTimer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace tessels {

struct Game;

class ClockWindow : public QWidget {
public:
    // Height of the panel in the 28-pixel toolbar strip; width of the time text;
    // diameter of a life light and the gap between lights; size of the close box.
    static constexpr int HEIGHT = 24, TEXTWIDTH = 64, LIGHT = 14, GAP = 2, CLOSEBOX = 16;

    // Makes the clock for the game about to start, sized for its rules, as a child of
    // `owner` (the main window's client area; placed by the main window's layout).
    // Without an owner it is a small window of its own.
    ClockWindow(Game& g, QWidget* owner);

    void settext(const QString& text);
    QString text() const;
    // The timer of 1000 ms that calls checktimer.
    QTimer timer;
    // Ends the clock: its place is kept for the engine, the panel goes.
    void finish();
    // The rectangle of life light i (0-based) in the panel.
    QRect light(int i) const;
    // The close box: hides the clock unless it counts down (then there is none).
    QToolButton* closebox() const { return closebtn; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    int lights() const;

    Game& g;
    QLabel* label;
    QToolButton* closebtn = nullptr;
    bool finished = false;
};

} // namespace tessels
