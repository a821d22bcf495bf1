// The settings file at its size cap (64 MB): start-up reads it and looks up every key of the
// window; closing writes one changed value back. Two shapes of file: blank lines (the most lines
// a file of that size can hold) and one long section of distinct keys (the largest index).
// Peak memory is measured in a child process per shape and reported as counters beside the
// file size; the goal is a read under a second in about twice the file's size.
#include "LumoIniFile.h"
#include "TextFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t FileSize = static_cast<std::size_t>(platform::MaxTextFileSize);

// The keys the window reads at start-up, about as many as it has.
std::string KeyName(int I) {
    return "Setting Key " + std::to_string(I);
}
constexpr int WindowKeys = 45;

enum class Shape { BlankLines, DistinctKeys };

// Made once per shape in a scratch folder, written in pieces so this process never holds it.
const std::string& FileOf(Shape Kind) {
    static std::string Folder;
    static std::string Files[2];
    std::string& File = Files[static_cast<int>(Kind)];
    if (!File.empty()) return File;
    if (Folder.empty()) {
        char Template[] = "/tmp/vekcalc-bench-XXXXXX";
        if (::mkdtemp(Template) == nullptr) std::abort();
        Folder = Template;
        std::atexit([] { std::filesystem::remove_all(Folder); });
    }
    File = Folder + (Kind == Shape::BlankLines ? "/blank.cfg" : "/keys.cfg");
    std::ofstream Out(File, std::ios::binary);
    std::size_t Written = 0;
    const auto Put = [&](const std::string& Text) {
        Out << Text;
        Written += Text.size();
    };
    Put("[Properties]\n");
    if (Kind == Shape::BlankLines) {
        const std::string Blanks(1 << 20, '\n');
        while (Written + Blanks.size() + 64 <= FileSize)
            Put(Blanks);
        Put(std::string(FileSize - 64 - Written, '\n'));
    } else {
        std::string Chunk;
        for (int I = 0; Written + Chunk.size() + 64 < FileSize; ++I) {
            Chunk += "K" + std::to_string(I) + "=" + std::to_string(I) + "\n";
            if (Chunk.size() > (1 << 20)) {
                Put(Chunk);
                Chunk.clear();
            }
        }
        Put(Chunk);
    }
    Put(KeyName(0) + "=1\n");
    return File;
}

void StartUp(const std::string& File) {
    lumo::TVekIniFile Ini(File, true);
    for (int I = 0; I < WindowKeys; ++I)
        benchmark::DoNotOptimize(Ini.ReadValue("Properties", KeyName(I)));
}

// Peak resident memory of a child doing Work, less that of a child doing nothing, in MB.
template <typename F> double ChildPeakMB(F&& Work) {
    const auto PeakKB = [](bool DoWork, F& W) {
        const pid_t Child = ::fork();
        if (Child == 0) {
            if (DoWork) W();
            ::_exit(0);
        }
        int Status = 0;
        rusage Usage{};
        ::wait4(Child, &Status, 0, &Usage);
        return static_cast<double>(Usage.ru_maxrss);
    };
    return (PeakKB(true, Work) - PeakKB(false, Work)) / 1024.0;
}

void BM_StartUpReadsFileAtCap(benchmark::State& State) {
    const auto Kind = static_cast<Shape>(State.range(0));
    const std::string& File = FileOf(Kind);
    for (auto _ : State)
        StartUp(File);
    State.counters["FileMB"] = static_cast<double>(FileSize) / (1 << 20);
    State.counters["PeakMB"] = ChildPeakMB([&] { StartUp(File); });
}
BENCHMARK(BM_StartUpReadsFileAtCap)
    ->ArgName("DistinctKeys")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_CloseWritesFileAtCap(benchmark::State& State) {
    const auto Kind = static_cast<Shape>(State.range(0));
    const std::string& Source = FileOf(Kind);
    const std::string Copy = Source + ".copy";
    std::filesystem::copy_file(Source, Copy, std::filesystem::copy_options::overwrite_existing);
    lumo::TVekIniFile Ini(Copy, true);
    int Round = 0;
    for (auto _ : State) {
        Ini.WriteString("Properties", KeyName(1), std::to_string(++Round));
        if (!Ini.Flush()) State.SkipWithError(Ini.LastError().c_str());
    }
    std::filesystem::remove(Copy);
}
BENCHMARK(BM_CloseWritesFileAtCap)
    ->ArgName("DistinctKeys")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
