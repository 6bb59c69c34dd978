// Placeholder: the dialogs come with the play screen.
#include "ui/dialogs.h"

namespace tessels {

void runRandomDialog(QWidget*, QtShell&) {}
void runLibraryDialog(QWidget*, QtShell&) {}
void runNewGameDialog(QWidget*, QtShell&) {}
void runChallengeDialog(QWidget*, QtShell&) {}
void runMinegramDialog(QWidget*, QtShell&) {}
void runHiscoreDialog(QWidget*, QtShell&) {}
void runBestTimesDialog(QWidget*, QtShell&) {}

} // namespace tessels
