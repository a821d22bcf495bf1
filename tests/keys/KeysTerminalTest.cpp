// vekcalc-keys at a terminal: a session through a pseudo-terminal, as a user types it.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// The program on the slave side of a pseudo-terminal; every wait is bounded, so a program that
// hangs fails the test instead of blocking it.
class TerminalSession {
public:
    TerminalSession() {
        FChild = forkpty(&FMaster, nullptr, nullptr, nullptr);
        if (FChild == 0) {
            setenv("LC_ALL", "C", 1);
            setenv("TERM", "dumb", 1);
            execl(VEKCALC_KEYS_PATH, VEKCALC_KEYS_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~TerminalSession() {
        if (FChild > 0 && !FReaped) {
            kill(FChild, SIGKILL);
            waitpid(FChild, nullptr, 0);
        }
        if (FMaster >= 0) close(FMaster);
    }
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    bool Started() const { return FChild > 0; }

    // Reads until Text has been seen (after what earlier waits consumed); false on time-out.
    bool WaitFor(const std::string& Text) {
        const auto Deadline = std::chrono::steady_clock::now() + 10s;
        while (FSeen.find(Text, FConsumed) == std::string::npos) {
            if (std::chrono::steady_clock::now() > Deadline || !ReadSome()) return false;
        }
        FConsumed = FSeen.find(Text, FConsumed) + Text.size();
        return true;
    }

    // Types at the prompt once the line editor has the terminal. Keys typed while the terminal is
    // still in line mode are echoed and cooked by the terminal itself, and a Ctrl+D among them is
    // lost in the switch, so a test that typed ahead would depend on timing.
    void Type(const std::string& Text) {
        const auto Deadline = std::chrono::steady_clock::now() + 10s;
        termios Modes{};
        while (tcgetattr(FMaster, &Modes) == 0 && (Modes.c_lflag & ICANON) &&
               std::chrono::steady_clock::now() < Deadline)
            ReadSome();
        ASSERT_EQ(write(FMaster, Text.data(), Text.size()), static_cast<ssize_t>(Text.size()));
    }

    // The exit status, or -1 when the program has not ended within the time-out.
    int ExitStatus(std::chrono::milliseconds TimeOut = 10s) {
        const auto Deadline = std::chrono::steady_clock::now() + TimeOut;
        while (std::chrono::steady_clock::now() < Deadline) {
            int Raw = 0;
            if (waitpid(FChild, &Raw, WNOHANG) == FChild) {
                FReaped = true;
                return WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1;
            }
            ReadSome(); // keep the terminal drained
        }
        return -1;
    }

    // Ctrl+D at an empty prompt.
    int EndWithCtrlD() {
        Type("\x04");
        return ExitStatus();
    }

    const std::string& Seen() const { return FSeen; }

private:
    bool ReadSome() {
        pollfd Poll{FMaster, POLLIN, 0};
        if (poll(&Poll, 1, 100) <= 0) return true;
        char Buffer[512];
        const ssize_t N = read(FMaster, Buffer, sizeof Buffer);
        if (N <= 0) return false; // the program closed the terminal
        FSeen.append(Buffer, static_cast<std::size_t>(N));
        return true;
    }

    int FMaster = -1;
    pid_t FChild = -1;
    bool FReaped = false;
    std::string FSeen;
    std::size_t FConsumed = 0;
};

TEST(KeysTerminal, PromptsEvaluatesALineAndLeavesOnCtrlD) {
    TerminalSession Session;
    ASSERT_TRUE(Session.Started());
    ASSERT_TRUE(Session.WaitFor("> ")) << Session.Seen();
    // Enter finishes the calculation; an operator at the next prompt goes on from its result.
    Session.Type("2+3*4\n");
    ASSERT_TRUE(Session.WaitFor("14.00")) << Session.Seen();
    ASSERT_TRUE(Session.WaitFor("> ")) << Session.Seen();
    Session.Type("*2\n");
    ASSERT_TRUE(Session.WaitFor("28.00")) << Session.Seen();
    ASSERT_TRUE(Session.WaitFor("> ")) << Session.Seen();
    EXPECT_EQ(Session.EndWithCtrlD(), 0) << Session.Seen();
}

TEST(KeysTerminal, UpArrowRecallsTheLastLine) {
    TerminalSession Session;
    ASSERT_TRUE(Session.Started());
    ASSERT_TRUE(Session.WaitFor("> ")) << Session.Seen();
    Session.Type("6*7=\n");
    ASSERT_TRUE(Session.WaitFor("42.00")) << Session.Seen();
    ASSERT_TRUE(Session.WaitFor("> ")) << Session.Seen();
    // Line editing is there: the arrow brings the line back instead of typing "^[[A".
    Session.Type("\x1b[A\n");
    ASSERT_TRUE(Session.WaitFor("42.00")) << Session.Seen();
    EXPECT_EQ(Session.EndWithCtrlD(), 0) << Session.Seen();
}

TEST(KeysTerminal, QuitLeavesAndRefusedLinesAnswerEmpty) {
    TerminalSession Session;
    ASSERT_TRUE(Session.Started());
    ASSERT_TRUE(Session.WaitFor("> "));
    Session.Type("1/0=\n");
    ASSERT_TRUE(Session.WaitFor("Error!")) << Session.Seen();
    ASSERT_TRUE(Session.WaitFor("vekcalc-keys: Division by Zero")) << Session.Seen();
    Session.Type("quit\n");
    EXPECT_EQ(Session.ExitStatus(), 1) << Session.Seen();
}

} // namespace
