// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its shipped data and how it lays out the player's program folder.
#include "ui/programdir.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessels {
namespace {

// Builds an environment from the given pairs alone, so the cases do not depend on the variables of
// the process running the tests.
QProcessEnvironment envof(std::initializer_list<std::pair<const char*, const char*>> vars) {
    QProcessEnvironment env;
    for (auto& [k, v] : vars) env.insert(k, v);
    return env;
}

// Creates the parent folders first. The ASSERT ends only this helper, and the test goes on after a
// failed open.
void writefile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marker text keeps a missing file apart from an empty one when results are compared.
QByteArray readfile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A folder holding shipped data (Puzzles/ and Resources/).
void makedata(const QString& dir) {
    // Both subfolders are written: finddatadir, tested below, passes over a folder that has
    // Puzzles but no Resources.
    writefile(dir + "/Puzzles/a.tsl", "puzzle a");
    writefile(dir + "/Resources/logo.jpg", "logo");
}

// TESSELS_HOME is used as given when it is not empty. Otherwise an absolute XDG_DATA_HOME gets
// "/tessels" added to it. In every other case, including a relative XDG_DATA_HOME, the folder is
// HOME/.local/share/tessels.
TEST(ProgramDir, ThePlayersFolderFollowsTheEnvironment) {
    struct Case {
        QProcessEnvironment env;
        QString expected;
    };
    const Case cases[] = {
        {envof({{"HOME", "/home/p"}}), "/home/p/.local/share/tessels"},
        {envof({{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/data/p"}}), "/data/p/tessels"},
        {envof({{"HOME", "/home/p"}, {"XDG_DATA_HOME", "relative/p"}}), "/home/p/.local/share/tessels"},
        {envof({{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/data/p"}, {"TESSELS_HOME", "/games/t"}}), "/games/t"},
        {envof({{"HOME", "/home/p"}, {"TESSELS_HOME", ""}}), "/home/p/.local/share/tessels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(userprogramdir(c.env), c.expected);
    }
}

TEST(ProgramDir, DataIsSoughtNextToTheBinaryThenInThePrefixThenInTheXdgDirs) {
    // The order is: the binary's folder plus "/data", then that folder's parent plus
    // "/share/tessels", then each absolute XDG_DATA_DIRS entry plus "/tessels". The relative entry
    // is dropped and a trailing slash is trimmed.
    EXPECT_EQ(datacandidates("/opt/t/bin", envof({{"XDG_DATA_DIRS", "/a:relative:/b/"}})),
              QStringList({"/opt/t/bin/data", "/opt/t/share/tessels", "/a/tessels", "/b/tessels"}));
    // With no XDG_DATA_DIRS, /usr/share/tessels appears only once, in the place of the prefix, and
    // the list ends with /usr/local/share/tessels.
    EXPECT_EQ(datacandidates("/usr/bin", envof({})),
              QStringList({"/usr/bin/data", "/usr/share/tessels", "/usr/local/share/tessels"}));
}

TEST(ProgramDir, TheFirstFolderHoldingTheDataWins) {
    QTemporaryDir tmp;
    const QString a = tmp.filePath("a"), b = tmp.filePath("b"), c = tmp.filePath("c");
    writefile(a + "/Puzzles/only-puzzles.tsl", "x"); // no Resources: not data
    makedata(b);
    makedata(c);
    // The order of the list decides the result: with c before b, c wins. When no candidate
    // qualifies, the result is an empty string.
    EXPECT_EQ(finddatadir({a, b, c}), b);
    EXPECT_EQ(finddatadir({c, b}), c);
    EXPECT_EQ(finddatadir({a, tmp.filePath("none")}), QString());
}

// Files the player already has keep their contents, missing ones are copied from the data folder,
// and the copies can be written to.
TEST(ProgramDir, LayoutCopiesMissingFilesAndKeepsThePlayersOwn) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath("share"), home = tmp.filePath("home/tessels");
    makedata(data);
    writefile(data + "/Puzzles/b.tsl", "puzzle b");
    writefile(data + "/rodevadi.ziv/index.htm", "help");
    writefile(home + "/Puzzles/a.tsl", "solved by the player"); // best time written into it
    writefile(home + "/WTessels.ini", "settings");

    QString error;
    ASSERT_TRUE(layoutprogramdir(data, home, &error)) << error.toStdString();
    EXPECT_EQ(readfile(home + "/Puzzles/a.tsl"), "solved by the player");
    EXPECT_EQ(readfile(home + "/WTessels.ini"), "settings");
    EXPECT_EQ(readfile(home + "/Puzzles/b.tsl"), "puzzle b");
    EXPECT_EQ(readfile(home + "/Resources/logo.jpg"), "logo");
    EXPECT_EQ(readfile(home + "/rodevadi.ziv/index.htm"), "help");
    EXPECT_TRUE(QFileInfo(home + "/Puzzles/b.tsl").isWritable());

    // A later start changes nothing the player has, leaves a puzzle the player deleted
    // deleted, and brings what is new in the shipped data.
    writefile(home + "/Puzzles/b.tsl", "b edited");
    // After this removal, the second layout below must not bring a.tsl back, while c.tsl, which is
    // new in the data folder, is copied in.
    QFile::remove(home + "/Puzzles/a.tsl");
    writefile(data + "/Puzzles/c.tsl", "new in this version");
    ASSERT_TRUE(layoutprogramdir(data, home, &error));
    EXPECT_EQ(readfile(home + "/Puzzles/b.tsl"), "b edited");
    EXPECT_FALSE(QFile::exists(home + "/Puzzles/a.tsl"));
    EXPECT_EQ(readfile(home + "/Puzzles/c.tsl"), "new in this version");
}

TEST(ProgramDir, ReadOnlyDataGivesWritableCopies) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath("share"), home = tmp.filePath("home");
    makedata(data);
    // The source file can only be read, yet its copy must still be writable.
    QFile::setPermissions(data + "/Puzzles/a.tsl", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    ASSERT_TRUE(layoutprogramdir(data, home, nullptr));
    EXPECT_TRUE(QFileInfo(home + "/Puzzles/a.tsl").isWritable());
}

TEST(ProgramDir, AFolderThatCannotBeMadeIsAnError) {
    QTemporaryDir tmp;
    makedata(tmp.filePath("share"));
    writefile(tmp.filePath("file"), "a file where the folder should go");
    QString error;
    // A plain file takes the place of the home folder's parent, so the folder cannot be created.
    // The call returns false and fills in the error text.
    EXPECT_FALSE(layoutprogramdir(tmp.filePath("share"), tmp.filePath("file/tessels"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ProgramDir, AnUnreadableRecordLaysOutOnlyWhatIsMissing) {
    QTemporaryDir tmp;
    const QString data = tmp.filePath("share"), home = tmp.filePath("home");
    makedata(data);
    // The length is passed because the bytes begin with a NUL, which would end a C string at once.
    writefile(home + "/layout.dat", QByteArray("\0\xff\n../../etc/passwd\n\n", 22));
    writefile(home + "/Puzzles/a.tsl", "mine");
    ASSERT_TRUE(layoutprogramdir(data, home, nullptr));
    EXPECT_EQ(readfile(home + "/Puzzles/a.tsl"), "mine");
    EXPECT_EQ(readfile(home + "/Resources/logo.jpg"), "logo");
}

TEST(ProgramDir, TheDataFolderItselfIsLeftAlone) {
    QTemporaryDir tmp;
    makedata(tmp.path());
    // Data and home are the same folder: the call succeeds and the shipped puzzle stays as it was.
    EXPECT_TRUE(layoutprogramdir(tmp.path(), tmp.path(), nullptr));
    EXPECT_EQ(readfile(tmp.filePath("Puzzles/a.tsl")), "puzzle a");
}

} // namespace
} // namespace tessels
