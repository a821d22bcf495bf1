#include "KeptPaperTrail.h"

#include <QStringDecoder>

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

namespace vekcalc {

namespace {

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

void KeepNewest(TKeptPaperLines& Lines) {
    if (Lines.size() > MaxKeptPaperLines)
        Lines.erase(Lines.begin(), Lines.end() - static_cast<std::ptrdiff_t>(MaxKeptPaperLines));
}

std::optional<TKeptPaperLine> ReadLine(std::string_view Line) {
    const auto Tab = Line.find('\t');
    if (Tab == 0 || Tab == std::string_view::npos) return std::nullopt;
    TKeptPaperLine Kept;
    const auto [End, Error] = std::from_chars(Line.data(), Line.data() + Tab, Kept.Stamp);
    if (Error != std::errc() || End != Line.data() + Tab || Kept.Stamp < 0) return std::nullopt;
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
        Flat.replace(u'\n', u' ').replace(u'\r', u' ');
        (Text += std::to_string(Line.Stamp)) += '\t';
        (Text += Flat.toStdString()) += '\n';
    }
    return Text;
}

std::optional<TKeptPaperLines> ReadKeptPaperText(std::string_view Text) {
    auto NextLine = [&Text]() {
        const auto End = Text.find('\n');
        std::string_view Line = Text.substr(0, End);
        Text.remove_prefix(End == std::string_view::npos ? Text.size() : End + 1);
        // A file passed through an editor that ends lines with CR LF still reads.
        if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
        return Line;
    };
    if (NextLine() != FormatLine) return std::nullopt;
    TKeptPaperLines Lines;
    while (!Text.empty()) {
        const std::optional<TKeptPaperLine> Line = ReadLine(NextLine());
        if (!Line) return std::nullopt;
        Lines.push_back(*Line);
    }
    // Written in time order; a file edited out of order is put back in it.
    std::stable_sort(Lines.begin(), Lines.end(),
                     [](const auto& A, const auto& B) { return A.Stamp < B.Stamp; });
    KeepNewest(Lines);
    return Lines;
}

TKeptPaperLines MergedPaperLines(const TKeptPaperLines& Mine, const TKeptPaperLines& Known,
                                 const TKeptPaperLines& OnDisk) {
    const std::set<TLineKey> KnownKeys = KeysOf(Known);
    const std::set<TLineKey> DiskKeys = KeysOf(OnDisk);
    std::set<TLineKey> Taken;
    TKeptPaperLines Result;
    auto Take = [&](const TKeptPaperLine& Line) {
        if (Taken.insert(KeyOf(Line)).second) Result.push_back(Line);
    };
    for (const TKeptPaperLine& Line : Mine)
        // A known line the file no longer holds was cleared by the other window.
        if (!KnownKeys.contains(KeyOf(Line)) || DiskKeys.contains(KeyOf(Line))) Take(Line);
    for (const TKeptPaperLine& Line : OnDisk)
        if (!KnownKeys.contains(KeyOf(Line))) Take(Line);
    std::stable_sort(Result.begin(), Result.end(),
                     [](const auto& A, const auto& B) { return A.Stamp < B.Stamp; });
    KeepNewest(Result);
    return Result;
}

} // namespace vekcalc
