#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

// The desktop tests run inside a session that tests/scripts/desktop_session.sh makes: a
// compositor of their own and a private session bus. The platform is Qt's choice from that
// session (QT_QPA_PLATFORM is set by the script, never here), with the test build's fonts.
int main(int argc, char** argv) {
    setenv("FONTCONFIG_FILE", CHRONIVO_TEST_FONTCONFIG, 1);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
