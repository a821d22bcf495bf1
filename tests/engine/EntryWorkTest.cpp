// Typing a number costs work in proportion to its length. The measure is the bytes allocated
// while a long number is typed and used: a key that copied or parsed the whole entry would make
// them grow with the square of the length, as the exponent's zeros and grouped digits once did.
#include "CountingAllocator.h"
#include "IVekCalcEngine.h"
#include "LumoConvert.h"
#include "ScopedSeparators.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <ostream>

namespace {

using lumo::IVekCalcEngine;

struct LongNumber {
    const char* Name;
    // Types a number of about N keys into the engine.
    std::function<void(IVekCalcEngine&, int N)> Type;
};

void Digits(IVekCalcEngine& E, int N, std::uint8_t Digit) {
    for (int I = 0; I < N; ++I)
        E.EnterDigit(Digit);
}

const LongNumber LongNumbers[] = {
    {"ExponentOfZeros",
     [](IVekCalcEngine& E, int N) {
         E.EnterDigit(1);
         E.EnterExponent();
         Digits(E, N, 0);
         E.EnterDigit(5);
     }},
    {"GroupedDigits",
     [](IVekCalcEngine& E, int N) {
         E.EnterDigit(1);
         for (int I = 0; I < N / 4; ++I) {
             E.EnterThousandSeparator();
             Digits(E, 3, 1);
         }
     }},
    {"Decimals",
     [](IVekCalcEngine& E, int N) {
         E.EnterDecimalPoint();
         Digits(E, N, 7);
     }},
    {"ZerosAfterMinus",
     [](IVekCalcEngine& E, int N) {
         E.Subtract();
         Digits(E, N, 0);
         E.EnterDecimalPoint();
         E.EnterDigit(3);
     }},
};

std::ostream& operator<<(std::ostream& Out, const LongNumber& N) {
    return Out << N.Name;
}

class EntryWork : public ::testing::TestWithParam<LongNumber> {
    testsupport::ScopedSeparators Western;
};

TEST_P(EntryWork, GrowsWithTheLengthOnly) {
    constexpr int Keys = 40000;
    // The entry's own growth and a few whole copies where its value is read at "=".
    constexpr std::size_t BytesPerKey = 64;
    const auto Engine = lumo::CreateCalcEngine();
    const std::size_t Before = testsupport::AllocatedBytes();
    GetParam().Type(*Engine, Keys);
    Engine->Equals();
    const std::size_t Allocated = testsupport::AllocatedBytes() - Before;
    EXPECT_LT(Allocated, BytesPerKey * Keys);
}

std::string CaseName(const ::testing::TestParamInfo<LongNumber>& Info) {
    return Info.param.Name;
}

INSTANTIATE_TEST_SUITE_P(LongNumbers, EntryWork, ::testing::ValuesIn(LongNumbers), CaseName);

} // namespace
