// The vekcalc-keys executable itself: arguments, standard streams and exit statuses.
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct ProgramResult {
    int Status;
    std::string Out;
};

// Runs the program through the shell with a fixed locale, standard error merged into the
// output; Arguments and Input are test-controlled text (Input without single quotes).
ProgramResult RunProgram(const std::string& Arguments, const std::string& Locale = "C",
                         const std::string& Input = "") {
    const std::string Command = "printf '%s' '" + Input + "' | LC_ALL=" + Locale + " " +
                                VEKCALC_KEYS_PATH + " 2>&1 " + Arguments;
    FILE* Pipe = popen(Command.c_str(), "r");
    EXPECT_NE(Pipe, nullptr);
    std::string Out;
    std::array<char, 256> Buffer{};
    while (Pipe && std::fgets(Buffer.data(), Buffer.size(), Pipe))
        Out += Buffer.data();
    const int Raw = Pipe ? pclose(Pipe) : -1;
    return {WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, Out};
}

// Whether a locale can be set here (the test script builds de_DE and fr_FR under LOCPATH).
bool LocaleAvailable(const char* Name) {
    const std::string Old = std::setlocale(LC_ALL, nullptr);
    const bool Available = std::setlocale(LC_ALL, Name) != nullptr;
    std::setlocale(LC_ALL, Old.c_str());
    return Available;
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
    const auto P = RunProgram("", "C", "2 ^ 10 =\nsqrt =\n");
    EXPECT_EQ(P.Out, "1,024.00\n32.00\n");
}

TEST(KeysProgram, EachLineIsACalculation) {
    // A failed line answers too, its reason right after it, and the run fails at its end.
    const auto R = RunProgram("", "C", "2+2\n1/0\n3\u00d74\n");
    EXPECT_EQ(R.Out, "4.00\nError!\nvekcalc-keys: Division by Zero\n12.00\n");
    EXPECT_EQ(R.Status, 1);
}

TEST(KeysProgram, SeparatorsComeFromTheUsersLocale) {
    if (!LocaleAvailable("de_DE.UTF-8")) GTEST_SKIP() << "no de_DE locale installed";
    // Typed as the window reads the keyboard: "," is the point and "." groups thousands, so
    // what the program prints can be typed back in.
    EXPECT_EQ(RunProgram("1.234,5 =", "de_DE.UTF-8").Out, "1.234,50\n");
    EXPECT_EQ(RunProgram("1,5+1", "de_DE.UTF-8").Out, "2,50\n");
    EXPECT_EQ(RunProgram("2,50+1", "de_DE.UTF-8").Out, "3,50\n");
}

TEST(KeysProgram, MultiByteThousandsSeparatorOfTheLocaleTypes) {
    if (!LocaleAvailable("fr_FR.UTF-8")) GTEST_SKIP() << "no fr_FR locale installed";
    // fr_FR groups with a narrow no-break space; the display uses a plain one, and both type.
    EXPECT_EQ(RunProgram("'1\u202f234,5+1'", "fr_FR.UTF-8").Out, "1 235,50\n");
    EXPECT_EQ(RunProgram("'1 234,5+1'", "fr_FR.UTF-8").Out, "1 235,50\n");
    EXPECT_EQ(RunProgram("'2 * -3'", "fr_FR.UTF-8").Out, "-6,00\n"); // a blank between keys
    const auto Help = RunProgram("-h", "fr_FR.UTF-8");
    EXPECT_NE(Help.Out.find("',' types the decimal point and a space or U+202F"),
              std::string::npos);
}

TEST(KeysProgram, TerminalCalculatorManners) {
    EXPECT_EQ(RunProgram("'2+3*4'").Out, "14.00\n");
    EXPECT_EQ(RunProgram("--plain sqrt2").Out, "1.414213562373095049\n");
    const auto Failed = RunProgram("1 / 0 =");
    EXPECT_EQ(Failed.Out, "Error!\nvekcalc-keys: Division by Zero\n");
    EXPECT_EQ(Failed.Status, 1);
    EXPECT_EQ(RunProgram("--version").Status, 0);
    const auto Help = RunProgram("-h");
    EXPECT_EQ(Help.Status, 0);
    EXPECT_NE(Help.Out.find("Usage: vekcalc-keys"), std::string::npos);
}

TEST(KeysProgram, WriteErrorExitsWithOne) {
    const auto R = RunProgram("2+2 > /dev/full");
    EXPECT_EQ(R.Status, 1);
    EXPECT_EQ(R.Out, "vekcalc-keys: cannot write the output: No space left on device\n");
}

