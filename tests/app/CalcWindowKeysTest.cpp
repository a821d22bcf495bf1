// The keypad and the keyboard: typed keys and clicked buttons reach the engine the same way,
// the shortcuts, the decimal and thousands separator keys, repeating digits, the modifier
// buttons and the names screen readers see.
#include "CalcWindowFixture.h"
#include "CaseNames.h"

#include "LumoSpinEdit.h"
#include "PaperTape.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>

#include <cstdint>
#include <map>

namespace {

using vekcalc::TVekCalcButton;

// The buttons a typed character presses, per the keyboard map.
QStringList ButtonsFor(QChar Key) {
    // Each typed character maps to the buttons a user would click to get the same effect, in
    // order; '@' needs two clicks, latching Inv before Power, since the window has no single
    // button for it. Control characters stand for Backspace (8), Return (13) and Escape (27).
    static const std::map<QChar, QStringList> Map = {
        {QChar(8), {"BackSpaceBtn"}},
        {QChar(13), {"EqualsBtn"}},
        {'=', {"EqualsBtn"}},
        {'%', {"PercentBtn"}},
        {'(', {"LeftBracketBtn"}},
        {')', {"RightBracketBtn"}},
        {'*', {"MultiplyBtn"}},
        {'x', {"MultiplyBtn"}},
        {'X', {"MultiplyBtn"}},
        {'+', {"AddBtn"}},
        {'-', {"SubtractBtn"}},
        {'/', {"DivideBtn"}},
        {'.', {"PointBtn"}},
        {'0', {"ZeroBtn"}},
        {'1', {"OneBtn"}},
        {'2', {"TwoBtn"}},
        {'3', {"ThreeBtn"}},
        {'4', {"FourBtn"}},
        {'5', {"FiveBtn"}},
        {'6', {"SixBtn"}},
        {'7', {"SevenBtn"}},
        {'8', {"EightBtn"}},
        {'9', {"NineBtn"}},
        {'@', {"InvBtn", "PowerBtn"}},
        {'a', {"AllClearBtn"}},
        {'A', {"AllClearBtn"}},
        {'c', {"ClearBtn"}},
        {'e', {"EBtn"}},
        {'i', {"InverseBtn"}},
        {'p', {"PiBtn"}},
        {'r', {"SqRootBtn"}},
        {'^', {"PowerBtn"}},
        {'_', {"ChangeSignBtn"}},
        {QChar(27), {"ClearBtn"}}, // Escape
    };
    // A character with no entry gives an empty list, so the clicked pass just skips it.
    const auto It = Map.find(Key);
    return It == Map.end() ? QStringList() : It->second;
}

// One sum both typed and clicked: the keys, the caption the value display must show, and the paper
// lines left once the blank filler lines are dropped.
struct KeyCase {
    const char* Keys;
    const char* Display;
    Lines Written; // to the paper trail
};

// The test name comes from the keys, so control characters in them still give a usable name.
std::string CaseName(const KeyCase& C) {
    return testsupport::NameFromText(C.Keys);
}
// Printing the name instead of the raw keys keeps control characters out of failure messages.
void PrintTo(const KeyCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

// Expected values show the trail's habits: entered numbers are written at two decimals, a percent
// operand as typed ("5"), and All Clear ends with a dashed line while the unfinished 5 is never
// written. The Escape case is split into two literals because a hex escape takes every hex digit
// after it, so "\x1b4" would be one character.
const KeyCase KeyCases[] = {
    {"12+3=", "15.00", {"12.00", "+", "3.00", "=", "15.00"}},
    {"6x7=", "42.00", {"6.00", "*", "7.00", "=", "42.00"}},
    {"6X7=", "42.00", {"6.00", "*", "7.00", "=", "42.00"}},
    // The window has no exponent key: e after a number is the constant, in its place.
    {"2e", "2.72", {"2.72"}},
    {"8@3=", "2.00", {"8.00", "x ^ 1/y", "3.00", "=", "2.00"}},
    {"2^10=", "1,024.00", {"2.00", "x ^ y", "10.00", "=", "1,024.00"}},
    {"(1+2)*3=", "9.00", {"(", "1.00", "+", "2.00", ")", "*", "3.00", "=", "9.00"}},
    {"9-3/2=", "7.50", {"9.00", "-", "3.00", "/", "2.00", "=", "7.50"}},
    {"12+5a", "0", {"12.00", "+", "- - - - - - - - - - -"}},
    {"12+5A", "0", {"12.00", "+", "- - - - - - - - - - -"}},
    {"5+3c4=", "9.00", {"5.00", "+", "4.00", "=", "9.00"}},
    {"5+3\x1b"
     "4=",
     "9.00",
     {"5.00", "+", "4.00", "=", "9.00"}},
    {"4i", "0.25", {"4.00", "1/x"}},
    {"2+p=", "5.14", {"2.00", "+", "3.14", "=", "5.14"}},
    {"r9=", "3.00", {"sqrt", "9.00", "=", "3.00"}},
    {"5_", "-5", {}},
    {"123\b", "12", {}},
    {"2*3\r", "6.00", {"2.00", "*", "3.00", "=", "6.00"}},
    {"1.5+1=", "2.50", {"1.50", "+", "1.00", "=", "2.50"}},
    {"200+5%=", "210.00", {"200.00", "+", "5", "%", "=", "210.00"}},
    // Everyday sums: no negative zero, the percent a user means, no number dropped, and a
    // second operator replacing the first.
    {"194.18-74.13-120.05=", "0.00", {"194.18", "-", "74.13", "-", "120.05", "=", "0.00"}},
    {"80x15%=", "12.00", {"80.00", "*", "15", "%", "=", "12.00"}},
    {"9r=", "3.00", {"9.00", "sqrt", "=", "3.00"}},
    {"2(3)=", "6.00", {"2.00", "*", "(", "3.00", ")", "=", "6.00"}},
    {"5+x3=", "15.00", {"5.00", "+", "*", "3.00", "=", "15.00"}},
};

// The window fixture, run once per KeyCase.
class CalcWindowKeysTest : public CalcWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CalcWindowKeysTest, TypedAndClickedKeysGiveTheSameResult) {
    const KeyCase& Case = GetParam();
    const QString Keys = QString::fromLatin1(Case.Keys);
    // Only a sum ended by '=' or Return puts its result in the history; "2e" or "5_" must leave it
    // empty.
    const bool Finished = Keys.contains('=') || Keys.contains('\r');

