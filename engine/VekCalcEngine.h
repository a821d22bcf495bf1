// TVekCalcEngine, the one implementation of IVekCalcEngine. Only tests and the factory see this
// class; everything else goes through the interface.
#pragma once

#include "IVekCalcEngine.h"
#include "LumoAngles.h"
#include "VekEntry.h"
#include "VekFunctions.h"
#include "VekPaperTrail.h"
#include "VekStack.h"
#include "VekValue.h"

#include <random>

namespace lumo {

class TVekCalcEngine final : public IVekCalcEngine {
public:
    TVekCalcEngine();

    std::string GetDisplayText() const override;
    Extended GetValue() override;
    std::string GetLastError() const override { return FLastError; }
    void EnterDigit(std::uint8_t Digit) override;
    void EnterDecimalPoint() override;
    void ExpectNumberChars(std::size_t Chars) override;
    void EnterThousandSeparator() override;
    void EnterValueText(const std::string& Text) override;
    void EnterValue(Extended X) override;
    void BackSpace() override;
    void EnterPi() override;
    void EnterE() override;
    void EnterEulerGamma() override;
    void EnterGoldenSection() override;
    void EnterLightSpeed() override;
    void EnterGravity() override;
    void EnterRandom() override;
    void OpenBracket() override;
    void CloseBracket() override;
    void Calculate() override;
    void Equals() override;
    void Add() override { OperatorKey('+'); }
    void Subtract() override { OperatorKey('-'); }
    void Multiply() override { OperatorKey('*'); }
    void Divide() override { OperatorKey('/'); }
    void Square() override;
    void Reciprocal() override;
    void SquareRoot() override;
    void Power() override;
    void ChangeSign() override;
    void Log10() override;
    void Ln() override;
    void Sin() override;
    void Cos() override;
    void Tan() override;
    void ToggleInverse() override;
    void Percent() override;
    void ToggleHyperbolic() override;
    void Log2() override;
    void EnterExponent() override;
    void Abs() override;
    void Floor() override;
    void Ceiling() override;
    void Sign() override;
    void Round(std::int32_t Places) override;
    void Gamma() override;
    void LnGamma() override;
    void AllClear() override;
    void Clear() override;
    void MemoryClear() override;
    void MemoryAdd() override;
    void MemorySubtract() override;
    void MemoryRecall() override;
    void SetMemory(Extended X) override;
    std::string GetMemoryText() const override { return FormatValue(FMemory); }
    Extended GetMemory() const override { return FMemory.X; }
    void SetAngleMode(TAngleUnit Mode) override;
    TAngleUnit GetAngleMode() const override { return FAngleMode; }
    void NextAngleMode() override;
    std::string GetAngleModeText() const override;
    void SetUseGrads(bool Value) override { FUseGrads = Value; }
    bool GetUseGrads() const override { return FUseGrads; }
    void SetDecimals(std::uint8_t Value) override;
    std::uint8_t GetDecimals() const override { return FDecimals; }
    void SetBinaryPercent(bool Value) override { FBinaryPercent = Value; }
    bool GetBinaryPercent() const override { return FBinaryPercent; }
    void SetThousandSeparators(bool Value) override { FThousandSeparators = Value; }
    bool GetThousandSeparators() const override { return FThousandSeparators; }
    void SetLakhGrouping(bool Value) override { FLakhGrouping = Value; }
    bool GetLakhGrouping() const override { return FLakhGrouping; }
    void SetStripZeros(bool Value) override { FStripZeros = Value; }
    bool GetStripZeros() const override { return FStripZeros; }
    void SetPrefixFunctions(bool Value) override { FPrefixFunctions = Value; }
    bool GetPrefixFunctions() const override { return FPrefixFunctions; }
    void SetPrecedence(bool Value) override { FPrecedence = Value; }
    bool GetPrecedence() const override { return FPrecedence; }
    void SetMemoryInTrail(bool Value) override { FMemoryInTrail = Value; }
    bool GetMemoryInTrail() const override { return FMemoryInTrail; }
    void SetOperatorSameLine(bool Value) override { FOperatorSameLine = Value; }
    bool GetOperatorSameLine() const override { return FOperatorSameLine; }
    Extended GetExpUpperLimit() const override { return FExpUpperLimit; }
    Extended GetExpLowerLimit() const override { return FExpLowerLimit; }
    bool GetAutoExponent() const override { return FAutoExponent; }
    bool GetUseExponent() const override { return FUseExponent; }
    void SetExpUpperLimit(Extended Value) override { FExpUpperLimit = Value; }
    void SetExpLowerLimit(Extended Value) override { FExpLowerLimit = Value; }
    void SetAutoExponent(bool Value) override { FAutoExponent = Value; }
    void SetUseExponent(bool Value) override { FUseExponent = Value; }
    void ClearPaperTrail() override { FTrail.Clear(); }
    void ResetPaperTrailCursor() override { FTrail.SetCursor(-1); }
    std::string GetNextPaperTrailLine() override { return FTrail.Next(); }
    std::string GetPaperTrailLine(std::uint16_t Index) const override { return FTrail.Line(Index); }
    std::string GetLastPaperTrailLine() const override { return FTrail.Last(); }
    std::int32_t GetPaperTrailCount() const override { return FTrail.Count(); }
    std::int32_t GetPaperTrailCursor() const override { return FTrail.Cursor(); }
    void SetPaperTrailCursor(std::int32_t Cursor) override { FTrail.SetCursor(Cursor); }
    void AddPaperTrailSeparator() override;
    std::uint8_t GetDisplayWidth() const override { return FDisplayWidth; }
    void SetDisplayWidth(std::uint8_t Value) override { FDisplayWidth = Value; }
    bool GetHyperbolic() const override { return FHyperbolic; }
    bool GetInverse() const override { return FInverse; }
    TVekEngineEvent GetOnModifiersOff() const override { return FOnModifiersOff; }
    void SetOnModifiersOff(TVekEngineEvent Event) override { FOnModifiersOff = std::move(Event); }
    TVekEngineEvent GetOnModifierOn() const override { return FOnModifierOn; }
    void SetOnModifierOn(TVekEngineEvent Event) override { FOnModifierOn = std::move(Event); }
    TVekEngineEvent GetOnPaperTrail() const override { return FOnPaperTrail; }
    void SetOnPaperTrail(TVekEngineEvent Event) override { FOnPaperTrail = std::move(Event); }
    TVekEngineEvent GetOnDisplayChange() const override { return FOnDisplayChange; }
    void SetOnDisplayChange(TVekEngineEvent Event) override { FOnDisplayChange = std::move(Event); }
    TVekEngineEvent GetOnError() const override { return FOnError; }
    void SetOnError(TVekEngineEvent Event) override { FOnError = std::move(Event); }
    TVekEngineEvent GetOnMemoryChange() const override { return FOnMemoryChange; }
    void SetOnMemoryChange(TVekEngineEvent Event) override { FOnMemoryChange = std::move(Event); }
    TVekEngineEvent GetOnDecimalsChange() const override { return FOnDecimalsChange; }
    void SetOnDecimalsChange(TVekEngineEvent Event) override {
        FOnDecimalsChange = std::move(Event);
    }
    TVekEngineEvent GetOnAngleModeChange() const override { return FOnAngleModeChange; }
    void SetOnAngleModeChange(TVekEngineEvent Event) override {
        FOnAngleModeChange = std::move(Event);
    }

