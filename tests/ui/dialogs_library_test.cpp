// SPDX-License-Identifier: GPL-3.0-or-later
// The "Load Tessel" puzzle library: listing, preview, Play, Edit, Add to list and
// Delete file.
#include "dialogs_support.h"

#include "files/files.h"
#include "ui/dialogs.h"
#include "ui/dialogs/librarydialog.h"
#include "ui/dialogs/progressdialog.h"
#include "ui/nonfiles.h"
#include "files/nonfile.h"
#include "support/solverfixtures.h"
#include "engine/engine.h"

#include <QFileDialog>
#include <QLabel>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>

#include <sys/stat.h>

namespace tessels {
namespace {

// A puzzle file: six header lines and a grid section of '#' (1) and '.' (0) rows.
QByteArray puzzlefile(const char* name, const char* author, const char* comment, int difficulty,
                      long completed, std::initializer_list<const char*> rows) {
    // Each row character becomes byte 1 for '#' and byte 0 otherwise. The width is the length of
    // the last row, so every row is taken to be the same length.
    QByteArray grid;
    int width = 0, height = 0;
    for (const char* r : rows) {
        width = int(std::strlen(r));
        height++;
        for (const char* c = r; *c; c++) grid.append(*c == '#' ? '\1' : '\0');
    }
    // For {"##", "##"} this gives "Apple\r\nGRIDSIZE= 2 x 2\r\nDIFFICULTY=
    // 5\r\nAl\r\nRed\r\nCOMPLETED= 61000\r\n", then four bytes of 1 and a final CRLF.
    return QByteArray(name) + "\r\n" + QByteArray("GRIDSIZE= ") + QByteArray::number(width) + " x " +
           QByteArray::number(height) + "\r\nDIFFICULTY= " + QByteArray::number(difficulty) + "\r\n" + author +
           "\r\n" + comment + "\r\nCOMPLETED= " + QByteArray::number(qlonglong(completed)) + "\r\n" + grid + "\r\n";
}

QStringList listed(const LibraryDialog& d) {
    QStringList out;
    for (int i = 0; i < d.list()->count(); i++) out << d.list()->item(i)->text();
    return out;
}

void select(LibraryDialog& d, const QString& name) {
    // Exactly one item must match. The failed assertion returns from this function, and setting
    // the current item updates the preview.
    const auto items = d.list()->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    d.list()->setCurrentItem(items.first());
}

struct Library : testing::Test {
    DialogWorld w;
    void SetUp() override {
        // The file names mix upper and lower case, to test the sorting. A text file and a folder
        // named "folder.tsl" sit beside the puzzles and must not be listed.
        w.writefile(w.puzzlepath("cat.tsl"),
                    puzzlefile("Cat", "Ann", "A small cat", 7, 3725000, {"#.#.#", ".###.", "#...#"}));
        w.writefile(w.puzzlepath("Boat.tsl"), puzzlefile("Boat", "Bo", "", 3, 0, {"..#", "###"}));
        w.writefile(w.puzzlepath("apple.tsl"), puzzlefile("Apple", "Al", "Red", 5, 61000, {"##", "##"}));
        w.writefile(w.puzzlepath("notes.txt"), "not a puzzle");
        QDir(w.dir.path()).mkpath("Puzzles/folder.tsl");
    }
};

TEST_F(Library, ListsThePuzzleFilesSorted) {
    LibraryDialog d(*w.shell, nullptr);
    EXPECT_EQ(d.windowTitle(), "Load Tessel");
    // The names are sorted regardless of case: plain byte order would put "Boat.tsl" first.
    EXPECT_EQ(listed(d), QStringList({"apple.tsl", "Boat.tsl", "cat.tsl"}));
}

TEST_F(Library, PreviewShowsTheHeaderAndChangesNoVariable) {
    struct Case { const char* file; const char* name; const char* size; const char* diff; const char* author;
                  const char* comment; const char* best; };
    // COMPLETED counts milliseconds: 3725000 is 3725 s, shown as 01:02:05, and 61000 is 00:01:01.
    // Zero shows "Not completed".
    const Case cases[] = {
        {"cat.tsl", "Cat", "Size: 5 x 3", "Difficulty: 7/10", "Author: Ann", "A small cat", "Best time: 01:02:05"},
        {"Boat.tsl", "Boat", "Size: 3 x 2", "Difficulty: 3/10", "Author: Bo", "", "Not completed"},
        {"apple.tsl", "Apple", "Size: 2 x 2", "Difficulty: 5/10", "Author: Al", "Red", "Best time: 00:01:01"},
    };
    w.g->info.name = "Current";
    w.g->xblocks = 9;
    LibraryDialog d(*w.shell, nullptr);
    d.show();
    for (const Case& k : cases) {
        select(d, k.file);
        EXPECT_EQ(d.nameLabel()->text(), k.name);
        EXPECT_EQ(d.sizeLabel()->text(), k.size);
        EXPECT_EQ(d.difficultyLabel()->text(), k.diff);
        EXPECT_EQ(d.authorLabel()->text(), k.author);
        EXPECT_EQ(d.commentLabel()->text(), k.comment);
        EXPECT_EQ(d.bestTimeLabel()->text(), k.best);
    }
    // Previewing must not touch the game's name, size, file or play state.
    EXPECT_EQ(w.g->info.name.str(), "Current");
    EXPECT_EQ(w.g->xblocks, 9);
    EXPECT_TRUE(w.g->info.file.empty());
    EXPECT_EQ(w.g->playing, PLAY_NONE);
    // With no selection every label is emptied.
    d.list()->clearSelection();
    EXPECT_EQ(d.nameLabel()->text(), "");
    EXPECT_EQ(d.bestTimeLabel()->text(), "");
}

TEST_F(Library, PlayStartsThePuzzleWithTicksReset) {
    Game& g = *w.g;
    for (int i = 0; i < 5; i++) {
        // Clue ticks are set before Play so the checks can show Play clearing them. The index i %
        // 3 stays within the puzzle's three rows.
        g.vclues.line[i].clue[0].ticked = 1;
        g.hclues.line[i % 3].clue[0].ticked = 1;
    }
    LibraryDialog d(*w.shell, nullptr);
    d.show();
    select(d, "cat.tsl");
    QTest::mouseClick(d.playButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(g.playing, PLAY_PUZZLE);
    EXPECT_EQ(g.gametype, GAME_PUZZLE);
    EXPECT_EQ(g.info.file.str(), "cat.tsl");
    EXPECT_EQ(g.info.name.str(), "Cat");
    EXPECT_EQ(g.info.author.str(), "Ann");
    EXPECT_EQ(g.info.difficulty, 7);
    EXPECT_EQ(g.info.completed, 3725000);
    EXPECT_EQ(gridrows(g, g.realblock), (std::vector<std::string>{"#.#.#", ".###.", "#...#"}));
    EXPECT_EQ(gridrows(g, g.block), (std::vector<std::string>{".....", ".....", "....."}));
    EXPECT_EQ(clues(g.hclues.line[0]), (std::vector<int>{1, 1, 1}));
    for (int x = 0; x < g.xblocks; x++)
        for (int i = 0; i < g.vclues.line[x].count; i++) EXPECT_EQ(g.vclues.line[x].clue[i].ticked, 0);
    for (int y = 0; y < g.yblocks; y++)
        for (int i = 0; i < g.hclues.line[y].count; i++) EXPECT_EQ(g.hclues.line[y].clue[i].ticked, 0);
    EXPECT_EQ(g.drawstate, -1);
}

TEST_F(Library, DoubleClickPlaysOutsideTheEditorAndEditsInIt) {
    for (bool editor : {false, true}) {
        w.g->playing = editor ? PLAY_EDITOR : PLAY_NONE;
        // With an unchanged editor no question comes before the other puzzle opens.
        markeditorsaved(*w.g); // an unchanged editor: nothing to ask
        LibraryDialog d(*w.shell, nullptr);
        d.show();
        select(d, "Boat.tsl");
        QCoreApplication::processEvents(); // lets the list lay out its items
        QListWidgetItem* item = d.list()->currentItem();
        const QPoint at = d.list()->visualItemRect(item).center();
        QTest::mouseClick(d.list()->viewport(), Qt::LeftButton, {}, at); // a double click's first press
        QTest::mouseDClick(d.list()->viewport(), Qt::LeftButton, {}, at);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(w.g->playing, editor ? PLAY_EDITOR : PLAY_PUZZLE) << editor;
        EXPECT_EQ(w.g->info.name.str(), "Boat");
        if (editor) {
            EXPECT_EQ(gridrows(*w.g, w.g->block), (std::vector<std::string>{"..#", "###"}));
        }
    }
}

// Edit of another puzzle, cancelled at "This will end the current game. Continue?",
// leaves the game in progress exactly as it was; OK opens the other puzzle.
TEST_F(Library, EditCancelledAtTheQuestionLeavesTheGameUntouched) {
    Game& g = *w.g;
    {
        LibraryDialog d(*w.shell, nullptr);
        d.show();
        select(d, "cat.tsl");
        QTest::mouseClick(d.playButton(), Qt::LeftButton);
    }
    // One move is recorded with an undo point, so the game has progress to lose and Edit asks
    // before ending it.
    saveundopos(g); // one move made
    g.block[1][1] = CELL_BLACK;
    checkundopos(g);
    for (const char* answer : {"Cancel", "OK"}) {
        SCOPED_TRACE(answer);
        LibraryDialog d(*w.shell, nullptr);
        d.show();
        select(d, "Boat.tsl");
        bool asked = false;
        whenmodal(
            [&](QWidget* box) {
                asked = true;
                QTest::mouseClick(buttonof(box, answer), Qt::LeftButton);
            },
            &d);
        QTest::mouseClick(d.editButton(), Qt::LeftButton);
        EXPECT_TRUE(asked);
        // The OK round ends the loop; the checks after it cover that round.
        if (std::string(answer) == "OK") break;
        // After Cancel the grid, the player's move, the clues and the information are all
        // unchanged.
        EXPECT_EQ(g.playing, PLAY_PUZZLE);
        EXPECT_EQ(g.xblocks, 5);
        EXPECT_EQ(g.yblocks, 3);
        EXPECT_EQ(gridrows(g, g.realblock), (std::vector<std::string>{"#.#.#", ".###.", "#...#"}));
        EXPECT_EQ(gridrows(g, g.block), (std::vector<std::string>{".....", ".#...", "....."}));
        EXPECT_EQ(clues(g.hclues.line[0]), (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(g.info.file.str(), "cat.tsl");
        EXPECT_EQ(g.info.name.str(), "Cat");
        EXPECT_EQ(g.info.completed, 3725000);
    }
    EXPECT_EQ(g.playing, PLAY_EDITOR);
    EXPECT_EQ(gridrows(g, g.block), (std::vector<std::string>{"..#", "###"}));
    EXPECT_EQ(g.info.file.str(), "Boat.tsl");
}

TEST_F(Library, NothingToPlayKeepsTheDialogOpen) {
    // With all three puzzles removed the list is empty, and Play and Edit must do nothing.
    QFile::remove(w.puzzlepath("cat.tsl"));
    QFile::remove(w.puzzlepath("Boat.tsl"));
    QFile::remove(w.puzzlepath("apple.tsl"));
    LibraryDialog d(*w.shell, nullptr);
    d.show();
    EXPECT_EQ(d.list()->count(), 0);
    QTest::mouseClick(d.playButton(), Qt::LeftButton);
    QTest::mouseClick(d.editButton(), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(w.g->playing, PLAY_NONE);
}

// A .tsl file that is no puzzle (too large a size, a text file, random bytes, a short grid,
// junk after the grid, a FIFO behind a link): the preview shows its name and why it cannot be
// read with nothing of the puzzle shown before, and Play and Edit say the same in a message
// box; the dialog stays open and nothing starts.
TEST_F(Library, AnUnreadablePuzzleSaysWhyInThePreviewAndOnPlayAndEdit) {
    QByteArray noise(3000, '\0');
    // The noise is made by a formula, so every run has the same bytes, each below 251.
    for (int i = 0; i < noise.size(); i++) noise[i] = char((i * 7919 + 13) % 251);
    const QByteArray cat = puzzlefile("Cat", "Ann", "A small cat", 7, 3725000, {"#.#.#", ".###.", "#...#"});
    struct Case { const char* file; QByteArray bytes; const char* why; };
    const Case cases[] = {
        {"broken.tsl", "Broken\r\nGRIDSIZE= 500 x 3\r\n", "grid size 500 x 3 is outside 1 to 100"},
        {"passwd.tsl", "root:x:0:0:root:/root:/bin/bash\nuser:x:1000:1000::/home/user:/bin/sh\n",
         "not a puzzle file: \"user:x:1000:1000::/home/user:/bin/s\" where its GRIDSIZE= W x H line belongs"},
        {"noise.tsl", noise, nullptr}, // "not a puzzle file: " and the line cut short
        {"short.tsl", cat.left(cat.size() - 6), "grid section shorter than 5 x 3 bytes"},
        {"junk.tsl", cat + "junk", "data after the 5 x 3 grid section"},
        {"pipe.tsl", QByteArray(), "is not a regular file (a pipe, a device or a socket)"},
    };
    // pipe.tsl is a link to a FIFO. Its case has no bytes, so the write below is skipped and the
    // link stays.
    ASSERT_EQ(::mkfifo(QFile::encodeName(w.puzzlepath("fifo")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(w.puzzlepath("fifo"), w.puzzlepath("pipe.tsl")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        if (!c.bytes.isEmpty()) w.writefile(w.puzzlepath(c.file), c.bytes);
        LibraryDialog d(*w.shell, nullptr);
        d.show();
        // Selecting cat.tsl first fills the preview, so the checks show the unreadable file
        // clearing every field.
        select(d, "cat.tsl");
        select(d, c.file);
        EXPECT_EQ(d.nameLabel()->text(), QFileInfo(c.file).completeBaseName());
        // For the noise file the reason is read from the label itself: mid(16) skips "Cannot be
        // read: ", which has 16 characters.
        const QString why = c.why ? QString(c.why) : d.commentLabel()->text().mid(16);
        if (!c.why) {
            EXPECT_TRUE(why.startsWith("not a puzzle file: \"")) << why.toStdString();
        }
        EXPECT_EQ(d.commentLabel()->text().toStdString(), ("Cannot be read: " + why).toStdString());
        for (QLabel* l : {d.sizeLabel(), d.difficultyLabel(), d.authorLabel(), d.bestTimeLabel()})
            EXPECT_EQ(l->text(), "");
        for (QPushButton* b : {d.playButton(), d.editButton()}) {
            QString title, text;
            whenmodal([&](QWidget* m) {
                title = m->windowTitle();
                if (auto* box = qobject_cast<QMessageBox*>(m)) text = box->text();
                m->close();
            }, &d);
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(title, "Load Puzzle");
            EXPECT_EQ(text.toStdString(), ("The puzzle \"" + QString(c.file) + "\" cannot be played: " + why + ".").toStdString());
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(w.g->playing, PLAY_NONE);
            EXPECT_TRUE(w.g->info.file.empty());
        }
    }
}

TEST_F(Library, DeleteAsksAndDeletesOnlyOnOk) {
    // The current puzzle is the one to be deleted; the check at the end shows that its information
    // is kept.
    w.g->info.file = "cat.tsl";
    LibraryDialog d(*w.shell, nullptr);
    d.show();
    for (QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
        select(d, "cat.tsl");
        QString text, title;
        whenmodal(
            [&](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                ASSERT_NE(box, nullptr);
                text = box->text();
                title = box->windowTitle();
                QTest::mouseClick(box->button(answer), Qt::LeftButton);
            },
            &d);
        QTest::mouseClick(d.deleteButton(), Qt::LeftButton);
        EXPECT_EQ(text, "Delete this file?");
        EXPECT_EQ(title, "Confirm Deletion");
        // Cancel keeps the file and its entry in the list; OK removes both.
        const bool kept = answer == QMessageBox::Cancel;
        EXPECT_EQ(QFile::exists(w.puzzlepath("cat.tsl")), kept);
        EXPECT_EQ(listed(d).contains("cat.tsl"), kept);
    }
    EXPECT_EQ(listed(d), QStringList({"apple.tsl", "Boat.tsl"}));
    EXPECT_EQ(w.g->info.file.str(), "cat.tsl"); // the current puzzle's information stays
}

TEST_F(Library, AddToListCopiesIntoThePuzzleFolderReplacingAFileOfThatName) {
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath("Boat.tsl");
    // The outside file shares the name Boat.tsl with a file already listed, so adding it replaces
    // that file's bytes and the list stays the same.
    const QByteArray bytes = puzzlefile("Other boat", "Cy", "", 2, 0, {"#.", ".#"});
    w.writefile(outside, bytes);
    LibraryDialog d(*w.shell, nullptr);
    d.show();
    whenmodal(
        [&](QWidget* m) {
            auto* chooser = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->windowTitle(), "Load Puzzle");
            chooser->selectFile(outside);
            QMetaObject::invokeMethod(chooser, "accept");
        },
        &d);
    QTest::mouseClick(d.addButton(), Qt::LeftButton);
    QFile copied(w.puzzlepath("Boat.tsl"));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), bytes);
    EXPECT_EQ(listed(d), QStringList({"apple.tsl", "Boat.tsl", "cat.tsl"}));
}

TEST_F(Library, AddToListThatCannotCopySaysWhyAndKeepsTheOldFile) {
    QTemporaryDir elsewhere;
    const QString outside = QDir(elsewhere.path()).filePath("apple.tsl");
    {
        QFile big(outside);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // resize makes the file one byte over MAXFILEBYTES without writing its contents.
        ASSERT_TRUE(big.resize(MAXFILEBYTES + 1));
    }
    QFile old(w.puzzlepath("apple.tsl"));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    LibraryDialog d(*w.shell, nullptr);
    d.show();
    QString said;
    whenmodal(
        [&](QWidget* m) {
            auto* chooser = qobject_cast<QFileDialog*>(m);
            ASSERT_NE(chooser, nullptr);
            chooser->selectFile(outside);
            QMetaObject::invokeMethod(chooser, "accept");
            // The error box opens after the chooser is accepted, so its handler is installed
            // inside the chooser's handler.
            whenmodal(
                [&](QWidget* b) {
                    auto* box = qobject_cast<QMessageBox*>(b);
                    ASSERT_NE(box, nullptr);
                    said = box->windowTitle() + ": " + box->text();
                    box->button(QMessageBox::Ok)->click();
                },
                &d);
        },
        &d);
    QTest::mouseClick(d.addButton(), Qt::LeftButton);
    EXPECT_TRUE(said.startsWith("Error: Could not add apple.tsl: larger than")) << said.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
    // Hidden files count too, so a temporary copy left in the puzzle folder would fail this check.
    EXPECT_TRUE(QDir(w.puzzlepath("")).entryList({".*"}, QDir::Files | QDir::Hidden).isEmpty()); // no temporary left
}

TEST_F(Library, MinegramPicturePlaysUnderMinesweeperRulesAndCancelChangesNothing) {
    whenmodal([](QWidget* m) {
        auto* d = qobject_cast<LibraryDialog*>(m);
        ASSERT_NE(d, nullptr);
        select(*d, "apple.tsl");
        QTest::mouseClick(d->playButton(), Qt::LeftButton);
    });
    // Passing true runs the library for a Minegram picture. Play then sets Minesweeper rules, a
    // value of 4 and one life.
    runLibraryDialog(nullptr, *w.shell, true);
    EXPECT_EQ(w.g->crules, RULES_MINESWEEPER);
    EXPECT_EQ(w.g->minesweeper, 4);
    EXPECT_EQ(w.g->lives, 1);

    whenmodal([](QWidget* m) { QTest::mouseClick(qobject_cast<LibraryDialog*>(m)->cancelButton(), Qt::LeftButton); });
    // Cancel keeps the Minegram settings from the game before.
    runLibraryDialog(nullptr, *w.shell, true);
    EXPECT_EQ(w.g->minesweeper, 4);
    EXPECT_EQ(w.g->crules, RULES_MINESWEEPER);

    // Plain Play afterwards is no Minegram game.
    whenmodal([](QWidget* m) {
        auto* d = qobject_cast<LibraryDialog*>(m);
        select(*d, "apple.tsl");
        QTest::mouseClick(d->playButton(), Qt::LeftButton);
    });
    // Without the flag, playing the same puzzle sets minesweeper back to 0.
    runLibraryDialog(nullptr, *w.shell);
    EXPECT_EQ(w.g->minesweeper, 0);
}

// .non clue files: a 5 x 4 picture with one solution, and clues with two.
const QByteArray gatenon = "title \"Gate\"\nby \"Ann\"\ncopyright \"(c) Ann\"\nwidth 5\nheight 4\n"
                           "rows\n2\n1\n5\n1,1,1\ncolumns\n4\n1,1\n2\n1\n2\n";
// The 2 x 2 clues, one cell in each row and each column, fit both diagonals, so they have two
// solutions.
const QByteArray twonon = "width 2\nheight 2\nrows\n1\n1\ncolumns\n1\n1\n";

QByteArray filebytes(const QString& path) {
    QFile f(path);
    // An empty array when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST_F(Library, AUniqueNonFileIsListedPreviewedAndPlayed) {
    Game& g = *w.g;
    w.writefile(w.puzzlepath("gate.non"), gatenon);
    LibraryDialog d(*w.shell, nullptr);
    d.show();
    // .non files are listed with the .tsl puzzles in the same sorted list.
    EXPECT_EQ(listed(d), QStringList({"apple.tsl", "Boat.tsl", "cat.tsl", "gate.non"}));
    select(d, "gate.non");
    EXPECT_EQ(d.nameLabel()->text(), "Gate");
    EXPECT_EQ(d.sizeLabel()->text(), "Size: 5 x 4");
    EXPECT_EQ(d.authorLabel()->text(), "Author: Ann");
    EXPECT_EQ(d.commentLabel()->text(), "(c) Ann");
    EXPECT_EQ(d.difficultyLabel()->text(), "Clue file (.non)");
    EXPECT_EQ(d.bestTimeLabel()->text(), "No best time kept");
    QTest::mouseClick(d.playButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(g.playing, PLAY_PUZZLE);
    // The solution is solved from the clues: a 5 x 4 picture with one solution.
    EXPECT_EQ(gridrows(g, g.realblock), (std::vector<std::string>{"##...", "#....", "#####", "#.#.#"}));
    EXPECT_EQ(gridrows(g, g.block), (std::vector<std::string>{".....", ".....", ".....", "....."}));
    EXPECT_EQ(g.info.name.str(), "Gate");
    EXPECT_EQ(g.info.author.str(), "Ann");
    EXPECT_EQ(g.info.comment.str(), "(c) Ann");
    // The file name stays empty, so no best time is written, and the .non file's bytes are
    // unchanged.
    EXPECT_TRUE(g.info.file.empty()); // no best time is ever written into the .non file
    EXPECT_EQ(filebytes(w.puzzlepath("gate.non")), gatenon);
}

// Edit This on a .non puzzle edits a copy: the editor's picture belongs to no file.
TEST_F(Library, EditingANonFileEditsACopy) {
    w.writefile(w.puzzlepath("gate.non"), gatenon);
    LibraryDialog d(*w.shell, nullptr);
    d.show();
    select(d, "gate.non");
    QTest::mouseClick(d.editButton(), Qt::LeftButton);
    EXPECT_EQ(w.g->playing, PLAY_EDITOR);
    EXPECT_EQ(gridrows(*w.g, w.g->block), (std::vector<std::string>{"##...", "#....", "#####", "#.#.#"}));
    EXPECT_TRUE(w.g->info.file.empty());
    // The edited picture has no file and is not held by the library.
    EXPECT_FALSE(libraryholds(*w.g, w.g->block));
}

// Clues with two solutions, none, or a file that is no .non file: a message names the file
// and says why; the dialog stays open and the game in progress is exactly as it was.
TEST_F(Library, ANonFileThatCannotBePlayedSaysWhyAndLeavesTheGame) {
    struct Case { const char* file; QByteArray bytes; const char* why; };
    const Case cases[] = {
        {"two.non", twonon, "its clues have more than one solution"},
        {"none.non", "width 3\nheight 2\nrows\n2\n2\ncolumns\n2\n1\n1\n", "its clues have no solution"},
        {"text.non", "just some text\n", "the width or height is missing"},
        {"huge.non", "width 120\nheight 1\nrows\n0\ncolumns\n" + QByteArray(120, '\n'),
         "it is 120 x 1 cells, and the game plays puzzles of at most 100 x 100"},
    };
    Game& g = *w.g;
    {
        LibraryDialog d(*w.shell, nullptr);
        d.show();
        select(d, "cat.tsl");
        QTest::mouseClick(d.playButton(), Qt::LeftButton);
    }
    // A move is made so the checks can show a failed load keeping the player's grid and undo
    // position.
    saveundopos(g); // one move made
    g.block[1][1] = CELL_BLACK;
    checkundopos(g);
    const std::vector<std::string> realrows = gridrows(g, g.realblock), blockrows = gridrows(g, g.block);
    const int undoindex = g.undoindex;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        w.writefile(w.puzzlepath(c.file), c.bytes);
        LibraryDialog d(*w.shell, nullptr);
        d.show();
        select(d, c.file);
        QString title, text;
        // The progress dialog of the solver may come first (the tests show it at once).
        std::function<void(QWidget*)> onbox = [&](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            if (!box) return whenmodal(onbox, m);
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        };
        whenmodal(onbox, &d);
        QTest::mouseClick(d.playButton(), Qt::LeftButton);
        EXPECT_EQ(title, "Load Puzzle");
        EXPECT_TRUE(text.startsWith(QString("The puzzle \"") + c.file + "\" cannot be played: " + c.why))
            << text.toStdString();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(g.playing, PLAY_PUZZLE);
        EXPECT_EQ(g.info.file.str(), "cat.tsl");
        EXPECT_EQ(g.info.name.str(), "Cat");
        EXPECT_EQ(gridrows(g, g.realblock), realrows);
        EXPECT_EQ(gridrows(g, g.block), blockrows);
        EXPECT_EQ(g.undoindex, undoindex);
        EXPECT_EQ(filebytes(w.puzzlepath(c.file)), c.bytes);
    }
}

// Clues that take the solver long (a random 100 x 100 picture has a great many solutions
// that are hard to tell apart): the progress dialog's Cancel stops it without a word, and
// a time budget that runs out says so. The game stays as it was either way.
TEST_F(Library, ALongSolveCanBeCancelledOrRunOutOfTime) {
    // Seed 7 gives the same random 100 x 100 picture, half black, on every run.
    std::mt19937 rng(7);
    solver::NonPuzzle hard;
    hard.clues = solver::cluesof(solver::randompicture(rng, 100, 100, 50), 100, 100);
    const std::string text = solver::nontext(hard);
    w.writefile(w.puzzlepath("hard.non"), QByteArray::fromStdString(text));
    const int was = nonsolvems;
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "budget");
        // With 600000 the budget cannot run out before Cancel. With 300 it runs out and the
        // message must come.
        nonsolvems = cancel ? 600000 : 300;
        LibraryDialog d(*w.shell, nullptr);
        d.show();
        select(d, "hard.non");
        QString seen, said;
        whenmodal(
            [&](QWidget* m) {
                seen = m->windowTitle();
                if (auto* progress = qobject_cast<ProgressDialog*>(m); progress && cancel)
                    QTest::mouseClick(progress->cancelButton(), Qt::LeftButton);
                // In the budget round, the message box that opens from the progress dialog is
                // caught and closed.
                if (!cancel)
                    whenmodal([&](QWidget* b) {
                        if (auto* box = qobject_cast<QMessageBox*>(b)) said = box->text();
                        b->close();
                    }, m, 5000);
            },
            &d);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(d.playButton(), Qt::LeftButton);
        // Either way Play must return well within five seconds.
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(seen, "Solving Puzzle...");
        EXPECT_EQ(said, cancel ? QString() : QString("The puzzle \"hard.non\" cannot be played: the solver could not "
                                                     "decide within a second whether its clues have exactly one solution."));
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(w.g->playing, PLAY_NONE);
        // The cancel flag is back to 0 after both Cancel and the expired budget, so it cannot stop
        // the next solve.
        EXPECT_EQ(w.g->cancel, 0);
    }
    nonsolvems = was;
}

// Escape and the close box on "Solving Puzzle..." cancel as its Cancel button does: the
// solver stops and no late "cannot be played" message comes.
TEST_F(Library, EscapeOrTheCloseBoxOnTheSolvingDialogCancelsTheSolve) {
    std::mt19937 rng(7);
    solver::NonPuzzle hard;
    hard.clues = solver::cluesof(solver::randompicture(rng, 100, 100, 50), 100, 100);
    w.writefile(w.puzzlepath("hard.non"), QByteArray::fromStdString(solver::nontext(hard)));
    const int was = nonsolvems;
    // The budget is long enough for Escape or the close box to arrive first.
    nonsolvems = 3000;
    QString seen, said; // outside the loop: a message that comes late may come in the next round
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "close box");
        LibraryDialog d(*w.shell, nullptr);
        d.show();
        select(d, "hard.non");
        seen.clear();
        whenmodal(
            [&](QWidget* m) {
                seen = m->windowTitle();
                // A message that comes after all is noted and closed.
                whenmodal([&](QWidget* b) {
                    if (auto* box = qobject_cast<QMessageBox*>(b)) {
                        said = box->text();
                        box->close();
                    }
                }, m, 6000);
                if (escape)
                    QTest::keyClick(m, Qt::Key_Escape);
                else
                    m->close();
            },
            &d);
        QTest::mouseClick(d.playButton(), Qt::LeftButton);
        EXPECT_EQ(seen, "Solving Puzzle...");
        EXPECT_EQ(said, QString());
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(w.g->playing, PLAY_NONE);
        EXPECT_EQ(w.g->cancel, 0);
    }
    nonsolvems = was;
}

TEST_F(Library, WebButtonOpensOneAddress) {
    LibraryDialog d(*w.shell, nullptr);
    std::vector<QUrl> opened;
    // The opener is replaced, so no browser starts; the two clicks must open the same valid
    // address.
    d.openurl = [&](const QUrl& url) { opened.push_back(url); };
    QTest::mouseClick(d.webButton(), Qt::LeftButton);
    QTest::mouseClick(d.webButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], opened[1]);
    EXPECT_TRUE(opened[0].isValid());
    EXPECT_EQ(d.webButton()->text(), "Web Tessel Library");
}

} // namespace
} // namespace tessels