    // Both passes start from the same cleared paper and history, so their results can be compared
    // with the same expectations.
    Reset();
    Type(Keys);
    EXPECT_EQ(Display(), Case.Display) << "typed";
    EXPECT_EQ(Written(), Case.Written) << "typed";
    EXPECT_EQ(History(), Finished ? Lines{Case.Display} : Lines()) << "typed";
    // '@' latches Inv and the power key must use it up; a latch left on would change the next key.
    EXPECT_FALSE(Find("InvBtn")->Pressed());

    Reset();
    // Characters are clicked in order, each as the button list ButtonsFor gives.
    for (const QChar Key : Keys)
        for (const QString& Name : ButtonsFor(Key))
            Click(Name.toLatin1().constData());
    EXPECT_EQ(Display(), Case.Display) << "clicked";
    EXPECT_EQ(Written(), Case.Written) << "clicked";
    EXPECT_EQ(History(), Finished ? Lines{Case.Display} : Lines()) << "clicked";
}

INSTANTIATE_TEST_SUITE_P(KeyMap, CalcWindowKeysTest, ::testing::ValuesIn(KeyCases),
                         testsupport::CaseNamer());

TEST_F(CalcWindowTest, DeleteClearsTheEntryWhateverShiftOrCtrlIsHeld) {
    // Plain, Shift and Ctrl Delete are all tried.
    for (const Qt::KeyboardModifiers Held :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
          Qt::KeyboardModifiers(Qt::ControlModifier)}) {
        // The trace labels a failure with the modifier's numeric value.
        SCOPED_TRACE(static_cast<int>(Held));
        Reset();
        Type("12+34");
        // Delete drops only the entry 34 and keeps the pending 12+, so typing 5= gives 12+5 =
        // 17.00.
        Key(Qt::Key_Delete, Held);
        Type("5=");
        EXPECT_EQ(Display(), "17.00");
    }
}