    void SetExactArithmetic(bool Value) override;
    bool GetExactArithmetic() const override { return FExactArithmetic; }
    void EnterNumberText(const std::string& Text) override;
    void SetMemoryText(const std::string& Text) override;
    std::string GetMemoryFixedText(std::uint8_t Decimals) const override;

    // Inspection for tests: the stacks are otherwise private to the evaluator.
    std::size_t OperandCapacity() const { return FOperands.Capacity(); }
    std::int32_t OperandCount() const { return FOperands.Count(); }
    std::int32_t OperatorCount() const { return FOperators.Count(); }
    const std::string& Entry() const { return FEntry.Text(); }

private:
    void Fire(const TVekEngineEvent& Event);
    void ResetModifiers();
    void SetDisplayText(const std::string& Text);
    // Shows the entry itself: the display reads the entry's text until it changes.
    void ShowEntry();
    void DisplayChanged(std::uint64_t EntryEdits);
    bool ShowsEntry() const;
    const std::string& DisplaySource() const;
    // Empties the entry; a display showing it keeps the text.
    void ClearEntry();
    Extended EntryValueOrDrop();
    std::string FormatValue(const TVekValue& V) const;
    std::string ExponentText(const TVekValue& V, std::uint8_t Decimals, bool Trimmed) const;
    std::string FitDisplayWidth(std::string Text, const TVekValue& V, int MaxDigits) const;
    void ShowTopOperand();
    void StartAfterResult();
    void AppendSign(char Sign);
    void FlushEntry();
    void AddTrailLine(const std::string& Text, bool IsOperator);
    void AddTrailValue(const TVekValue& V);
    void AddMemoryLine();
    void ErrorPath(const std::string& Message);
    template <class Step> bool Guarded(Step&& Body);

