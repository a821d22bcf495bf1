// The spin edit driven through its keys, buttons and focus: stepping with bounds and wrap, the
// decimal-places box of the calculator, clamping of typed values, auto-repeat with a test clock,
// layout, glyphs and the flat buttons of the controller.
#include "LumoButtons.h"
#include "LumoColorSets.h"
#include "LumoConvert.h"
#include "LumoDefaults.h"
#include "LumoSpinEdit.h"
#include "LumoUICtrl.h"

#include "WidgetWindowTest.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace lumo;

namespace {

// The speed buttons inside the spin edit read this clock through SetTickSourceForTesting, so
// repeats happen only when a test moves FakeNow.
std::uint32_t FakeNow = 0;
std::uint32_t FakeTick() {
    return FakeNow;
}

class SpinEditTest : public testsupport::WidgetWindowTest {
protected:
    void SetUp() override {
        // DefaultArrowsAsTab is a global. It is saved, then forced true so every test starts with
        // the arrow keys acting as Tab, and TearDown puts the saved value back.
        SavedArrowsAsTab = DefaultArrowsAsTab;
        DefaultArrowsAsTab = true;
        FakeNow = 1000;
        TVekSpeedBtn::SetTickSourceForTesting(&FakeTick);
        Window->resize(240, 120);
        Spin = new TVekPosSpinEdit(Window.get());
        Spin->move(5, 5);
        Other = new QLineEdit(Window.get());
        Other->move(5, 60);
        // The second line edit is a focus target outside the spin edit, so a test can make the
        // editor lose focus; focus starts there.
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        Focus(Other);
    }

    void TearDown() override {
        // QTest keeps held mouse buttons across tests, so a test that leaves a button down is
        // released here.
        if (Held) QTest::mouseRelease(Window.get(), Qt::LeftButton, {}, QPoint(200, 100));
        // The widgets are destroyed before the global is restored, so anything they write to
        // DefaultArrowsAsTab while being destroyed is overwritten by the saved value.
        Window.reset();
        TVekSpeedBtn::SetTickSourceForTesting(nullptr);
        DefaultArrowsAsTab = SavedArrowsAsTab;
    }

    TVekPosEdit* Ed() const { return Spin->Editor(); }
    // Keys go straight to the inner editor, the widget that normally holds focus in the spin edit.
    void Key(int K, Qt::KeyboardModifiers M = Qt::NoModifier) {
        QTest::keyClick(Ed(), Qt::Key(K), M);
    }

    // The calculator's decimal-places box.
    void MakeDecimalsBox() {
        // Max 18 with typing switched off; the arrow and page keys still step the value.
        Spin->SetMax(18);
        Spin->SetEditorEnabled(false);
        Spin->SetAlignment(TVekAlignment::taCenter);
    }

