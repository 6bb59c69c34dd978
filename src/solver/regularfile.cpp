// SPDX-License-Identifier: GPL-3.0-or-later
// Opening regular files for reading without blocking.
#include "solver/regularfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessels {

// Stores `text` in `error` when the caller gave one and returns -1, so a refusal can be both
// recorded and returned in one step.
static int refuse(std::string* error, const std::string& text) {
    if (error) *error = text;
    return -1;
}

int openregularfd(const std::string& path, size_t most, std::string* error) {
    // O_NONBLOCK: opening a FIFO without a writer would wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return refuse(error, errno == ENOENT ? std::string("cannot open: no such file")
                                             : std::string("cannot open: ") + std::strerror(errno));
    struct stat st;
    std::string why;
    // The checks run in order on the open descriptor and only the first failing one sets `why`;
    // the last step clears O_NONBLOCK so that later reads of the accepted file wait for data as
    // usual.
    if (::fstat(fd, &st) != 0)
        why = std::string("cannot open: ") + std::strerror(errno);
    else if (S_ISDIR(st.st_mode))
        why = "is a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        why = "is not a regular file (a pipe, a device or a socket)";
    else if (static_cast<unsigned long long>(st.st_size) > most)
        why = "larger than " + std::to_string(most) + " bytes";
    else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        why = std::string("cannot open: ") + std::strerror(errno);
    // Any refusal closes the descriptor here; on success the caller owns it.
    if (!why.empty()) {
        ::close(fd);
        return refuse(error, why);
    }
    return fd;
}

FilePtr openregular(const std::string& path, size_t most, std::string* error) {
    const int fd = openregularfd(path, most, error);
    if (fd < 0) return nullptr;
    // On success the FILE* owns the descriptor; when fdopen fails it is closed by hand.
    FilePtr f(::fdopen(fd, "rb"));
    if (!f) {
        refuse(error, std::string("cannot open: ") + std::strerror(errno));
        ::close(fd);
    }
    return f;
}

bool readregular(const std::string& path, size_t most, std::string& bytes, std::string* error) {
    FilePtr f = openregular(path, most, error);
    if (!f) return false;
    std::string got;
    char chunk[65536];
    size_t n = 0;
    // A file that grows while it is read still stops just past the limit.
    while (got.size() <= most && (n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) got.append(chunk, n);
    if (std::ferror(f.get())) {
        refuse(error, std::string("cannot read: ") + std::strerror(errno));
        return false;
    }
    if (got.size() > most) {
        refuse(error, "larger than " + std::to_string(most) + " bytes");
        return false;
    }
    // `bytes` is assigned only after both the read and size checks pass.
    bytes = std::move(got);
    return true;
}

} // namespace tessels
