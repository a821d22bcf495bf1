// Readable names for parameterised test cases, the same on every run, so that ctest -R and the
// failure history can name a case. GoogleTest takes only letters, digits and '_' in them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace testsupport {

// Words for the characters a case name may not hold.
inline constexpr std::pair<char, const char*> SymbolWords[] = {
    {'+', "Plus"},  {'-', "Minus"},      {'*', "Times"},      {'/', "Over"},
    {'=', "Eq"},    {'^', "Pow"},        {'%', "Pct"},        {'(', "Open"},
    {')', "Close"}, {'.', "Pt"},         {',', "Comma"},      {':', "Colon"},
    {'@', "At"},    {'_', "Underscore"}, {'\b', "Backspace"}, {'\r', "Return"},
};

// Text as a case name: letters and digits kept, each run of blanks one '_', other characters
// spelt out (as x and their hex code when they have no word), so "1.5 + (2) =" becomes
// "1Pt5_Plus_Open2Close_Eq". Blanks at either end are dropped; an empty text is "Nothing".
inline std::string NameFromText(std::string_view Text) {
    std::string Name;
    bool Blank = false;
    for (const char Ch : Text) {
        if (Ch == ' ') {
            Blank = true;
            continue;
        }
        if (Blank && !Name.empty()) Name += '_';
        Blank = false;
        if ((Ch >= '0' && Ch <= '9') || (Ch >= 'A' && Ch <= 'Z') || (Ch >= 'a' && Ch <= 'z')) {
            Name += Ch;
            continue;
        }
        const auto Word = std::find_if(std::begin(SymbolWords), std::end(SymbolWords),
                                       [Ch](const auto& Pair) { return Pair.first == Ch; });
        if (Word != std::end(SymbolWords)) {
            Name += Word->second;
        } else {
            char Hex[4];
            std::snprintf(Hex, sizeof Hex, "x%02X", static_cast<unsigned char>(Ch));
            Name += Hex;
        }
    }
    return Name.empty() ? "Nothing" : Name;
}

// Name generator for INSTANTIATE_TEST_SUITE_P: the case's CaseName(Case), declared beside its
// type (found by argument-dependent lookup).
struct CaseNamer {
    template <class T> std::string operator()(const ::testing::TestParamInfo<T>& Info) const {
        return CaseName(Info.param);
    }
};

} // namespace testsupport
