#include "IniText.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

std::string_view Trimmed(std::string_view S) {
    while (!S.empty() && IsBlank(S.front()))
        S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back()))
        S.remove_suffix(1);
    return S;
}

char AsciiLower(char C) {
    return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C;
}

bool HasLineBreakOrNul(std::string_view S) {
    return S.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

} // namespace

bool SameIniName(std::string_view A, std::string_view B) {
    A = Trimmed(A);
    B = Trimmed(B);
    if (A.size() != B.size()) return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (AsciiLower(A[I]) != AsciiLower(B[I])) return false;
    return true;
}

std::optional<std::string> CheckIniSectionName(std::string_view Section) {
    if (Trimmed(Section).empty()) return "The section name is empty";
    if (HasLineBreakOrNul(Section) || Section.find(']') != std::string_view::npos)
        return "The section name \"" + std::string(Section) +
               "\" holds a character that cannot be stored";
    return std::nullopt;
}

std::optional<std::string> CheckIniKeyName(std::string_view Key) {
    const std::string_view Name = Trimmed(Key);
    if (Name.empty()) return "The key name is empty";
    // A key starting like a header or a comment would read back as one.
    if (HasLineBreakOrNul(Key) || Key.find('=') != std::string_view::npos || Name.front() == '[' ||
        Name.front() == ';' || Name.front() == '#')
        return "The key name \"" + std::string(Key) + "\" cannot be stored";
    return std::nullopt;
}

std::optional<std::string> CheckIniValue(std::string_view Value) {
    if (HasLineBreakOrNul(Value)) return "A value cannot hold line breaks or NUL characters";
    return std::nullopt;
}

// --- IniText ---

namespace {

enum class LineKind { Opaque, Comment, Header, Entry };

struct LineView {
    LineKind Kind = LineKind::Opaque;
    std::string_view Name;    // section or key name, trimmed (empty for a broken header)
    std::size_t ValuePos = 0; // entries: where the value starts in the line
};

LineView DescribeLine(std::string_view S) {
    LineView L;
    if (S.find('\0') != std::string_view::npos) return L;
    const std::string_view Content = Trimmed(S);
    if (Content.empty()) return L;
    if (Content.front() == ';' || Content.front() == '#') {
        L.Kind = LineKind::Comment;
        return L;
    }
    if (Content.front() == '[') {
        // A broken header ("[Name" or "[]") still ends the section before it, so the entries
        // after it are not taken for that section's; it just names no section itself.
        L.Kind = LineKind::Header;
        const auto Close = Content.find(']');
        if (Close != std::string_view::npos) L.Name = Trimmed(Content.substr(1, Close - 1));
        return L;
    }
    const auto Equals = S.find('=');
    if (Equals == std::string_view::npos) return L;
    const std::string_view Key = Trimmed(S.substr(0, Equals));
    if (Key.empty()) return L;
    L.Kind = LineKind::Entry;
    L.Name = Key;
    L.ValuePos = Equals + 1;
    return L;
}

// Calls Visit(Start, Line) for each line of Text: Start is the line's offset (past a leading
// byte-order mark), Line its text without the ending and the carriage returns before it.
// Stray carriage returns go with the ending: a line whose text ended in one would be written
// back as a CRLF line and read without it, so a rewrite would change values nobody wrote.
template <typename F> void ForEachLine(std::string_view Text, F&& Visit) {
    std::size_t Start = Text.substr(0, Utf8Bom.size()) == Utf8Bom ? Utf8Bom.size() : 0;
    bool First = true;
    while (Start < Text.size() || (First && Start > 0)) {
        const void* Found = std::memchr(Text.data() + Start, '\n', Text.size() - Start);
        const std::size_t End =
            Found != nullptr
                ? static_cast<std::size_t>(static_cast<const char*>(Found) - Text.data())
                : Text.size();
        std::size_t Stop = End;
        while (Stop > Start && Text[Stop - 1] == '\r')
            --Stop;
        Visit(Start, Text.substr(Start, Stop - Start));
        Start = End + 1;
        First = false;
    }
}

void AppendFolded(std::string& Out, std::string_view Name) {
    for (const char C : Trimmed(Name))
        Out += AsciiLower(C);
}

std::string Folded(std::string_view Name) {
    std::string Out;
    AppendFolded(Out, Name);
    return Out;
}

// The name an entry is indexed and written by: section and key folded, a line break between.
void AssignEntryName(std::string& Out, std::string_view Section, std::string_view Key) {
    Out.clear();
    AppendFolded(Out, Section);
    Out += '\n';
    AppendFolded(Out, Key);
}

std::string WrittenName(std::string_view Section, std::string_view Key) {
    std::string Out;
    AssignEntryName(Out, Section, Key);
    return Out;
}

} // namespace

