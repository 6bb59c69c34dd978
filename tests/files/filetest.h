// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the file-format tests: a scratch folder, whole-file bytes and grid sections
// written as strings.
#pragma once

#include "files/files.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <unistd.h>

namespace tessels {

// A fresh folder, removed with the object: in memory (/dev/shm) where there is one, since
// the robustness tests write thousands of small files, else in the system's temporary folder.
struct TempDir {
    std::string path;
    TempDir() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string t = (base / "tessels-files-XXXXXX").string();
        path = ::mkdtemp(t.data()) ? t : std::string();
        EXPECT_FALSE(path.empty());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
};

inline void writebytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string readbytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A grid section's cell bytes, row by row: '#' 1, '.' 0, a digit that value (no line end).
inline std::string cells(std::initializer_list<std::string> rows) {
    std::string out;
    for (const std::string& r : rows)
        for (char c : r) out += c == '#' ? '\x01' : (c >= '0' && c <= '9') ? char(c - '0') : '\x00';
    return out;
}

// Names of the files in a folder, for checking that no temporary file was left behind.
inline std::vector<std::string> listfolder(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace tessels

namespace tessels {

// The raw bytes of everything a file reader may change in a Game, for "nothing changed" checks.
inline std::string gamestate(const Game& g) {
    std::string s;
    auto add = [&](const auto& v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); };
    add(g.xblocks), add(g.yblocks), add(g.realblock), add(g.block), add(g.vclues), add(g.hclues);
    add(g.playing), add(g.settings.rules), add(g.settings.rdiff), add(g.crules), add(g.maxlives), add(g.lives), add(g.minesweeper);
    add(g.timer), add(g.starttime), add(g.drawstate), add(g.undostart), add(g.undoindex), add(g.redoend);
    add(g.info.name), add(g.info.author), add(g.info.comment), add(g.info.file), add(g.info.difficulty), add(g.info.completed);
    add(g.settings.gamedir), add(g.settings.imagedir), add(g.records.lastname), add(g.records.hiscore), add(g.records.nonohiscore), add(g.records.rlevel), add(g.records.plevel);
    add(g.records.rchallenge), add(g.records.pchallenge), add(g.settings.colour), add(g.settings.blocktype), add(g.settings.blocktypeinfo), add(g.settings.blpicpath);
    return s;
}

} // namespace tessels
