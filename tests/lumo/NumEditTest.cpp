// The positive number edit typed into as a user would: grouping on exit and while typing,
// zero padding, the "+" key, separators of its own and the bounds check on exit.
#include "LumoConvert.h"
#include "LumoMessages.h"
#include "LumoNumEdit.h"

#include "ScopedSeparators.h"
#include "WidgetWindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace lumo;

namespace {

struct TMessage {
    bool IsError;
    QString Text;
};

// A positive edit and a plain edit to move the focus to, in a shown, active window; western
// separators; message boxes captured instead of shown.
class PosEditTest : public testsupport::WidgetWindowTest {
protected:
    void SetUp() override {
        Window->resize(200, 100);
        E = new TVekPosEdit(Window.get());
        E->move(5, 5);
        Other = new QLineEdit(Window.get());
        Other->move(5, 50);
        SetMessageHookForTesting([this](bool IsError, const QString& Msg) {
            Messages.push_back({IsError, Msg});
        });
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        Focus(Other);
    }

    void TearDown() override {
        Window.reset();
        SetMessageHookForTesting({});
    }

    // Focus into the edit (which selects all), type Keys over the text, and leave.
    void TypeAndLeave(const QString& Keys) {
        Focus(E);
        QTest::keyClicks(E, Keys);
        Focus(Other);
    }

