#include "VekCalcHistory.h"

#include "IniText.h"

#include <QAction>
#include <QMenu>

#include <string_view>
#include <vector>

namespace vekcalc {

namespace {

std::string KeyName(int Index) {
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
    return !Trimmed(Name).empty() && platform::SameIniName(Name, TVekResultHistory::Section)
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

bool Storable(const QString& Text) {
    return !platform::CheckIniValue(Text.toStdString()).has_value();
}

} // namespace

TVekResultHistory::TVekResultHistory(QObject* Parent) : QObject(Parent) {}

void TVekResultHistory::Add(const QString& Text) {
    if (Text.isEmpty() || !Storable(Text)) return;
    if (!FEntries.isEmpty() && FEntries.front() == Text) return;
    FEntries.removeAll(Text);
    FEntries.prepend(Text);
    while (FEntries.size() > MaxEntries)
        FEntries.removeLast();
    if (FOnChange) FOnChange();
}

void TVekResultHistory::Clear() {
    if (FEntries.isEmpty()) return;
    FEntries.clear();
    if (FOnChange) FOnChange();
}

bool TVekResultHistory::Fail(std::string Message) {
    FLastError = std::move(Message);
    return false;
}

bool TVekResultHistory::Load(const std::string& IniFile) {
    FEntries.clear();
    const platform::TextFileContents Contents = platform::ReadTextFile(IniFile);
    if (Contents.State == platform::TextFileState::Failed) return Fail(Contents.Error);
    const platform::IniText Ini = platform::IniText::Parse(Contents.Text);
    for (int I = 0; I < MaxEntries; ++I) {
        const auto Value = Ini.Read(Section, KeyName(I));
        if (!Value || Value->empty()) break;
        const QString Text = QString::fromStdString(*Value);
        if (!FEntries.contains(Text)) FEntries.append(Text);
    }
    FLastError.clear();
    return true;
}

bool TVekResultHistory::Save(const std::string& IniFile) {
    const platform::TextFileContents Contents = platform::ReadTextFile(IniFile);
    // Rewriting a file that could not be read would throw its other sections away.
    if (Contents.State == platform::TextFileState::Failed) return Fail(Contents.Error);
    if (Contents.State == platform::TextFileState::Missing && FEntries.isEmpty()) {
        FLastError.clear();
        return true;
    }
    // Emptying the section first means keys of a longer, older history cannot survive.
    platform::IniText Ini =
        platform::IniText::Parse(WithoutSection(Contents.Text, !FEntries.isEmpty()));
    std::string Error;
    for (int I = 0; I < FEntries.size(); ++I)
        if (!Ini.Write(Section, KeyName(I), FEntries[I].toStdString(), Error)) return Fail(Error);
    const std::string Text = Ini.Serialise();
    if (Contents.State == platform::TextFileState::Read && Text == Contents.Text) {
        FLastError.clear();
        return true;
    }
    if (!platform::WriteTextFileAtomically(IniFile, Text, Error)) return Fail(Error);
    FLastError.clear();
    return true;
}

void TVekResultHistory::FillMenu(QMenu& Menu) {
    Menu.clear();
    if (FEntries.isEmpty()) {
        Menu.addAction(QStringLiteral("(None)"))->setEnabled(false);
        return;
    }
    static constexpr char Accelerators[] = "123456789A";
    for (int I = 0; I < FEntries.size(); ++I) {
        const QString Text = FEntries[I];
        QString Caption = QStringLiteral("&") + QChar::fromLatin1(Accelerators[I]) + u' ';
        Caption += QString(Text).replace(u'&', QStringLiteral("&&"));
        QAction* Item = Menu.addAction(Caption);
        connect(Item, &QAction::triggered, this, [this, Text] {
            if (FOnPick) FOnPick(Text);
        });
    }
    Menu.addSeparator();
    connect(Menu.addAction(QStringLiteral("Clear List...")), &QAction::triggered, this,
            [this] { Clear(); });
}

QMenu* TVekResultHistory::BuildMenu(QWidget* Parent) {
    auto* Menu = new QMenu(Parent);
    FillMenu(*Menu);
    connect(Menu, &QMenu::aboutToShow, this, [this, Menu] { FillMenu(*Menu); });
    return Menu;
}

} // namespace vekcalc
