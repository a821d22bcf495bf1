#include "IniText.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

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

// ForEachLine for the lines holding '[' or '=' only: the index takes nothing from the others,
// and a file of blank lines is then passed over at memchr speed.
template <typename F> void ForEachLineHoldingBracketOrEquals(std::string_view Text, F&& Visit) {
    const char* const Begin = Text.data();
    const char* const End = Begin + Text.size();
    const auto Next = [End](const char* From, char C) {
        const void* Found = std::memchr(From, C, static_cast<std::size_t>(End - From));
        return Found != nullptr ? static_cast<const char*>(Found) : End;
    };
    const char* From = Begin + (Text.substr(0, Utf8Bom.size()) == Utf8Bom ? Utf8Bom.size() : 0);
    const char* Bracket = Next(From, '[');
    const char* Equals = Next(From, '=');
    while (std::min(Bracket, Equals) != End) {
        const char* Start = std::min(Bracket, Equals);
        while (Start > From && Start[-1] != '\n')
            --Start;
        const char* Stop = Next(Start, '\n');
        From = Stop == End ? End : Stop + 1;
        while (Stop > Start && Stop[-1] == '\r')
            --Stop;
        Visit(static_cast<std::size_t>(Start - Begin),
              std::string_view(Start, static_cast<std::size_t>(Stop - Start)));
        if (Bracket < From) Bracket = Next(From, '[');
        if (Equals < From) Equals = Next(From, '=');
    }
}

std::uint64_t FoldedHash(std::string_view Name, std::uint64_t Hash = 14695981039346656037ULL) {
    for (const char C : Name)
        Hash = (Hash ^ static_cast<unsigned char>(AsciiLower(C))) * 1099511628211ULL;
    return Hash;
}

// The high bits of FNV-1a are poorly mixed, and they pick the slot; a 64-bit finaliser fixes that.
std::uint32_t Finished(std::uint64_t Hash) {
    Hash ^= Hash >> 33;
    Hash *= 0xff51afd7ed558ccdULL;
    Hash ^= Hash >> 33;
    Hash *= 0xc4ceb9fe1a85ec53ULL;
    Hash ^= Hash >> 33;
    return static_cast<std::uint32_t>(Hash >> 32);
}

std::uint64_t SectionSeed(std::uint64_t SectionHash) {
    return SectionHash * 31;
}

std::string Folded(std::string_view Name) {
    std::string Out(Trimmed(Name));
    for (char& C : Out)
        C = AsciiLower(C);
    return Out;
}

std::string WrittenName(std::string_view Section, std::string_view Key) {
    return Folded(Section) + '\n' + Folded(Key);
}

// A text too long for 32-bit offsets is never a file of ours (those are capped far below);
// it is kept, but not indexed.
constexpr std::size_t MaxIndexedText = 0xFFFFFFF0u;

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
    if (Result.FText.size() <= MaxIndexedText) Result.BuildIndex();
    return Result;
}

std::uint32_t IniEntryHash(std::string_view Section, std::string_view Key) {
    return Finished(FoldedHash(Trimmed(Key), SectionSeed(FoldedHash(Trimmed(Section)))));
}

namespace {

// Lines of Text holding C at least once: a bound on the names a table has to hold, found at
// memchr speed (a 64 MB file of blank lines has no '=' to stop at).
std::size_t CountLinesHolding(std::string_view Text, char C) {
    std::size_t Count = 0;
    const char* At = Text.data();
    const char* const End = Text.data() + Text.size();
    while (At < End) {
        const auto* Found =
            static_cast<const char*>(std::memchr(At, C, static_cast<std::size_t>(End - At)));
        if (Found == nullptr) break;
        ++Count;
        const void* Break = std::memchr(Found, '\n', static_cast<std::size_t>(End - Found));
        if (Break == nullptr) break;
        At = static_cast<const char*>(Break) + 1;
    }
    return Count;
}

// Slots for at most Count names: a load of three quarters at most, and always a free slot.
std::size_t SlotsFor(std::size_t Count) {
    return Count == 0 ? 0 : Count + Count / 3 + 1;
}

// Multiply-shift maps the hash onto a table of any size.
std::size_t HomeSlot(std::uint32_t Hash, std::size_t Size) {
    return static_cast<std::size_t>((std::uint64_t{Hash} * Size) >> 32);
}

// The slot holding the name with this hash, or the free slot where it would go. IsName(Line)
// says whether the name at that offset is the one looked for; it runs only when hashes match.
template <typename S, typename A, typename F>
std::size_t Probe(const std::vector<S, A>& Slots, std::uint32_t Hash, F&& IsName) {
    std::size_t I = HomeSlot(Hash, Slots.size());
    while (Slots[I].Line != 0 && !(Slots[I].Hash == Hash && IsName(Slots[I].Line - 1)))
        I = I + 1 == Slots.size() ? 0 : I + 1;
    return I;
}

} // namespace

