// SPDX-License-Identifier: GPL-3.0-or-later
// Saved games: clock, rules and lives, the puzzle or its file name, the player's
// grid and the clue ticks. Loading reads everything into a scratch copy and
// commits it only when the whole file is sound.
#include "engine/engine.h"
#include "files/fileparts.h"

#include <filesystem>

namespace tessels {

// Walks one line of n cells and writes its runs into `line` (counts and numbers only).
template <typename CellAt>
static void countline(CLUELINE& line, int n, CellAt cell) {
    int k = 0;
    for (int i = 0; i < n; i++) {
        if (cell(i) == CELL_BLACK) {
            line.clue[k].num++;
        } else if (i > 0 && cell(i - 1) == CELL_BLACK) {
            k++;
        }
    }
    if (n > 0 && cell(n - 1) == CELL_BLACK) k++;
    line.count = k;
}

void countclues(const Grid& grid, int width, int height, CLUEPANEL& vpanel, CLUEPANEL& hpanel) {
    for (CLUEPANEL* p : {&vpanel, &hpanel})
        for (CLUELINE& line : p->line) {
            line.count = 0;
            for (CLUE& c : line.clue) c.num = 0;
        }
    for (int x = 0; x < width; x++) countline(vpanel.line[x], height, [&](int y) { return grid[x][y]; });
    for (int y = 0; y < height; y++) countline(hpanel.line[y], width, [&](int x) { return grid[x][y]; });
}

void savecluesel(const Game& g, std::FILE* file, int width, int height) {
    auto writeline = [&](const CLUELINE& line) {
        std::fprintf(file, "%i\r\n", line.count);
        for (int i = 0; i < line.count; i++) std::fputc(line.clue[i].ticked & 0xFF, file);
        std::fputs("\r\n", file);
    };
    for (int x = 0; x < width; x++) writeline(g.vclues.line[x]);
    for (int y = 0; y < height; y++) writeline(g.hclues.line[y]);
}

// Reads the ticks of one clue line whose count is already known.
static bool loadclueline(std::FILE* file, CLUELINE& line, const std::string& what, std::string* error) {
    char text[256];
    readline(file, text);
    int32_t count = -1;
    if (scanline(text, "%i", {&count}) != 1) return fail(error, "clue count of " + what + " is missing");
    if (count < 0 || count > MAXCLUES)
        return fail(error, "clue count " + std::to_string(count) + " of " + what + " is outside 0 to 50");
    if (count != line.count)
        return fail(error, "clue count " + std::to_string(count) + " of " + what + " differs from the puzzle's " +
                               std::to_string(line.count));
    unsigned char ticks[MAXCLUES];
    if (std::fread(ticks, 1, count, file) != static_cast<size_t>(count))
        return fail(error, "clue ticks of " + what + " are cut short");
    readline(file, text);
    for (int i = 0; i < count; i++) line.clue[i].ticked = ticks[i] != 0;
    return true;
}

bool loadcluesel(std::FILE* file, int width, int height, CLUEPANEL& vpanel, CLUEPANEL& hpanel, std::string* error) {
    for (int x = 0; x < width; x++)
        if (!loadclueline(file, vpanel.line[x], "column " + std::to_string(x + 1), error)) return false;
    for (int y = 0; y < height; y++)
        if (!loadclueline(file, hpanel.line[y], "row " + std::to_string(y + 1), error)) return false;
    return true;
}

// The folder of `path` as an absolute path, cut to 255 characters.
static std::string folderof(const std::string& path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    std::string dir = (ec ? std::filesystem::path(path) : p).parent_path().string();
    return dir.substr(0, 255);
}

bool savegame(Game& g, const std::string& path, std::string* error) {
    assert(g.xblocks >= 1 && g.xblocks <= MAXGRID && g.yblocks >= 1 && g.yblocks <= MAXGRID);
    bool fromfile = !g.info.file.empty();
    bool ok = writefile(
        path,
        [&](std::FILE* f) {
            std::fprintf(f, "%li\r\n", static_cast<long>(static_cast<int32_t>(g.timer - g.starttime)));
            std::fprintf(f, "GAMETYPE= %i\r\n", fromfile ? 1 : 2);
            if (g.crules > 0) {
                int setting = !fromfile && g.playing == PLAY_RANDOM ? g.settings.rdiff : g.settings.rules;
                std::fprintf(f, "RULES= %i\r\nLIVES= %i\r\n", setting, g.lives);
            }
            if (fromfile) {
                puttextline(f, g.info.file.c_str());
            } else {
                std::fprintf(f, "GRIDSIZE= %i x %i\r\n", g.xblocks, g.yblocks);
                savegrid(f, g.xblocks, g.yblocks, g.realblock);
            }
            savegrid(f, g.xblocks, g.yblocks, g.block);
            savecluesel(g, f, g.xblocks, g.yblocks);
        },
        error);
    g.settings.gamedir = folderof(path);
    g.drawstate = DRAW_NONE;
    return ok;
}

namespace {

// What a saved game changes, read in full before anything is committed.
struct SavedGame {
    int32_t clock = 0;
    int32_t gametype = 2;
    int32_t rules = SETTING_STANDARD; // the rules setting the game was saved under
    int32_t lives = 0;
    bool haslives = false;
    Text<256> file;
    PuzzleData puzzle;
    Grid player = {};
    CLUEPANEL vclues, hclues;
};

// Lives a restored game of rules setting `setting` may hold.
int maxlivesfor(int setting) { return setting == SETTING_MINESWEEPER ? 1 : 9 - 2 * setting; }

// Reads the optional RULES and LIVES lines; `line` holds the line after GAMETYPE and
// is left holding the line after them.
bool readrules(std::FILE* f, char (&line)[256], SavedGame& s, std::string* error) {
    // Only a line that is one: a puzzle file's name may start with "R" as well.
    if (std::strncmp(line, "RULES=", 6) != 0) return true;
    int32_t setting = -1;
    if (scanline(line, "RULES= %i", {&setting}) != 1 || setting < SETTING_STANDARD || setting > SETTING_MINESWEEPER)
        return fail(error, "rules line \"" + std::string(line) + "\" is not a rules setting 0 to 4");
    s.rules = setting;
    readline(f, line);
    if (scanline(line, "LIVES= %i", {&s.lives}) != 1 || s.lives < 1 || s.lives > maxlivesfor(setting))
        return fail(error, "lives line \"" + std::string(line) + "\" does not fit rules setting " +
                               std::to_string(setting));
    s.haslives = true;
    readline(f, line);
    return true;
}

// Reads the puzzle: from the named file in nonodir (GAMETYPE 1) or from the saved game.
bool readsavedpuzzle(const Game& g, std::FILE* f, const char* line, SavedGame& s, std::string* error) {
    PuzzleData& d = s.puzzle;
    if (s.gametype == 1) {
        if (!plainfilename(line)) return fail(error, "puzzle file name \"" + std::string(line) + "\" is not a plain file name");
        s.file = line;
        std::string why;
        FilePtr pf = openread(joinpath(g.settings.nonodir.c_str(), line), &why);
        if (!pf || !readpuzzle(pf.get(), d, &why))
            return fail(error, "puzzle file \"" + std::string(line) + "\": " + why);
        return true;
    }
    if (scanline(line, "GRIDSIZE= %i x %i", {&d.width, &d.height}) != 2)
        return fail(error, badsizeline("saved game", line));
    if (d.width < 1 || d.width > MAXGRID || d.height < 1 || d.height > MAXGRID)
        return fail(error, "grid size " + std::to_string(d.width) + " x " + std::to_string(d.height) +
                               " is outside 1 to 100");
    if (!loadgrid(f, d.width, d.height, d.solution)) return fail(error, "solution grid section is cut short");
    return true;
}

bool readsaved(const Game& g, std::FILE* f, SavedGame& s, std::string* error) {
    char line[256];
    readline(f, line);
    scanline(line, "%li", {&s.clock});
    readline(f, line);
    scanline(line, "GAMETYPE= %i", {&s.gametype});
    readline(f, line);
    if (!readrules(f, line, s, error) || !readsavedpuzzle(g, f, line, s, error)) return false;
    int w = s.puzzle.width, h = s.puzzle.height;
    if (!loadgrid(f, w, h, s.player)) return fail(error, "player's grid section is cut short");
    for (int x = 0; x < w; x++)
        for (int y = 0; y < h; y++)
            if (s.player[x][y] > CELL_WRONGFLAG)
                return fail(error, "player's grid holds the cell value " + std::to_string(s.player[x][y]));
    countclues(s.puzzle.solution, w, h, s.vclues, s.hclues);
    if (!loadcluesel(f, w, h, s.vclues, s.hclues, error)) return false;
    return onlylineends(f) || fail(error, "data after the clue ticks");
}

// Copies the ticks of the lines in use from a scratch panel into a start.
void copyticks(uint8_t (&to)[MAXGRID][MAXCLUES], const CLUEPANEL& from, int lines) {
    for (int i = 0; i < lines; i++)
        for (int k = 0; k < from.line[i].count; k++) to[i][k] = from.line[i].clue[k].ticked != 0;
}

} // namespace

bool readsavedgame(const Game& g, const std::string& path, GameStart& start, std::string* error) {
    FilePtr f = openread(path, error);
    if (!f) return false;
    auto s = std::make_unique<SavedGame>();
    s->puzzle.width = g.xblocks;
    s->puzzle.height = g.yblocks;
    if (!readsaved(g, f.get(), *s, error)) return false;
    start.playing = PLAY_PUZZLE;
    start.gametype = g.gametype;
    start.info = s->puzzle.info;
    start.info.file = s->file.c_str();
    start.xblocks = s->puzzle.width;
    start.yblocks = s->puzzle.height;
    copygrid(start.picture, s->puzzle.solution);
    copygrid(start.player, s->player);
    start.restorerules = s->rules;
    start.restorelives = s->haslives ? s->lives : 0;
    start.restoreclock = static_cast<uint32_t>(s->clock);
    copyticks(start.vticks, s->vclues, s->puzzle.width);
    copyticks(start.hticks, s->hclues, s->puzzle.height);
    return true;
}

bool loadgame(Game& g, const std::string& path, std::string* error) {
    assert(g.shell);
    auto s = std::make_unique<GameStart>();
    if (!readsavedgame(g, path, *s, error)) return false;
    if (!begingame(g, *s)) return true; // the player kept the editor's drawing: not a fault of the file
    g.settings.gamedir = folderof(path);
    return true;
}

} // namespace tessels
