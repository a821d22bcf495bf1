// How long the calculator takes to come up: the data module and the main window built, shown
// and painted once, then destroyed (which writes the settings), beside a bare window of the same
// size holding as many plain push buttons, built and painted the same way. The start-up should
// cost at most one and a half times the bare window; the ratio is reported, never enforced.
//
// This file also holds the main of vekcalc_app_bench: one QApplication on the offscreen
// platform, over a scratch configuration folder so the user's own settings stay untouched.
#include "LumoConvert.h"
#include "VekCalcButton.h"
#include "VekCalcData.h"
#include "VekCalcs.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration Span) {
    return std::chrono::duration<double>(Span).count();
}

// Notes the first paint event in a window. It watches the whole application: a window whose
// children cover it opaquely gets no paint event itself, only they do.
class TPaintWatcher : public QObject {
public:
    explicit TPaintWatcher(const QWidget& Window) : FWindow(Window) {
        qApp->installEventFilter(this);
    }
    ~TPaintWatcher() override { qApp->removeEventFilter(this); }
    TPaintWatcher(const TPaintWatcher&) = delete;
    TPaintWatcher& operator=(const TPaintWatcher&) = delete;

    bool Painted = false;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() == QEvent::Paint && Watched->isWidgetType() &&
            static_cast<QWidget*>(Watched)->window() == &FWindow)
            Painted = true;
        return QObject::eventFilter(Watched, Event);
    }

private:
    const QWidget& FWindow;
};

// Shows a top-level widget and runs the event loop until its window is exposed and has painted
// into it once, as the first frame on screen. False when that never happened.
bool ShowAndPaint(QWidget& Window) {
    const TPaintWatcher Watcher(Window);
    Window.show();
    const QDeadlineTimer Deadline(5000);
    auto Done = [&] {
        return Watcher.Painted && Window.windowHandle() != nullptr &&
               Window.windowHandle()->isExposed();
    };
    while (!Done() && !Deadline.hasExpired())
        QCoreApplication::processEvents();
    return Done();
}

// Deletes what the destroyed windows left for the event loop, so each iteration pays its own.
void FlushDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// What the calculator window looks like to the bare one: its size and its number of keys.
struct TWindowShape {
    QSize Size;
    int Buttons = 0;
};

struct TPhases {
    Clock::duration Construct{};
    Clock::duration Show{};
    Clock::duration Destroy{};
    bool Painted = true;

    Clock::duration Total() const { return Construct + Show + Destroy; }
    void Add(const TPhases& Other) {
        Construct += Other.Construct;
        Show += Other.Show;
        Destroy += Other.Destroy;
        Painted = Painted && Other.Painted;
    }
};

// One start of the program as main() does it, up to the first frame, and its end.
TPhases StartCalcWindow() {
    TPhases Phases;
    const Clock::time_point Start = Clock::now();
    auto DataModule = std::make_unique<vekcalc::TVekCalcDM>();
    auto Form = std::make_unique<vekcalc::TVekCalcForm>(*DataModule);
    const Clock::time_point Built = Clock::now();
    Phases.Painted = ShowAndPaint(*Form);
    const Clock::time_point Shown = Clock::now();
    // The window hands its settings to the store, then the store writes its file.
    Form.reset();
    DataModule.reset();
    FlushDeferredDeletes();
    const Clock::time_point End = Clock::now();
    Phases.Construct = Built - Start;
    Phases.Show = Shown - Built;
    Phases.Destroy = End - Shown;
    return Phases;
}

// The same for a plain widget with as many plain buttons, laid out as a keypad.
TPhases StartBareWindow(const TWindowShape& Shape) {
    static const std::array<const char*, 16> Captions = {
        "7", "8", "9", "sin", "cos", "tan", "log", "ln", "AC", "C", "MR", "M+", "(", ")", "=", "%"};
    TPhases Phases;
    const Clock::time_point Start = Clock::now();
    auto Window = std::make_unique<QWidget>();
    Window->setFixedSize(Shape.Size);
    for (int I = 0; I < Shape.Buttons; ++I) {
        auto* Button =
            new QPushButton(Captions[static_cast<std::size_t>(I) % Captions.size()], Window.get());
        Button->setGeometry(4 + (I % 7) * 30, 4 + (I / 7) * 28, 30, 28);
    }
    const Clock::time_point Built = Clock::now();
    Phases.Painted = ShowAndPaint(*Window);
    const Clock::time_point Shown = Clock::now();
    Window.reset();
    FlushDeferredDeletes();
    const Clock::time_point End = Clock::now();
    Phases.Construct = Built - Start;
    Phases.Show = Shown - Built;
    Phases.Destroy = End - Shown;
    return Phases;
}

