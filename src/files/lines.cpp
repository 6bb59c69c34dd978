// SPDX-License-Identifier: GPL-3.0-or-later
// Text lines, number patterns, grid sections and safe file replacement shared by
// every file format of the program.
#include "files/files.h"
#include "solver/regularfile.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessels {

// Reads until LF, end of file or 255 bytes. The LF is never stored. The whole buffer is zeroed
// first, so the text is always terminated. The result counts bytes stored before the LF, including
// the CR: "AB\r\n" leaves "AB" and returns 3, while an empty "\n" line and the end of file both
// return 0. A longer line leaves its remainder for the next call.
int readline(std::FILE* file, char (&buffer)[256]) {
    std::memset(buffer, 0, 255);
    buffer[255] = 0;
    int n = 0;
    bool atlf = false;
    while (n < 255) {
        int c = std::fgetc(file);
        if (c == EOF) break;
        if (c == '\n') {
            atlf = true;
            break;
        }
        buffer[n++] = static_cast<char>(c);
    }
    // The byte before LF is the CR of a CR LF line end; it goes whatever it is.
    if (atlf && n > 0) buffer[n - 1] = 0;
    return n;
}

// The file stores the grid row by row, but the grid is indexed [x][y]. With width 3, byte 4 goes
// to grid[1][1]. The grid is cleared first, so a short read leaves zeros in the unread cells.
// Out-of-range sizes return false without reading anything.
bool loadgrid(std::FILE* file, int width, int height, Grid& grid, bool* tidy) {
    cleargrid(grid);
    if (width < 1 || width > MAXGRID || height < 1 || height > MAXGRID) return false;
    unsigned char bytes[MAXGRID * MAXGRID];
    size_t want = static_cast<size_t>(width) * height;
    size_t got = std::fread(bytes, 1, want, file);
    for (size_t i = 0; i < got; i++) grid[i % width][i / width] = bytes[i];
    // The rest of the line as readline would take it, noting whether it is only a line end.
    bool clean = true;
    // Consumes at most 255 bytes, matching readline, so the stream ends up where a readline call
    // would leave it.
    for (int n = 0; n < 255; n++) {
        const int c = std::fgetc(file);
        if (c == EOF || c == '\n') break;
        clean = clean && c == '\r';
    }
    if (tidy) *tidy = clean;
    return got == want;
}

// Only the low byte of each cell is written. The closing CR LF is what loadgrid's tidy test
// expects.
void savegrid(std::FILE* file, int width, int height, const Grid& grid) {
    assert(width >= 0 && width <= MAXGRID && height >= 0 && height <= MAXGRID);
    unsigned char bytes[MAXGRID * MAXGRID];
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) bytes[y * width + x] = static_cast<unsigned char>(grid[x][y] & 0xFF);
    std::fwrite(bytes, 1, static_cast<size_t>(width) * height, file);
    std::fputs("\r\n", file);
}

