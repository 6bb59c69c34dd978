// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the dialog tests: a game with its own program directory and a
// window-layer shell, and a way to act on the next modal dialog without blocking.
#pragma once

#include "engine/model.h"
#include "support/fixtures.h"
#include "ui/dialogs/progressdialog.h"
#include "ui/qtshell.h"
#include "ui/resources.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace tessels {

// A game whose program directory is a fresh temporary folder with "Puzzles" in it.
struct DialogWorld {
    QTemporaryDir dir;
    std::unique_ptr<Game> g = makegame();
    std::unique_ptr<QtShell> shell;

    DialogWorld() {
        QDir(dir.path()).mkpath("Puzzles");
        g->settings.basedir = dir.path().toStdString();
        g->settings.nonodir = QDir(dir.path()).filePath("Puzzles").toStdString();
        shell = std::make_unique<QtShell>(*g);
        g->shell = shell.get();
        initfonts();
    }
    ~DialogWorld() {
        shell->destroyGameWindows();
    }
    QString puzzlepath(const QString& name) const { return QDir(dir.path()).filePath("Puzzles/" + name); }
    // Writes a file of exactly these bytes.
    void writefile(const QString& path, const QByteArray& bytes) const {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// Runs `act` on the next modal dialog other than `notthis` once it is showing. Gives
// up after `limitms` (two seconds unless a dialog is known to be slow to come up, as a
// first file dialog on a loaded machine); the test's own checks then fail.
inline void whenmodal(std::function<void(QWidget*)> act, QWidget* notthis = nullptr, int limitms = 2000) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, notthis, clock, poll, limitms] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != notthis && w->isVisible()) {
            auto keep = poll; // the closure ends the cycle that keeps it alive
            *poll = nullptr;
            act(w);
            // A failed assertion inside `act` must not leave a dialog blocking the test.
            for (int i = 0; i < 8 && testing::Test::HasFatalFailure() && QApplication::activeModalWidget(); i++)
                QApplication::activeModalWidget()->close();
            return;
        }
        if (clock->elapsed() < limitms)
            QTimer::singleShot(5, *poll);
        else
            *poll = nullptr;
    };
    QTimer::singleShot(0, *poll);
}

// Clicks `button`, then Cancel in the progress dialog it opens (the next modal dialog other
// than `notthis`); true when a progress dialog came.
inline bool clickandcancelprogress(QAbstractButton* button, QWidget* notthis = nullptr) {
    bool sawprogress = false;
    whenmodal([&](QWidget* m) {
        auto* p = qobject_cast<ProgressDialog*>(m);
        ASSERT_NE(p, nullptr);
        sawprogress = true;
        QTest::mouseClick(p->cancelButton(), Qt::LeftButton);
    }, notthis);
    QTest::mouseClick(button, Qt::LeftButton);
    return sawprogress;
}

// The push button of `w` whose text is `text` (mnemonics ignored), or null.
inline QPushButton* buttonof(QWidget* w, const QString& text) {
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text().remove('&') == text) return b;
    return nullptr;
}

} // namespace tessels
