// SPDX-License-Identifier: GPL-3.0-or-later
// The small progress dialog of a long operation ("Checking for ambiguities...",
// "Generating Puzzle..."): a text, a bar 0..100 and a Cancel button.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessels {

struct Game;

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    // A dialog without owner showing `text`; it deletes itself when closed.
    ProgressDialog(Game& g, const QString& text);

    // Moves the bar to `percent` (0..100); the next handling of events paints it.
    void setPercent(int percent);
    int percent() const;
    // True until the dialog is shown: a short operation ends before it appears.
    bool pending = true;
    // Shows the dialog, painted, unless it was shown before.
    void showdue();
    QPushButton* cancelButton() const { return cancelbutton; }

    // Cancel: asks the operation to stop (Game::cancel = 1) and closes. Escape and the
    // close box do the same: no operation carries on without its dialog.
    void cancelOperation();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Game& g;
    QLabel* label;
    QProgressBar* bar;
    QPushButton* cancelbutton;
};

} // namespace tessels
