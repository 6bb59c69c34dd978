// SPDX-License-Identifier: GPL-3.0-or-later
// The Minegram "High Scores" dialog: the best time and name of each level, "Reset
// Scores" and OK. Closing it (OK or the close box) saves the best-times file.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tessels {

class QtShell;

class BestTimesDialog : public QDialog {
    Q_OBJECT
public:
    BestTimesDialog(QtShell& shell, QWidget* parent);

    QLabel* timeLabel(int level) const { return times[level - 1]; } // level 1..3
    QLabel* nameLabel(int level) const { return names[level - 1]; }
    QPushButton* resetButton() const { return reset; }
    QPushButton* okButton() const { return ok; }

    // Sets all three records to "Anonymous", 599 seconds, and shows them.
    void resetScores();
    void done(int r) override;

private:
    void refresh();

    QtShell& shell;
    QLabel* times[3];
    QLabel* names[3];
    QPushButton* reset;
    QPushButton* ok;
    bool saved = false;
};

} // namespace tessels
