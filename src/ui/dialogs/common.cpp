// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers shared by the dialogs.
#include "ui/dialogs/common.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace tessels {

QString hmstext(uint32_t ms) {
    // The hours are not wrapped and every field is padded to two digits. 3,723,000 ms gives
    // "01:02:03", and 100 hours gives "100:00:00".
    return QString::asprintf("%.2i:%.2i:%.2i", int(ms / 3600000), int(ms / 60000 % 60), int(ms / 1000 % 60));
}

QPushButton* newbutton(QDialog* dialog, StandardButton which) {
    if (which == StandardButton::OK) {
        auto* ok = new QPushButton(QCoreApplication::translate("ButtonRow", "OK"), dialog);
        // Being the default button is what lets Enter press OK.
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
        return ok;
    }
    auto* cancel = new QPushButton(QCoreApplication::translate("ButtonRow", "Cancel"), dialog);
    // Cancel is not a default button; it only rejects the dialog when clicked.
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return cancel;
}

QHBoxLayout* centredrow(std::initializer_list<QPushButton*> buttons, int gap) {
    auto* row = new QHBoxLayout;
    // A stretch on each side keeps the buttons centred however wide the row grows.
    row->addStretch();
    bool first = true;
    for (QPushButton* b : buttons) {
        // Spacing goes only between buttons, never before the first. A negative gap adds nothing,
        // which leaves the layout's own spacing.
        if (!first && gap >= 0) row->addSpacing(gap);
        row->addWidget(b);
        first = false;
    }
    row->addStretch();
    return row;
}

// The new buttons are returned through ok and cancel so the caller can keep them.
QHBoxLayout* okcancelrow(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, int gap) {
    ok = newbutton(dialog, StandardButton::OK);
    cancel = newbutton(dialog, StandardButton::Cancel);
    return centredrow({ok, cancel}, gap);
}

} // namespace tessels
