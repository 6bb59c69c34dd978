// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict line of puzzle makers: the solver checks a picture's clues on a worker
// thread while the window goes on. A newer picture cancels the check of an older one,
// and a time budget ends a check as "Undecided". The picture is copied: the check never
// touches the editor's grid or the preview.
#pragma once

#include "engine/model.h"
#include "solver/solver.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace tessels {

class VerdictCheck : public QObject {
    Q_OBJECT
public:
    using Solve = std::function<solver::Result(const solver::Clues&, const solver::Limits&)>;
    // Milliseconds a check may take before it ends as undecided.
    static constexpr int BUDGETMS = 3000;

    explicit VerdictCheck(QObject* parent = nullptr);
    // Cancels a running check; its result is dropped.
    ~VerdictCheck() override;

    // Checks the width x height area of `grid` (CELL_BLACK is black) unless that picture is
    // the one checked last: cancels the running check and shows "Checking...". True when a
    // check started. 1 <= width, height <= MAXGRID.
    bool check(const Grid& grid, int width, int height);

    // The verdict line: "Checking..." while a check runs, then the solver's verdict; empty
    // before the first check.
    QString text() const { return line; }
    bool running() const { return busy; }
    // The last finished check found two solutions.
    bool multiple() const { return !busy && last.verdict == solver::Verdict::Multiple; }
    // The last finished check proved the picture the only solution of its clues.
    bool unique() const { return !busy && last.verdict == solver::Verdict::Unique; }
    // Where the two solutions of a multiple verdict differ (y * width + x of the picture
    // checked); empty for other verdicts and while a check runs.
    std::vector<int> differences() const;
    // The width of the picture checked last.
    int width() const { return w; }

    // Replaces the solver (tests hold a check until it is cancelled); solver::solve by default.
    void setsolver(Solve s) { solvefn = std::move(s); }

Q_SIGNALS:
    // The verdict line changed: a check started or finished.
    void changed();

private:
    Solve solvefn;
    std::vector<uint8_t> picture; // the picture checked last, row by row, 1 black
    int w = 0, h = 0;
    solver::Result last;
    QString line;
    bool busy = false;
    int generation = 0; // the number of the newest check; older results are dropped
    std::shared_ptr<std::atomic<bool>> stop;
};

} // namespace tessels