// A key and the modifiers held with it.
struct Shortcut {
    Qt::Key K;
    Qt::KeyboardModifiers Held;
};

// Ctrl+C and Ctrl+Insert both copy.
TEST_F(CalcWindowTest, CopyShortcutsCopyTheValueAsShown) {
    for (const Shortcut S : {Shortcut{Qt::Key_C, Qt::ControlModifier},
                             Shortcut{Qt::Key_Insert, Qt::ControlModifier}}) {
        SCOPED_TRACE(S.K);
        Reset();
        Type("1234.5");
        // A known clipboard text shows whether the copy really replaced it.
        Clipboard().setText("before");
        Key(S.K, S.Held);
        // The copy is the caption with its grouping, "1,234.5", not the bare number; it writes one
        // trail line and leaves the display as it was.
        EXPECT_EQ(ClipboardText(), "1,234.5");
        EXPECT_EQ(Written(), Lines{"Copy to Clipboard"});
        EXPECT_EQ(Display(), "1,234.5");
    }
}

// Ctrl+V and Shift+Insert both paste.
TEST_F(CalcWindowTest, PasteShortcutsEnterTheClipboardValue) {
    for (const Shortcut S :
         {Shortcut{Qt::Key_V, Qt::ControlModifier}, Shortcut{Qt::Key_Insert, Qt::ShiftModifier}}) {
        SCOPED_TRACE(S.K);
        Reset();
        Clipboard().setText("7.5");
        Key(S.K, S.Held);
        EXPECT_EQ(Display(), "7.50");
        // The pasted 7.5 is entered as a value, shown at two decimals, and the trail records the
        // action and then the value.
        EXPECT_EQ(Written(), (Lines{"Paste from Clipboard", "7.50"}));
    }
}

// Neither the Ctrl keys with Shift too nor the letter keys with Alt held do anything: the
// memory keys and the function letters included.
TEST_F(CalcWindowTest, ShortcutsNeedCtrlAlone) {
    // Something goes into memory first so any memory key that fired would show in Memory().
    Type("5");
    Click("MemoryAddBtn");
    Reset();
    Type("42");
    // Read after Reset, so the comparison holds whatever Reset does to memory.
    const std::string Stored = Memory();
    for (const Qt::Key K : {Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Insert, Qt::Key_L, Qt::Key_M,
                            Qt::Key_N, Qt::Key_R, Qt::Key_K, Qt::Key_S, Qt::Key_E, Qt::Key_D}) {
        SCOPED_TRACE(K);
        // Reset each pass so a copy by any of the keys would show.
        Clipboard().setText("99");
        // Both wrong combinations are sent before checking, so either one acting fails the pass.
        Key(K, Qt::ControlModifier | Qt::ShiftModifier);
        Key(K, Qt::AltModifier);
        EXPECT_EQ(ClipboardText(), "99");
        EXPECT_EQ(Display(), "42");
        EXPECT_EQ(Memory(), Stored);
        // Ctrl+X hides the window, so a visible window shows no exit shortcut fired.
        EXPECT_TRUE(Form->isVisible());
    }
    // No key in the loop may write to the trail.
    EXPECT_EQ(Written(), Lines());
}

