// SPDX-License-Identifier: GPL-3.0-or-later
// The "Random Game Options" dialog: grid size, black share, pattern type, rules,
// the live score of that choice, "Fix ambiguities" and the opt-in "Prove unique" and "No guessing needed". OK
// generates and starts the game; the dialog closes only when the game started.
#pragma once

#include <QDialog>
#include <QSpinBox>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;

namespace tessels {

class QtShell;

// A grid-size field with its up-down arrows (2..99). Any number of up to three
// digits may be typed; leaving the field puts a number below 2 up to 2 and one
// above 99 down to 99.
class SizeBox : public QSpinBox {
    Q_OBJECT
public:
    explicit SizeBox(QWidget* parent);
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;
    // The number typed so far (0 when empty).
    int typed() const;
Q_SIGNALS:
    // The text of the field changed (typing or the arrows).
    void edited();
};

class RandomDialog : public QDialog {
    Q_OBJECT
public:
    RandomDialog(QtShell& shell, QWidget* parent);

    SizeBox* widthBox() const { return widthbox; }
    SizeBox* heightBox() const { return heightbox; }
    QSlider* blackSlider() const { return slider; }
    QLabel* blackLabel() const { return blacklabel; }
    QComboBox* patternBox() const { return pattern; }
    QComboBox* rulesBox() const { return rules; }
    QLabel* scoreLabel() const { return scorelabel; }
    QCheckBox* fixBox() const { return fix; }
    QCheckBox* proveBox() const { return prove; }
    QCheckBox* noGuessingBox() const { return noguess; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; }

    // Shows "%i%% black" and "Score: %i" for the values in the controls.
    void refresh();
    // OK: takes the values and starts a random game; stays open when it was cancelled.
    void accept() override;

private:
    // The parts of the dialog, top to bottom.
    QHBoxLayout* buildsizerow();
    QSlider* buildslider();
    QGridLayout* buildcombos();
    QHBoxLayout* buildchecks();
    void fillcontrols();
    QtShell& shell;
    SizeBox* widthbox;
    SizeBox* heightbox;
    QSlider* slider;
    QLabel* blacklabel;
    QComboBox* pattern;
    QComboBox* rules;
    QLabel* scorelabel;
    QCheckBox* fix;
    QCheckBox* prove;
    QCheckBox* noguess;
    QPushButton* ok;
    QPushButton* cancel;
};

} // namespace tessels
