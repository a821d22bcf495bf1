// Number edits: TVekBaseNumericEdit adds sign handling, thousands grouping (on exit or while
// typing, western or lakh), zero padding, a plus sign for positive values and separators of
// its own to the base edit; TVekPosEdit holds a non-negative whole number as a 64-bit integer
// and checks it against lower and upper bounds on exit.
#pragma once

#include "LumoEdit.h"
#include "LumoTypes.h"

#include <QString>

#include <cstdint>

namespace lumo {

// When a numeric edit groups its digits: never, whenever the value is displayed (on exit and on
// assignment), or also while typing.
enum class TVekSeparatorStyle { essNone, essExit, essAuto };

class TVekBaseNumericEdit : public TVekBaseEdit {
    Q_OBJECT

public:
    explicit TVekBaseNumericEdit(QWidget* Parent = nullptr);
    ~TVekBaseNumericEdit() override;

    // Positive values show a leading "+".
    bool ShowPosSign() const { return FShowPosSign; }
    void SetShowPosSign(bool Value);
    TVekSeparatorStyle ThousandSeparators() const { return FThousandSeparators; }
    void SetThousandSeparators(TVekSeparatorStyle Value);
    // True unless ThousandSeparators is essNone; setting it picks essExit or essNone.
    bool ShowThousandSeparators() const;
    void SetShowThousandSeparators(bool Value);
    // The "+" key makes the value positive (default on).
    bool UseSignToggling() const { return FUseSignToggling; }
    void SetUseSignToggling(bool Value) { FUseSignToggling = Value; }
    // Left-pad the text with zeros up to MaxLength.
    bool ZeroPad() const { return FZeroPad; }
    void SetZeroPad(bool Value);
    // The thousands separator may be typed (default on).
    bool AllowThouSepInput() const { return FAllowThouSepInput; }
    void SetAllowThouSepInput(bool Value) { FAllowThouSepInput = Value; }
    // Groups of 3 then 2 (12,34,567) instead of groups of 3.
    bool LakhFormatting() const { return FLakhFormatting; }
    void SetLakhFormatting(bool Value);

    // The value as an Extended (kept for float descendants).
    virtual Extended GetAsFloat();
    virtual void SetAsFloat(Extended Value);

    // Removes and re-inserts the thousands separators of the text being typed, keeping the
    // caret in front of the same digits.
    virtual void RegroupText();

protected:
    // Separators of the edit's own, put in place of the regional ones while keys are handled
    // and while the value is converted or displayed. The custom characters start as the
    // regional separators at creation.
    bool CustomSeparators() const { return FCustomSeparators; }
    virtual void SetCustomSeparators(bool Value);
    QChar CustomThousands() const { return FCustomThousands; }
    virtual void SetCustomThousands(QChar Value);
    QChar CustomDecimal() const { return FCustomDecimal; }
    virtual void SetCustomDecimal(QChar Value);

    // Swaps the edit's custom separators in for the regional ones for its lifetime (nothing
    // happens without CustomSeparators).
    class TSeparatorScope {
    public:
        explicit TSeparatorScope(const TVekBaseNumericEdit& Edit);
        ~TSeparatorScope();
        TSeparatorScope(const TSeparatorScope&) = delete;
        TSeparatorScope& operator=(const TSeparatorScope&) = delete;

    private:
        char FThousands;
        char FDecimal;
    };

    // Converts the current text (with the old settings) and shows it again (with the new).
    void Redisplay();

    // With the edit's own separators in force, like typed keys.
    QString FilterInput(const QString& Value) const override;
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void KeyPress(QChar& Key) override;
    void KeyUp(int& Key, Qt::KeyboardModifiers Shift) override;
    void DoEnter() override;

    std::int64_t FValue = 0;
    Extended FFloatValue = 0;

private:
    bool FShowPosSign = false;
    TVekSeparatorStyle FThousandSeparators = TVekSeparatorStyle::essNone;
    bool FUseSignToggling = true;
    bool FZeroPad = false;
    bool FAllowThouSepInput = true;
    bool FLakhFormatting = false;
    bool FCustomSeparators = false;
    QChar FCustomThousands;
    QChar FCustomDecimal;
    // The text when the last key went down (or focus entered); a key release that changed it
    // regroups while typing.
    QString FKeyDownText;
};

// ---------------------------------------------------------------------------------------------

class TVekPosEdit : public TVekBaseNumericEdit {
    Q_OBJECT

public:
    explicit TVekPosEdit(QWidget* Parent = nullptr);
    ~TVekPosEdit() override;

    // The value of the current text: the low 32 bits (signed or unsigned) or all 64. Setting a
    // value that differs, or any value while null, turns null off and shows it.
    std::int32_t AsInteger();
    void SetAsInteger(std::int32_t Value);
    std::uint32_t AsLongWord();
    void SetAsLongWord(std::uint32_t Value);
    std::int64_t AsInt64();
    void SetAsInt64(std::int64_t Value);

    // The range checked on exit with BoundsEnabled.
    std::int32_t BoundLower() const { return FBoundLower; }
    void SetBoundLower(std::int32_t Value) { FBoundLower = Value; }
    std::int32_t BoundUpper() const { return FBoundUpper; }
    void SetBoundUpper(std::int32_t Value) { FBoundUpper = Value; }

    using TVekBaseNumericEdit::CustomDecimal;
    using TVekBaseNumericEdit::CustomSeparators;
    using TVekBaseNumericEdit::CustomThousands;
    using TVekBaseNumericEdit::SetCustomDecimal;
    using TVekBaseNumericEdit::SetCustomSeparators;
    using TVekBaseNumericEdit::SetCustomThousands;

    void DisplayValue() override;
    void TextToValue() override;

protected:
    // Digits, "+" and (with AllowThouSepInput) the thousands separator in force.
    bool IsValidChar(QChar Key) const override;
    // A value outside BoundLower..BoundUpper raises OnBoundsError, or shows the error message
    // and takes the focus back; the value stays as typed.
    void BoundsError() override;

private:
    void StoreValue64(std::int64_t Value);

    std::int32_t FBoundLower = 0;
    std::int32_t FBoundUpper = 0;
};

} // namespace lumo
