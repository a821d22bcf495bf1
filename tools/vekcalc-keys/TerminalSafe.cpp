#include "KeyRunner.h"

namespace vekcalc {

namespace {

// The length of the well-formed UTF-8 character at the start of Text, or 0.
std::size_t Utf8Length(std::string_view Text) {
    const auto Lead = static_cast<unsigned char>(Text[0]);
    std::size_t Length = 0;
    std::uint32_t Code = 0;
    if (Lead < 0x80) return 1;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
        Code = Lead & 0x1FU;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        Code = Lead & 0x0FU;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        Code = Lead & 0x07U;
    } else {
        return 0;
    }
    if (Text.size() < Length) return 0;
    for (std::size_t I = 1; I < Length; ++I) {
        const auto Next = static_cast<unsigned char>(Text[I]);
        if ((Next & 0xC0U) != 0x80U) return 0;
        Code = (Code << 6) | (Next & 0x3FU);
    }
    // Overlong forms, surrogates and code points past Unicode's end are no characters.
    const std::uint32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (Code < Least[Length] || (Code >= 0xD800 && Code <= 0xDFFF) || Code > 0x10FFFF) return 0;
    // C1 control characters move a terminal's cursor as the C0 ones do.
    if (Code >= 0x80 && Code < 0xA0) return 0;
    return Length;
}

} // namespace

std::string TerminalSafe(std::string_view Text) {
    static const char* const Hex = "0123456789abcdef";
    std::string Out;
    std::size_t I = 0;
    while (I < Text.size()) {
        const auto Byte = static_cast<unsigned char>(Text[I]);
        const std::size_t Length = Utf8Length(Text.substr(I));
        if (Length == 0 || Byte < 0x20 || Byte == 0x7F) {
            Out += "\\x";
            Out += Hex[Byte >> 4];
            Out += Hex[Byte & 15];
            ++I;
        } else {
            Out.append(Text.substr(I, Length));
            I += Length;
        }
    }
    return Out;
}

} // namespace vekcalc
