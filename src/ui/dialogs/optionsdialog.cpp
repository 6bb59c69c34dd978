// SPDX-License-Identifier: GPL-3.0-or-later
// The "Options" dialog.
#include "ui/dialogs/optionsdialog.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/model.h"
#include "ui/dialogs/common.h"
#include "ui/gamearea.h"
#include "ui/qtshell.h"
#include "ui/toolbar.h"
#include "ui/utils.h"

#include <QCoreApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tessels {

// Every control is built before fillcontrols runs, because fillcontrols reads and connects all of
// them.
OptionsDialog::OptionsDialog(QtShell& sh, QWidget* parent) : QDialog(parent), shell(sh) {
    setWindowTitle(tr("Options"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buildchecks());
    // Each group's radio buttons exclude each other.
    layout->addWidget(buildlineselgroup());
    layout->addWidget(buildfixgroup());
    layout->addWidget(buildfontgroup());
    layout->addLayout(buildrulesrow());
    layout->addLayout(okcancelrow(this, ok, cancel, 40));

    fillcontrols();
    initdialog(this, highlight);
}

// The five switches at the top.
QGridLayout* OptionsDialog::buildchecks() {
    // Three rows of two columns, with swap alone at row 2, column 0, and the whole grid indented
    // 15 pixels from the left.
    auto* checks = new QGridLayout;
    highlight = new QCheckBox(tr("Highlight clues"), this);
    square = new QCheckBox(tr("Square clue boxes"), this);
    autosize = new QCheckBox(tr("Auto block resize"), this);
    timer = new QCheckBox(tr("Show timer"), this);
    swap = new QCheckBox(tr("Swap mouse buttons"), this);
    checks->addWidget(highlight, 0, 0);
    checks->addWidget(square, 0, 1);
    checks->addWidget(autosize, 1, 0);
    checks->addWidget(timer, 1, 1);
    checks->addWidget(swap, 2, 0);
    checks->setContentsMargins(15, 0, 0, 0);
    return checks;
}

// Where the line select buttons go.
QGroupBox* OptionsDialog::buildlineselgroup() {
    auto* selgroup = new QGroupBox(tr("Line select buttons:"), this);
    auto* sellayout = new QHBoxLayout(selgroup);
    seloff = new QRadioButton(tr("Off"), selgroup);
    selabove = new QRadioButton(tr("Above grid"), selgroup);
    selbelow = new QRadioButton(tr("Below grid"), selgroup);
    // Each radio button's parent is selgroup, so its exclusivity stays inside this box and does
    // not reach the fix group.
    for (QRadioButton* b : {seloff, selabove, selbelow}) sellayout->addWidget(b);
    return selgroup;
}

// How an ambiguity is fixed.
QGroupBox* OptionsDialog::buildfixgroup() {
    auto* fixgroup = new QGroupBox(tr("Fix ambiguities:"), this);
    auto* fixlayout = new QGridLayout(fixgroup);
    fixmove = new QRadioButton(tr("By moving blocks"), fixgroup);
    fixremove = new QRadioButton(tr("By removing blocks"), fixgroup);
    fixadd = new QRadioButton(tr("By adding blocks"), fixgroup);
    fixprove = new QRadioButton(tr("Prove unique"), fixgroup);
    fixprove->setToolTip(tr("Repair with the solver until the picture is its clues' only solution"));
    // fixmove and fixprove each span both columns and are centred, while removing and adding sit
    // side by side in row 1.
    fixlayout->addWidget(fixmove, 0, 0, 1, 2, Qt::AlignHCenter);
    fixlayout->addWidget(fixremove, 1, 0);
    fixlayout->addWidget(fixadd, 1, 1);
    fixlayout->addWidget(fixprove, 2, 0, 1, 2, Qt::AlignHCenter);
    return fixgroup;
}

// The clue font size, automatic or in points.
QGroupBox* OptionsDialog::buildfontgroup() {
    auto* fontgroup = new QGroupBox(tr("Clue font size:"), this);
    auto* fontlayout = new QHBoxLayout(fontgroup);
    autofont = new QCheckBox(tr("Auto"), fontgroup);
    points = new NumberBox(5, 99, fontgroup);
    fontlayout->addWidget(autofont);
    fontlayout->addStretch();
    fontlayout->addWidget(new QLabel(tr("Point size:"), fontgroup));
    fontlayout->addWidget(points);
    return fontgroup;
}

// The rules, centred.
QHBoxLayout* OptionsDialog::buildrulesrow() {
    auto* ruleslayout = new QHBoxLayout;
    auto* ruleslabel = new QLabel(tr("Rules:"), this);
    ruleslabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    rules = new QComboBox(this);
    // One item per rdiffname entry, in order, so the combo index equals the rules value; the names
    // are translated in the "Game" context.
    for (const char* name : rdiffname) rules->addItem(QCoreApplication::translate("Game", name));
    ruleslayout->addStretch();
    ruleslayout->addWidget(ruleslabel);
    ruleslayout->addWidget(rules);
    ruleslayout->addStretch();
    return ruleslayout;
}

// Every control from the current values.
void OptionsDialog::fillcontrols() {
    const Game& g = shell.g;
    highlight->setChecked(g.settings.highlight);
    square->setChecked(g.settings.fixtwidth);
    autosize->setChecked(g.settings.autosize);
    timer->setChecked(g.settings.showtimer);
    swap->setChecked(g.settings.swapbuttons);
    // A lineselpos outside 1..3 gives null, and then no button is checked; accept then keeps the
    // lineselpos it got from currentoptions.
    if (QRadioButton* b = lineselButton(g.settings.lineselpos)) b->setChecked(true);
    // An unknown fixbyadd also leaves the whole group unchecked, and accept then keeps the old
    // value.
    if (QRadioButton* b = fixButton(g.settings.fixbyadd)) b->setChecked(true);
    autofont->setChecked(g.settings.autofontsize);
    points->setquietly(g.settings.fontsize);
    // The initial enabled state is set here, because the connection below only follows later
    // toggles: Auto checked disables the point box.
    points->setEnabled(!g.settings.autofontsize);
    connect(autofont, &QCheckBox::toggled, points, [this](bool on) { points->setEnabled(!on); });
    // Out-of-range rules show the nearest entry: with three names, -1 shows index 0 and 5 shows
    // index 2.
    rules->setCurrentIndex(std::clamp(g.settings.rules, 0, int(rdiffname.size()) - 1));
}

// Maps 1 to Above, 2 to Below and 3 to Off; every other value gives null.
QRadioButton* OptionsDialog::lineselButton(int pos) const {
    switch (pos) {
    case 1: return selabove;
    case 2: return selbelow;
    case 3: return seloff;
    default: return nullptr;
    }
}

// Every other fixbyadd value gives null.
QRadioButton* OptionsDialog::fixButton(int fixbyadd) const {
    switch (fixbyadd) {
    case FIX_REMOVE: return fixremove;
    case FIX_ADD: return fixadd;
    case FIX_MOVE: return fixmove;
    case FIX_PROVE: return fixprove;
    default: return nullptr;
    }
}

// Starts from currentoptions, so any field this dialog does not show keeps its current value.
void OptionsDialog::accept() {
    Game& g = shell.g;
    Options o = currentoptions(g);
    o.rules = rules->currentIndex();
    o.fixtwidth = square->isChecked();
    o.fontsize = points->number(); // an empty or small box counts as 5
    o.autofontsize = autofont->isChecked();
    o.autosize = autosize->isChecked();
    o.showtimer = timer->isChecked();
    o.swapbuttons = swap->isChecked();
    o.highlight = highlight->isChecked();
    // Each of 1..3 has a button, so the lookup is never null; if none is checked, the old
    // lineselpos stays.
    for (int pos : {1, 2, 3})
        if (lineselButton(pos)->isChecked()) o.lineselpos = pos;
    // The same for the four fix constants: each has a button, and with none checked the old
    // fixbyadd stays.
    for (int fix : {FIX_REMOVE, FIX_ADD, FIX_MOVE, FIX_PROVE})
        if (fixButton(fix)->isChecked()) o.fixbyadd = fix;
    // The settings, the rules in force with no game, the clock window.
    applyoptions(g, o);
    // Automatic block size.
    if (g.settings.autosize && shell.area) shell.area->autosizegrid();
    // Rebuild the selectors, refit keeping the visible cells and lay out the clues again.
    if (GameArea* area = shell.area) {
        // The area is brought up to date only after the settings are applied, because it reads
        // them while rebuilding.
        area->setselbars();
        area->refit(false);
        area->repaintGrid();
        area->endresize();
    }
    QDialog::accept();
}

// Cancel never reaches accept, so currentoptions and the settings stay as they were.
void runOptionsDialog(QWidget* parent, QtShell& shell) {
    OptionsDialog d(shell, parent);
    d.exec();
}

} // namespace tessels