// EndsTheProgram gives true only when the event loop quits with 0; its guard timer quits with 99
// if the program keeps running.
TEST_F(CalcWindowTest, CtrlXEndsTheProgram) {
    EXPECT_TRUE(EndsTheProgram([this] { Key(Qt::Key_X, Qt::ControlModifier); }));
    EXPECT_FALSE(Form->isVisible());
}

// The settings are edited between runs because the new window and data module read the settings
// file as they start; the tray is forced available so the setting takes effect here.
TEST_F(CalcWindowTest, CtrlXSendsTheWindowToTheTrayWhenInUse) {
    Stop();
    EditSettings({{"Use Tray Icon", "1"}});
    platform::OverrideSystemTrayAvailable(true);
    Start();
    // Hidden to the tray, the program keeps running until the guard ends the loop.
    EXPECT_FALSE(EndsTheProgram([this] { Key(Qt::Key_X, Qt::ControlModifier); }));
    EXPECT_FALSE(Form->isVisible());
}

// One keying in a locale that uses a comma for decimals and a dot for grouping.
struct SeparatorCase {
    bool Grouping;
    // Keypad sets the keypad modifier on the separator keys only.
    bool Keypad; // the separators come from the numeric keypad
    const char* Keys;
    const char* Display;
};

// The flags go into the name so cases with the same keys stay distinct.
std::string CaseName(const SeparatorCase& C) {
    return testsupport::NameFromText(C.Keys) + (C.Grouping ? "_Grouping" : "_NoGrouping") +
           (C.Keypad ? "_Keypad" : "");
}
void PrintTo(const SeparatorCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

// The window fixture in that locale, once per SeparatorCase.
class CalcWindowCommaLocaleTest : public CalcWindowTest,
                                  public ::testing::WithParamInterface<SeparatorCase> {
protected:
    void SetUp() override {
        CalcWindowTest::SetUp();
        lumo::DecimalSeparator = ',';
        lumo::ThousandSeparator = '.';
        // SetUp already started a window with the old separators, so a fresh window and data
        // module are started with the new ones.
        Restart();
    }
};

TEST_P(CalcWindowCommaLocaleTest, DotIsAThousandsSeparatorOnlyWithGroupingAndNeverOnTheKeypad) {
    const SeparatorCase& Case = GetParam();
    Form->Engine().SetThousandSeparators(Case.Grouping);
    Reset();
    // Each character is a real key event; only '.' and ',' get the keypad modifier when Keypad is
    // set.
    for (const char Ch : std::string(Case.Keys)) {
        const bool Separator = Ch == '.' || Ch == ',';
        QTest::keyClick(KeyTarget(), Ch,
                        Case.Keypad && Separator ? Qt::KeypadModifier : Qt::NoModifier);
    }
    EXPECT_EQ(Display(), Case.Display);
}

// With grouping the dot in "1.234" stays a group mark and '=' gives "1.234,00"; without it the dot
// is dropped, giving 1234. A keypad dot is always the decimal key, so "1.5" shows "1,5" either
// way, and in "1,5.2" the second decimal is ignored, giving "1,52".
INSTANTIATE_TEST_SUITE_P(Separators, CalcWindowCommaLocaleTest,
                         ::testing::Values(SeparatorCase{true, false, "1.234", "1.234"},
                                           SeparatorCase{true, false, "1.234=", "1.234,00"},
                                           SeparatorCase{false, false, "1.234", "1234"},
                                           SeparatorCase{true, false, "1,5", "1,5"},
                                           SeparatorCase{true, true, "1.5", "1,5"},
                                           SeparatorCase{false, true, "1.5", "1,5"},
                                           SeparatorCase{true, true, "1,5", "1,5"},
                                           SeparatorCase{true, true, "1,5.2", "1,52"}),
                         testsupport::CaseNamer());

TEST_F(CalcWindowTest, KeypadDecimalKeyEntersAPoint) {
    Reset();
    Type("1");
    // In the default locale the keypad's decimal key enters a point, not a thousands separator.
    QTest::keyClick(KeyTarget(), Qt::Key_Period, Qt::KeypadModifier);
    Type("5");
    EXPECT_EQ(Display(), "1.5");
}

// The clock given to the repeating buttons; the test moves it forward by hand.
std::uint32_t FakeNow = 0;
std::uint32_t FakeTick() {
    return FakeNow;
}

// Each step moves the fake clock 401 ticks past the last and waits 60 ms for the button's timer to
// look at it; two steps add two sevens to the first, giving "777".
TEST_F(CalcWindowTest, HeldDigitRepeatsButHeldOperatorDoesNot) {
    FakeNow = 1000;
    lumo::TVekSpeedBtn::SetTickSourceForTesting(&FakeTick);
    Reset();
    TVekCalcButton* Seven = Find("SevenBtn");
    QTest::mousePress(Seven, Qt::LeftButton);
    for (int Repeat = 0; Repeat < 2; ++Repeat) {
        FakeNow += 401;
        QTest::qWait(60);
    }
    QTest::mouseRelease(Seven, Qt::LeftButton);
    EXPECT_EQ(Display(), "777");

    TVekCalcButton* Add = Find("AddBtn");
    QTest::mousePress(Add, Qt::LeftButton);
    for (int Repeat = 0; Repeat < 2; ++Repeat) {
        FakeNow += 401;
        QTest::qWait(60);
    }
    QTest::mouseRelease(Add, Qt::LeftButton);
    // The real clock is put back before the checks, so later tests never see the fake one.
    lumo::TVekSpeedBtn::SetTickSourceForTesting(nullptr);
    // The held Add wrote a single "+", so it did not repeat.
    EXPECT_EQ(Written(), (Lines{"777.00", "+"}));
}

// Inv and Hyp are latching buttons whose pressed state must match the engine's flags.
TEST_F(CalcWindowTest, ModifierButtonsLatchAndFollowTheEngine) {
    TVekCalcButton* Inv = Find("InvBtn");
    TVekCalcButton* Hyp = Find("HypBtn");
    Click("InvBtn");
    EXPECT_TRUE(Inv->Pressed());
    EXPECT_TRUE(Form->Engine().GetInverse());
    Click("InvBtn");
    EXPECT_FALSE(Inv->Pressed());
    EXPECT_FALSE(Form->Engine().GetInverse());

    Click("InvBtn");
    Click("HypBtn");
    EXPECT_TRUE(Inv->Pressed());
    EXPECT_TRUE(Hyp->Pressed());
    EXPECT_TRUE(Form->Engine().GetHyperbolic());
    // A key that uses the modifiers makes the engine turn them off; the buttons follow.
    Type("8^");
    EXPECT_FALSE(Form->Engine().GetInverse());
    EXPECT_FALSE(Inv->Pressed());
    EXPECT_FALSE(Hyp->Pressed());

    Click("HypBtn");
    Type("a");
    // All Clear may or may not reset the hyperbolic flag; the check is only that the button shows
    // what the engine holds.
    EXPECT_EQ(Hyp->Pressed(), Form->Engine().GetHyperbolic());
}

TEST_F(CalcWindowTest, AltShortcutsOpenTheMenusReadyForTheKeyboard) {
    // A finished sum gives the history menu an entry, "&1 42.00", to be its first item.
    Type("6x7=");
    const struct {
        Qt::Key K;
        const char* Button;
        const char* Menu;
        const char* Shortcut;
        const char* FirstItem;
    } Cases[] = {
        {Qt::Key_I, "AboutBtn", "InfoPM", "(Alt+I)", "Last &Error"},
        {Qt::Key_O, "OptionsBtn", "OptionsPM", "(Alt+O)", "&Options"},
        {Qt::Key_H, "HistoryBtn", "MRUMenu", "(Alt+H)", "&1 42.00"},
    };
    // Each Alt letter opens its menu with the first item already active, so arrows and Return work
    // at once.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Menu);
        EXPECT_TRUE(Find(C.Button)->toolTip().endsWith(C.Shortcut));
        Key(C.K, Qt::AltModifier);
        auto* Menu = Find<QMenu>(C.Menu);
        EXPECT_TRUE(Menu->isVisible());
        ASSERT_NE(Menu->activeAction(), nullptr);
        EXPECT_EQ(Menu->activeAction()->text().toStdString(), C.FirstItem);
        // The menu is closed before the next Alt key is sent.
        Menu->hide();
    }
    // Alt held, the letters type nothing: I would have taken the reciprocal.
    EXPECT_EQ(Display(), "42.00");

    // A result picked from the history by keys alone.
    Type("1+");
    // Return picks the highlighted result 42.00 as the entry, so 1+42= gives 43.00.
    Key(Qt::Key_H, Qt::AltModifier);
    QTest::keyClick(Find<QMenu>("MRUMenu"), Qt::Key_Return);
    Type("=");
    EXPECT_EQ(Display(), "43.00");
}

