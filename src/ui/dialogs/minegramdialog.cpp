// SPDX-License-Identifier: GPL-3.0-or-later
// The "Minegram" level chooser.
#include "ui/dialogs/minegramdialog.h"

#include "engine/model.h"
#include "engine/settings.h"
#include "ui/dialogs.h"
#include "ui/dialogs/common.h"
#include "ui/qtshell.h"
#include "ui/utils.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessels {

namespace {
// Indexed by button position 0..3, while choose takes that position plus one, so level 4 posts
// MinegramPicture; the order must match LEVELTEXT.
constexpr Command LEVELCOMMAND[4] = {Command::MinegramBeginner, Command::MinegramIntermediate, Command::MinegramExpert,
                                     Command::MinegramPicture};
// QT_TRANSLATE_NOOP only marks these for the translation tools under the "MinegramDialog" context;
// the constructor translates them at run time with that same context.
constexpr const char* LEVELTEXT[4] = {QT_TRANSLATE_NOOP("MinegramDialog", "Beginner"), QT_TRANSLATE_NOOP("MinegramDialog", "Intermediate"), QT_TRANSLATE_NOOP("MinegramDialog", "Expert"), QT_TRANSLATE_NOOP("MinegramDialog", "Minegram Picture")};
} // namespace

MinegramDialog::MinegramDialog(QtShell& sh, QWidget* parent) : QDialog(parent), shell(sh) {
    setWindowTitle(tr("Minegram"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 4; i++) {
        levels[i] = new QPushButton(QCoreApplication::translate("MinegramDialog", LEVELTEXT[i]), this);
        levels[i]->setMinimumWidth(110);
        // Two per row: i / 2 is the row and i % 2 the column, so Beginner and Intermediate fill
        // row 0, and Expert and Minegram Picture fill row 1.
        grid->addWidget(levels[i], i / 2, i % 2);
        // i is captured by value, so each button passes its own 1-based level; the third button (i
        // = 2) calls choose(3), which posts MinegramExpert.
        connect(levels[i], &QPushButton::clicked, this, [this, i] { choose(i + 1); });
    }
    layout->addLayout(grid);
    auto* bottom = new QHBoxLayout;
    swap = new QCheckBox(tr("Swap mouse buttons"), this);
    swap->setChecked(shell.g.settings.swapbuttons != 0);
    cancel = newbutton(this, StandardButton::Cancel);
    bottom->addWidget(swap);
    bottom->addStretch();
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
    initdialog(this, levels[0]);
}

// choose expects level 1..4. The swap setting is stored before the command is posted, so the level
// it starts already sees it.
void MinegramDialog::choose(int level) {
    setswapbuttons(shell.g, swap->isChecked());
    shell.postCommand(LEVELCOMMAND[level - 1]);
    accept();
}

// Cancel closes without calling choose, so the swap setting stays as it was.
void runMinegramDialog(QWidget* parent, QtShell& shell) {
    MinegramDialog dialog(shell, parent);
    dialog.exec();
}

} // namespace tessels
