// Takes the input as the text of the calculator's settings file. The INI text must read the same
// after a round trip through its own writer; the property store, reading the file in buffered
// mode, must give the text the INI reader sees and the defaults for values that are no numbers;
// what the store and the INI file object write must read back, and must leave every other entry
// of the file as it was. The bytes at the end of the input pick names and values for the INI
// file object's writes, cut from the input itself, so that names holding line breaks, NUL bytes,
// brackets and '=' reach the writer. The history's part of the alternative file goes through
// its own reader and writer the same way.
#include "IniText.h"
#include "LumoColors.h"
#include "LumoConvert.h"
#include "LumoIniFile.h"
#include "LumoStoreCtrl.h"
#include "VekCalcHistoryFile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using lumo::TColor;

constexpr const char* Section = "Properties";

// A check failed: the fuzzer records the input.
[[noreturn]] void Fault(const char* What) {
    std::fprintf(stderr, "settings fuzz: %s\n", What);
    std::abort();
}

void Expect(bool Condition, const char* What) {
    if (!Condition) Fault(What);
}

// --- the scratch file, one per process ---

std::string ScratchFolder;

void RemoveScratch() {
    std::error_code Ignored;
    if (!ScratchFolder.empty()) std::filesystem::remove_all(ScratchFolder, Ignored);
}

const std::string& ScratchFile() {
    static const std::string File = [] {
        char Template[] = "/tmp/vekcalc-fuzz-settings-XXXXXX";
        if (::mkdtemp(Template) == nullptr) Fault("cannot create the scratch folder");
        ScratchFolder = Template;
        std::atexit(RemoveScratch);
        return ScratchFolder + "/VekCalc.cfg";
    }();
    return File;
}

void WriteScratch(std::string_view Text) {
    std::FILE* F = std::fopen(ScratchFile().c_str(), "wb");
    if (F == nullptr) Fault("cannot write the scratch file");
    const bool Ok = std::fwrite(Text.data(), 1, Text.size(), F) == Text.size();
    if (std::fclose(F) != 0 || !Ok) Fault("cannot write the scratch file");
}

std::string ScratchText() {
    platform::TextFileContents C = platform::ReadTextFile(ScratchFile());
    Expect(C.State == platform::TextFileState::Read, "the scratch file cannot be read back");
    return std::move(C.Text);
}

platform::IniText ReadScratch() {
    return platform::IniText::Parse(ScratchText());
}

// --- the INI text ---

// Every section, key and value the reader can reach is the same in both texts.
bool SameEntries(const platform::IniText& A, const platform::IniText& B) {
    const auto Sections = A.SectionNames();
    if (Sections != B.SectionNames()) return false;
    for (const auto& S : Sections) {
        const auto Keys = A.KeyNames(S);
        if (Keys != B.KeyNames(S)) return false;
        for (const auto& K : Keys) {
            // The names come from a walk over the lines, the values from the index.
            const auto Value = A.Read(S, K);
            Expect(Value.has_value(), "a key of the text is missing from the index");
            if (Value != B.Read(S, K)) return false;
        }
    }
    return true;
}

void CheckRoundTrip(const platform::IniText& Parsed) {
    const std::string Text = Parsed.Serialise();
    const platform::IniText Again = platform::IniText::Parse(Text);
    Expect(SameEntries(Parsed, Again), "parse(serialise(parse(x))) differs from parse(x)");
    Expect(Again.Serialise() == Text, "serialise is not stable after one round");
}

// Every entry of Before is unchanged in After, but for the (section, key) pairs in Written.
struct TWrite {
    std::string Section;
    std::string Key;
    std::string Value;
};

bool WrittenTo(const std::vector<TWrite>& Written, std::string_view S, std::string_view K) {
    for (const auto& W : Written)
        if (platform::SameIniName(W.Section, S) && platform::SameIniName(W.Key, K)) return true;
    return false;
}

void CheckOthersKept(const platform::IniText& Before, const platform::IniText& After,
                     const std::vector<TWrite>& Written) {
    for (const auto& S : Before.SectionNames()) {
        Expect(After.SectionExists(S), "a write lost a section");
        for (const auto& K : Before.KeyNames(S))
            if (!WrittenTo(Written, S, K))
                Expect(After.Read(S, K) == Before.Read(S, K), "a write changed another entry");
    }
}