// Measured once on a real window; also the warm-up of both kinds of window.
const TWindowShape& CalcWindowShape() {
    static const TWindowShape Shape = [] {
        TWindowShape Found;
        vekcalc::TVekCalcDM DataModule;
        vekcalc::TVekCalcForm Form(DataModule);
        ShowAndPaint(Form);
        Found.Size = Form.size();
        Found.Buttons = static_cast<int>(Form.findChildren<vekcalc::TVekCalcButton*>().size());
        // A first bare window too, so neither side pays for loading fonts and styles.
        StartBareWindow(Found);
        return Found;
    }();
    return Shape;
}

void SetPhaseCounters(benchmark::State& State, const char* Prefix, const TPhases& Sum,
                      double Runs) {
    const std::string Name(Prefix);
    State.counters[Name + "construct_ms"] = 1e3 * Seconds(Sum.Construct) / Runs;
    State.counters[Name + "show_ms"] = 1e3 * Seconds(Sum.Show) / Runs;
    State.counters[Name + "destroy_ms"] = 1e3 * Seconds(Sum.Destroy) / Runs;
}

// The calculator's start-up, timed; the bare window runs in the same loop, in turns first and
// second, so both see the same machine load. The reported time is the start-up alone.
void BM_CalcWindowStartup(benchmark::State& State) {
    const TWindowShape& Shape = CalcWindowShape();
    TPhases Calc;
    TPhases Bare;
    bool CalcFirst = true;
    for (auto _ : State) {
        TPhases ThisCalc;
        if (CalcFirst) {
            ThisCalc = StartCalcWindow();
            Bare.Add(StartBareWindow(Shape));
        } else {
            Bare.Add(StartBareWindow(Shape));
            ThisCalc = StartCalcWindow();
        }
        CalcFirst = !CalcFirst;
        Calc.Add(ThisCalc);
        State.SetIterationTime(Seconds(ThisCalc.Total()));
    }
    if (!Calc.Painted || !Bare.Painted) {
        State.SkipWithError("a window was never exposed and painted");
        return;
    }
    const auto Runs = static_cast<double>(State.iterations());
    State.counters["startup_ms"] = 1e3 * Seconds(Calc.Total()) / Runs;
    State.counters["bare_ms"] = 1e3 * Seconds(Bare.Total()) / Runs;
    State.counters["ratio"] = Seconds(Calc.Total()) / Seconds(Bare.Total());
    State.counters["buttons"] = Shape.Buttons;
    SetPhaseCounters(State, "", Calc, Runs);
    SetPhaseCounters(State, "bare_", Bare, Runs);
}
BENCHMARK(BM_CalcWindowStartup)->UseManualTime()->Unit(benchmark::kMillisecond);

// The bare window on its own, for the listing beside the start-up.
void BM_BareWindow(benchmark::State& State) {
    const TWindowShape& Shape = CalcWindowShape();
    TPhases Bare;
    for (auto _ : State) {
        const TPhases This = StartBareWindow(Shape);
        Bare.Add(This);
        State.SetIterationTime(Seconds(This.Total()));
    }
    if (!Bare.Painted) {
        State.SkipWithError("the window was never exposed and painted");
        return;
    }
    State.counters["buttons"] = Shape.Buttons;
    State.counters["width"] = Shape.Size.width();
    State.counters["height"] = Shape.Size.height();
    SetPhaseCounters(State, "", Bare, static_cast<double>(State.iterations()));
}
BENCHMARK(BM_BareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created once for the run; the windows write their settings into it as they close.
    const QTemporaryDir Config(QDir::tempPath() + "/vekcalc-bench-XXXXXX");
    if (!Config.isValid()) {
        std::fprintf(stderr, "cannot create a scratch configuration folder: %s\n",
                     Config.errorString().toLocal8Bit().constData());
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config.path()));

    QApplication App(argc, argv);
    QApplication::setApplicationName("VekCalc");
    QApplication::setDesktopFileName("vekcalc");
    QApplication::setQuitOnLastWindowClosed(false);
    lumo::InitRegionalSeparators();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
