// SPDX-License-Identifier: GPL-3.0-or-later
// The "High Score" name dialog.
#include "ui/dialogs/namedialog.h"

#include "ui/dialogs/common.h"
#include "ui/utils.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessels {

namespace {
// The edit field's length limit; name() passes the same count to gametext.
constexpr int NAMECHARS = 29;
}

NameDialog::NameDialog(const std::string& lastname, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("High Score"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter your name:"), this));
    field = new QLineEdit(this);
    field->setMaxLength(NAMECHARS);
    field->setText(qtext(lastname));
    layout->addWidget(field);
    ok = newbutton(this, StandardButton::OK);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addStretch();
    layout->addLayout(row);
    setMinimumWidth(180);
    initdialog(this);
    // Focus is set after initdialog, and selectAll lets the first key typed replace the last name.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

std::string NameDialog::name() const { return gametext(field->text(), NAMECHARS, 31); }

// Escape comes here, and it is turned into accept, so the dialog always ends accepted and the
// caller always gets a name.
void NameDialog::reject() { accept(); }

// ignore() stops Qt's own close, and accept() then closes the dialog with the same result as OK.
void NameDialog::closeEvent(QCloseEvent* e) {
    e->ignore();
    accept();
}

} // namespace tessels
