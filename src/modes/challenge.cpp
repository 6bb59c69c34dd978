// SPDX-License-Identifier: GPL-3.0-or-later
// Challenge mode: starting a Random or Picture Challenge stage and leaving the mode.
#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"
#include "modes/modes.h"

#include <memory>

namespace tessels {

// A stage keeps the information of the puzzle before it but for its name, and has no
// library file: nothing it does is written into a puzzle file.
static std::unique_ptr<GameStart> stagestart(const Game& g, int playing, int i, const char* name) {
    auto s = std::make_unique<GameStart>();
    replaystart(g, *s);
    s->playing = playing;
    s->level = i;
    s->info.name = name;
    s->info.file = "";
    return s;
}

bool startchallenge(Game& g, int i, uint32_t seed) {
    if (i < 0 || i >= 16) return false;
    const RLEVEL& rec = g.records.rlevel[i];
    if (rec.width < 1 || rec.width > MAXGRID || rec.height < 1 || rec.height > MAXGRID) return false;
    auto s = stagestart(g, PLAY_RCHALLENGE, i, rec.name.c_str());
    s->xblocks = rec.width;
    s->yblocks = rec.height;
    if (!initgrid(g, s->picture, rec.width, rec.height, rec.black, rec.type, seed)) return false;
    const int method = g.settings.fixbyadd;
    g.settings.fixbyadd = FIX_MOVE;
    fixambiguities(g, rec.width, rec.height, s->picture);
    g.settings.fixbyadd = method;
    return begingame(g, *s);
}

bool startchallenge(Game& g, int i) { return startchallenge(g, i, g.shell->now()); }

bool startpchallenge(Game& g, int i) {
    if (i < 0 || i >= 16) return false;
    const PLEVEL& rec = g.records.plevel[i];
    if (!plevelvalid(rec)) return false;
    // The file is read again with the one level reader; it must still hold the stage of the table.
    PLEVEL now;
    auto s = stagestart(g, PLAY_PCHALLENGE, i, rec.name.c_str());
    if (readlevelfile(levelpath(g, i), i, now, &s->picture) != LevelStatus::Valid) return false;
    if (now.name.str() != rec.name.str() || now.time != rec.time || now.width != rec.width || now.height != rec.height)
        return false;
    s->xblocks = rec.width;
    s->yblocks = rec.height;
    return begingame(g, *s);
}

void endchallenge(Game& g) {
    g.playing = PLAY_NONE;
    g.shell->closeWindow(Window::Game);
    destroyclock(g);
    if (!g.view.intro) {
        g.shell->openWindow(Window::Intro);
        g.view.intro = true;
    }
    g.view.menubar = MenuBar::General;
    g.view.toolbar = false;
    g.view.challengebar = false;
    g.shell->changed(CHANGE_MENUS | CHANGE_TOOLBAR | CHANGE_CHALLENGEBAR);
    g.shell->changed(CHANGE_COMMANDS);
}

} // namespace tessels
