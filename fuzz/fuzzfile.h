// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the fuzz targets: the input goes to a file in a private temporary folder,
// because the readers take paths; a broken invariant stops the run at once.
#pragma once

#include "engine/model.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

// The private folder, made on first use.
inline const std::string& folder() {
    static const std::string dir = [] {
        // In memory where possible: every input is written to a file.
        char shm[] = "/dev/shm/tessels-fuzz-XXXXXX";
        char tmp[] = "/tmp/tessels-fuzz-XXXXXX";
        const char* made = ::mkdtemp(shm) ? shm : ::mkdtemp(tmp);
        if (!made) std::abort();
        return std::string(made);
    }();
    static const bool cleanup = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder(), ec);
        });
        return true;
    }();
    (void)cleanup;
    return dir;
}

// Writes the input to `name` in the private folder and returns its path.
inline std::string inputfile(const uint8_t* data, size_t size, const char* name) {
    std::string path = folder() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
    return path;
}

// Stops the run when an invariant does not hold.
inline void require(bool ok) {
    if (!ok) __builtin_trap();
}

inline bool within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

} // namespace fuzz
