// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the windows run a long job: on a worker thread, while the event loop goes
// on and a modal dialog offers Cancel. The job works on copies; the caller applies its
// result on this thread once runlongjob returns.
#pragma once

#include <functional>

class QWidget;

namespace tessels {

// Runs `job` on a worker thread and returns once it has ended (rethrowing what it threw).
// Meanwhile the event loop runs: `dialog` (a modal dialog whose Cancel stops the job, or
// none) is shown once the job has run `delayms` milliseconds, and until then the player's
// input waits, so nothing changes the game; `tick` runs on this thread every few
// milliseconds (to show the job's progress).
void runlongjob(const std::function<void()>& job, QWidget* dialog, int delayms, const std::function<void()>& tick = {});

} // namespace tessels
