// The program as the desktop starts it: real processes of the built program, each with its own
// scratch runtime and configuration folders, on the offscreen platform.
#include "CaseNames.h"
#include "LocalSocket.h"
#include "TempEnv.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <pwd.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Time for a start on a busy machine.
constexpr int StartMs = 20000;

class Launch {
public:
    Launch(const QProcessEnvironment& Env, const QStringList& Args) {
        FProcess.setProcessEnvironment(Env);
        // The log is on standard error; waiting for output waits for it.
        FProcess.setReadChannel(QProcess::StandardError);
        FProcess.start(VEKCALC_PROGRAM, Args);
    }
    ~Launch() {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(StartMs);
        }
    }

    // Waits until the program's log holds Text; false when it ends or time runs out first.
    bool WaitForLog(const QString& Text) {
        while (!Log().contains(Text)) {
            if (FProcess.state() == QProcess::NotRunning) return false;
            if (!FProcess.waitForReadyRead(StartMs)) return Log().contains(Text);
        }
        return true;
    }
    QString Log() {
        FLog += QString::fromLocal8Bit(FProcess.readAllStandardError());
        return FLog;
    }
    QString Output() { return QString::fromLocal8Bit(FProcess.readAllStandardOutput()); }

    // Waits for the end; the exit status, or -1 when it did not end (or crashed).
    int Finish() {
        if (!FProcess.waitForFinished(StartMs) || FProcess.exitStatus() != QProcess::NormalExit)
            return -1;
        return FProcess.exitCode();
    }
    // Asks the program to end as the session does, and waits for that.
    int Terminate() {
        FProcess.terminate();
        return Finish();
    }
    // Sends the session's request to end, without waiting.
    void AskToEnd() { FProcess.terminate(); }
    // Ends it as a crash would: nothing is cleaned up.
    void Crash() {
        FProcess.kill();
        FProcess.waitForFinished(StartMs);
    }
    bool Running() const { return FProcess.state() == QProcess::Running; }
    pid_t Pid() const { return static_cast<pid_t>(FProcess.processId()); }

private:
    QProcess FProcess;
    QString FLog;
};

class LaunchTest : public ::testing::Test {
protected:
    QProcessEnvironment Environment() const {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        Env.insert("XDG_RUNTIME_DIR", QString::fromStdString(Runtime.Path()));
        Env.insert("XDG_CONFIG_HOME", QString::fromStdString(Config.Path()));
        Env.insert("QT_LOGGING_RULES", "vekcalc.instance.info=true");
        return Env;
    }
    std::unique_ptr<Launch> Start(const QStringList& Args = {}) {
        return std::make_unique<Launch>(Environment(), Args);
    }

    // mkdtemp makes the folder private to the user, as a session's runtime folder is.
    testsupport::ScratchFolder Runtime;
    testsupport::ScratchFolder Config;
};

const QString Listening = "listening on";
const QString HandedOver = "handed over to the running instance";
const QString Shown = "window shown: true";

TEST_F(LaunchTest, SecondLaunchShowsTheFirstWindowAndEnds) {
    auto First = Start();
    ASSERT_TRUE(First->WaitForLog(Listening)) << First->Log().toStdString();

    auto Second = Start();
    EXPECT_EQ(Second->Finish(), 0) << Second->Log().toStdString();
    EXPECT_TRUE(Second->Log().contains(HandedOver)) << Second->Log().toStdString();
    EXPECT_TRUE(First->WaitForLog(Shown)) << First->Log().toStdString();

    // The first window still runs, and ends normally.
    EXPECT_TRUE(First->Running());
    EXPECT_EQ(First->Terminate(), 0) << First->Log().toStdString();
}

