// Placeholder: the end-of-game and progress dialogs come with the play screen.
#include "ui/qtshell.h"

namespace tessels {

std::string QtShell::askName(const std::string& lastname) { return lastname; }
void QtShell::showCongratulations(const Congratulations&) {}
void QtShell::showCompletion(const Completion&) {}
void QtShell::showBestTimes() {}
void QtShell::progressOpen(const std::string&) {}
void QtShell::progressSet(int) {}
void QtShell::progressPump() {}
void QtShell::progressClose() {}

} // namespace tessels
