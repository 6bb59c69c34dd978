// SPDX-License-Identifier: GPL-3.0-or-later
// The Challenge stage chooser and the stage information dialogs.
#include "ui/dialogs/challengedialog.h"

#include "engine/model.h"
#include "engine/settings.h"
#include "files/files.h"
#include "modes/modes.h"
#include "ui/dialogs.h"
#include "ui/dialogs/common.h"
#include "ui/mainwindow.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessels {

// Whether the challenge menu bar is the one put up last.
static bool challengemenuinstalled(QtShell& shell) {
    // False when shell.main is null; otherwise true only while the main window's current menu is
    // the Challenge menu bar.
    return shell.main && shell.main->currentmenu() == MenuBar::Challenge;
}

ChallengeInfoDialog::ChallengeInfoDialog(QtShell& sh, bool pic, QWidget* parent)
    : QDialog(parent), shell(sh), picture(pic) {
    const Game& g = shell.g;
    // The stage shown is tlevel clamped to 0..15, with stage 0 used for any other value. For
    // example, tlevel -1 shows stage 0, but playStage still refuses to start anything, because it
    // checks tlevel itself.
    const int t = g.tlevel >= 0 && g.tlevel < 16 ? g.tlevel : 0;
    setWindowTitle(tr("Challenge Information"));
    auto* layout = new QVBoxLayout(this);

    name = new QLabel(this);
    name->setFont(res().ArialB10);
    name->setAlignment(Qt::AlignCenter);
    layout->addWidget(name);

    // buildform creates the size and time labels, and for the random form the pattern and black
    // labels. It must run before showstage, which writes into all of them. The form's ownership
    // passes to the dialog's layout here.
    layout->addLayout(buildform());

    description = new QLabel(this);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setMinimumHeight(64);
    // Stretch factor 1 makes the description take any extra height when the dialog grows.
    layout->addWidget(description, 1);

    play = new QPushButton(tr("Play"), this);
    play->setDefault(true);
    cancel = newbutton(this, StandardButton::Cancel);
    layout->addLayout(centredrow({play, cancel}));
    connect(play, &QPushButton::clicked, this, &ChallengeInfoDialog::playStage);

    // This runs after play exists because the picture form enables or disables play from the level
    // record.
    showstage(t);
    setMinimumWidth(270);
    initdialog(this);
    // When the picture level is unusable, focus goes to Cancel so the keyboard is not left on a
    // disabled default button.
    if (!play->isEnabled()) cancel->setFocus(Qt::OtherFocusReason);
}

// Size and time limit, and for the random track the pattern and black share.
QFormLayout* ChallengeInfoDialog::buildform() {
    // Row order is Size, Pattern Type, Black, Time Limit for the random form, and Size, Time Limit
    // for the picture form.
    auto* form = new QFormLayout;
    size = new QLabel(this);
    time = new QLabel(this);
    form->addRow(tr("Size:"), size);
    if (!picture) {
        pattern = new QLabel(this);
        black = new QLabel(this);
        form->addRow(tr("Pattern Type:"), pattern);
        form->addRow(tr("Black:"), black);
    }
    form->addRow(tr("Time Limit:"), time);
    return form;
}

// The texts of stage `t` of the track.
void ChallengeInfoDialog::showstage(int t) {
    const Game& g = shell.g;
    if (picture) {
        // t is already in 0..15, so it indexes the 16 records directly.
        const PLEVEL& rec = g.records.plevel[t];
        name->setText(qtext(rec.name));
        size->setText(QString::asprintf("%i x %i", rec.width, rec.height));
        time->setText(hmstext(rec.time));
        description->setText(qtext(rec.description));
        play->setEnabled(plevelvalid(rec)); // a missing or invalid level file
    } else {
        const RLEVEL& rec = g.records.rlevel[t];
        name->setText(qtext(rec.name));
        size->setText(QString::asprintf("%i x %i", rec.width, rec.height));
        // rec.type is range-checked against rtypename; a type outside the table shows an empty
        // pattern text instead of reading past the array.
        pattern->setText(rec.type >= 0 && rec.type < int(rtypename.size()) ? QCoreApplication::translate("Game", rtypename[size_t(rec.type)])
                                                                      : QString());
        // The black share is a percentage, so 40 shows as "40%".
        black->setText(QString::asprintf("%i%%", rec.black));
        time->setText(hmstext(rec.time));
        // The random track's texts are the program's own (the picture track's come from its files).
        description->setText(QCoreApplication::translate("Game", rec.description.c_str()));
    }
}

