// SPDX-License-Identifier: GPL-3.0-or-later
// The "Random Game Options" dialog.
#include "ui/dialogs/randomdialog.h"

#include "engine/engine.h"
#include "making/making.h"
#include "ui/dialogs.h"
#include "ui/dialogs/common.h"
#include "ui/qtshell.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace tessels {

// Every change of the field's text emits edited, whether typed or from the arrows, so the score
// follows each keystroke rather than only committed values.
SizeBox::SizeBox(QWidget* parent) : QSpinBox(parent) {
    setRange(2, 99);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    connect(lineEdit(), &QLineEdit::textChanged, this, &SizeBox::edited);
}

// Anything other than up to three digits is refused outright. Digits within 2..99 are Acceptable;
// the rest are Intermediate so they can still be typed. The empty text, "1" on the way to "12",
// and "150" are all Intermediate.
QValidator::State SizeBox::validate(QString& text, int&) const {
    static const QRegularExpression digits("^[0-9]{0,3}$");
    if (!digits.match(text).hasMatch()) return QValidator::Invalid;
    bool number = false;
    const int n = text.toInt(&number);
    return number && n >= minimum() && n <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

// Clamps an unfinished number into range: "150" becomes "99" and "1" becomes "2". The empty text
// converts to 0 and so becomes "2".
void SizeBox::fixup(QString& text) const { text = QString::number(std::clamp(text.toInt(), minimum(), maximum())); }

// A plain conversion, because validate has already limited the text to at most three digits.
int SizeBox::valueFromText(const QString& text) const { return text.toInt(); }

// Reads the raw text rather than value(), so an out-of-range or empty entry (0) is seen before
// fixup settles it.
int SizeBox::typed() const { return lineEdit()->text().toInt(); }

// Controls are built and filled before any signal is connected, so loading the current settings
// triggers no refresh; one explicit refresh then shows the label and score for the loaded values.
RandomDialog::RandomDialog(QtShell& sh, QWidget* parent) : QDialog(parent), shell(sh) {
    setWindowTitle(tr("Random Game Options"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);

    layout->addLayout(buildsizerow());
    layout->addWidget(buildslider(), 0, Qt::AlignHCenter);
    blacklabel = new QLabel(this);
    blacklabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(blacklabel);

    layout->addLayout(buildcombos());

    scorelabel = new QLabel(this);
    scorelabel->setFont(res().ArialB12);
    scorelabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(scorelabel);
    layout->addLayout(buildchecks());
    layout->addLayout(okcancelrow(this, ok, cancel, 20));
    fillcontrols();
    connect(widthbox, &SizeBox::edited, this, &RandomDialog::refresh);
    connect(heightbox, &SizeBox::edited, this, &RandomDialog::refresh);
    connect(slider, &QSlider::valueChanged, this, &RandomDialog::refresh);
    connect(pattern, &QComboBox::currentIndexChanged, this, &RandomDialog::refresh);
    connect(rules, &QComboBox::currentIndexChanged, this, &RandomDialog::refresh);
    refresh();
    initdialog(this, widthbox);
}

// The grid size fields.
QHBoxLayout* RandomDialog::buildsizerow() {
    auto* sizerow = new QHBoxLayout;
    widthbox = new SizeBox(this);
    heightbox = new SizeBox(this);
    sizerow->addWidget(new QLabel(tr("Grid Size:"), this));
    sizerow->addWidget(widthbox);
    sizerow->addWidget(new QLabel(tr("by"), this));
    sizerow->addWidget(heightbox);
    sizerow->addStretch();
    return sizerow;
}

// The share of black cells, 0 to 100 %.
QSlider* RandomDialog::buildslider() {
    slider = new QSlider(Qt::Horizontal, this);
    slider->setObjectName("Percent Track");
    slider->setRange(0, 100);
    slider->setTickInterval(10);
    slider->setTickPosition(QSlider::TicksBelow);
    // With a page step of 0, paging actions such as clicks on the track beside the handle change
    // nothing; the handle moves by dragging or by single steps.
    slider->setPageStep(0);
    slider->setFixedSize(250, 24);
    return slider;
}

// The pattern type and the rules.
QGridLayout* RandomDialog::buildcombos() {
    auto* combos = new QGridLayout;
    pattern = new QComboBox(this);
    // Each entry's index is the value accept stores as randomtype, so the order of rtypename is
    // the mapping between names and types; the same holds for rdiffname and rdiff below.
    for (const char* name : rtypename) pattern->addItem(QCoreApplication::translate("Game", name));
    rules = new QComboBox(this);
    for (const char* name : rdiffname) rules->addItem(QCoreApplication::translate("Game", name));
    combos->addWidget(new QLabel(tr("Pattern Type:"), this), 0, 0);
    combos->addWidget(pattern, 0, 1);
    combos->addWidget(new QLabel(tr("Rules:"), this), 1, 0);
    combos->addWidget(rules, 1, 1);
    return combos;
}

// Fix ambiguities, Prove unique and No guessing needed, centred.
QHBoxLayout* RandomDialog::buildchecks() {
    fix = new QCheckBox(tr("Fix ambiguities"), this);
    prove = new QCheckBox(tr("Prove unique"), this);
    prove->setToolTip(tr("Repair the puzzle until the solver proves it has only one solution"));
    noguess = new QCheckBox(tr("No guessing needed"), this);
    noguess->setToolTip(tr("Repair the puzzle until it can be solved line by line without guessing"));
    auto* checks = new QHBoxLayout;
    checks->addStretch();
    checks->addWidget(fix);
    checks->addSpacing(16);
    checks->addWidget(prove);
    checks->addSpacing(16);
    checks->addWidget(noguess);
    checks->addStretch();
    return checks;
}

// Every control from the current values.
void RandomDialog::fillcontrols() {
    const Game& g = shell.g;
    // QSpinBox::setValue clamps to 2..99, so a stored size outside that range shows as the nearest
    // bound.
    widthbox->setValue(g.xblocks);
    heightbox->setValue(g.yblocks);
    slider->setValue(g.settings.blackpct);
    // A stored type outside the list falls back to the first entry, so the combo never starts
    // without a current item.
    pattern->setCurrentIndex(g.settings.randomtype >= 0 && g.settings.randomtype < int(rtypename.size()) ? g.settings.randomtype : 0);
    rules->setCurrentIndex(g.settings.rdiff >= 0 && g.settings.rdiff < int(rdiffname.size()) ? g.settings.rdiff : 0);
    fix->setChecked(g.settings.fixambigs != 0);
    prove->setChecked(g.settings.proveunique != 0);
    noguess->setChecked(g.settings.noguessing != 0);
}

void RandomDialog::refresh() {
    blacklabel->setText(tr("%1% black").arg(slider->value()));
    // The score uses the raw typed sizes, so while a field is empty or out of range the shown
    // score is for 0 or for that number, not for what OK would use.
    const int s = score(widthbox->typed(), heightbox->typed(), slider->value(), pattern->currentIndex(),
                        rules->currentIndex());
    scorelabel->setText(tr("Score: %1").arg(s));
}

void RandomDialog::accept() {
    Game& g = shell.g;
    // A number still being typed is settled as if the field had lost the focus.
    widthbox->interpretText();
    heightbox->interpretText();
    auto s = std::make_unique<GameStart>();
    s->setsrandom = true;
    s->randomtype = pattern->currentIndex();
    s->rdiff = rules->currentIndex();
    // After interpretText, value() holds the settled number, already clamped into 2..99.
    s->xblocks = widthbox->value();
    s->yblocks = heightbox->value();
    s->blackpct = slider->value();
    s->fixambigs = fix->isChecked() ? 1 : 0;
    s->proveunique = prove->isChecked() ? 1 : 0;
    s->noguessing = noguess->isChecked() ? 1 : 0;
    if (!preparerandom(g, *s, shell.now())) return; // cancelled: the game on screen stays as it was
    if (!begingame(g, *s)) return; // the editor's drawing was kept: the dialog stays
    // Reached only when generation was not cancelled and the game started. On either early return
    // the dialog stays open with the player's choices intact.
    QDialog::accept();
}

void runRandomDialog(QWidget* parent, QtShell& shell) {
    // A modal dialog on the stack: exec returns when it closes, and it is destroyed with this
    // function's scope.
    RandomDialog dialog(shell, parent);
    dialog.exec();
}

} // namespace tessels