    bool SavedArrowsAsTab = true;
    bool Held = false;
    TVekPosSpinEdit* Spin = nullptr;
    QLineEdit* Other = nullptr;
};

// Under AutoSize the spin edit is as high as its editor and 87 pixels wide. The editor takes 71,
// so the button column starts at x 71 and is 87-71=16 wide.
TEST_F(SpinEditTest, DefaultsAndLayout) {
    EXPECT_EQ(Spin->Value(), 0u);
    EXPECT_EQ(Spin->Min(), 0u);
    EXPECT_EQ(Spin->Max(), 100u);
    EXPECT_EQ(Spin->Step(), 1);
    EXPECT_EQ(Spin->PageStep(), 10);
    EXPECT_EQ(Spin->Interval(), 400u);
    EXPECT_TRUE(Spin->AutoSize());
    EXPECT_TRUE(Spin->Arrows());
    EXPECT_TRUE(Spin->EditorEnabled());
    EXPECT_TRUE(Spin->TabStop());
    EXPECT_EQ(Spin->Alignment(), TVekAlignment::taRightJustify);
    EXPECT_EQ(Spin->Color(), clBtnFace);
    EXPECT_EQ(Spin->Text(), "0");
    EXPECT_EQ(Spin->UpButton()->Interval(), 400u);
    EXPECT_TRUE(Spin->UpButton()->Repeatable());
    EXPECT_TRUE(Spin->DownButton()->Repeatable());
    EXPECT_EQ(Spin->focusPolicy(), Qt::NoFocus);

    // AutoSize: as high as the editor, buttons at its right edge.
    EXPECT_EQ(Spin->width(), 87);
    EXPECT_EQ(Spin->height(), Ed()->height());
    EXPECT_EQ(Ed()->geometry(), QRect(0, 0, 71, Spin->height()));
    EXPECT_EQ(Spin->UpButton()->x(), 71);

    Spin->SetAutoSize(false);
    // Without AutoSize, the editor gets width minus 16 and the up button gets the larger half of
    // the height. At 21 the up button is 11 high and the down button starts at 11 with 10; at 24
    // both are 12.
    Spin->resize(87, 21);
    EXPECT_EQ(Ed()->geometry(), QRect(0, 0, 71, 21));
    EXPECT_EQ(Spin->UpButton()->geometry(), QRect(71, 0, 16, 11));
    EXPECT_EQ(Spin->DownButton()->geometry(), QRect(71, 11, 16, 10));
    Spin->resize(57, 24);
    EXPECT_EQ(Ed()->geometry(), QRect(0, 0, 41, 24));
    EXPECT_EQ(Spin->UpButton()->geometry(), QRect(41, 0, 16, 12));
    EXPECT_EQ(Spin->DownButton()->geometry(), QRect(41, 12, 16, 12));

    // A bigger font makes a higher editor, and the panel follows.
    Spin->SetAutoSize(true);
    const int Before = Spin->height();
    QFont Big = Spin->font();
    Big.setPointSize(Big.pointSize() * 3);
    Spin->setFont(Big);
    EXPECT_GT(Ed()->height(), Before);
    EXPECT_EQ(Spin->height(), Ed()->height());
    // QRect::bottom is y+height-1, so the down button reaches the last row of the spin edit.
    EXPECT_EQ(Spin->DownButton()->geometry().bottom(), Spin->height() - 1);
}

// The spin edit itself has NoFocus; setFocus on it ends up in the editor.
TEST_F(SpinEditTest, FocusGoesIntoTheEditor) {
    Spin->setFocus();
    QCoreApplication::processEvents();
    EXPECT_TRUE(Ed()->hasFocus());
}

TEST_F(SpinEditTest, DecimalPlacesBox) {
    MakeDecimalsBox();
    Focus(Ed());

    Spin->SetValue(18);
    Key(Qt::Key_Up);
    EXPECT_EQ(Spin->Value(), 18u) << "Up from Max stays";
    // With Wrap on, Up at 18 goes to 0 and Down at 0 goes back to 18.
    Spin->SetWrap(true);
    Key(Qt::Key_Up);
    EXPECT_EQ(Spin->Value(), 0u) << "Up from Max wraps";
    Key(Qt::Key_Down);
    EXPECT_EQ(Spin->Value(), 18u) << "Down from Min wraps";
    Spin->SetWrap(false);
    Spin->SetValue(0);
    Key(Qt::Key_Down);
    EXPECT_EQ(Spin->Value(), 0u) << "Down from Min stays";

    Spin->SetValue(5);
    QTest::keyClicks(Ed(), "7+a");
    EXPECT_EQ(Ed()->text(), "5") << "typing is ignored";

    // PageStep is 10, so 15+10=25 is clamped to 18. This happens even with Wrap on, because
    // wrapping starts only from the bound itself.
    Spin->SetValue(15);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Spin->Value(), 18u) << "a page up stops at Max";
    Spin->SetWrap(true);
    Spin->SetValue(15);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Spin->Value(), 18u) << "wrap only from the bound itself";
    Spin->SetWrap(false);
    // Ctrl+PageDown jumps to Min and Ctrl+PageUp to Max. A plain PageDown from 18 gives 18-10=8.
    Key(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(Spin->Value(), 0u);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Spin->Value(), 18u);
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Spin->Value(), 8u);
    EXPECT_EQ(Ed()->text(), "8");
    EXPECT_TRUE(Ed()->hasFocus()) << "the arrow keys stepped instead of moving the focus";

    // Editing keys still reach the editor.
    Ed()->setCursorPosition(1);
    // With the cursor after "8", Backspace deletes it even though typing is ignored.
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Ed()->text(), "");
}

