// SPDX-License-Identifier: GPL-3.0-or-later
// The track and grand completion dialogs, laid out in pixels.
#include "ui/dialogs/completiondialog.h"

#include "ui/dialogs/common.h"
#include "ui/resources.h"
#include "ui/utils.h"

#include <QLabel>
#include <QPushButton>

namespace tessels {

CompletionDialog::CompletionDialog(const Completion& c, QWidget* parent) : QDialog(parent) {
    setWindowTitle(qtext(c.title));
    setFixedSize(500, 300);

    heading = new QLabel(qtext(c.heading), this);
    heading->setFont(res().Impact32);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    // A grand completion gets a 50-pixel heading with its text at y 100; a track completion gets a
    // 100-pixel heading with its text at y 140.
    heading->setGeometry(10, 8, 480, c.grand ? 50 : 100);

    text = new QLabel(qtext(c.text), this);
    text->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    text->setWordWrap(true);
    text->setGeometry(10, c.grand ? 100 : 140, 480, 80);

    ok = newbutton(this, StandardButton::OK);
    // OK is placed at a fixed position near the bottom of the 500 x 300 dialog.
    ok->setGeometry(210, 232, 70, 24);

    initdialog(this);
}

} // namespace tessels
