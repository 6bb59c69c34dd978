// SPDX-License-Identifier: GPL-3.0-or-later
// "Puzzle Information".
#include "ui/dialogs/infodialog.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/model.h"
#include "ui/dialogs/common.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tessels {

namespace {
constexpr int TEXTMAX = 255; // the information fields hold 255 bytes
}

InfoDialog::InfoDialog(QtShell& sh, bool editable, QWidget* parent) : QDialog(parent), shell(sh) {
    const Game& g = shell.g;
    setWindowTitle(tr("Puzzle Information"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);

    if (editable) {
        nameedit = new QLineEdit(qtext(g.info.name), this);
        nameedit->setMaxLength(TEXTMAX);
        form->addRow(tr("Name:"), nameedit);
    } else {
        title = new QLabel(qtext(g.info.name), this);
        title->setFont(res().ArialB10);
        title->setAlignment(Qt::AlignCenter);
        layout->addWidget(title);
    }
    size = new QLabel(QString("%1 x %2").arg(g.xblocks).arg(g.yblocks), this);
    form->addRow(tr("Size:"), size);

    const bool random = g.playing == PLAY_RANDOM;
    makecaptions(random);
    if (editable)
        addeditfields(*form);
    else
        addshownfields(*form, random);
    layout->addLayout(form);

    layout->addLayout(buildstatusrow(editable));

    // The read-only form has OK alone, and it closes the form like Cancel (accept() sees to
    // that): nothing changes.
    if (editable)
        layout->addLayout(okcancelrow(this, ok, cancel, 40));
    else
        layout->addLayout(centredrow({ok = newbutton(this, StandardButton::OK)}));
    initdialog(this, nameedit);
}

// The captions of the last three fields: a random puzzle shows its score, type and
// black share in place of difficulty, author and comment.
void InfoDialog::makecaptions(bool random) {
    const char* names[3] = {QT_TR_NOOP("Difficulty:"), QT_TR_NOOP("Author:"), QT_TR_NOOP("Comment:")};
    if (random) {
        names[0] = QT_TR_NOOP("Score:");
        names[1] = QT_TR_NOOP("Type:");
        names[2] = QT_TR_NOOP("Black:");
    }
    for (int i = 0; i < 3; i++) captions[i] = new QLabel(tr(names[i]), this);
}

// The difficulty, author and comment fields of the editable form.
void InfoDialog::addeditfields(QFormLayout& form) {
    const Game& g = shell.g;
    difficultybox = new QComboBox(this);
    for (int d = 1; d <= 10; d++) difficultybox->addItem(QString("%1/10").arg(d));
    difficultybox->setCurrentIndex(g.info.difficulty >= 1 && g.info.difficulty <= 10 ? g.info.difficulty - 1 : 4);
    form.addRow(captions[0], difficultybox);
    authoredit = new QLineEdit(qtext(g.info.author), this);
    authoredit->setMaxLength(TEXTMAX);
    form.addRow(captions[1], authoredit);
    commentedit = new QPlainTextEdit(qtext(g.info.comment), this);
    commentedit->setTabChangesFocus(true);
    commentedit->setFixedHeight(3 * fontMetrics().height() + 8);
    form.addRow(captions[2], commentedit);
}

// The same three as text: for a random puzzle its score, type and black share.
void InfoDialog::addshownfields(QFormLayout& form, bool random) {
    const Game& g = shell.g;
    if (random) {
        difficulty = new QLabel(QString::number(playedscore(g)), this);
        author = new QLabel(QCoreApplication::translate("Game", rtypename[std::clamp(g.settings.randomtype, 0, int(rtypename.size()) - 1)]), this);
        comment = new QLabel(QString("%1%").arg(playedblackpct(g)), this);
    } else {
        difficulty = new QLabel(QString("%1/10").arg(g.info.difficulty), this);
        author = new QLabel(qtext(g.info.author), this);
        comment = new QLabel(qtext(g.info.comment), this);
    }
    for (QLabel* l : {author, comment}) {
        l->setWordWrap(true);
        l->setMaximumWidth(200);
    }
    form.addRow(captions[0], difficulty);
    form.addRow(captions[1], author);
    form.addRow(captions[2], comment);
}

// The best time or "Not completed", and in the editable form Reset to forget it.
QHBoxLayout* InfoDialog::buildstatusrow(bool editable) {
    const Game& g = shell.g;
    auto* statusrow = new QHBoxLayout;
    status = new QLabel(this);
    statusrow->addWidget(status);
    if (editable) {
        reset = new QPushButton(tr("Reset"), this);
        statusrow->addWidget(reset);
        connect(reset, &QPushButton::clicked, this, [this] {
            status->setText(tr("Not Completed"));
            reset->hide();
        });
    }
    statusrow->addStretch();
    if (g.info.completed != 0) {
        status->setText(tr("Best time:   %1").arg(hmstext(uint32_t(g.info.completed))));
    } else {
        status->setText(tr("Not completed"));
        if (reset) reset->hide();
    }
    return statusrow;
}

void InfoDialog::accept() {
    if (!editable()) {
        reject();
        return;
    }
    Game& g = shell.g;
    PuzzleInfo info = g.info;
    info.name = gametext(nameedit->text(), TEXTMAX, TEXTMAX);
    info.difficulty = difficultybox->currentIndex() + 1;
    info.author = gametext(authoredit->text(), TEXTMAX, TEXTMAX);
    // The comment is one line of the puzzle file: line breaks typed into the box become blanks.
    QString text = commentedit->toPlainText();
    text.replace(QChar('\r'), QChar(' ')).replace(QChar('\n'), QChar(' '));
    info.comment = gametext(text, TEXTMAX, TEXTMAX);
    if (status->text().startsWith('N')) info.completed = 0;
    setpuzzleinfo(g, info);
    QDialog::accept();
}

bool runInfoDialog(QWidget* parent, QtShell& shell, bool editable) {
    InfoDialog d(shell, editable, parent);
    return d.exec() == QDialog::Accepted && editable;
}

} // namespace tessels
