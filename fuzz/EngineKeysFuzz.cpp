// Feeds arbitrary key sequences to a fresh engine. The first byte picks the regional separators;
// every following byte picks one engine operation, and operations that take an argument read it
// from the bytes after their own. The engine must survive anything: the only failures allowed to
// leave it are the overflow of the unguarded memory addition and unary percent, and the refusal
// of a "valuetext:" key without a number.
#include "IVekCalcEngine.h"
#include "KeyScript.h"
#include "LumoConvert.h"
#include "LumoErrors.h"

#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using lumo::Extended;
using lumo::IVekCalcEngine;

// Long inputs are cut here so that one input cannot run for minutes.
constexpr std::size_t MaxKeys = 4096;
constexpr std::size_t MaxSliceLength = 40;

// The values worth pushing at the engine directly: the edges of the Extended range, values at
// the limits of the 18-digit formatter and the trig argument limit.
constexpr Extended EdgeValues[] = {
    0.0L,
    -0.0L,
    1.0L,
    -1.0L,
    0.5L,
    -2.5L,
    100.0L,
    1e18L,
    999999999999999999.5L,
    1e19L,
    -1e25L,
    9223372036854775808.0L,
    1e-18L,
    1e-4000L,
    1e4000L,
    -1e4000L,
    LDBL_MAX,
    -LDBL_MAX,
    LDBL_MIN,
    std::numeric_limits<Extended>::denorm_min(),
    LDBL_EPSILON,
    0.0001L,
    1000000.0L,
    3.141592653589793238L,
};

class TKeyReader {
public:
    TKeyReader(const std::uint8_t* Data, std::size_t Size) : FData(Data), FSize(Size) {}

