// One-shot start-up and evaluation of vekcalc-keys beside bc, the calculator people already have:
// vekcalc-keys '2+3*4' against "2+3*4" piped into bc -l, both spawned the same way in the same
// run. The runner should cost at most one and a half times bc; the ratio is reported, never
// enforced. Run with e.g. bin/vekcalc_keys_bench --benchmark_min_time=1
#include <benchmark/benchmark.h>

#include <chrono>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Runs Argv with Input on standard input and the output read and dropped; false if it failed.
bool RunOnce(const std::vector<std::string>& Argv, const std::string& Input) {
    int In[2];
    int Out[2];
    if (pipe(In) != 0) return false;
    if (pipe(Out) != 0) {
        close(In[0]);
        close(In[1]);
        return false;
    }
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, In[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, Out[1], STDOUT_FILENO);
    for (const int Fd : {In[0], In[1], Out[0], Out[1]})
        posix_spawn_file_actions_addclose(&Actions, Fd);
    std::vector<char*> Args;
    for (const auto& A : Argv)
        Args.push_back(const_cast<char*>(A.c_str()));
    Args.push_back(nullptr);
    pid_t Child = 0;
    const int Spawned = posix_spawnp(&Child, Args[0], &Actions, nullptr, Args.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    close(In[0]);
    close(Out[1]);
    if (Spawned == 0 && !Input.empty())
        benchmark::DoNotOptimize(write(In[1], Input.data(), Input.size()));
    close(In[1]);
    char Buffer[256];
    while (read(Out[0], Buffer, sizeof Buffer) > 0) {}
    close(Out[0]);
    int Status = 0;
    if (Spawned != 0 || waitpid(Child, &Status, 0) != Child) return false;
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0;
}

// The two alternate within each iteration, so both see the same machine load.
void BM_OneShotBesideBc(benchmark::State& State) {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::string> Bc = {"bc", "-l"};
    const std::vector<std::string> Keys = {VEKCALC_KEYS_PATH, "2+3*4"};
    if (!RunOnce(Bc, "2+3*4\n")) {
        State.SkipWithError("bc is not installed");
        return;
    }
    Clock::duration BcTime{};
    Clock::duration KeysTime{};
    for (auto _ : State) {
        const auto T0 = Clock::now();
        RunOnce(Bc, "2+3*4\n");
        const auto T1 = Clock::now();
        if (!RunOnce(Keys, "")) State.SkipWithError("vekcalc-keys failed");
        KeysTime += Clock::now() - T1;
        BcTime += T1 - T0;
    }
    const auto Ms = [&](Clock::duration D) {
        return std::chrono::duration<double, std::milli>(D).count() /
               static_cast<double>(State.iterations());
    };
    State.counters["bc_ms"] = Ms(BcTime);
    State.counters["keys_ms"] = Ms(KeysTime);
    State.counters["keys_per_bc"] = Ms(KeysTime) / Ms(BcTime);
}
BENCHMARK(BM_OneShotBesideBc)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
