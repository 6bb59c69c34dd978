// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict line of puzzle makers: in the editor after each edit and under the
// preview of "Create Game From Image", checked on a worker thread; a newer edit
// cancels the older check; Show Differences frames the cells where two solutions differ.
#include "dialogs_support.h"
#include "shell_support.h"

#include "ui/verdictline.h"
#include "ui/dialogs/imagedialog.h"
#include "ui/grid/paint.h"
#include "ui/grid/widgets.h"
#include "ui/verdict.h"

#include <QAction>
#include <QLabel>
#include <QSlider>
#include <QThread>

#include <atomic>

namespace tessels {
namespace {

const char* UNIQUE = "Unique, solvable line by line";
const char* MULTIPLE = "2+ solutions: differing cells shown";
// The editor's line while Show Differences is off: it says where the differing cells are.
const char* HIDDEN = "2+ solutions: Show Differences marks them";

// The editor of a shown main window, drawn on by clicks on its cells.
struct EditorWorld : ShellWorld {
    EditorWorld() {
        g->settings.autosize = 0;
        g->xblocks = g->yblocks = 8;
        editor();
    }
    QWidget* cells() const { return shell->area->findChild<QWidget*>("gamewnd"); }
    QLabel* line() const { return shell->area->verdictlabel(); }
    // Clicks cell (x, y) with the primary button, which blackens a white cell.
    void draw(int x, int y) {
        const int B = g->settings.blocksize;
        QTest::mouseClick(cells(), Qt::LeftButton, Qt::NoModifier, QPoint(x * B + B / 2, y * B + B / 2));
    }
    // True when cell (x, y) shows the red frame of a difference.
    bool framed(int x, int y) const {
        const int B = g->settings.blocksize;
        return cells()->grab().toImage().pixelColor(x * B + 2, y * B + B / 2) == DIFFERENCECOLOUR;
    }
};

TEST(VerdictLine, TheEditorEndsAtTheVerdictOfEachEdit) {
    EditorWorld world;
    ASSERT_NE(world.line(), nullptr);
    QTRY_COMPARE(world.line()->text(), QString(UNIQUE)); // the empty picture
    QStringList seen;
    QObject::connect(world.shell->area->verdict(), &VerdictCheck::changed, world.line(),
                     [&] { seen << world.shell->area->verdict()->text(); });
    // Two black cells on a diagonal can swap with the other diagonal.
    world.draw(0, 0);
    world.draw(1, 1);
    QTRY_COMPARE(world.line()->text(), QString(HIDDEN));
    EXPECT_EQ(seen.first(), solver::CHECKINGLINE);
    // A third cell makes an L that the clues fix line by line.
    world.draw(1, 0);
    QTRY_COMPARE(world.line()->text(), QString(UNIQUE));
    EXPECT_EQ(seen.last(), UNIQUE);
    EXPECT_EQ(seen[seen.size() - 2], solver::CHECKINGLINE);
    // The checks left the picture as drawn.
    EXPECT_EQ(gridrows(*world.g, world.g->block)[0], "##......");
    EXPECT_EQ(gridrows(*world.g, world.g->block)[1], ".#......");
}

// A check still running when the picture changes is cancelled and its answer never shows.
TEST(VerdictLine, ANewerEditSupersedesTheOlderCheck) {
    EditorWorld world;
    VerdictCheck* check = world.shell->area->verdict();
    QTRY_VERIFY(!check->running());
    auto calls = std::make_shared<std::atomic<int>>(0);
    auto firstcancelled = std::make_shared<std::atomic<bool>>(false);
    // The first check waits until it is cancelled (at most five seconds), as a hard puzzle would.
    check->setsolver([calls, firstcancelled](const solver::Clues& c, const solver::Limits& l) {
        if (calls->fetch_add(1) == 0) {
            for (int i = 0; i < 5000 && !l.cancel->load(); i++) QThread::msleep(1);
            firstcancelled->store(l.cancel->load());
            solver::Result stale; // an answer no check of these pictures gives
            stale.verdict = solver::Verdict::Unique;
            stale.solutions = {std::vector<uint8_t>(size_t(c.width) * c.height, 0)};
            return stale;
        }
        return solver::solve(c, l);
    });
    QStringList seen;
    QObject::connect(check, &VerdictCheck::changed, world.line(), [&] { seen << check->text(); });
    world.draw(3, 3);
    QTRY_COMPARE(calls->load(), 1);
    EXPECT_EQ(world.line()->text(), solver::CHECKINGLINE);
    world.draw(4, 4); // now ambiguous
    QTRY_VERIFY(firstcancelled->load());
    QTRY_COMPARE(world.line()->text(), QString(HIDDEN));
    EXPECT_EQ(calls->load(), 2);
    // The stale answer of the first check never reached the line.
    EXPECT_EQ(seen.join(" | ").toStdString(), "Checking... | Checking... | " + std::string(MULTIPLE));
    QTest::qWait(50);
    EXPECT_EQ(world.line()->text(), QString(HIDDEN));
}

TEST(VerdictLine, ShowDifferencesFramesTheCellsWhereTwoSolutionsDiffer) {
    EditorWorld world;
    QAction* show = world.w->menuitem(MenuBar::Editing, Command::ShowDifferences);
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->isCheckable());
    QTRY_COMPARE(world.line()->text(), QString(UNIQUE));
    EXPECT_FALSE(show->isEnabled()) << "no two solutions to compare";
    world.draw(2, 1);
    world.draw(3, 2);
    QTRY_COMPARE(world.line()->text(), QString(HIDDEN));
    EXPECT_TRUE(show->isEnabled());
    EXPECT_FALSE(world.framed(2, 1));
    show->trigger();
    EXPECT_TRUE(show->isChecked());
    EXPECT_EQ(world.line()->text(), QString(MULTIPLE)) << "the line says what the grid shows";
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            EXPECT_EQ(world.framed(x, y), x >= 2 && x <= 3 && y >= 1 && y <= 2) << x << "," << y;
    // Turning it off removes the frames; so does any edit, which also greys the item while it checks.
    show->trigger();
    EXPECT_FALSE(show->isChecked());
    EXPECT_FALSE(world.framed(2, 1));
    EXPECT_EQ(world.line()->text(), QString(HIDDEN));
    show->trigger();
    EXPECT_TRUE(world.framed(2, 1));
    world.draw(6, 6);
    QTRY_VERIFY(!world.framed(2, 1));
    EXPECT_FALSE(show->isChecked());
    QTRY_COMPARE(world.line()->text(), QString(HIDDEN));
    EXPECT_FALSE(world.framed(2, 1)) << "a new verdict does not bring the frames back by itself";
    // The picture is as drawn: the frames are a view only.
    EXPECT_EQ(world.g->block[2][1], CELL_BLACK);
    EXPECT_EQ(world.g->block[3][1], CELL_EMPTY);
}

// A picture of four squares, black at the top left and bottom right, white elsewhere.
QString diagonalpicture(const DialogWorld& w) {
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++)
            if ((x < 10) == (y < 10)) img.setPixel(x, y, qRgb(0, 0, 0));
    const QString path = QDir(w.dir.path()).filePath("diagonal.png");
    EXPECT_TRUE(img.save(path));
    return path;
}