// The calculator's box is linked to the group controller, as in the calculator window.
TEST_F(SpinEditTest, DecimalPlacesBoxLinkedToAController) {
    // The controller's set is flat, hot-tracked and shows focus in yellow, as in the calculator
    // window.
    TVekUICtrl Group;
    Group.ColorSet()->SetFlat(true);
    Group.ColorSet()->SetHotTracking(true);
    Group.ColorSet()->SetShowFocus(true);
    Group.ColorSet()->SetFocusColor(clYellow);
    MakeDecimalsBox();
    Spin->SetUICtrl(&Group);
    Spin->ColorSet()->SetHotSpecialColor(clBlack);
    QFont Display = Spin->font();
    Display.setPointSize(12);
    Display.setBold(true);
    Spin->setFont(Display);
    Spin->SetValue(2);

    EXPECT_EQ(Ed()->text(), "2");
    EXPECT_TRUE(Ed()->font().bold()) << "the controller's empty style keeps the box bold";
    EXPECT_EQ(Ed()->font().pointSize(), 12);

    Focus(Ed());
    // Once focused, the editor's background takes the focus colour from the controller's set.
    EXPECT_EQ(Ed()->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::yellow));
    QTest::keyClicks(Ed(), "7");
    EXPECT_EQ(Ed()->text(), "2") << "typing is ignored";
    // PageUp gives 2+10=12, and a click on the down button gives 12-1=11.
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Spin->Value(), 12u);
    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->Value(), 11u);
    // The controller's arrows-as-Tab wins over the spin edit's arrows.
    Focus(Ed());
    Key(Qt::Key_Down);
    EXPECT_EQ(Spin->Value(), 11u);
    EXPECT_TRUE(Other->hasFocus());

    // A later font of the window still reaches the editor, bold.
    Display.setPointSize(16);
    Spin->setFont(Display);
    EXPECT_EQ(Ed()->font().pointSize(), 16);
    EXPECT_TRUE(Ed()->font().bold());
    // Destroys the widgets while Group still exists, before the locals go out of scope.
    Window.reset();
}

// A focus font style is laid on top of whatever font the spin edit is given, including a font set
// while the editor is focused, and is removed on exit.
TEST_F(SpinEditTest, EveryFontReachesTheEditorWithTheStyleOnTop) {
    Spin->ColorSet()->SetShowFocus(true);
    Spin->ColorSet()->SetFocusFontStyle(fsItalic);
    QFont F = Spin->font();
    F.setPointSize(14);
    F.setBold(true);
    Spin->setFont(F);
    EXPECT_EQ(Ed()->font().pointSize(), 14);
    EXPECT_TRUE(Ed()->font().bold());

    Focus(Ed());
    EXPECT_TRUE(Ed()->font().italic());
    EXPECT_TRUE(Ed()->font().bold());
    F.setPointSize(10);
    Spin->setFont(F);
    EXPECT_EQ(Ed()->font().pointSize(), 10) << "a font set while styled";
    EXPECT_TRUE(Ed()->font().italic());
    Focus(Other);
    EXPECT_FALSE(Ed()->font().italic());

    // A font given to the editor alone gives way to the next font of the spin edit.
    QFont Own;
    // A font set on the editor alone is replaced by the next Spin->setFont, so the editor ends at
    // 11 pt and not bold.
    Own.setPointSize(7);
    Ed()->setFont(Own);
    F.setPointSize(11);
    F.setBold(false);
    Spin->setFont(F);
    EXPECT_EQ(Ed()->font().pointSize(), 11);
    EXPECT_FALSE(Ed()->font().bold());
}

