// Test entry point; a QGuiApplication is made for the tests that need one.
#include <gtest/gtest.h>
#ifdef TESSELS_UI_TESTS
#include <QApplication>
#endif

int main(int argc, char** argv) {
#ifdef TESSELS_UI_TESTS
    QApplication app(argc, argv);
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
