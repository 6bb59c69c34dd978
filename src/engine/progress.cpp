// SPDX-License-Identifier: GPL-3.0-or-later
// A long job on a worker thread under the shell's progress dialog.
#include "engine/engine.h"

#include <chrono>
#include <future>

namespace tessels {

bool runwithprogress(Game& g, const std::string& text, std::atomic<bool>& stop, const std::function<void()>& job,
                     const std::function<int()>& percent) {
    Shell noshell;
    Shell& sh = g.shell ? *g.shell : noshell;
    g.cancel = 0;
    sh.progressOpen(text);
    auto done = std::async(std::launch::async, job);
    // The shell looks at its clock only every few pumps, so pump often while waiting.
    int shown = -1;
    do {
        sh.progressPump();
        if (const int p = percent(); p != shown) sh.progressSet(shown = p);
        if (g.cancel) stop = true;
    } while (done.wait_for(std::chrono::microseconds(500)) != std::future_status::ready);
    done.get();
    sh.progressClose();
    return g.cancel == 0;
}

} // namespace tessels
