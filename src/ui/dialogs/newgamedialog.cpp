// SPDX-License-Identifier: GPL-3.0-or-later
// The "Start New Game" dialog.
#include "ui/dialogs/newgamedialog.h"

#include "engine/model.h"
#include "engine/settings.h"
#include "ui/dialogs.h"
#include "ui/dialogs/common.h"
#include "ui/qtshell.h"
#include "ui/utils.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessels {

NewGameDialog::NewGameDialog(QtShell& sh, QWidget* parent) : QDialog(parent), shell(sh) {
    setWindowTitle(tr("Start New Game"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 10, 30, 12);
    puzzle = new QRadioButton(tr("Load Puzzle"), this);
    random = new QRadioButton(tr("Generate New Random Puzzle"), this);
    image = new QRadioButton(tr("Create New Puzzle From Image"), this);
    layout->addWidget(puzzle);
    layout->addWidget(random);
    layout->addWidget(image);
    layout->addSpacing(8);

    // okcancelrow is handed the ok and cancel members to fill, with 30 as its spacing value.
    layout->addLayout(okcancelrow(this, ok, cancel, 30));

    // An unknown gametype gives null, so no button is checked and focus goes to puzzle; OK then
    // does nothing until one is picked.
    QRadioButton* chosen = choiceButton(shell.g.gametype);
    if (chosen) chosen->setChecked(true);
    // The arrows move the choice and Enter starts it.
    initdialog(this, chosen ? chosen : puzzle);
}

// Maps a gametype constant to its radio button, or null for any other value.
QRadioButton* NewGameDialog::choiceButton(int gametype) const {
    switch (gametype) {
    case GAME_RANDOM: return random;
    case GAME_IMAGE: return image;
    case GAME_PUZZLE: return puzzle;
    default: return nullptr;
    }
}

// The choice is stored with setgametype before the follow-up dialog runs, so that dialog sees the
// new gametype. The early return skips QDialog::accept, which keeps this dialog open.
void NewGameDialog::accept() {
    Game& g = shell.g;
    if (random->isChecked())
        setgametype(g, GAME_RANDOM);
    else if (image->isChecked())
        setgametype(g, GAME_IMAGE);
    else if (puzzle->isChecked())
        setgametype(g, GAME_PUZZLE);
    else
        return; // nothing chosen yet
    // The chosen dialog runs while this one is still open.
    if (g.gametype == GAME_RANDOM)
        runRandomDialog(this, shell);
    else if (g.gametype == GAME_PUZZLE)
        runLibraryDialog(this, shell);
    else
        runImageDialog(this, shell);
    // Reached only after the follow-up dialog has returned, whether it started a game or was
    // cancelled, so this dialog closes either way.
    QDialog::accept();
}

// Modal: it returns once OK or Cancel has closed the dialog.
void runNewGameDialog(QWidget* parent, QtShell& shell) {
    NewGameDialog dialog(shell, parent);
    dialog.exec();
}

} // namespace tessels