    // Returns false when the key failed and took the error path.
    bool OperatorKey(char Op);
    bool IsSignKey(char Op) const;
    bool FollowsOperator() const;
    bool PushesOver(char Incoming, char Top) const;
    void ApplyTopOperator();
    void ApplyBinary(char Code);
    TVekValue UnaryPercent(const TVekValue& A, const TVekValue& B) const;

    TAngleUnit AngleUnit() const;
    // The variant of a function that the modifiers select now.
    const TVekFuncVariant& SelectedVariant(TVekFunc Func) const;
    std::string Label(TVekFunc Func) const;
    TVekValue Compute(TVekFunc Func, const TVekValue& X);
    void ApplyPrefixCode(const TVekFuncCode& Code);
    bool PrefixKey() const;
    void FunctionKey(TVekFunc Func);
    void PushPrefixFunction(TVekFunc Func, bool ResetAfterLabel);
    // Takes the operand of a postfix function: the entry (listed on the trail), else the top
    // operand, else 0. Returns whether the result must be pushed rather than replace the top.
    bool TakeArgument(TVekValue& X, bool& HadArgument);
    void ShowResult(TVekValue Y, bool PushResult);
    void MemoryAccumulate(int Direction, const char* Label);
    void EnterConstant(Extended X);
    // A value handed in: shown, pushed and listed on the trail.
    void EnterHandedValue(TVekValue V);
    TVekValue Held(Extended X) const;
    // The exact value of a number text, when exact arithmetic is on.
    TVekExact ExactOfText(const std::string& Text) const;
    // The typed number, exact when it can be; raises as TVekEntry::Value.
    TVekValue EntryValue() const;
    // What GetValue gives, with its exact value.
    TVekValue CurrentValue();

    TVekEntry FEntry;
    // The display as set, ungrouped, and the grouping it is shown with; the grouped text is made
    // when it is read, so a digit typed costs the same however long the number is. While the
    // display shows the entry, the entry's own text is read instead, so a long number is held
    // once.
    std::string FDisplay = "0";
    bool FDisplayGrouped = true;
    bool FDisplayLakh = false;
    mutable std::string FShownDisplay;
    mutable bool FShownValid = false;
    // The entry's edit count when the display last showed its text: while it is unchanged the
    // display is the entry.
    std::uint64_t FDisplayEntryEdits = NoEntryShown;
    static constexpr std::uint64_t NoEntryShown = ~std::uint64_t{0};
    std::string FLastError;
    char FLastKey = ' ';
    TAngleUnit FAngleMode = TAngleUnit::Radians;
    bool FInverse = false;
    bool FHyperbolic = false;
    TVekValue FMemory;
    TVekStack<TVekValue> FOperands;
    TVekStack<char> FOperators;
    bool FUseExponent = false;
    bool FAutoExponent = false;
    Extended FExpLowerLimit = 0.0001L;
    Extended FExpUpperLimit = 1000000.0L;
    std::uint8_t FDecimals = 4;
    bool FThousandSeparators = true;
    bool FBinaryPercent = true;
    bool FLakhGrouping = false;
    bool FPrefixFunctions = false;
    bool FPrecedence = true;
    bool FMemoryInTrail = false;
    bool FStripZeros = false;
    TVekPaperTrail FTrail;
    std::uint8_t FDisplayWidth = 26;
    bool FUseGrads = false;
    TVekEngineEvent FOnModifiersOff;
    TVekEngineEvent FOnModifierOn;
    TVekEngineEvent FOnPaperTrail;
    TVekEngineEvent FOnDisplayChange;
    TVekEngineEvent FOnError;
    TVekEngineEvent FOnMemoryChange;
    TVekEngineEvent FOnDecimalsChange;
    TVekEngineEvent FOnAngleModeChange;
    bool FOperatorSameLine = false;
    std::mt19937_64 FRandom;
    bool FExactArithmetic = false;
};

} // namespace lumo
