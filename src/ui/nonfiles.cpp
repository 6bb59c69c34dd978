// SPDX-License-Identifier: GPL-3.0-or-later
// .non clue files: solved on a worker thread before play, and exported.
#include "ui/nonfiles.h"

#include "engine/engine.h"
#include "engine/settings.h"
#include "files/nonpuzzle.h"
#include "print/layout.h"
#include "ui/dialogs/common.h"
#include "ui/mainwindow.h"
#include "ui/qtshell.h"
#include "ui/utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace tessels {

int nonsolvems = 30000;

bool isnonfile(const QString& name) { return name.endsWith(".non", Qt::CaseInsensitive); }

// The solver gets the time budget `nonsolvems` and a cancel flag pointing at `ctl.stop`, so Cancel
// in the progress dialog and the time limit can both end `readnonpuzzle` early.
bool preparenonpuzzle(QtShell& shell, const QString& path, GameStart& s) {
    Game& g = shell.g;
    JobControl ctl;
    solver::Limits limits;
    limits.maxms = nonsolvems;
    limits.cancel = &ctl.stop;
    const std::string file = localpath(path);
    std::string why;
    NonOutcome outcome = NonOutcome::Cancelled;
    QElapsedTimer clock;
    clock.start();
    // The solver has a time budget: the bar shows how much of it is spent.
    ctl.percentnow = [&] { return int(clock.elapsed() * 100 / std::max(nonsolvems, 1)); };
    // `outcome` starts as Cancelled, so a job that never assigns it counts as a Cancel and the
    // player is told nothing; with `nonsolvems` at 30000, 15000 ms spent shows 15000 * 100 / 30000
    // = 50 percent.
    runwithprogress(g, localtext(QCoreApplication::translate("NonFiles", "Solving Puzzle...")), ctl, [&] { outcome = readnonpuzzle(file, s, limits, &why); });
    // Runs on every outcome, before the result is looked at.
    clearcancel(g);
    // Only Playable leaves `s` prepared; Cancelled returns false silently, and any other outcome
    // shows the solver's `why` through `cannotplay`.
    if (outcome == NonOutcome::Playable) return true;
    if (outcome != NonOutcome::Cancelled) cannotplay(shell, path, why);
    return false;
}

void cannotplay(QtShell& shell, const QString& path, const std::string& why) {
    // Only the file name part of `path` is shown, so "/a/b/x.non" appears as "x.non".
    shell.ask(localtext(QCoreApplication::translate("NonFiles", "The puzzle \"%1\" cannot be played: %2.")
                  .arg(QFileInfo(path).fileName(), qtext(why))),
              localtext(QCoreApplication::translate("NonFiles", "Load Puzzle")), Buttons::OK);
}

bool writenonfile(const QString& path, const std::string& text, QString* error) {
    return writefilebytes(path, QByteArray::fromStdString(text), error);
}

void exportnondialog(MainWindow& w) {
    Game& g = w.g;
    QFileDialog dlg(&w, QCoreApplication::translate("NonFiles", "Export to .non"));
    // Qt's own dialog rather than the platform's; the default suffix below turns a name typed
    // without an extension into "name.non".
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    dlg.setDirectory(qtext(g.settings.nonodir));
    dlg.setNameFilters({QCoreApplication::translate("NonFiles", "Nonogram Clue File (*.non)"),
                        QCoreApplication::translate("NonFiles", "All Files (*.*)")});
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix("non");
    const QString base = QFileInfo(qtext(g.info.file)).completeBaseName();
    // The suggested name is the puzzle's name made into a file name, else the base name of the
    // loaded file, else none at all.
    if (!g.info.name.empty())
        dlg.selectFile(filenamefor(qtext(g.info.name)) + ".non");
    else if (!base.isEmpty())
        dlg.selectFile(base + ".non");
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        const QString path = dlg.selectedFiles().first();
        // In the editor the picture being drawn is exported; in any other mode the solution grid.
        const Grid& grid = g.playing == PLAY_EDITOR ? g.block : g.realblock;
        QString reason;
        // A failed write shows the reason that `writenonfile` put into `reason`.
        if (!writenonfile(path, nonexport(g, g.xblocks, g.yblocks, grid), &reason))
            w.shell.ask(localtext(QCoreApplication::translate("NonFiles", "The puzzle could not be exported as \"%1\".\n\n%2")
                            .arg(QFileInfo(path).fileName(), reason)),
                        localtext(QCoreApplication::translate("NonFiles", "Export to .non")), Buttons::OK);
    }
    // Runs whether the dialog was accepted, cancelled or the write failed.
    enddrag(g);
}

} // namespace tessels
