// SPDX-License-Identifier: GPL-3.0-or-later
// "Export to .non...": the puzzle on screen written as a .non clue file.
#include "shell_support.h"

#include "files/nonfile.h"
#include "ui/commands.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>


namespace tessels {
namespace {

// Exports through the File menu's item, choosing `path` in the save dialog; returns the
// dialog's title and what a message box after it said ("" when none came).
struct Exported {
    QString dialog, message;
    bool over = false; // the export has returned: a later message box is not its own
};
Exported exportto(ShellWorld& world, const QString& path, std::function<void()> beforeaccept = nullptr) {
    auto seen = std::make_shared<Exported>();
    onmodal([seen, path, beforeaccept](QWidget* m) {
        auto* dlg = qobject_cast<QFileDialog*>(m);
        if (!dlg) {
            m->close();
            return;
        }
        seen->dialog = dlg->windowTitle();
        onmodal(
            [seen](QWidget* b) {
                seen->message = b->windowTitle() + ": " + qobject_cast<QMessageBox*>(b)->text();
                b->close();
            },
            [seen](QWidget* b) { return !seen->over && qobject_cast<QMessageBox*>(b); });
        dlg->selectFile(path);
        if (beforeaccept) beforeaccept();
        static_cast<QDialog*>(dlg)->accept();
    });
    QAction* item = world.w->menuitem(world.w->currentmenu(), Command::ExportNon);
    EXPECT_NE(item, nullptr);
    if (item) item->trigger(); // returns once the dialog and any message box are closed
    seen->over = true;
    return *seen;
}

solver::NonPuzzle readback(const QString& path) {
    solver::NonPuzzle p;
    std::string error;
    EXPECT_TRUE(solver::readnonfile(QFile::encodeName(path).toStdString(), p, &error)) << error;
    return p;
}

TEST(ExportNon, OnlyWhileAPuzzleIsOnScreenOutsideChallenges) {
    ShellWorld world;
    EXPECT_FALSE(commandenabled(*world.w, Command::ExportNon)); // the intro
    world.startpuzzle({"#."});
    EXPECT_TRUE(commandenabled(*world.w, Command::ExportNon));
    world.startpuzzle({"#."}, PLAY_RCHALLENGE);
    EXPECT_FALSE(commandenabled(*world.w, Command::ExportNon));
    EXPECT_EQ(world.w->menuitem(MenuBar::Challenge, Command::ExportNon), nullptr);
}

// The file read back has the clues of the puzzle in play (its solution), or of the
// editor's picture, with the name and author.
TEST(ExportNon, WritesAFileThatReadsBackAsTheSameClues) {
    ShellWorld world;
    world.startpuzzle({"##.", "#..", "###", "#.#"});
    world.g->info.name = "Corner";
    world.g->info.author = "Ann";
    const QString out = world.path("corner.non");
    const Exported e = exportto(world, out);
    EXPECT_EQ(e.dialog, "Export to .non");
    EXPECT_EQ(e.message, "");
    const solver::NonPuzzle p = readback(out);
    EXPECT_EQ(p.clues.width, 3);
    EXPECT_EQ(p.clues.height, 4);
    EXPECT_EQ(p.clues.rows, (std::vector<solver::Clue>{{2}, {1}, {3}, {1, 1}}));
    EXPECT_EQ(p.clues.columns, (std::vector<solver::Clue>{{4}, {1, 1}, {2}}));
    EXPECT_EQ(p.title, "Corner");
    EXPECT_EQ(p.author, "Ann");

    world.editor();
    setgrid(*world.g, world.g->block, {".#", "##"});
    world.g->xblocks = 2;
    world.g->yblocks = 2;
    const QString edited = world.path("edited.non");
    exportto(world, edited);
    const solver::NonPuzzle q = readback(edited);
    EXPECT_EQ(q.clues.rows, (std::vector<solver::Clue>{{1}, {2}}));
    EXPECT_EQ(q.clues.columns, (std::vector<solver::Clue>{{1}, {2}}));
    EXPECT_EQ(q.goal, (std::vector<uint8_t>{0, 1, 1, 1}));
}

// A place that cannot be written: a message says so, and no file (nor a temporary
// one) is left there.
TEST(ExportNon, AnUnwritablePlaceSaysSoAndLeavesNoFile) {
    ShellWorld world;
    world.startpuzzle({"#.", ".#"});
    // A folder that goes away once chosen (no permission would stop root, who runs the tests here).
    QDir(world.dir.path()).mkpath("gone");
    const QString gone = world.path("gone");
    const QString out = QDir(gone).filePath("tessels-export-test.non");
    const Exported e = exportto(world, out, [gone] { QDir(gone).removeRecursively(); });
    EXPECT_EQ(e.dialog, "Export to .non");
    EXPECT_TRUE(e.message.startsWith("Export to .non: The puzzle could not be exported as \"tessels-export-test.non\"."))
        << e.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
    EXPECT_FALSE(QFileInfo::exists(gone)); // nor a folder made for it
}

// A puzzle name with slashes is suggested as one file name, with dashes: neither save dialog
// reads it as folders or climbs out of the puzzle folder.
TEST(SaveDialogs, SuggestANameWithSlashesAsOneFile) {
    ShellWorld world;
    QString suggested;
    const auto suggestion = [&](MenuBar bar, Command c) {
        suggested.clear();
        onmodal([&](QWidget* m) {
            if (auto* edit = m->findChild<QLineEdit*>("fileNameEdit")) suggested = edit->text();
            m->close();
        });
        world.w->menuitem(bar, c)->trigger();
        return suggested;
    };
    world.startpuzzle({"#."});
    world.g->info.name = "../Day/Night";
    world.g->info.file = "";
    EXPECT_EQ(suggestion(world.w->currentmenu(), Command::ExportNon), "..-Day-Night.non");
    world.editor();
    world.g->info.name = "../Day/Night";
    world.g->info.file = "";
    EXPECT_EQ(suggestion(MenuBar::Editing, Command::SavePuzzle), "..-Day-Night");
}

} // namespace
} // namespace tessels
