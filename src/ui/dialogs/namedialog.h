// SPDX-License-Identifier: GPL-3.0-or-later
// The "High Score" name dialog: "Enter your name:", an edit field and OK. It cannot
// be declined: OK, Escape and the close box all take the name.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

namespace tessels {

class NameDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog showing `lastname` in the edit field.
    NameDialog(const std::string& lastname, QWidget* parent);

    // The typed name, at most 29 characters (and 31 bytes of game text).
    std::string name() const;
    QLineEdit* edit() const { return field; }
    QPushButton* okButton() const { return ok; }

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLineEdit* field;
    QPushButton* ok;
};

} // namespace tessels