TEST_F(CalcWindowTest, DecimalPlacesBoxStepsByOneOnTheArrowsAndKeepsTheFocus) {
    auto* Spin = Find<lumo::TVekPosSpinEdit>("DPSpin");
    Form->activateWindow();
    // Focus goes to the inner editor so KeyTarget sends the keys there.
    Spin->Editor()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Spin->Editor()->hasFocus());
    const int Start = static_cast<int>(Spin->Value());
    for (const auto& [K, Change] :
         {std::pair{Qt::Key_Up, 1}, {Qt::Key_Up, 2}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, 11}}) {
        Key(K);
        EXPECT_EQ(static_cast<int>(Spin->Value()), Start + Change);
        EXPECT_EQ(Form->Engine().GetDecimals(), Start + Change);
        EXPECT_TRUE(Spin->Editor()->hasFocus());
    }
}

// A dialog the window opens, from a control that has the keyboard, and how the user closes it.
enum class TDialogKind { SaveTape, Options };
// Whether the dialog is cancelled or accepted.
enum class TDialogClose { Cancel, Accept };

// Name is the test name; FocusOn is the object name of the control given the keyboard before the
// dialog opens.
struct DialogCase {
    const char* Name;
    const char* FocusOn;
    TDialogKind Kind;
    TDialogClose Close;
};