TEST_F(SpinEditTest, ButtonsStepWithTheClickEventsAroundTheStep) {
    std::vector<std::string> Log;
    // Name is captured by value because the parameter dies when Logger returns; Log and the
    // fixture are captured by reference and outlive the handlers.
    const auto Logger = [&](const char* Name) {
        return [&, Name](QObject* Sender) {
            const char* Who = Sender == Spin->UpButton()     ? "up"
                              : Sender == Spin->DownButton() ? "down"
                                                             : "?";
            // Logging the text at each call shows "before" with the old value and "after" with the
            // stepped one.
            Log.push_back(std::string(Name) + ":" + Who + ":" + Spin->Text().toStdString());
        };
    };
    Spin->SetOnUpClick(Logger("before"));
    Spin->SetOnAfterUpClick(Logger("after"));
    Spin->SetOnDownClick(Logger("before"));
    Spin->SetOnAfterDownClick(Logger("after"));
    int Changes = 0;
    Spin->SetOnChange([&](QObject* Sender) {
        EXPECT_EQ(Sender, Spin);
        ++Changes;
    });
    Spin->SetStep(5);
    Spin->SetValue(10);
    // SetValue(10) may raise OnChange; resetting the count leaves only the four clicks below.
    Changes = 0;

    QTest::mouseClick(Spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(Spin->Value(), 15u);
    EXPECT_TRUE(Ed()->hasFocus()) << "a button click focuses the editor";
    Focus(Other);
    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    QTest::mouseClick(Spin->DownButton(), Qt::LeftButton);
    // Three steps of 5 down from 15 give 0, and each of the four clicks raised one change.
    EXPECT_EQ(Spin->Value(), 0u);
    EXPECT_EQ(Changes, 4);
    const std::vector<std::string> Expected = {"before:up:10",  "after:up:15",    "before:down:15",
                                               "after:down:10", "before:down:10", "after:down:5",
                                               "before:down:5", "after:down:0"};
    EXPECT_EQ(Log, Expected);

    // The arrow keys click the buttons, so they raise the same events.
    Log.clear();
    Focus(Ed());
    // Up with Step 5 takes 0 to 5 and goes through the up button, so the same two events are
    // logged.
    Key(Qt::Key_Up);
    EXPECT_EQ(Log, (std::vector<std::string>{"before:up:0", "after:up:5"}));

    // Read-only: nothing steps and nothing is raised.
    Log.clear();
    // Read-only blocks the mouse, the arrow keys, PageUp and Ctrl+PageUp alike, so the value stays
    // 5 and nothing is logged.
    Spin->SetReadOnly(true);
    QTest::mouseClick(Spin->UpButton(), Qt::LeftButton);
    Key(Qt::Key_Up);
    Key(Qt::Key_PageUp);
    Key(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(Spin->Value(), 5u);
    EXPECT_TRUE(Log.empty());
}

// Out-of-range text stays on screen until Value() is read; reading clamps it to Max and rewrites
// the text. Focus leaving the editor clamps it too.
TEST_F(SpinEditTest, OutOfRangeTextIsClampedWhenReadOrOnExit) {
    Ed()->SetText("250");
    EXPECT_EQ(Ed()->text(), "250") << "shown until the value is read";
    EXPECT_EQ(Spin->Value(), 100u);
    EXPECT_EQ(Ed()->text(), "100");

    Focus(Ed());
    QTest::keyClicks(Ed(), "250");
    EXPECT_EQ(Ed()->text(), "250");
    Focus(Other);
    EXPECT_EQ(Ed()->text(), "100");

    // A number beyond 32 bits is above Max, not its low 32 bits (4294967396 would be 100).
    Spin->SetUnbounded(true);
    Ed()->SetText("4294967396");
    EXPECT_EQ(Spin->Value(), 4294967295u);
    // After SetMin(7), reading the typed 3 through AsLongWord clamps it up to 7.
    Spin->SetMin(7);
    Ed()->SetText("3");
    EXPECT_EQ(Spin->AsLongWord(), 7u);
}

// Raising Min above the value pulls the value up. Lowering Max below Min pulls Min down to Max,
// and raising Min above Max pushes Max up, so Min never exceeds Max and the value stays between
// them.
TEST_F(SpinEditTest, MinAndMaxPullEachOtherAndTheValue) {
    Spin->SetValue(10);
    Spin->SetMin(50);
    EXPECT_EQ(Spin->Value(), 50u);
    EXPECT_EQ(Ed()->text(), "50");
    Spin->SetMax(20);
    EXPECT_EQ(Spin->Max(), 20u);
    EXPECT_EQ(Spin->Min(), 20u);
    EXPECT_EQ(Spin->Value(), 20u);
    Spin->SetMin(30);
    EXPECT_EQ(Spin->Max(), 30u);
    EXPECT_EQ(Spin->Value(), 30u);
    Spin->SetValue(1000);
    EXPECT_EQ(Spin->Value(), 30u);

    // Unbounded means Min 0 and Max 4294967295; any explicit SetMax or SetMin clears it.
    Spin->SetUnbounded(true);
    EXPECT_TRUE(Spin->Unbounded());
    EXPECT_EQ(Spin->Min(), 0u);
    EXPECT_EQ(Spin->Max(), 4294967295u);
    Spin->SetMax(1000);
    EXPECT_FALSE(Spin->Unbounded());
    Spin->SetUnbounded(true);
    Spin->SetMin(1);
    EXPECT_FALSE(Spin->Unbounded());
}

// PageUp from 4294967291 gives 4294967301 in 64 bits, which is clamped to Max instead of
// overflowing to 5. With Wrap on, Up from Max goes to 0 and Down from 0 goes back to Max.
TEST_F(SpinEditTest, SteppingIsComputedIn64Bits) {
    Spin->SetUnbounded(true);
    Spin->SetValue(4294967290u);
    Spin->StepUp();
    EXPECT_EQ(Spin->Value(), 4294967291u);
    Focus(Ed());
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Spin->Value(), 4294967295u) << "no 32-bit overflow to a small number";
    Spin->StepUp();
    EXPECT_EQ(Spin->Value(), 4294967295u);
    Spin->SetWrap(true);
    Spin->StepUp();
    EXPECT_EQ(Spin->Value(), 0u);
    Spin->StepDown();
    EXPECT_EQ(Spin->Value(), 4294967295u);

    // A negative step moves the other way and stops at the bound.
    Spin->SetWrap(false);
    // A step of -3 from 2 gives -1, below Min, so StepUp stops at 0.
    Spin->SetStep(-3);
    Spin->SetValue(2);
    Spin->StepUp();
    EXPECT_EQ(Spin->Value(), 0u);
}

// SetInterval reaches both buttons. The press is at clock 1000, and each repeat needs the interval
// exceeded: no step at 200, a step at 201, then at 402 and 603, counted from the previous repeat.
// Release adds one more step.
TEST_F(SpinEditTest, HeldButtonRepeatsWithTheInterval) {
    Spin->SetInterval(200);
    EXPECT_EQ(Spin->DownButton()->Interval(), 200u);
    QTest::mousePress(Spin->UpButton(), Qt::LeftButton);
    Held = true;
    // Sets the fake clock relative to the press, then waits 60 ms of real time so the repeat timer
    // runs.
    const auto ClockAt = [](std::uint32_t At) {
        FakeNow = 1000 + At;
        QTest::qWait(60);
    };
    ClockAt(200);
    EXPECT_EQ(Spin->Value(), 0u);
    ClockAt(201);
    EXPECT_EQ(Spin->Value(), 1u);
    ClockAt(402);
    EXPECT_EQ(Spin->Value(), 2u);
    ClockAt(603);
    EXPECT_EQ(Spin->Value(), 3u);
    QTest::mouseRelease(Spin->UpButton(), Qt::LeftButton);
    Held = false;
    EXPECT_EQ(Spin->Value(), 4u) << "plus the click at release";
    ClockAt(2000);
    EXPECT_EQ(Spin->Value(), 4u);
}

// While the editor holds focus with Arrows on, the spin edit switches DefaultArrowsAsTab off, and
// it restores it on exit.
TEST_F(SpinEditTest, ArrowKeysStepOnlyWithArrowsAndGiveTheirTabRoleBackOnExit) {
    Focus(Ed());
    EXPECT_FALSE(DefaultArrowsAsTab) << "switched off while the editor has the focus";
    Key(Qt::Key_Up);
    EXPECT_EQ(Spin->Value(), 1u);
    Focus(Other);
    EXPECT_TRUE(DefaultArrowsAsTab);

    // Without Arrows the keys keep their library meaning: here, move the focus.
    Spin->SetArrows(false);
    Focus(Ed());
    EXPECT_TRUE(DefaultArrowsAsTab);
    // With Arrows off, Down moves the focus out and the value stays 1.
    Key(Qt::Key_Down);
    EXPECT_EQ(Spin->Value(), 1u);
    EXPECT_FALSE(Ed()->hasFocus());

    // The spin edit's own key handler comes first and may swallow the key.
    Spin->SetArrows(true);
    // Zeroing Up in OnKeyDown swallows it. PageUp is not swallowed, so the value goes from 1 to
    // 11.
    Spin->SetOnKeyDown([&](QObject* Sender, int& K, Qt::KeyboardModifiers) {
        EXPECT_EQ(Sender, Spin);
        if (K == Qt::Key_Up) K = 0;
    });
    Focus(Ed());
    Key(Qt::Key_Up);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Spin->Value(), 11u);

    // The raw key event comes before everything and may replace the key.
    Spin->SetOnCNKeyDown([](QObject*, int& K, Qt::KeyboardModifiers) {
        if (K == Qt::Key_PageUp) K = Qt::Key_PageDown;
    });
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Spin->Value(), 1u);

    // Destroyed with the focus inside, it still restores the setting.
    delete Spin;
    // Clearing the pointer keeps the fixture from using the deleted widget.
    Spin = nullptr;
    EXPECT_TRUE(DefaultArrowsAsTab);
}

