// SPDX-License-Identifier: GPL-3.0-or-later
// The random-puzzle "High Scores" dialog: the twenty-entry table drawn in pixels,
// with one OK button.
#pragma once

#include <QDialog>

class QPushButton;

namespace tessels {

struct Game;

class HiscoreDialog : public QDialog {
    Q_OBJECT
public:
    HiscoreDialog(const Game& g, QWidget* parent);

    QPushButton* okButton() const { return ok; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const Game& g;
    QPushButton* ok;
};

} // namespace tessels
