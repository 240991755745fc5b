#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <cstdio>
#include <cstdlib>

// The window tests need one QApplication for the whole run. They always draw offscreen, also
// when the test list is read at build time without the ctest environment, and with the test
// build's own font configuration, so that text widths are the same whatever fonts the machine
// has installed (the programs the tests start inherit it).
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("FONTCONFIG_FILE", CHRONIVO_TEST_FONTCONFIG, 1);
    QApplication app(argc, argv);
    const QString family = QFontInfo(QFont("Comic Sans MS")).family();
    if (family != "DejaVu Sans") {
        std::fprintf(stderr,
                     "The test font configuration is not in effect (a missing font gives "
                     "\"%s\"); install fonts-dejavu-core.\n",
                     qPrintable(family));
        return 1;
    }
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
