// SPDX-License-Identifier: GPL-3.0-or-later
// The progress dialog of a long operation.
#include "ui/dialogs/progressdialog.h"

#include "ui/utils.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace tessels {

ProgressDialog::ProgressDialog(std::atomic<bool>& stopflag, const QString& text) : QDialog(nullptr), stop(stopflag) {
    setAttribute(Qt::WA_DeleteOnClose);
    // No caption, as a small floating panel. It is modal so that nothing else can
    // change the game while the job runs; the Cancel button stays live.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(text);
    setFixedSize(300, 130);

    label = new QLabel(text, this);
    label->setGeometry(45, 24, 230, 20);

    bar = new QProgressBar(this);
    bar->setObjectName("Check Progress");
    bar->setGeometry(25, 50, 255, 20);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);

    cancelbutton = new QPushButton(tr("Cancel"), this);
    cancelbutton->setGeometry(120, 97, 60, 23);
    cancelbutton->setDefault(true);
    connect(cancelbutton, &QPushButton::clicked, this, &ProgressDialog::cancelOperation);

    initdialog(this);
}

void ProgressDialog::setPercent(int p) {
    // Set every few milliseconds, mostly to the same value: a changed bar is painted by
    // the next handling of events, not at once.
    bar->setValue(p < 0 ? 0 : p > 100 ? 100 : p);
}

int ProgressDialog::percent() const { return bar->value(); }

void ProgressDialog::cancelOperation() {
    stop = true;
    close();
}

void ProgressDialog::reject() { cancelOperation(); }

void ProgressDialog::closeEvent(QCloseEvent* event) {
    stop = true;
    QWidget::closeEvent(event);
}

} // namespace tessels