// Esc passes to the window when there is nothing to undo. After typing "7", Esc is kept by the
// editor and restores 0; the next Esc passes again.
TEST_F(SpinEditTest, EscUndoesTypingElseIsLeftToTheWindow) {
    Focus(Ed());
    EXPECT_TRUE(KeyReachesWindow(Qt::Key_Escape));
    QTest::keyClicks(Ed(), "7");
    ASSERT_EQ(Spin->Value(), 7u);
    EXPECT_FALSE(KeyReachesWindow(Qt::Key_Escape));
    EXPECT_EQ(Spin->Value(), 0u);
    EXPECT_TRUE(KeyReachesWindow(Qt::Key_Escape));
}

// SetEnabled switches the editor and both buttons together.
TEST_F(SpinEditTest, EnabledCoversButtonsAndEditor) {
    Spin->SetEnabled(false);
    EXPECT_FALSE(Spin->Enabled());
    EXPECT_FALSE(Spin->UpButton()->isEnabled());
    EXPECT_FALSE(Spin->DownButton()->isEnabled());
    EXPECT_FALSE(Ed()->isEnabled());
    Spin->SetEnabled(true);
    EXPECT_TRUE(Spin->Enabled());
    EXPECT_TRUE(Ed()->isEnabled());
    EXPECT_TRUE(Spin->DownButton()->isEnabled());
}