IniText IniText::Parse(std::string_view Text) {
    return ParseOwned(std::string(Text));
}

IniText IniText::ParseOwned(std::string Text) {
    IniText Result;
    Result.FText = std::move(Text);
    Result.FUtf8Bom = Result.FText.substr(0, Utf8Bom.size()) == Utf8Bom;
    // Only the first line (its ending) and the last (whether it is blank) matter here; the
    // lines between are visited once, by the index.
    const std::string_view All = Result.FText;
    const std::size_t Body = Result.FUtf8Bom ? Utf8Bom.size() : 0;
    if (const auto Break = All.find('\n', Body); Break != std::string_view::npos)
        Result.FLineEnd = Break > Body && All[Break - 1] == '\r' ? "\r\n" : "\n";
    std::string_view Last;
    bool Any = false;
    if (All.size() > Body || Result.FUtf8Bom) {
        Any = true;
        std::string_view Rest = All.substr(Body);
        if (!Rest.empty() && Rest.back() == '\n') Rest.remove_suffix(1);
        const auto Start = Rest.rfind('\n');
        Last = Start == std::string_view::npos ? Rest : Rest.substr(Start + 1);
        while (!Last.empty() && Last.back() == '\r')
            Last.remove_suffix(1);
    }
    Result.FEndsWithBlankLine = !Any || Trimmed(Last).empty();
    Result.BuildIndex();
    return Result;
}

void IniText::BuildIndex() {
    std::string_view HeaderName;   // empty outside a named section: its entries name nothing
    SectionLines* First = nullptr; // the section's lines when this header is its first
    std::string Name;              // reused: most names fit no string's inline buffer
    // Sized once: an entry line holds '=', and a line break ends all but the last line.
    FEntries.reserve(
        static_cast<std::size_t>(std::min(std::count(FText.begin(), FText.end(), '='),
                                          std::count(FText.begin(), FText.end(), '\n') + 1)));
    ForEachLine(FText, [&](std::size_t Start, std::string_view Line) {
        const LineView L = DescribeLine(Line);
        if (L.Kind == LineKind::Header) {
            // A broken header names no section, but still ends the one before it.
            HeaderName = L.Name;
            First = nullptr;
            if (HeaderName.empty()) return;
            const auto [Found, New] =
                FSections.try_emplace(Folded(HeaderName), SectionLines{Start, Start});
            if (New) First = &Found->second;
        } else if (L.Kind == LineKind::Entry && !HeaderName.empty()) {
            if (First != nullptr) First->After = Start;
            AssignEntryName(Name, HeaderName, L.Name);
            FEntries.try_emplace(Name, Start);
        }
    });
}

std::string_view IniText::LineAt(std::size_t Line) const {
    const std::string_view All = FText;
    const auto End = All.find('\n', Line);
    std::string_view S = All.substr(Line, End == std::string_view::npos ? End : End - Line);
    while (!S.empty() && S.back() == '\r')
        S.remove_suffix(1);
    return S;
}

const IniText::SectionLines* IniText::FindSection(std::string_view Section) const {
    const auto Found = FSections.find(Folded(Section));
    return Found != FSections.end() ? &Found->second : nullptr;
}

std::optional<std::size_t> IniText::FindEntry(std::string_view Section,
                                              std::string_view Key) const {
    const auto Found = FEntries.find(WrittenName(Section, Key));
    if (Found == FEntries.end()) return std::nullopt;
    return Found->second;
}

std::string IniText::Serialise() const {
    std::string Out;
    Out.reserve(FText.size() + FLineEnd.size() + 64 * FWritten.size());
    if (FUtf8Bom) Out += Utf8Bom;
    const auto EntryLine = [&](std::size_t Index) {
        const Written& W = FWritten[Index];
        ((Out += W.Key) += '=') += W.Value;
        Out += FLineEnd;
    };
    auto Replaced = FReplaced.begin();
    auto Inserted = FInsertedAfter.begin();
    ForEachLine(FText, [&](std::size_t Start, std::string_view Line) {
        if (Replaced != FReplaced.end() && Replaced->first == Start) {
            Out += Line.substr(0, DescribeLine(Line).ValuePos);
            Out += FWritten[Replaced->second].Value;
            ++Replaced;
        } else {
            Out += Line;
        }
        Out += FLineEnd;
        if (Inserted != FInsertedAfter.end() && Inserted->first == Start) {
            for (const std::size_t Index : Inserted->second)
                EntryLine(Index);
            ++Inserted;
        }
    });
    bool Blank = FEndsWithBlankLine;
    for (const NewSection& S : FNewSections) {
        if (!Blank) Out += FLineEnd;
        ((Out += '[') += S.Name) += ']';
        Out += FLineEnd;
        for (const std::size_t Index : S.Entries)
            EntryLine(Index);
        Blank = false;
    }
    return Out;
}

