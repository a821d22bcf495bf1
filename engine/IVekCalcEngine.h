// The calculation engine: the calculator without a window, fed one key at a time. Windows and
// scripts hold it through IVekCalcEngine only; it reports every change through its events and
// never draws anything.
#pragma once

#include "LumoAngles.h"
#include "LumoTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace lumo {

class IVekCalcEngine;

// An engine event: called with the engine as sender, inside the operation that fires it.
using TVekEngineEvent = std::function<void(IVekCalcEngine* Sender)>;

// The engine's interface, in its fixed operation order. Reference counting is the shared_ptr
// that CreateCalcEngine hands out: the engine is freed with its last reference.
class IVekCalcEngine {
public:
    virtual ~IVekCalcEngine() = default;

    virtual std::string GetDisplayText() const = 0;
    virtual Extended GetValue() = 0;
    virtual std::string GetLastError() const = 0;
    virtual void EnterDigit(std::uint8_t Digit) = 0;
    virtual void EnterDecimalPoint() = 0;
    // A hint that about Chars more characters of the number being typed follow, so that a long
    // number typed from text is stored once instead of grown and copied as it grows.
    virtual void ExpectNumberChars(std::size_t Chars) = 0;
    virtual void EnterThousandSeparator() = 0;
    virtual void EnterValueText(const std::string& Text) = 0;
    virtual void EnterValue(Extended X) = 0;
    virtual void BackSpace() = 0;
    virtual void EnterPi() = 0;
    virtual void EnterE() = 0;
    virtual void EnterEulerGamma() = 0;
    virtual void EnterGoldenSection() = 0;
    virtual void EnterLightSpeed() = 0;
    virtual void EnterGravity() = 0;
    virtual void EnterRandom() = 0;
    virtual void OpenBracket() = 0;
    virtual void CloseBracket() = 0;
    virtual void Calculate() = 0;
    virtual void Equals() = 0;
    virtual void Add() = 0;
    virtual void Subtract() = 0;
    virtual void Multiply() = 0;
    virtual void Divide() = 0;
    virtual void Square() = 0;
    virtual void Reciprocal() = 0;
    virtual void SquareRoot() = 0;
    virtual void Power() = 0;
    virtual void ChangeSign() = 0;
    virtual void Log10() = 0;
    virtual void Ln() = 0;
    virtual void Sin() = 0;
    virtual void Cos() = 0;
    virtual void Tan() = 0;
    virtual void ToggleInverse() = 0;
    virtual void Percent() = 0;
    virtual void ToggleHyperbolic() = 0;
    virtual void Log2() = 0;
    virtual void EnterExponent() = 0;
    virtual void Abs() = 0;
    virtual void Floor() = 0;
    virtual void Ceiling() = 0;
    virtual void Sign() = 0;
    virtual void Round(std::int32_t Places) = 0;
    virtual void Gamma() = 0;
    virtual void LnGamma() = 0;
    virtual void AllClear() = 0;
    virtual void Clear() = 0;
    virtual void MemoryClear() = 0;
    virtual void MemoryAdd() = 0;
    virtual void MemorySubtract() = 0;
    virtual void MemoryRecall() = 0;
    virtual void SetMemory(Extended X) = 0;
    virtual std::string GetMemoryText() const = 0;
    virtual Extended GetMemory() const = 0;
    virtual void SetAngleMode(TAngleUnit Mode) = 0;
    virtual TAngleUnit GetAngleMode() const = 0;
    virtual void NextAngleMode() = 0;
    virtual std::string GetAngleModeText() const = 0;
    virtual void SetUseGrads(bool Value) = 0;
    virtual bool GetUseGrads() const = 0;
    virtual void SetDecimals(std::uint8_t Value) = 0;
    virtual std::uint8_t GetDecimals() const = 0;
    virtual void SetBinaryPercent(bool Value) = 0;
    virtual bool GetBinaryPercent() const = 0;
    virtual void SetThousandSeparators(bool Value) = 0;
    virtual bool GetThousandSeparators() const = 0;
    virtual void SetLakhGrouping(bool Value) = 0;
    virtual bool GetLakhGrouping() const = 0;
    virtual void SetStripZeros(bool Value) = 0;
    virtual bool GetStripZeros() const = 0;
    virtual void SetPrefixFunctions(bool Value) = 0;
    virtual bool GetPrefixFunctions() const = 0;
    virtual void SetPrecedence(bool Value) = 0;
    virtual bool GetPrecedence() const = 0;
    virtual void SetMemoryInTrail(bool Value) = 0;
    virtual bool GetMemoryInTrail() const = 0;
    virtual void SetOperatorSameLine(bool Value) = 0;
    virtual bool GetOperatorSameLine() const = 0;
    virtual Extended GetExpUpperLimit() const = 0;
    virtual Extended GetExpLowerLimit() const = 0;
    virtual bool GetAutoExponent() const = 0;
    virtual bool GetUseExponent() const = 0;
    virtual void SetExpUpperLimit(Extended Value) = 0;
    virtual void SetExpLowerLimit(Extended Value) = 0;
    virtual void SetAutoExponent(bool Value) = 0;
    virtual void SetUseExponent(bool Value) = 0;
    virtual void ClearPaperTrail() = 0;
    virtual void ResetPaperTrailCursor() = 0;
    virtual std::string GetNextPaperTrailLine() = 0;
    virtual std::string GetPaperTrailLine(std::uint16_t Index) const = 0;
    virtual std::string GetLastPaperTrailLine() const = 0;
    virtual std::int32_t GetPaperTrailCount() const = 0;
    virtual std::int32_t GetPaperTrailCursor() const = 0;
    virtual void SetPaperTrailCursor(std::int32_t Cursor) = 0;
    virtual void AddPaperTrailSeparator() = 0;
    virtual std::uint8_t GetDisplayWidth() const = 0;
    virtual void SetDisplayWidth(std::uint8_t Value) = 0;
    virtual bool GetHyperbolic() const = 0;
    virtual bool GetInverse() const = 0;
    virtual TVekEngineEvent GetOnModifiersOff() const = 0;
    virtual void SetOnModifiersOff(TVekEngineEvent Event) = 0;
    virtual TVekEngineEvent GetOnModifierOn() const = 0;
    virtual void SetOnModifierOn(TVekEngineEvent Event) = 0;
    virtual TVekEngineEvent GetOnPaperTrail() const = 0;
    virtual void SetOnPaperTrail(TVekEngineEvent Event) = 0;
    virtual TVekEngineEvent GetOnDisplayChange() const = 0;
    virtual void SetOnDisplayChange(TVekEngineEvent Event) = 0;
    virtual TVekEngineEvent GetOnError() const = 0;
    virtual void SetOnError(TVekEngineEvent Event) = 0;
    virtual TVekEngineEvent GetOnMemoryChange() const = 0;
    virtual void SetOnMemoryChange(TVekEngineEvent Event) = 0;
    virtual TVekEngineEvent GetOnDecimalsChange() const = 0;
    virtual void SetOnDecimalsChange(TVekEngineEvent Event) = 0;
    virtual TVekEngineEvent GetOnAngleModeChange() const = 0;
    virtual void SetOnAngleModeChange(TVekEngineEvent Event) = 0;