// Each pixel fully on or fully off, and the opaque pixels of each row centred.
void ExpectCrispArrow(const QPixmap& Pm, bool Up) {
    // Converting to ARGB32 lets qAlpha read a real alpha value whatever format the pixmap has.
    const QImage Img = Pm.toImage().convertToFormat(QImage::Format_ARGB32);
    // The start width is 0 for an up arrow, whose rows widen, or width+1 for a down arrow, whose
    // rows narrow, so the first row passes the strict comparison.
    int PrevWidth = Up ? 0 : Img.width() + 1;
    int Rows = 0;
    for (int Y = 0; Y < Img.height(); ++Y) {
        int First = -1;
        int Last = -1;
        for (int X = 0; X < Img.width(); ++X) {
            const int A = qAlpha(Img.pixel(X, Y));
            // ASSERT inside a void helper returns only from the helper; the test itself continues.
            ASSERT_TRUE(A == 0 || A == 255) << "soft pixel at " << X << "," << Y;
            if (A == 255) {
                if (First < 0) First = X;
                Last = X;
            }
        }
        if (First < 0) continue;
        ++Rows;
        const int W = Last - First + 1;
        // The row is centred when its left margin First equals its right margin width-1-Last.
        EXPECT_EQ(First, Img.width() - 1 - Last) << "row " << Y << " not centred";
        if (Up)
            EXPECT_GT(W, PrevWidth);
        else
            EXPECT_LT(W, PrevWidth);
        PrevWidth = W;
    }
    // Rows with no opaque pixel are skipped, but at most one row of the image may be empty.
    EXPECT_GE(Rows, Img.height() - 1);
}

// The icon is asked for 7x4 at scale 1 and 2; at 2.0 the pixmap is 14x8 device pixels.
TEST_F(SpinEditTest, GlyphsAreCrispArrowsAtOneAndTwoTimesScale) {
    const QPixmap Up1 = Spin->UpButton()->icon().pixmap(QSize(7, 4), 1.0);
    const QPixmap Up2 = Spin->UpButton()->icon().pixmap(QSize(7, 4), 2.0);
    const QPixmap Down2 = Spin->DownButton()->icon().pixmap(QSize(7, 4), 2.0);
    EXPECT_EQ(Up1.size(), QSize(7, 4));
    EXPECT_EQ(Up2.size(), QSize(14, 8));
    ExpectCrispArrow(Up1, true);
    ExpectCrispArrow(Up2, true);
    ExpectCrispArrow(Down2, false);
    EXPECT_FALSE(Spin->UpButton()->Glyph().isNull());

    // The disabled arrow is drawn in the disabled text colour.
    const QImage Normal = Up1.toImage();
    const QImage Disabled =
        Spin->UpButton()->icon().pixmap(QSize(7, 4), 1.0, QIcon::Disabled).toImage();
    const QPalette Pal = Spin->palette();
    // (3,0) is the middle column of the top row of the 7-wide image. Building QColor from a QRgb
    // drops alpha, so only the colour is compared.
    EXPECT_EQ(QColor(Normal.pixel(3, 0)).rgb(),
              Pal.color(QPalette::Active, QPalette::ButtonText).rgb());
    EXPECT_EQ(QColor(Disabled.pixel(3, 0)).rgb(),
              Pal.color(QPalette::Disabled, QPalette::ButtonText).rgb());
}

