// The vekcalc-keys executable itself: arguments, standard streams and exit statuses.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct ProgramResult {
    int Status;
    std::string Out;
};

// Runs the program through the shell with a fixed locale; Command is test-controlled text.
ProgramResult RunProgram(const std::string& Arguments, const std::string& Locale = "C") {
    const std::string Command =
        "LC_ALL=" + Locale + " " + VEKCALC_KEYS_PATH + " " + Arguments + " 2>&1";
    FILE* Pipe = popen(Command.c_str(), "r");
    EXPECT_NE(Pipe, nullptr);
    std::string Out;
    std::array<char, 256> Buffer{};
    while (Pipe && std::fgets(Buffer.data(), Buffer.size(), Pipe))
        Out += Buffer.data();
    const int Raw = Pipe ? pclose(Pipe) : -1;
    return {WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, Out};
}

TEST(KeysProgram, ArgumentsGiveOneResult) {
    const auto R = RunProgram("5 + 2 '*' 3 =");
    EXPECT_EQ(R.Out, "11.00\n");
    EXPECT_EQ(R.Status, 0);
}

TEST(KeysProgram, WorkedTranscript) {
    const auto R = RunProgram("--engine-defaults --trail 1234 + 5 '*' 2 =");
    EXPECT_EQ(R.Out, "1,234.0000\n+\n5.0000\n*\n2.0000\n=\n1,244.0000\n1,244.0000\n");
}

TEST(KeysProgram, ReadsStandardInputThroughAPipe) {
    const auto R = RunProgram("--json < /dev/null");
    EXPECT_EQ(R.Out, "");
    EXPECT_EQ(R.Status, 0);
    const auto P = RunProgram("<<'EOF'\n2 ^ 10 =\nsqrt =\nEOF");
    EXPECT_EQ(P.Out, "1,024.00\n32.00\n");
}

TEST(KeysProgram, SeparatorsComeFromTheUsersLocale) {
    const std::string Old = std::setlocale(LC_ALL, nullptr);
    const bool Available = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    std::setlocale(LC_ALL, Old.c_str());
    if (!Available) GTEST_SKIP() << "no de_DE locale installed";
    // The keys are the keypad's: "." is the decimal-point key whatever the locale.
    EXPECT_EQ(RunProgram("1234.5 =", "de_DE.UTF-8").Out, "1.234,50\n");
}

TEST(KeysProgram, ExitStatuses) {
    EXPECT_EQ(RunProgram("5 + nonsense").Status, 2);
    EXPECT_EQ(RunProgram("--no-such-option").Status, 2);
    const auto Fault = RunProgram("value:1.1E4932 M+ M+");
    EXPECT_EQ(Fault.Status, 1);
    EXPECT_NE(Fault.Out.find("Floating point overflow"), std::string::npos);
}

} // namespace