TEST(KeysProgram, ManySignsTakeLinearTime) {
    // 200,000 sign keys once took half a minute; the CTest time-out catches a return of that.
    const std::string Path = ::testing::TempDir() + "vekcalc-keys-signs.txt";
    {
        std::ofstream File(Path);
        for (int I = 0; I < 200000; ++I)
            File << "+ ";
        File << "5 =\n";
    }
    EXPECT_EQ(RunProgram("< " + Path).Out, "0.00\n");
    std::remove(Path.c_str());
}

// The peak resident memory in kilobytes of the program reading Input on standard input, with
// its output thrown away; -1 when it could not be run or did not end well. The child's peak
// starts from this process's size at the fork, so runs compare with runs, not with a number.
long PeakMemoryKb(const std::string& Input, const char* Option) {
    // Named after this process: CTest runs the tests that measure at once, each in its own.
    const std::string Path =
        ::testing::TempDir() + "vekcalc-keys-memory-" + std::to_string(getpid()) + ".txt";
    std::ofstream(Path) << Input;
    const pid_t Child = fork();
    if (Child == 0) {
        const int In = open(Path.c_str(), O_RDONLY);
        const int Null = open("/dev/null", O_WRONLY);
        if (In < 0 || Null < 0 || dup2(In, 0) < 0 || dup2(Null, 1) < 0) _exit(127);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer holds freed blocks back from reuse, so peak memory would grow with the
        // input whatever the program keeps; without that quarantine it measures the program.
        const char* Asan = std::getenv("ASAN_OPTIONS");
        const std::string Options = std::string(Asan ? Asan : "") +
                                    ":quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
        setenv("ASAN_OPTIONS", Options.c_str(), 1);
#endif
        execl(VEKCALC_KEYS_PATH, VEKCALC_KEYS_PATH, Option, static_cast<char*>(nullptr));
        _exit(127);
    }
    int Status = 0;
    rusage Usage{};
    const bool Ended = Child > 0 && wait4(Child, &Status, 0, &Usage) == Child;
    std::remove(Path.c_str());
    return Ended && WIFEXITED(Status) && WEXITSTATUS(Status) == 0 ? Usage.ru_maxrss : -1;
}

std::string Repeated(std::string_view Text, int Count) {
    std::string Out;
    for (int I = 0; I < Count; ++I)
        Out += Text;
    return Out;
}

// A filter over standard input keeps nothing of what it printed: four times the lines, or a
// token four times as long, take about the memory of one (a line of "1+1=" once kept some 265
// bytes for good, and a long token about 95 bytes for each of its bytes).
TEST(KeysProgram, MemoryStaysBoundedByTheLongestLine) {
    constexpr int Lines = 25000;
    constexpr int Terms = 100000;
    constexpr long MarginKb = 4 * 1024;
    // The display alone keeps less than either of these.
    for (const char* Option : {"--trail", "--json"}) {
        SCOPED_TRACE(Option);
        const long Few = PeakMemoryKb(Repeated("1+1=\n", Lines), Option);
        const long Many = PeakMemoryKb(Repeated("1+1=\n", 4 * Lines), Option);
        ASSERT_GT(Few, 0);
        EXPECT_LT(Many, Few + MarginKb);
    }
    // The line itself is held, so its own length is allowed for.
    const long Short = PeakMemoryKb(Repeated("1+", Terms) + "1\n", "--plain");
    const long Long = PeakMemoryKb(Repeated("1+", 4 * Terms) + "1\n", "--plain");
    ASSERT_GT(Short, 0);
    EXPECT_LT(Long, Short + MarginKb + 3 * 2 * 4 * Terms / 1024);
}

// A long token is held as the line read and as the number typed from it, made room for once,
// and neither is copied again: each byte more of the token takes about two bytes more (a 10 MB
// number once took some 9 bytes for each of its bytes, and three while the number grew).
TEST(KeysProgram, LongTokenIsNotCopiedOverAndOver) {
    constexpr long Digits = 2 << 20;
    constexpr long MarginKb = 1024;
    const long Short = PeakMemoryKb("0." + std::string(Digits, '1') + "\n", "--plain");
    const long Long = PeakMemoryKb("0." + std::string(4 * Digits, '1') + "\n", "--plain");
    ASSERT_GT(Short, 0);
    const long ExtraBytes = 3 * Digits;
    EXPECT_LT(Long, Short + MarginKb + 9 * ExtraBytes / 4 / 1024);
}

TEST(KeysProgram, ExitStatuses) {
    EXPECT_EQ(RunProgram("5 + nonsense").Status, 2);
    EXPECT_EQ(RunProgram("--no-such-option").Status, 2);
    const auto Fault = RunProgram("value:1.1E4932 M+ M+");
    EXPECT_EQ(Fault.Status, 1);
    EXPECT_NE(Fault.Out.find("Floating point overflow"), std::string::npos);
}

} // namespace
