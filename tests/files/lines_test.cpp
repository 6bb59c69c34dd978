// SPDX-License-Identifier: GPL-3.0-or-later
// Text lines, number patterns and grid sections.
#include "filetest.h"

#include <climits>
#include <cstdio>
#include <memory>

using namespace tessels;
using namespace std::string_literals;

namespace {

// Deleter for FilePtr, so each temporary file is closed when its owner leaves scope, even when an
// ASSERT returns early.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// Gives the readers a real FILE* over the given bytes. The bytes go into an anonymous temporary
// file, and the position is rewound, because without the rewind the first read would start at end
// of file.
FilePtr memfile(const std::string& bytes) {
    FilePtr f(std::tmpfile());
    std::fwrite(bytes.data(), 1, bytes.size(), f.get());
    std::rewind(f.get());
    return f;
}

struct Read {
    int n;
    std::string text;
};

// reads lists the calls made in order on one file, so each entry checks where the previous call
// left the position.
struct ReadlineCase {
    const char* what;
    std::string bytes;
    std::vector<Read> reads;
};

} // namespace

TEST(Readline, LinesAsStored) {
    // The lengths sit around the 255 bytes one call stores: exactly 255, one line that takes two
    // calls, and 254 bytes whose CR is the 255th.
    const std::string a255(255, 'a'), b300(300, 'b'), c254(254, 'c');
    const ReadlineCase cases[] = {
        {"CR LF lines, then end of file as an empty line", "abc\r\nde\r\n", {{4, "abc"}, {3, "de"}, {0, ""}, {0, ""}}},
        {"LF-only lines lose their last byte", "abc\nde\n", {{3, "ab"}, {2, "d"}}},
        {"an empty CR LF line stores the CR", "\r\n\n", {{1, ""}, {0, ""}}},
        {"a last line without line end keeps every byte", "xyz", {{3, "xyz"}, {0, ""}}},
        {"255 bytes fill the buffer; the line end is the next line", a255 + "\r\n", {{255, a255}, {1, ""}}},
        {"a longer line continues on the next call", b300 + "\r\n", {{255, b300.substr(0, 255)}, {46, std::string(45, 'b')}}},
        {"254 bytes and CR fill the buffer, the LF is an empty line", c254 + "\r\n", {{255, c254 + "\r"}, {0, ""}}},
    };
    for (const ReadlineCase& c : cases) {
        SCOPED_TRACE(c.what);
        FilePtr f = memfile(c.bytes);
        char buf[256];
        // Filling with 'z' makes a call that leaves the text unterminated show up as extra z bytes
        // in the compared string.
        std::memset(buf, 'z', sizeof buf);
        for (const Read& r : c.reads) {
            // The count includes the dropped line-end byte: "abc\r\n" returns 4 and stores "abc".
            // The 300-byte line returns 255 first, then 46, which is the 45 remaining bytes plus
            // the CR.
            EXPECT_EQ(readline(f.get(), buf), r.n);
            EXPECT_EQ(std::string(buf), r.text);
        }
    }
}

