// The paper trail used again: its selected lines copied with the keyboard, and a number on it
// entered by a double click or Enter.
#include "CalcWindowFixture.h"

#include "LumoSpinEdit.h"
#include "TrailLineNumber.h"

#include <algorithm>

namespace {

// What a line gives the engine: its number as written, without an operator written on its line.
TEST(TrailLineNumberTest, ReadsTheNumberALineHolds) {
    const std::pair<const char*, std::optional<std::string>> Cases[] = {
        {"86,251.76", "86251.76"},
        {"-2.00", "-2.00"},
        {"- 2.00", "2.00"},
        {"= 15.00", "15.00"},
        {"x ^ 1/y 3.00", "3.00"},
        {"1 234.50", "1234.50"},
        {"1E5000", "1E5000"},
        {"+", std::nullopt},
        {"=", std::nullopt},
        {"- - - - - - - - - - -", std::nullopt},
        {"- - - - ERROR - - - -", std::nullopt},
        {"Angle Mode: rad", std::nullopt},
        {"No Number on Clipboard", std::nullopt},
    };
    for (const auto& [Line, Number] : Cases)
        EXPECT_EQ(vekcalc::TrailLineNumberText(Line), Number) << Line;
}

class PaperTrailReuseTest : public CalcWindowTest {
protected:
    // The trail after "12+3=" keyed on a cleared calculator, with the keyboard on the trail.
    void KeySumAndFocusTrail() {
        Reset();
        Type("12+3=");
        ASSERT_EQ(Written(), (Lines{"12.00", "+", "3.00", "=", "15.00"}));
        Paper()->setFocus(Qt::TabFocusReason);
    }
    // The row of the first line reading Text.
    int RowOf(const std::string& Text) const {
        const Lines All = Trail();
        const auto Found = std::find(All.begin(), All.end(), Text);
        EXPECT_NE(Found, All.end()) << Text;
        return static_cast<int>(Found - All.begin());
    }
    void DoubleClickLine(int Row) {
        QWidget* Viewport = Paper()->viewport();
        const QPoint At = Paper()->visualRect(Paper()->model()->index(Row, 0)).center();
        // As the desktop delivers a double click: a click, then the second press as a double one.
        QTest::mouseClick(Viewport, Qt::LeftButton, Qt::NoModifier, At);
        QTest::mouseDClick(Viewport, Qt::LeftButton, Qt::NoModifier, At);
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }
};

// Copying with several lines selected copies them; with one, Ctrl+C keeps copying the value as
// anywhere in the window, and so it does with the keyboard off the trail.
TEST_F(PaperTrailReuseTest, CopyKeysCopyTheSelectedLinesWhenThereAreSeveral) {
    struct Case {
        const char* Name;
        int LinesUp; // lines added to the selection above the newest with Shift+Up
        bool OnTrail;
        Qt::Key K;
        std::string Clipboard;
        Lines Added;
    };
    const Case Cases[] = {
        {"three lines, Ctrl+C", 2, true, Qt::Key_C, "3.00\r\n=\r\n15.00", {}},
        {"two lines, Ctrl+Insert", 1, true, Qt::Key_Insert, "=\r\n15.00", {}},
        {"one line", 0, true, Qt::Key_C, "15.00", {"Copy to Clipboard"}},
        {"keyboard on the keypad", 2, false, Qt::Key_C, "15.00", {"Copy to Clipboard"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        KeySumAndFocusTrail();
        for (int I = 0; I < C.LinesUp; ++I)
            Key(Qt::Key_Up, Qt::ShiftModifier);
        ASSERT_EQ(Paper()->SelectedWrittenLines().size(), C.LinesUp + 1);
        if (!C.OnTrail) Find<QWidget>("CalcPanel")->setFocus(Qt::TabFocusReason);
        Clipboard().setText("before");
        const Lines Before = Written();
        Key(C.K, Qt::ControlModifier);
        EXPECT_EQ(ClipboardText(), C.Clipboard);
        Lines Expected = Before;
        Expected.insert(Expected.end(), C.Added.begin(), C.Added.end());
        EXPECT_EQ(Written(), Expected);
        EXPECT_EQ(Display(), "15.00");
    }
}

// A chosen line reaches the engine as its exact decimal: in 80-bit arithmetic this difference
// shows 0.939999999999998 at 15 decimals.
TEST_F(PaperTrailReuseTest, DoubleClickedNumberIsEnteredExactly) {
    Reset();
    Type("86251.76+1=");
    Find<lumo::TVekPosSpinEdit>("DPSpin")->SetValue(15);
    Key(Qt::Key_Escape); // a fresh entry
    DoubleClickLine(RowOf("86,251.76"));
    EXPECT_EQ(Display(), "86,251.760000000000000");
    EXPECT_EQ(Focus(), Find<QWidget>("CalcPanel"));
    Type("-86250.82=");
    EXPECT_EQ(Display(), "0.940000000000000");
    EXPECT_DOUBLE_EQ(static_cast<double>(Form->Engine().GetValue()), 0.94);
}

// Enter on the trail enters its line instead of working out "=", and the keyboard goes back to
// the calculator, where Enter is "=" again. A line without a number enters nothing.
TEST_F(PaperTrailReuseTest, EnterOnALineEntersItsNumber) {
    struct Case {
        const char* Name;
        int LinesUp; // from the newest line, "15.00"
        std::string Display;
        Lines Added;
        bool KeyboardBack;
    };
    const Case Cases[] = {
        {"a number", 2, "3.00", {"3.00"}, true},
        {"an operator", 3, "15.00", {"No Number on Paper Trail"}, false},
        {"a filler line", 5, "15.00", {}, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        KeySumAndFocusTrail();
        for (int I = 0; I < C.LinesUp; ++I)
            Key(Qt::Key_Up);
        const Lines Before = Written();
        Key(Qt::Key_Return);
        EXPECT_EQ(Display(), C.Display);
        Lines Expected = Before;
        Expected.insert(Expected.end(), C.Added.begin(), C.Added.end());
        EXPECT_EQ(Written(), Expected);
        EXPECT_EQ(Focus() == Find<QWidget>("CalcPanel"), C.KeyboardBack);
    }

    // Entered, the number goes on in the calculation.
    KeySumAndFocusTrail();
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    Type("*2");
    Key(Qt::Key_Return);
    EXPECT_EQ(Display(), "6.00");
}

} // namespace
