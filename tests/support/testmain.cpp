// Test entry point; a QGuiApplication is made for the tests that need one.
#include <gtest/gtest.h>
#ifdef TESSELS_UI_TESTS
#include "ui/qtshell.h"

#include <QApplication>
#endif

int main(int argc, char** argv) {
#ifdef TESSELS_UI_TESTS
    QApplication app(argc, argv);
    // Progress dialogs show at once, so that tests can answer them.
    tessels::QtShell::progressdelay = 0;
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
