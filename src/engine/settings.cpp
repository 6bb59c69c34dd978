// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' ways to change the Game outside play (see settings.h).
#include "engine/settings.h"

#include "engine/engine.h"
#include "engine/shell.h"

#include <algorithm>

namespace tessels {

// Standard and Minesweeper settings map to their own rules; every other value, in range or not,
// gives Arcade.
int32_t rulesforsetting(int32_t setting) {
    if (setting == SETTING_STANDARD) return RULES_STANDARD;
    if (setting == SETTING_MINESWEEPER) return RULES_MINESWEEPER;
    return RULES_ARCADE;
}

// The stored integer flags become bool by comparison with 0.
Options currentoptions(const Game& g) {
    const Settings& s = g.settings;
    Options o;
    o.rules = s.rules;
    o.fixtwidth = s.fixtwidth != 0;
    o.fontsize = s.fontsize;
    o.autofontsize = s.autofontsize != 0;
    o.autosize = s.autosize != 0;
    o.showtimer = s.showtimer != 0;
    o.swapbuttons = s.swapbuttons != 0;
    o.highlight = s.highlight != 0;
    o.lineselpos = s.lineselpos;
    o.fixbyadd = s.fixbyadd;
    return o;
}

void applyoptions(Game& g, const Options& o) {
    Settings& s = g.settings;
    // Each value is clamped to its range; for example, a font size of 120 is stored as 99.
    s.rules = std::clamp<int32_t>(o.rules, SETTING_STANDARD, SETTING_MINESWEEPER);
    s.fixtwidth = o.fixtwidth;
    s.fontsize = std::clamp(o.fontsize, 5, 99);
    s.autofontsize = o.autofontsize;
    s.autosize = o.autosize;
    s.showtimer = o.showtimer;
    s.swapbuttons = o.swapbuttons;
    s.highlight = o.highlight;
    s.lineselpos = std::clamp<int32_t>(o.lineselpos, LINESEL_BESIDE, LINESEL_OFF);
    s.fixbyadd = std::clamp<int32_t>(o.fixbyadd, FIX_REMOVE, FIX_PROVE);
    // A game or Minegram level in play keeps the rules it started with; only when there is neither
    // do the rules in force follow the new setting.
    if (g.minesweeper == MINEGRAM_NONE && g.playing == PLAY_NONE) g.crules = rulesforsetting(s.rules);
    // The clock window is told only when it is open, and clockshown decides whether it shows.
    if (g.timerwnd) g.shell->showClock(clockshown(g));
}

void setswapbuttons(Game& g, bool swap) { g.settings.swapbuttons = swap; }

void setblocksize(Game& g, int size) { g.settings.blocksize = std::clamp(size, BLOCKSIZE_MIN, BLOCKSIZE_MAX); }

void setimageoptions(Game& g, int tolerance, bool fixambigs, bool invert) {
    g.settings.tolerance = std::clamp(tolerance, 0, 100);
    g.settings.fixambigs = fixambigs;
    g.settings.imageinvert = invert;
}

void setprintoptions(Game& g, bool solution, bool outlines) {
    g.settings.printsol = solution;
    g.settings.printborder = outlines;
}

void setcelltype(Game& g, int k, int32_t type) {
    g.settings.blocktype[k] = std::clamp<int32_t>(type, BLOCK_SOLID, BLOCK_PICTURE);
}

void setcellcolour(Game& g, int k, uint32_t rgb) {
    // Only the low 24 bits are kept; the background (kind 0) keeps its block type.
    g.settings.colour[k] = rgb & 0xFFFFFF;
    if (k > 0) g.settings.blocktype[k] = BLOCK_SOLID;
}

void setcellpattern(Game& g, int k, int n) {
    // A pattern number outside 0..5 is clamped; for example, 9 becomes 5.
    g.settings.blocktypeinfo[k] = std::clamp(n, 0, 5);
    g.settings.blocktype[k] = BLOCK_PATTERN;
}

bool setcellpicture(Game& g, int k, const std::string& path) {
    // A path of the field's size or longer is refused, and the field keeps its old value.
    if (path.size() >= sizeof(g.settings.blpicpath[k].s)) return false;
    g.settings.blpicpath[k] = path;
    return true;
}

void resetappearance(Game& g, const std::string& picture) {
    // A default-built Settings supplies the values; blocktypeinfo[1], colour[2] and colour[3] are
    // left as they are.
    const Settings fresh;
    Settings& s = g.settings;
    for (int k = 1; k <= 2; k++) s.blpicpath[k] = picture;
    s.blocktype[1] = fresh.blocktype[1];
    s.blocktype[2] = fresh.blocktype[2];
    s.blocktypeinfo[2] = fresh.blocktypeinfo[2];
    s.colour[0] = fresh.colour[0];
    s.colour[1] = fresh.colour[1];
}

void setshell(Game& g, Shell* shell) { g.shell = shell; }

void setfolders(Game& g, const std::string& base, const std::string& library) {
    g.settings.basedir = base;
    // The picture and saved-game folders start out as the base folder.
    g.settings.imagedir = base;
    g.settings.gamedir = base;
    g.settings.nonodir = library;
}

void setgamedir(Game& g, const std::string& dir) { g.settings.gamedir = dir; }

void setimagedir(Game& g, const std::string& dir) { g.settings.imagedir = dir; }

void setpuzzleinfo(Game& g, const PuzzleInfo& info) { g.info = info; }

void setgridsize(Game& g, int columns, int rows) {
    // A zero or negative side becomes 1, and one above MAXGRID becomes MAXGRID.
    g.xblocks = std::clamp(columns, 1, MAXGRID);
    g.yblocks = std::clamp(rows, 1, MAXGRID);
}

void setgametype(Game& g, int32_t type) { g.gametype = std::clamp<int32_t>(type, GAME_RANDOM, GAME_PUZZLE); }

void choosestage(Game& g, int stage) { g.tlevel = stage; }

void setcellarea(Game& g, int width, int height) {
    // Negative sizes become 0.
    g.view.gwxsize = std::max(0, width);
    g.view.gwysize = std::max(0, height);
}

void setscroll(Game& g, int column, int row) {
    g.view.hscrollpos = std::max(0, column);
    g.view.vscrollpos = std::max(0, row);
}

void enddrag(Game& g) { g.drawstate = DRAW_NONE; }

static CLUELINE* clueline(Game& g, bool column, int line) {
    // Returns null for a line outside the grid; columns count up to xblocks and use vclues, rows
    // count up to yblocks and use hclues.
    if (line < 0 || line >= (column ? g.xblocks : g.yblocks)) return nullptr;
    return column ? &g.vclues.line[line] : &g.hclues.line[line];
}

int tickclue(Game& g, bool column, int line, int index, int value) {
    CLUELINE* l = clueline(g, column, line);
    if (!l || index < 0 || index >= l->count) return -1;
    CLUE& c = l->clue[index];
    // A negative value flips the tick; any other nonzero value sets it, and 0 clears it.
    c.ticked = value < 0 ? !c.ticked : value != 0;
    return c.ticked;
}

void beginticking(Game& g, int value) { g.drawstate = value < 0 ? DRAW_NONE : tickdrag(value != 0); }

void toggleticks(Game& g, bool column, int line) {
    CLUELINE* l = clueline(g, column, line);
    if (!l) return;
    bool all = true;
    // With no clues, all stays true and nothing changes, yet the clues are still reported as
    // changed.
    for (int i = 0; i < l->count; i++) all = all && l->clue[i].ticked;
    // Example: with 2 of 3 clues ticked, all is false, so all three become ticked.
    for (int i = 0; i < l->count; i++) l->clue[i].ticked = !all;
    g.shell->changed(CHANGE_CLUES);
}

// runwithprogress clears this flag when a job starts and sets it from the job's stop request when
// the job ends.
void requestcancel(Game& g) { g.cancel = 1; }

void clearcancel(Game& g) { g.cancel = 0; }

} // namespace tessels