    bool AtEnd() const { return FPos >= FSize; }
    // Past the end every argument byte reads as zero.
    std::uint8_t Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    bool Bit() { return (Byte() & 1) != 0; }
    std::uint16_t Word() {
        const std::uint16_t Low = Byte();
        return static_cast<std::uint16_t>(Low | (Byte() << 8));
    }
    std::int32_t Int32() {
        std::uint32_t V = 0;
        for (int I = 0; I < 4; ++I)
            V |= static_cast<std::uint32_t>(Byte()) << (8 * I);
        return static_cast<std::int32_t>(V);
    }
    Extended EdgeValue() { return EdgeValues[Byte() % std::size(EdgeValues)]; }
    // A length byte, then up to that many bytes of text.
    std::string Slice() {
        std::size_t Len = Byte() % (MaxSliceLength + 1);
        if (Len > FSize - FPos) Len = FSize - FPos;
        std::string S(reinterpret_cast<const char*>(FData + FPos), Len);
        FPos += Len;
        return S;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

// Runs an operation that may let an overflow escape. Anything else than a maths error escapes
// the fuzzer and counts as a crash, and so does a maths error with an unexpected message.
template <class Op> void AllowOverflow(Op&& Body) {
    try {
        Body();
    } catch (const lumo::EMathError& E) {
        if (std::strcmp(E.what(), "Floating point overflow") != 0) std::abort();
    }
}

// Feeds a short text through the key language, one token at a time so that an escaping
// overflow can be told apart by the key that raised it.
void FeedKeyLine(IVekCalcEngine& Engine, const std::string& Line) {
    for (const auto& Token : vekcalc::SplitTokens(Line)) {
        std::vector<vekcalc::TKeyAction> Actions;
        if (!vekcalc::ParseKeyToken(Token, Actions)) continue;
        const bool MayOverflow = Token == "M+" || Token == "M-" || Token == "%";
        for (auto& Action : Actions) {
            try {
                if (MayOverflow)
                    AllowOverflow([&] { Action(Engine); });
                else
                    Action(Engine);
            } catch (const vekcalc::ENoNumberInText&) {
                // A "valuetext:" without a number, refused before the engine sees it.
            }
        }
    }
}

// The handlers the calculator window assigns read texts back inside the event; do the same so
// that re-entrant reads are exercised.
void AssignWindowHandlers(IVekCalcEngine& Engine) {
    Engine.SetOnPaperTrail([](IVekCalcEngine* E) { (void)E->GetLastPaperTrailLine(); });
    Engine.SetOnDisplayChange([](IVekCalcEngine* E) { (void)E->GetDisplayText(); });
    Engine.SetOnMemoryChange([](IVekCalcEngine* E) { (void)E->GetMemoryText(); });
    Engine.SetOnDecimalsChange([](IVekCalcEngine* E) { (void)E->GetDecimals(); });
    Engine.SetOnModifiersOff([](IVekCalcEngine* E) { (void)E->GetInverse(); });
    Engine.SetOnError([](IVekCalcEngine* E) { (void)E->GetLastError(); });
    Engine.SetOnAngleModeChange([](IVekCalcEngine* E) { (void)E->GetAngleModeText(); });
}

void ReadEverything(IVekCalcEngine& Engine) {
    (void)Engine.GetDisplayText();
    (void)Engine.GetMemoryText();
    (void)Engine.GetAngleModeText();
    (void)Engine.GetLastError();
    (void)Engine.GetLastPaperTrailLine();
    (void)Engine.GetValue();
    (void)Engine.GetMemoryFixedText(15);
}

// Operations 0 to 9 are the digit keys; KeyCount is one more than the last case below.
constexpr int KeyCount = 94;

// One operation a line, laid out by hand: the cases read as a table.
// clang-format off
void PressKey(IVekCalcEngine& E, std::uint8_t Key, TKeyReader& In) {
    const int Op = Key % KeyCount;
    if (Op < 10) {
        E.EnterDigit(static_cast<std::uint8_t>(Op));
        return;
    }
    switch (Op) {
    case 10: E.EnterDigit(In.Byte()); break; // out-of-range digits must be ignored
    case 11: E.EnterDecimalPoint(); break;
    case 12: E.EnterThousandSeparator(); break;
    case 13: E.EnterExponent(); break;
    case 14: E.BackSpace(); break;
    case 15: E.ChangeSign(); break;
    case 16: E.Add(); break;
    case 17: E.Subtract(); break;
    case 18: E.Multiply(); break;
    case 19: E.Divide(); break;
    case 20: E.Power(); break;
    case 21: AllowOverflow([&] { E.Percent(); }); break;
    case 22: E.OpenBracket(); break;
    case 23: E.CloseBracket(); break;
    case 24: E.Calculate(); break;
    case 25: E.Equals(); break;
    case 26: E.Square(); break;
    case 27: E.Reciprocal(); break;
    case 28: E.SquareRoot(); break;
    case 29: E.Log10(); break;
    case 30: E.Ln(); break;
    case 31: E.Log2(); break;
    case 32: E.Sin(); break;
    case 33: E.Cos(); break;
    case 34: E.Tan(); break;
    case 35: E.Abs(); break;
    case 36: E.Floor(); break;
    case 37: E.Ceiling(); break;
    case 38: E.Sign(); break;
    case 39: E.Round(static_cast<std::int8_t>(In.Byte())); break;
    case 40: E.Round(In.Int32()); break;
    case 41: E.Gamma(); break;
    case 42: E.LnGamma(); break;
    case 43: E.ToggleInverse(); break;
    case 44: E.ToggleHyperbolic(); break;
    case 45: E.AllClear(); break;
    case 46: E.Clear(); break;
    case 47: E.MemoryClear(); break;
    case 48: AllowOverflow([&] { E.MemoryAdd(); }); break;
    case 49: AllowOverflow([&] { E.MemorySubtract(); }); break;
    case 50: E.MemoryRecall(); break;
    case 51: E.SetMemory(In.EdgeValue()); break;
    case 52: E.EnterPi(); break;
    case 53: E.EnterE(); break;
    case 54: E.EnterEulerGamma(); break;
    case 55: E.EnterGoldenSection(); break;
    case 56: E.EnterLightSpeed(); break;
    case 57: E.EnterGravity(); break;
    case 58: E.EnterRandom(); break;
    case 59: E.EnterValue(In.EdgeValue()); break;
    case 60: E.EnterValueText(In.Slice()); break;
    case 61: FeedKeyLine(E, In.Slice()); break;
    case 62: E.SetDecimals(In.Byte()); break;
    case 63: E.SetPrecedence(In.Bit()); break;
    case 64: E.SetBinaryPercent(In.Bit()); break;
    case 65: E.SetPrefixFunctions(In.Bit()); break;
    case 66: E.SetOperatorSameLine(In.Bit()); break;
    case 67: E.SetUseExponent(In.Bit()); break;
    case 68: E.SetAutoExponent(In.Bit()); break;
    case 69: E.SetExpLowerLimit(In.EdgeValue()); break;
    case 70: E.SetExpUpperLimit(In.EdgeValue()); break;
    case 71: E.SetDisplayWidth(In.Byte()); break;
    case 72: E.SetAngleMode(static_cast<lumo::TAngleUnit>(In.Byte())); break; // unnamed modes too
    case 73: E.NextAngleMode(); break;
    case 74: E.SetUseGrads(In.Bit()); break;
    case 75: E.SetThousandSeparators(In.Bit()); break;
    case 76: E.SetLakhGrouping(In.Bit()); break;
    case 77: E.SetStripZeros(In.Bit()); break;
    case 78: E.SetMemoryInTrail(In.Bit()); break;
    case 79: (void)E.GetPaperTrailLine(In.Word()); break;
    case 80: (void)E.GetNextPaperTrailLine(); break;
    case 81: E.SetPaperTrailCursor(In.Int32()); break;
    case 82: // near the newest line, where off-by-one reads would be
        E.SetPaperTrailCursor(E.GetPaperTrailCount() - 1 + static_cast<std::int8_t>(In.Byte()));
        break;
    case 83: E.ResetPaperTrailCursor(); break;
    case 84: (void)E.GetLastPaperTrailLine(); break;
    case 85: E.ClearPaperTrail(); break;
    case 86: E.AddPaperTrailSeparator(); break;
    case 87: ReadEverything(E); break;
    case 88: E.SetOnPaperTrail(nullptr); break; // every event must be optional
    case 89: E.SetExactArithmetic(In.Bit()); break;
    case 90: E.EnterNumberText(In.Slice()); break;
    case 91: E.SetMemoryText(In.Slice()); break;
    case 92: (void)E.GetMemoryFixedText(In.Byte()); break;
    default: AssignWindowHandlers(E); break;
    }
}
// clang-format on

// Puts the separators back however the input ends.
class TSeparatorScope {
public:
    explicit TSeparatorScope(bool CommaDecimal)
        : FDecimal(lumo::DecimalSeparator), FThousand(lumo::ThousandSeparator) {
        lumo::DecimalSeparator = CommaDecimal ? ',' : '.';
        lumo::ThousandSeparator = CommaDecimal ? '.' : ',';
    }
    ~TSeparatorScope() {
        lumo::DecimalSeparator = FDecimal;
        lumo::ThousandSeparator = FThousand;
    }
    TSeparatorScope(const TSeparatorScope&) = delete;
    TSeparatorScope& operator=(const TSeparatorScope&) = delete;

private:
    char FDecimal;
    char FThousand;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return 0;
    TKeyReader In(Data, Size);
    const std::uint8_t Setup = In.Byte();
    const TSeparatorScope Separators((Setup & 1) != 0);

    const lumo::IVekCalcEnginePtr Engine = lumo::CreateCalcEngine();
    Engine->SetExactArithmetic((Setup & 2) != 0);
    AssignWindowHandlers(*Engine);
    for (std::size_t Keys = 0; Keys < MaxKeys && !In.AtEnd(); ++Keys)
        PressKey(*Engine, In.Byte(), In);
    ReadEverything(*Engine);
    return 0;
}
