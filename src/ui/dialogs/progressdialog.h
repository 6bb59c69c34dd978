// SPDX-License-Identifier: GPL-3.0-or-later
// The small progress dialog of a long operation ("Checking for ambiguities...",
// "Generating Puzzle..."): a text, a bar 0..100 and a Cancel button.
#pragma once

#include <QDialog>

#include <atomic>

class QLabel;
class QProgressBar;
class QPushButton;

namespace tessels {

class ProgressDialog : public QDialog {
    Q_OBJECT
public:
    // A dialog without owner showing `text` for the job that watches `stop`; it deletes
    // itself when closed.
    ProgressDialog(std::atomic<bool>& stop, const QString& text);

    // Moves the bar to `percent` (0..100); the next handling of events paints it.
    void setPercent(int percent);
    int percent() const;
    QPushButton* cancelButton() const { return cancelbutton; }

    // Cancel: asks the job to stop and closes. Escape and the close box do the same: no
    // job carries on without its dialog.
    void cancelOperation();
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::atomic<bool>& stop;
    QLabel* label;
    QProgressBar* bar;
    QPushButton* cancelbutton;
};

} // namespace tessels
