// Feeds arbitrary text to the tolerant number parsers and the digit-grouping helpers, and sends
// the parsed value back through the formatters. Input layout: byte 0 is the decimal-places count
// for the formatters, byte 1 holds option bits, the rest is the text.
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoNumberText.h"
#include "LumoPastedNumber.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using lumo::Extended;

enum : std::uint8_t {
    OptCommaDecimal = 1,
    OptLakh = 2,
    OptRaiseParseErrors = 4,
    OptShowPlusSign = 8,
    OptBlankZeroes = 16,
    OptRawValue = 32,
};

// Sets the library-wide separators and flags for one input and puts them back afterwards.
class TOptionScope {
public:
    explicit TOptionScope(std::uint8_t Options)
        : FDecimal(lumo::DecimalSeparator), FThousand(lumo::ThousandSeparator),
          FRaise(lumo::RaiseParseErrors), FPlus(lumo::ShowPlusSign), FBlank(lumo::BlankZeroes) {
        const bool Comma = (Options & OptCommaDecimal) != 0;
        lumo::DecimalSeparator = Comma ? ',' : '.';
        lumo::ThousandSeparator = Comma ? '.' : ',';
        lumo::RaiseParseErrors = (Options & OptRaiseParseErrors) != 0;
        lumo::ShowPlusSign = (Options & OptShowPlusSign) != 0;
        lumo::BlankZeroes = (Options & OptBlankZeroes) != 0;
    }
    ~TOptionScope() {
        lumo::DecimalSeparator = FDecimal;
        lumo::ThousandSeparator = FThousand;
        lumo::RaiseParseErrors = FRaise;
        lumo::ShowPlusSign = FPlus;
        lumo::BlankZeroes = FBlank;
    }
    TOptionScope(const TOptionScope&) = delete;
    TOptionScope& operator=(const TOptionScope&) = delete;

private:
    char FDecimal;
    char FThousand;
    bool FRaise;
    bool FPlus;
    bool FBlank;
};

void Check(bool Condition) {
    if (!Condition) std::abort();
}

// The parse of Text, or Default when RaiseParseErrors is on and the text is refused (the only
// exception the parsers may raise).
Extended ParseAllowingError(const std::string& Text, Extended Default) {
    try {
        return lumo::ParseFloatTextDef(Text, Default);
    } catch (const lumo::EConvertError&) {
        Check(lumo::RaiseParseErrors);
        return Default;
    }
}

// Formats X every way the library offers and parses the texts back. Grouping only adds
// separators, so the grouped and the plain fixed texts must read back as the same value.
void RoundTrip(Extended X, std::uint8_t Decimals, bool Lakh) {
    const std::string Fixed = lumo::FloatToFixedText(Decimals, X);
    const std::string Grouped = lumo::FloatToGroupedText(Decimals, Lakh, X);
    const std::string Exponent = lumo::FloatToExponentText(Decimals, X);
    const std::string FixedTrimmed = lumo::FloatToFixedTextTrimmed(Decimals, X);
    const std::string GroupedTrimmed = lumo::FloatToGroupedTextTrimmed(Decimals, Lakh, X);

    const Extended FromFixed = ParseAllowingError(Fixed, 0);
    const Extended FromGrouped = ParseAllowingError(Grouped, 0);
    Check(FromFixed == FromGrouped || (std::isnan(FromFixed) && std::isnan(FromGrouped)));
    (void)ParseAllowingError(Exponent, 0);
    (void)ParseAllowingError(FixedTrimmed, 0);
    (void)ParseAllowingError(GroupedTrimmed, 0);

    // Regrouping a grouped text changes nothing.
    Check(lumo::GroupFloatDigits(Grouped, Lakh) == Grouped ||
          Grouped.find('E') != std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 2) return 0;
    const std::uint8_t Decimals = Data[0];
    const std::uint8_t Options = Data[1];
    const bool Lakh = (Options & OptLakh) != 0;
    const std::string Text(reinterpret_cast<const char*>(Data + 2), Size - 2);
    const TOptionScope Scope(Options);

    const Extended X = ParseAllowingError(Text, 0);
    (void)ParseAllowingError(Text, -7.5L);
    try {
        (void)lumo::ParseFloatText(Text);
    } catch (const lumo::EConvertError&) {
        Check(lumo::RaiseParseErrors);
    }
    try {
        (void)lumo::ParseDoubleTextDef(Text, 1.5);
    } catch (const lumo::EConvertError&) {
        Check(lumo::RaiseParseErrors);
    }
    // A pasted text gives no number or one the strict converter reads (perhaps beyond the range).
    if (const auto Pasted =
            lumo::PastedNumberText(Text, lumo::DecimalSeparator, lumo::ThousandSeparator)) {
        try {
            (void)lumo::TextToFloat(*Pasted);
        } catch (const lumo::EConvertRangeError&) {
        } catch (const lumo::EConvertError&) {
            std::abort();
        }
    }
    (void)lumo::ParseIntText(Text);
    (void)lumo::ParseIntTextDef(Text, -3);
    (void)lumo::ParseInt64Text(Text);

    const std::string Grouped = lumo::GroupFloatDigits(Text, Lakh);
    Check(lumo::GroupFloatDigits(Grouped, Lakh) == Grouped);

    bool Negative = false;
    const std::string Stripped = lumo::ExtractNegativeMarks(Text, Negative);
    Check(Stripped.find_first_of("()") == std::string::npos);

    RoundTrip(X, Decimals, Lakh);

    // The raw bytes as an Extended reach values no parse produces (denormals, the largest
    // magnitudes). Only finite values: the formatters never see anything else. Multiplying by
    // one turns the encodings the x87 refuses (unnormals) into NaN, which is then skipped.
    if ((Options & OptRawValue) != 0 && Text.size() >= 10) {
        Extended Raw = 0;
        std::memcpy(&Raw, Text.data(), 10);
        static volatile Extended One = 1;
        Raw = Raw * One;
        if (std::isfinite(Raw)) RoundTrip(Raw, Decimals, Lakh);
    }
    return 0;
}
