// The window layer's dialogs of the end of a game and the progress dialog of
// long operations.
#include "ui/qtshell.h"

#include "ui/dialogs.h"
#include "ui/dialogs/besttimesdialog.h"
#include "ui/dialogs/common.h"
#include "ui/dialogs/completiondialog.h"
#include "ui/dialogs/congratsdialog.h"
#include "ui/dialogs/namedialog.h"
#include "ui/dialogs/progressdialog.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCoreApplication>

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

void QtShell::progressOpen(const std::string& text) {
    progressClose();
    progress = new ProgressDialog(g, qtext(text));
    progress->show();
    progress->repaint();
}

void QtShell::progressSet(int percent) {
    if (progress) progress->setPercent(percent);
}

// Long operations call this once per step, up to a million times a run: handle
// pending events only every few milliseconds, which keeps Cancel prompt and the
// scan fast.
static qint64 lastpump = -1000;

void QtShell::progressPump() {
    qint64 t = ticks.elapsed();
    if (t - lastpump < 8) return;
    lastpump = t;
    QCoreApplication::processEvents();
}

void QtShell::progressClose() {
    // Cancel or a close request may already have taken the dialog away.
    if (progress) delete progress.data();
}

} // namespace tessels