TEST(VerdictLine, TheImageDialogShowsTheVerdictOfItsPreview) {
    DialogWorld w;
    w.g->xblocks = w.g->yblocks = 2;
    ImageDialog d(*w.shell, nullptr);
    d.show();
    EXPECT_EQ(d.verdictLabel()->text(), "") << "no picture, no verdict";
    ASSERT_TRUE(d.loadfile(diagonalpicture(w)));
    QTRY_COMPARE(d.verdictLabel()->text(), QString(MULTIPLE));
    // The preview shows the differing cells in red, light red where white: here all four.
    const QImage preview = d.previewGrid()->grab().toImage();
    for (int x = 0; x < 2; x++)
        for (int y = 0; y < 2; y++) {
            const QColor c = preview.pixelColor(miniblockrect(d.previewGrid()->size(), x, y, 2, 2, false).center());
            EXPECT_EQ(c.red(), x == y ? DIFFERENCECOLOUR.red() : 255) << x << "," << y;
            EXPECT_EQ(c.green(), x == y ? 0 : 170) << x << "," << y;
        }
    // Tolerance 0 makes every cell black: one solution, and the red cells go.
    d.toleranceSlider()->setValue(0);
    QTRY_COMPARE(d.verdictLabel()->text(), QString(UNIQUE));
    const QPoint centre = miniblockrect(d.previewGrid()->size(), 0, 0, 2, 2, false).center();
    EXPECT_NE(d.previewGrid()->grab().toImage().pixelColor(centre), DIFFERENCECOLOUR);
}

} // namespace
} // namespace tessels