    // Exact decimal arithmetic: a number that comes as text (typed, EnterValueText,
    // EnterNumberText, SetMemoryText) is kept as the exact decimal it reads as, and what + - * /,
    // percent, square, reciprocal, change of sign, whole powers, abs, floor, ceiling, sign and
    // round make of exact values stays exact. Such a value is shown from its exact digits; the
    // Extended getters give its nearest Extended. Any other step (sin, ln, a root of a non-square,
    // a constant, a value handed in as Extended) gives an Extended value as without the option.
    // Off in a fresh engine.
    virtual void SetExactArithmetic(bool Value) = 0;
    virtual bool GetExactArithmetic() const = 0;
    // As EnterValue (listed on the trail), with the number Text holds read as ParseFloatText reads
    // it (0 when it holds none); a number beyond the range takes the overflow error path.
    virtual void EnterNumberText(const std::string& Text) = 0;
    // As SetMemory, with the number Text holds read as ParseFloatText reads it.
    virtual void SetMemoryText(const std::string& Text) = 0;
    // The memory as fixed text at Decimals places, without grouping or trailing zeros, as it is
    // kept in a file: from its exact value when it has one, so SetMemoryText reads it back.
    virtual std::string GetMemoryFixedText(std::uint8_t Decimals) const = 0;
};

using IVekCalcEnginePtr = std::shared_ptr<IVekCalcEngine>;

// A fresh engine with the engine's own defaults (4 decimals, radians, postfix functions...).
IVekCalcEnginePtr CreateCalcEngine();

} // namespace lumo
