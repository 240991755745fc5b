// The real chronivo program, run as a process in a program folder of its own, ended by signals.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program_folder.h"
#include "window_test_support.h"

namespace chronivo {
namespace {

namespace fs = std::filesystem;

// Whether the process has a handler of its own for SIGTERM (bit 15 of SigCgt).
bool CatchesSigterm(qint64 pid) {
    // SigCgt holds a hexadecimal mask in which signal n is bit n - 1, so the value is parsed in
    // base 16 and shifted right by SIGTERM - 1, 14, to test that one bit. A status file that can't
    // be read, or that has no SigCgt line, gives false.
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// Reads the whole file in binary, so settings compare byte for byte; a file that can't be opened
// gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ChronivoProcess : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // The fixture has no FLAG.ZIP: the first refresh of the rows shows a message box for
        // the missing flag, which waits during start-up.
        test::CopyShellProgramFolder(Folder());
        // The program runs from a copy in the temporary folder, beside the fixture files and
        // settings it starts on.
        fs::copy(CHRONIVO_APP, Folder() / "chronivo");
        std::ofstream(Folder() / "timezone.ini")
            << "MyLocal=Norway, Oslo\nLocal1=Iceland\nFirstTime=0\nSelectedEntries=1,2,3\n";
        process.setProgram(QString::fromStdString((Folder() / "chronivo").string()));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program build its windows with no display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(env);
    }

    void TearDown() override {
        // A test that stopped at a failed assertion can leave the program running; here it is
        // killed and given up to 2 s to end.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(2000);
        }
    }

    fs::path Folder() const { return folder.path().toStdString(); }

    // Starts the program and waits until it has its signal handlers.
    void StartProgram() {
        process.start();
        ASSERT_TRUE(process.waitForStarted(5000));
        QElapsedTimer waited;
        waited.start();
        // Polls for at most 5 s until the SIGTERM handler is installed; a signal sent earlier
        // would take its default action and end the process without the program's shutdown. When
        // the time runs out, the test goes on regardless.
        while (!CatchesSigterm(process.processId()) && waited.elapsed() < 5000) {
        }
    }

    QTemporaryDir folder;
    QProcess process;
};

TEST_F(ChronivoProcess, ASignalDuringAStartupMessageWritesTheSettingsAndEnds) {
    // Settings are written afresh before each signal, so what one run wrote can't pass the next
    // run's checks.
    for (const int signo : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signo);
        std::ofstream(Folder() / "timezone.ini")
            << "MyLocal=Norway, Oslo\nLocal1=Iceland\nFirstTime=0\nSelectedEntries=1,2,3\n";
        StartProgram();
        // Start-up reaches the flag message and waits there.
        test::HandleEventsFor(1500);
        ASSERT_EQ(process.state(), QProcess::Running);
        ::kill(static_cast<pid_t>(process.processId()), signo);
        ASSERT_TRUE(process.waitForFinished(5000)) << "the process did not end";
        // A normal exit with code 0 shows that the program's handler ended it, not the signal.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        const std::string settings = ReadFile(Folder() / "timezone.ini");
        EXPECT_NE(settings.find("Local1=Iceland\n"), std::string::npos) << settings;
        // UseAMPM is absent from the settings written above, so finding it shows the program wrote
        // the file out whole.
        EXPECT_NE(settings.find("UseAMPM=0\n"), std::string::npos)
            << "written whole by the program";
    }
}

TEST_F(ChronivoProcess, ASignalAsSoonAsTheProgramRunsStillRunsTheShutdown) {
    // With no settings file at the start, one that exists afterwards can only come from the
    // shutdown.
    fs::remove(Folder() / "timezone.ini");
    StartProgram();
    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(fs::exists(Folder() / "timezone.ini")) << "the shutdown wrote the settings";
}

TEST_F(ChronivoProcess, ASecondStartOnTheSameSettingsEndsAndLeavesTheFirstRunning) {
    StartProgram();
    test::HandleEventsFor(1500);
    ASSERT_EQ(process.state(), QProcess::Running);
    // Read once the first start has run for 1.5 s, so the second start can be shown to change no
    // byte.
    const std::string settings = ReadFile(Folder() / "timezone.ini");

    QProcess second;
    // The same program and environment, so the second start finds the same folder and settings.
    second.setProgram(process.program());
    second.setProcessEnvironment(process.processEnvironment());
    second.start();
    ASSERT_TRUE(second.waitForFinished(10000)) << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().contains("already running"));
    EXPECT_EQ(process.state(), QProcess::Running);
    EXPECT_EQ(ReadFile(Folder() / "timezone.ini"), settings) << "the second wrote nothing";

    ::kill(static_cast<pid_t>(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitCode(), 0);
}

TEST_F(ChronivoProcess, ASecondSignalDuringTheShutdownEndsTheProgramAtOnce) {
    StartProgram();
    test::HandleEventsFor(1500);
    ASSERT_EQ(process.state(), QProcess::Running);
    // SIGSTOP holds the process so that both signals arrive before it handles the first.
    const auto pid = static_cast<pid_t>(process.processId());
    ::kill(pid, SIGSTOP);
    ::kill(pid, SIGTERM);
    ::kill(pid, SIGINT);
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(process.waitForFinished(5000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by the program, not the signal";
    // A normal exit with a code above 128: the program ends itself on the second signal instead of
    // finishing the shutdown.
    EXPECT_GT(process.exitCode(), 128);
}

}  // namespace
}  // namespace chronivo
