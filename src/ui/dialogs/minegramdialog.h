// SPDX-License-Identifier: GPL-3.0-or-later
// The "Minegram" level chooser: Beginner, Intermediate, Expert, Minegram Picture,
// "Swap mouse buttons" and Cancel.
#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace tessels {

class QtShell;

class MinegramDialog : public QDialog {
    Q_OBJECT
public:
    MinegramDialog(QtShell& shell, QWidget* parent);

    // Level 1..3, or 4 for Minegram Picture.
    QPushButton* levelButton(int level) const { return levels[level - 1]; }
    QCheckBox* swapBox() const { return swap; }
    QPushButton* cancelButton() const { return cancel; }

    // Takes the swap setting, sends the main window the level's command, closes.
    void choose(int level);

private:
    QtShell& shell;
    QPushButton* levels[4];
    QCheckBox* swap;
    QPushButton* cancel;
};

} // namespace tessels