void IniText::BuildIndex() {
    const std::string_view All = FText;
    const std::size_t Headers = CountLinesHolding(All, '[');
    FSections.resize(SlotsFor(Headers));
    FHeaders.reserve(Headers);
    FEntries.resize(SlotsFor(CountLinesHolding(All, '=')));

    std::uint32_t Header = NoLine; // the header the current line belongs to
    std::string_view HeaderName;
    std::uint64_t HeaderHash = 0;
    SectionSlot* FirstOfName = nullptr; // the section's slot when this header is its first

    // Each new name is a cache miss in a table far larger than the cache. Entries are taken
    // in batches whose slots are fetched ahead, so the misses overlap; a header ends a batch,
    // as its entries are checked against its name, and the order within one is kept, so the
    // first of duplicated keys still wins.
    struct Pending {
        std::uint32_t Line;
        std::uint32_t Hash;
        std::string_view Name;
    };
    std::array<Pending, 16> Batch;
    std::size_t Batched = 0;
    const auto AddBatch = [&] {
        for (const Pending& P : std::span(Batch).first(Batched)) {
            Slot& S = FEntries[Probe(FEntries, P.Hash, [&](std::uint32_t Other) {
                return SameIniName(NameAt(Other), P.Name) &&
                       SameIniName(NameAt(HeaderOf(Other)), HeaderName);
            })];
            if (S.Line == 0) S = Slot{P.Line + 1, P.Hash};
        }
        Batched = 0;
    };

    ForEachLineHoldingBracketOrEquals(All, [&](std::size_t Start, std::string_view Line) {
        const LineView L = DescribeLine(Line);
        const auto At = static_cast<std::uint32_t>(Start);
        if (L.Kind == LineKind::Header) {
            AddBatch();
            FirstOfName = nullptr;
            Header = L.Name.empty() ? NoLine : At;
            if (Header == NoLine) return;
            FHeaders.push_back(At);
            HeaderName = L.Name;
            HeaderHash = FoldedHash(L.Name);
            const std::uint32_t Hash = Finished(HeaderHash);
            SectionSlot& S = FSections[Probe(FSections, Hash, [&](std::uint32_t Other) {
                return SameIniName(NameAt(Other), HeaderName);
            })];
            if (S.Line == 0) {
                S = SectionSlot{At + 1, Hash, At};
                FirstOfName = &S;
            }
        } else if (L.Kind == LineKind::Entry && Header != NoLine) {
            if (FirstOfName != nullptr) FirstOfName->After = At;
            const std::uint32_t Hash = Finished(FoldedHash(L.Name, SectionSeed(HeaderHash)));
            __builtin_prefetch(&FEntries[HomeSlot(Hash, FEntries.size())]);
            Batch[Batched++] = Pending{At, Hash, L.Name};
            if (Batched == Batch.size()) AddBatch();
        }
    });
    AddBatch();
}

std::string_view IniText::LineAt(std::uint32_t Line) const {
    const std::string_view All = FText;
    const auto End = All.find('\n', Line);
    std::string_view S = All.substr(Line, End == std::string_view::npos ? End : End - Line);
    while (!S.empty() && S.back() == '\r')
        S.remove_suffix(1);
    return S;
}

std::string_view IniText::NameAt(std::uint32_t Line) const {
    return DescribeLine(LineAt(Line)).Name;
}

// Only entries under a named header are indexed, so the nearest such header before one is its.
std::uint32_t IniText::HeaderOf(std::uint32_t Entry) const {
    return *(std::upper_bound(FHeaders.begin(), FHeaders.end(), Entry) - 1);
}

const IniText::SectionSlot* IniText::FindSection(std::string_view Section) const {
    if (FSections.empty()) return nullptr;
    const std::size_t I =
        Probe(FSections, Finished(FoldedHash(Trimmed(Section))),
              [&](std::uint32_t Other) { return SameIniName(NameAt(Other), Section); });
    return FSections[I].Line != 0 ? &FSections[I] : nullptr;
}

const IniText::Slot* IniText::FindEntry(std::string_view Section, std::string_view Key) const {
    if (FEntries.empty()) return nullptr;
    const std::size_t I = Probe(FEntries, IniEntryHash(Section, Key), [&](std::uint32_t Other) {
        return SameIniName(NameAt(Other), Key) && SameIniName(NameAt(HeaderOf(Other)), Section);
    });
    return FEntries[I].Line != 0 ? &FEntries[I] : nullptr;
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
    if (const Slot* Entry = FindEntry(Section, Key)) {
        const std::string_view Line = LineAt(Entry->Line - 1);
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
    if (const Slot* Entry = FindEntry(Section, Key)) {
        FWritten.push_back({std::string(Key), std::string(Value), Entry->Line - 1});
        FReplaced[Entry->Line - 1] = Index;
    } else if (const SectionSlot* Header = FindSection(Section)) {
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
