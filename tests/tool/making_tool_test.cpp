// SPDX-License-Identifier: GPL-3.0-or-later
// tessels-tool generate and convert, run as a program.
#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"
#include "picture/picture.h"
#include "support/toolrun.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace tessels {
namespace {

using Outcome = ToolOutcome;

struct Tool {
    QTemporaryDir dir;
    // Joins the name onto the temporary folder, which QTemporaryDir creates uniquely and removes
    // when the Tool is destroyed.
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    bool exists(const std::string& name) const { return QFile::exists(QString::fromStdString(path(name))); }
    Outcome run(const std::string& args) const {
        return runtool(dir.path().toStdString(), args);
    }
    // A white w x h picture with a black rectangle, saved in `format`.
    std::string picture(const std::string& name, int w, int h, QRect black, const char* format = "png") const {
        // QRect's right() and bottom() are inclusive, so the loops paint exactly width x height
        // pixels. For example, QRect(30, 20, 90, 50) paints x 30..119 and y 20..69.
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        for (int y = black.top(); y <= black.bottom(); y++)
            for (int x = black.left(); x <= black.right(); x++) img.setPixel(x, y, qRgb(0, 0, 0));
        // The result of save is not checked, and the path is returned either way.
        img.save(QString::fromStdString(path(name)), format);
        return path(name);
    }
};

// What the game writes for a puzzle whose information and grid are in `g`.
std::string puzzlebytes(Game& g, const Tool& t, int w, int h, const Grid& grid) {
    // The expected bytes come from autosavepattern itself. Each call overwrites expected.tsl.
    const std::string p = t.path("expected.tsl");
    EXPECT_TRUE(autosavepattern(g, p, w, h, grid));
    return wholefile(p);
}

TEST(Generate, WritesTheSeededRandomPuzzle) {
    struct Case { std::string args; int w, h, black, type; bool fix; uint32_t seed; };
    // Options come in any order, and a type is given either by number or by name. The expected
    // type field maps "Lines" to 2, "white-noise" to 0 and "pot pourri" to 5. The last name is
    // quoted because it contains a space.
    const Case cases[] = {{"--size 20x15 --black 60 --type 1 --seed 5", 20, 15, 60, 1, false, 5},
                          {"--type Lines --seed 77 --black 35 --size 30x8", 30, 8, 35, 2, false, 77},
                          {"--size 12x12 --black 50 --type white-noise --seed 3 --fix", 12, 12, 50, 0, true, 3},
                          {"--size 9x11 --black 100 --type 'pot pourri' --seed 4294967295", 9, 11, 100, 5, false,
                           4294967295u}};
    for (const Case& c : cases) {
        Tool t;
        const Outcome r = t.run("generate " + c.args + " '" + t.path("out.tsl") + "'");
        ASSERT_EQ(r.status, 0) << c.args << ": " << r.err;
        Shell shell;
        // Rebuilds the same settings in-process and calls startrandom with the same size and seed.
        // The tool's file must then match the game's file byte for byte.
        auto g = std::make_unique<Game>();
        g->shell = &shell;
        g->settings.blackpct = c.black;
        g->settings.randomtype = c.type;
        g->settings.fixambigs = c.fix;
        ASSERT_TRUE(startrandom(*g, c.w, c.h, c.seed));
        const std::string file = wholefile(t.path("out.tsl"));
        EXPECT_EQ(file, puzzlebytes(*g, t, c.w, c.h, g->realblock)) << c.args;
        // Checks the header directly as well, so the name, size and difficulty do not rest only on
        // comparing one writer with itself.
        const std::string head = "RANDOM PUZZLE\r\nGRIDSIZE= " + std::to_string(c.w) + " x " + std::to_string(c.h) +
                                 "\r\nDIFFICULTY= 0\r\n";
        EXPECT_EQ(file.substr(0, head.size()), head);
    }
}

TEST(Generate, BadInputWritesNothing) {
    struct Case { std::string args; int status; };
    // Rejected: a width of 1, a height of 100, black at 101 and -1, type 6, an unknown type name,
    // a missing seed, a size without "x", a non-numeric black value, a negative seed and an
    // unknown option.
    const Case cases[] = {
        {"--size 1x10 --black 50 --type 1 --seed 1", 2},  {"--size 10x100 --black 50 --type 1 --seed 1", 2},
        {"--size 10x10 --black 101 --type 1 --seed 1", 2}, {"--size 10x10 --black -1 --type 1 --seed 1", 2},
        {"--size 10x10 --black 50 --type 6 --seed 1", 2},  {"--size 10x10 --black 50 --type Circles --seed 1", 2},
        {"--size 10x10 --black 50 --type 1", 2},           {"--size 10 --black 50 --type 1 --seed 1", 2},
        {"--size 10x10 --black lots --type 1 --seed 1", 2}, {"--size 10x10 --black 50 --type 1 --seed -3", 2},
        {"--size 10x10 --black 50 --type 1 --seed 1 --shiny", 2},
    };
    for (const Case& c : cases) {
        Tool t;
        const Outcome r = t.run("generate " + c.args + " '" + t.path("out.tsl") + "'");
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_FALSE(t.exists("out.tsl")) << c.args;
        // Exactly one newline means the error is a single-line message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    Tool t;
    EXPECT_EQ(t.run("generate --size 10x10 --black 50 --type 1 --seed 1").status, 2); // no output file
    // A folder that does not exist is a runtime failure (exit 1), not a usage error, and the
    // message names the path.
    const Outcome r = t.run("generate --size 10x10 --black 50 --type 1 --seed 1 '" + t.path("no/such/dir/out.tsl") + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("no/such/dir/out.tsl: cannot create"), std::string::npos) << r.err;
}

// What the image dialog makes of the picture, sampled in-process.
std::string converted(const Tool& t, const std::string& picture, int w, int h, int tol, bool inv, int method,
                      uint32_t seed, const std::string& name) {
    // Repeats the conversion in-process. It loads the picture, samples it into tempblock with the
    // tolerance and inversion, and fixes ambiguities with the seeded generator unless method is
    // negative. It then clears the information and sets the name.
    QImage bitmap;
    QString error;
    EXPECT_TRUE(loadpicturefile(QString::fromStdString(picture), bitmap, error));
    Shell shell;
    auto g = std::make_unique<Game>();
    g->shell = &shell;
    makegridfromimage(pixelview(bitmap), g->tempblock, w, h, tol, inv);
    if (method >= 0) {
        srand(*g, seed);
        g->settings.fixbyadd = method;
        fixambiguities(*g, w, h, g->tempblock);
    }
    // The name is set after clearnonoinfo, so the clearing does not wipe it.
    clearnonoinfo(*g);
    g->info.name = name;
    return puzzlebytes(*g, t, w, h, g->tempblock);
}

TEST(Convert, WritesThePictureAsAPuzzle) {
    struct Case { std::string options; int w, h, tol; bool inv; int method; uint32_t seed; };
    // Cases without --tolerance or --invert expect 50 and no inversion. For example, --width 30 on
    // a 200 x 100 picture gives 30 x (30 * 100 / 200) = 30 x 15.
    const Case cases[] = {
        {"--size 20x10", 20, 10, 50, false, -1, 0},
        {"--width 30", 30, 15, 50, false, -1, 0}, // 200 x 100 keeps its proportions
        {"--size 8x8 --invert --tolerance 70", 8, 8, 70, true, -1, 0},
        {"--size 10x10 --fix move --seed 9", 10, 10, 50, false, FIX_MOVE, 9},
        {"--size 10x10 --fix add --seed 9", 10, 10, 50, false, FIX_ADD, 9},
        {"--size 10x10 --fix remove --seed 2", 10, 10, 50, false, FIX_REMOVE, 2},
    };
    for (const Case& c : cases) {
        Tool t;
        const std::string pic = t.picture("shape.bmp", 200, 100, QRect(30, 20, 90, 50), "bmp");
        const Outcome r = t.run("convert " + c.options + " '" + pic + "' '" + t.path("out.tsl") + "'");
        ASSERT_EQ(r.status, 0) << c.options << ": " << r.err;
        // The expected name "shape" is the picture's file name without its extension.
        EXPECT_EQ(wholefile(t.path("out.tsl")), converted(t, pic, c.w, c.h, c.tol, c.inv, c.method, c.seed, "shape"))
            << c.options;
    }
}

// A width of 40 on a 100 x 300 picture would need 120 rows. The height is capped at 99, and the
// width follows: 99 * 100 / 300 = 33. The 25 bytes cover the name line and the GRIDSIZE line.
TEST(Convert, TallPictureByWidthIsLimitedTo99Rows) {
    Tool t;
    const std::string pic = t.picture("tall.png", 100, 300, QRect(0, 0, 50, 300));
    ASSERT_EQ(t.run("convert --width 40 '" + pic + "' '" + t.path("out.tsl") + "'").status, 0);
    EXPECT_EQ(wholefile(t.path("out.tsl")).substr(0, 25), "tall\r\nGRIDSIZE= 33 x 99\r\n");
}

TEST(Convert, RefusesToWriteOverItsPicture) {
    Tool t;
    const std::string pic = t.picture("ok.png", 20, 20, QRect(0, 0, 5, 5));
    const std::string before = wholefile(pic);
    // The second path names the same file through "./", so the tool must compare the files
    // themselves, not the strings.
    for (const std::string& out : {pic, t.path("./ok.png")}) {
        const Outcome r = t.run("convert --size 10x10 '" + pic + "' '" + out + "'");
        EXPECT_EQ(r.status, 2) << out;
        EXPECT_NE(r.err.find("OUT is the picture IN"), std::string::npos) << r.err;
        EXPECT_EQ(wholefile(pic), before);
    }
}

TEST(Convert, BadInputWritesNothing) {
    Tool t;
    const std::string pic = t.picture("ok.png", 20, 20, QRect(0, 0, 5, 5));
    {
        std::ofstream(t.path("junk.gif")) << "GIF? no";
        std::ofstream(t.path("art.wmf")) << "whatever";
    }
    struct Case { std::string args; int status; std::string says; };
    // The folder path itself and /dev/zero must both be refused as "not a picture file".
    // Out-of-range sizes and tolerances are usage errors, as are --fix without --seed, --seed
    // without --fix, both --size and --width, neither of them, and "10by10".
    const Case cases[] = {
        {"--size 10x10 '" + t.path("missing.png") + "'", 1, "not found"},
        {"--size 10x10 '" + t.path("junk.gif") + "'", 1, "not a picture"},
        {"--size 10x10 '" + t.path("art.wmf") + "'", 1, "metafile"},
        {"--size 10x10 '" + t.path("") + "'", 1, "not a picture file"},
        {"--size 10x10 '/dev/zero'", 1, "not a picture file"},
        {"--size 1x10 '" + pic + "'", 2, "2..99"},
        {"--width 100 '" + pic + "'", 2, "2..99"},
        {"--size 10x10 --tolerance 101 '" + pic + "'", 2, "tolerance"},
        {"--size 10x10 --fix sideways --seed 1 '" + pic + "'", 2, "sideways"},
        {"--size 10x10 --fix move '" + pic + "'", 2, "usage"},
        {"--size 10x10 --seed 4 '" + pic + "'", 2, "usage"},
        {"--size 10x10 --width 10 '" + pic + "'", 2, "usage"},
        {"'" + pic + "'", 2, "usage"},
        {"--size 10by10 '" + pic + "'", 2, "usage"},
    };
    for (const Case& c : cases) {
        const Outcome r = t.run("convert " + c.args + " '" + t.path("out.tsl") + "'");
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_FALSE(t.exists("out.tsl")) << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

} // namespace
} // namespace tessels
