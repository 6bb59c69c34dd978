// Placeholder: the main window's side of the shell comes with the application shell.
#include "ui/qtshell.h"

namespace tessels {

QtShell::QtShell(Game& game) : g(game) { ticks.start(); }
void QtShell::setBlockSizeBox(int) {}
QWidget* QtShell::gameParent() { return nullptr; }
void QtShell::layoutMain() {}
uint32_t QtShell::now() { return static_cast<uint32_t>(ticks.elapsed()); }
void QtShell::repaintStatusPosition(bool) {}
void QtShell::repaintStatus() {}
Answer QtShell::ask(const std::string&, const std::string&, Buttons b) { return b == Buttons::YesNo ? Answer::Yes : Answer::OK; }
void QtShell::setMainEnabled(bool) {}
void QtShell::installMenu(MenuBar) {}
void QtShell::setMenuItemEnabled(MenuBar, int, bool) {}
void QtShell::setMenuItemChecked(MenuBar, int, bool) {}
void QtShell::setToolbarButtonEnabled(int, bool) {}
void QtShell::showToolbar(bool) {}
void QtShell::setChallengeToolbar(bool) {}
void QtShell::destroyIntro() {}
void QtShell::createIntro() {}
void QtShell::gridSizeChanged() {}
void QtShell::postCommand(int) {}
void QtShell::saveSettings() {}
void QtShell::saveHiscores() {}
void QtShell::saveBestTimes() {}
void QtShell::rewritePuzzle(const std::string&) {}

} // namespace tessels