// scanline returns how many fields it stored. The cases show hex and octal prefixes, signs, a
// pattern space matching spaces, tabs or none, and case-sensitive literals.
TEST(Scanline, PatternsLikeTheFormatsUse) {
    struct Case {
        const char* line;
        const char* pattern;
        int stored;
        int32_t a, b; // expected values; -77 means unchanged
    };
    const Case cases[] = {
        {"GRIDSIZE= 10 x 10", "GRIDSIZE= %i x %i", 2, 10, 10},
        {"GRIDSIZE=10x12", "GRIDSIZE= %i x %i", 2, 10, 12},
        {"GRIDSIZE=   7  x\t8", "GRIDSIZE= %i x %i", 2, 7, 8},
        {"GRIDSIZE= 0x1A x 5", "GRIDSIZE= %i x %i", 2, 26, 5},
        {"GRIDSIZE= 010 x 5", "GRIDSIZE= %i x %i", 2, 8, 5},
        {"GRIDSIZE= -3 x +4", "GRIDSIZE= %i x %i", 2, -3, 4},
        {"GRIDSIZE= 0x x 5", "GRIDSIZE= %i x %i", 1, 0, -77},
        {"GRIDSIZE= 10 y 10", "GRIDSIZE= %i x %i", 1, 10, -77},
        {"GRIDSIZE 10 x 10", "GRIDSIZE= %i x %i", 0, -77, -77},
        {"gridsize= 10 x 10", "GRIDSIZE= %i x %i", 0, -77, -77},
        {"DIFFICULTY= 7abc", "DIFFICULTY= %i", 1, 7, -77},
        {"DIFFICULTY= ", "DIFFICULTY= %i", 0, -77, -77},
        {"DIFFICULTY= -", "DIFFICULTY= %i", 0, -77, -77},
        {"DIFFICULTY= 4294967297", "DIFFICULTY= %i", 1, 1, -77},
        {"COMPLETED= 3725000", "COMPLETED= %li", 1, 3725000, -77},
        {"08", "%i", 1, 0, -77},
        {"-2147483648", "%li", 1, INT32_MIN, -77},
        {"", "%li", 0, -77, -77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + " / " + c.pattern);
        // Both targets start at -77, so a field never stored keeps that value. "08" stores 0
        // because the leading 0 makes it octal and 8 ends the number.
        int32_t a = -77, b = -77;
        // Scanning stops at the first mismatch but keeps what it already stored, as "10 y 10"
        // keeps a = 10.
        EXPECT_EQ(scanline(c.line, c.pattern, {&a, &b}), c.stored);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
}

// The cells include 0x0a, 0x00 and 0x0d, so loadgrid must take exactly width times height bytes
// rather than read lines. They fill x first, so the fourth byte, 0x0d, lands in [0][1].
TEST(GridSection, ReadByCountWithLineEndBytesInside) {
    const std::string bytes = "\x01\x0a\x00\x0d\xff\x01"s + "\r\nNEXT\r\n";
    FilePtr f = memfile(bytes);
    auto g = makegame();
    // This cell lies outside the 3 x 2 grid, and loadgrid is expected to zero it.
    g->realblock[50][50] = 9;
    ASSERT_TRUE(loadgrid(f.get(), 3, 2, g->realblock));
    EXPECT_EQ(g->realblock[0][0], 1);
    EXPECT_EQ(g->realblock[1][0], 10);
    EXPECT_EQ(g->realblock[0][1], 13);
    EXPECT_EQ(g->realblock[1][1], 255);
    EXPECT_EQ(g->realblock[50][50], 0);
    char buf[256];
    // "NEXT" comes back only if loadgrid also consumed the CR LF after the six cells.
    readline(f.get(), buf);
    EXPECT_STREQ(buf, "NEXT");

    FilePtr out(std::tmpfile());
    // savegrid writes the cells in the same order followed by CR LF, matching the first eight
    // input bytes.
    savegrid(out.get(), 3, 2, g->realblock);
    std::rewind(out.get());
    std::string written(8, '\0');
    ASSERT_EQ(std::fread(written.data(), 1, 8, out.get()), 8u);
    EXPECT_EQ(written, bytes.substr(0, 8));
}

TEST(GridSection, ShortSectionIsReported) {
    FilePtr f = memfile("\x01\x01\x01"s);
    auto g = makegame();
    EXPECT_FALSE(loadgrid(f.get(), 2, 2, g->realblock));
    EXPECT_FALSE(loadgrid(memfile("").get(), 101, 1, g->realblock));
}

TEST(Writefile, ReplacesWholeOrLeavesOldFile) {
    TempDir dir;
    std::string path = dir.file("f.txt");
    writebytes(path, "old");
    // Afterwards the folder holds only f.txt, so no temporary file is left beside it.
    EXPECT_TRUE(writefile(path, [](std::FILE* f) { std::fputs("new\r\n", f); }));
    EXPECT_EQ(readbytes(path), "new\r\n");
    EXPECT_EQ(listfolder(dir.path), std::vector<std::string>{"f.txt"});

    std::string error;
    EXPECT_FALSE(writefile(dir.file("missing/f.txt"), [](std::FILE* f) { std::fputs("x", f); }, &error));
    EXPECT_FALSE(error.empty());
}

TEST(Writefile, FailedRenameLeavesOldAndNoTemporary) {
    // A folder cannot be replaced by a file: the write fails and the folder stays as it was.
    TempDir dir;
    std::string path = dir.file("sub");
    std::filesystem::create_directory(path);
    writebytes(path + "/keep", "x");
    EXPECT_FALSE(writefile(path, [](std::FILE* f) { std::fputs("new", f); }));
    EXPECT_EQ(readbytes(path + "/keep"), "x");
    // Only the folder remains, so the failed write leaves no temporary file.
    EXPECT_EQ(listfolder(dir.path), std::vector<std::string>{"sub"});
}

TEST(Writefile, LongestFileNamesSave) {
    TempDir dir;
    for (size_t length : {249u, 255u}) {
        // length counts the whole name, leaving four bytes for ".tsl".
        const std::string path = dir.file(std::string(length - 4, 'n') + ".tsl");
        std::string error;
        EXPECT_TRUE(writefile(path, [](std::FILE* f) { std::fputs("x", f); }, &error)) << length << ": " << error;
        EXPECT_EQ(readbytes(path), "x");
        std::filesystem::remove(path);
    }
    EXPECT_TRUE(listfolder(dir.path).empty());
}

TEST(Copyfile, CopiesWholeOrLeavesTargetAsItWas) {
    TempDir dir;
    // The source holds CR LF, a NUL and a 0x01 byte, so the copy must be byte exact.
    const std::string bytes = "P\r\nGRIDSIZE= 2 x 1\r\n\0\1\r\n"s;
    writebytes(dir.file("from.tsl"), bytes);
    writebytes(dir.file("to.tsl"), "old");
    ASSERT_TRUE(copyfile(dir.file("from.tsl"), dir.file("to.tsl"), 100));
    EXPECT_EQ(readbytes(dir.file("to.tsl")), bytes);

    std::filesystem::create_directory(dir.file("folder.tsl"));
    // most is the largest size copyfile accepts; reason is a phrase its error text must contain.
    struct Case { const char* what; std::string from; size_t most; const char* reason; };
    const Case cases[] = {
        {"missing", dir.file("none.tsl"), 100, "no such file"},
        {"a folder", dir.file("folder.tsl"), 100, "folder"},
        {"above the limit", dir.file("from.tsl"), bytes.size() - 1, "larger than"},
        {"endless", "/dev/zero", 1000, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writebytes(dir.file("to.tsl"), "old");
        std::string error;
        EXPECT_FALSE(copyfile(c.from, dir.file("to.tsl"), c.most, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(readbytes(dir.file("to.tsl")), "old");
    }
    EXPECT_EQ(listfolder(dir.path), (std::vector<std::string>{"folder.tsl", "from.tsl", "to.tsl"}));
}

TEST(Textline, LineBreaksInsideAndOverlongTextStayOneLine) {
    FilePtr f(std::tmpfile());
    // LF and CR inside the text are each written as a space, giving "two lines " on one line.
    puttextline(f.get(), "two\nlines\r");
    puttextline(f.get(), std::string(300, 'n'));
    std::rewind(f.get());
    char buf[256];
    readline(f.get(), buf);
    EXPECT_STREQ(buf, "two lines ");
    readline(f.get(), buf);
    // The 300-byte text is cut to MAXTEXTLINE bytes, and the third call returning 0 shows the cut
    // tail was not written as another line.
    EXPECT_EQ(std::string(buf), std::string(MAXTEXTLINE, 'n'));
    EXPECT_EQ(readline(f.get(), buf), 0);
}

TEST(Paths, PlainFileNames) {
    // Spaces and a leading dot pass, while empty names, any slash or backslash, and ".." anywhere,
    // as in "x..tsl", are refused.
    for (const char* ok : {"tree.tsl", "a b.tsl", ".hidden.tsl"}) EXPECT_TRUE(plainfilename(ok)) << ok;
    for (const char* bad : {"", "../x.tsl", "a/b.tsl", "a\\b.tsl", "..", "x..tsl", "/etc/passwd"})
        EXPECT_FALSE(plainfilename(bad)) << bad;
    // joinpath adds a slash only when the folder lacks one; an empty folder gives the name alone.
    EXPECT_EQ(joinpath("dir", "f"), "dir/f");
    EXPECT_EQ(joinpath("dir/", "f"), "dir/f");
    EXPECT_EQ(joinpath("", "f"), "f");
}