void ChallengeInfoDialog::playStage() {
    Game& g = shell.g;
    // Keeps the start calls away from a tlevel outside the 16 stages; the dialog then stays open.
    if (g.tlevel < 0 || g.tlevel > 15) return;
    // A cancelled generation or an unreadable level file leaves the game as it was.
    if (picture) startpchallenge(g, g.tlevel);
    else startchallenge(g, g.tlevel);
    // Accepts whatever the start call did, so the chooser that opened this dialog closes too.
    accept();
}

ChallengeDialog::ChallengeDialog(QtShell& sh, QWidget* parent) : QDialog(parent), shell(sh) {
    const Game& g = shell.g;
    setWindowTitle(tr("Challenge Mode"));
    // QT_TR_NOOP only marks the titles for translation; tr() translates them where they are used
    // below.
    const char* titles[2] = {QT_TR_NOOP("Random Challenge"), QT_TR_NOOP("Picture Challenge")};
    // The boxes widen for longer (translated) titles.
    const QFontMetrics titlefm(res().ArialB12);
    // Each box is at least 200 wide, or its title's width plus 30. For example, a title 185 pixels
    // wide makes both boxes 215 wide.
    const int boxw = std::max({200, titlefm.horizontalAdvance(tr(titles[0])) + 30, titlefm.horizontalAdvance(tr(titles[1])) + 30});
    // 20 pixels of margin left, 10 between the boxes and 20 right give 2 * boxw + 50.
    setFixedSize(2 * boxw + 50, 463);
    for (int track = 0; track < 2; track++) {
        auto* box = new QGroupBox(tr(titles[track]), this);
        box->setFont(res().ArialB12);
        box->setGeometry(20 + (boxw + 10) * track, 8, boxw, 410);
        // progress is the highest stage index reached on this track.
        const int progress = track == 0 ? g.records.rchallenge : g.records.pchallenge;
        for (int i = 0; i < 16; i++) {
            const QString label = qtext(track == 0 ? g.records.rlevel[i].name.c_str() : g.records.plevel[i].name.c_str());
            // '&' is doubled so Qt shows it literally instead of taking it as a mnemonic marker.
            auto* b = new QPushButton(QString(label).replace('&', "&&"), this);
            b->setFont(res().Arial8);
            // Buttons are 110 wide, centred in their box, 23 pixels apart. Stage 15 sits at y 384
            // and ends at 403, inside the box that ends at 418.
            b->setGeometry(20 + (boxw + 10) * track + (boxw - 110) / 2, 39 + 23 * i, 110, 19);
            // Without auto-default, Enter does not press whichever stage button has focus.
            b->setAutoDefault(false);
            // Only stages up to the progress are clickable; progress 3 enables stages 0 to 3.
            b->setEnabled(i <= progress);
            (track == 0 ? rstages : pstages)[i] = b;
            const bool picture = track == 1;
            // picture and i are captured by value, so each button keeps its own track and stage.
            connect(b, &QPushButton::clicked, this, [this, picture, i] { chooseStage(picture, i); });
        }
    }
    cancel = newbutton(this, StandardButton::Cancel);
    const int cancelw = std::max(60, cancel->fontMetrics().horizontalAdvance(cancel->text()) + 16);
    // Cancel is centred horizontally at y 428, below the boxes, and is at least 60 pixels wide.
    cancel->setGeometry(width() / 2 - cancelw / 2, 428, cancelw, 23);
    initdialog(this);
    cancel->setFocus(Qt::OtherFocusReason);
}

void ChallengeDialog::chooseStage(bool picture, int i) {
    // choosestage runs first because the information dialog reads tlevel when it is built and when
    // Play is pressed.
    choosestage(shell.g, i);
    ChallengeInfoDialog info(shell, picture, this);
    // Play in the information dialog closes the chooser as well; its Cancel returns to the
    // chooser.
    if (info.exec() == QDialog::Accepted) accept();
}

void ChallengeDialog::reject() {
    // Challenge mode is ended only while the Challenge menu bar is current and the playing value
    // is below PLAY_RCHALLENGE.
    if (challengemenuinstalled(shell) && shell.g.playing < PLAY_RCHALLENGE) endchallenge(shell.g);
    QDialog::reject();
}

// Runs modally and ignores the result; stage starts happen inside the dialogs.
void runChallengeDialog(QWidget* parent, QtShell& shell) {
    ChallengeDialog dialog(shell, parent);
    dialog.exec();
}

} // namespace tessels
