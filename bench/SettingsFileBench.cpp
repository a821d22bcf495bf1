// The settings file at its size cap: start-up reads it and looks up every key of the window.
// The file is one long section of distinct keys, the most an index has to hold; the goal is a
// read well under 50 ms.
#include "LumoIniFile.h"
#include "TextFiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t FileSize = static_cast<std::size_t>(platform::MaxTextFileSize);

// The keys the window reads at start-up, about as many as it has.
std::string KeyName(int I) {
    return "Setting Key " + std::to_string(I);
}
constexpr int WindowKeys = 45;

// Made once, in a scratch folder removed at exit.
const std::string& FileAtCap() {
    static const std::string File = [] {
        char Template[] = "/tmp/vekcalc-bench-XXXXXX";
        if (::mkdtemp(Template) == nullptr) std::abort();
        static const std::string Folder = Template;
        std::atexit([] { std::filesystem::remove_all(Folder); });
        const std::string Last = KeyName(0) + "=1\n";
        std::string Text = "[Properties]\n";
        for (int I = 0;; ++I) {
            const std::string Line = "K" + std::to_string(I) + "=" + std::to_string(I) + "\n";
            if (Text.size() + Line.size() + Last.size() > FileSize) break;
            Text += Line;
        }
        Text += Last;
        const std::string Path = Folder + "/keys.cfg";
        std::ofstream(Path, std::ios::binary) << Text;
        return Path;
    }();
    return File;
}

void BM_StartUpReadsFileAtCap(benchmark::State& State) {
    const std::string& File = FileAtCap();
    for (auto _ : State) {
        lumo::TVekIniFile Ini(File, true);
        for (int I = 0; I < WindowKeys; ++I)
            benchmark::DoNotOptimize(Ini.ReadValue("Properties", KeyName(I)));
    }
    State.counters["FileKB"] = static_cast<double>(std::filesystem::file_size(File)) / 1024;
}
BENCHMARK(BM_StartUpReadsFileAtCap)->Unit(benchmark::kMillisecond);

} // namespace
