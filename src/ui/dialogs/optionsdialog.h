// SPDX-License-Identifier: GPL-3.0-or-later
// The "Options" dialog: clue highlighting and box shape, automatic block size,
// the clock, mouse buttons, line select buttons, the way ambiguities are fixed,
// the clue font size and the rules. OK applies them in order; Cancel changes nothing.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QRadioButton;

namespace tessels {

class QtShell;
class NumberBox;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(QtShell& shell, QWidget* parent);

    QCheckBox* highlightBox() const { return highlight; }
    QCheckBox* squareBox() const { return square; }
    QCheckBox* autosizeBox() const { return autosize; }
    QCheckBox* timerBox() const { return timer; }
    QCheckBox* swapBox() const { return swap; }
    // The "Line select buttons:" choice for lineselpos 3 (Off), 1 (Above), 2 (Below).
    QRadioButton* lineselButton(int lineselpos) const;
    // The "Fix ambiguities:" choice for fixbyadd 0 (removing), 1 (adding), 2 (moving), 3 (proving).
    QRadioButton* fixButton(int fixbyadd) const;
    QCheckBox* autofontBox() const { return autofont; }
    NumberBox* pointBox() const { return points; }
    QComboBox* rulesBox() const { return rules; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }

    // OK: stores every option and brings the game's windows up to date.
    void accept() override;

private:
    // The parts of the dialog, top to bottom.
    QGridLayout* buildchecks();
    QGroupBox* buildlineselgroup();
    QGroupBox* buildfixgroup();
    QGroupBox* buildfontgroup();
    QHBoxLayout* buildrulesrow();
    void fillcontrols();
    QtShell& shell;
    QCheckBox *highlight, *square, *autosize, *timer, *swap, *autofont;
    QRadioButton *seloff, *selabove, *selbelow;
    QRadioButton *fixmove, *fixremove, *fixadd, *fixprove;
    NumberBox* points;
    QComboBox* rules;
    QPushButton *ok, *cancel;
};

void runOptionsDialog(QWidget* parent, QtShell& shell);

} // namespace tessels