    testsupport::ScopedSeparators Separators;
    TVekPosEdit* E = nullptr;
    QLineEdit* Other = nullptr;
    std::vector<TMessage> Messages;
};

TEST_F(PosEditTest, NewEditShowsZeroAndTheAccessorsShareOne64BitValue) {
    EXPECT_EQ(E->text(), "0");
    EXPECT_EQ(E->AsInt64(), 0);

    E->SetAsInt64(5000000000LL); // 0x1_2A05_F200
    EXPECT_EQ(E->text(), "5000000000");
    EXPECT_EQ(E->AsInt64(), 5000000000LL);
    EXPECT_EQ(E->AsLongWord(), 705032704u);
    EXPECT_EQ(E->AsInteger(), 705032704);

    E->SetAsLongWord(4294967295u);
    EXPECT_EQ(E->AsInteger(), -1);
    EXPECT_EQ(E->AsInt64(), 4294967295LL);

    // The getters read the text as typed; text that is no number reads as its leading digits.
    E->setText("123abc");
    EXPECT_EQ(E->AsInt64(), 123);

    // The same value given to a null edit still turns null off and shows it.
    E->SetAsInt64(7);
    E->SetNull(true);
    EXPECT_EQ(E->text(), "<empty>");
    EXPECT_EQ(E->AsInt64(), 0);
    E->SetAsInt64(0);
    EXPECT_FALSE(E->Null());
    EXPECT_EQ(E->text(), "0");
}

TEST_F(PosEditTest, GroupingOnExitAndOnAssignment) {
    struct TCase {
        TVekSeparatorStyle Style;
        bool Lakh;
        const char* Expected;
    };
    const TCase Cases[] = {
        {TVekSeparatorStyle::essNone, false, "1234567"},
        {TVekSeparatorStyle::essExit, false, "1,234,567"},
        {TVekSeparatorStyle::essExit, true, "12,34,567"},
        {TVekSeparatorStyle::essAuto, true, "12,34,567"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Expected);
        E->SetThousandSeparators(C.Style);
        E->SetLakhFormatting(C.Lakh);
        E->SetAsInt64(0);
        TypeAndLeave("1234567");
        EXPECT_EQ(E->text(), C.Expected);
        EXPECT_EQ(E->AsInt64(), 1234567);
        E->SetAsInt64(7654321);
        EXPECT_EQ(E->AsInt64(), 7654321);
    }
    E->SetLakhFormatting(false);
    E->SetAsInt64(9876543210LL);
    EXPECT_EQ(E->text(), "9,876,543,210");

    // ShowThousandSeparators is the on/off view of the style.
    E->SetShowThousandSeparators(false);
    EXPECT_EQ(E->ThousandSeparators(), TVekSeparatorStyle::essNone);
    EXPECT_EQ(E->text(), "9876543210");
    E->SetShowThousandSeparators(true);
    EXPECT_EQ(E->ThousandSeparators(), TVekSeparatorStyle::essExit);
    EXPECT_TRUE(E->ShowThousandSeparators());
}

TEST_F(PosEditTest, AutoGroupingFollowsEachKeystrokeAndKeepsTheCaretBeforeTheSameDigits) {
    E->SetThousandSeparators(TVekSeparatorStyle::essAuto);
    Focus(E);
    QTest::keyClick(E, Qt::Key_Backspace); // the selected "0"
    const char* After[] = {"1", "12", "123", "1,234", "12,345", "123,456", "1,234,567"};
    for (int I = 0; I < 7; ++I) {
        QTest::keyClick(E, static_cast<char>('1' + I));
        EXPECT_EQ(E->text(), After[I]);
        EXPECT_EQ(E->cursorPosition(), E->text().length());
    }

    // Typing in front of "234,567": a separator appears before the caret, which moves with it.
    E->setCursorPosition(2); // 1,|234,567
    QTest::keyClick(E, '9');
    EXPECT_EQ(E->text(), "19,234,567");
    EXPECT_EQ(E->text().mid(E->cursorPosition()), "234,567");
    E->setCursorPosition(0);
    QTest::keyClick(E, '8');
    EXPECT_EQ(E->text(), "819,234,567");
    EXPECT_EQ(E->text().mid(E->cursorPosition()), "19,234,567");

    // Deleting a digit drops a separator in front of the caret.
    E->setText("1,234");
    E->setCursorPosition(3); // 1,2|34
    QTest::keyClick(E, Qt::Key_Backspace);
    EXPECT_EQ(E->text(), "134");
    EXPECT_EQ(E->cursorPosition(), 1);
    EXPECT_FALSE(E->hasSelectedText());

    // Keys that change nothing leave the text alone.
    E->setText("1234");
    QTest::keyClick(E, Qt::Key_Left);
    EXPECT_EQ(E->text(), "1234");
}

TEST_F(PosEditTest, ZeroPadFillsToMaxLengthWithTheSignInFront) {
    E->SetMaxLength(5);
    E->SetZeroPad(true);
    E->SetAsInt64(42);
    EXPECT_EQ(E->text(), "00042");
    E->SetShowPosSign(true);
    EXPECT_EQ(E->text(), "+0042");
    EXPECT_EQ(E->AsInt64(), 42);
    E->SetAsInt64(0); // zero takes no plus sign
    EXPECT_EQ(E->text(), "00000");
    E->SetAsInt64(-7);
    EXPECT_EQ(E->text(), "-0007");
    // A blank zero stays blank.
    E->SetBlankWhenZero(true);
    E->SetAsInt64(0);
    EXPECT_EQ(E->text(), "");
    // Without a length limit there is nothing to pad to.
    E->SetBlankWhenZero(false);
    E->SetMaxLength(0);
    E->SetAsInt64(42);
    EXPECT_EQ(E->text(), "+42");
}

TEST_F(PosEditTest, PlusKeyRules) {
    Focus(E);
    QTest::keyClick(E, Qt::Key_Backspace);
    ASSERT_EQ(E->text(), "");
    QTest::keyClick(E, '+');
    EXPECT_EQ(E->text(), "") << "swallowed in an empty edit";
    EXPECT_TRUE(E->isModified());

    E->SetShowPosSign(true);
    E->setText("");
    QTest::keyClick(E, '+');
    EXPECT_EQ(E->text(), "+") << "typed in an empty edit with ShowPosSign";

    // With a text, the selection goes first and the rest is shown again as a positive value.
    E->SetShowPosSign(false);
    E->setText("123");
    E->setSelection(1, 2);
    QTest::keyClick(E, '+');
    EXPECT_EQ(E->text(), "1");
    E->SetShowPosSign(true);
    E->setText("123");
    E->setCursorPosition(3);
    QTest::keyClick(E, '+');
    EXPECT_EQ(E->text(), "+123");

    // A null edit becomes an empty, non-null one.
    E->SetShowPosSign(false);
    QTest::keyClick(E, 'n', Qt::ControlModifier);
    ASSERT_TRUE(E->Null());
    QTest::keyClick(E, '+');
    EXPECT_FALSE(E->Null());
    EXPECT_EQ(E->text(), "");

    // Without sign toggling "+" is an ordinary character.
    E->SetUseSignToggling(false);
    E->setText("12");
    E->setCursorPosition(0);
    QTest::keyClick(E, '+');
    EXPECT_EQ(E->text(), "+12");
}

TEST_F(PosEditTest, OnlyDigitsPlusAndTheThousandsSeparatorCanBeTyped) {
    Focus(E);
    QTest::keyClick(E, Qt::Key_Backspace);
    QTest::keyClicks(E, "1-2.3a,4 5");
    EXPECT_EQ(E->text(), "123,45");
    E->SetAllowThouSepInput(false);
    E->setText("");
    QTest::keyClicks(E, "1,2");
    EXPECT_EQ(E->text(), "12");
}

TEST_F(PosEditTest, PastedAndDroppedTextKeepsOnlyTheCharactersThatCanBeTyped) {
    const auto Drop = [this](const QString& Text) {
        QMimeData Data;
        Data.setText(Text);
        const QPoint At(E->width() - 4, E->height() / 2);
        QDragEnterEvent Enter(At, Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(E, &Enter);
        QDropEvent Event(QPointF(At), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(E, &Event);
    };
    Drop("abc");
    EXPECT_EQ(E->text(), "0");
    Drop("4a2");
    EXPECT_EQ(E->text(), "042");
    EXPECT_EQ(E->AsInt64(), 42);

    E->SetNull(true);
    Drop("abc");
    EXPECT_TRUE(E->Null()) << "nothing acceptable leaves null on";

    QApplication::clipboard()->setText("x7");
    Focus(E);
    E->selectAll();
    QTest::keyClick(E, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(E->Null());
    EXPECT_EQ(E->text(), "7");
}

TEST_F(PosEditTest, CustomSeparatorsApplyToTypingParsingAndDisplay) {
    E->SetAsInt64(1234567);
    E->SetCustomThousands(QChar('.'));
    E->SetThousandSeparators(TVekSeparatorStyle::essExit);
    EXPECT_EQ(E->text(), "1,234,567") << "the custom character waits for CustomSeparators";
    E->SetCustomSeparators(true);
    EXPECT_EQ(E->text(), "1.234.567");
    EXPECT_EQ(E->AsInt64(), 1234567);

    Focus(E);
    QTest::keyClick(E, Qt::Key_Backspace);
    QTest::keyClicks(E, "9.8,7");
    EXPECT_EQ(E->text(), "9.87");
    Focus(Other);
    EXPECT_EQ(E->text(), "987");
    EXPECT_EQ(E->AsInt64(), 987);
    // The regional separators are untouched outside the edit's own work.
    EXPECT_EQ(ThousandSeparator, ',');
    EXPECT_EQ(DecimalSeparator, '.');

    // Changing the character re-reads the text with the old one.
    E->SetAsInt64(55555);
    E->SetCustomThousands(QChar(' '));
    EXPECT_EQ(E->text(), "55 555");
    E->SetCustomSeparators(false);
    EXPECT_EQ(E->text(), "55,555");
}

TEST_F(PosEditTest, SignChangesAreReported) {
    int Changes = 0;
    E->SetOnSignChange([&](QObject* Sender) {
        EXPECT_EQ(Sender, E);
        ++Changes;
    });
    E->SetAsInt64(5);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(E->Sign(), 1);
    E->SetAsInt64(9);
    EXPECT_EQ(Changes, 1);
    E->SetAsInt64(0);
    EXPECT_EQ(Changes, 2);
    EXPECT_EQ(E->Sign(), 0);
}

TEST_F(PosEditTest, BoundsOnExitShowTheMessageAndTakeTheFocusBack) {
    E->SetBoundsEnabled(true);
    E->SetBoundLower(10);
    E->SetBoundUpper(500);

    TypeAndLeave("50");
    QTest::qWait(20);
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(Other->hasFocus());

    struct TCase {
        const char* Typed;
        const char* Message;
    };
    const TCase Cases[] = {
        {"5", "Your entered Value is below the acceptable limit of 10"},
        {"501", "Your entered Value is above the acceptable limit of 500"},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Messages.clear();
        Focus(E);
        QTest::keyClicks(E, C.Typed);
        Other->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_TRUE(Messages[0].IsError);
        EXPECT_EQ(Messages[0].Text, C.Message);
        QTest::qWait(20);
        EXPECT_TRUE(E->hasFocus());
        EXPECT_EQ(E->text(), C.Typed) << "the value is kept";
        E->SetAsInt64(100);
        Focus(Other);
    }

    // With the event assigned, the event is told instead and the focus moves on.
    Messages.clear();
    std::vector<TVekBoundsValidationType> Reported;
    E->SetOnBoundsError([&](QObject* Sender, const QString& Value, TVekBoundsValidationType T) {
        EXPECT_EQ(Sender, E);
        EXPECT_EQ(Value, "7");
        Reported.push_back(T);
    });
    TypeAndLeave("7");
    QTest::qWait(20);
    EXPECT_TRUE(Messages.empty());
    ASSERT_EQ(Reported.size(), 1u);
    EXPECT_EQ(Reported[0], TVekBoundsValidationType::evtBelowLower);
    EXPECT_TRUE(Other->hasFocus());
}

} // namespace
