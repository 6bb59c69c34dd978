// Puzzle files: six header lines and the solution's grid section.
#include "files/fileparts.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace tessels {

FilePtr openread(const std::string& path, std::string* error) {
    FilePtr f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        fail(error, errno == ENOENT ? std::string("cannot open: no such file")
                                    : std::string("cannot open: ") + std::strerror(errno));
        return f;
    }
    struct stat st;
    if (::fstat(::fileno(f.get()), &st) == 0 && S_ISDIR(st.st_mode)) {
        fail(error, "is a folder, not a file");
        f.reset();
    }
    return f;
}

bool fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

static std::string sizetext(int32_t w, int32_t h) { return std::to_string(w) + " x " + std::to_string(h); }

std::string badsizeline(const char* kind, const std::string& line) {
    if (line.empty()) return std::string("not a ") + kind + ": no GRIDSIZE= W x H line";
    std::string shown = line.substr(0, 40);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return std::string("not a ") + kind + ": \"" + shown + "\" where its GRIDSIZE= W x H line belongs";
}

bool readpuzzle(std::FILE* file, PuzzleData& d, std::string* error) {
    char line[256];
    readline(file, line);
    d.name = line;
    readline(file, line);
    const bool sized = scanline(line, "GRIDSIZE= %i x %i", {&d.width, &d.height}) == 2;
    const std::string sizeline = line;
    readline(file, line);
    scanline(line, "DIFFICULTY= %i", {&d.difficulty});
    readline(file, line);
    d.author = line;
    readline(file, line);
    d.comment = line;
    readline(file, line);
    scanline(line, "COMPLETED= %li", {&d.completed});
    if (!sized) return fail(error, badsizeline("puzzle file", sizeline));
    if (d.width < 1 || d.width > MAXGRID || d.height < 1 || d.height > MAXGRID)
        return fail(error, "grid size " + sizetext(d.width, d.height) + " is outside 1 to 100");
    if (!loadgrid(file, d.width, d.height, d.solution))
        return fail(error, "grid section shorter than " + sizetext(d.width, d.height) + " bytes");
    return true;
}

bool autosavepattern(Game& g, const std::string& path, int width, int height, const Grid& grid, std::string* error) {
    if (path.empty()) return true;
    if (width < 1 || width > MAXGRID || height < 1 || height > MAXGRID)
        return fail(error, "grid size " + sizetext(width, height) + " is outside 1 to 100");
    return writefile(
        path,
        [&](std::FILE* f) {
            puttextline(f, g.nononame.c_str());
            std::fprintf(f, "GRIDSIZE= %i x %i\r\n", width, height);
            std::fprintf(f, "DIFFICULTY= %i\r\n", g.nonodiff);
            puttextline(f, g.nonoauth.c_str());
            puttextline(f, g.nonocomment.c_str());
            std::fprintf(f, "COMPLETED= %li\r\n", static_cast<long>(g.nonocompleted));
            savegrid(f, width, height, grid);
        },
        error);
}

bool loadpuzzlefile(Game& g, const std::string& path, std::string* error) {
    FilePtr f = openread(path, error);
    if (!f) return false;
    auto d = std::make_unique<PuzzleData>();
    d->width = g.xblocks;
    d->height = g.yblocks;
    d->difficulty = g.nonodiff;
    d->completed = g.nonocompleted;
    if (!readpuzzle(f.get(), *d, error)) return false;
    g.nononame = d->name.c_str();
    g.nonoauth = d->author.c_str();
    g.nonocomment = d->comment.c_str();
    g.xblocks = d->width;
    g.yblocks = d->height;
    g.nonodiff = d->difficulty;
    g.nonocompleted = d->completed;
    copygrid(g.realblock, d->solution);
    return true;
}

bool loadlibrarypuzzle(Game& g, const std::string& name, std::string* error) {
    if (!plainfilename(name)) return fail(error, "not a plain file name: \"" + name + "\"");
    if (name.size() > 255) return fail(error, "file name longer than 255 characters");
    if (!loadpuzzlefile(g, joinpath(g.nonodir.c_str(), name), error)) return false;
    g.nonofile = name;
    return true;
}

bool readpuzzleheader(const std::string& path, PuzzleHeader& h, std::string* error) {
    FilePtr f = openread(path, error);
    if (!f) return false;
    char line[256];
    readline(f.get(), line);
    h.name = line;
    readline(f.get(), line);
    scanline(line, "GRIDSIZE= %i x %i", {&h.width, &h.height});
    readline(f.get(), line);
    scanline(line, "DIFFICULTY= %i", {&h.difficulty});
    readline(f.get(), line);
    h.author = line;
    readline(f.get(), line);
    h.comment = line;
    readline(f.get(), line);
    scanline(line, "COMPLETED= %i", {&h.completed});
    return true;
}

std::vector<uint8_t> patternpixels(int width, int height, const Grid& grid) {
    assert(width >= 0 && width <= MAXGRID && height >= 0 && height <= MAXGRID);
    std::vector<uint8_t> px(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) px[static_cast<size_t>(y) * width + x] = grid[x][y] == CELL_BLACK;
    return px;
}

} // namespace tessels
