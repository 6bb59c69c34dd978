// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict check on a worker thread.
#include "ui/verdict.h"

#include "ui/verdictline.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace tessels {

// The default solver is a lambda that forwards to solver::solve. setsolver can replace it, and
// each check copies whichever solver is set at that moment into its worker.
VerdictCheck::VerdictCheck(QObject* parent)
    : QObject(parent), solvefn([](const solver::Clues& c, const solver::Limits& l) { return solver::solve(c, l); }) {}

VerdictCheck::~VerdictCheck() {
    // Raising the shared flag asks a running worker to stop. The worker holds its own share of the
    // flag, so the flag stays valid after this object is gone.
    if (stop) stop->store(true);
}

bool VerdictCheck::check(const Grid& grid, int width, int height) {
    std::vector<uint8_t> pic = solverpicture(grid, width, height);
    // An unchanged picture of the same size is skipped only once a line exists. Before the first
    // check the line is empty, so the first call always starts a check.
    if (!line.isEmpty() && width == w && height == h && pic == picture) return false;
    picture = std::move(pic);
    w = width;
    h = height;
    // The older worker is stopped through its own flag. The new check gets a fresh false flag so
    // it does not start out already cancelled.
    if (stop) stop->store(true);
    stop = std::make_shared<std::atomic<bool>>(false);
    // The run number goes into the finished handler. If checks 1 and 2 start back to back, check 1
    // finishes with run 1 != generation 2 and leaves busy and the line to check 2.
    const int run = ++generation;
    auto* watcher = new QFutureWatcher<solver::Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, run] {
        // deleteLater comes before the staleness test, so every watcher is freed, stale or not.
        watcher->deleteLater();
        if (run != generation) return; // a newer picture came meanwhile
        last = watcher->result();
        busy = false;
        line = QCoreApplication::translate("Game", solver::verdictline(last).c_str());
        Q_EMIT changed();
    });
    // The worker owns copies of all it reads: the clues, the solver and the cancel flag.
    watcher->setFuture(QtConcurrent::run([solve = solvefn, clues = solver::cluesof(picture, w, h), flag = stop] {
        solver::Limits limits;
        limits.maxms = BUDGETMS;
        limits.cancel = flag.get();
        return solve(clues, limits);
    }));
    busy = true;
    line = QCoreApplication::translate("Game", solver::CHECKINGLINE);
    Q_EMIT changed();
    return true;
}

std::vector<int> VerdictCheck::differences() const {
    // While a check runs, last still holds the previous picture's result; this guard keeps its
    // cells from being shown for the new picture.
    if (busy) return {};
    return solver::differingcells(last);
}

} // namespace tessels
