/*
 * Implements the number edits on top of the base edit. Each text-to-value conversion, display and
 * key handler runs inside a TSeparatorScope, which puts the edit's own separators into the
 * process-wide ThousandSeparator and DecimalSeparator and restores them at scope end; TFormatFlags
 * does the same for BlankZeroes and ShowPlusSign during formatting. Setters that change the
 * display read the text back under the old settings before showing it under the new ones. KeyDown
 * records the text, and KeyUp regroups it under essAuto when a key changed it. TVekPosEdit parses
 * the text into the 64-bit FValue, keeps FFloatValue in step with it, and checks it against 32-bit
 * bounds.
 */
#include "LumoNumEdit.h"

#include "LumoConvert.h"
#include "LumoMath.h"
#include "LumoMessages.h"

#include <QTimer>

#include <limits>
#include <string>

namespace lumo {

namespace {

// Number texts are 8-bit on the library side; Latin-1 keeps a no-break space separator intact.
std::string ToStd(const QString& S) {
    return S.toLatin1().toStdString();
}

QString FromStd(const std::string& S) {
    return QString::fromLatin1(S.data(), static_cast<qsizetype>(S.size()));
}

// Sets the library's blank-zero and plus-sign flags for one formatting, and puts the old ones
// back however it ends.
class TFormatFlags {
public:
    // The current global values are saved before being overwritten; the destructor puts them back
    // even if formatting throws.
    TFormatFlags(bool Blank, bool Plus) : FBlank(BlankZeroes), FPlus(ShowPlusSign) {
        BlankZeroes = Blank;
        ShowPlusSign = Plus;
    }
    ~TFormatFlags() {
        BlankZeroes = FBlank;
        ShowPlusSign = FPlus;
    }
    TFormatFlags(const TFormatFlags&) = delete;
    TFormatFlags& operator=(const TFormatFlags&) = delete;

private:
    bool FBlank;
    bool FPlus;
};

// Clears a flag however the scope ends.
class TFlagScope {
public:
    // The flag is true for the scope's lifetime and false afterwards, not its earlier value, so a
    // nested scope clears it early.
    explicit TFlagScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~TFlagScope() { FFlag = false; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;

private:
    bool& FFlag;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// TVekBaseNumericEdit

TVekBaseNumericEdit::TSeparatorScope::TSeparatorScope(const TVekBaseNumericEdit& Edit)
    : FThousands(ThousandSeparator), FDecimal(DecimalSeparator) {
    // Without custom separators the destructor writes back the values that are already in place.
    if (!Edit.FCustomSeparators) return;
    // QChar::toLatin1 gives 0 for a character outside Latin-1.
    ThousandSeparator = Edit.FCustomThousands.toLatin1();
    DecimalSeparator = Edit.FCustomDecimal.toLatin1();
}

TVekBaseNumericEdit::TSeparatorScope::~TSeparatorScope() {
    ThousandSeparator = FThousands;
    DecimalSeparator = FDecimal;
}

// The custom characters start as the global separators in force when the edit is created.
TVekBaseNumericEdit::TVekBaseNumericEdit(QWidget* Parent)
    : TVekBaseEdit(Parent), FCustomThousands(QChar::fromLatin1(ThousandSeparator)),
      FCustomDecimal(QChar::fromLatin1(DecimalSeparator)) {}

TVekBaseNumericEdit::~TVekBaseNumericEdit() = default;

void TVekBaseNumericEdit::Redisplay() {
    // A null edit has no text to read; DisplayValue still shows the null state.
    if (!Null()) TextToValue();
    DisplayValue();
}

void TVekBaseNumericEdit::SetShowPosSign(bool Value) {
    if (Value == FShowPosSign) return;
    FShowPosSign = Value;
    Redisplay();
}

void TVekBaseNumericEdit::SetThousandSeparators(TVekSeparatorStyle Value) {
    if (Value == FThousandSeparators) return;
    FThousandSeparators = Value;
    Redisplay();
}

bool TVekBaseNumericEdit::ShowThousandSeparators() const {
    return FThousandSeparators != TVekSeparatorStyle::essNone;
}

void TVekBaseNumericEdit::SetShowThousandSeparators(bool Value) {
    SetThousandSeparators(Value ? TVekSeparatorStyle::essExit : TVekSeparatorStyle::essNone);
}

void TVekBaseNumericEdit::SetZeroPad(bool Value) {
    if (Value == FZeroPad) return;
    FZeroPad = Value;
    Redisplay();
}

void TVekBaseNumericEdit::SetLakhFormatting(bool Value) {
    if (Value == FLakhFormatting) return;
    FLakhFormatting = Value;
    Redisplay();
}

// The text is read with the separators that were in force when it was written, and shown
// again with the new ones.
void TVekBaseNumericEdit::SetCustomSeparators(bool Value) {
    if (Value == FCustomSeparators) return;
    // The order matters: the text was written with the old separators, so it must be read before
    // the switch and shown after it.
    if (!Null()) TextToValue();
    FCustomSeparators = Value;
    DisplayValue();
}

void TVekBaseNumericEdit::SetCustomThousands(QChar Value) {
    if (Value == FCustomThousands) return;
    // While the custom separators are off, the displayed text does not use this character, so
    // storing it is enough.
    if (!FCustomSeparators) {
        FCustomThousands = Value;
        return;
    }
    if (!Null()) TextToValue();
    FCustomThousands = Value;
    DisplayValue();
}

void TVekBaseNumericEdit::SetCustomDecimal(QChar Value) {
    if (Value == FCustomDecimal) return;
    if (!FCustomSeparators) {
        FCustomDecimal = Value;
        return;
    }
    if (!Null()) TextToValue();
    FCustomDecimal = Value;
    DisplayValue();
}

Extended TVekBaseNumericEdit::GetAsFloat() {
    TextToValue();
    return FFloatValue;
}

void TVekBaseNumericEdit::SetAsFloat(Extended Value) {
    FFloatValue = Value;
    // The integer copy follows, truncated and held within the 64-bit range.
    constexpr Extended Lo = static_cast<Extended>(std::numeric_limits<std::int64_t>::min());
    constexpr Extended Hi = static_cast<Extended>(std::numeric_limits<std::int64_t>::max());
    // NaN is the only value unequal to itself and becomes 0. Values beyond the int64 range clamp,
    // so 1e30 gives the maximum. Others truncate toward zero, so -2.9 gives -2.
    if (!(Value == Value))
        FValue = 0;
    else if (Value <= Lo)
        FValue = std::numeric_limits<std::int64_t>::min();
    else if (Value >= Hi)
        FValue = std::numeric_limits<std::int64_t>::max();
    else
        FValue = static_cast<std::int64_t>(Value);
    // Assigning any value ends the null state.
    if (Null()) SetNull(false);
    DisplayValue();
}

void TVekBaseNumericEdit::RegroupText() {
    TSeparatorScope Separators(*this);
    const QString Old = text();
    const int Caret = cursorPosition();
    // If nothing is left once the separators are removed, for example in a blank edit, the text is
    // left as typed.
    const std::string Digits = RemoveThousandSeparators(ToStd(Old));
    if (Digits.empty()) return;
    const QString New = FromStd(GroupFloatDigits(Digits, FLakhFormatting));
    {
        // FRegrouping is true only during this SetAsString call.
        TFlagScope Regrouping(FRegrouping);
        SetAsString(New);
    }
    // A separator added or dropped in front of the caret moves it by as much, so it stays in
    // front of the same digits.
    const int Len = static_cast<int>(text().length());
    // For example, Old "1234" with the caret at 1 becomes "1,234", and Pos becomes 2, still in
    // front of "234".
    int Pos = Caret + static_cast<int>(New.length() - Old.length());
    if (Pos < 0) Pos = 0;
    if (Pos > Len) Pos = Len;
    setCursorPosition(Pos);
    deselect();
}

QString TVekBaseNumericEdit::FilterInput(const QString& Value) const {
    TSeparatorScope Separators(*this);
    return TVekBaseEdit::FilterInput(Value);
}

void TVekBaseNumericEdit::KeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    FKeyDownText = text();
    TVekBaseEdit::KeyDown(Key, Shift);
}

void TVekBaseNumericEdit::KeyPress(QChar& Key) {
    TSeparatorScope Separators(*this);
    // Handlers may clear Key to cancel it, which ends processing here.
    RaiseKeyPress(Key);
    if (Key.isNull()) return;
    // The keypad's decimal key types the separator in force, which is the custom one when it is
    // enabled.
    if (NumPadDecimalKey()) Key = QChar::fromLatin1(DecimalSeparator);
    // A read-only edit leaves its text alone; ProcessKey swallows the key.
    if (Key == u'+' && FUseSignToggling && !ReadOnly() && IsValidChar(Key)) {
        // A null edit first leaves null for input. A selection is deleted, so the sign applies to
        // the rest of the text.
        if (Null())
            LeaveNullForInput();
        else if (hasSelectedText())
            del();
        if (!text().isEmpty()) {
            TextToValue();
            // Only negative values change, so "+" makes the value non-negative rather than
            // flipping it. The minimum int64 has no positive counterpart and maps to the maximum.
            if (FValue < 0) {
                FValue = FValue == std::numeric_limits<std::int64_t>::min()
                             ? std::numeric_limits<std::int64_t>::max()
                             : -FValue;
                FFloatValue = -FFloatValue;
            }
            // The key is used up, and the text is redrawn with the new sign.
            Key = QChar();
            DisplayValue();
        } else if (!FShowPosSign) {
            Key = QChar();
        }
        // The edit is marked modified even if the value was already positive.
        setModified(true);
        if (Key.isNull()) return;
    }
    ProcessKey(Key);
}

void TVekBaseNumericEdit::KeyUp(int& Key, Qt::KeyboardModifiers Shift) {
    TVekBaseEdit::KeyUp(Key, Shift);
    // Regrouping happens only under essAuto and only when the key changed the text, so caret
    // movement never regroups.
    if (FThousandSeparators == TVekSeparatorStyle::essAuto && text() != FKeyDownText) RegroupText();
}

void TVekBaseNumericEdit::DoEnter() {
    // Entering the edit resets the reference text, so the first key release compares against the
    // text found on entry.
    FKeyDownText = text();
    TVekBaseEdit::DoEnter();
}

// ---------------------------------------------------------------------------------------------
// TVekPosEdit

TVekPosEdit::TVekPosEdit(QWidget* Parent) : TVekBaseNumericEdit(Parent) {
    // Shows the initial value of 0 at creation.
    DisplayValue();
}

TVekPosEdit::~TVekPosEdit() = default;

void TVekPosEdit::StoreValue64(std::int64_t Value) {
    // Compared with the value of the text as it stands, which typing may have changed.
    if (!Null()) TextToValue();
    if (Value == FValue && !Null()) return;
    FValue = Value;
    FFloatValue = static_cast<Extended>(Value);
    if (Null()) SetNull(false);
    DisplayValue();
}

std::int32_t TVekPosEdit::AsInteger() {
    TextToValue();
    // Keeps the low 32 bits as signed: 4294967295 gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(FValue));
}

void TVekPosEdit::SetAsInteger(std::int32_t Value) {
    StoreValue64(Value);
}

std::uint32_t TVekPosEdit::AsLongWord() {
    TextToValue();
    // Keeps the low 32 bits: 4294967296 gives 0.
    return static_cast<std::uint32_t>(FValue);
}

void TVekPosEdit::SetAsLongWord(std::uint32_t Value) {
    StoreValue64(Value);
}

std::int64_t TVekPosEdit::AsInt64() {
    TextToValue();
    return FValue;
}

void TVekPosEdit::SetAsInt64(std::int64_t Value) {
    StoreValue64(Value);
}

void TVekPosEdit::TextToValue() {
    if (Null()) {
        FValue = 0;
    } else {
        TSeparatorScope Separators(*this);
        FValue = ParseInt64Text(ToStd(text()));
    }
    FFloatValue = static_cast<Extended>(FValue);
    // The sign follows the parsed value, so a null edit gets the sign of 0.
    SetSign(SignOfInt64(FValue));
}

void TVekPosEdit::DisplayValue() {
    if (Null()) {
        TVekBaseEdit::DisplayValue();
        return;
    }
    TSeparatorScope Separators(*this);
    std::string T;
    {
        TFormatFlags Flags(BlankWhenZero(), ShowPosSign());
        // The flags apply here, so a zero may come back as empty text and a positive value as "+"
        // followed by the digits.
        T = ThousandSeparators() != TVekSeparatorStyle::essNone
                ? Int64ToGroupedText(LakhFormatting(), FValue)
                : Int64ToText(FValue);
        // Padding needs a MaxLength. A zero already blanked to empty text is left empty.
        if (ZeroPad() && MaxLength() > 0 && (!T.empty() || !BlankZeroes)) {
            // The sign stays in front of the zeros.
            const bool Negative = FValue < 0;
            const bool Plus = FValue > 0 && ShowPosSign();
            if (Negative || Plus) {
                // The sign is taken off, the rest is padded to one less than MaxLength, and the
                // sign goes back in front, so it counts toward MaxLength.
                T.erase(0, 1);
                T = PadOnLeft(T, '0', MaxLength() - 1);
                T.insert(0, 1, Negative ? '-' : '+');
            } else {
                T = PadOnLeft(T, '0', MaxLength());
            }
        }
    }
    SetAsString(FromStd(T));
}

bool TVekPosEdit::IsValidChar(QChar Key) const {
    if (Key >= u'0' && Key <= u'9') return true;
    // "+" is accepted so that KeyPress can use it for sign toggling; "-" is not a valid key here.
    if (Key == u'+') return true;
    // A separator of '\0' never matches a key.
    return AllowThouSepInput() && ThousandSeparator != '\0' &&
           Key == QChar::fromLatin1(ThousandSeparator);
}

void TVekPosEdit::BoundsError() {
    if (!BoundsEnabled()) return;
    auto Kind = TVekBoundsValidationType::evtNone;
    std::int32_t Bound = 0;
    // The 64-bit value is checked against the lower bound first, then the upper one.
    if (FValue < FBoundLower) {
        Kind = TVekBoundsValidationType::evtBelowLower;
        Bound = FBoundLower;
    } else if (FValue > FBoundUpper) {
        Kind = TVekBoundsValidationType::evtAboveUpper;
        Bound = FBoundUpper;
    }
    if (Kind == TVekBoundsValidationType::evtNone) return;
    // A handler replaces both the message and the refocusing.
    if (OnBoundsError()) {
        OnBoundsError()(this, text(), Kind);
        return;
    }
    const QString Msg =
        Kind == TVekBoundsValidationType::evtBelowLower
            ? QStringLiteral("Your entered Value is below the acceptable limit of ")
            : QStringLiteral("Your entered Value is above the acceptable limit of ");
    // The message ends with the bound that was crossed.
    ShowErrorMessage(Msg + FromStd(IntegerToText(Bound)));
    // The focus is still on its way out; take it back once that has finished.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

} // namespace lumo
