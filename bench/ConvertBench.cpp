// Cost of one call of the conversions the engine runs on every displayed value and every paste.
#include "LumoConvert.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <string>

namespace {

using lumo::Extended;

struct TNamedValue {
    const char* Name;
    Extended Value;
};

constexpr TNamedValue GroupedValues[] = {
    {"0", 0.0L},
    {"-0.000123456789", -0.000123456789L},
    {"1234567.891", 1234567.891L},
    {"987654321987654321", 987654321987654321.0L},
    {"1.5E25", 1.5e25L},
};

// The arguments are the value's index, the decimal count (narrowed to uint8_t) and a lakh flag,
// true when nonzero; for example {2, 18, 1} formats 1234567.891 with 18 decimals in lakh grouping.
void BM_FloatToGroupedText(benchmark::State& State) {
    const TNamedValue& V = GroupedValues[State.range(0)];
    const auto Decimals = static_cast<std::uint8_t>(State.range(1));
    const bool Lakh = State.range(2) != 0;
    for (auto _ : State) {
        std::string T = lumo::FloatToGroupedText(Decimals, Lakh, V.Value);
        benchmark::DoNotOptimize(T);
    }
    // The label is built after the timed loop, so its extra conversion is not measured.
    State.SetLabel(std::string(V.Name) + " -> " +
                   lumo::FloatToGroupedText(Decimals, Lakh, V.Value));
}
// ArgsProduct runs every combination: 5 values × 2 decimal counts × 2 grouping flags gives 20
// runs.
BENCHMARK(BM_FloatToGroupedText)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(GroupedValues) - 1, 1),
                   {2, 18},
                   {0, 1}})
    ->ArgNames({"value", "decimals", "lakh"});

constexpr const char* ParseTexts[] = {
    "1234.5678",     // plain
    "1,234,567.891", // grouped
    "(1,234.50)",    // accounting negative
    "12.5%",         // percent
    "-1.5E-7",       // exponent
    "12abc",         // garbage: falls back to the default
    "",              // empty
};

void BM_ParseFloatText(benchmark::State& State) {
    // Copied into a std::string before the loop, so building the string is not timed.
    const std::string Text = ParseTexts[State.range(0)];
    for (auto _ : State) {
        Extended X = lumo::ParseFloatText(Text);
        benchmark::DoNotOptimize(X);
    }
    State.SetLabel("\"" + Text + "\"");
}
// DenseRange from 0 to size minus 1 gives one run per text, seven in all.
BENCHMARK(BM_ParseFloatText)->DenseRange(0, std::size(ParseTexts) - 1, 1)->ArgName("text");

} // namespace
