#include "VekCalcHistoryFile.h"

#include "IniText.h"

#include <algorithm>

namespace vekcalc {

namespace {

std::string KeyName(std::size_t Index) {
    return "H" + std::to_string(Index);
}

std::string_view Trimmed(std::string_view S) {
    while (!S.empty() && (S.front() == ' ' || S.front() == '\t'))
        S.remove_prefix(1);
    while (!S.empty() && (S.back() == ' ' || S.back() == '\t' || S.back() == '\r'))
        S.remove_suffix(1);
    return S;
}

enum class LineKind { Header, OurHeader, Filler, Other };

// Reads a line the way the INI text reader does: a header is any line starting with '[', a
// blank or comment line is filler, a line holding a NUL byte is never a header.
LineKind KindOf(std::string_view Line) {
    if (Line.find('\0') != std::string_view::npos) return LineKind::Other;
    const std::string_view Content = Trimmed(Line);
    if (Content.empty() || Content.front() == ';' || Content.front() == '#')
        return LineKind::Filler;
    if (Content.front() != '[') return LineKind::Other;
    const auto Close = Content.find(']');
    if (Close == std::string_view::npos) return LineKind::Header;
    const std::string_view Name = Content.substr(1, Close - 1);
    return !Trimmed(Name).empty() && platform::SameIniName(Name, HistorySection)
               ? LineKind::OurHeader
               : LineKind::Header;
}

// Text without the history section's contents: the first header stays when KeepHeader is set,
// later copies of the section go altogether. Blank and comment lines just before the next
// section lead into that section and stay with it.
std::string WithoutSection(std::string_view Text, bool KeepHeader) {
    std::string Out;
    std::vector<std::string_view> Pending; // filler inside the section, kept if a header follows
    bool Inside = false;
    bool HeaderKept = false;
    // A byte-order mark belongs to the file, not to whichever line comes first.
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (Text.substr(0, Bom.size()) == Bom) {
        Out += Bom;
        Text.remove_prefix(Bom.size());
    }
    std::size_t Start = 0;
    while (Start < Text.size()) {
        auto End = Text.find('\n', Start);
        if (End == std::string_view::npos) End = Text.size();
        const std::string_view Line = Text.substr(Start, End - Start);
        Start = End + 1;

        const LineKind Kind = KindOf(Line);
        if (Kind == LineKind::Header || Kind == LineKind::OurHeader) {
            for (const std::string_view Kept : Pending)
                (Out += Kept) += '\n';
            Pending.clear();
            Inside = Kind == LineKind::OurHeader;
            if (Inside && (HeaderKept || !KeepHeader)) continue;
            if (Inside) HeaderKept = true;
        } else if (Inside) {
            if (Kind == LineKind::Filler)
                Pending.push_back(Line);
            else
                Pending.clear();
            continue;
        }
        (Out += Line) += '\n';
    }
    return Out;
}

} // namespace

std::vector<std::string> ReadHistoryEntries(std::string_view FileText, int Max) {
    std::vector<std::string> Entries;
    const platform::IniText Ini = platform::IniText::Parse(FileText);
    for (int I = 0; I < Max; ++I) {
        const auto Value = Ini.Read(HistorySection, KeyName(static_cast<std::size_t>(I)));
        if (!Value || Value->empty()) break;
        if (std::find(Entries.begin(), Entries.end(), *Value) == Entries.end())
            Entries.push_back(*Value);
    }
    return Entries;
}

bool HistoryFileText(std::string_view FileText, const std::vector<std::string>& Entries,
                     std::string& Text, std::string& Error) {
    // Emptying the section first means keys of a longer, older history cannot survive.
    platform::IniText Ini =
        platform::IniText::ParseOwned(WithoutSection(FileText, !Entries.empty()));
    for (std::size_t I = 0; I < Entries.size(); ++I)
        if (!Ini.Write(HistorySection, KeyName(I), Entries[I], Error)) return false;
    Text = Ini.Serialise();
    return true;
}

} // namespace vekcalc
