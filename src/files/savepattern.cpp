// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle files: six header lines and the solution's grid section.
#include "files/fileparts.h"

#include <cerrno>
#include <filesystem>
#include <cstring>
#include <sys/stat.h>

namespace tessels {

// Every file read here is capped at MAXFILEBYTES and must be a regular file.
FilePtr openread(const std::string& path, std::string* error) { return openregular(path, MAXFILEBYTES, error); }

bool onlylineends(std::FILE* file) {
    // The file is at most MAXFILEBYTES unless it grows meanwhile: look no further than that.
    for (size_t i = 0; i <= MAXFILEBYTES; i++) {
        const int c = std::fgetc(file);
        // Reaching the end counts as success only when it is not caused by a read error.
        if (c == EOF) return !std::ferror(file);
        if (c != '\r' && c != '\n') return false;
    }
    // More than MAXFILEBYTES + 1 line-end bytes is treated as data after the section.
    return false;
}

// Always false, so callers can write `return fail(...)`.
bool fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

static std::string sizetext(int32_t w, int32_t h) { return std::to_string(w) + " x " + std::to_string(h); }

std::string badsizeline(const char* kind, const std::string& line) {
    if (line.empty()) return std::string("not a ") + kind + ": no GRIDSIZE= W x H line";
    // At most 40 bytes are shown, with control characters replaced by '?', so the message stays on
    // one line.
    std::string shown = line.substr(0, 40);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return std::string("not a ") + kind + ": \"" + shown + "\" where its GRIDSIZE= W x H line belongs";
}

// All six header lines are read in fixed order whether or not they match. Lines that do not match
// leave the values the caller preset, and the size is judged only after the sixth line.
bool readpuzzle(std::FILE* file, PuzzleData& d, std::string* error) {
    char line[256];
    readline(file, line);
    d.info.name = line;
    readline(file, line);
    const bool sized = scanline(line, "GRIDSIZE= %i x %i", {&d.width, &d.height}) == 2;
    // Kept because `line` is reused for the next four lines.
    const std::string sizeline = line;
    readline(file, line);
    scanline(line, "DIFFICULTY= %i", {&d.info.difficulty});
    readline(file, line);
    d.info.author = line;
    readline(file, line);
    d.info.comment = line;
    readline(file, line);
    scanline(line, "COMPLETED= %li", {&d.info.completed});
    if (!sized) return fail(error, badsizeline("puzzle file", sizeline));
    if (d.width < 1 || d.width > MAXGRID || d.height < 1 || d.height > MAXGRID)
        return fail(error, "grid size " + sizetext(d.width, d.height) + " is outside 1 to 100");
    bool tidy = false;
    if (!loadgrid(file, d.width, d.height, d.solution, &tidy))
        return fail(error, "grid section shorter than " + sizetext(d.width, d.height) + " bytes");
    // The file is refused unless loadgrid sets `tidy` and only line ends follow the grid.
    if (!tidy || !onlylineends(file)) return fail(error, "data after the " + sizetext(d.width, d.height) + " grid section");
    return true;
}

bool autosavepattern(Game& g, const std::string& path, int width, int height, const Grid& grid, std::string* error) {
    // An empty path means nothing to save, and that counts as success.
    if (path.empty()) return true;
    if (width < 1 || width > MAXGRID || height < 1 || height > MAXGRID)
        return fail(error, "grid size " + sizetext(width, height) + " is outside 1 to 100");
    return writefile(
        path,
        [&](std::FILE* f) {
            // Same order as readpuzzle: name, size, difficulty, author, comment, best time, then
            // the grid.
            puttextline(f, g.info.name.c_str());
            std::fprintf(f, "GRIDSIZE= %i x %i\r\n", width, height);
            std::fprintf(f, "DIFFICULTY= %i\r\n", g.info.difficulty);
            puttextline(f, g.info.author.c_str());
            puttextline(f, g.info.comment.c_str());
            std::fprintf(f, "COMPLETED= %li\r\n", static_cast<long>(g.info.completed));
            savegrid(f, width, height, grid);
        },
        error);
}

// Reads the puzzle file at `path`; lines that do not match keep the size, difficulty and
// best time of the puzzle in play.
static bool readpuzzlefile(const Game& g, const std::string& path, PuzzleData& d, std::string* error) {
    FilePtr f = openread(path, error);
    if (!f) return false;
    // Presetting from the puzzle in play lets unmatched lines keep its size, difficulty and best
    // time.
    d.width = g.xblocks;
    d.height = g.yblocks;
    d.info.difficulty = g.info.difficulty;
    d.info.completed = g.info.completed;
    return readpuzzle(f.get(), d, error);
}

bool loadpuzzlefile(Game& g, const std::string& path, std::string* error) {
    auto d = std::make_unique<PuzzleData>();
    if (!readpuzzlefile(g, path, *d, error)) return false;
    // The file name in play is kept; the name and other fields of `g.info` come from the file. `g`
    // changes only after the whole file has been read.
    d->info.file = g.info.file;
    g.info = d->info;
    g.xblocks = d->width;
    g.yblocks = d->height;
    copygrid(g.realblock, d->solution);
    return true;
}

bool readlibrarypuzzle(const Game& g, const std::string& name, GameStart& s, std::string* error) {
    // Only a plain name no longer than 255 bytes is joined to nonodir.
    if (!plainfilename(name)) return fail(error, "not a plain file name: \"" + name + "\"");
    if (name.size() > 255) return fail(error, "file name longer than 255 characters");
    auto d = std::make_unique<PuzzleData>();
    if (!readpuzzlefile(g, joinpath(g.settings.nonodir.c_str(), name), *d, error)) return false;
    s.playing = PLAY_PUZZLE;
    s.gametype = GAME_PUZZLE;
    s.xblocks = d->width;
    s.yblocks = d->height;
    copygrid(s.picture, d->solution);
    // A library puzzle starts with an empty player grid, and its file name is recorded in
    // `s.info`.
    cleargrid(s.player);
    s.info = d->info;
    s.info.file = name;
    return true;
}

// True when the puzzle `d` is width x height with the solution `grid` there.
static bool samepuzzle(const PuzzleData& d, int width, int height, const Grid& grid) {
    // Only the width x height area is compared; cells beyond it are ignored.
    if (d.width != width || d.height != height) return false;
    for (int x = 0; x < width; x++)
        for (int y = 0; y < height; y++)
            if (d.solution[x][y] != grid[x][y]) return false;
    return true;
}

bool puzzlefileholds(const std::string& path, int width, int height, const Grid& grid) {
    FilePtr f = openread(path, nullptr);
    auto d = std::make_unique<PuzzleData>();
    // Any failure to open or read gives false, with no reason kept.
    return f && readpuzzle(f.get(), *d, nullptr) && samepuzzle(*d, width, height, grid);
}

bool libraryholds(const Game& g, const Grid& grid) {
    return !g.info.file.empty() && puzzlefileholds(joinpath(g.settings.nonodir.c_str(), g.info.file.c_str()), g.xblocks,
                                                  g.yblocks, grid);
}

bool savepuzzlefile(Game& g, const std::string& path, int width, int height, const Grid& grid, std::string* error) {
    if (!autosavepattern(g, path, width, height, grid, error)) return false;
    const std::filesystem::path p(path);
    std::error_code ec;
    // A bare file name has an empty parent, so "." stands for the current folder. If either folder
    // cannot be resolved, `ec` is set and the name is not kept.
    const bool inlibrary = !g.settings.nonodir.empty() && std::filesystem::equivalent(p.parent_path().empty() ? "." : p.parent_path(),
                                                                              g.settings.nonodir.c_str(), ec);
    const std::string name = p.filename().string();
    // The name is remembered only for a file in the library folder, so a file saved elsewhere
    // clears it.
    g.info.file = inlibrary && !ec && name.size() <= 255 ? name : std::string();
    return true;
}

bool writebesttime(const std::string& path, int width, int height, const Grid& grid, int32_t completed,
                   std::string* error) {
    std::string bytes;
    if (!readwhole(path, MAXFILEBYTES, bytes, error)) return false;
    // Read the bytes with the puzzle reader itself, noting where its sixth line lies.
    FilePtr mem(fmemopen(bytes.data(), bytes.size() + (bytes.empty() ? 1 : 0), "rb"));
    if (!mem) return fail(error, std::string("cannot read: ") + std::strerror(errno));
    char line[256];
    long start = 0;
    // start is the offset of the sixth line and end is the offset just after its line end.
    for (int i = 0; i < 5; i++) readline(mem.get(), line);
    start = std::ftell(mem.get());
    readline(mem.get(), line);
    const long end = std::ftell(mem.get());
    // The whole file is then read with the puzzle reader, so a file that no longer parses or holds
    // a different puzzle is left unchanged.
    std::rewind(mem.get());
    auto d = std::make_unique<PuzzleData>();
    if (!readpuzzle(mem.get(), *d, error)) return false;
    if (!samepuzzle(*d, width, height, grid)) return fail(error, "the file no longer holds this puzzle");
    // end <= start means there is no sixth line. A sixth line that ends the file without a LF is
    // also refused.
    if (end <= start || bytes[size_t(end) - 1] != '\n') return fail(error, "the file has no completed line");
    // Always CR LF: the reader drops the byte before LF, which a bare LF line would lose a digit to.
    char text[64];
    std::snprintf(text, sizeof text, "COMPLETED= %li\r\n", static_cast<long>(completed));
    // Only the sixth line is replaced. Example: if it spans bytes 100 to 114, out is bytes 0 to
    // 99, then the new line, then bytes 115 onward.
    const std::string out = bytes.substr(0, size_t(start)) + text + bytes.substr(size_t(end));
    return writefile(path, [&](std::FILE* f) { std::fwrite(out.data(), 1, out.size(), f); }, error);
}

// Nothing is preset, so header lines that do not match leave the PuzzleData defaults.
bool readpuzzleheader(const std::string& path, PuzzleHeader& h, std::string* error) {
    FilePtr f = openread(path, error);
    if (!f) return false;
    auto d = std::make_unique<PuzzleData>();
    if (!readpuzzle(f.get(), *d, error)) return false;
    h.name = d->info.name.c_str();
    h.author = d->info.author.c_str();
    h.comment = d->info.comment.c_str();
    h.width = d->width;
    h.height = d->height;
    h.difficulty = d->info.difficulty;
    h.completed = d->info.completed;
    return true;
}

} // namespace tessels
