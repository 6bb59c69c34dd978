// SPDX-License-Identifier: GPL-3.0-or-later
// The "Create Game From Image" dialog: the preview against the tool's convert,
// loading, the ratio rule, Fix Now, Play, Edit, and what Cancel and failures leave.
#include "dialogs_support.h"

#include "engine/engine.h"
#include "files/files.h"
#include "making/making.h"
#include "ui/dialogs.h"
#include "ui/dialogs/imagedialog.h"
#include "ui/dialogs/infodialog.h"
#include "ui/dialogs/newgamedialog.h"
#include "ui/dialogs/progressdialog.h"
#include "ui/dialogs/randomdialog.h"
#include "solver/solver.h"
#include "ui/verdictline.h"
#include "ui/grid/paint.h"
#include "ui/verdict.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QRadialGradient>
#include <QSlider>
#include <QTest>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>

namespace tessels {
namespace {

// Replaces the text of a size field by typing.
void typeinto(SizeBox* box, const QString& text) {
    // Selecting all and deleting first leaves the field empty, so the typed characters replace the
    // old value instead of being added to it; typing by key events lets the field react as it does
    // to a user, and an empty `text` leaves the field empty.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Writes the top-left w x h cells as one string per row, '#' for CELL_BLACK and '.' for any other
// cell. The grid is indexed [x][y], so the outer loop runs over y to build rows, and comparing two
// such vectors shows which row differs when a check fails.
std::vector<std::string> rows(const Grid& grid, int w, int h) {
    std::vector<std::string> out;
    for (int y = 0; y < h; y++) {
        std::string r;
        for (int x = 0; x < w; x++) r += grid[x][y] == CELL_BLACK ? '#' : '.';
        out.push_back(r);
    }
    return out;
}

// A w x h picture with shades, so that the tolerance matters: a colour ramp from left
// to right, a dark disc, a black bar, and over the top half black speckles on white in
// 3-pixel squares (which give ambiguities to fix). With `alpha` the right half is transparent.
QString drawpicture(const DialogWorld& w, const QString& name, int width, int height, bool alpha = false) {
    // Only ARGB32 keeps an alpha channel, so the transparent right half exists only when `alpha`
    // is set; RGB32 ignores the alpha given below.
    QImage img(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int x = 0; x < width; x++)
        for (int y = 0; y < height; y++) {
            // The ramp runs from 0 at the left column to 255 at the right. For a width of 200, x =
            // 100 gives 255 * 100 / 199 = 128 and x = 199 gives 255. The max(1, ...) keeps a
            // picture one pixel wide from dividing by zero.
            const int v = 255 * x / std::max(1, width - 1);
            img.setPixel(x, y, qRgba(v, (v + 40) % 256, 255 - v, alpha && x > width / 2 ? 0 : 255));
            // The value depends only on x / 3 and y / 3, so each 3 x 3 block of pixels gets one
            // value, which makes the speckles square. It uses no random source, so every run draws
            // the same picture.
            const uint32_t speck = (uint32_t(x / 3) * 2654435761u) ^ (uint32_t(y / 3) * 40503u + 12345u);
            // In the top half about one block in three turns black and the rest white, replacing
            // the ramp there. qRgb sets full alpha, so this half stays opaque even in a
            // transparent picture.
            if (y < height / 2) img.setPixel(x, y, (speck >> 7) % 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
    QPainter p(&img);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 60));
    // The dark disc starts at half height, in the lower half below the speckles, and spans half
    // the width and a quarter of the height.
    p.drawEllipse(QRect(width / 5, height / 2, width / 2, height / 4));
    p.setBrush(Qt::black);
    // The black bar starts at three quarters of the height; max(1, ...) keeps it at least one
    // pixel tall when the picture is under 10 pixels high.
    p.drawRect(QRect(0, height * 3 / 4, width * 2 / 3, std::max(1, height / 10)));
    p.end();
    // The picture is saved inside the test's temporary folder, and its format follows the suffix
    // of `name` (.png, .bmp or .jpg). A failed save marks the test as failed, but the path is
    // still returned.
    const QString path = QDir(w.dir.path()).filePath(name);
    EXPECT_TRUE(img.save(path));
    return path;
}

// Loads a drawn picture "p.png" of pw x ph pixels into the dialog and types the puzzle's
// width and height; false when the picture did not load.
bool loadsized(const DialogWorld& w, ImageDialog& d, int pw, int ph, const QString& width, const QString& height) {
    // The picture is loaded before the sizes are typed, because loading resets the height to keep
    // the picture's shape. Typing afterwards sets both fields to the given values.
    if (!d.loadfile(drawpicture(w, "p.png", pw, ph))) return false;
    typeinto(d.widthBox(), width);
    typeinto(d.heightBox(), height);
    return true;
}

// Runs tessels-tool with `args`; its exit status.
int runtool(const std::string& args) {
    // Runs through the shell with all output thrown away. Callers put paths in single quotes. When
    // the tool does not end by exit, for example after a signal, the result is -1, so a crash
    // never counts as status 0.
    const int rc = std::system((std::string(TESSELS_TOOL) + " " + args + " > /dev/null 2>&1").c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

// The solution grid of the puzzle file at `path`, row by row.
std::vector<std::string> puzzlerows(const std::string& path) {
    // A fresh game with a silent shell loads the file, so no message appears and no dialog's game
    // is touched. The error text is added to a failing check, and the rows come from realblock,
    // the puzzle's solution.
    Shell quiet;
    auto g = makegame();
    g->shell = &quiet;
    std::string error;
    EXPECT_TRUE(loadpuzzlefile(*g, path, &error)) << error;
    return rows(g->realblock, g->xblocks, g->yblocks);
}

TEST(ImageDialog, OpensWithTheSettingsAndNoPicture) {
    DialogWorld w;
    // These values differ from the defaults, so the checks below show that the dialog reads its
    // fields from the game.
    w.g->xblocks = 17;
    w.g->yblocks = 9;
    w.g->settings.tolerance = 35;
    w.g->settings.fixambigs = 0;
    ImageDialog d(*w.shell, nullptr);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Create Game From Image");
    EXPECT_EQ(d.widthBox()->value(), 17);
    EXPECT_EQ(d.heightBox()->value(), 9);
    EXPECT_EQ(d.toleranceSlider()->value(), 35);
    EXPECT_EQ(d.toleranceLabel()->text(), "Tolerance: 35%");
    EXPECT_FALSE(d.fixBox()->isChecked());
    // With no picture loaded there is nothing to fix, so Fix Now is hidden, and Play, Edit and
    // Save are disabled.
    EXPECT_FALSE(d.fixNowButton()->isVisible());
    for (QPushButton* b : {d.playButton(), d.editButton(), d.saveButton()}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(d.loadButton()->isEnabled());
    // "No Image Loaded" is written in the middle of the framed view.
    const QImage img = d.pictureView()->grab().toImage();
    // The pixel at (5, 5) is taken as the view's background. The middle row, 10 pixels in from
    // each side, must contain at least one pixel of another colour, which is the text. The corner
    // pixel must be black, the frame.
    const QRgb face = img.pixel(5, 5);
    int inked = 0;
    for (int x = 10; x < img.width() - 10; x++) inked += img.pixel(x, img.height() / 2) != face;
    EXPECT_GT(inked, 0);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
}

// The preview is exactly the grid that the tool's convert writes for the same picture
// and settings, fix included when the generator starts from the same seed.
TEST(ImageDialog, PreviewIsWhatTheToolConverts) {
    // A case gives the picture to draw, the values to enter in the dialog, and the same values as
    // tool options. A method of -1 means no fix, and `seed` is used only with a fix.
    struct Case {
        const char* file; int pw, ph; bool alpha;
        const char* width; const char* height; // height "" keeps the proportions
        int tolerance; bool invert; int method; uint32_t seed;
        std::string options;
    };
    // The cases cover both fields typed, width only with the shape kept, a tall picture, BMP with
    // Invert, a lossy JPEG at 99 x 99, a transparent picture at a size that differs from its
    // shape, and each fix method with its own seed.
    const Case cases[] = {
        {"ramp.png", 200, 100, false, "20", "10", 50, false, -1, 0, "--size 20x10"},
        {"ramp.png", 200, 100, false, "30", "", 50, false, -1, 0, "--width 30"},
        {"tall.png", 90, 300, false, "40", "", 62, false, -1, 0, "--width 40 --tolerance 62"},
        {"ramp.bmp", 120, 80, false, "8", "8", 70, true, -1, 0, "--size 8x8 --invert --tolerance 70"},
        {"ramp.jpg", 333, 200, false, "99", "99", 41, false, -1, 0, "--size 99x99 --tolerance 41"},
        {"clear.png", 160, 160, true, "23", "31", 55, false, -1, 0, "--size 23x31 --tolerance 55"},
        {"ramp.png", 200, 100, false, "25", "17", 35, false, FIX_MOVE, 9, "--size 25x17 --tolerance 35 --fix move --seed 9"},
        {"ramp.png", 200, 100, false, "18", "14", 50, false, FIX_REMOVE, 2, "--size 18x14 --fix remove --seed 2"},
        {"ramp.png", 200, 100, false, "14", "9", 60, false, FIX_ADD, 77, "--size 14x9 --tolerance 60 --fix add --seed 77"},
        {"ramp.png", 200, 100, false, "30", "20", 45, false, FIX_PROVE, 5, "--size 30x20 --tolerance 45 --fix prove --seed 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        DialogWorld w;
        const QString pic = drawpicture(w, c.file, c.pw, c.ph, c.alpha);
        const std::string out = QDir(w.dir.path()).filePath("out.tsl").toStdString();
        // The tool converts first; a failure stops this case, so the dialog is never compared
        // against a file that was not written.
        ASSERT_EQ(runtool("convert " + c.options + " '" + pic.toStdString() + "' '" + out + "'"), 0);
        const std::vector<std::string> expected = puzzlerows(out);
        // Both colours, so that the comparison says something.
        std::string all;
        for (const std::string& r : expected) all += r;
        EXPECT_NE(all.find('#'), std::string::npos);
        EXPECT_NE(all.find('.'), std::string::npos);
        if (c.method >= 0) {
            // The fix changed the picture: the comparison covers it.
            const std::string plain = QDir(w.dir.path()).filePath("plain.tsl").toStdString();
            // Cutting the options at " --fix" drops the method and seed: "--size 25x17 --tolerance
            // 35 --fix move --seed 9" becomes "--size 25x17 --tolerance 35". The unfixed grid must
            // differ from the expected one, which shows that the comparison covers the fix.
            const std::string options = c.options.substr(0, c.options.find(" --fix"));
            ASSERT_EQ(runtool("convert " + options + " '" + pic.toStdString() + "' '" + plain + "'"), 0);
            EXPECT_NE(puzzlerows(plain), expected);
        }

        ImageDialog d(*w.shell, nullptr);
        d.show();
        // The width is typed before loading, so loading works out the height from it. For 200 x
        // 100 at width 20 that is 10. When the case's height is empty, that computed height stays.
        typeinto(d.widthBox(), c.width);
        ASSERT_TRUE(d.loadfile(pic)); // keeps the proportions at the typed width
        if (*c.height) typeinto(d.heightBox(), c.height);
        d.toleranceSlider()->setValue(c.tolerance);
        if (c.invert) QTest::mouseClick(d.invertBox(), Qt::LeftButton);
        if (c.method >= 0) {
            // The game's generator gets the same seed that the tool got through --seed, and
            // fixbyadd selects the same method. Both must be set before the click, since Fix Now
            // draws from that generator.
            srand(*w.g, c.seed);
            w.g->settings.fixbyadd = c.method;
            QTest::mouseClick(d.fixNowButton(), Qt::LeftButton);
            EXPECT_TRUE(d.isfixed());
            EXPECT_TRUE(d.fixNowButton()->isVisible()) << "the fix changed the picture: another may change more";
            // Once Fix Now has run, the "fix" box is disabled.
            EXPECT_FALSE(d.fixBox()->isEnabled());
        }
        EXPECT_EQ(rows(d.preview(), d.previewwidth(), d.previewheight()), expected);
    }
}

TEST(ImageDialog, LoadButtonOpensThePictureFileDialogInImagedir) {
    DialogWorld w;
    const QString pic = drawpicture(w, "shape.png", 200, 100);
    QDir(w.dir.path()).mkpath("elsewhere");
    // The stored folder is a subfolder, not the picture's folder, so the file dialog's start
    // folder shows that imagedir is used.
    w.g->settings.imagedir = QDir(w.dir.path()).filePath("elsewhere").toStdString();
    ImageDialog d(*w.shell, nullptr);
    d.show();
    typeinto(d.widthBox(), "30");
    QString title, startdir;
    QStringList filters;
    // The handler is installed before the click that opens the file dialog. It records the title,
    // the start folder and the filters, then picks the picture and accepts.
    whenmodal(
        [&](QWidget* m) {
            auto* f = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(f, nullptr);
            title = f->windowTitle();
            startdir = f->directory().absolutePath();
            filters = f->nameFilters();
            f->selectFile(pic);
            // QFileDialog's accept is protected. Calling it through QDialog, where it is public,
            // still runs the file dialog's own override, because the call is virtual.
            static_cast<QDialog*>(f)->accept();
        },
        &d);
    QTest::mouseClick(d.loadButton(), Qt::LeftButton);
    EXPECT_EQ(title, "Open Picture File");
    EXPECT_EQ(startdir, QDir(w.dir.path()).filePath("elsewhere"));
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_TRUE(filters.first().startsWith("Supported File Types"));
    // After loading, imagedir is the picture's folder, so the next Load starts there.
    EXPECT_EQ(w.g->settings.imagedir.str(), QFileInfo(pic).absolutePath().toStdString());
    // The height keeps the picture's shape: 30 * 100 / 200 = 15.
    EXPECT_EQ(d.heightBox()->value(), 15); // 200 x 100 at width 30
    EXPECT_EQ(d.previewwidth(), 30);
    EXPECT_EQ(d.previewheight(), 15);
    EXPECT_TRUE(d.fixNowButton()->isVisible());
    for (QPushButton* b : {d.playButton(), d.editButton(), d.saveButton()}) EXPECT_TRUE(b->isEnabled());
}

TEST(ImageDialog, OriginalSizeRatioKeepsThePicturesShape) {
    // The height is first typed as 5, and the ratio button must replace it. 100 x 300 at width 40
    // would need a height of 120, so the result is 33 x 99. 1000 x 10 at width 50 gives 50 x 2.
    struct Case { int pw, ph; const char* width; int w, h; };
    const Case cases[] = {
        {200, 100, "30", 30, 15}, {100, 300, "40", 33, 99}, {100, 100, "7", 7, 7}, {1000, 10, "50", 50, 2},
    };
    for (const Case& c : cases) {
        DialogWorld w;
        ImageDialog d(*w.shell, nullptr);
        d.show();
        ASSERT_TRUE(loadsized(w, d, c.pw, c.ph, c.width, "5"));
        QTest::mouseClick(d.ratioButton(), Qt::LeftButton);
        EXPECT_EQ(d.widthBox()->value(), c.w) << c.pw << " x " << c.ph;
        EXPECT_EQ(d.heightBox()->value(), c.h) << c.pw << " x " << c.ph;
        EXPECT_EQ(d.previewheight(), c.h);
    }
}

TEST(ImageDialog, PictureViewKeepsTheShapeCentred) {
    // In a 151 x 151 view a 100 x 200 picture is drawn 74 wide and 149 tall, with one frame pixel
    // above and below. It starts at x = 39, which leaves 38 pixels on the right. A 50 x 50 picture
    // is scaled up to the full 149 x 149.
    struct Case { QSize picture; QRect drawn; };
    const Case cases[] = {
        {{100, 200}, {39, 1, 74, 149}},
        {{200, 100}, {1, 39, 149, 74}},
        {{50, 50}, {1, 1, 149, 149}},
    };
    for (const Case& c : cases) EXPECT_EQ(ImageView::drawnrect(QSize(151, 151), c.picture), c.drawn);
}

TEST(ImageDialog, RebuildingAfterFixNowClearsTheFixAndShowsFixNowAgain) {
    DialogWorld w;
    ImageDialog d(*w.shell, nullptr);
    d.show();
    typeinto(d.widthBox(), "20");
    ASSERT_TRUE(d.loadfile(drawpicture(w, "p.png", 200, 100)));
    QTest::mouseClick(d.fixNowButton(), Qt::LeftButton);
    ASSERT_TRUE(d.isfixed());
    // Any change of tolerance rebuilds the preview from the picture. The rebuild drops the fix,
    // shows Fix Now again and enables the "fix" box again.
    d.toleranceSlider()->setValue(d.toleranceSlider()->value() + 10);
    EXPECT_FALSE(d.isfixed());
    EXPECT_TRUE(d.fixNowButton()->isVisible());
    EXPECT_TRUE(d.fixBox()->isEnabled());
    // The label follows the slider with the new value.
    EXPECT_EQ(d.toleranceLabel()->text(), QString("Tolerance: %1%").arg(d.toleranceSlider()->value()));
}

// Play and Edit start the preview (fixed when the box is ticked and Fix Now has not
// run) at the fields' size and close; the settings are kept.
TEST(ImageDialog, PlayAndEditStartThePreview) {
    for (bool editor : {false, true}) {
        for (bool fix : {false, true}) {
            SCOPED_TRACE(std::string(editor ? "Edit" : "Play") + (fix ? " with fix" : ""));
            DialogWorld w;
            Game& g = *w.g;
            // The old name and file are set so that the checks below can show the dialog clearing
            // them for the new game.
            g.info.name = "Old puzzle";
            g.info.file = "old.tsl";
            g.settings.fixbyadd = FIX_MOVE;
            const QString pic = drawpicture(w, "p.png", 200, 100);
            const std::string out = QDir(w.dir.path()).filePath("out.tsl").toStdString();
            // The tool's fix uses the move method and seed 5, to match the game's FIX_MOVE setting
            // and the srand call before the click.
            ASSERT_EQ(runtool("convert --size 16x11 --tolerance 45 " + std::string(fix ? "--fix move --seed 5 " : "") +
                              "'" + pic.toStdString() + "' '" + out + "'"),
                      0);
            ImageDialog d(*w.shell, nullptr);
            d.show();
            ASSERT_TRUE(d.loadfile(pic));
            typeinto(d.widthBox(), "16");
            typeinto(d.heightBox(), "11");
            d.toleranceSlider()->setValue(45);
            d.fixBox()->setChecked(fix);
            // Seeding just before Play matters because, with the box ticked, the fix runs inside
            // Play and draws from this generator.
            srand(g, 5);
            QTest::mouseClick(editor ? d.editButton() : d.playButton(), Qt::LeftButton);
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(g.playing, editor ? PLAY_EDITOR : PLAY_PUZZLE);
            EXPECT_EQ(g.xblocks, 16);
            EXPECT_EQ(g.yblocks, 11);
            EXPECT_EQ(g.settings.tolerance, 45);
            EXPECT_EQ(g.settings.fixambigs, fix ? 1 : 0);
            EXPECT_TRUE(g.info.name.empty());
            EXPECT_TRUE(g.info.file.empty());
            // The editor gets the picture in block, its drawing grid. Play puts it in realblock,
            // the solution.
            EXPECT_EQ(rows(editor ? g.block : g.realblock, 16, 11), puzzlerows(out));
            // The dialog's own preview stays unfixed: it differs from the tool's output exactly
            // when the box was ticked, because the fix went only into the started game.
            EXPECT_EQ(rows(d.preview(), 16, 11) != puzzlerows(out), fix); // the fix changed something
            if (!editor) {
                EXPECT_EQ(g.gametype, GAME_IMAGE);
                // The player's grid is compared with a default Grid over the same 16 x 11 cells.
                EXPECT_EQ(rows(g.block, 16, 11), rows(Grid{}, 16, 11)); // the player's grid starts empty
            }
        }
    }
}

TEST(ImageDialog, FixNowThenPlayFixesOnce) {
    DialogWorld w;
    Game& g = *w.g;
    g.settings.fixbyadd = FIX_MOVE;
    ImageDialog d(*w.shell, nullptr);
    d.show();
    ASSERT_TRUE(loadsized(w, d, 200, 100, "25", "17"));
    d.toleranceSlider()->setValue(35);
    // The box is ticked before Fix Now runs, because Fix Now disables it.
    d.fixBox()->setChecked(true);
    srand(g, 9);
    // Fix Now uses seed 9. Play must not fix a second time, so the started puzzle must equal this
    // once-fixed preview.
    QTest::mouseClick(d.fixNowButton(), Qt::LeftButton);
    const std::vector<std::string> fixedonce = rows(d.preview(), 25, 17);
    QTest::mouseClick(d.playButton(), Qt::LeftButton);
    EXPECT_EQ(g.playing, PLAY_PUZZLE);
    EXPECT_EQ(rows(g.realblock, 25, 17), fixedonce);
}

// Fix Now stays while a fix changes the preview, and the verdict is always that of the
// preview as it now is.
TEST(ImageDialog, FixNowStaysWhileAFixChangesThePreviewAndTheVerdictFollows) {
    for (int method : {FIX_REMOVE, FIX_ADD, FIX_MOVE}) {
        SCOPED_TRACE(method);
        DialogWorld w;
        Game& g = *w.g;
        g.settings.fixbyadd = method;
        ImageDialog d(*w.shell, nullptr);
        d.show();
        ASSERT_TRUE(loadsized(w, d, 200, 100, "30", "20"));
        srand(g, 3);
        int clicks = 0;
        bool changedonce = false;
        // The 20-click limit ends the loop even if the button never hides.
        while (d.fixNowButton()->isVisible() && clicks < 20) {
            const std::vector<std::string> before = rows(d.preview(), 30, 20);
            QTest::mouseClick(d.fixNowButton(), Qt::LeftButton);
            clicks++;
            const bool changed = rows(d.preview(), 30, 20) != before;
            changedonce = changedonce || changed;
            if (!changed) {
                EXPECT_FALSE(d.fixNowButton()->isVisible()) << "a fix that changed nothing hides it";
            }
            EXPECT_TRUE(d.isfixed());
            EXPECT_FALSE(d.fixBox()->isEnabled());
            // The verdict is computed in the background, so the loop waits for that run to end
            // before reading the label.
            QTRY_VERIFY(!d.verdict()->running());
            // The line is the solver's verdict on the preview shown.
            std::vector<uint8_t> pic;
            // The picture is flattened row by row, y outside and x inside, with 1 for a black
            // cell. The solver's verdict on it must give the same text as the dialog's line.
            for (int y = 0; y < 20; y++)
                for (int x = 0; x < 30; x++) pic.push_back(d.preview()[x][y] == CELL_BLACK);
            const solver::Result r = solver::solve(solver::cluesof(pic, 30, 20));
            EXPECT_EQ(d.verdictLabel()->text().toStdString(), solver::verdictline(r)) << "after fix " << clicks;
            if (r.verdict == solver::Verdict::Unique) {
                EXPECT_FALSE(d.fixNowButton()->isVisible()) << "nothing to fix in a unique picture";
            }
        }
        EXPECT_TRUE(changedonce) << "the speckles have ambiguities to fix";
        EXPECT_FALSE(d.fixNowButton()->isVisible()) << "in the end no fix changes anything";
    }
}

// A preview with no black cell has no clues: Play refuses it with a message and the
// dialog stays; Edit opens it (the editor can draw on it).
TEST(ImageDialog, AnAllWhitePreviewIsRefusedAtPlay) {
    DialogWorld w;
    Game& g = *w.g;
    const QString pic = QDir(w.dir.path()).filePath("white.png");
    QImage white(40, 40, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(pic));
    ImageDialog d(*w.shell, nullptr);
    d.show();
    ASSERT_TRUE(d.loadfile(pic));
    const int playingbefore = g.playing;
    QString caption, text;
    // The handler accepts any modal. It reads the text only when the modal is a message box, and
    // closes it either way.
    whenmodal([&](QWidget* m) {
        caption = m->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(m)) text = box->text();
        m->close();
    }, &d);
    QTest::mouseClick(d.playButton(), Qt::LeftButton);
    EXPECT_EQ(caption, "Create Game From Image");
    EXPECT_EQ(text, ImageDialog::BLANKREFUSAL);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(g.playing, playingbefore);
    // Inverted it is all black, which plays.
    QTest::mouseClick(d.invertBox(), Qt::LeftButton);
    QTest::mouseClick(d.playButton(), Qt::LeftButton);
    EXPECT_EQ(g.playing, PLAY_PUZZLE);
    EXPECT_FALSE(d.isVisible());
    // The editor takes a white picture.
    ImageDialog e(*w.shell, nullptr);
    e.show();
    if (e.invertBox()->isChecked()) QTest::mouseClick(e.invertBox(), Qt::LeftButton);
    QTest::mouseClick(e.editButton(), Qt::LeftButton);
    EXPECT_EQ(g.playing, PLAY_EDITOR);
}

// Invert is kept like the size and the tolerance: taken at Play and Edit, shown on opening.
TEST(ImageDialog, InvertIsRememberedForTheNextOpening) {
    DialogWorld w;
    Game& g = *w.g;
    const QString pic = drawpicture(w, "p.png", 200, 100);
    for (bool invert : {true, false}) {
        SCOPED_TRACE(invert);
        ImageDialog d(*w.shell, nullptr);
        d.show();
        ASSERT_TRUE(d.loadfile(pic));
        // The box opens with the remembered value, so it is clicked only when that value differs
        // from this round's.
        if (d.invertBox()->isChecked() != invert) QTest::mouseClick(d.invertBox(), Qt::LeftButton);
        const std::vector<std::string> shown = rows(d.preview(), d.previewwidth(), d.previewheight());
        QTest::mouseClick(d.playButton(), Qt::LeftButton);
        EXPECT_EQ(g.settings.imageinvert, invert ? 1 : 0);
        // A dialog built afterwards reads Invert from the settings and rebuilds its preview from
        // the same picture, so it shows the same grid.
        ImageDialog again(*w.shell, nullptr);
        EXPECT_EQ(again.invertBox()->isChecked(), invert);
        EXPECT_EQ(rows(again.preview(), again.previewwidth(), again.previewheight()), shown)
            << "the preview is built with the remembered Invert";
    }
    // Cancel keeps nothing.
    ImageDialog d(*w.shell, nullptr);
    d.show();
    QTest::mouseClick(d.invertBox(), Qt::LeftButton);
    QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
    EXPECT_EQ(g.settings.imageinvert, 0);
}

// Where two solutions of a large preview differ, the marks are a few pixels wide however
// small the cells are.
TEST(ImageDialog, DifferingCellsShowInALargePreview) {
    DialogWorld w;
    // At a 90 x 90 size each pixel of the 90 x 90 picture is one cell.
    w.g->xblocks = w.g->yblocks = 90;
    // Two black pixels on a diagonal in a white picture: four cells that may swap.
    QImage img(90, 90, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setPixel(30, 40, qRgb(0, 0, 0));
    img.setPixel(31, 41, qRgb(0, 0, 0));
    const QString path = QDir(w.dir.path()).filePath("two.png");
    ASSERT_TRUE(img.save(path));
    ImageDialog d(*w.shell, nullptr);
    d.show();
    ASSERT_TRUE(d.loadfile(path));
    ASSERT_EQ(d.previewwidth(), 90);
    QTRY_VERIFY(!d.verdict()->running());
    // The two diagonal black cells give the same clues as the opposite diagonal, so the two
    // solutions differ in exactly four cells.
    ASSERT_EQ(d.verdict()->differences().size(), 4u);
    const QImage shot = d.previewGrid()->grab().toImage();
    for (int i : d.verdict()->differences()) {
        // A difference index counts row by row, so i % 90 is the column and i / 90 the row. The 5
        // x 5 pixels around the cell's centre must be at least 20 of 25 reddish.
        const QRect cell = miniblockrect(d.previewGrid()->size(), i % 90, i / 90, 90, 90, false);
        SCOPED_TRACE(i);
        int red = 0;
        for (int y = cell.center().y() - 2; y <= cell.center().y() + 2; y++)
            for (int x = cell.center().x() - 2; x <= cell.center().x() + 2; x++) {
                const QColor c = shot.pixelColor(x, y);
                red += c.red() > 200 && c.green() < 190 && c.blue() < 190;
            }
        EXPECT_GE(red, 20) << "a 5 x 5 mark, mostly red, at the cell";
    }
}

// The game in progress, before the dialog acts, with the fields the dialog's own
// work may change (the folder of pictures, the generator, the scratch grid, the
// cancel flag) taken from `after` so that everything else must be identical.
void expectsamegame(const Game& after, Game& before) {
    // The fields that the dialog's own work may change are copied from `after` into `before`. The
    // comparison then covers everything else.
    before.settings.imagedir = after.settings.imagedir;
    before.randstate = after.randstate;
    before.cancel = after.cancel;
    copygrid(before.tempblock, after.tempblock);
    // The grid, the play state and the name are compared first because their failures are
    // readable. The final memcmp requires every byte of the Game to match.
    EXPECT_EQ(gridrows(after, after.realblock), gridrows(before, before.realblock));
    EXPECT_EQ(after.playing, before.playing);
    EXPECT_EQ(after.info.name.str(), before.info.name.str());
    EXPECT_EQ(std::memcmp(static_cast<const void*>(&after), static_cast<const void*>(&before), sizeof(Game)), 0);
}

std::unique_ptr<Game> gameinprogress(DialogWorld& w) {
    Game& g = *w.g;
    // A 5 x 3 puzzle in play, with a name, a file, a difficulty, a best time and settings that the
    // dialog could overwrite.
    setgrid(g, g.realblock, {"#.#.#", ".###.", "#...#"});
    g.playing = PLAY_PUZZLE;
    g.gametype = GAME_PUZZLE;
    g.info.name = "Old puzzle";
    g.info.file = "old.tsl";
    g.info.difficulty = 7;
    g.info.completed = 1234;
    g.settings.tolerance = 50;
    g.settings.fixambigs = 1;
    auto before = makegame();
    // A byte copy of the game makes the snapshot that expectsamegame compares byte for byte.
    std::memcpy(static_cast<void*>(before.get()), static_cast<const void*>(&g), sizeof(Game));
    return before;
}

TEST(ImageDialog, CancelLeavesTheGameUntouched) {
    DialogWorld w;
    auto before = gameinprogress(w);
    ImageDialog d(*w.shell, nullptr);
    d.show();
    // Every control is changed before Cancel: size, tolerance, Invert, the "fix" box and Fix Now.
    ASSERT_TRUE(loadsized(w, d, 200, 100, "40", "33"));
    d.toleranceSlider()->setValue(80);
    QTest::mouseClick(d.invertBox(), Qt::LeftButton);
    QTest::mouseClick(d.fixBox(), Qt::LeftButton);
    QTest::mouseClick(d.fixNowButton(), Qt::LeftButton);
    QTest::mouseClick(d.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    expectsamegame(*w.g, *before);
    // The picture stays for the next opening, which rebuilds its preview.
    ImageDialog again(*w.shell, nullptr);
    // The picture is kept, so Play is enabled at once. The preview is built at the game's 5 x 3,
    // not at the 40 x 33 that was typed before Cancel.
    EXPECT_TRUE(again.playButton()->isEnabled());
    EXPECT_EQ(again.previewwidth(), 5);
    EXPECT_EQ(again.previewheight(), 3);
}

TEST(ImageDialog, CancelledFixAtPlayStartsNothingAndStaysOpen) {
    DialogWorld w;
    auto before = gameinprogress(w);
    ImageDialog d(*w.shell, nullptr);
    d.show();
    // A 400 x 400 picture at 99 x 99 makes the fix at Play long enough to run under a progress
    // dialog that can be cancelled.
    ASSERT_TRUE(loadsized(w, d, 400, 400, "99", "99"));
    d.toleranceSlider()->setValue(45);
    d.fixBox()->setChecked(true);
    const std::vector<std::string> preview = rows(d.preview(), 99, 99);
    // The helper clicks Play and cancels the progress dialog that the fix opens.
    EXPECT_TRUE(clickandcancelprogress(d.playButton(), &d));
    EXPECT_TRUE(d.isVisible());
    EXPECT_NE(d.result(), QDialog::Accepted);
    // After cancelling, the preview is unchanged and not fixed, the dialog stays open, and the
    // game matches its snapshot.
    EXPECT_EQ(rows(d.preview(), 99, 99), preview);
    EXPECT_FALSE(d.isfixed());
    expectsamegame(*w.g, *before);
}

TEST(ImageDialog, CancelledFixNowKeepsThePreview) {
    DialogWorld w;
    ImageDialog d(*w.shell, nullptr);
    d.show();
    ASSERT_TRUE(loadsized(w, d, 400, 400, "99", "99"));
    d.toleranceSlider()->setValue(45);
    const std::vector<std::string> preview = rows(d.preview(), 99, 99);
    // Cancelling during Fix Now leaves the preview unchanged and not fixed, and Fix Now stays
    // available.
    EXPECT_TRUE(clickandcancelprogress(d.fixNowButton(), &d));
    EXPECT_EQ(rows(d.preview(), 99, 99), preview);
    EXPECT_FALSE(d.isfixed());
    EXPECT_TRUE(d.fixNowButton()->isVisible());
}

// A file that is missing, is no picture or is too large to decode gets a message
// captioned "Error"; the picture loaded before stays, and so does the game.
TEST(ImageDialog, UnreadablePictureIsReportedAndChangesNothing) {
    DialogWorld w;
    auto before = gameinprogress(w);
    const QString good = drawpicture(w, "good.png", 200, 100);
    const QString junk = QDir(w.dir.path()).filePath("junk.png");
    // The length is given explicitly, so every byte is kept. For the metafile and huge cases below
    // this matters because their data contains zero bytes, which would end a plain C string.
    w.writefile(junk, QByteArray("\x89PNG\r\n\x1a\n this is not a picture", 30));
    const QString empty = QDir(w.dir.path()).filePath("empty.gif");
    w.writefile(empty, QByteArray());
    const QString meta = QDir(w.dir.path()).filePath("drawing.wmf");
    w.writefile(meta, QByteArray("\xD7\xCD\xC6\x9A\0\0\0\0", 8));
    // A PNG header stating 40000 x 40000 pixels, more than the reader accepts.
    const QString huge = QDir(w.dir.path()).filePath("huge.png");
    w.writefile(huge, QByteArray("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00"
                                 "\x9c\x40\x00\x00\x9c\x40\x08\x06\x00\x00\x00\x51\x0c\x0e\x05"
                                 "\x00\x00\x00\x00IDAT\x35\xaf\x06\x1e", 45));
    struct Case { QString path; QString says; };
    // Each message must contain the given words. For the junk and empty files those words are the
    // file's name.
    const Case cases[] = {
        {QDir(w.dir.path()).filePath("missing.bmp"), "not found"},
        {huge, "too large"},
        {junk, "junk.png"},
        {empty, "empty.gif"},
        {meta, "metafile"},
    };
    ImageDialog d(*w.shell, nullptr);
    d.show();
    typeinto(d.widthBox(), "20");
    ASSERT_TRUE(d.loadfile(good));
    const std::vector<std::string> preview = rows(d.preview(), 20, 10);
    // The folder noted after the good load must survive every failed load.
    const std::string imagedir = w.g->settings.imagedir.str();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QString caption, text;
        whenmodal([&](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            text = box->text();
            box->accept();
        }, &d);
        // Each failure returns false and leaves the earlier preview, the enabled Play button and
        // imagedir as they were.
        EXPECT_FALSE(d.loadfile(c.path));
        EXPECT_EQ(caption, "Error");
        EXPECT_TRUE(text.contains(c.says)) << text.toStdString();
        EXPECT_EQ(rows(d.preview(), d.previewwidth(), d.previewheight()), preview);
        EXPECT_TRUE(d.playButton()->isEnabled());
        EXPECT_EQ(w.g->settings.imagedir.str(), imagedir);
    }
    expectsamegame(*w.g, *before);
}

TEST(ImageDialog, NoPictureYetLeavesPlayEditAndSaveOff) {
    DialogWorld w;
    ImageDialog d(*w.shell, nullptr);
    d.show();
    // The missing-file message is closed. With no earlier picture, the buttons stay off and Fix
    // Now stays hidden.
    whenmodal([](QWidget* m) { m->close(); }, &d);
    EXPECT_FALSE(d.loadfile(QDir(w.dir.path()).filePath("missing.png")));
    for (QPushButton* b : {d.playButton(), d.editButton(), d.saveButton()}) EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(d.fixNowButton()->isVisible());
}

// Save asks the new puzzle's information, then writes the preview at the fields' size
// as a puzzle file; the game in progress keeps its own information and file. Cancel in
// the information dialog saves nothing.
TEST(ImageDialog, SaveWritesThePreviewAndLeavesTheGame) {
    DialogWorld w;
    auto before = gameinprogress(w);
    ImageDialog d(*w.shell, nullptr);
    d.show();
    // The width is typed before loading, so loading works out the height: 21 * 130 / 210 = 13. The
    // height is then typed anyway.
    typeinto(d.widthBox(), "21");
    ASSERT_TRUE(d.loadfile(drawpicture(w, "castle.png", 210, 130)));
    typeinto(d.heightBox(), "13");
    d.toleranceSlider()->setValue(58);
    const QString target = w.puzzlepath("saved.tsl");
    QString infosize;
    // In the first round the information dialog is cancelled, so no file dialog opens and no file
    // is written.
    whenmodal([&](QWidget* m) {
        auto* info = qobject_cast<InfoDialog*>(m);
        ASSERT_NE(info, nullptr);
        infosize = info->sizeLabel()->text();
        EXPECT_TRUE(info->nameEdit()->text().isEmpty());
        QTest::mouseClick(info->cancelButton(), Qt::LeftButton);
    }, &d);
    QTest::mouseClick(d.saveButton(), Qt::LeftButton);
    EXPECT_EQ(infosize, "21 x 13");
    EXPECT_FALSE(QFile::exists(target));

    QString title;
    whenmodal([&](QWidget* m) {
        auto* info = qobject_cast<InfoDialog*>(m);
        ASSERT_NE(info, nullptr);
        info->nameEdit()->setText("castle");
        QTest::mouseClick(info->okButton(), Qt::LeftButton);
        // The handler for the file dialog is installed before OK is clicked, because OK in the
        // information dialog leads to "Save Puzzle".
        whenmodal([&](QWidget* m2) {
            auto* f = qobject_cast<QFileDialog*>(m2);
            ASSERT_NE(f, nullptr);
            title = f->windowTitle();
            f->selectFile(target);
            static_cast<QDialog*>(f)->accept();
        }, &d);
    }, &d);
    QTest::mouseClick(d.saveButton(), Qt::LeftButton);
    EXPECT_EQ(title, "Save Puzzle");
    // Save keeps the image dialog open.
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(puzzlerows(target.toStdString()), rows(d.preview(), 21, 13));
    PuzzleHeader h;
    ASSERT_TRUE(readpuzzleheader(target.toStdString(), h));
    EXPECT_EQ(h.name, "castle");
    EXPECT_EQ(h.width, 21);
    EXPECT_EQ(h.height, 13);
    EXPECT_EQ(w.g->drawstate, -1); // Save Puzzle ends any drag action
    // Save resets drawstate to -1, so the snapshot gets the same value and only that change is
    // excused.
    before->drawstate = -1;
    expectsamegame(*w.g, *before);
}

// Each preview cell is painted in the mini grid's block colour when black, white otherwise.
TEST(ImageDialog, PreviewGridPaintsThePreview) {
    DialogWorld w;
    // initbrushes fills the brushes that res() returns; the block colour is read from them.
    initbrushes(*w.g);
    ImageDialog d(*w.shell, nullptr);
    d.show();
    typeinto(d.widthBox(), "30");
    ASSERT_TRUE(d.loadfile(drawpicture(w, "p.png", 200, 140)));
    // 200 x 140 at width 30 gives a height of 30 * 140 / 200 = 21.
    ASSERT_EQ(d.previewheight(), 21);
    const QImage img = d.previewGrid()->grab().toImage();
    const QRgb block = res().miniblockbrush.color().rgb();
    int black = 0;
    for (int x = 0; x < 30; x++)
        for (int y = 0; y < 21; y++) {
            // Each cell is sampled at the centre of its rectangle, so grid lines and borders never
            // count.
            const QPoint centre = miniblockrect(d.previewGrid()->size(), x, y, 30, 21, false).center();
            const bool isblack = d.preview()[x][y] == CELL_BLACK;
            black += isblack;
            EXPECT_EQ(img.pixel(centre), isblack ? block : qRgb(255, 255, 255)) << x << ", " << y;
        }
    // The preview must hold both colours, so both branches of the check are exercised.
    EXPECT_GT(black, 0);
    EXPECT_LT(black, 30 * 21);
}
} // namespace
} // namespace tessels
