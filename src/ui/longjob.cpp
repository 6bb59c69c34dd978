// SPDX-License-Identifier: GPL-3.0-or-later
// Long jobs on a worker thread under a modal dialog.
#include "ui/longjob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <future>

namespace tessels {

void runlongjob(const std::function<void()>& job, QWidget* dialog, int delayms, const std::function<void()>& tick) {
    QPointer<QWidget> shown = dialog;
    QElapsedTimer clock;
    clock.start();
    bool pending = true;
    // Most jobs end within a few milliseconds, in which the dialog would only flash up.
    auto showdue = [&] {
        if (!pending || clock.elapsed() < delayms) return;
        pending = false;
        if (shown) {
            shown->show();
            shown->repaint();
        }
    };
    // A dialog due at once is painted, and input already waiting reaches it (a Cancel
    // before the job has begun), before the job starts.
    showdue();
    if (!pending) QCoreApplication::processEvents();
    auto done = std::async(std::launch::async, job);
    while (done.wait_for(std::chrono::milliseconds(4)) != std::future_status::ready) {
        showdue();
        if (tick) tick();
        QCoreApplication::processEvents(pending ? QEventLoop::ExcludeUserInputEvents : QEventLoop::AllEvents);
    }
    done.get();
}

} // namespace tessels
