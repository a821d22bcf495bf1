// The keyboard map: each key, sent as a real key event to the window, does what a click on its
// button does; the hints name the keys; the read-me and --help list every key of the map.
#include "CalcWindowFixture.h"
#include "CaseNames.h"

#include "VekCalcKeyMap.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>

#include <cctype>

#include <set>

namespace vekcalc {
// Found by argument lookup, so a failing case names its key.
void PrintTo(const TVekKeyBinding& Row, std::ostream* Out) {
    *Out << Row.Key << " -> " << Row.Button;
}
} // namespace vekcalc

namespace {

using vekcalc::TVekKeyBinding;

std::string CaseName(const TVekKeyBinding& Row) {
    return testsupport::NameFromText(Row.Key);
}

class CalcWindowKeyMapTest : public CalcWindowTest,
                             public ::testing::WithParamInterface<TVekKeyBinding> {
protected:
    // Sends the key as the keyboard would: a typed letter in lower case, as most people type it.
    void PressKey(std::string_view Name) {
        if (Name == "Enter")
            Key(Qt::Key_Return);
        else if (Name == "Backspace")
            Key(Qt::Key_Backspace);
        else if (Name.size() == 1)
            QTest::keyClick(KeyTarget(), static_cast<char>(std::tolower(Name[0])));
        else {
            const QKeyCombination Combination =
                QKeySequence::fromString(QString::fromLatin1(Name), QKeySequence::PortableText)[0];
            ASSERT_NE(Combination.key(), Qt::Key_unknown) << Name;
            Key(Combination.key(), Combination.keyboardModifiers());
        }
    }

    // The same start for the key and the click: a sum under way, memory and clipboard known.
    void Prepare() {
        Reset();
        Form->Engine().SetAngleMode(lumo::TAngleUnit::Radians);
        Form->Engine().MemoryClear();
        Clipboard().setText("7");
        Type("2+9");
    }

    // What a key or click changed: the displays, the trail, the clipboard, the latches and the
    // angle mode, and the menu it opened; then the sum is finished, to show what was pending.
    Lines Outcome() {
        Lines State = {Display(),
                       Memory(),
                       ClipboardText(),
                       Form->Engine().GetAngleModeText(),
                       Find("InvBtn")->Pressed() ? "inv" : "-",
                       Find("HypBtn")->Pressed() ? "hyp" : "-"};
        QWidget* Popup = QApplication::activePopupWidget();
        State.push_back(Popup ? Popup->objectName().toStdString() : "no menu");
        if (Popup) Popup->close();
        Type("=");
        State.push_back(Display());
        for (const std::string& Line : Written())
            State.push_back(Line);
        return State;
    }
};

TEST_P(CalcWindowKeyMapTest, KeyDoesWhatItsButtonDoes) {
    const TVekKeyBinding& Row = GetParam();
    Prepare();
    PressKey(Row.Key);
    const Lines Keyed = Outcome();

    Prepare();
    Click(Row.Button);
    EXPECT_EQ(Keyed, Outcome());
}

INSTANTIATE_TEST_SUITE_P(KeyMap, CalcWindowKeyMapTest, ::testing::ValuesIn(vekcalc::KeyMap()),
                         [](const auto& Info) { return CaseName(Info.param); });

TEST_F(CalcWindowTest, HintsNameTheKeysButAccessibleNamesDoNot) {
    for (const TVekKeyBinding& Row : vekcalc::KeyMap()) {
        SCOPED_TRACE(Row.Key);
        const vekcalc::TVekCalcButton* Button = Find(Row.Button);
        if (Button->Hint().isEmpty()) continue; // typed as its face shows
        const QString Tip = Button->toolTip();
        ASSERT_TRUE(Tip.startsWith(Button->Hint() + " (") && Tip.endsWith(')'))
            << Tip.toStdString();
        const QString Keys = Tip.mid(Button->Hint().size() + 2).chopped(1);
        EXPECT_TRUE(Keys.split(", ").contains(QString::fromLatin1(Row.Key))) << Tip.toStdString();
        EXPECT_NE(Button->accessibleName(), Tip);
    }
    EXPECT_EQ(Find("SinBtn")->toolTip().toStdString(), "Sine of Value (S)");
    EXPECT_EQ(Find("MultiplyBtn")->toolTip().toStdString(), "Multiply (*, X)");
    EXPECT_EQ(Find("MemoryAddBtn")->toolTip().toStdString(), "Add To Memory (Ctrl+M)");
}

// The keys a listing names: in each entry line (indented two spaces), the words before the
// description, which is set off by two or more blanks; "0 to 9" names every digit.
std::set<std::string> ListedKeys(const QString& Listing) {
    std::set<std::string> Keys;
    static const QRegularExpression Entry("^  (\\S.*?)(\\s{2,}|$)");
    for (const QString& Line : Listing.split('\n')) {
        const QRegularExpressionMatch Match = Entry.match(Line);
        if (!Match.hasMatch()) continue;
        const QStringList Words =
            Match.captured(1).split(QRegularExpression("[\\s,]+"), Qt::SkipEmptyParts);
        for (int I = 0; I < Words.size(); ++I) {
            if (Words[I] == "to" && I > 0 && I + 1 < Words.size())
                for (char Digit = Words[I - 1][0].toLatin1() + 1;
                     Digit < Words[I + 1][0].toLatin1(); ++Digit)
                    Keys.insert(std::string(1, Digit));
            Keys.insert(Words[I].toStdString());
        }
    }
    return Keys;
}

void ExpectEveryKeyListed(const QString& Listing) {
    const std::set<std::string> Listed = ListedKeys(Listing);
    for (const TVekKeyBinding& Row : vekcalc::KeyMap())
        EXPECT_TRUE(Listed.count(Row.Key)) << Row.Key << " (" << Row.Button << ") is not listed";
}

TEST(KeyMapListingTest, ReadmeKeyboardSectionListsEveryKey) {
    // The copy beside the built program is the one the window opens.
    QFile Readme(QFileInfo(VEKCALC_PROGRAM).dir().filePath("Readme.txt"));
    ASSERT_TRUE(Readme.open(QIODevice::ReadOnly)) << Readme.fileName().toStdString();
    const QString Text = QString::fromUtf8(Readme.readAll());
    const qsizetype From = Text.indexOf("The keyboard\n------------");
    const qsizetype To = Text.indexOf("\n---", From + 30);
    ASSERT_GE(From, 0);
    ExpectEveryKeyListed(Text.mid(From, To - From));
}

TEST(KeyMapListingTest, HelpListsEveryKey) {
    QProcess Program;
    QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
    Env.insert("QT_QPA_PLATFORM", "offscreen");
    Program.setProcessEnvironment(Env);
    Program.start(VEKCALC_PROGRAM, {"--help"});
    ASSERT_TRUE(Program.waitForFinished(30000));
    const QString Help = QString::fromUtf8(Program.readAllStandardOutput());
    const qsizetype Keys = Help.indexOf("Keys");
    ASSERT_GE(Keys, 0) << Help.toStdString();
    ExpectEveryKeyListed(Help.mid(Keys, Help.indexOf("Options:") - Keys));
    EXPECT_TRUE(Help.contains(QRegularExpression("\n  S +Sine of Value\n"))) << Help.toStdString();
}

} // namespace
