// Placeholder: the game windows, clock window and message dialog come with the play screen.
#include "ui/qtshell.h"

namespace tessels {

void QtShell::repaintCell(int, int) {}
void QtShell::repaintGrid() {}
void QtShell::repaintClueStripe(bool, int, int, bool) {}
void QtShell::repaintClueDisplays() {}
void QtShell::openMessage(const std::string&, const std::string&, MsgFont, bool) {}
void QtShell::destroyMessage() {}
void QtShell::createClock() {}
void QtShell::destroyClock() {}
void QtShell::showClock(bool) {}
void QtShell::setClockText(const std::string&) {}
void QtShell::repaintClock() {}
void QtShell::startClockTimer() {}
void QtShell::stopClockTimer() {}
void QtShell::destroyGameWindows() {}
void QtShell::createGameWindows() {}

} // namespace tessels
