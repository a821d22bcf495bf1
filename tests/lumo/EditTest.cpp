// The edit base driven as a user would: real key and focus events on edits in a shown window,
// with the colour set's results read back from the palette and the flat frames from pixels.
#include "LumoColorSets.h"
#include "LumoContrast.h"
#include "LumoDefaults.h"
#include "LumoEdit.h"
#include "LumoFramePaint.h"
#include "LumoMessages.h"
#include "LumoQtColors.h"
#include "LumoUICtrl.h"

#include "ScopedPalette.h"
#include "WidgetWindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace lumo;

namespace {

// Usage mask with only the navigation bit set. The tests below show what it does to a linked edit:
// the edit keeps its own colour set and its own keyboard-null setting, while still taking the
// controller's navigation settings.
constexpr TVekUIUsageTypes NavigationOnly = UsageBit(TVekUIUsageType::eutNavigation);

// Reads the Active group, which is the group the edit's state colours are checked against
// throughout these tests.
QColor BaseOf(const QWidget* W) {
    return W->palette().color(QPalette::Active, QPalette::Base);
}

// The base an edit shows when no state colour applies. Comparing against it proves that the colour
// set left the background alone.
QColor AppBase() {
    return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

// An edit that can be switched to multi-line mode, which only descendants may do.
class TMultiLineEdit : public TVekBaseEdit {
public:
    using TVekBaseEdit::SetMultiLine;
    using TVekBaseEdit::TVekBaseEdit;
};

// One captured message-box call, recorded in call order by the hook installed in SetUp.
struct TMessage {
    bool IsError;
    QString Text;
};

// Two edits in a shown, active window; message boxes are captured instead of shown.
class EditTest : public testsupport::WidgetWindowTest {
protected:
    // Other takes the focus at the end, so E1 and E2 start unfocused. The first Focus(E1) in a
    // test is then a real entry, with its enter and exit handling.
    void SetUp() override {
        Window->resize(200, 150);
        E1 = new TVekBaseEdit(Window.get());
        E2 = new TVekBaseEdit(Window.get());
        // Created last, so that Tab order runs E1, E2, Other; it takes the focus first, so the
        // edits see every focus change the tests make.
        Other = new QLineEdit(Window.get());
        E1->move(5, 5);
        E2->move(5, 50);
        Other->move(5, 90);
        SetMessageHookForTesting([this](bool IsError, const QString& Msg) {
            Messages.push_back({IsError, Msg});
        });
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        // Focus on Other is the starting point every test relies on for its first enter and exit
        // of E1 or E2.
        Focus(Other);
    }

    // The window goes first: the controller and the message hook must outlive it.
    void TearDown() override {
        Window.reset();
        SetMessageHookForTesting({});
    }

    // Not linked to any edit until a test calls SetUICtrl. A linked edit takes only the settings
    // its usage mask allows, as the Enter and Ctrl+N tests show.
    TVekUICtrl Ctrl;
    // Owned by Window through Qt parenting and deleted with it in TearDown. A test that deletes
    // one itself must clear the pointer, as the unregistering test does.
    TVekBaseEdit* E1 = nullptr;
    TVekBaseEdit* E2 = nullptr;
    QLineEdit* Other = nullptr;
    // Filled by the message hook instead of showing a box, so bounds errors can be checked without
    // a modal dialog.
    std::vector<TMessage> Messages;
};

// ---------------------------------------------------------------------------------------------
// Keys

TEST_F(EditTest, EnterFollowsTheEnterAsTabInForce) {
    // Linked ties E1 to Ctrl, Usage selects which controller settings E1 accepts, CtrlEnterAsTab
    // is the controller's setting, and ExpectMoved says whether Return should move the focus on to
    // E2.
    struct TCase {
        const char* Name;
        bool Linked;
        TVekUIUsageTypes Usage;
        bool CtrlEnterAsTab;
        bool ExpectMoved;
    };
    // In the last case the controller's "off" is ignored because the usage mask lacks the
    // navigation bit, so the library default (on) still moves the focus.
    const TCase Cases[] = {
        {"library default", false, AllUIUsage, false, true},
        {"controller on", true, AllUIUsage, true, true},
        {"controller off", true, AllUIUsage, false, false},
        {"controller off but not for navigation", true, UsageBit(TVekUIUsageType::eutColorSet),
         false, true},
    };
    // Each case resets the link, the usage and the text, and focuses E1 again, so no case depends
    // on the one before. The unchanged text shows that Return inserted nothing.
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Ctrl.SetEnterAsTab(C.CtrlEnterAsTab);
        E1->SetUICtrl(C.Linked ? &Ctrl : nullptr);
        E1->SetUIUsage(C.Usage);
        E1->SetAsString("abc");
        Focus(E1);
        QTest::keyClick(E1, Qt::Key_Return);
        EXPECT_EQ(E2->hasFocus(), C.ExpectMoved);
        EXPECT_EQ(E1->text(), "abc");
    }
}

// M is created after the window is shown, so it must be shown itself. It also comes last in the
// tab order, so a moving focus would be visible.
TEST_F(EditTest, EnterPassesThroughInMultiLineMode) {
    auto* M = new TMultiLineEdit(Window.get());
    M->show();
    M->SetMultiLine(true);
    EXPECT_FALSE(M->AutoSize());
    bool Returned = false;
    // M is the context object, so the connection ends with M, while Returned outlives both.
    QObject::connect(M, &QLineEdit::returnPressed, M, [&] { Returned = true; });
    Focus(M);
    QTest::keyClick(M, Qt::Key_Return);
    EXPECT_TRUE(M->hasFocus());
    // QLineEdit's own Enter handling ran.
    EXPECT_TRUE(Returned);
}

// Esc has three outcomes traced here. With nothing to undo it passes to the window. After typing
// "34" it undoes back to "12" and is consumed. A second Esc finds nothing to undo and passes on
// again. KeyReachesWindow reports whether the key got past the edit.
TEST_F(EditTest, EscapeUndoesTypingUnlessTheControllerSaysOtherwise) {
    E1->SetAsString("12");
    Focus(E1);
    // Nothing to undo: Esc is the window's (a dialog cancels).
    EXPECT_TRUE(KeyReachesWindow(Qt::Key_Escape));
    // End puts the cursor after "12", so the typed digits append and give "1234".
    QTest::keyClick(E1, Qt::Key_End);
    QTest::keyClicks(E1, "34");
    ASSERT_EQ(E1->text(), "1234");
    EXPECT_FALSE(KeyReachesWindow(Qt::Key_Escape));
    EXPECT_EQ(E1->text(), "12");
    EXPECT_TRUE(KeyReachesWindow(Qt::Key_Escape));
    EXPECT_EQ(E1->text(), "12");

    // With the controller's ESC-as-undo off, Esc leaves the newly typed "5" in place.
    Ctrl.SetESCAsUndo(false);
    E1->SetUICtrl(&Ctrl);
    QTest::keyClick(E1, Qt::Key_End);
    QTest::keyClicks(E1, "5");
    QTest::keyClick(E1, Qt::Key_Escape);
    EXPECT_EQ(E1->text(), "125");
}

// Arrows-as-tab is on by default: Down moves to E2 and Up moves back. Any modifier, such as Shift
// here, keeps the arrow as a plain cursor key.
TEST_F(EditTest, ArrowsMoveFocusWithoutModifiersWhenArrowsAsTab) {
    Focus(E1);
    QTest::keyClick(E1, Qt::Key_Down);
    EXPECT_TRUE(E2->hasFocus());
    QTest::keyClick(E2, Qt::Key_Up);
    EXPECT_TRUE(E1->hasFocus());
    QTest::keyClick(E1, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(E1->hasFocus());

    Ctrl.SetArrowsAsTab(false);
    E1->SetUICtrl(&Ctrl);
    QTest::keyClick(E1, Qt::Key_Down);
    EXPECT_TRUE(E1->hasFocus());

    // The library default is read at each key (the spin edit switches it while focused).
    E1->SetUICtrl(nullptr);
    // This is a global. It is restored right after the key, before any check, so later tests see
    // the default again.
    DefaultArrowsAsTab = false;
    QTest::keyClick(E1, Qt::Key_Down);
    DefaultArrowsAsTab = true;
    EXPECT_TRUE(E1->hasFocus());
}

// Both null modes are checked. Ctrl+N makes the edit null and fires OnNull once. Typing a key then
// leaves null and starts a fresh text, so OnNullChange counts two changes: into null and out of
// it.
TEST_F(EditTest, CtrlNMakesNullAndTypingStartsAFreshText) {
    for (const bool BlankWhenNull : {false, true}) {
        SCOPED_TRACE(BlankWhenNull ? "blank when null" : "null text");
        E1->SetBlankWhenNull(BlankWhenNull);
        E1->SetAsString("abc");
        int NullEvents = 0;
        int NullChanges = 0;
        E1->SetOnNull([&](QObject* Sender) {
            EXPECT_EQ(Sender, E1);
            ++NullEvents;
        });
        E1->SetOnNullChange([&](QObject*) { ++NullChanges; });
        Focus(E1);
        QTest::keyClick(E1, Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(E1->Null());
        EXPECT_EQ(E1->text(), BlankWhenNull ? "" : "<empty>");
        EXPECT_EQ(E1->AsString(), "");
        EXPECT_TRUE(E1->Modified());
        EXPECT_EQ(NullEvents, 1);

        QTest::keyClick(E1, Qt::Key_7);
        EXPECT_FALSE(E1->Null());
        EXPECT_EQ(E1->text(), "7");
        EXPECT_EQ(NullChanges, 2);
        // Leaving E1 makes the next loop's Focus(E1) a fresh entry.
        Focus(E2);
    }
}

// Ctrl+N has three gates, tried in turn: the edit's AllowKbdNull off, a read-only edit, and the
// linked controller's AllowKbdNull off. Only the navigation-only usage frees the edit from the
// controller's setting, so its own true applies.
TEST_F(EditTest, CtrlNNeedsAllowKbdNullAndAWritableEdit) {
    E1->SetAsString("abc");
    Focus(E1);
    E1->SetAllowKbdNull(false);
    QTest::keyClick(E1, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(E1->Null());

    E1->SetAllowKbdNull(true);
    E1->SetReadOnly(true);
    QTest::keyClick(E1, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(E1->Null());

    // The controller's setting wins while it supplies blank/null settings.
    E1->SetReadOnly(false);
    Ctrl.SetAllowKbdNull(false);
    E1->SetUICtrl(&Ctrl);
    QTest::keyClick(E1, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(E1->Null());
    E1->SetUIUsage(NavigationOnly);
    QTest::keyClick(E1, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(E1->Null());
}

// A read-only edit ignores deleting, typing, both paste shortcuts, Ctrl+X and the programmatic
// paste and cut. The clipboard holds "zz", so any paste would show in the text.
TEST_F(EditTest, ReadOnlySwallowsEditingKeysButAllowsSelectAll) {
    E1->SetAsString("abc");
    E1->SetReadOnly(true);
    Focus(E1);
    QApplication::clipboard()->setText("zz");
    QTest::keyClick(E1, Qt::Key_Home);
    QTest::keyClick(E1, Qt::Key_Delete);
    QTest::keyClicks(E1, "xy");
    QTest::keyClick(E1, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(E1, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(E1, Qt::Key_X, Qt::ControlModifier);
    E1->PasteFromClipboard();
    E1->CutToClipboard();
    EXPECT_EQ(E1->text(), "abc");
    EXPECT_FALSE(E1->Modified());

    QTest::keyClick(E1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(E1->selectedText(), "abc");
}

// The null text "<empty>" is replaced as a whole, so the result is exactly "42" and Modified is
// set. Both paste shortcuts are tried.
TEST_F(EditTest, PasteIntoANullEditReplacesTheNullText) {
    QApplication::clipboard()->setText("42");
    for (const bool ShiftInsert : {false, true}) {
        SCOPED_TRACE(ShiftInsert ? "Shift+Insert" : "Ctrl+V");
        E1->SetNull(true);
        Focus(E1);
        ASSERT_EQ(E1->text(), "<empty>");
        if (ShiftInsert)
            QTest::keyClick(E1, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::keyClick(E1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_FALSE(E1->Null());
        EXPECT_EQ(E1->text(), "42");
        EXPECT_TRUE(E1->Modified());
        Focus(E2);
    }
}

// The context menu runs its own event loop. The zero-delay timer therefore fires while the menu is
// open, finds it as the active popup, triggers Paste and closes it.
TEST_F(EditTest, ContextMenuPasteGoesThroughTheNullRule) {
    QApplication::clipboard()->setText("42");
    E1->SetNull(true);
    Focus(E1);
    bool AfterMenu = false;
    E1->SetAfterContextMenu([&](QObject*) { AfterMenu = true; });
    bool Triggered = false;
    QTimer::singleShot(0, E1, [&] {
        auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT here returns only from the lambda. Triggered then stays false, and the
        // check after sendEvent fails instead.
        ASSERT_NE(Menu, nullptr);
        // startsWith is used because an entry's text may carry more after its name.
        for (QAction* A : Menu->actions())
            if (A->text().startsWith("&Paste")) {
                A->trigger();
                Triggered = true;
            }
        Menu->close();
    });
    // sendEvent is synchronous and returns only after the menu has closed, so the checks below see
    // the pasted result.
    QContextMenuEvent Event(QContextMenuEvent::Mouse, QPoint(5, 5), E1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(E1, &Event);
    EXPECT_TRUE(Triggered);
    EXPECT_TRUE(AfterMenu);
    EXPECT_FALSE(E1->Null());
    EXPECT_EQ(E1->text(), "42");
}

// Drops and the selection paste enter the edit the way a keyboard paste does.
void DropText(QWidget* Target, const QString& Text, QPoint At) {
    // Data lives on the stack. Both events point at it and are delivered synchronously, so it
    // outlives them.
    QMimeData Data;
    Data.setText(Text);
    // The drop goes to the widget that accepted the drag's entry.
    QDragEnterEvent Enter(At, Qt::CopyAction | Qt::MoveAction, &Data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(Target, &Enter);
    QDropEvent Drop(QPointF(At), Qt::CopyAction | Qt::MoveAction, &Data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(Target, &Drop);
}

// The first drop lands near the right edge of the null text and replaces it whole. Leaving the
// edit afterwards keeps "42" rather than turning it back to null.
TEST_F(EditTest, DropIntoANullEditReplacesTheNullTextAndSurvivesTheExit) {
    E1->SetNull(true);
    ASSERT_EQ(E1->text(), "<empty>");
    DropText(E1, "42", QPoint(E1->width() - 4, E1->height() / 2));
    EXPECT_FALSE(E1->Null());
    EXPECT_EQ(E1->text(), "42");
    EXPECT_TRUE(E1->Modified());
    Focus(E1);
    Focus(E2);
    EXPECT_EQ(E1->AsString(), "42");

    // Dropped text lands at the drop point and takes the character case.
    E1->SetCharCase(TVekEditCharCase::ecUpperCase);
    // x = 2 lies before the first character, so "ab" is inserted at the start and upper-cased,
    // giving "AB42".
    DropText(E1, "ab", QPoint(2, E1->height() / 2));
    EXPECT_EQ(E1->text(), "AB42");
}

// Middle click pastes the selection clipboard. Where the platform has none, both the click and
// PasteSelection leave the edit null before the test skips.
TEST_F(EditTest, MiddleClickPastesTheSelectionThroughThePasteRules) {
    QClipboard* Clipboard = QApplication::clipboard();
    E1->SetNull(true);
    if (!Clipboard->supportsSelection()) {
        // Without a selection (the offscreen platform) a middle click pastes nothing at all.
        QTest::mouseClick(E1, Qt::MiddleButton, {}, QPoint(5, E1->height() / 2));
        E1->PasteSelection();
        EXPECT_TRUE(E1->Null());
        EXPECT_EQ(E1->text(), "<empty>");
        GTEST_SKIP() << "the platform has no selection clipboard";
    }
    // Only the selection clipboard is set, so a paste from the ordinary clipboard could not
    // produce "42".
    Clipboard->setText("42", QClipboard::Selection);
    QTest::mouseClick(E1, Qt::MiddleButton, {}, QPoint(5, E1->height() / 2));
    EXPECT_FALSE(E1->Null());
    EXPECT_EQ(E1->text(), "42");
    EXPECT_TRUE(E1->Modified());
}

// ---------------------------------------------------------------------------------------------
// Fonts

TEST_F(EditTest, StateStylesAddToTheFontAndLaterFontsStillArrive) {
    // The read-write style (italic) applies while the edit is unfocused. The focus style
    // (underline) replaces it while focused rather than adding to it, as the checks after Focus
    // show.
    E1->ColorSet()->SetShowFocus(true);
    E1->ColorSet()->SetRWFontStyle(fsItalic);
    E1->ColorSet()->SetFocusFontStyle(fsUnderline);
    EXPECT_TRUE(E1->font().italic());

    // A bold font of the parent stays bold under the style, and its size arrives.
    QFont Parent = Window->font();
    Parent.setBold(true);
    Parent.setPointSize(15);
    Window->setFont(Parent);
    EXPECT_EQ(E1->font().pointSize(), 15);
    EXPECT_TRUE(E1->font().bold());
    EXPECT_TRUE(E1->font().italic());

    Focus(E1);
    EXPECT_TRUE(E1->font().underline());
    EXPECT_FALSE(E1->font().italic());
    EXPECT_TRUE(E1->font().bold());
    Focus(E2);
    EXPECT_FALSE(E1->font().underline());
    EXPECT_TRUE(E1->font().italic());

    // A font set in code takes over what it names; the parent still supplies the rest.
    QFont Own;
    Own.setPointSize(9);
    E1->setFont(Own);
    EXPECT_EQ(E1->font().pointSize(), 9);
    EXPECT_TRUE(E1->font().italic());
    Parent.setPointSize(20);
    Parent.setBold(false);
    Window->setFont(Parent);
    EXPECT_EQ(E1->font().pointSize(), 9);
    EXPECT_FALSE(E1->font().bold());
    EXPECT_TRUE(E1->font().italic());

    // Dropping the style shows the base font again.
    E1->ColorSet()->SetRWFontStyle(0);
    EXPECT_FALSE(E1->font().italic());
    EXPECT_EQ(E1->font().pointSize(), 9);
}

// The handlers run in the order OnCNKeyDown, OnKeyDown, OnKeyPress, OnKeyUp. Zeroing the key in
// OnCNKeyDown, or nulling the character in OnKeyPress, stops the key there.
TEST_F(EditTest, KeysReachTheHandlersInOrderAndEachCanSwallowThem) {
    // QTest presses and releases the modifier keys as keys of their own; they are left out.
    const auto IsModifierKey = [](int Key) {
        return Key == Qt::Key_Control || Key == Qt::Key_Shift;
    };
    std::vector<std::string> Seen;
    E1->SetOnCNKeyDown([&](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (IsModifierKey(Key)) return;
        Seen.push_back("cn");
        if (Key == Qt::Key_N) Key = 0;
    });
    E1->SetOnKeyDown([&](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (!IsModifierKey(Key)) Seen.push_back("down");
    });
    E1->SetOnKeyPress([&](QObject*, QChar& Key) {
        Seen.push_back("press");
        if (Key == QChar(13)) Key = QChar();
    });
    E1->SetOnKeyUp([&](QObject*, int& Key, Qt::KeyboardModifiers) {
        if (!IsModifierKey(Key)) Seen.push_back("up");
    });
    Focus(E1);

    QTest::keyClick(E1, Qt::Key_A);
    EXPECT_EQ(Seen, (std::vector<std::string>{"cn", "down", "press", "up"}));
    EXPECT_EQ(E1->text(), "a");

    // Swallowed by OnCNKeyDown: Ctrl+N reaches neither OnKeyDown nor the null rule.
    Seen.clear();
    // Press and release are sent apart, so Seen is checked after the press alone.
    QTest::keyPress(E1, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(E1->Null());
    EXPECT_EQ(Seen, (std::vector<std::string>{"cn"}));
    QTest::keyRelease(E1, Qt::Key_N, Qt::ControlModifier);

    // Swallowed by OnKeyPress: Enter does not move on.
    QTest::keyClick(E1, Qt::Key_Return);
    EXPECT_TRUE(E1->hasFocus());

    // The arrow rule comes before OnKeyDown: the key that moved the focus is not reported.
    Seen.clear();
    // The focus has already moved to E2 by the time OnKeyDown would run, so only the early handler
    // records the Down key.
    QTest::keyPress(E1, Qt::Key_Down);
    EXPECT_TRUE(E2->hasFocus());
    EXPECT_EQ(Seen, (std::vector<std::string>{"cn"}));
}

// The handler's replacement is what gets inserted, so each typed "a" arrives as "b".
TEST_F(EditTest, OnKeyPressCanReplaceTheTypedCharacter) {
    E1->SetOnKeyPress([](QObject*, QChar& Key) {
        if (Key == QChar('a')) Key = QChar('b');
    });
    Focus(E1);
    QTest::keyClicks(E1, "aa");
    EXPECT_EQ(E1->text(), "bb");
}

// With MaxLength 3, two digits keep the focus. The third fills the text and moves the focus to E2.
TEST_F(EditTest, AutoAdvanceMovesOnWhenTheTextFillsMaxLength) {
    E1->SetMaxLength(3);
    E1->SetAutoAdvance(true);
    Focus(E1);
    QTest::keyClicks(E1, "12");
    EXPECT_TRUE(E1->hasFocus());
    // Cursor keys at full length do not advance.
    QTest::keyClick(E1, Qt::Key_3);
    EXPECT_TRUE(E2->hasFocus());
    // Back in the full edit, Left and Home keep the focus, because only a typed character triggers
    // the advance.
    Focus(E1);
    QTest::keyClick(E1, Qt::Key_Left);
    QTest::keyClick(E1, Qt::Key_Home);
    EXPECT_TRUE(E1->hasFocus());
}

// Marks the characters of the keypad's decimal key as the numeric edits do.
class TKeypadProbe : public TVekBaseEdit {
public:
    using TVekBaseEdit::TVekBaseEdit;

protected:
    // The override maps the keypad's decimal key to a comma, so the text shows which presses were
    // marked.
    void KeyPress(QChar& Key) override {
        if (NumPadDecimalKey()) Key = QChar(',');
        TVekBaseEdit::KeyPress(Key);
    }
};

// The first keypad press comes before SetNumPadDecimal and stays '.'. After it, the main-keyboard
// period stays '.' and only the keypad press becomes ',', giving "..,".
TEST_F(EditTest, NumPadDecimalMarksOnlyTheKeypadKey) {
    auto* P = new TKeypadProbe(Window.get());
    P->show();
    Focus(P);
    QTest::keyClick(P, Qt::Key_Period, Qt::KeypadModifier);
    P->SetNumPadDecimal(true);
    QTest::keyClick(P, Qt::Key_Period);
    QTest::keyClick(P, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(P->text(), "..,");
}

// The first click both focuses the edit and selects all. The second click lands on an edit that is
// already focused, so it places the cursor and clears the selection.
TEST_F(EditTest, AutoSelectClickSelectsAllOnTheFirstClickOnly) {
    E1->SetAsString("abcdef");
    E1->SetAutoSelectClick(true);
    const QPoint Inside(10, E1->height() / 2);
    QTest::mouseClick(E1, Qt::LeftButton, {}, Inside);
    ASSERT_TRUE(E1->hasFocus());
    EXPECT_EQ(E1->selectedText(), "abcdef");
    QTest::mouseClick(E1, Qt::LeftButton, {}, Inside);
    EXPECT_EQ(E1->selectedText(), "");
}

// ---------------------------------------------------------------------------------------------
// Null and text

TEST_F(EditTest, AsStringFollowsTheNullRules) {
    // Each case sets the blank mode, makes the edit null, then assigns Value. AsString is an empty
    // QString whenever the edit stays null.
    struct TCase {
        const char* Name;
        bool BlankWhenNull;
        QString Value;
        bool ExpectNull;
        QString ExpectText;
    };
    // Without BlankWhenNull, only assigning the null text itself keeps null. With it, only an
    // empty text keeps null, and "<empty>" becomes real text.
    const TCase Cases[] = {
        {"null text keeps null", false, "<empty>", true, "<empty>"},
        {"other text ends null", false, "x", false, "x"},
        {"empty text ends null", false, "", false, ""},
        {"blank: empty keeps null", true, "", true, ""},
        {"blank: null text ends null", true, "<empty>", false, "<empty>"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // "start" first, so the mode switch below happens on a non-null edit.
        E1->SetAsString("start");
        E1->SetBlankWhenNull(C.BlankWhenNull);
        E1->SetNull(true);
        E1->SetAsString(C.Value);
        EXPECT_EQ(E1->Null(), C.ExpectNull);
        EXPECT_EQ(E1->text(), C.ExpectText);
        EXPECT_EQ(E1->AsString(), C.ExpectNull ? QString() : C.ExpectText);
    }
}

// An empty assignment becomes null and shows the edit's own null text.
TEST_F(EditTest, BlankIsNullTurnsAnEmptyTextIntoNull) {
    E1->SetBlankIsNull(true);
    E1->SetAsString("");
    EXPECT_TRUE(E1->Null());
    EXPECT_EQ(E1->text(), "<empty>");

    // The controller's NullStr applies with eutBlank_Null.
    Ctrl.SetNullStr("(none)");
    E1->SetUICtrl(&Ctrl);
    E1->SetBlankIsNull(true);
    Ctrl.SetBlankIsNull(true);
    // Changing the linked controller's NullStr after the link updates the displayed text at once.
    Ctrl.SetNullStr("(nothing)");
    EXPECT_EQ(E1->text(), "(nothing)");
}

// While focused, the emptied text is not yet null. The exit applies BlankIsNull and shows the null
// text.
TEST_F(EditTest, LeavingAnEmptiedEditWithBlankIsNullMakesItNull) {
    E1->SetBlankIsNull(true);
    E1->SetAsString("ab");
    Focus(E1);
    QTest::keyClick(E1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(E1, Qt::Key_Backspace);
    ASSERT_EQ(E1->text(), "");
    ASSERT_FALSE(E1->Null());
    Focus(E2);
    EXPECT_TRUE(E1->Null());
    EXPECT_EQ(E1->text(), "<empty>");
}

// ClearModifiedOnEnter is a global default, asserted so the test fails plainly if it is off.
// Entering clears Modified, and leaving with an unchanged text keeps it clear.
TEST_F(EditTest, ModifiedIsClearedOnEnterAndSetWhenLeavingWithAChangedText) {
    ASSERT_TRUE(ClearModifiedOnEnter);
    E1->SetAsString("ab");
    E1->SetModified(true);
    Focus(E1);
    EXPECT_FALSE(E1->Modified());
    Focus(E2);
    EXPECT_FALSE(E1->Modified());

    Focus(E1);
    // A change made in code while focused counts too: the exit compares the texts.
    E1->SetAsString("abc");
    EXPECT_FALSE(E1->Modified());
    Focus(E2);
    EXPECT_TRUE(E1->Modified());

    // A read-only edit never becomes modified on exit.
    E1->SetReadOnly(true);
    Focus(E1);
    E1->SetAsString("xyz");
    Focus(E2);
    EXPECT_FALSE(E1->Modified());
}

// AutoSelect selects "ab" on entry, and End plus C makes it "abc". OnExitStart may rewrite the
// text, and its upper-cased result is what stays in the edit. OnExit runs last.
TEST_F(EditTest, FocusSequencesRaiseEnterAndExit) {
    std::vector<std::string> Seen;
    E1->SetOnEnter([&](QObject*) { Seen.push_back("enter"); });
    E1->SetOnExitStart([&](QObject*, QString& Text, bool&) {
        Seen.push_back("exitstart:" + Text.toStdString());
        Text = Text.toUpper();
    });
    E1->SetOnExit([&](QObject*) { Seen.push_back("exit"); });
    E1->SetAutoSelect(true);
    E1->SetAsString("ab");
    Focus(E1);
    EXPECT_TRUE(E1->Focused());
    EXPECT_EQ(E1->selectedText(), "ab");
    QTest::keyClick(E1, Qt::Key_End);
    QTest::keyClick(E1, Qt::Key_C);
    Focus(E2);
    EXPECT_FALSE(E1->Focused());
    EXPECT_EQ(Seen, (std::vector<std::string>{"enter", "exitstart:abc", "exit"}));
    EXPECT_EQ(E1->text(), "ABC");
}

// ---------------------------------------------------------------------------------------------
// Bounds

TEST_F(EditTest, BoundsErrorOnExitShowsTheMessageOrRaisesTheEvent) {
    // Bounds are checked only on exit, so each Focus(E1) and Focus(E2) pair drives one check. With
    // bounds off, nothing is reported.
    E1->SetAsString("5");
    Focus(E1);
    Focus(E2);
    EXPECT_TRUE(Messages.empty());

    // With bounds on and their default settings, "5" is rejected and the fixed error message is
    // shown through the hook.
    E1->SetBoundsEnabled(true);
    Focus(E1);
    Focus(E2);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].IsError);
    EXPECT_EQ(Messages[0].Text, "Your entered Value is not acceptable!");

    // FurtherChecking cleared by the exit-start event skips the check.
    E1->SetOnExitStart([](QObject*, QString&, bool& FurtherChecking) { FurtherChecking = false; });
    Focus(E1);
    Focus(E2);
    EXPECT_EQ(Messages.size(), 1u);

    // An OnBoundsError handler takes the place of the message: it is called once and no message is
    // added.
    int Reported = 0;
    E1->SetOnExitStart(nullptr);
    E1->SetOnBoundsError([&](QObject* Sender, const QString& Value, TVekBoundsValidationType T) {
        EXPECT_EQ(Sender, E1);
        EXPECT_EQ(Value, "5");
        EXPECT_EQ(T, TVekBoundsValidationType::evtNone);
        ++Reported;
    });
    Focus(E1);
    Focus(E2);
    EXPECT_EQ(Reported, 1);
    EXPECT_EQ(Messages.size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Colours and the controller

TEST_F(EditTest, FocusedEditShowsTheFocusColourOfTheEffectiveSet) {
    // The focus colour appears only while focused and only with ShowFocus on. Otherwise the
    // application base stays.
    E1->ColorSet()->SetShowFocus(true);
    E1->ColorSet()->SetFocusColor(clRed);
    EXPECT_EQ(BaseOf(E1), AppBase());
    Focus(E1);
    EXPECT_EQ(BaseOf(E1), QColor(Qt::red));
    Focus(E2);
    EXPECT_EQ(BaseOf(E1), AppBase());

    // Without ShowFocus the focus state is not shown.
    E1->ColorSet()->SetShowFocus(false);
    Focus(E1);
    EXPECT_EQ(BaseOf(E1), AppBase());
}

// The palette is switched before Edit is created, so its colours are first computed under the dark
// look. Its pale focus and read-only bases get text chosen to reach MinTextContrast.
TEST_F(EditTest, FixedStateColoursKeepTheirTextReadableUnderADarkPalette) {
    testsupport::ScopedPalette Dark(testsupport::TDesktopLook::Dark);
    auto* Edit = new TVekBaseEdit(Window.get());
    Edit->ColorSet()->SetShowFocus(true);
    Edit->move(100, 5);
    Edit->show();
    // Both lambdas read the palette at each call, so every check sees the colours after the latest
    // state change.
    const auto TextOf = [Edit] { return Edit->palette().color(QPalette::Active, QPalette::Text); };
    const auto Readable = [&] { return ContrastRatio(TextOf(), BaseOf(Edit)) >= MinTextContrast; };

    // Read-write: the dark base with the palette's own light text.
    EXPECT_EQ(TextOf(), QApplication::palette().color(QPalette::Text));
    Focus(Edit); // pale yellow
    EXPECT_EQ(BaseOf(Edit), ColorToQColor(Edit->ColorSet()->FocusColor()));
    EXPECT_TRUE(Readable()) << TextOf().name().toStdString();
    Focus(E2);
    Edit->SetReadOnly(true); // pale azure
    EXPECT_EQ(BaseOf(Edit), ColorToQColor(Edit->ColorSet()->ROColor()));
    EXPECT_TRUE(Readable()) << TextOf().name().toStdString();

    // A fixed font colour is the user's choice and stays.
    Edit->ColorSet()->SetROFontColor(RgbColor(200, 200, 255));
    EXPECT_EQ(TextOf(), QColor(200, 200, 255));
}

// Changes to the linked controller's set recolour E1 without a new link: focus colour clLime shows
// as (0, 255, 0). The read-write font colour shows once E1 is unfocused.
TEST_F(EditTest, ControllerColourChangeRecoloursTheLinkedEdit) {
    Ctrl.ColorSet()->SetShowFocus(true);
    E1->SetUICtrl(&Ctrl);
    Focus(E1);
    EXPECT_EQ(BaseOf(E1), ColorToQColor(Ctrl.ColorSet()->FocusColor()));
    Ctrl.ColorSet()->SetFocusColor(clLime);
    EXPECT_EQ(BaseOf(E1), QColor(Qt::green));
    Ctrl.ColorSet()->SetRWFontColor(clBlue);
    Focus(E2);
    EXPECT_EQ(E1->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
}

// With the navigation-only mask, the controller's set is not the effective one, and its colour
// changes never reach E1. Allowing all usage switches to the controller's set, whose read-write
// colour is now yellow.
TEST_F(EditTest, NavigationOnlyUsageKeepsTheOwnColourSet) {
    Ctrl.ColorSet()->SetRWColor(clAqua);
    E1->SetUICtrl(&Ctrl);
    E1->SetUIUsage(NavigationOnly);
    EXPECT_EQ(&E1->EffectiveColorSet(), E1->ColorSet());
    EXPECT_EQ(BaseOf(E1), AppBase());
    Ctrl.ColorSet()->SetRWColor(clYellow);
    EXPECT_EQ(BaseOf(E1), AppBase());

    E1->SetUIUsage(AllUIUsage);
    EXPECT_EQ(&E1->EffectiveColorSet(), Ctrl.ColorSet());
    EXPECT_EQ(BaseOf(E1), QColor(Qt::yellow));
}

// Hot is tracked on every enter, but the hot colour is shown only with HotTracking. The same event
// objects are re-sent, and each leave restores the base.
TEST_F(EditTest, HotColourOnlyWithHotTracking) {
    E1->ColorSet()->SetHotColor(clRed);
    QEnterEvent Enter(QPointF(2, 2), QPointF(2, 2), E1->mapToGlobal(QPointF(2, 2)));
    QEvent Leave(QEvent::Leave);
    QApplication::sendEvent(E1, &Enter);
    EXPECT_TRUE(E1->Hot());
    EXPECT_EQ(BaseOf(E1), AppBase());
    QApplication::sendEvent(E1, &Leave);

    E1->ColorSet()->SetHotTracking(true);
    QApplication::sendEvent(E1, &Enter);
    EXPECT_EQ(BaseOf(E1), QColor(Qt::red));
    QApplication::sendEvent(E1, &Leave);
    EXPECT_EQ(BaseOf(E1), AppBase());
}

// Under escPopup, the special colour appears only once a popup menu is set. Under escAutoPopup,
// the same menu set with false leaves the base alone. Under escEvent, the handler's Use decides,
// and UpdateColors recomputes the colours so its answer shows (clMaroon is 0x800000).
TEST_F(EditTest, SpecialColoursFollowThePopupMenuAndTheEvent) {
    E1->ColorSet()->SetRWSpecialColor(clMaroon);
    E1->ColorSet()->SetSpecialColorType(TVekSpecialColorType::escPopup);
    EXPECT_EQ(BaseOf(E1), AppBase());
    QMenu Menu;
    E1->SetPopupMenu(&Menu);
    EXPECT_EQ(BaseOf(E1), QColor(0x80, 0, 0));

    E1->ColorSet()->SetSpecialColorType(TVekSpecialColorType::escAutoPopup);
    E1->SetPopupMenu(&Menu, false);
    EXPECT_EQ(BaseOf(E1), AppBase());

    E1->ColorSet()->SetSpecialColorType(TVekSpecialColorType::escEvent);
    E1->SetOnSpecialColor([this](void* Sender, bool& Use) { Use = Sender == E1; });
    E1->UpdateColors();
    EXPECT_EQ(BaseOf(E1), QColor(0x80, 0, 0));
}

// An edit whose sign a test can set, as the number edits set it from their value.
struct TSigned : TVekBaseEdit {
    using TVekBaseEdit::SetSign;
    using TVekBaseEdit::TVekBaseEdit;
};

// SetSign keeps only the sign, so -5 becomes -1 and fires one change. A later -2 has the same sign
// and fires none. The negative colour keeps a red hue of 0.
TEST_F(EditTest, NegativeValuesTakeTheNumberColoursWithNumDiff) {
    auto* S = new TSigned(Window.get());
    int SignChanges = 0;
    S->SetOnSignChange([&](QObject*) { ++SignChanges; });
    S->ColorSet()->SetNumDiff(true);
    S->SetSign(-5);
    EXPECT_EQ(S->Sign(), -1);
    EXPECT_EQ(SignChanges, 1);
    // The default red, in the shade that reads on the edit's base.
    const QColor Text = S->palette().color(QPalette::Active, QPalette::Text);
    EXPECT_EQ(Text.hue(), 0);
    EXPECT_GT(Text.red(), 2 * Text.green());
    S->SetSign(-2);
    EXPECT_EQ(SignChanges, 1);
}

class SignColourTest : public testsupport::WidgetWindowTest,
                       public ::testing::WithParamInterface<testsupport::TDesktopLook> {};

// The default sign colours (navy, red) keep their hue but take a shade that reads on the base the
// desktop gives the edit, also after the desktop's palette changes under a running edit.
TEST_P(SignColourTest, DefaultSignColoursReadOnTheBaseAndAChosenOneIsKept) {
    // The sign is set before the palette switch, so the edit is already running when the desktop
    // look changes.
    auto* S = new TSigned(Window.get());
    S->ColorSet()->SetNumDiff(true);
    S->SetSign(1);
    testsupport::ScopedPalette Look(GetParam());
    struct SignCase {
        int Sign;
        int MinHue, MaxHue;
    };
    // Each default sign colour must reach MinTextContrast on the base and keep its hue: red at 0,
    // navy within 230 to 250.
    for (const SignCase& Case : {SignCase{-1, 0, 0}, SignCase{1, 230, 250}}) {
        SCOPED_TRACE(Case.Sign);
        S->SetSign(Case.Sign);
        const QPalette& Pal = S->palette();
        const QColor Text = Pal.color(QPalette::Active, QPalette::Text);
        EXPECT_GE(ContrastRatio(Text, Pal.color(QPalette::Base)), MinTextContrast);
        EXPECT_GE(Text.hue(), Case.MinHue);
        EXPECT_LE(Text.hue(), Case.MaxHue);
    }
    // Maroon is faint on a dark base, but someone picked it.
    S->ColorSet()->SetNumNegFontColor(clMaroon);
    S->SetSign(-1);
    EXPECT_EQ(S->palette().color(QPalette::Active, QPalette::Text), QColor(128, 0, 0));
}

// LookName turns each parameter into a readable test name.
INSTANTIATE_TEST_SUITE_P(Looks, SignColourTest,
                         ::testing::Values(testsupport::TDesktopLook::Light,
                                           testsupport::TDesktopLook::Dark),
                         [](const auto& Info) { return testsupport::LookName(Info.param); });

// Going read-only here leaves E1 without a tab stop and gives it the read-only colour. After
// linking a controller whose NoTabStopOnReadOnly is off, going read-only leaves E1 a tab stop.
TEST_F(EditTest, ReadOnlyKeepsATabStopOnlyWhenTheNavigationSettingsAllowIt) {
    E1->SetTabStop(false);
    E1->SetReadOnly(true);
    EXPECT_FALSE(E1->TabStop());
    EXPECT_EQ(BaseOf(E1), ColorToQColor(E1->ColorSet()->ROColor()));

    E1->SetReadOnly(false);
    Ctrl.SetNoTabStopOnReadOnly(false);
    E1->SetUICtrl(&Ctrl);
    E1->SetReadOnly(true);
    EXPECT_TRUE(E1->TabStop());
}

// Destroying the controller unlinks the edit. Its colours fall back to its own set (clAqua had
// shown as cyan), and its null text returns to the own "<empty>".
TEST_F(EditTest, ControllerDestroyedBeforeTheEditLeavesItOnItsOwnSet) {
    auto Owner = std::make_unique<TVekUICtrl>();
    Owner->ColorSet()->SetRWColor(clAqua);
    Owner->SetNullStr("(none)");
    E1->SetUICtrl(Owner.get());
    E1->SetNull(true);
    EXPECT_EQ(BaseOf(E1), QColor(Qt::cyan));
    EXPECT_EQ(E1->text(), "(none)");
    Owner.reset();
    EXPECT_EQ(E1->UICtrl(), nullptr);
    EXPECT_EQ(BaseOf(E1), AppBase());
    EXPECT_EQ(E1->NullStr(), "<empty>");
}

// Deleting an edit removes it from the controller's list, so a later colour change reaches E2
// alone. E1 is cleared so nothing else uses the deleted pointer.
TEST_F(EditTest, EditDestroyedBeforeTheControllerUnregisters) {
    E1->SetUICtrl(&Ctrl);
    E2->SetUICtrl(&Ctrl);
    ASSERT_EQ(Ctrl.Controls().size(), 2u);
    delete E1;
    E1 = nullptr;
    ASSERT_EQ(Ctrl.Controls().size(), 1u);
    // Notifications now reach only the remaining edit.
    Ctrl.ColorSet()->SetRWColor(clAqua);
    EXPECT_EQ(BaseOf(E2), QColor(Qt::cyan));
}

// Right and Bottom are the coordinates just past the edge: 200 - 81 = 119 and 100 - 21 = 79. The
// size stays unchanged.
TEST_F(EditTest, RightAndBottomMoveTheEdit) {
    E1->resize(81, 21);
    E1->SetRight(200);
    E1->SetBottom(100);
    EXPECT_EQ(E1->pos(), QPoint(119, 79));
    EXPECT_EQ(E1->size(), QSize(81, 21));
    EXPECT_EQ(E1->Version(), "5.4.0");
}

// ---------------------------------------------------------------------------------------------
// Flat frames

// Frame pixels over a canvas filled with a marker colour, so untouched pixels show.
class FrameTest : public ::testing::Test {
protected:
    // A 30 by 12 canvas. The marker colour is unlikely to be painted, so any pixel showing it was
    // left untouched.
    static constexpr int W = 30;
    static constexpr int H = 12;
    const QColor Marker{1, 2, 3};
    const QColor Border{Qt::red};
    const QColor Back{Qt::white};

    // The painter is ended before returning, so everything drawn is in the image that is read
    // back.
    QImage Paint(const std::function<void(QPainter&)>& Draw) {
        QImage Img(W, H, QImage::Format_RGB32);
        Img.fill(Marker);
        QPainter P(&Img);
        Draw(P);
        P.end();
        return Img;
    }
};

// The border fills Size rings, then one ring of the background colour, with the inside untouched.
// For Size 2, x = 0 and 1 are red, x = 2 is white and x = 3 shows the marker.
TEST_F(FrameTest, EditFrameRingsFollowBorderSize) {
    TVekEditColorSet Set;
    Set.SetBorderColor(clRed);
    for (const int Size : {1, 2}) {
        SCOPED_TRACE(Size);
        Set.SetBorderSize(Size);
        const QImage Img = Paint([&](QPainter& P) {
            PaintEditFrame(P, QRect(0, 0, W, H), Set, false, true, false, false, clWhite);
        });
        for (int I = 0; I < Size; ++I) {
            EXPECT_EQ(Img.pixelColor(I, H / 2), Border);
            EXPECT_EQ(Img.pixelColor(W - 1 - I, H / 2), Border);
            EXPECT_EQ(Img.pixelColor(W / 2, I), Border);
        }
        EXPECT_EQ(Img.pixelColor(Size, H / 2), Back);
        EXPECT_EQ(Img.pixelColor(W / 2, H - 1 - Size), Back);
        EXPECT_EQ(Img.pixelColor(Size + 1, H / 2), Marker);
    }
}

// The two calls differ only in their second flag. With it false, the disabled border (clLime,
// shown as pure green) replaces the focus border (clBlue).
TEST_F(FrameTest, EditFrameUsesTheStateBorderColour) {
    TVekEditColorSet Set;
    Set.SetShowFocus(true);
    Set.SetBorderFocusColor(clBlue);
    Set.SetBorderDisabledColor(clLime);
    const QImage Focused = Paint([&](QPainter& P) {
        PaintEditFrame(P, QRect(0, 0, W, H), Set, false, true, true, false, clWhite);
    });
    EXPECT_EQ(Focused.pixelColor(0, 0), QColor(Qt::blue));
    const QImage Disabled = Paint([&](QPainter& P) {
        PaintEditFrame(P, QRect(0, 0, W, H), Set, false, false, true, false, clWhite);
    });
    EXPECT_EQ(Disabled.pixelColor(0, 0), QColor(Qt::green));
}

// Only the bottom row is border, across the full width. Going up from the bottom: H-1 is red, H-2
// background, H-3 untouched, and H-4 the inset ring.
TEST_F(FrameTest, LineEditDrawsOnlyTheUnderline) {
    TVekEditColorSet Set;
    Set.SetBorderColor(clRed);
    Set.SetLineEdit(true);
    const QImage Img = Paint([&](QPainter& P) {
        PaintEditFrame(P, QRect(0, 0, W, H), Set, false, true, false, false, clWhite);
    });
    for (int X = 0; X < W; ++X)
        EXPECT_EQ(Img.pixelColor(X, H - 1), Border) << X;
    EXPECT_EQ(Img.pixelColor(0, 0), Back);
    EXPECT_EQ(Img.pixelColor(1, 1), Back);
    EXPECT_EQ(Img.pixelColor(W - 1, H / 2), Back);
    EXPECT_EQ(Img.pixelColor(W / 2, H - 2), Back);
    // The inset ring sits above the underline's row.
    EXPECT_EQ(Img.pixelColor(W / 2, H - 4), Back);
    EXPECT_EQ(Img.pixelColor(W / 2, H - 3), Marker);
}

// S is the button width. With W = 30: x = 19 is untouched interior, x = 20 the red separator, x =
// 21 to 27 the button face, and x = 28 the background ring.
TEST_F(FrameTest, ComboFrameHasButtonFaceAndSeparator) {
    TVekBaseEditColorSet Set;
    Set.SetBorderColor(clRed);
    const int S = 8;
    const QColor Face = ColorToQColor(clBtnFace);
    const QImage Img = Paint([&](QPainter& P) {
        PaintComboFrame(P, QRect(0, 0, W, H), Set, false, S, false, true, false, false, clWhite);
    });
    EXPECT_EQ(Img.pixelColor(0, 0), Border);
    EXPECT_EQ(Img.pixelColor(1, H / 2), Back);
    // The separator covers the button's left edge; the button's inner rings stay face.
    EXPECT_EQ(Img.pixelColor(W - S - 3, H / 2), Marker);
    EXPECT_EQ(Img.pixelColor(W - S - 2, H / 2), Border);
    EXPECT_EQ(Img.pixelColor(W - S - 1, H / 2), Face);
    EXPECT_EQ(Img.pixelColor(W - 3, H / 2), Face);
    EXPECT_EQ(Img.pixelColor(W - 2, H / 2), Back);

    // The simple style has no button rings but keeps the separator.
    const QImage Simple = Paint([&](QPainter& P) {
        // The simple style (fifth argument true) keeps the separator at x = 20 but leaves the
        // button area untouched, so x = 27 shows the marker.
        PaintComboFrame(P, QRect(0, 0, W, H), Set, true, S, false, true, false, false, clWhite);
    });
    EXPECT_EQ(Simple.pixelColor(W - S - 2, H / 2), Border);
    EXPECT_EQ(Simple.pixelColor(W - 3, H / 2), Marker);
}

// Flat turns off the native frame, so the painted border shows: red at x = 0 and the base at x =
// 1. A controller's flat set does the same through the link, and unlinking brings the native frame
// back.
TEST_F(EditTest, FlatEditTurnsTheNativeFrameOffAndPaintsItsBorder) {
    EXPECT_TRUE(E1->hasFrame());
    E1->ColorSet()->SetBorderColor(clRed);
    E1->ColorSet()->SetFlat(true);
    EXPECT_FALSE(E1->hasFrame());
    const QImage Img = E1->grab().toImage();
    EXPECT_EQ(Img.pixelColor(0, Img.height() / 2), QColor(Qt::red));
    EXPECT_EQ(Img.pixelColor(1, Img.height() / 2), AppBase());

    // A controller's flat set applies through the link; its removal brings the frame back.
    E2->SetUICtrl(&Ctrl);
    Ctrl.ColorSet()->SetFlat(true);
    EXPECT_FALSE(E2->hasFrame());
    E2->SetUICtrl(nullptr);
    EXPECT_TRUE(E2->hasFrame());
}

} // namespace
