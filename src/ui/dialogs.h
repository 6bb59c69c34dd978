// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs a command opens. Each runs modally over `parent` and works on the game.
#pragma once

class QWidget;

namespace tessels {

struct Game;
class QtShell;

void runRandomDialog(QWidget* parent, QtShell& shell);    // "Random Game Options"
void runLibraryDialog(QWidget* parent, QtShell& shell, bool minegram = false); // "Load Tessel" (loadpattern); Minegram Picture
void runImageDialog(QWidget* parent, QtShell& shell);    // "Create Game From Image"
void runNewGameDialog(QWidget* parent, QtShell& shell);   // "Start New Game"
void runChallengeDialog(QWidget* parent, QtShell& shell); // "Challenge Mode" stage chooser
void runMinegramDialog(QWidget* parent, QtShell& shell);  // "Minegram" level chooser
void runHiscoreDialog(QWidget* parent, QtShell& shell);   // "High Scores" (random puzzles)
void runBestTimesDialog(QWidget* parent, QtShell& shell); // "High Scores" (Minegram best times)

} // namespace tessels