// The last successful write of each pair reads back.
void CheckWritten(const platform::IniText& After, const std::vector<TWrite>& Written) {
    for (std::size_t I = 0; I < Written.size(); ++I) {
        bool Later = false;
        for (std::size_t J = I + 1; J < Written.size(); ++J)
            Later = Later || (platform::SameIniName(Written[I].Section, Written[J].Section) &&
                              platform::SameIniName(Written[I].Key, Written[J].Key));
        if (!Later)
            Expect(After.Read(Written[I].Section, Written[I].Key) == Written[I].Value,
                   "a written value does not read back from the file");
    }
}

// --- the property store ---

struct TIntKey {
    const char* Name;
    std::int32_t Default;
};

// The calculator's integer and colour keys with its defaults.
const TIntKey IntKeys[] = {
    {"Decimals", 2},      {"DispFontSize", 10},      {"PaperFontSize", 8},     {"Hint State", 1},
    {"Hint Pause", 500},  {"Hint Hide Pause", 2500}, {"Hint Short Pause", 50}, {"Start Display", 3},
    {"Left Position", 0}, {"Top Position", 0},
};
const TIntKey ColourKeys[] = {
    {"ValueDisplayColour", lumo::cl3DLight},  {"ValueDisplayFontColour", lumo::clWindowText},
    {"MemoryDisplayColour", lumo::cl3DLight}, {"MemoryDisplayFontColour", lumo::clHighlight},
    {"BackPanelColour", lumo::clGrayText},    {"FocusColour", 0x0080FFFF},
    {"Button1Colour", lumo::clBtnFace},       {"Button1FontColour", lumo::clBlack},
    {"Button2Colour", lumo::clInfoBk},        {"Button2FontColour", lumo::clWindowText},
    {"Button3Colour", lumo::cl3DLight},       {"Button3FontColour", lumo::clWindowText},
    {"PaperColour", lumo::clInfoBk},          {"PaperFontColour", lumo::clInfoText},
    {"Hint Colour", lumo::clInfoBk},
};
struct TBoolKey {
    const char* Name;
    bool Default;
};
const TBoolKey BoolKeys[] = {
    {"Initial", true},
    {"Paper Visible", true},
    {"Paper Button Visible", true},
    {"Radians", true},
    {"UseThousandsSep", true},
    {"Prefix Functions", true},
    {"Precedence", true},
    {"Binary Percent", false},
    {"XP Buttons", true},
    {"Sunken Font", true},
    {"Use Tray Icon", false},
    {"Operator Same Line", false},
    {"Use Last Position", false},
};
const char* const TextKeys[] = {"DispFont", "PaperFont"};

