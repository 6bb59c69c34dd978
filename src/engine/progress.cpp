// SPDX-License-Identifier: GPL-3.0-or-later
// A long job under the shell's progress dialog.
#include "engine/engine.h"

namespace tessels {

bool runwithprogress(Game& g, const std::string& text, JobControl& ctl, const std::function<void()>& job) {
    g.cancel = 0;
    if (g.shell) g.shell->runJob(text, ctl, job);
    else job();
    g.cancel = ctl.stop.load() ? 1 : 0;
    return g.cancel == 0;
}

} // namespace tessels