TEST_F(LaunchTest, SocketLeftByACrashDoesNotStopTheNextStart) {
    auto Crashed = Start();
    ASSERT_TRUE(Crashed->WaitForLog(Listening)) << Crashed->Log().toStdString();
    const QRegularExpressionMatch Socket =
        QRegularExpression(Listening + " \"(.*)\"").match(Crashed->Log());
    ASSERT_TRUE(Socket.hasMatch()) << Crashed->Log().toStdString();
    // Only its user can connect.
    struct stat Info {};
    ASSERT_EQ(stat(Socket.captured(1).toLocal8Bit().constData(), &Info), 0);
    EXPECT_TRUE(S_ISSOCK(Info.st_mode));
    EXPECT_EQ(Info.st_mode & 0777, 0600u);
    Crashed->Crash();
    ASSERT_TRUE(QFileInfo::exists(Socket.captured(1))) << "a crash leaves the socket behind";

    auto Next = Start();
    ASSERT_TRUE(Next->WaitForLog(Listening)) << Next->Log().toStdString();
    EXPECT_TRUE(Next->Running());
    // ... and takes the later launches.
    auto Later = Start();
    EXPECT_EQ(Later->Finish(), 0) << Later->Log().toStdString();
    EXPECT_TRUE(Next->WaitForLog(Shown)) << Next->Log().toStdString();
    EXPECT_EQ(Next->Terminate(), 0);
}

TEST_F(LaunchTest, NewInstanceOpensAWindowOfItsOwn) {
    auto First = Start();
    ASSERT_TRUE(First->WaitForLog(Listening)) << First->Log().toStdString();

    auto Separate = Start({"--new-instance"});
    ASSERT_TRUE(Separate->WaitForLog("opening a separate window")) << Separate->Log().toStdString();
    EXPECT_TRUE(Separate->Running());
    EXPECT_EQ(Separate->Terminate(), 0) << Separate->Log().toStdString();
    EXPECT_FALSE(First->Log().contains("asked for the window")) << First->Log().toStdString();

    // The first window still takes ordinary launches.
    auto Later = Start();
    EXPECT_EQ(Later->Finish(), 0);
    EXPECT_TRUE(First->WaitForLog(Shown)) << First->Log().toStdString();
    EXPECT_EQ(First->Terminate(), 0);
}

TEST_F(LaunchTest, LaunchWhileTheExitMessageShowsOpensAWindowOfItsOwn) {
    // The settings folder is a file: nothing can be saved, so the exit message comes.
    std::ofstream(Config / "VekCalc") << "not a folder";
    auto Ending = Start();
    ASSERT_TRUE(Ending->WaitForLog(Listening)) << Ending->Log().toStdString();
    Ending->AskToEnd();
    ASSERT_TRUE(Ending->WaitForLog("could not be saved")) << Ending->Log().toStdString();

    auto Next = Start();
    ASSERT_TRUE(Next->WaitForLog(Listening)) << Next->Log().toStdString();
    EXPECT_TRUE(Next->Running());
    EXPECT_FALSE(Next->Log().contains(HandedOver)) << Next->Log().toStdString();
    // Both would wait for their message boxes now.
    Ending->Crash();
    Next->Crash();
}