// No digit the integer reader could take (decimal, or hexadecimal after "$", "x" or "0x").
bool HoldsNoIntegerDigit(std::string_view S) {
    for (const char C : S)
        if ((C >= '0' && C <= '9') || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F'))
            return false;
    return true;
}

bool HoldsNoDigit(std::string_view S) {
    for (const char C : S)
        if (C >= '0' && C <= '9') return false;
    return true;
}

void OpenBuffered(lumo::TVekStoreCtrl& Store) {
    Store.SetRegIniType(lumo::TVekRegIniType::eriBufferedIniFile);
    Store.SetIniFile(ScratchFile());
    Store.SetIniSection(Section);
}

// An integer read: the default whenever the text is no number, and the same number whatever the
// default when it is one.
void CheckIntegerRead(std::int32_t ReadA, std::int32_t DefaultA, std::int32_t ReadB,
                      std::int32_t DefaultB, const std::optional<std::string>& Stored) {
    if (!Stored || HoldsNoIntegerDigit(*Stored))
        Expect(ReadA == DefaultA && ReadB == DefaultB, "a non-number did not give the default");
    else
        Expect((ReadA == DefaultA && ReadB == DefaultB) || ReadA == ReadB,
               "an integer read depends on its default");
}

void ReadEveryKey(lumo::TVekStoreCtrl& Store, const platform::IniText& Parsed) {
    for (const auto& K : IntKeys) {
        const auto Stored = Parsed.Read(Section, K.Name);
        const std::int32_t Other = K.Default == 0 ? -1 : 0;
        CheckIntegerRead(Store.ReadInteger(K.Name, K.Default), K.Default,
                         Store.ReadInteger(K.Name, Other), Other, Stored);
    }
    for (const auto& K : ColourKeys) {
        const auto Stored = Parsed.Read(Section, K.Name);
        const TColor Other = K.Default == lumo::clBlack ? lumo::clWhite : lumo::clBlack;
        CheckIntegerRead(Store.ReadColor(K.Name, K.Default), K.Default,
                         Store.ReadColor(K.Name, Other), Other, Stored);
    }
    for (const auto& K : BoolKeys) {
        const auto Stored = Parsed.Read(Section, K.Name);
        const bool A = Store.ReadBool(K.Name, K.Default);
        const bool B = Store.ReadBool(K.Name, !K.Default);
        if (!Stored || HoldsNoIntegerDigit(*Stored))
            Expect(A == K.Default && B == !K.Default, "a non-number did not give the default");
    }
    for (const char* K : TextKeys) {
        const std::string Default = "\x01none";
        Expect(Store.ReadString(K, Default) == Parsed.Read(Section, K).value_or(Default),
               "the store reads other text than the INI reader");
    }
    const auto Stored = Parsed.Read(Section, "Memory");
    const double Memory = Store.ReadFloat("Memory", 0);
    Expect(std::isfinite(Memory), "the memory read is not finite");
    if (!Stored || HoldsNoDigit(*Stored))
        Expect(Memory == 0, "a memory text without digits did not give the default");
}

// Writes a few keys through the store, flushes and reads them back through a new store and
// through the INI reader.
void StoreWriteBack(const platform::IniText& Parsed, std::string_view Text) {
    // Values that change with the input, so the replacing and the unchanged paths both run.
    const std::int32_t Decimals = static_cast<std::int32_t>(Text.size() % 19);
    const bool Initial = Text.size() % 2 == 0;
    const TColor Colour = -static_cast<TColor>(Text.size() * 7919 % 0x7FFF);
    const lumo::Extended Memory = static_cast<lumo::Extended>(Text.size()) / 8 - 100;
    const std::string Font = "Font " + std::to_string(Text.size());

    {
        lumo::TVekStoreCtrl Store;
        OpenBuffered(Store);
        const auto Succeeded = [&] {
            Expect(Store.LastError().empty(), "a store write of a plain value failed");
        };
        Store.WriteInteger("Decimals", Decimals);
        Succeeded();
        Store.WriteBool("Initial", Initial);
        Succeeded();
        Store.WriteColor("Button1Colour", Colour);
        Succeeded();
        Store.WriteFloat("Memory", 15, Memory);
        Succeeded();
        Store.WriteString("DispFont", Font);
        Succeeded();
        Expect(Store.Flush(), "the store could not flush");
    }

    const platform::IniText After = ReadScratch();
    CheckRoundTrip(After);
    const std::vector<TWrite> Written = {
        {Section, "Decimals", lumo::IntegerToText(Decimals)},
        {Section, "Initial", Initial ? "1" : "0"},
        {Section, "Button1Colour", lumo::IntegerToText(Colour)},
        {Section, "Memory", lumo::FloatToFixedTextTrimmed(15, Memory)},
        {Section, "DispFont", Font},
    };
    CheckWritten(After, Written);
    CheckOthersKept(Parsed, After, Written);

    lumo::TVekStoreCtrl Again;
    OpenBuffered(Again);
    Expect(Again.ReadInteger("Decimals", -1) == Decimals, "Decimals did not read back");
    Expect(Again.ReadBool("Initial", !Initial) == Initial, "Initial did not read back");
    Expect(Again.ReadColor("Button1Colour", 1) == Colour, "Button1Colour did not read back");
    Expect(Again.ReadFloat("Memory", 1e300) == static_cast<double>(Memory),
           "Memory did not read back");
    Expect(Again.ReadString("DispFont", std::string()) == Font, "DispFont did not read back");
}

// --- the INI file object's writes ---

// Reads the bytes at the end of the input, backwards; past the start they read as zero.
class TTailReader {
public:
    explicit TTailReader(std::string_view Text) : FText(Text), FLeft(Text.size()) {}
    std::uint8_t Byte() {
        return FLeft > 0 ? static_cast<std::uint8_t>(FText[--FLeft]) : std::uint8_t{0};
    }
    // Up to 31 bytes of the input, from anywhere in it.
    std::string Slice() {
        if (FText.empty()) return std::string();
        const std::size_t Start = (Byte() | (std::size_t{Byte()} << 8)) % FText.size();
        return std::string(FText.substr(Start, Byte() % 32));
    }

private:
    std::string_view FText;
    std::size_t FLeft;
};

void IniFileWrites(std::string_view Text) {
    const platform::IniText Before = ReadScratch();
    const auto Keys = Before.KeyNames(Section);
    TTailReader In(Text);
    std::vector<TWrite> Written;
    const bool Plain = (In.Byte() & 1) != 0;
    lumo::TVekIniFile File(ScratchFile(), !Plain);
    // Plain mode rewrites the file at every write: one is enough to show it.
    const int Count = Plain ? 1 : 1 + In.Byte() % 4;
    for (int I = 0; I < Count; ++I) {
        const std::uint8_t How = In.Byte();
        // Often the calculator's section and one of its keys, so existing entries get replaced.
        std::string S = (How & 1) != 0 ? std::string(Section) : In.Slice();
        std::string K =
            (How & 2) != 0 && !Keys.empty() ? Keys[In.Byte() % Keys.size()] : In.Slice();
        std::string V = In.Slice();
        const auto Old = File.ReadValue(S, K);
        if (File.WriteString(S, K, V)) {
            Expect(File.ReadValue(S, K) == V, "a written value does not read back");
            Written.push_back({std::move(S), std::move(K), std::move(V)});
        } else {
            Expect(!File.LastError().empty(), "a refused write gave no reason");
            Expect(File.ReadValue(S, K) == Old, "a refused write changed the value");
        }
    }
    Expect(File.Flush(), "the INI file could not flush");
    const platform::IniText After = ReadScratch();
    CheckRoundTrip(After);
    CheckWritten(After, Written);
    CheckOthersKept(Before, After, Written);
}

// The history's own reader and writer of the alternative file: what it reads it writes back
// unchanged in meaning, the rewrite is stable, other sections keep every entry, and a new
// entry cut from the input reads back first.
void HistoryFileChecks(std::string_view Text) {
    constexpr int Max = 10;
    const std::vector<std::string> Entries = vekcalc::ReadHistoryEntries(Text, Max);
    std::string Out;
    std::string Again;
    std::string Error;
    Expect(vekcalc::HistoryFileText(Text, Entries, Out, Error), "a read history cannot be written");
    Expect(vekcalc::ReadHistoryEntries(Out, Max) == Entries, "the history does not read back");
    Expect(vekcalc::HistoryFileText(Out, Entries, Again, Error) && Again == Out,
           "rewriting the history changes the file again");

    const platform::IniText Before = platform::IniText::Parse(Text);
    const platform::IniText After = platform::IniText::Parse(Out);
    for (const auto& S : Before.SectionNames()) {
        if (platform::SameIniName(S, vekcalc::HistorySection)) continue;
        Expect(After.SectionExists(S), "the history lost another section");
        for (const auto& K : Before.KeyNames(S))
            Expect(After.Read(S, K) == Before.Read(S, K), "the history changed another entry");
    }

    std::vector<std::string> More = Entries;
    More.insert(More.begin(), std::string(Text.substr(0, std::min<std::size_t>(Text.size(), 40))));
    if (vekcalc::HistoryFileText(Text, More, Out, Error)) {
        const auto Read = vekcalc::ReadHistoryEntries(Out, Max + 1);
        if (!More.front().empty())
            Expect(!Read.empty() && Read.front() == More.front(), "a new entry does not read back");
    } else {
        Expect(platform::CheckIniValue(More.front()).has_value(), "a storable entry was refused");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);

    const platform::IniText Parsed = platform::IniText::Parse(Text);
    CheckRoundTrip(Parsed);

    WriteScratch(Text);
    {
        lumo::TVekStoreCtrl Store;
        OpenBuffered(Store);
        ReadEveryKey(Store, Parsed);
        // Reads alone leave the file alone: going away flushes nothing.
    }
    Expect(ScratchText() == Text, "reading the store changed the file");

    StoreWriteBack(Parsed, Text);
    IniFileWrites(Text);
    HistoryFileChecks(Text);
    return 0;
}
