// Challenge mode: starting a Random or Picture Challenge stage and leaving the mode.
#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"
#include "modes/modes.h"

#include <memory>

namespace tessels {

namespace {
struct GridBox { Grid cells; };
}

// The start shared by both tracks once realblock and the size hold the stage.
static void startstage(Game& g, int playing, const char* name) {
    g.playing = playing;
    cleargrid(g.block);
    initclues(g, g.realblock, g.vclues, g.hclues, true);
    startgame(g);
    g.shell->setChallengeToolbar(true);
    g.nononame = name;
}

bool startchallenge(Game& g, int i, uint32_t seed) {
    if (i < 0 || i >= 16) return false;
    const RLEVEL& rec = g.rlevel[i];
    if (rec.width < 1 || rec.width > MAXGRID || rec.height < 1 || rec.height > MAXGRID) return false;
    auto fresh = std::make_unique<GridBox>();
    if (!initgrid(g, fresh->cells, rec.width, rec.height, rec.black, rec.type, seed)) return false;
    copygrid(g.realblock, fresh->cells);
    g.xblocks = rec.width;
    g.yblocks = rec.height;
    const int method = g.fixbyadd;
    g.fixbyadd = FIX_MOVE;
    fixambiguities(g, g.xblocks, g.yblocks, g.realblock);
    g.fixbyadd = method;
    startstage(g, PLAY_RCHALLENGE, rec.name.c_str());
    return true;
}

bool startchallenge(Game& g, int i) { return startchallenge(g, i, g.shell->now()); }

bool startpchallenge(Game& g, int i) {
    if (i < 0 || i >= 16) return false;
    const PLEVEL& rec = g.plevel[i];
    if (rec.time == 0 || rec.width < 1 || rec.width > MAXGRID || rec.height < 1 || rec.height > MAXGRID)
        return false;
    // The file is read again with the one level reader; it must still hold the stage of the table.
    PLEVEL now;
    auto fresh = std::make_unique<GridBox>();
    if (readlevelfile(levelpath(g, i), i, now, &fresh->cells) != LevelStatus::Valid) return false;
    if (now.name.str() != rec.name.str() || now.time != rec.time || now.width != rec.width || now.height != rec.height)
        return false;
    copygrid(g.realblock, fresh->cells);
    g.xblocks = rec.width;
    g.yblocks = rec.height;
    startstage(g, PLAY_PCHALLENGE, rec.name.c_str());
    return true;
}

void endchallenge(Game& g) {
    g.playing = PLAY_NONE;
    g.shell->destroyGameWindows();
    destroyclock(g);
    if (!g.intro) {
        g.shell->createIntro();
        g.intro = true;
    }
    g.shell->installMenu(MenuBar::General);
    g.shell->showToolbar(false);
    g.shell->setChallengeToolbar(false);
    g.shell->stateChanged();
}

} // namespace tessels
