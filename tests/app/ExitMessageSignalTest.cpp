// The program, run as its own process, whose settings cannot be saved: the message box it shows
// on the way out must not keep it alive when the session ends it.
#include "CaseNames.h"
#include "StoreTestSupport.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

struct SignalCase {
    const char* Name;
    int Signal;
};

std::string CaseName(const SignalCase& C) {
    return C.Name;
}
void PrintTo(const SignalCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class ExitMessageSignalTest : public ::testing::TestWithParam<SignalCase> {};

TEST_P(ExitMessageSignalTest, EndsTheProgramWhileTheMessageShows) {
    testsupport::ScratchFolder Config;
    // The settings folder is a file: nothing can be saved, so the message comes.
    storetest::WriteFile(Config / "VekCalc", "not a folder");

    QProcess Program;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert("XDG_CONFIG_HOME", QString::fromStdString(Config.Path()));
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    Program.setProcessEnvironment(Env);
    Program.start(VEKCALC_PROGRAM, {});
    ASSERT_TRUE(Program.waitForStarted(5000));

    // Its signal handlers are in place once the window is up; on the offscreen platform the
    // window's first activation says so on standard error.
    QByteArray Errors;
    for (int Wait = 0; Wait < 30 && !Errors.contains("raise()"); ++Wait) {
        Program.waitForReadyRead(100);
        Errors += Program.readAllStandardError();
    }
    // Ask it to end until the message is out: a signal sent before the handlers are in place
    // would end it too early, and the window closes on the first one that arrives after.
    const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Errors.contains("could not be saved") && std::chrono::steady_clock::now() < Until &&
           Program.state() == QProcess::Running) {
        ::kill(static_cast<pid_t>(Program.processId()), SIGTERM);
        Program.waitForReadyRead(300);
        Errors += Program.readAllStandardError();
    }
    ASSERT_TRUE(Errors.contains("could not be saved")) << Errors.toStdString();
    ASSERT_EQ(Program.state(), QProcess::Running) << "the message box did not show";
    // The box is up (or about to be); the session now ends the program.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ::kill(static_cast<pid_t>(Program.processId()), GetParam().Signal);
    const bool Ended = Program.waitForFinished(5000);
    if (!Ended) Program.kill();
    ASSERT_TRUE(Ended) << "still running after the signal";
    EXPECT_NE(Program.exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, ExitMessageSignalTest,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM},
                                           SignalCase{"HangUp", SIGHUP}),
                         testsupport::CaseNamer());

} // namespace