TEST_F(LaunchTest, WithoutARuntimeFolderTheSocketGoesToAPrivateFolderOfOurs) {
    testsupport::ScratchFolder Temp;
    QProcessEnvironment Env = Environment();
    Env.remove("XDG_RUNTIME_DIR");
    Env.insert("TMPDIR", QString::fromStdString(Temp.Path()));
    // Qt's own fallback folder cannot be made: a file has its name. Qt then answers no folder.
    std::ofstream(Temp / ("runtime-" + std::string(getpwuid(geteuid())->pw_name))) << "taken";
    const std::string Own = Temp / ("vekcalc-" + std::to_string(geteuid()));

    Launch First(Env, {});
    ASSERT_TRUE(First.WaitForLog(Listening)) << First.Log().toStdString();
    EXPECT_TRUE(First.Log().contains(Listening + " \"" + QString::fromStdString(Own) + "/"))
        << First.Log().toStdString();
    struct stat Info {};
    ASSERT_EQ(stat(Own.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0700u);
    Launch Second(Env, {});
    EXPECT_EQ(Second.Finish(), 0);
    EXPECT_TRUE(Second.Log().contains(HandedOver)) << Second.Log().toStdString();
    EXPECT_EQ(First.Terminate(), 0);

    // A folder others may enter is not used: the launch runs on its own.
    chmod(Own.c_str(), 0777);
    Launch Open(Env, {});
    ASSERT_TRUE(Open.WaitForLog("no private runtime folder")) << Open.Log().toStdString();
    EXPECT_TRUE(Open.Running());
    EXPECT_FALSE(Open.Log().contains(Listening)) << Open.Log().toStdString();
    EXPECT_EQ(Open.Terminate(), 0);
}

// The CPU time a running process has used so far, in seconds.
double CpuSeconds(pid_t Pid) {
    std::ifstream Stat("/proc/" + std::to_string(Pid) + "/stat");
    std::string Text((std::istreambuf_iterator<char>(Stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which may hold blanks, start at the state (field 3);
    // user and system time are fields 14 and 15.
    std::istringstream Fields(Text.substr(Text.rfind(')') + 2));
    std::string Field;
    double Ticks = 0;
    for (int Number = 3; Number <= 15 && Fields >> Field; ++Number)
        if (Number >= 14) Ticks += std::stod(Field);
    return Ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

int OpenDescriptors(pid_t Pid) {
    const auto Folder = std::filesystem::directory_iterator("/proc/" + std::to_string(Pid) + "/fd");
    return static_cast<int>(std::distance(Folder, std::filesystem::directory_iterator()));
}

// This process's own open-files limit raised for the length of a scope, for a flood's worth of
// connections.
class ScopedFileLimit {
public:
    explicit ScopedFileLimit(rlim_t Wanted) {
        ::getrlimit(RLIMIT_NOFILE, &FOld);
        rlimit Raised = FOld;
        Raised.rlim_cur = std::min(std::max(Wanted, FOld.rlim_cur), FOld.rlim_max);
        ::setrlimit(RLIMIT_NOFILE, &Raised);
        FGranted = Raised.rlim_cur >= Wanted;
    }
    ~ScopedFileLimit() { ::setrlimit(RLIMIT_NOFILE, &FOld); }
    ScopedFileLimit(const ScopedFileLimit&) = delete;
    ScopedFileLimit& operator=(const ScopedFileLimit&) = delete;
    bool Granted() const { return FGranted; }

private:
    rlimit FOld{};
    bool FGranted = false;
};

// Launches that connect and never say a word, as a program gone wrong would make them, against
// a window with the open-files limit most sessions have, or with only a few descriptors to
// spare.
struct FloodCase {
    const char* Name;
    int Connections;
    int SpareDescriptors; // 0: the usual limit of 1024
};

std::string CaseName(const FloodCase& C) {
    return C.Name;
}
void PrintTo(const FloodCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class LaunchFloodTest : public LaunchTest, public ::testing::WithParamInterface<FloodCase> {};

TEST_P(LaunchFloodTest, SilentCallersNeitherSpinNorEndTheProgram) {
    const FloodCase& C = GetParam();
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' run-time checks a virtual call through a pipe of its own; with no
    // descriptor left it cannot, and reports a fault in any call the program makes then.
    if (C.SpareDescriptors > 0) GTEST_SKIP() << "the sanitizers need descriptors of their own";
#endif
    ScopedFileLimit OwnLimit(static_cast<rlim_t>(C.Connections) + 256);
    if (!OwnLimit.Granted()) GTEST_SKIP() << "this process may not open enough files";
    auto First = Start();
    ASSERT_TRUE(First->WaitForLog(Listening)) << First->Log().toStdString();
    const QRegularExpressionMatch Socket =
        QRegularExpression(Listening + " \"(.*)\"").match(First->Log());
    ASSERT_TRUE(Socket.hasMatch()) << First->Log().toStdString();
    // Only the program's limit is lowered; the hard limit stays, as with prlimit --nofile.
    rlimit Limit{};
    ASSERT_EQ(::prlimit(First->Pid(), RLIMIT_NOFILE, nullptr, &Limit), 0);
    Limit.rlim_cur = C.SpareDescriptors == 0
                         ? 1024
                         : static_cast<rlim_t>(OpenDescriptors(First->Pid()) + C.SpareDescriptors);
    ASSERT_EQ(::prlimit(First->Pid(), RLIMIT_NOFILE, &Limit, nullptr), 0);

    std::vector<platform::UniqueFd> Callers;
    for (int I = 0; I < C.Connections; ++I) {
        Callers.push_back(platform::ConnectTo(Socket.captured(1).toStdString()));
        ASSERT_TRUE(Callers.back().Valid()) << "connection " << I << "\n"
                                            << First->Log().toStdString();
    }
    // Longer than any caller may stay silent: a spinning program shows here.
    const auto Begin = std::chrono::steady_clock::now();
    const double CpuBefore = CpuSeconds(First->Pid());
    std::this_thread::sleep_for(std::chrono::seconds(5));
    ASSERT_TRUE(First->Running()) << First->Log().toStdString();
    const double Cpu = CpuSeconds(First->Pid()) - CpuBefore;
    const double Wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - Begin).count();
    // Idle, it needs next to nothing; spinning, even a busy machine gives it far more.
    EXPECT_LT(Cpu, Wall / 20) << "CPU seconds over " << Wall << " s";

    if (C.SpareDescriptors == 0) {
        // Every caller was turned away at once or dropped for its silence.
        for (platform::UniqueFd& Caller : Callers) {
            pollfd Poll{Caller.Get(), POLLIN, 0};
            ASSERT_EQ(::poll(&Poll, 1, StartMs), 1) << "a silent caller is still held";
            char Byte = 0;
            EXPECT_EQ(::recv(Caller.Get(), &Byte, 1, 0), 0);
        }
    }
    Callers.clear();

    // The window still takes a real launch, and ends normally.
    auto Second = Start();
    EXPECT_EQ(Second->Finish(), 0) << Second->Log().toStdString();
    EXPECT_TRUE(Second->Log().contains(HandedOver)) << Second->Log().toStdString();
    EXPECT_TRUE(First->WaitForLog(Shown)) << First->Log().toStdString();
    EXPECT_EQ(First->Terminate(), 0) << First->Log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Floods, LaunchFloodTest,
                         ::testing::Values(FloodCase{"TwoThousandAtTheUsualLimit", 2000, 0},
                                           FloodCase{"HundredWithFewDescriptorsToSpare", 100, 6}),
                         testsupport::CaseNamer());

// --help and --version print and end without a window system: with no display to connect to,
// any attempt to open a window would fail the run.
struct InformationCase {
    const char* Option;
    const char* Expected;
};

std::string CaseName(const InformationCase& C) {
    return std::string(C.Option + 2);
}
void PrintTo(const InformationCase& C, std::ostream* Out) {
    *Out << C.Option;
}

class LaunchInformationTest : public LaunchTest,
                              public ::testing::WithParamInterface<InformationCase> {};

TEST_P(LaunchInformationTest, PrintsAndEndsWithoutAWindow) {
    QProcessEnvironment Env = Environment();
    Env.insert("QT_QPA_PLATFORM", "xcb");
    Env.remove("DISPLAY");
    Env.remove("WAYLAND_DISPLAY");
    Launch Program(Env, {GetParam().Option});
    EXPECT_EQ(Program.Finish(), 0) << Program.Log().toStdString();
    EXPECT_TRUE(Program.Output().contains(GetParam().Expected));
    EXPECT_FALSE(Program.Log().contains(Listening));
}

INSTANTIATE_TEST_SUITE_P(Options, LaunchInformationTest,
                         ::testing::Values(InformationCase{"--help", "--new-instance"},
                                           InformationCase{"--version", "VekCalc 7.2.0"}),
                         [](const auto& Info) { return CaseName(Info.param); });

TEST_F(LaunchTest, UnknownOptionIsAnError) {
    Launch Program(Environment(), {"--no-such-option"});
    EXPECT_EQ(Program.Finish(), 1);
    EXPECT_TRUE(Program.Log().contains("no-such-option")) << Program.Log().toStdString();
}

} // namespace
