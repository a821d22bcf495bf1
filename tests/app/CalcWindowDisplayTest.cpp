// The displays, the decimal-places box, the clipboard, the paper trail around them, the info
// menu and the history and constants menus.
#include "CalcWindowFixture.h"
#include "CaseNames.h"

#include "LumoSpinEdit.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

#include <utility>

namespace {

using lumo::TVekPosSpinEdit;

const std::string Separator = "- - - - - - - - - - -";

// Memory gets 2.5 and the display 1234.5, both at the default two places; the box then goes to 18
// places and to 0 places, and both displays are redrawn each time.
TEST_F(CalcWindowTest, DecimalPlacesChangeBothDisplays) {
    Type("2.5");
    Click("MemoryAddBtn");
    Type("1234.5=");
    EXPECT_EQ(Display(), "1,234.50");
    EXPECT_EQ(Memory(), "2.50");

    auto* Spin = Find<TVekPosSpinEdit>("DPSpin");
    // SetValue puts the box next to its limit, and the arrow click makes the last step, so the
    // engine is checked after a change made the way a user makes it: 17 up gives 18 and 1 down
    // gives 0.
    Spin->SetValue(17);
    QTest::mouseClick(Spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->Value(), 18u);
    EXPECT_EQ(Form->Engine().GetDecimals(), 18);
    EXPECT_EQ(Display(), "1,234.500000000000000000");
    EXPECT_EQ(Memory(), "2.500000000000000000");

    Spin->SetValue(1);
    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Form->Engine().GetDecimals(), 0);
    // At zero places 1234.5 shows as 1,235 and the memory's 2.5 as 3, so a half rounds up here.
    EXPECT_EQ(Display(), "1,235");
    EXPECT_EQ(Memory(), "3");
    // The window's texts must equal the engine's own strings exactly, whatever the number of
    // places.
    EXPECT_EQ(Display(), Form->Engine().GetDisplayText());
    EXPECT_EQ(Memory(), Form->Engine().GetMemoryText());
}

// The editor is bold from the start, and it stays bold after ApplyOptions sets its point size to
// DispFontSize.
TEST_F(CalcWindowTest, DecimalPlacesBoxShowsTheCalculatorFontBoldAndFollowsItsChanges) {
    const QWidget* Editor = Find<TVekPosSpinEdit>("DPSpin")->Editor();
    EXPECT_TRUE(Editor->font().bold());

    vekcalc::TVekCalcOptions Values = Form->Options();
    Values.DispFontSize = 15;
    Form->ApplyOptions(Values);
    EXPECT_EQ(Editor->font().pointSize(), Values.DispFontSize);
    EXPECT_TRUE(Editor->font().bold());
}

TEST_F(CalcWindowTest, DisplaysFollowTheEngine) {
    Type("12345.678");
    // A typed entry shows the places that were typed (three here), while the memory shows the
    // default two: 12,345.678 becomes 12,345.68.
    EXPECT_EQ(Display(), "12,345.678");
    Click("MemoryAddBtn");
    EXPECT_EQ(Memory(), "12,345.68");
    Type("/0=");
    EXPECT_EQ(Display(), "Error!");
    // Recall works while the display still shows Error!.
    Click("MemoryRecall");
    EXPECT_EQ(Display(), "12,345.68");
    Click("MemoryClearBtn");
    EXPECT_EQ(Memory(), "0.00");
    EXPECT_EQ(Display(), Form->Engine().GetDisplayText());
    EXPECT_EQ(Memory(), Form->Engine().GetMemoryText());
}

// Copy takes the text exactly as shown, Error! included, and the memory copy keeps its grouping
// commas. Each copy adds its own trail line after the calculation and its error banner.
TEST_F(CalcWindowTest, CopyPutsTheTextAsShownOnTheClipboard) {
    Type("1234567.891");
    Click("MemoryAddBtn");
    Reset();
    Type("5/0=");

    Click("CopyBtn");
    EXPECT_EQ(ClipboardText(), "Error!");
    Click("CopyMemoryBtn");
    EXPECT_EQ(ClipboardText(), "1,234,567.89");
    EXPECT_EQ(Written(), (Lines{"5.00", "/", "0.00", "- - - - ERROR - - - -", "=", "Error!",
                                "Copy to Clipboard", "Copy to Clipboard"}));
}

// Clipboard is the text put on the clipboard; Display is the text expected at the default two
// places.
struct PasteCase {
    const char* Clipboard;
    const char* Display;
};

