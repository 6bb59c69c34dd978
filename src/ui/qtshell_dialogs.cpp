// The window layer's dialogs of the end of a game and the progress dialog of
// long operations.
#include "ui/qtshell.h"

#include "ui/dialogs.h"
#include "ui/dialogs/besttimesdialog.h"
#include "ui/dialogs/common.h"
#include "ui/dialogs/completiondialog.h"
#include "ui/dialogs/congratsdialog.h"
#include "ui/dialogs/imagedialog.h"
#include "ui/dialogs/namedialog.h"
#include "ui/dialogs/progressdialog.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>

namespace tessels {

// The window a dialog of the end of a game is owned by: an open modal dialog,
// else the main window, else the active window.
static QWidget* dialogowner(QtShell& shell) {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (shell.main) return shell.main;
    return QApplication::activeWindow();
}

// Long operations call this once per step, up to a million times a run: handle
// pending events only every few milliseconds, which keeps Cancel prompt and the
// scan fast. One clock for the process, so that every shell shares it.
static QElapsedTimer pumpclock;
static qint64 lastpump = 0;

// The next pump handles pending events at once (the fresh dialog paints, and a
// click already waiting reaches it).
static void pumpsoon() {
    if (!pumpclock.isValid()) pumpclock.start();
    lastpump = pumpclock.elapsed() - 1000;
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

void QtShell::progressOpen(const std::string& text) {
    progressClose();
    progress = new ProgressDialog(g, qtext(text));
    progress->show();
    progress->repaint();
    pumpsoon();
}

void QtShell::progressSet(int percent) {
    if (progress) progress->setPercent(percent);
}

void QtShell::progressPump() {
    if (!pumpclock.isValid()) pumpclock.start();
    const qint64 t = pumpclock.elapsed();
    if (t - lastpump < 8) return;
    lastpump = t;
    QCoreApplication::processEvents();
}

void QtShell::progressClose() {
    // Cancel or a close request may already have taken the dialog away.
    if (progress) delete progress.data();
}

} // namespace tessels
