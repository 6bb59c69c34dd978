// Text lines, number patterns, grid sections and safe file replacement shared by
// every file format of the program.
#include "files/files.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessels {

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

bool loadgrid(std::FILE* file, int width, int height, Grid& grid) {
    cleargrid(grid);
    if (width < 1 || width > MAXGRID || height < 1 || height > MAXGRID) return false;
    unsigned char bytes[MAXGRID * MAXGRID];
    size_t want = static_cast<size_t>(width) * height;
    size_t got = std::fread(bytes, 1, want, file);
    for (size_t i = 0; i < got; i++) grid[i % width][i / width] = bytes[i];
    char rest[256];
    readline(file, rest);
    return got == want;
}

void savegrid(std::FILE* file, int width, int height, const Grid& grid) {
    assert(width >= 0 && width <= MAXGRID && height >= 0 && height <= MAXGRID);
    unsigned char bytes[MAXGRID * MAXGRID];
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) bytes[y * width + x] = static_cast<unsigned char>(grid[x][y] & 0xFF);
    std::fwrite(bytes, 1, static_cast<size_t>(width) * height, file);
    std::fputs("\r\n", file);
}

static bool isgap(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

static int digitvalue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

// Reads a number at line[i] the way strtol with base 0 does; false when there is none.
static bool scannumber(std::string_view line, size_t& i, int32_t& out) {
    while (i < line.size() && isgap(line[i])) i++;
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
    out = static_cast<int32_t>(negative ? 0u - v : v);
    i = p;
    return true;
}

int scanline(std::string_view line, std::string_view pattern, std::initializer_list<int32_t*> out) {
    auto target = out.begin();
    size_t i = 0;
    int stored = 0;
    for (size_t k = 0; k < pattern.size(); k++) {
        char c = pattern[k];
        if (isgap(c)) {
            while (i < line.size() && isgap(line[i])) i++;
        } else if (c == '%') {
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

bool plainfilename(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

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
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writefile(const std::string& path, const std::function<void(std::FILE*)>& body, std::string* error) {
    if (path.empty()) {
        seterror(error, "no file name");
        return false;
    }
    // A short name in the same folder, so that a target name of up to 255 bytes still saves.
    const size_t slash = path.rfind('/');
    std::string tmp = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + ".tessels-XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        seterror(error, std::string("cannot create a file in its folder: ") + std::strerror(errno));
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
    int err = errno;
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

bool readwhole(const std::string& path, size_t most, std::string& bytes, std::string* error) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        seterror(error, std::string("cannot open: ") + std::strerror(errno));
        return false;
    }
    struct stat st;
    if (::fstat(::fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        seterror(error, "is a folder, not a file");
        return false;
    }
    std::string got;
    char chunk[65536];
    size_t n = 0;
    while (got.size() <= most && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) got.append(chunk, n);
    const bool failed = std::ferror(f) != 0;
    const int err = errno;
    std::fclose(f);
    if (failed) {
        seterror(error, std::string("cannot read: ") + std::strerror(err));
        return false;
    }
    if (got.size() > most) {
        seterror(error, "larger than " + std::to_string(most) + " bytes");
        return false;
    }
    bytes = std::move(got);
    return true;
}

bool copyfile(const std::string& from, const std::string& to, size_t most, std::string* error) {
    std::string bytes;
    if (!readwhole(from, most, bytes, error)) return false;
    return writefile(to, [&](std::FILE* f) { std::fwrite(bytes.data(), 1, bytes.size(), f); }, error);
}

} // namespace tessels
