// Cost of one call of the maths routines whose method changed for accuracy: the C library's
// powl, sinhl, tanhl, tgammal and lgammal_r in place of formulas through one exponential or a
// logarithm, next to the exact factorial product.
#include "LumoMath.h"

#include <benchmark/benchmark.h>

namespace {

using lumo::Extended;

void BM_OneArgument(benchmark::State& State, Extended (*Routine)(Extended), Extended X) {
    for (auto _ : State) {
        benchmark::DoNotOptimize(X);
        benchmark::DoNotOptimize(Routine(X));
    }
}

void BM_FractionalPower(benchmark::State& State) {
    Extended X = 762.549L;
    Extended Y = 1.5L;
    for (auto _ : State) {
        benchmark::DoNotOptimize(X);
        benchmark::DoNotOptimize(Y);
        benchmark::DoNotOptimize(lumo::RaiseToPower(X, Y));
    }
}
BENCHMARK(BM_FractionalPower);

BENCHMARK_CAPTURE(BM_OneArgument, Sinh, lumo::SinhValue, 1E-10L);
BENCHMARK_CAPTURE(BM_OneArgument, Tanh, lumo::TanhChecked, 0.5L);
BENCHMARK_CAPTURE(BM_OneArgument, ArcSinh, lumo::ArcSinhValue, 1E-6L);
BENCHMARK_CAPTURE(BM_OneArgument, GammaFactorial, lumo::GammaChecked, 18.0L);
BENCHMARK_CAPTURE(BM_OneArgument, GammaOf3Point7, lumo::GammaChecked, 3.7L);
BENCHMARK_CAPTURE(BM_OneArgument, GammaOfMinus10Point25, lumo::GammaChecked, -10.25L);
BENCHMARK_CAPTURE(BM_OneArgument, LnGamma, lumo::LnGammaChecked, 100.0L);

} // namespace
