#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// The window tests need one QApplication for the whole run. They always draw offscreen, also
// when the test list is read at build time without the ctest environment.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
