// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's side of the game windows, the clock window and the
// message dialog.
#include "ui/qtshell.h"

#include "engine/engine.h"
#include "ui/clockwindow.h"
#include "ui/gamearea.h"
#include "ui/mainwindow.h"
#include "ui/messagedialog.h"
#include "ui/text.h"
#include "ui/toolbar.h"

namespace tessels {

void QtShell::repaintCell(int x, int y) {
    if (area) area->repaintCell(x, y);
}

void QtShell::repaintGrid() {
    if (area) area->repaintGrid();
}

void QtShell::repaintClueStripe(bool column, int index, bool) {
    if (area) area->repaintClueStripe(column, index);
}

void QtShell::repaintClueDisplays() {
    if (area) area->repaintClueDisplays();
}

void QtShell::openMessage(const std::string& text, const std::string& caption, MsgFont font, bool textAt10x3) {
    destroyMessage();
    message = new MessageDialog(g, qtext(text), qtext(caption), font, textAt10x3, gameParent());
    message->show();
}

void QtShell::destroyMessage() {
    if (message) message->discard();
    message = nullptr;
}

void QtShell::createClock() {
    if (clock) destroyClock();
    // The clock sits in the toolbar strip of the main window, placed by its layout.
    clock = new ClockWindow(g, main ? static_cast<QWidget*>(main->toolbar()) : nullptr);
    layoutMain();
}

void QtShell::destroyClock() {
    if (clock) clock->finish();
    clock = nullptr;
}

void QtShell::showClock(bool show) {
    if (clock) clock->setVisible(show);
}

void QtShell::showClockText() {
    if (clock) clock->settext(qtext(clocktext(g)));
}

void QtShell::repaintClock() {
    if (clock && clock->isVisible()) clock->repaint();
}

void QtShell::runClockTimer() {
    if (!clock) return;
    if (g.clockrunning) clock->timer.start();
    else clock->timer.stop();
}

void QtShell::destroyGameWindows() {
    destroyClock();
    if (area) {
        area->endchecks();
        area->hide();
        area->deleteLater();
    }
    area = nullptr;
}

void QtShell::createGameWindows() {
    destroyGameWindows();
    QWidget* parent = gameParent();
    area = new GameArea(g, *this, parent);
    if (!parent) area->resize(640, 452); // no main window: a window of its own, as for tests
    area->show();
    layoutMain();
    area->start();
    if (main) main->takekeyboard();
}

} // namespace tessels
