// SPDX-License-Identifier: GPL-3.0-or-later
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
static bool pumpnow = false; // the next pump looks at the clock whatever the count

// The next pump handles pending events at once (the fresh dialog paints, and a
// click already waiting reaches it).
static void pumpsoon() {
    if (!pumpclock.isValid()) pumpclock.start();
    lastpump = pumpclock.elapsed() - 1000;
    pumpnow = true;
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

// When the progress dialog of the current operation is due, on the pump's clock.
static qint64 progressdue = 0;

void QtShell::progressOpen(const std::string& text) {
    progressClose();
    progress = new ProgressDialog(g, qtext(text));
    // Shown only when the operation runs longer than progressdelay: most fixes and
    // generations end sooner, and a dialog that flashes up costs more than their work.
    pumpsoon();
    progressdue = pumpclock.elapsed() + progressdelay;
    if (progressdelay <= 0) progress->showdue();
}

void QtShell::progressSet(int percent) {
    if (progress) progress->setPercent(percent);
}

void QtShell::progressPump() {
    // A look at the clock every 64 calls: a scan pumps a million times in a few ms.
    static unsigned calls = 0;
    if (++calls % 64 != 0 && !pumpnow) return;
    pumpnow = false;
    if (!pumpclock.isValid()) pumpclock.start();
    const qint64 t = pumpclock.elapsed();
    if (t - lastpump < 8) return;
    lastpump = t;
    if (progress && progress->pending) {
        if (t >= progressdue) progress->showdue();
        // Until the modal dialog shows, the player's input waits: nothing may change the
        // game while the operation runs.
        if (progress->pending) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return;
        }
    }
    QCoreApplication::processEvents();
}

void QtShell::progressClose() {
    // Cancel or a close request may already have taken the dialog away.
    if (progress) delete progress.data();
}

} // namespace tessels
