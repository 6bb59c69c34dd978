// The clock window: a small always-on-top window showing the game time and,
// under arcade rules, the lives as red and green lights. Its timer advances the
// engine's clock once a second.
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace tessels {

struct Game;

class ClockWindow : public QWidget {
public:
    // Outer size of the window: 80 wide, 74 high with the lights, else 51. The
    // client is that less a thin frame and a tool-window caption.
    static constexpr int WIDTH = 80, HIGH = 74, LOW = 51;
    static constexpr int FRAMEX = 6, FRAMEY = 24;

    // Makes the window for the game about to start, sized for its rules, at the kept
    // position (timerx, timery) or else 81 pixels left of the owner's right edge and
    // 70 below its top. It stays above `owner` but is not disabled with it.
    ClockWindow(Game& g, QWidget* owner);

    void settext(const QString& text);
    QString text() const;
    // The timer of 1000 ms that calls checktimer.
    QTimer timer;
    // Ends the window as its OK command does: the position is kept, the window goes.
    void finish();

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    Game& g;
    QLabel* label;
    bool finished = false;
};

} // namespace tessels
