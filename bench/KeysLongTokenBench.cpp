// vekcalc-keys fed one token of range(0) megabytes on standard input ("0." and ones, a number it
// can show): the time of the run, and its peak memory in bytes per byte of the token, the
// program's own few megabytes included. The token should be held about twice (the line read and
// the number typed from it), a little more while the number last grew; the figure is reported,
// never enforced.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs vekcalc-keys --plain with the file Input on standard input; its peak resident memory in
// kilobytes, or -1 when it did not end well.
long RunForPeakKb(const std::string& Input) {
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, Input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    char Program[] = VEKCALC_KEYS_PATH;
    char Plain[] = "--plain";
    char* Args[] = {Program, Plain, nullptr};
    pid_t Child = 0;
    const int Spawned = posix_spawn(&Child, Program, &Actions, nullptr, Args, environ);
    posix_spawn_file_actions_destroy(&Actions);
    int Status = 0;
    rusage Usage{};
    if (Spawned != 0 || wait4(Child, &Status, 0, &Usage) != Child) return -1;
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0 ? Usage.ru_maxrss : -1;
}

void BM_KeysLongToken(benchmark::State& State) {
    const std::size_t Bytes = static_cast<std::size_t>(State.range(0)) << 20;
    const std::string Large = "vekcalc-keys-long-token.txt";
    std::ofstream(Large) << "0." << std::string(Bytes - 2, '1') << '\n';
    long PeakKb = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        PeakKb = RunForPeakKb(Large);
        State.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count());
        if (PeakKb < 0) State.SkipWithError("vekcalc-keys failed");
    }
    std::remove(Large.c_str());
    State.counters["peak_mb"] = static_cast<double>(PeakKb) / 1024;
    State.counters["bytes_per_token_byte"] =
        static_cast<double>(PeakKb) * 1024 / static_cast<double>(Bytes);
}
BENCHMARK(BM_KeysLongToken)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
