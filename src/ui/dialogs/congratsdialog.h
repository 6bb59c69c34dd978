// SPDX-License-Identifier: GPL-3.0-or-later
// The "Congratulations" dialog at the end of a solved grid, in its three layouts:
// full (random puzzles), plain (puzzles and Challenge stages), short (Minegram).
#pragma once

#include "engine/shell.h"

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;

namespace tessels {

class QtShell;

class CongratsDialog : public QDialog {
    Q_OBJECT
public:
    CongratsDialog(QtShell& shell, const Congratulations& c, QWidget* parent);

    QLabel* headingLabel() const { return heading; }
    QLabel* timeLabel() const { return timeline; }
    QLabel* scoreLabel() const { return scoreline; }   // null unless full
    QLabel* resultLabel() const { return resultline; } // null in the short layout
    QPushButton* okButton() const { return ok; }
    QPushButton* highScoresButton() const { return hiscores; } // null when not offered

    // "High Scores": the Minegram best times or the random-puzzle table.
    void openHighScores();

private:
    QHBoxLayout* buildbuttons(const Congratulations& c);
    QtShell& shell;
    bool minegram;
    QLabel* heading = nullptr;
    QLabel* timeline = nullptr;
    QLabel* scoreline = nullptr;
    QLabel* resultline = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* hiscores = nullptr;
};

} // namespace tessels