// The name is given outright in each case.
std::string CaseName(const DialogCase& C) {
    return C.Name;
}

class CalcWindowAfterDialogTest : public CalcWindowTest,
                                  public ::testing::WithParamInterface<DialogCase> {};

// The desktop need not give the keyboard back when a dialog closes (offscreen, nothing does).
TEST_P(CalcWindowAfterDialogTest, TheControlGetsTheKeyboardBackAndWindowShortcutsWork) {
    const DialogCase& C = GetParam();
    int Prints = 0;
    // Printing is answered by counting and returning false, so the Ctrl+P at the end is counted
    // without printing anything.
    Form->PaperTape().Dialogs().AskPrint = [&Prints](QWidget*, QPrinter&, bool) {
        ++Prints;
        return false;
    };
    // The pending focus change is processed before Before is read.
    Find<QWidget>(C.FocusOn)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QWidget* Before = QApplication::focusWidget();
    ASSERT_NE(Before, nullptr);

    // The file dialog comes up only once it has read its folder.
    bool Shown = false;
    const std::string Saved = Config.Path() + "/tape.txt";
    // The dialog runs modally inside the call that opens it, so a 10 ms timer polls for it; it
    // acts only once a modal dialog is visible and then stops.
    QTimer Closer;
    Closer.setInterval(10);
    QObject::connect(&Closer, &QTimer::timeout, Form.get(), [&] {
        auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!Dialog || !Dialog->isVisible()) return;
        Closer.stop();
        Shown = true;
        if (C.Close == TDialogClose::Cancel) {
            Dialog->reject();
            return;
        }
        // The file dialog is answered as a user types a name into it.
        if (auto* Name = Dialog->findChild<QLineEdit*>("fileNameEdit"))
            Name->setText(QString::fromStdString(Saved));
        Dialog->accept();
    });
    Closer.start();
    if (C.Kind == TDialogKind::SaveTape)
        Key(Qt::Key_S, Qt::ControlModifier);
    else
        Form->MenuItem("Options1")->trigger();
    // Without this, a dialog that never opened would pass the focus check.
    ASSERT_TRUE(Shown);
    if (C.Kind == TDialogKind::SaveTape && C.Close == TDialogClose::Accept) {
        // Accepting the save must write the tape to the name typed.
        EXPECT_TRUE(std::filesystem::exists(Saved));
    }

    // Focus may come back through queued events, so this waits up to a second.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == Before; }, 1000));
    Key(Qt::Key_P, Qt::ControlModifier);
    // One counted print shows the window's Ctrl+P shortcut reached it after the dialog.
    EXPECT_EQ(Prints, 1);
}

