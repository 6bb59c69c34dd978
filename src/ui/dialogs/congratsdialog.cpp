// SPDX-License-Identifier: GPL-3.0-or-later
// The "Congratulations" dialog.
#include "ui/dialogs/congratsdialog.h"

#include "ui/dialogs.h"
#include "ui/dialogs/common.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessels {

namespace {

// Centred, word-wrapped label used for every text line of the dialog.
QLabel* textline(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

} // namespace

CongratsDialog::CongratsDialog(QtShell& sh, const Congratulations& c, QWidget* parent)
    : QDialog(parent), shell(sh), minegram(c.minegram) {
    setWindowTitle(tr("Congratulations"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 10, 16, 12);
    layout->setSpacing(8);

    heading = new QLabel(tr("Grid Complete!"), this);
    heading->setFont(res().Impact24);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);

    timeline = textline(qtext(c.timeLine), this);
    layout->addWidget(timeline);
    // Full shows the time, score and result lines; Plain shows time and result; Short shows only
    // the time.
    if (c.layout == CongratsLayout::Full) {
        // The score line ends in two line breaks: the gap before the result text.
        scoreline = textline(qtext(c.scoreLine), this);
        scoreline->setFont(res().ArialB12);
        layout->addWidget(scoreline);
    }
    // Every layout other than Short adds the result text.
    if (c.layout != CongratsLayout::Short) {
        resultline = textline(qtext(c.resultText), this);
        layout->addWidget(resultline);
    }

    layout->addSpacing(4);
    layout->addLayout(buildbuttons(c));

    setMinimumWidth(400);
    initdialog(this);
}

// OK, and High Scores where the finished game has a table.
QHBoxLayout* CongratsDialog::buildbuttons(const Congratulations& c) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok = newbutton(this, StandardButton::OK);
    ok->setMinimumWidth(75);
    buttons->addWidget(ok);
    // The button appears only when the Congratulations asks for it and the layout is not Plain.
    if (c.highScoresButton && c.layout != CongratsLayout::Plain) {
        hiscores = new QPushButton(tr("High Scores"), this);
        hiscores->setMinimumWidth(75);
        buttons->addWidget(hiscores);
        connect(hiscores, &QPushButton::clicked, this, &CongratsDialog::openHighScores);
    }
    buttons->addStretch();
    return buttons;
}

void CongratsDialog::openHighScores() {
    // Minegram games open the best-times dialog and other games open the random-puzzle table.
    // Either opens over this dialog, which stays open underneath.
    if (minegram)
        runBestTimesDialog(this, shell);
    else
        runHiscoreDialog(this, shell);
}

} // namespace tessels