TEST_F(SpinEditTest, FlatButtonsFollowTheEffectiveColourSet) {
    // The own set is flat-buttoned by default.
    EXPECT_TRUE(Spin->UpButton()->Flat());
    // A change to the spin edit's own set updates both buttons at once.
    Spin->ColorSet()->SetFlatBtns(false);
    EXPECT_FALSE(Spin->UpButton()->Flat());
    EXPECT_FALSE(Spin->DownButton()->Flat());

    // Linked, the controller's set decides, on both panel and editor.
    auto Ctrl = std::make_unique<TVekUICtrl>();
    // Linking the spin edit also links its editor, and the controller's set then decides whether
    // the buttons are flat.
    Spin->SetUICtrl(Ctrl.get());
    EXPECT_EQ(Ed()->UICtrl(), Ctrl.get());
    EXPECT_TRUE(Spin->UpButton()->Flat());
    Ctrl->ColorSet()->SetFlatBtns(false);
    EXPECT_FALSE(Spin->UpButton()->Flat());
    Ctrl->ColorSet()->SetFlatBtns(true);
    EXPECT_TRUE(Spin->UpButton()->Flat());
    EXPECT_TRUE(Spin->DownButton()->Flat());

    // A destroyed controller is forgotten by both.
    Ctrl.reset();
    EXPECT_EQ(Spin->UICtrl(), nullptr);
    EXPECT_EQ(Ed()->UICtrl(), nullptr);
    // With the controller gone, RefreshFlat falls back to the own set, which had FlatBtns turned
    // off.
    Spin->RefreshFlat();
    EXPECT_FALSE(Spin->UpButton()->Flat());
}

TEST_F(SpinEditTest, ColourSetAndForwardedProperties) {
    TVekEditColorSet Set;
    Set.SetFocusColor(clRed);
    int SetChanges = 0;
    Spin->SetOnColorSetChange([&](QObject* Sender) {
        EXPECT_EQ(Sender, Spin);
        ++SetChanges;
    });
    // After SetColorSet the editor's set reports the focus colour given, and OnColorSetChange has
    // run at least once.
    Spin->SetColorSet(Set);
    EXPECT_EQ(Ed()->ColorSet()->FocusColor(), clRed);
    EXPECT_GE(SetChanges, 1);

    // An editor set without a read-write colour shows the panel colour.
    Spin->ColorSet()->SetRWColor(clNone);
    // With RWColor clNone the editor shows the panel colour. 0x000000FF has red in the low byte,
    // so it becomes QColor(255,0,0).
    Spin->SetColor(0x000000FF);
    EXPECT_EQ(Ed()->palette().color(QPalette::Active, QPalette::Base), QColor(255, 0, 0));

    int NullChanges = 0;
    Spin->SetOnNullChange([&](QObject*) { ++NullChanges; });
    // Null empties Text, makes the editor show "<empty>" and raises one null change; setting a
    // value clears Null again.
    Spin->SetNull(true);
    EXPECT_TRUE(Ed()->Null());
    EXPECT_EQ(Spin->Text(), "");
    EXPECT_EQ(Ed()->text(), "<empty>");
    EXPECT_EQ(NullChanges, 1);
    Spin->SetValue(3);
    EXPECT_FALSE(Spin->Null());

    // Max is raised so 12345 is not clamped. With focus outside the editor, essExit shows the
    // separator, and Value still reads 12345.
    Spin->SetMax(100000);
    Spin->SetThousandSeparators(TVekSeparatorStyle::essExit);
    Spin->SetValue(12345);
    EXPECT_EQ(Ed()->text(), QString("12") + QChar::fromLatin1(ThousandSeparator) + "345");
    EXPECT_EQ(Spin->Value(), 12345u);
    Spin->SetMaxLength(7);
    Spin->SetShowThousandSeparators(false);
    // Zero padding fills the 7 characters of MaxLength, so 12345 shows as 0012345.
    Spin->SetZeroPad(true);
    EXPECT_EQ(Ed()->text(), "0012345");
}

} // namespace
