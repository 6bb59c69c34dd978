// SPDX-License-Identifier: GPL-3.0-or-later
// The Challenge tables: the 16 Random Challenge stages and the Picture
// Challenge level files with their check value.
#include "files/fileparts.h"
#include "solver/trnoop.h"

#include <cmath>

namespace tessels {

// Turns the stage's limit in seconds into milliseconds, so 120 seconds becomes 120000. The size,
// black, type and text values are stored exactly as given, with no range checks.
RLEVEL setrlevel(const char* name, int width, int height, int black, int type, int seconds, const char* description) {
    RLEVEL r;
    r.name = name;
    r.time = static_cast<uint32_t>(seconds) * 1000u;
    r.width = width;
    r.height = height;
    r.black = black;
    r.type = type;
    r.description = description;
    return r;
}

// Out-of-range sizes return 0 before any arithmetic, so r is at least 1 and never divides by zero.
// The title's first byte is read as signed char, so bytes above 127 make p negative. Worked
// example: stage 0, title "A" (65), 120000 ms, 3 x 3 gives p = 10^0.8 * 65 ≈ 410.12, q = 346, r =
// 3, so the check is 346 * 410.12 / 3 ≈ 47300. The last casts keep only the low 32 bits.
int32_t levelcheck(int stage, const char* title, uint32_t timems, int32_t width, int32_t height) {
    if (width < 1 || width > MAXGRID || height < 1 || height > MAXGRID) return 0;
    double p = std::pow(stage + 10.0, 0.8) * static_cast<signed char>(title[0]);
    int32_t q = static_cast<int32_t>(std::sqrt(static_cast<double>(timems)));
    int32_t r = static_cast<int32_t>(std::sqrt(static_cast<double>(width * height)));
    int64_t check = static_cast<int64_t>(q * p / r);
    return static_cast<int32_t>(static_cast<uint32_t>(check));
}

// Uses the same ranges that readlevelfile enforces. A record reset by invalid() has time 0 and
// width 0, so it fails here.
bool plevelvalid(const PLEVEL& rec) {
    return rec.time >= 1000 && rec.time <= MAXLEVELSECONDS * 1000u && rec.width >= 1 && rec.width <= MAXGRID &&
           rec.height >= 1 && rec.height <= MAXGRID;
}

// Stages are numbered from 0 in code and from 1 in file names, so stage 0 reads
// Challenge/Puzzle1.nch.
std::string levelpath(const Game& g, int stage) {
    return joinpath(g.settings.basedir.c_str(), "Challenge/Puzzle" + std::to_string(stage + 1) + ".nch");
}

// Zeroes the time and size so that plevelvalid rejects the record. It returns the status so
// callers can pass it straight back.
static LevelStatus invalid(PLEVEL& rec, std::string* error, const std::string& why) {
    rec.name = "INVALID";
    rec.time = 0;
    rec.width = 0;
    rec.height = 0;
    fail(error, why);
    return LevelStatus::Invalid;
}

// The file holds a title line, then GRIDSIZE, TIME and CHECK lines, then a description line, then
// raw grid bytes followed only by line ends. All four header lines are read before any check. If
// the file cannot be opened, rec is left untouched. The caller's grid is written only after every
// check has passed.
LevelStatus readlevelfile(const std::string& path, int stage, PLEVEL& rec, Grid* grid, std::string* error) {
    FilePtr f = openread(path, error);
    if (!f) return LevelStatus::Missing;
    char title[256], line[256];
    readline(f.get(), title);
    int32_t w = 0, h = 0, seconds = 0, check = 0;
    readline(f.get(), line);
    // Both numbers must match for the size line to count.
    const bool sized = scanline(line, "GRIDSIZE= %i x %i", {&w, &h}) == 2;
    // Copied because the line buffer is reused for the TIME line, and the error message still
    // needs the original size text.
    const std::string sizeline = line;
    readline(f.get(), line);
    // A missing or unmatched TIME line leaves seconds at 0, which the range check below rejects.
    scanline(line, "TIME= %li", {&seconds});
    readline(f.get(), line);
    bool hascheck = scanline(line, "CHECK= %li", {&check}) == 1;
    uint32_t timems = static_cast<uint32_t>(seconds) * 1000u;
    std::string size = std::to_string(w) + " x " + std::to_string(h);
    if (!sized) return invalid(rec, error, badsizeline("level file", sizeline));
    if (w < 1 || w > MAXGRID || h < 1 || h > MAXGRID) return invalid(rec, error, "grid size " + size + " is outside 1 to 100");
    if (seconds < 1 || seconds > MAXLEVELSECONDS)
        return invalid(rec, error, "time limit of " + std::to_string(seconds) + " seconds is outside 1 to " +
                                       std::to_string(MAXLEVELSECONDS));
    if (!hascheck) return invalid(rec, error, "no CHECK line");
    // The check is recomputed from the title exactly as read. Any edit to the title's first byte,
    // the time or the size therefore changes the expected value.
    if (levelcheck(stage, title, timems, w, h) != check)
        return invalid(rec, error, "check value " + std::to_string(check) + " does not match stage " +
                                       std::to_string(stage + 1));
    // This line is the description. It is stored only when the whole file passes.
    readline(f.get(), line);
    // The grid is loaded into a separate buffer, so a file that fails the checks below leaves the
    // caller's grid unchanged.
    auto solution = std::make_unique<HeapGrid>();
    bool tidy = false;
    if (!loadgrid(f.get(), w, h, solution->cells, &tidy))
        return invalid(rec, error, "grid section shorter than " + size + " bytes");
    // tidy is false when anything other than CR comes between the grid bytes and the next LF. The
    // rest of the file then has to pass onlylineends.
    if (!tidy || !onlylineends(f.get())) return invalid(rec, error, "data after the " + size + " grid section");
    rec.name = title;
    rec.time = timems;
    rec.width = w;
    rec.height = h;
    rec.description = line;
    if (grid) copygrid(*grid, solution->cells);
    return LevelStatus::Valid;
}

// A title or description that reads back whole and on one line.
static bool fitsline(const std::string& text, size_t most) {
    // Rejects text that is too long or contains CR or LF. Such text would be cut or split when
    // read back with readline.
    return text.size() <= most && text.find_first_of("\r\n") == std::string::npos;
}

// Applies the same limits that readlevelfile checks, so a file written here reads back as Valid
// for the same stage.
bool writelevelfile(const std::string& path, int stage, const std::string& title, int32_t seconds,
                    const std::string& description, int width, int height, const Grid& grid, std::string* error) {
    // stage is 0-based, but the message counts stages from 1.
    if (stage < 0 || stage > 15) return fail(error, "stage must be 1 to 16");
    if (!fitsline(title, 31)) return fail(error, "title must be one line of at most 31 characters");
    if (!fitsline(description, MAXTEXTLINE))
        return fail(error, "description must be one line of at most " + std::to_string(MAXTEXTLINE) + " characters");
    if (seconds < 1 || seconds > MAXLEVELSECONDS)
        return fail(error, "time limit must be 1 to " + std::to_string(MAXLEVELSECONDS) + " seconds");
    if (width < 1 || width > MAXGRID || height < 1 || height > MAXGRID) return fail(error, "grid size is outside 1 to 100");
    // The check comes from the same title bytes that are written below. Because fitsline already
    // passed, puttextline writes the title unchanged.
    int32_t check = levelcheck(stage, title.c_str(), static_cast<uint32_t>(seconds) * 1000u, width, height);
    return writefile(
        path,
        [&](std::FILE* f) {
            puttextline(f, title);
            std::fprintf(f, "GRIDSIZE= %i x %i\r\n", width, height);
            std::fprintf(f, "TIME= %li\r\n", static_cast<long>(seconds));
            std::fprintf(f, "CHECK= %li\r\n", static_cast<long>(check));
            puttextline(f, description);
            // savegrid ends the grid with CR LF, which is exactly what loadgrid accepts as a tidy
            // ending.
            savegrid(f, width, height, grid);
        },
        error);
}

// Builds the 16 fixed Random Challenge stages and loads each stage's Picture Challenge file. The
// load results are ignored: a bad file leaves an INVALID record, and a missing file leaves the
// record as it was.
void initchallenge(Game& g) {
    const RLEVEL table[16] = {
        setrlevel("STAR TIER", 3, 3, 80, 0, 120,
                  TR_NOOP("Game", "For your first test, I've given you a generous two minutes. As always, if you make three mistakes, "
                  "it's Game Over. But you won't, right?")),
        setrlevel("EEZYWUN", 6, 6, 75, 3, 150, TR_NOOP("Game", "Let's keep it easy, but try a slightly bigger grid.")),
        setrlevel("MARXETGO", 4, 3, 70, 1, 20, TR_NOOP("Game", "An easy grid, but not much time to think.")),
        setrlevel("LON GUN", 40, 2, 50, 1, 300, TR_NOOP("Game", "Long, narrow grids are generally doable.")),
        setrlevel("SQEZZ", 25, 25, 10, 3, 600,
                  TR_NOOP("Game", "The Lesser-Spotted Rectangle, especially when sparsely distributed, always has difficulty hiding.")),
        setrlevel("FUZZI", 10, 10, 70, 0, 300, TR_NOOP("Game", "OK, your basic induction is over. The real challenge starts here.")),
        setrlevel("BLOBSANBLOBS", 40, 30, 60, 1, 1500,
                  TR_NOOP("Game", "Blobs have a habit of blobbing into each other, which makes your task a good deal blobber.")),
        setrlevel("KWIKKA", 6, 6, 30, 0, 30, TR_NOOP("Game", "You're going to have to move fast to have a chance at this one.")),
        setrlevel("LONGA", 80, 3, 50, 5, 360, TR_NOOP("Game", "They don't come much longer than this.")),
        setrlevel("SPOAX", 20, 20, 50, 2, 720,
                  TR_NOOP("Game", "Sticks often stick together, so don't come unstuck. You could end up in a very sticky "
                  "sticktuation.")),
        setrlevel("I LANZ", 60, 60, 8, 1, 210, TR_NOOP("Game", "Use the Force, Luke! (Or the line selector buttons.)")),
        setrlevel("ARFAN AWA", 30, 30, 50, 5, 1800, TR_NOOP("Game", "Can you keep your concentration?")),
        setrlevel("SPA CITY", 20, 8, 25, 0, 360,
                  TR_NOOP("Game", "There aren't enough blocks to use the standard tactics - you might need to use some lives "
                  "guessing.")),
        setrlevel("MIXNMATCH", 60, 10, 50, 4, 480, TR_NOOP("Game", "Getting difficult yet?")),
        setrlevel("DONPANNIK", 12, 12, 55, 5, 150,
                  TR_NOOP("Game", "A nice relaxing two-and-a-half minuter to prepare you for the final straight...")),
        setrlevel("ULTY MUTT", 50, 50, 65, 0, 3600,
                  TR_NOOP("Game", "Fame and glory await you - there's just the small matter of this very difficult puzzle to solve "
                  "first!")),
    };
    // The same index s picks the file name and feeds the check value, so a file copied to another
    // stage number fails its check.
    for (int s = 0; s < 16; s++) {
        g.records.rlevel[s] = table[s];
        readlevelfile(levelpath(g, s), s, g.records.plevel[s]);
    }
}

} // namespace tessels
