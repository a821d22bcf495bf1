/*
 * Turns kept paper-trail lines into file text and back, and merges one window's changes into what
 * is on disk. KeptPaperText writes the format line, then one "stamp, tab, text" line per entry.
 * ReadKeptPaperText reads complete lines until the first bad one, then sorts by stamp and trims to
 * the newest MaxKeptPaperLines. MergedPaperLines identifies lines only by their (Stamp, Text)
 * pair, both to drop cleared lines and to drop duplicates.
 */
#include "KeptPaperTrail.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

namespace vekcalc {

namespace {

// ReadKeptPaperText rejects text whose first line is anything else.
constexpr std::string_view FormatLine = "VekCalc paper trail 1";

using TLineKey = std::pair<std::int64_t, QString>;

TLineKey KeyOf(const TKeptPaperLine& Line) {
    return {Line.Stamp, Line.Text};
}

std::set<TLineKey> KeysOf(const TKeptPaperLines& Lines) {
    std::set<TLineKey> Keys;
    for (const TKeptPaperLine& Line : Lines)
        Keys.insert(KeyOf(Line));
    return Keys;
}

void SortByTime(TKeptPaperLines& Lines) {
    // The sort is stable, so lines with equal stamps keep their incoming order; in a merge,
    // on-disk lines stay ahead of added ones from the same millisecond.
    std::stable_sort(Lines.begin(), Lines.end(),
                     [](const auto& A, const auto& B) { return A.Stamp < B.Stamp; });
}

void KeepNewest(TKeptPaperLines& Lines) {
    // Erases from the front, so the input must already be in time order. With 10003 lines, the 3
    // oldest go.
    if (Lines.size() > MaxKeptPaperLines)
        Lines.erase(Lines.begin(), Lines.end() - static_cast<std::ptrdiff_t>(MaxKeptPaperLines));
}

std::optional<TKeptPaperLine> ReadLine(std::string_view Line) {
    const auto Tab = Line.find('\t');
    // A tab at position 0 means there is no stamp, and a missing tab means there is no text field.
    // Only the first tab splits the line, so tabs inside the text read back intact.
    if (Tab == 0 || Tab == std::string_view::npos) return std::nullopt;
    TKeptPaperLine Kept;
    const auto [End, Error] = std::from_chars(Line.data(), Line.data() + Tab, Kept.Stamp);
    // The whole field before the tab must parse: "12x" stops at 'x' and is rejected. from_chars
    // accepts a leading '-', hence the sign check.
    if (Error != std::errc() || End != Line.data() + Tab || Kept.Stamp < 0) return std::nullopt;
    // A fresh stateless decoder is made per line, so an incomplete UTF-8 sequence at the end
    // counts as an error rather than being held over.
    QStringDecoder Utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    Kept.Text = Utf8(QByteArrayView(Line.substr(Tab + 1)));
    if (Utf8.hasError()) return std::nullopt;
    return Kept;
}

} // namespace

std::string KeptPaperText(const TKeptPaperLines& Lines) {
    std::string Text(FormatLine);
    Text += '\n';
    for (const TKeptPaperLine& Line : Lines) {
        QString Flat = Line.Text;
        // "a\r\nb" becomes "a  b". Tabs are left alone because reading splits at the first tab
        // only.
        Flat.replace(u'\n', u' ').replace(u'\r', u' ');
        (Text += std::to_string(Line.Stamp)) += '\t';
        (Text += Flat.toStdString()) += '\n';
    }
    return Text;
}

TReadPaperLines ReadKeptPaperText(std::string_view Text) {
    TReadPaperLines Read;
    // Every line ends in a line feed: text after the last one is a line cut off short (a copy
    // that stopped, a crash on a file system that kept the name before the data).
    const auto LastFeed = Text.rfind('\n');
    const std::string_view Complete =
        LastFeed == std::string_view::npos ? std::string_view() : Text.substr(0, LastFeed + 1);
    // For "A\nB", Complete is "A\n" and Whole is false. Empty text has no feed at all and ends up
    // not whole at the format check below.
    Read.Whole = Complete.size() == Text.size();
    std::string_view Rest = Complete;
    auto NextLine = [&Rest]() {
        const auto End = Rest.find('\n');
        std::string_view Line = Rest.substr(0, End);
        // Rest always ends in a feed here, so End is never npos.
        Rest.remove_prefix(End + 1);
        // A file passed through an editor that ends lines with CR LF still reads.
        if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
        return Line;
    };
    if (Rest.empty() || NextLine() != FormatLine) {
        Read.Whole = false;
        return Read;
    }
    // Reading stops at the first bad line; well-formed lines after it are dropped.
    while (!Rest.empty()) {
        const std::optional<TKeptPaperLine> Line = ReadLine(NextLine());
        if (!Line) {
            Read.Whole = false;
            break;
        }
        Read.Lines.push_back(*Line);
    }
    // Written in time order; a file edited out of order is put back in it.
    SortByTime(Read.Lines);
    KeepNewest(Read.Lines);
    return Read;
}

TKeptPaperLines MergedPaperLines(const TKeptPaperLines& OnDisk, const TKeptPaperLines& Added,
                                 const TKeptPaperLines& Cleared) {
    // A cleared key removes every on-disk copy of that line. Added lines are never filtered by it.
    const std::set<TLineKey> ClearedKeys = KeysOf(Cleared);
    std::set<TLineKey> Taken;
    TKeptPaperLines Result;
    auto Take = [&](const TKeptPaperLine& Line) {
        // The first copy of a key wins, so on-disk lines are taken before equal added ones.
        if (Taken.insert(KeyOf(Line)).second) Result.push_back(Line);
    };
    for (const TKeptPaperLine& Line : OnDisk)
        if (!ClearedKeys.contains(KeyOf(Line))) Take(Line);
    for (const TKeptPaperLine& Line : Added)
        Take(Line);
    SortByTime(Result);
    KeepNewest(Result);
    return Result;
}

} // namespace vekcalc