// Cancel and accept for both dialogs, plus saves begun from the paper trail and the decimal places
// box.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, CalcWindowAfterDialogTest,
    ::testing::Values(
        DialogCase{"SaveCancelled", "CalcPanel", TDialogKind::SaveTape, TDialogClose::Cancel},
        DialogCase{"Saved", "CalcPanel", TDialogKind::SaveTape, TDialogClose::Accept},
        DialogCase{"SavedFromThePaperTrail", "LB", TDialogKind::SaveTape, TDialogClose::Accept},
        DialogCase{"SavedFromTheDecimalPlaces", "DPSpin", TDialogKind::SaveTape,
                   TDialogClose::Accept},
        DialogCase{"OptionsCancelled", "CalcPanel", TDialogKind::Options, TDialogClose::Cancel},
        DialogCase{"OptionsAccepted", "CalcPanel", TDialogKind::Options, TDialogClose::Accept}),
    testsupport::CaseNamer());

// The angle button's caption names the current mode and each click toggles it.
TEST_F(CalcWindowTest, AngleButtonShowsTheMode) {
    TVekCalcButton* Rad = Find("RadBtn");
    EXPECT_EQ(Rad->Caption().toStdString(), "rad");
    Click("RadBtn");
    EXPECT_EQ(Form->Engine().GetAngleMode(), lumo::TAngleUnit::Degrees);
    EXPECT_EQ(Rad->Caption().toStdString(), "deg");
    Click("RadBtn");
    EXPECT_EQ(Rad->Caption().toStdString(), "rad");
    // No Reset here, so the trail still has the start-up lines and the dashed line before the two
    // mode changes.
    EXPECT_EQ(Written(), (Lines{"Precedence is ON", "Prefix Functions are ON",
                                "- - - - - - - - - - -", "deg", "rad"}));
}

TEST_F(CalcWindowTest, EveryButtonAndDisplayHasAnAccessibleName) {
    const auto Buttons = Form->findChildren<TVekCalcButton*>();
    // The count of calculator buttons, so a new button without a name is noticed too.
    EXPECT_EQ(Buttons.size(), 51);
    for (const TVekCalcButton* Button : Buttons)
        EXPECT_FALSE(Button->accessibleName().isEmpty()) << Button->objectName().toStdString();
    EXPECT_EQ(Find<QWidget>("ValueDisplay")->accessibleName().toStdString(), "Current Value");
    EXPECT_EQ(Find<QWidget>("MemoryDisplay")->accessibleName().toStdString(), "Contents of Memory");
    EXPECT_EQ(Find<QWidget>("DPSpin")->accessibleName().toStdString(), "Decimal Places");
    EXPECT_EQ(Find("HistoryBtn")->accessibleName().toStdString(), "Last 10 Results as displayed");
    EXPECT_EQ(Find("SevenBtn")->accessibleName().toStdString(), "7");
}

} // namespace
