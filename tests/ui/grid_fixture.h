// SPDX-License-Identifier: GPL-3.0-or-later
// A game played through the real game windows: a QtShell whose end-of-game
// dialogs and message boxes are recorded instead of shown (so nothing blocks),
// a puzzle set up as every game source does, and helpers for clicks and pixels.
#pragma once

#include "engine/engine.h"
#include "support/fixtures.h"
#include "ui/clockwindow.h"
#include "ui/gamearea.h"
#include "ui/grid/widgets.h"
#include "ui/messagedialog.h"
#include "ui/qtshell.h"
#include "ui/resources.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tessels {

class RecordingShell : public QtShell {
public:
    using QtShell::QtShell;
    std::vector<Congratulations> congrats;
    std::vector<std::string> asked;
    bool fixedtime = false;
    uint32_t tick = 0;

    uint32_t now() override { return fixedtime ? tick : QtShell::now(); }
    Answer ask(const std::string& text, const std::string&, Buttons b) override {
        asked.push_back(text);
        return b == Buttons::YesNo ? Answer::Yes : Answer::OK;
    }
    std::string askName(const std::string& last) override { return last; }
    void showCongratulations(const Congratulations& c) override { congrats.push_back(c); }
    void showCompletion(const Completion&) override {}
    void showBestTimes() override {}
    void saveSettings() override {}
    void saveHiscores() override {}
    void saveBestTimes() override {}
    void rewritePuzzle(const std::string&) override {}
};

class GridTest : public ::testing::Test {
protected:
    std::unique_ptr<Game> game = makegame();
    Game& g = *game;
    std::unique_ptr<RecordingShell> shell;

    void SetUp() override {
        shell = std::make_unique<RecordingShell>(g);
        g.shell = shell.get();
        g.settings.basedir = TESSELS_SOURCE_DIR "/data";
        initresources(g);
        g.settings.autosize = 0;
        g.settings.blocksize = 14;
    }

    void TearDown() override {
        shell->destroyMessage();
        shell->destroyGameWindows();
        flush();
        g.shell = nullptr;
    }

    // Sets up the solution from rows of '#' and '.', as a game source does, and starts it.
    void start(std::initializer_list<std::string> rows, int playing = PLAY_PUZZLE) {
        setgrid(g, g.realblock, rows);
        cleargrid(g.block);
        initclues(g, g.realblock, g.vclues, g.hclues, true);
        g.playing = playing;
        startgame(g);
        flush();
    }

    // Lets pending paints and deletions happen.
    static void flush() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }

    template <typename W = QWidget>
    W* find(const char* name) const {
        return shell->area ? shell->area->findChild<W*>(name) : nullptr;
    }
    QWidget* cells() const { return find("gamewnd"); }
    // Where the column (or row) clue display put its clue cells.
    const ClueLayout& cluelayout(bool column) const {
        return find<ClueDisplay>(column ? "vclues.dispwnd" : "hclues.dispwnd")->cluelayout();
    }

    QPoint centre(int x, int y) const { return QPoint(g.settings.blocksize * x + g.settings.blocksize / 2, g.settings.blocksize * y + g.settings.blocksize / 2); }

    void click(int x, int y, Qt::MouseButton b = Qt::LeftButton) {
        QTest::mouseClick(cells(), b, Qt::NoModifier, centre(x, y));
        flush();
    }

    static QImage image(QWidget* w) { return w->grab().toImage(); }
    static QColor pixel(QWidget* w, int x, int y) { return image(w).pixelColor(x, y); }
};

inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

} // namespace tessels
