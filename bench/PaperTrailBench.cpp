// The paper trail grows for the whole session: the cost of one more line must not depend on
// how many are already there, and a line must stay small. Measures the memory a million
// typical lines take, and times one append (with and without the repaint that follows it)
// after 10,000 and after 1,000,000 lines.
#include "PaperTrailList.h"
#include "PaperTrailModel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// One QApplication for every benchmark, on the offscreen platform unless the environment names
// another: the one the benchmark's main made, or else one made here and never destroyed.
void EnsureApplication() {
    static QApplication* App = nullptr;
    if (App != nullptr || QCoreApplication::instance() != nullptr) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int Argc = 1;
    static char Name[] = "vekcalc_bench";
    static char* Argv[] = {Name, nullptr};
    App = new QApplication(Argc, Argv);
}

// What a session writes: operands, operators, results, functions and separators.
const std::array<QString, 10> TypicalLines = {
    QStringLiteral("1,234.00"), QStringLiteral("+"),        QStringLiteral("56.78"),
    QStringLiteral("="),        QStringLiteral("1,290.78"), QStringLiteral("- - - - - - - - - - -"),
    QStringLiteral("0.50"),     QStringLiteral("sin"),      QStringLiteral("0.48"),
    QStringLiteral("x"),
};

std::unique_ptr<vekcalc::TPaperTrailList> ShownList() {
    auto List = std::make_unique<vekcalc::TPaperTrailList>();
    List->resize(178, vekcalc::PaperListHeightFor(List->ItemHeight()));
    List->show();
    List->ClearPaper();
    QCoreApplication::processEvents();
    return List;
}

// Appends Lines typical lines. The event loop runs every few lines, as it does between key
// presses in the program: each change of the scroll range posts a call that would otherwise
// pile up (about 200 bytes each) until the loop runs.
void Fill(vekcalc::TPaperTrailList& List, int Lines) {
    for (int I = 0; I < Lines; ++I) {
        List.AddPaperLine(TypicalLines[static_cast<std::size_t>(I) % TypicalLines.size()]);
        if (I % 256 == 255) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}

// Bytes the allocator has handed out and not yet taken back.
std::int64_t HeapBytes() {
    const struct mallinfo2 Info = mallinfo2();
    return static_cast<std::int64_t>(Info.uordblks + Info.hblkhd);
}

std::int64_t ResidentBytes() {
    long Size = 0;
    long Resident = 0;
    std::FILE* Statm = std::fopen("/proc/self/statm", "r");
    if (Statm == nullptr) return 0;
    const int Read = std::fscanf(Statm, "%ld %ld", &Size, &Resident);
    std::fclose(Statm);
    if (Read != 2) return 0;
    return static_cast<std::int64_t>(Resident) * sysconf(_SC_PAGESIZE);
}

// Memory a million typical lines add, per line: heap bytes in use, and resident bytes (run
// first, while freed blocks of other benchmarks cannot hide the growth). The time is that of
// the million appends together.
void BM_PaperTrailMemory(benchmark::State& State) {
    EnsureApplication();
    const int Lines = static_cast<int>(State.range(0));
    double HeapPerLine = 0;
    double ResidentPerLine = 0;
    double CharsPerLine = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto List = ShownList();
        const std::int64_t HeapBefore = HeapBytes();
        const std::int64_t ResidentBefore = ResidentBytes();
        State.ResumeTiming();
        Fill(*List, Lines);
        State.PauseTiming();
        HeapPerLine = static_cast<double>(HeapBytes() - HeapBefore) / Lines;
        ResidentPerLine = static_cast<double>(ResidentBytes() - ResidentBefore) / Lines;
        CharsPerLine =
            static_cast<double>(List->PaperModel()->Store().TextLength()) / List->Count();
        List.reset();
        State.ResumeTiming();
    }
    State.counters["heap_bytes_per_line"] = HeapPerLine;
    State.counters["rss_bytes_per_line"] = ResidentPerLine;
    State.counters["chars_per_line"] = CharsPerLine;
}
BENCHMARK(BM_PaperTrailMemory)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One AddPaperLine on a list already holding range(0) lines.
void BM_AddPaperLine(benchmark::State& State) {
    EnsureApplication();
    auto List = ShownList();
    Fill(*List, static_cast<int>(State.range(0)));
    std::size_t I = 0;
    for (auto _ : State) {
        List->AddPaperLine(TypicalLines[I++ % TypicalLines.size()]);
        benchmark::DoNotOptimize(List->SelectedIndex());
    }
    State.counters["lines"] = static_cast<double>(List->Count());
}
BENCHMARK(BM_AddPaperLine)->Arg(10'000)->Arg(1'000'000)->Iterations(20'000);

// The same with the event processing that follows in the running program: the delayed layout
// and the repaint of the visible items.
void BM_AddPaperLineAndRepaint(benchmark::State& State) {
    EnsureApplication();
    auto List = ShownList();
    Fill(*List, static_cast<int>(State.range(0)));
    std::size_t I = 0;
    for (auto _ : State) {
        List->AddPaperLine(TypicalLines[I++ % TypicalLines.size()]);
        List->viewport()->repaint();
        QCoreApplication::processEvents();
    }
    State.counters["lines"] = static_cast<double>(List->Count());
}
BENCHMARK(BM_AddPaperLineAndRepaint)->Arg(10'000)->Arg(1'000'000)->Iterations(5'000);

} // namespace