static bool isgap(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// 99 is at least every base used, so a non-digit always stops the digit loop.
static int digitvalue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Reads a number at line[i] the way strtol with base 0 does; false when there is none.
static bool scannumber(std::string_view line, size_t& i, int32_t& out) {
    while (i < line.size() && isgap(line[i])) i++;
    // A leading 0 selects octal, and "0x" selects hex only when a hex digit follows. So "012"
    // gives 10 and "0x1F" gives 31, while "0x" alone reads 0 and stops at the x. A sign with no
    // digits returns false and leaves i where it was.
    size_t p = i;
    bool negative = false;
    if (p < line.size() && (line[p] == '+' || line[p] == '-')) negative = line[p++] == '-';
    int base = 10;
    if (p < line.size() && line[p] == '0') {
        base = 8;
        if (p + 2 < line.size() && (line[p + 1] == 'x' || line[p + 1] == 'X') && digitvalue(line[p + 2]) < 16) {
            base = 16;
            p += 2;
        }
    }
    uint32_t v = 0;
    size_t start = p;
    while (p < line.size() && digitvalue(line[p]) < base) v = v * base + digitvalue(line[p++]);
    if (p == start) return false;
    // The value wraps within 32 bits: "-5" becomes 0u - 5, which casts back to -5.
    out = static_cast<int32_t>(negative ? 0u - v : v);
    i = p;
    return true;
}

// A blank in the pattern skips any run of white space, a % conversion reads one number, and any
// other character must match exactly. The scan stops at the first mismatch or when the targets run
// out. It returns how many targets were stored, and later targets keep their old values. For
// example, "GRIDSIZE= 10 x 5" with "GRIDSIZE= %i x %i" stores 10 and 5 and returns 2.
int scanline(std::string_view line, std::string_view pattern, std::initializer_list<int32_t*> out) {
    auto target = out.begin();
    size_t i = 0;
    int stored = 0;
    for (size_t k = 0; k < pattern.size(); k++) {
        char c = pattern[k];
        if (isgap(c)) {
            while (i < line.size() && isgap(line[i])) i++;
        } else if (c == '%') {
            // The l modifier is skipped. Every value is 32-bit whatever the pattern says.
            if (k + 1 < pattern.size() && pattern[k + 1] == 'l') k++;
            k++; // the conversion letter, always 'i'
            int32_t v = 0;
            if (target == out.end() || !scannumber(line, i, v)) return stored;
            **target++ = v;
            stored++;
        } else {
            if (i >= line.size() || line[i] != c) return stored;
            i++;
        }
    }
    return stored;
}

std::string joinpath(std::string_view dir, std::string_view name) {
    if (dir.empty()) return std::string(name);
    std::string p(dir);
    if (p.back() != '/') p += '/';
    return p + std::string(name);
}

// Any "..", even inside a name such as "a..b", makes the name not plain.
bool plainfilename(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// Cuts the text to MAXTEXTLINE bytes and turns CR and LF into spaces, so the text always takes
// exactly one line.
void puttextline(std::FILE* file, std::string_view text) {
    std::string t(text.substr(0, MAXTEXTLINE));
    for (char& c : t)
        if (c == '\r' || c == '\n') c = ' ';
    std::fwrite(t.data(), 1, t.size(), file);
    std::fputs("\r\n", file);
}

static void seterror(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Permission bits for a new file: those of the file it replaces, else 0666 less the umask.
static mode_t newfilemode(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    // umask can only be read by setting it, so the old mask is put straight back.
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// body writes to a temporary file in the target's folder. The data is flushed, synced and renamed
// over the target, so the target holds either its old or its new full contents. On any failure the
// temporary file is removed and the target stays as it was. Write errors inside body are caught
// through ferror.
bool writefile(const std::string& path, const std::function<void(std::FILE*)>& body, std::string* error) {
    if (path.empty()) {
        seterror(error, "no file name");
        return false;
    }
    // A short name in the same folder, so that a target name of up to 255 bytes still saves.
    const size_t slash = path.rfind('/');
    // The folder keeps its trailing slash. A path without a slash uses the current directory.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string tmp = folder + TEMPORARYPREFIX + "XXXXXX";
    // mkstemp fills in the XXXXXX and creates the file with owner-only permissions, which fchmod
    // then widens to the chosen mode.
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        const int err = errno;
        struct stat st;
        const std::string shown = folder.empty() ? std::string(".") : folder;
        // A folder that is there but takes no new files (such as /proc) is no missing file.
        if (err == ENOENT && ::stat(shown.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            seterror(error, "the folder " + shown + " does not take new files");
        else
            seterror(error, std::string("cannot create a file in its folder: ") + std::strerror(err));
        return false;
    }
    ::fchmod(fd, newfilemode(path));
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        ::close(fd);
        ::unlink(tmp.c_str());
        seterror(error, "cannot write the file");
        return false;
    }
    body(f);
    bool ok = std::fflush(f) == 0 && !std::ferror(f) && ::fsync(fd) == 0;
    // errno is saved before fclose, which may change it.
    int err = errno;
    // fclose runs even when ok is already false, so the descriptor is always released.
    ok = std::fclose(f) == 0 && ok;
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        err = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        seterror(error, std::string("cannot write the file: ") + std::strerror(err));
    }
    return ok;
}

// Matches the prefix followed by exactly six letters or digits, the form that mkstemp produces.
bool istemporaryname(std::string_view name) {
    const std::string_view prefix = TEMPORARYPREFIX;
    if (name.size() != prefix.size() + 6 || name.substr(0, prefix.size()) != prefix) return false;
    for (char c : name.substr(prefix.size()))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Removes only regular files with temporary names whose change time is at least the given number
// of seconds old. lstat means symbolic links are skipped. If the folder cannot be listed, ec is
// set and nothing is removed. Returns the count of files deleted.
int removestaletemporaries(const std::string& folder, int seconds) {
    std::error_code ec;
    int removed = 0;
    const time_t now = std::time(nullptr);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        struct stat st;
        if (!istemporaryname(name) || ::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A write still going on in another instance touches its file all the time.
        if (now - st.st_mtime < seconds) continue;
        if (::unlink(entry.path().c_str()) == 0) removed++;
    }
    return removed;
}

// An empty basedir is skipped. The Challenge folder is still joined to give "Challenge", which is
// then checked relative to the current directory.
void removestaletemporaries(const Game& g) {
    for (const std::string& folder : {std::string(g.settings.basedir.c_str()), std::string(g.settings.nonodir.c_str()),
                                      joinpath(g.settings.basedir.c_str(), "Challenge")})
        if (!folder.empty()) removestaletemporaries(folder);
}

bool readwhole(const std::string& path, size_t most, std::string& bytes, std::string* error) {
    return readregular(path, most, bytes, error);
}

bool writewhole(const std::string& path, std::string_view bytes, std::string* error) {
    return writefile(path, [&](std::FILE* f) { std::fwrite(bytes.data(), 1, bytes.size(), f); }, error);
}

// Reads at most `most` bytes and writes them through writefile, so the target is replaced whole or
// not at all.
bool copyfile(const std::string& from, const std::string& to, size_t most, std::string* error) {
    std::string bytes;
    if (!readwhole(from, most, bytes, error)) return false;
    return writewhole(to, bytes, error);
}

} // namespace tessels
