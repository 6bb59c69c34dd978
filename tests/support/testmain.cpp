// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point; a QGuiApplication is made for the tests that need one.
#include <gtest/gtest.h>
#ifdef TESSELS_UI_TESTS
#include "ui/qtshell.h"

#include <QApplication>
#include <QTemporaryDir>
#endif

int main(int argc, char** argv) {
#ifdef TESSELS_UI_TESTS
    // Qt's own settings (the file dialog's last folder, for one) live in a scratch folder for
    // the run: a test neither reads the user's nor leaves a folder there that the next run's
    // file dialogs would open (a dialog opened on /proc hangs reading /proc/kmsg).
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    // Progress dialogs show at once, so that tests can answer them.
    tessels::QtShell::progressdelay = 0;
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
