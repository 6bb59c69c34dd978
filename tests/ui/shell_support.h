// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the shell tests: a program directory of its own with small
// pictures, the whole start-up with a shown main window, and acting on the next
// modal window (message box, file dialog, dialog) without blocking.
#pragma once

#include "engine/engine.h"
#include "engine/model.h"
#include "support/fixtures.h"
#include "making/making.h"
#include "ui/app.h"
#include "ui/gamearea.h"
#include "ui/mainwindow.h"
#include "ui/qtshell.h"
#include "ui/toolbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tessels {

// The generation of the current test world: a poll of an earlier one stops.
inline int& pollgeneration() {
    static int generation = 0;
    return generation;
}

// Runs `act` on the next modal window once it shows; gives up after two seconds so
// that a window that never comes fails the test instead of hanging it, and when the
// test world that started it ends. With `kind`, only a modal window it accepts counts.
inline void onmodal(std::function<void(QWidget*)> act, std::function<bool(QWidget*)> kind = nullptr) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    const int generation = pollgeneration();
    *poll = [act, kind, clock, poll, generation] {
        if (generation != pollgeneration()) {
            auto keep = poll;
            *poll = nullptr;
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->isVisible() && (!kind || kind(w))) {
            auto keep = poll;
            *poll = nullptr;
            act(w);
            return;
        }
        if (clock->elapsed() < 2000)
            QTimer::singleShot(5, *poll);
        else
            *poll = nullptr;
    };
    QTimer::singleShot(0, *poll);
}

// What a modal window showed: its title and, for a message box, its text.
struct Seen {
    QString title, text;
    bool shown = false;
};

// Answers the next message box with `button`, recording what it said.
inline std::shared_ptr<Seen> answer(QMessageBox::StandardButton button) {
    auto seen = std::make_shared<Seen>();
    onmodal([seen, button](QWidget* w) {
        seen->shown = true;
        seen->title = w->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            seen->text = box->text();
            if (QAbstractButton* b = box->button(button)) {
                b->click();
                return;
            }
        }
        w->close();
    }, [](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; });
    return seen;
}

// Closes the next modal window of any kind, recording its title.
inline std::shared_ptr<Seen> dismiss() {
    auto seen = std::make_shared<Seen>();
    onmodal([seen](QWidget* w) {
        seen->shown = true;
        seen->title = w->windowTitle();
        w->close();
    });
    return seen;
}

// Processes events until `done` or `ms` pass.
inline bool waitfor(const std::function<bool()>& done, int ms = 2000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) QTest::qWait(5);
    return done();
}

// Writes a picture of `size` in one colour.
inline void writepicture(const QString& path, QSize size, QColor colour) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(colour);
    ASSERT_TRUE(img.save(path));
}

// A program directory with the fixed pictures (logo 500 x 150, buttons 150 x 70), a
// "Puzzles" folder and, on request, the help folder; then the whole start-up.
struct ShellWorld {
    QTemporaryDir dir;
    std::unique_ptr<Game> g = makegame();
    std::unique_ptr<QtShell> shell;
    std::unique_ptr<MainWindow> w;

    explicit ShellWorld(bool withhelp = true, QSize logo = QSize(500, 150)) {
        // Polls for modal windows that other test files left running (they give up
        // after two seconds) must not act on this world's dialogs: let them run out.
        // A process that runs a single test (as ctest does) has none.
        static bool drained = false;
        if (!drained && testing::UnitTest::GetInstance()->test_to_run_count() > 1) {
            QTest::qWait(2100);
            drained = true;
        }
        QDir d(dir.path());
        d.mkpath("Puzzles");
        d.mkpath("Resources");
        d.mkpath("Blocks");
        writepicture(d.filePath("Resources/WTessels.jpg"), logo, Qt::darkBlue);
        const char* buttons[5] = {"Startgame", "Editor", "Challenge", "Howtoplay", "Minegram"};
        for (int i = 0; i < 5; i++)
            writepicture(d.filePath(QString("Resources/%1.jpg").arg(buttons[i])), QSize(150, 70), Qt::darkGreen);
        if (withhelp) {
            d.mkpath("rodevadi.ziv");
            writetext("rodevadi.ziv/index.htm", "<html><body><h1>Home topic</h1></body></html>");
            writetext("rodevadi.ziv/whatisatessel.htm", "<html><body><h1>What is a Tessel</h1></body></html>");
        }
        shell = std::make_unique<QtShell>(*g);
        w.reset(startprogram(*g, *shell, dir.path()));
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    }
    ~ShellWorld() {
        pollgeneration()++;
        // Close what the test left open without the close question.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w.get() && top->isVisible()) top->close();
        shell->destroyGameWindows();
        w.reset();
        g->shell = nullptr;
    }
    QString path(const QString& rel) const { return QDir(dir.path()).filePath(rel); }
    void writetext(const QString& rel, const QByteArray& text) const {
        QFile f(path(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Sets up a puzzle from rows of '#' and '.' and starts it in state `playing`.
    void startpuzzle(std::initializer_list<std::string> rows, int playing = PLAY_PUZZLE) {
        setgrid(*g, g->realblock, rows);
        cleargrid(g->block);
        initclues(*g, g->realblock, g->vclues, g->hclues, true);
        g->playing = playing;
        startgame(*g);
        QTest::qWait(1);
    }
    // Create New Puzzle, confirming the question a game in progress brings.
    void editor() {
        std::shared_ptr<Seen> seen;
        if (g->playing != PLAY_NONE) seen = answer(QMessageBox::Ok);
        editnew(*g);
        if (seen) {
            EXPECT_TRUE(seen->shown);
        }
        QTest::qWait(1);
    }
    // Sends a key to the focused widget of the main window (or the window itself).
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        if (!w->isActiveWindow()) { // a dialog just closed: activation comes back late
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        }
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
        QTest::keyClick(target, k, mods);
    }
};

} // namespace tessels
