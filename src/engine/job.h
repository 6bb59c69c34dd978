// SPDX-License-Identifier: GPL-3.0-or-later
// What a long job and its runner share. The job reports how far it is and asks between
// its steps whether to stop; the runner shows the percentage and sets the stop flag when
// the player cancels. The windows run the job on a worker thread, so both sides are atomic.
#pragma once

#include <atomic>
#include <functional>

namespace tessels {

struct JobControl {
    std::atomic<bool> stop{false}; // set by the runner on Cancel; the solver reads it directly
    std::atomic<int> percent{0};   // 0..100, set by the job
    // When set, the runner shows this in place of `percent`: for a job bounded by time
    // rather than by steps. Called on the runner's thread.
    std::function<int()> percentnow;
    // Watchers of a runner that keeps the job on its own thread (the tests stop a job at
    // a chosen step and record every percentage). Called on the job's thread.
    std::function<void()> onpoll;
    std::function<void(int)> onreport;

    // Asked by the job between steps: true once it should end.
    bool stopped() {
        if (onpoll) onpoll();
        return stop.load(std::memory_order_relaxed);
    }
    void report(int p) {
        percent.store(p, std::memory_order_relaxed);
        if (onreport) onreport(p);
    }
};

} // namespace tessels
