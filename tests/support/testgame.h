// SPDX-License-Identifier: GPL-3.0-or-later
// A game under test: a Game on the heap wired to a recording FakeShell. The fixtures of
// the core tests build on it.
#pragma once

#include "support/fakeshell.h"
#include "support/fixtures.h"

#include <memory>

namespace tessels {

struct TestGame {
    std::unique_ptr<Game> game = makegame();
    Game& g = *game;
    FakeShell sh;
    TestGame() {
        g.shell = &sh;
        sh.game = &g;
    }
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;
};

} // namespace tessels
