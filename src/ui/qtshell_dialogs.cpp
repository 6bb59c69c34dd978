// SPDX-License-Identifier: GPL-3.0-or-later
// The window layer's dialogs of the end of a game and the progress dialog of
// long jobs.
#include "ui/qtshell.h"

#include "ui/dialogs.h"
#include "ui/dialogs/besttimesdialog.h"
#include "ui/dialogs/common.h"
#include "ui/dialogs/completiondialog.h"
#include "ui/dialogs/congratsdialog.h"
#include "ui/dialogs/imagedialog.h"
#include "ui/dialogs/namedialog.h"
#include "ui/dialogs/progressdialog.h"
#include "ui/longjob.h"
#include "ui/mainwindow.h"

#include <QApplication>

namespace tessels {

// The window a dialog of the end of a game is owned by: an open modal dialog,
// else the main window, else the active window.
static QWidget* dialogowner(QtShell& shell) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (shell.main) return shell.main;
    return QApplication::activeWindow();
}

std::string QtShell::askName(const std::string& lastname) {
    NameDialog dialog(lastname, dialogowner(*this));
    dialog.exec();
    return dialog.name();
}

void QtShell::showCongratulations(const Congratulations& c) {
    CongratsDialog dialog(*this, c, dialogowner(*this));
    dialog.exec();
}

void QtShell::showCompletion(const Completion& c) {
    CompletionDialog dialog(c, dialogowner(*this));
    dialog.exec();
}

void QtShell::showBestTimes() { runBestTimesDialog(dialogowner(*this), *this); }

ImagePicture& QtShell::imagepicture() {
    if (!picturekept) picturekept = std::make_shared<ImagePicture>();
    return *picturekept;
}

int QtShell::progressdelay = 200;

void QtShell::runJob(const std::string& text, JobControl& ctl, const std::function<void()>& job) {
    // Shown only when the job runs longer than progressdelay: most fixes and generations
    // end sooner, and a dialog that flashes up costs more than their work.
    progress = new ProgressDialog(ctl.stop, qtext(text));
    runlongjob(job, progress, progressdelay, [this, &ctl] {
        if (progress) progress->setPercent(ctl.percentnow ? ctl.percentnow() : ctl.percent.load());
    });
    // Cancel or a close request may already have taken the dialog away.
    if (progress) delete progress.data();
}

} // namespace tessels