bool IniText::SectionExists(std::string_view Section) const {
    if (FindSection(Section) != nullptr) return true;
    for (const NewSection& S : FNewSections)
        if (SameIniName(S.Name, Section)) return true;
    return false;
}

std::optional<std::string> IniText::Read(std::string_view Section, std::string_view Key) const {
    if (!FWritten.empty()) {
        const auto Found = FWrittenByName.find(WrittenName(Section, Key));
        if (Found != FWrittenByName.end()) return FWritten[Found->second].Value;
    }
    if (const auto Entry = FindEntry(Section, Key)) {
        const std::string_view Line = LineAt(*Entry);
        return std::string(Line.substr(DescribeLine(Line).ValuePos));
    }
    return std::nullopt;
}

bool IniText::Write(std::string_view Section, std::string_view Key, std::string_view Value,
                    std::string& Error) {
    for (const auto& Problem :
         {CheckIniSectionName(Section), CheckIniKeyName(Key), CheckIniValue(Value)}) {
        if (Problem) {
            Error = *Problem;
            return false;
        }
    }
    const std::string Name = WrittenName(Section, Key);
    if (const auto Found = FWrittenByName.find(Name); Found != FWrittenByName.end()) {
        FWritten[Found->second].Value = Value;
        return true;
    }
    const std::size_t Index = FWritten.size();
    if (const auto Entry = FindEntry(Section, Key)) {
        FWritten.push_back({std::string(Key), std::string(Value), *Entry});
        FReplaced[*Entry] = Index;
    } else if (const SectionLines* Header = FindSection(Section)) {
        // After the section's last entry, so comments and blank lines that lead into the next
        // section stay with it.
        FWritten.push_back({std::string(Key), std::string(Value), NoLine});
        FInsertedAfter[Header->After].push_back(Index);
    } else {
        FWritten.push_back({std::string(Key), std::string(Value), NoLine});
        auto S = std::find_if(FNewSections.begin(), FNewSections.end(),
                              [&](const NewSection& N) { return SameIniName(N.Name, Section); });
        if (S == FNewSections.end())
            S = FNewSections.insert(FNewSections.end(), NewSection{std::string(Section), {}});
        S->Entries.push_back(Index);
    }
    FWrittenByName.emplace(Name, Index);
    return true;
}

bool IniText::AddSection(std::string_view Section, std::string& Error) {
    if (auto Problem = CheckIniSectionName(Section)) {
        Error = *Problem;
        return false;
    }
    if (SectionExists(Section)) return true;
    FNewSections.push_back(NewSection{std::string(Section), {}});
    return true;
}

namespace {

void AddOnce(std::vector<std::string>& Names, std::string_view Name) {
    for (const auto& N : Names)
        if (SameIniName(N, Name)) return;
    Names.emplace_back(Name);
}

} // namespace

std::vector<std::string> IniText::SectionNames() const {
    std::vector<std::string> Names;
    const std::string Text = Serialise();
    ForEachLine(Text, [&](std::size_t, std::string_view Line) {
        const LineView L = DescribeLine(Line);
        if (L.Kind == LineKind::Header && !L.Name.empty()) AddOnce(Names, L.Name);
    });
    return Names;
}

std::vector<std::string> IniText::KeyNames(std::string_view Section) const {
    std::vector<std::string> Names;
    bool Inside = false;
    const std::string Text = Serialise();
    ForEachLine(Text, [&](std::size_t, std::string_view Line) {
        const LineView L = DescribeLine(Line);
        if (L.Kind == LineKind::Header)
            Inside = !L.Name.empty() && SameIniName(L.Name, Section);
        else if (Inside && L.Kind == LineKind::Entry)
            AddOnce(Names, L.Name);
    });
    return Names;
}

} // namespace platform
