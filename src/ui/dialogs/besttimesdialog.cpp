// SPDX-License-Identifier: GPL-3.0-or-later
// The Minegram best-times dialog.
#include "ui/dialogs/besttimesdialog.h"

#include "engine/model.h"
#include "files/files.h"
#include "ui/dialogs/common.h"
#include "ui/qtshell.h"
#include "ui/utils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessels {

// Shows the Minegram best time and name for each of the three levels, read from the game's
// records. Reset Scores puts all three back to their defaults in memory and redraws the labels.
// The shell writes the records once, when the dialog ends by any route, so a reset is kept even if
// the player just closes the box.
BestTimesDialog::BestTimesDialog(QtShell& sh, QWidget* parent) : QDialog(parent), shell(sh) {
    setWindowTitle(tr("High Scores"));
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    // Marked for translation only; tr turns each into text below. Row i matches nonohiscore[i].
    const char* levels[3] = {QT_TR_NOOP("Beginner:"), QT_TR_NOOP("Intermediate:"), QT_TR_NOOP("Expert:")};
    for (int i = 0; i < 3; i++) {
        times[i] = new QLabel(this);
        times[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        names[i] = new QLabel(this);
        names[i]->setMinimumWidth(150);
        grid->addWidget(new QLabel(tr(levels[i]), this), i, 0);
        grid->addWidget(times[i], i, 1);
        grid->addWidget(names[i], i, 2);
    }
    layout->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    reset = new QPushButton(tr("Reset Scores"), this);
    ok = newbutton(this, StandardButton::OK);
    buttons->addWidget(reset);
    buttons->addStretch();
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    connect(reset, &QPushButton::clicked, this, &BestTimesDialog::resetScores);

    refresh();
    initdialog(this);
}

void BestTimesDialog::refresh() {
    for (int i = 0; i < 3; i++) {
        const NONOHISCORE& rec = shell.g.records.nonohiscore[i];
        // Minutes, then seconds padded to two digits: 125 seconds shows as 2:05.
        times[i]->setText(QString::asprintf("%.1i:%.2i", int(rec.time / 60), int(rec.time % 60)));
        names[i]->setText(qtext(rec.name));
    }
}

void BestTimesDialog::resetScores() {
    for (NONOHISCORE& rec : shell.g.records.nonohiscore) defaultnonohiscore(rec);
    refresh();
}

void BestTimesDialog::done(int r) {
    // OK, Escape and the close box all end here: the file is written once.
    if (!saved) {
        // saved is set before writing, so a second done call writes nothing.
        saved = true;
        shell.saveBestTimes();
    }
    QDialog::done(r);
}

} // namespace tessels

#include "ui/dialogs.h"

namespace tessels {

void runBestTimesDialog(QWidget* parent, QtShell& shell) {
    // Modal on the stack, so the dialog is destroyed as soon as exec returns.
    BestTimesDialog dialog(shell, parent);
    dialog.exec();
}

} // namespace tessels
