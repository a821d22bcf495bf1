#include "NumberReader.h"

#include "LumoConvert.h"
#include "VekCalcText.h"

#include <QLocale>
#include <QSet>
#include <QStringView>

#include <cmath>
#include <limits>

namespace vekcalc {

namespace {

// The ISO codes of the currencies Qt's locale data knows, in capitals. Taken from the data
// rather than accepting any three letters, so that "12 abc" stays text.
const QSet<QString>& CurrencyCodes() {
    static const QSet<QString> Codes = [] {
        QSet<QString> Found;
        for (const QLocale& Locale : QLocale::matchingLocales(
                 QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString Code = Locale.currencySymbol(QLocale::CurrencyIsoCode);
            if (Code.size() == 3) Found.insert(Code.toUpper());
        }
        return Found;
    }();
    return Codes;
}

bool IsSignMark(QChar C) {
    return C == u'-' || C == u'+' || C == u'(' || C == u')';
}

// Whether the Length characters of Text at At are a currency sign (Length 1) or code (3).
bool IsCurrencyAt(QStringView Text, qsizetype At, qsizetype Length) {
    if (At < 0 || At + Length > Text.size()) return false;
    if (Length == 1) return Text[At].category() == QChar::Symbol_Currency;
    // Letters run into a code make a word: "EURO" is not "EUR".
    const qsizetype After = At + Length;
    if ((At > 0 && Text[At - 1].isLetter()) || (After < Text.size() && Text[After].isLetter()))
        return false;
    return CurrencyCodes().contains(Text.sliced(At, Length).toString().toUpper());
}

// Text without the currency sign or code at its start or end, looking inside sign marks so
// that "-$5" and "(5 EUR)" keep their negative marks.
QString WithoutCurrency(QString Text) {
    qsizetype Start = 0;
    while (Start < Text.size() && IsSignMark(Text[Start]))
        ++Start;
    qsizetype End = Text.size();
    while (End > Start && IsSignMark(Text[End - 1]))
        --End;
    for (const qsizetype Length : {1, 3}) {
        if (End - Start < Length) break;
        if (IsCurrencyAt(Text, Start, Length)) return Text.remove(Start, Length);
        if (IsCurrencyAt(Text, End - Length, Length)) return Text.remove(End - Length, Length);
    }
    return Text;
}

// Text as lumo::ParseFloatText is to read it: without the blanks and the currency, with the
// minus sign as a hyphen.
std::string CleanNumberText(const QString& Text) {
    QString Plain = Text.trimmed();
    // Blanks inside group digits ("1 234", with a no-break space too) or part a currency code.
    Plain.removeIf([](QChar C) { return C.category() == QChar::Separator_Space; });
    // Typeset text writes a negative number with the minus sign, not the hyphen.
    Plain.replace(QChar(0x2212), u'-');
    return FromQ(WithoutCurrency(std::move(Plain)));
}

std::optional<lumo::Extended> ReadCleanNumber(const std::string& Number) {
    const lumo::Extended NoNumber = std::numeric_limits<lumo::Extended>::quiet_NaN();
    const lumo::Extended Value = lumo::ParseFloatTextDef(Number, NoNumber);
    if (!std::isnan(Value)) return Value;
    // The bounded reader gives up on a number beyond the range as on text; the unbounded one
    // tells them apart.
    const lumo::Extended Unbounded = lumo::ParseFloatTextUnbounded(Number);
    if (std::isinf(Unbounded)) return Unbounded;
    return std::nullopt;
}

} // namespace

std::optional<lumo::Extended> ReadNumber(const QString& Text) {
    return ReadCleanNumber(CleanNumberText(Text));
}

std::optional<std::string> ReadNumberText(const QString& Text) {
    std::string Number = CleanNumberText(Text);
    if (!ReadCleanNumber(Number)) return std::nullopt;
    return Number;
}

} // namespace vekcalc
