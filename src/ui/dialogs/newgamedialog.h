// SPDX-License-Identifier: GPL-3.0-or-later
// The "Start New Game" dialog: Load Puzzle, Generate New Random Puzzle or Create
// New Puzzle From Image.
#pragma once

#include <QDialog>

class QPushButton;
class QRadioButton;

namespace tessels {

class QtShell;

class NewGameDialog : public QDialog {
    Q_OBJECT
public:
    NewGameDialog(QtShell& shell, QWidget* parent);

    // The choice of game kind (GAME_RANDOM, GAME_IMAGE, GAME_PUZZLE).
    QRadioButton* choiceButton(int gametype) const;
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }

    // OK: stores the choice in gametype, starts that kind of game, closes.
    void accept() override;

private:
    QtShell& shell;
    QRadioButton* puzzle;
    QRadioButton* random;
    QRadioButton* image;
    QPushButton* ok;
    QPushButton* cancel;
};

} // namespace tessels
