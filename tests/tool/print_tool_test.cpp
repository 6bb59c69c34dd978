// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool print, run as a program: the layout bitmap and the one-page PDF.
#include "files/filetest.h"
#include "support/toolrun.h"

#include <QImage>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/wait.h>

using namespace tessels;

namespace {

using Outcome = ToolOutcome;

// Runs the tool with `args` (already quoted), capturing both outputs in `dir`.
Outcome runtool(const TempDir& dir, const std::string& args) { return tessels::runtool(dir.path, args); }

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string puzzlefile(const std::string& size, const std::string& grid) {
    return "Twelve\r\nGRIDSIZE= " + size + "\r\nDIFFICULTY= 5\r\n\r\n\r\nCOMPLETED= 0\r\n" + grid + "\r\n";
}

// 12 x 3; the first row is empty, so a line across it meets nothing but the grid lines.
const std::string twelve = puzzlefile("12 x 3", cells({"............", "#.##.###.#..", "...#........"}));

bool exists(const std::string& path) { return std::system(("test -e " + quoted(path)).c_str()) == 0; }

// The widths of the dark runs along one pixel row of page 1 of `pdf` at 1200 dpi.
std::vector<int> darkruns(const TempDir& dir, const std::string& pdf, int y) {
    const std::string out = dir.file("strip");
    std::string cmd = "pdftoppm -r 1200 -gray -aa no -aaVector no -singlefile -x 0 -y " + std::to_string(y) +
                      " -W 9921 -H 1 " + quoted(pdf) + " " + quoted(out);
    if (std::system(cmd.c_str()) != 0) return {};
    QImage strip(QString::fromStdString(out + ".pgm"));
    std::vector<int> runs;
    int run = 0;
    for (int x = 0; x <= strip.width(); x++) {
        const bool dark = x < strip.width() && qGray(strip.pixel(x, 0)) < 128;
        if (dark) run++;
        if (!dark && run) runs.push_back(run), run = 0;
    }
    return runs;
}

int pdfpages(const TempDir& dir, const std::string& pdf) {
    std::string cmd = "pdfinfo " + quoted(pdf) + " >'" + dir.file("info.txt") + "'";
    if (std::system(cmd.c_str()) != 0) return -1;
    const std::string info = readbytes(dir.file("info.txt"));
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

} // namespace

TEST(PrintTool, BitmapOfTheLayout) {
    TempDir dir;
    writebytes(dir.file("p.tsl"), twelve);
    // Clues: at most 1 in a column, 4 in a row (row 1).
    struct Case { const char* options; QRgb cell; QRgb box; };
    const Case cases[] = {{"", qRgb(255, 255, 255), qRgb(255, 255, 255)},
                          {"--solution", qRgb(31, 31, 31), qRgb(255, 255, 255)},
                          {"--solution --outline", qRgb(31, 31, 31), qRgb(127, 127, 127)}};
    for (const Case& c : cases) {
        const std::string out = dir.file("out.bmp");
        Outcome r = runtool(dir, std::string("print ") + c.options + " " + quoted(dir.file("p.tsl")) + " " + quoted(out));
        EXPECT_EQ(r.status, 0) << c.options << r.err;
        QImage img(QString::fromStdString(out), "BMP");
        ASSERT_FALSE(img.isNull()) << c.options;
        EXPECT_EQ(img.size(), QSize((4 + 12) * 16 + 4, (1 + 3) * 16 + 4)) << c.options;
        EXPECT_EQ(img.pixel(8, 16 + 8), c.cell) << c.options; // cell (0, 1) is black
        EXPECT_EQ(img.pixel(1, 16 * 3 + 2), c.box) << c.options; // the top left corner of column 0's clue box
        EXPECT_EQ(img.pixel(16 * 5 - 1, 8), qRgb(0, 0, 0)) << c.options; // line 5 doubled
    }
}

TEST(PrintTool, PdfIsOnePageWithHeavyLinesAtEveryFifthAndTheLast) {
    TempDir dir;
    writebytes(dir.file("p.tsl"), twelve);
    const std::string out = dir.file("out.PDF");
    Outcome r = runtool(dir, "print --solution " + quoted(dir.file("p.tsl")) + " " + quoted(out));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(pdfpages(dir, out), 1);
    // A4 at 1200 dpi with 10 mm margins: the grid starts 472 pixels in; its first
    // row is more than 400 pixels high.
    std::vector<int> runs = darkruns(dir, out, 472 + 200);
    ASSERT_EQ(runs.size(), 13u) << "lines 0 to 12";
    for (int i = 0; i <= 12; i++) {
        SCOPED_TRACE(i);
        if (i % 5 == 0 || i == 12)
            EXPECT_GE(runs[i], 5); // 0 and 12 have the frame beside them
        else
            EXPECT_LE(runs[i], 2);
    }
    EXPECT_LE(runs[5], 6);
    EXPECT_LE(runs[10], 6);
}

TEST(PrintTool, BadInputAndUnwritableOutputLeaveNoFile) {
    TempDir dir;
    writebytes(dir.file("p.tsl"), twelve);
    writebytes(dir.file("short.tsl"), puzzlefile("3 x 3", cells({"#.#"})));
    struct Case { std::string in, out; };
    const Case cases[] = {{dir.file("short.tsl"), dir.file("a.bmp")},
                          {dir.file("missing.tsl"), dir.file("b.pdf")},
                          {dir.file("p.tsl"), dir.file("nofolder/c.bmp")},
                          {dir.file("p.tsl"), dir.file("nofolder/d.pdf")}};
    for (const Case& c : cases) {
        Outcome r = runtool(dir, "print " + quoted(c.in) + " " + quoted(c.out));
        EXPECT_EQ(r.status, 1) << c.out;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_FALSE(exists(c.out)) << c.out;
    }
    for (const char* args : {"print", "print p.tsl", "print p.tsl out.png", "print --frame p.tsl out.bmp",
                             "print p.tsl out.bmp extra", "print p.tsl .bmp"}) {
        Outcome r = runtool(dir, args);
        EXPECT_EQ(r.status, 2) << args;
    }
}

// A disk that fills up while the page or bitmap is written (here a 2 KB file-size limit,
// with the signal it raises ignored, as a full disk gives an error and no signal): the tool
// says why and fails, and the older file stays whole with nothing left beside it.
TEST(PrintTool, FullDiskKeepsTheOlderFileAndSaysWhy) {
    for (const char* out : {"page.pdf", "layout.bmp"}) {
        SCOPED_TRACE(out);
        TempDir dir;
        writebytes(dir.file("p.tsl"), twelve);
        writebytes(dir.file(out), "older");
        const std::string cmd = "bash -c \"trap '' XFSZ; ulimit -f 2; exec " + std::string(TESSELS_TOOL) + " print " +
                                quoted(dir.file("p.tsl")) + " " + quoted(dir.file(out)) + "\" 2>" +
                                quoted(dir.file("err.txt"));
        const int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1) << rc;
        EXPECT_EQ(readbytes(dir.file("err.txt")), "tessels-tool print: " + dir.file(out) +
                                                      ": cannot write the file: " + std::strerror(EFBIG) + "\n");
        EXPECT_EQ(readbytes(dir.file(out)), "older");
        std::filesystem::remove(dir.file("err.txt"));
        std::vector<std::string> left = {out, "p.tsl"};
        std::sort(left.begin(), left.end());
        EXPECT_EQ(listfolder(dir.path), left);
    }
}
