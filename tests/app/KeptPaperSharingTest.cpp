// The kept tape shared by windows running at once, each its own process: none drops a line
// another wrote, however their saves interleave.
#include "FileLock.h"
#include "KeptPaperTrail.h"
#include "PaperTrailKeeper.h"
#include "StoreTestSupport.h"

#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <set>
#include <thread>

#include <unistd.h>

namespace {

using storetest::ReadFile;

std::set<std::string> KeptTexts(const std::string& Path) {
    std::set<std::string> Texts;
    for (const vekcalc::TKeptPaperLine& Line : vekcalc::ReadKeptPaperText(ReadFile(Path)).Lines)
        Texts.insert(Line.Text.toStdString());
    return Texts;
}

// A scratch folder in memory where there is one: the savers replace the file a few thousand
// times, and flushing each to a disk would only make the test slow.
std::optional<std::string> MemoryTempFolder() {
    if (::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
    if (const char* Temp = std::getenv("TMPDIR")) return Temp;
    return std::nullopt;
}

class MemoryScratch {
public:
    MemoryScratch() : FSetTemp("TMPDIR", MemoryTempFolder()) {}
    std::string operator/(const std::string& Name) const { return FFolder / Name; }

private:
    testsupport::ScopedEnv FSetTemp;
    testsupport::ScratchFolder FFolder;
};

TEST(KeptPaperSharingTest, TwoProcessesSavingInTurnsEachKeepEveryLine) {
    MemoryScratch Folder;
    const std::string Tape = Folder / "jo-tape.cfg";
    constexpr int Saves = 1000;
    QProcess First, Second;
    First.start(VEKCALC_TAPE_SAVER,
                {QString::fromStdString(Tape), "first", QString::number(Saves)});
    Second.start(VEKCALC_TAPE_SAVER,
                 {QString::fromStdString(Tape), "second", QString::number(Saves)});
    for (QProcess* Saver : {&First, &Second}) {
        ASSERT_TRUE(Saver->waitForFinished(300000));
        // Each checked after every save of its own that the file held all its lines.
        EXPECT_EQ(Saver->exitCode(), 0) << Saver->readAllStandardError().toStdString();
    }
    const std::set<std::string> Kept = KeptTexts(Tape);
    EXPECT_EQ(Kept.size(), 2u * Saves);
    for (int I = 0; I < Saves; ++I)
        for (const char* Name : {"first ", "second "})
            EXPECT_TRUE(Kept.contains(Name + std::to_string(I))) << Name << I;
}

// Another window saving holds the lock: the save gives up in bounded time rather than hang the
// window, leaves the file alone, and the next save writes the lines it kept.
TEST(KeptPaperSharingTest, ASaveThatCannotHaveTheLockFailsAndTheNextWritesItsLines) {
    testsupport::ScratchFolder Folder;
    const std::string Tape = Folder / "jo-tape.cfg";
    vekcalc::TPaperTrailKeeper Keeper;
    Keeper.SetFile(Tape);
    Keeper.Record("kept for later");
    {
        const platform::FileLock Other(platform::LockFileFor(Tape), std::chrono::seconds(0));
        ASSERT_TRUE(Other.Held()) << Other.Error();
        EXPECT_FALSE(Keeper.Save());
        EXPECT_TRUE(Keeper.LockBusy());
        EXPECT_FALSE(std::filesystem::exists(Tape));
    }
    ASSERT_TRUE(Keeper.Save()) << Keeper.LastError();
    EXPECT_FALSE(Keeper.LockBusy());
    EXPECT_EQ(KeptTexts(Tape), std::set<std::string>{"kept for later"});
}

// An X server of its own, for windows a test types into as a user would.
class XServer {
public:
    XServer() {
        // The server names its display on standard output once it takes connections.
        FServer.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
        if (!FServer.waitForStarted(5000)) return;
        QByteArray Said;
        for (int Wait = 0; Wait < 100 && !Said.contains('\n'); ++Wait) {
            FServer.waitForReadyRead(100);
            Said += FServer.readAllStandardOutput();
        }
        if (Said.contains('\n')) FDisplay = ":" + QString::fromLatin1(Said.trimmed());
    }
    ~XServer() {
        FServer.terminate();
        if (!FServer.waitForFinished(5000)) FServer.kill();
    }
    // Empty when the server did not start.
    const QString& Display() const { return FDisplay; }

    // Runs xdotool with Arguments on this display; its standard output, or nothing when it
    // failed.
    std::optional<QString> Tool(const QStringList& Arguments) const {
        QProcess Run;
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("DISPLAY", FDisplay);
        Run.setProcessEnvironment(Env);
        Run.start("xdotool", Arguments);
        if (!Run.waitForFinished(20000)) {
            Run.kill();
            Run.waitForFinished();
            return std::nullopt;
        }
        if (Run.exitStatus() != QProcess::NormalExit || Run.exitCode() != 0) return std::nullopt;
        return QString::fromUtf8(Run.readAllStandardOutput());
    }

private:
    QProcess FServer;
    QString FDisplay;
};

// A window of the real program, started as a separate instance on the server.
class Window {
public:
    Window(const XServer& Server, const std::string& ConfigHome) : FServer(Server) {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("DISPLAY", Server.Display());
        Env.insert("QT_QPA_PLATFORM", "xcb");
        Env.remove("WAYLAND_DISPLAY");
        Env.insert("XDG_CONFIG_HOME", QString::fromStdString(ConfigHome));
        FProgram.setProcessEnvironment(Env);
        FProgram.start(VEKCALC_PROGRAM, {"--new-instance"});
    }
    ~Window() {
        if (FProgram.state() != QProcess::NotRunning && !FProgram.waitForFinished(100)) {
            FProgram.kill();
            FProgram.waitForFinished();
        }
    }
    // Waits until the window shows; false when it never did.
    bool Shown() {
        if (!FProgram.waitForStarted(5000)) return false;
        const std::optional<QString> Found =
            FServer.Tool({"search", "--sync", "--onlyvisible", "--pid",
                          QString::number(FProgram.processId()), "--class", "vekcalc"});
        if (!Found) return false;
        FId = Found->split('\n').front();
        return !FId.isEmpty();
    }
    // Focuses the window and types Text into it, as keys from the keyboard.
    bool Type(const QString& Text) const {
        return FServer.Tool({"windowfocus", "--sync", FId, "type", "--delay", "40", Text})
            .has_value();
    }
    void Terminate() { ::kill(static_cast<pid_t>(FProgram.processId()), SIGTERM); }
    bool Ended() { return FProgram.waitForFinished(20000); }
    QString Errors() { return QString::fromLocal8Bit(FProgram.readAllStandardError()); }

private:
    const XServer& FServer;
    QProcess FProgram;
    QString FId;
};

// Two windows each save their first calculation, then end by the session's signal right after
// a second one: the two final saves meet, and each must keep every line of both.
TEST(KeptPaperSharingTest, TwoProgramWindowsEndedTogetherKeepEveryLineOfBoth) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
        QStandardPaths::findExecutable("xdotool").isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool";
    XServer Server;
    ASSERT_FALSE(Server.Display().isEmpty()) << "Xvfb did not start";
    testsupport::ScratchFolder Config;
    Window A(Server, Config.Path()), B(Server, Config.Path());
    ASSERT_TRUE(A.Shown());
    ASSERT_TRUE(B.Shown());

    ASSERT_TRUE(A.Type("501+1="));
    ASSERT_TRUE(B.Type("702+2="));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_TRUE(A.Type("601+1="));
    ASSERT_TRUE(B.Type("802+2="));
    A.Terminate();
    B.Terminate();
    ASSERT_TRUE(A.Ended());
    ASSERT_TRUE(B.Ended());
    for (Window* Each : {&A, &B}) {
        const QString Errors = Each->Errors();
        EXPECT_FALSE(Errors.contains("could not be saved")) << Errors.toStdString();
    }

    std::string Tape;
    for (const auto& Entry : std::filesystem::directory_iterator(Config / "VekCalc"))
        if (Entry.path().filename().string().ends_with("-tape.cfg")) Tape = Entry.path();
    ASSERT_FALSE(Tape.empty()) << "no tape kept";
    const std::set<std::string> Kept = KeptTexts(Tape);
    for (const char* Line : {"501.00", "1.00", "502.00", "601.00", "602.00", "702.00", "2.00",
                             "704.00", "802.00", "804.00"})
        EXPECT_TRUE(Kept.contains(Line)) << Line << " lost from " << ReadFile(Tape);
}

} // namespace
