// SPDX-License-Identifier: GPL-3.0-or-later
// "Puzzle Information": read-only during play (name, size, difficulty, author,
// comment, best time; a random puzzle's score, pattern type and black share), and
// editable in the editor and before the first save of an unnamed puzzle.
#pragma once

#include <QDialog>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tessels {

class QtShell;

class InfoDialog : public QDialog {
    Q_OBJECT
public:
    InfoDialog(QtShell& shell, bool editable, QWidget* parent);

    bool editable() const { return nameedit != nullptr; }
    QLabel* titleLabel() const { return title; }     // read-only form
    QLineEdit* nameEdit() const { return nameedit; } // editable form
    QLabel* sizeLabel() const { return size; }
    QLabel* captionLabel(int row) const { return captions[row]; } // "Difficulty:", "Author:", "Comment:"
    QLabel* difficultyLabel() const { return difficulty; }        // read-only form
    QComboBox* difficultyBox() const { return difficultybox; }    // editable form
    QLabel* authorLabel() const { return author; }
    QLineEdit* authorEdit() const { return authoredit; }
    QLabel* commentLabel() const { return comment; }
    QPlainTextEdit* commentEdit() const { return commentedit; }
    QLabel* statusLabel() const { return status; }
    QPushButton* resetButton() const { return reset; }
    QPushButton* okButton() const { return ok; }
    QPushButton* cancelButton() const { return cancel; } // editable form

    // OK of the editable form: stores the information (and a reset best time).
    void accept() override;

private:
    void makecaptions(bool random);
    void addeditfields(QFormLayout& form);
    void addshownfields(QFormLayout& form, bool random);
    QHBoxLayout* buildstatusrow(bool editable);
    QtShell& shell;
    QLabel* title = nullptr;
    QLineEdit* nameedit = nullptr;
    QLabel* size = nullptr;
    QLabel* captions[3] = {};
    QLabel* difficulty = nullptr;
    QComboBox* difficultybox = nullptr;
    QLabel* author = nullptr;
    QLineEdit* authoredit = nullptr;
    QLabel* comment = nullptr;
    QPlainTextEdit* commentedit = nullptr;
    QLabel* status = nullptr;
    QPushButton* reset = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Runs the dialog; true when the editable form was closed with OK.
bool runInfoDialog(QWidget* parent, QtShell& shell, bool editable);

} // namespace tessels
