// Engine throughput: keys per second through a long mixed calculation, and the cost of a key
// when the paper trail already holds many lines (it must not depend on the line count). Each
// with exact decimal arithmetic off and on (the argument "exact"): on, a key may cost at most
// three times as much.
#include "IVekCalcEngine.h"
#include "KeyScript.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using lumo::IVekCalcEngine;

// A session's worth of keys: precedence, brackets, postfix functions, memory and equals. It
// starts with AC, which also empties the paper trail, so repeating it keeps the engine small.
constexpr const char* MixedCalculation =
    "AC 1234.5678 + 98.76 * ( 12 - 3.5 ) / 4 = M+ 2 ^ 8 - 1 = sqrt M- "
    "( 3 + 4 ) * ( 5 - 6 ) = 45 sin + 0.5 ln + pi = MR * 1.5E3 = 7 log / 3 = abs round:2 "
    "+ 12,345.6 x^2 - 1 + 2 * 3 ^ 2 / 4 = 0.5 inv sin 1/x = MC";

std::vector<vekcalc::TKeyAction> ParseOrDie(const std::string& Line) {
    std::vector<vekcalc::TKeyAction> Actions;
    std::string Bad;
    if (!vekcalc::ParseKeyLine(Line, Actions, Bad)) throw std::runtime_error("bad key: " + Bad);
    return Actions;
}

// What the calculator window does in its handlers: read the new texts back.
void AssignWindowHandlers(IVekCalcEngine& Engine) {
    Engine.SetOnPaperTrail([](IVekCalcEngine* E) {
        std::string Line = E->GetLastPaperTrailLine();
        benchmark::DoNotOptimize(Line);
    });
    Engine.SetOnDisplayChange([](IVekCalcEngine* E) {
        std::string Text = E->GetDisplayText();
        benchmark::DoNotOptimize(Text);
    });
    Engine.SetOnMemoryChange([](IVekCalcEngine* E) {
        std::string Text = E->GetMemoryText();
        benchmark::DoNotOptimize(Text);
    });
}

void RunMixedCalculation(benchmark::State& State, bool WithHandlers) {
    const auto Actions = ParseOrDie(MixedCalculation);
    const auto Engine = lumo::CreateCalcEngine();
    Engine->SetExactArithmetic(State.range(0) != 0);
    if (WithHandlers) AssignWindowHandlers(*Engine);

    // The script must run without hitting the error path, which would measure something else.
    for (const auto& Action : Actions)
        Action(*Engine);
    if (!Engine->GetLastError().empty()) {
        State.SkipWithError(("calculation failed: " + Engine->GetLastError()).c_str());
        return;
    }

    for (auto _ : State) {
        for (const auto& Action : Actions)
            Action(*Engine);
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations()) *
                            static_cast<std::int64_t>(Actions.size()));
    State.SetLabel(std::to_string(Actions.size()) + " keys per pass");
}

void BM_EngineMixedKeys(benchmark::State& State) {
    RunMixedCalculation(State, false);
}
BENCHMARK(BM_EngineMixedKeys)->ArgName("exact")->Arg(0)->Arg(1);

void BM_EngineMixedKeysWindowHandlers(benchmark::State& State) {
    RunMixedCalculation(State, true);
}
BENCHMARK(BM_EngineMixedKeysWindowHandlers)->ArgName("exact")->Arg(0)->Arg(1);

// An engine whose paper trail already holds range(0) lines, exact when range(1) is 1.
class TrailFilled : public benchmark::Fixture {
public:
    using benchmark::Fixture::SetUp;
    using benchmark::Fixture::TearDown;

    void SetUp(benchmark::State& State) override {
        Engine = lumo::CreateCalcEngine();
        Engine->SetExactArithmetic(State.range(1) != 0);
        for (std::int64_t I = 0; I < State.range(0); ++I)
            Engine->AddPaperTrailSeparator();
        AssignWindowHandlers(*Engine);
    }
    void TearDown(benchmark::State&) override { Engine.reset(); }

    lumo::IVekCalcEnginePtr Engine;
};

// Two keys an iteration, "7 +": each writes to the trail (the value line and the operator
// line) and fires the handler that reads the newest line back.
BENCHMARK_DEFINE_F(TrailFilled, KeyAfterLines)(benchmark::State& State) {
    for (auto _ : State) {
        Engine->EnterDigit(7);
        Engine->Add();
    }
    State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations()) * 2);
    State.counters["lines_at_end"] = static_cast<double>(Engine->GetPaperTrailCount());
}
BENCHMARK_REGISTER_F(TrailFilled, KeyAfterLines)
    ->ArgNames({"lines", "exact"})
    ->ArgsProduct({{1000, 1000000}, {0, 1}});

// Typing "0." and range(0) ones, no handlers: the engine's own work for a digit should not grow
// with the number typed so far, so the fitted complexity should be O(N), not O(N^2).
void BM_EngineLongNumber(benchmark::State& State) {
    const auto Engine = lumo::CreateCalcEngine();
    for (auto _ : State) {
        Engine->AllClear();
        Engine->EnterDigit(0);
        Engine->EnterDecimalPoint();
        for (std::int64_t I = 0; I < State.range(0); ++I)
            Engine->EnterDigit(1);
        benchmark::ClobberMemory();
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations()) * State.range(0));
}
BENCHMARK(BM_EngineLongNumber)->RangeMultiplier(4)->Range(1 << 10, 1 << 14)->Complexity();

// A token of about range(0) keys split and fed as vekcalc-keys does, then "=": every key should
// cost the same however long the number, so the fitted complexity should be O(N), not O(N^2).
void TypeToken(benchmark::State& State, const std::string& Token) {
    const auto Engine = lumo::CreateCalcEngine();
    const vekcalc::TNumberChars Chars;
    vekcalc::TTokenScan Scan;
    const vekcalc::TKeySink Press = [&](vekcalc::TKeyAction&& Key) { Key(*Engine); };
    for (auto _ : State) {
        Engine->AllClear();
        vekcalc::ForEachKey(Token, Chars, Press, Scan);
        Engine->Equals();
        benchmark::ClobberMemory();
    }
    State.SetComplexityN(State.range(0));
    State.SetItemsProcessed(static_cast<std::int64_t>(State.iterations()) *
                            static_cast<std::int64_t>(Token.size()));
}

// "1E", zeros and "5": the exponent's digits.
void BM_KeysLongExponent(benchmark::State& State) {
    TypeToken(State, "1E" + std::string(static_cast<std::size_t>(State.range(0)), '0') + "5");
}
BENCHMARK(BM_KeysLongExponent)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

// "1" and groups of ",111": the separator key between digits.
void BM_KeysGroupedDigits(benchmark::State& State) {
    std::string Token = "1";
    for (std::int64_t I = 0; I < State.range(0) / 4; ++I)
        Token += ",111";
    TypeToken(State, Token);
}
BENCHMARK(BM_KeysGroupedDigits)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

} // namespace
