// SPDX-License-Identifier: GPL-3.0-or-later
// Every key that the help's Keys page names in its table of commands does something in
// the state the page names: pressed in a shown main window, it opens the window, asks the
// question or changes the game the page says. A key on the page without a case here fails,
// so the page and the game cannot drift apart.
#include "shell_support.h"

#include "ui/clockwindow.h"

#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>

#include <map>

namespace tessels {
namespace {

// The keys of the Keys page's first table (the commands), as the page writes them.
QStringList pagekeys() {
    QFile f(TESSELS_SOURCE_DIR "/data/rodevadi.ziv/keys.htm");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QString page = QString::fromUtf8(f.readAll());
    page = page.left(page.indexOf("Playing with the keyboard"));
    QStringList keys;
    QRegularExpression row("<tr><td><b>([^<]+)</b></td>");
    for (auto it = row.globalMatch(page); it.hasNext();) keys << it.next().captured(1);
    return keys;
}

enum class State { None, Puzzle, Random, Editor, Challenge };

struct KeyCase {
    State state;
    std::function<void(ShellWorld&)> before; // may be empty
    QString window;                          // the modal window it opens; empty for none
    std::function<bool(ShellWorld&)> did;    // what changed, when it opens none
};

void enter(ShellWorld& world, State s) {
    switch (s) {
    case State::None: break;
    case State::Puzzle: world.startpuzzle({"#.#", ".#.", "##."}); break;
    case State::Random: world.startpuzzle({"#.#", ".#.", "##."}, PLAY_RANDOM); break;
    case State::Editor: world.editor(); break;
    case State::Challenge: world.startpuzzle({"#.#", ".#.", "##."}, PLAY_RCHALLENGE); break;
    }
}

bool helpopen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Radoz Or Uveraza Help") return true;
    return false;
}

// One step for Undo: cell (2, 2) marked white.
void mark(ShellWorld& w) {
    QWidget* cells = w.shell->area->findChild<QWidget*>("gamewnd");
    const int B = w.g->settings.blocksize;
    QTest::mouseClick(cells, Qt::RightButton, Qt::NoModifier, QPoint(2 * B + B / 2, 2 * B + B / 2));
    EXPECT_EQ(w.g->block[2][2], CELL_MARKED);
}

const std::map<QString, KeyCase>& cases() {
    using W = ShellWorld;
    static const std::map<QString, KeyCase> table = {
        {"Ctrl+O", {State::Editor, nullptr, "Load Tessel", nullptr}},
        {"Ctrl+L", {State::Puzzle, nullptr, "Load Tessel", nullptr}},
        {"Ctrl+R", {State::None, nullptr, "Random Game Options", nullptr}},
        {"Ctrl+P", {State::Puzzle, nullptr, "Print Puzzle", nullptr}},
        {"Ctrl+F", {State::Editor, [](W& w) { w.g->block[0][0] = w.g->block[1][1] = CELL_BLACK; }, "",
                    [](W& w) { return !(w.g->block[0][0] == CELL_BLACK && w.g->block[1][1] == CELL_BLACK &&
                                        w.g->block[1][0] != CELL_BLACK && w.g->block[0][1] != CELL_BLACK); }}},
        {"Ctrl+I", {State::Puzzle, nullptr, "Puzzle Information", nullptr}},
        {"Ctrl+C", {State::None, nullptr, "", [](W& w) { return w.g->playing == PLAY_EDITOR; }}},
        {"Ctrl+E", {State::Puzzle, nullptr, "", [](W& w) { return w.g->playing == PLAY_EDITOR; }}},
        {"Ctrl+S", {State::Puzzle, nullptr, "Save Game", nullptr}},
        {"Ctrl+Z", {State::Puzzle, [](W& w) { mark(w); }, "",
                    [](W& w) { return w.g->block[2][2] == CELL_EMPTY; }}},
        {"Ctrl+Y", {State::Puzzle, [](W& w) {
                        mark(w);
                        w.key(Qt::Key_Z, Qt::ControlModifier);
                        EXPECT_EQ(w.g->block[2][2], CELL_EMPTY);
                    }, "",
                    [](W& w) { return w.g->block[2][2] == CELL_MARKED; }}},
        {"Ctrl+H", {State::Puzzle, nullptr, "", [](W& w) { return w.g->hintkind != HINT_NONE; }}},
        {"Ctrl+T", {State::Puzzle, [](W& w) { w.g->settings.showtimer = 0; }, "", [](W& w) { return w.g->settings.showtimer == 1; }}},
        {"Esc", {State::Puzzle, nullptr, "Exit Program", nullptr}},
        {"F1", {State::None, nullptr, "", [](W&) { return helpopen(); }}},
        {"F2", {State::Puzzle, nullptr, "Start New Game", nullptr}},
        {"F4", {State::Puzzle, nullptr, "Restart", nullptr}},
        {"F6", {State::None, nullptr, "", [](W& w) { return w.g->minesweeper == 1 && w.g->playing == PLAY_RANDOM; }}},
        {"F7", {State::None, nullptr, "", [](W& w) { return w.g->minesweeper == 2 && w.g->playing == PLAY_RANDOM; }}},
        {"F8", {State::None, nullptr, "", [](W& w) { return w.g->minesweeper == 3 && w.g->playing == PLAY_RANDOM; }}},
        {"F9", {State::None, nullptr, "Load Tessel", nullptr}},
        {"F10", {State::Puzzle, nullptr, "Options", nullptr}},
        {"F11", {State::Puzzle, nullptr, "Colour Options", nullptr}},
        {"F12", {State::Puzzle, nullptr, "High Scores", nullptr}},
        {"Up arrow", {State::Puzzle, [](W& w) { w.g->settings.blocksize = 20; w.w->toolbar()->setblocksize(20); }, "",
                      [](W& w) { return w.g->settings.blocksize == 21; }}},
        {"Down arrow", {State::Puzzle, [](W& w) { w.g->settings.blocksize = 20; w.w->toolbar()->setblocksize(20); }, "",
                        [](W& w) { return w.g->settings.blocksize == 19; }}},
    };
    return table;
}

// The key and modifiers of a key as the page writes it ("Ctrl+O", "F4", "Up arrow").
QKeyCombination keyof(const QString& name) {
    if (name == "Esc") return QKeyCombination(Qt::Key_Escape);
    if (name == "Up arrow") return QKeyCombination(Qt::Key_Up);
    if (name == "Down arrow") return QKeyCombination(Qt::Key_Down);
    const QKeySequence seq(name);
    return seq.isEmpty() ? QKeyCombination() : seq[0];
}

TEST(HelpKeys, EveryKeyOnTheKeysPageDoesWhatThePageSays) {
    const QStringList keys = pagekeys();
    ASSERT_GE(keys.size(), 20) << "the page's table was found";
    for (const QString& name : keys) {
        SCOPED_TRACE(name.toStdString());
        auto it = cases().find(name);
        ASSERT_NE(it, cases().end()) << "a key on the Keys page with no case in this test";
        const KeyCase& c = it->second;
        ShellWorld world;
        world.g->settings.autosize = 0;
        enter(world, c.state);
        if (c.before) c.before(world);
        const QKeyCombination k = keyof(name);
        ASSERT_NE(k.key(), Qt::Key_unknown);
        // Only a key that opens a window has one closed: a progress dialog closed would cancel its work.
        auto seen = c.window.isEmpty() ? std::make_shared<Seen>() : dismiss();
        world.key(k.key(), k.keyboardModifiers());
        if (!c.window.isEmpty()) {
            EXPECT_TRUE(waitfor([&] { return seen->shown; }));
            EXPECT_EQ(seen->title, c.window);
        } else {
            EXPECT_TRUE(waitfor([&] { return c.did(world); }, 1000));
        }
        pollgeneration()++; // a poll still waiting acts on no later world
    }
}

} // namespace
} // namespace tessels