// The same name serves as the test's suffix and in failure messages, so a failing case is named by
// its clipboard text.
std::string CaseName(const PasteCase& C) {
    return testsupport::NameFromText(C.Clipboard);
}
void PrintTo(const PasteCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class CalcWindowPasteTest : public CalcWindowTest,
                            public ::testing::WithParamInterface<PasteCase> {};

// A paste writes "Paste from Clipboard" to the trail first, then the number as it is shown.
TEST_P(CalcWindowPasteTest, PasteEntersTheNumberAfterItsLine) {
    Reset();
    Clipboard().setText(GetParam().Clipboard);
    Click("PasteBtn");
    EXPECT_EQ(Display(), GetParam().Display);
    EXPECT_EQ(Written(), (Lines{"Paste from Clipboard", GetParam().Display}));
}

// Brackets and a leading minus (or the typeset minus) make the number negative. Currency signs and
// codes on either side are dropped, and spaces, no-break spaces and apostrophes group digits. A
// trailing % or e is left out.
const PasteCase PasteCases[] = {
    {"(5)", "-5.00"},
    {" 1,234.5 ", "1,234.50"},
    {"12%", "12.00"},
    {"1.5e", "1.50"},
    // Money, as copied from a price list or a bank statement.
    {"$12.50", "12.50"},
    {"€12.50", "12.50"},
    {"12.50€", "12.50"},
    {"£1,234.56", "1,234.56"},
    {"¥ 100", "100.00"},
    {"12.50 EUR", "12.50"},
    {"usd12.5", "12.50"},
    {"-$5", "-5.00"},
    {"−7.25", "-7.25"}, // the minus sign of typeset text
    {"(12.50 EUR)", "-12.50"},
    {"1 234.5", "1,234.50"},
    {"1\u00A0234\u202F567.5 ₹", "1,234,567.50"},
    // Amounts written with a decimal comma read by the text's own marks, whatever the region.
    {"1 234,50 €", "1,234.50"},
    {"1.234,50 €", "1,234.50"},
    {"12,50", "12.50"},
    {"1,5", "1.50"},
    {"€ 1.234.567,89", "1,234,567.89"},
    {"CHF 1'234.50", "1,234.50"},
    // One mark before three digits: the region's grouping.
    {"1,234", "1,234.00"},
};

INSTANTIATE_TEST_SUITE_P(Texts, CalcWindowPasteTest, ::testing::ValuesIn(PasteCases),
                         testsupport::CaseNamer());

// Here the region uses a comma for decimals and a point for grouping, so "1.234,5 €" shows as
// 1.234,50.
TEST_F(CalcWindowTest, PasteReadsMoneyWithTheRegionalSeparators) {
    const testsupport::ScopedSeparators Comma(',', '.');
    Reset();
    Clipboard().setText("1.234,5 €");
    Click("PasteBtn");
    EXPECT_EQ(Display(), "1.234,50");
    // The region decides only one mark before three digits; the text decides the rest.
    for (const auto& [Text, Shown] : {std::pair{"1.234", "1.234,00"}, std::pair{"1,234", "1,23"},
                                      std::pair{"$1,234.50", "1.234,50"}}) {
        // "1,234" has one mark before three digits, so the region's decimal comma reads it as
        // 1.234, shown at two places as 1,23. "$1,234.50" has both marks, and the last one is the
        // decimal point.
        Clipboard().setText(Text);
        Click("PasteBtn");
        EXPECT_EQ(Display(), Shown) << Text;
    }
}

// Each text has an extra word, no digits, two numbers or a date. Each paste leaves the entry 7 in
// place, and the later +1= gives 8, which shows 7 was still the live entry.
TEST_F(CalcWindowTest, PasteOfTextWithoutANumberKeepsTheValueAndSaysSo) {
    Reset();
    Type("7");
    const char* const Texts[] = {"42 apples", "abc", "12 abc", "EURO 5",    "5 EUR EUR",
                                 "$",         "(.)", "12\n34", "13.12.2026"};
    for (const char* Text : Texts) {
        Clipboard().setText(Text);
        Click("PasteBtn");
        EXPECT_EQ(Display(), "7") << Text;
    }
    Type("+1=");
    // Nine "No Number on Clipboard" lines, one for each rejected text, come before the
    // calculation's own lines.
    Lines Expected(std::size(Texts), "No Number on Clipboard");
    Expected.insert(Expected.end(), {"7.00", "+", "1.00", "=", "8.00"});
    EXPECT_EQ(Written(), Expected);
}

TEST_F(CalcWindowTest, PasteOfANumberBeyondTheRangeIsAnOverflow) {
    // 1E5000 and ten million nines are both beyond the engine's range. left(10) keeps the failure
    // message short for the long text.
    for (const QString& Text : {QString("1E5000"), QString("-1E5000"), QString(10'000'000, u'9')}) {
        Reset();
        Clipboard().setText(Text);
        Click("PasteBtn");
        EXPECT_EQ(Display(), "Error!") << Text.left(10).toStdString();
        EXPECT_EQ(Form->Engine().GetLastError(), "Floating point overflow");
        // The paste line is still written before the overflow shows.
        EXPECT_EQ(Written().front(), "Paste from Clipboard");
    }
}

TEST_F(CalcWindowTest, PasteWithoutTextDoesNothing) {
    Reset();
    Type("7");
    Clipboard().clear();
    Click("PasteBtn");
    // The clipboard takes ownership of the mime data it is given, so Picture is not deleted here.
    auto* Picture = new QMimeData;
    Picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    Clipboard().setMimeData(Picture);
    Click("PasteBtn");
    // Text of nothing but blanks is no text either.
    for (const char* Blank : {"", " ", "\t\r\n", "\u00A0\u202F"}) {
        Clipboard().setText(QString::fromUtf8(Blank));
        Click("PasteBtn");
    }
    // Empty, picture-only and blank clipboards write nothing at all, not even the paste line.
    EXPECT_EQ(Display(), "7");
    EXPECT_EQ(Written(), Lines());
}

TEST_F(CalcWindowTest, CopiedGroupedValuePastesBackAsShown) {
    // The typed 1234567.891 is shown at two places, and pasting its copy back enters 1234567.89,
    // so the value matches the display and not the keystrokes.
    Type("1234567.891=");
    const std::string Shown = Display();
    EXPECT_EQ(Shown, "1,234,567.89");
    Click("CopyBtn");
    // Typing a clears the entry before the paste, as in LastErrorTellsTheEngineMessage.
    Type("a");
    Click("PasteBtn");
    EXPECT_EQ(Display(), Shown);
    EXPECT_EQ(Form->Engine().GetValue(), 1234567.89L);
}

TEST_F(CalcWindowTest, PaperAfterStartUpClearAndCopyAll) {
    // After start-up the trail has five blank lines, the two mode lines and the separator, and
    // index 7 (the separator) is selected.
    EXPECT_EQ(Trail(), (Lines{"", "", "", "", "", "Precedence is ON", "Prefix Functions are ON",
                              Separator}));
    EXPECT_EQ(Paper()->SelectedIndex(), 7);

    Type("1+2=");
    Click("ClearPaperBtn");
    // Clearing the paper leaves eight empty lines and resets the display to 0. Copy All then gives
    // eight CR LF endings and leaves the trail as it was.
    EXPECT_EQ(Trail(), Lines(8));
    EXPECT_EQ(Display(), "0");
    Click("CopyAllBtn");
    EXPECT_EQ(ClipboardText(), "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    EXPECT_EQ(Trail(), Lines(8));
}

TEST_F(CalcWindowTest, LastErrorTellsTheEngineMessage) {
    QAction* LastError = Form->MenuItem("LastError1");
    ASSERT_NE(LastError, nullptr);
    // The first trigger comes before any error and the last comes after a cleared one, so both say
    // no error.
    LastError->trigger();
    Type("5/0=");
    EXPECT_EQ(Display(), "Error!");
    LastError->trigger();
    Type("a");
    LastError->trigger();
    EXPECT_EQ(Messages, (Lines{"info: No Error currently", "info: Last Error: Division by Zero",
                               "info: No Error currently"}));
}

TEST_F(CalcWindowTest, ReadmeAndWhatsNewOpenBesideTheProgram) {
    Lines Opened;
    // The opener records each path and reports success. The test then checks the exact paths and
    // that no window or message of the calculator's own appeared.
    platform::OverrideDocumentOpener([&Opened](const QString& Path) {
        Opened.push_back(Path.toStdString());
        return true;
    });
    Form->MenuItem("MenuItem1")->trigger();
    Form->MenuItem("WhatsNew1")->trigger();
    const std::string Folder = QCoreApplication::applicationDirPath().toStdString() + "/";
    EXPECT_EQ(vekcalc::ProgramFolder, Folder);
    EXPECT_EQ(Opened, (Lines{Folder + "Readme.txt", Folder + "whatsnew.txt"}));
    // The desktop's viewer has them: no window of the calculator's own, no message.
    EXPECT_TRUE(Form->findChildren<QWidget*>("TextFileWindow").empty());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(CalcWindowTest, InfoMenuOpensTheInformationWindowsModally) {
    // Each item shows its window over the calculator and returns once Esc closed it; About
    // names the configuration folder this run uses.
    struct Shown {
        std::string Window, Config;
        bool Modal = false;
    } About, Products;
    // The zero-delay timer is queued before the trigger. trigger does not return until the modal
    // window is closed, so the timer fires inside that window's own event loop, finds it as the
    // active modal widget and closes it with Esc.
    auto CloseWhenShown = [](Shown& Into) {
        // Into is captured by reference. About and Products outlive both modal loops, so the
        // reference stays valid.
        QTimer::singleShot(0, [&Into] {
            QWidget* Window = QApplication::activeModalWidget();
            ASSERT_NE(Window, nullptr);
            Into.Window = Window->objectName().toStdString();
            Into.Modal = Window->isModal();
            if (const auto* Folder = Window->findChild<QLabel*>("ConfigLbl"))
                Into.Config = Folder->text().toStdString();
            // A picture for a person to look at, with the program's own icon.
            if (const QString Folder = qEnvironmentVariable("VEKCALC_GRAB_DIR"); !Folder.isEmpty())
                Window->grab().save(Folder + "/" + Window->objectName() + ".png");
            QTest::keyClick(Window, Qt::Key_Escape);
        });
    };
    CloseWhenShown(About);
    Form->MenuItem("AboutItem")->trigger();
    // The second timer is queued only after the first window has closed, so each timer sees its
    // own window.
    CloseWhenShown(Products);
    Form->MenuItem("ProductInfo1")->trigger();
    EXPECT_EQ(About.Window, "AboutForm");
    EXPECT_EQ(About.Config, vekcalc::ConfigFolder);
    EXPECT_EQ(About.Config, Config.Path() + "/VekCalc/");
    EXPECT_EQ(Products.Window, "AboutCalcsForm");
    EXPECT_TRUE(About.Modal && Products.Modal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

class CalcWindowHistoryTest : public CalcWindowTest {
protected:
    // The history menu as the history button drops it down: each item's text and whether it
    // can be chosen, separators as "-".
    Lines MenuTexts() {
        // The history button must be clicked each time, because the menu is read only while it is
        // dropped down.
        Click("HistoryBtn");
        QMenu* Menu = Form->HistoryMenu();
        EXPECT_TRUE(Menu->isVisible());
        Lines Texts;
        for (const QAction* Item : Menu->actions())
            Texts.push_back(Item->isSeparator()
                                ? "-"
                                : Item->text().toStdString() + (Item->isEnabled() ? "" : " (off)"));
        Menu->close();
        return Texts;
    }
    // Chooses the history menu's item Index.
    void Choose(int Index) {
        Click("HistoryBtn");
        QMenu* Menu = Form->HistoryMenu();
        ASSERT_LT(Index, Menu->actions().size());
        Menu->actions().at(Index)->trigger();
        Menu->close();
    }
};

TEST_F(CalcWindowHistoryTest, MenuListsResultsNewestFirstAndClears) {
    EXPECT_EQ(MenuTexts(), Lines{"(None) (off)"});
    Type("1+1=");
    Type("1+3=");
    Type("4+5=");
    // Entries are numbered with accelerators, newest first. After three entries and a separator,
    // Clear List is item 4.
    EXPECT_EQ(MenuTexts(), (Lines{"&1 9.00", "&2 4.00", "&3 2.00", "-", "Clear List..."}));
    Choose(4);
    EXPECT_EQ(History(), Lines());
    EXPECT_EQ(MenuTexts(), Lines{"(None) (off)"});
}

TEST_F(CalcWindowHistoryTest, ChoosingAnEntryEntersItsNumber) {
    Type("1234567.5=");
    Type("2+2=");
    Click("ClearPaperBtn");
    Choose(1);
    EXPECT_EQ(Form->Engine().GetValue(), 1234567.5L);
    EXPECT_EQ(Display(), "1,234,567.50");
    // Choosing an entry writes only its number to the cleared paper.
    EXPECT_EQ(Written(), Lines{"1,234,567.50"});
    Type("+1=");
    EXPECT_EQ(Display(), "1,234,568.50");
    // The chosen entry keeps its place.
    EXPECT_EQ(History(), (Lines{"1,234,568.50", "4.00", "1,234,567.50"}));
}

// Eleven results go in and ten are kept; 1.00, the oldest, drops out, and the tenth accelerator is
// &A.
TEST_F(CalcWindowHistoryTest, KeepsTenDistinctResultsNewestFirst) {
    for (int N = 1; N <= 11; ++N)
        Type(QString::number(N) + "=");
    Lines Expected;
    for (int N = 11; N >= 2; --N)
        Expected.push_back(std::to_string(N) + ".00");
    EXPECT_EQ(History(), Expected);
    EXPECT_EQ(MenuTexts().at(9), "&A 2.00");

    Type("3=");
    // Entering 3.00 again moves it to the front instead of adding a duplicate, so 2.00 stays last
    // and the list stays at ten.
    Expected = {"3.00", "11.00", "10.00", "9.00", "8.00", "7.00", "6.00", "5.00", "4.00", "2.00"};
    EXPECT_EQ(History(), Expected);
}

TEST_F(CalcWindowHistoryTest, ErrorsNeverEnterIt) {
    // Neither the error nor the repeated equals adds an entry; only 2.00 remains.
    Type("2=");
    Type("1/0=");
    // Equals again while the display still shows the error.
    Type("=");
    EXPECT_EQ(Display(), "Error!");
    EXPECT_EQ(History(), Lines{"2.00"});
}

TEST_F(CalcWindowHistoryTest, FileEntriesThatAreNoNumberAreLeftOutAndTooLargeOnesOverflow) {
    // The file is written with the window stopped, so the next Start reads it.
    Stop();
    std::filesystem::create_directories(Config.Path() + "/VekCalc");
    // An older version kept errors as results.
    std::ofstream(ConfigFile("-alt.cfg"))
        << "[VekCalcForm.MRUList]\nH0=Error!\nH1=1E5000\nH2=5.00\nH3=Error!\n";
    Start();
    // The Error! lines are dropped on loading. 1E5000 is kept as text and overflows only when it
    // is chosen.
    EXPECT_EQ(History(), (Lines{"1E5000", "5.00"}));
    Choose(1);
    EXPECT_EQ(Display(), "5.00");
    Choose(0);
    EXPECT_EQ(Display(), "Error!");
    EXPECT_EQ(Form->Engine().GetLastError(), "Floating point overflow");
}

// In 80-bit arithmetic 86251.76 - 86250.82 shows 0.939999999999998 at 15 decimals.
TEST_F(CalcWindowHistoryTest, PastedAndChosenDecimalsAreEnteredExactly) {
    Find<TVekPosSpinEdit>("DPSpin")->SetValue(15);
    Reset();
    Clipboard().setText("86,251.76");
    Click("PasteBtn");
    Type("-");
    Clipboard().setText("$86250.82");
    Click("PasteBtn");
    Type("=");
    // Both pasted texts, one grouped and one with a currency sign, give exactly 0.94 at 15 places.
    EXPECT_EQ(Display(), "0.940000000000000");

    Reset();
    // Add puts the text straight into the history without a calculation, and Choose(0) enters it
    // as a pasted number would be.
    Form->History().Add("86,251.76");
    Choose(0);
    Type("-86250.82=");
    EXPECT_EQ(Display(), "0.940000000000000");
}

// Item is the menu action's object name, Value is the exact constant, and Display is its text at
// two places.
struct ConstantCase {
    const char* Item;
    long double Value;
    const char* Display;
};

std::string CaseName(const ConstantCase& C) {
    return testsupport::NameFromText(C.Item);
}
void PrintTo(const ConstantCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class CalcWindowConstantTest : public CalcWindowTest,
                               public ::testing::WithParamInterface<ConstantCase> {};

// 2* is typed first, so the constant arrives as the second operand of a pending calculation.
TEST_P(CalcWindowConstantTest, ConstantsMenuEntersTheValue) {
    Reset();
    Type("2*");
    QAction* Item = Form->MenuItem(GetParam().Item);
    ASSERT_NE(Item, nullptr);
    Item->trigger();
    EXPECT_EQ(Display(), GetParam().Display);
    // EXPECT_NEAR works on double, so the long double values are narrowed and compared within
    // 1e-12.
    EXPECT_NEAR(static_cast<double>(Form->Engine().GetValue()),
                static_cast<double>(GetParam().Value), 1e-12);
    // The last trail line is the constant as shown.
    EXPECT_EQ(Written().back(), GetParam().Display);
}

INSTANTIATE_TEST_SUITE_P(Menu, CalcWindowConstantTest,
                         ::testing::Values(ConstantCase{"Gamma1", 0.5772156649015329L, "0.58"},
                                           ConstantCase{"Gravitymss1", 9.80665L, "9.81"},
                                           ConstantCase{"SpeedofLightms1", 299792458.0L,
                                                        "299,792,458.00"}),
                         testsupport::CaseNamer());

} // namespace
