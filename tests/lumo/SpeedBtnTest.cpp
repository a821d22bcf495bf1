// Auto-repeat of the speed button, driven by a test clock so every count is exact.
#include "LumoButtons.h"

#include "WidgetWindowTest.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>

using namespace lumo;

namespace {

std::uint32_t FakeNow = 0;
std::uint32_t FakeTick() {
    return FakeNow;
}

class SpeedBtnTest : public testsupport::WidgetWindowTest {
protected:
    void SetUp() override {
        FakeNow = 1000;
        TVekSpeedBtn::SetTickSourceForTesting(&FakeTick);
        Window->resize(200, 200);
        Btn = new TVekSpeedBtn(Window.get());
        Btn->setGeometry(50, 50, 20, 20);
        Btn->SetOnClick([this] { ++Clicks; });
        ASSERT_NO_FATAL_FAILURE(ShowExposed());
    }
    void TearDown() override {
        // QTest remembers held buttons across tests; leave none held.
        if (Held) QTest::mouseRelease(Window.get(), Qt::LeftButton, {}, QPoint(150, 150));
        TVekSpeedBtn::SetTickSourceForTesting(nullptr);
    }

    void Press() {
        QTest::mousePress(Btn, Qt::LeftButton);
        Held = true;
    }
    void Release(QPoint Pos = QPoint()) {
        QTest::mouseRelease(Btn, Qt::LeftButton, {}, Pos);
        Held = false;
    }
    void MoveTo(QPoint Pos) { QTest::mouseMove(Btn, Pos); }
    // Moves the test clock to At (milliseconds after the press at 1000) and lets the repeat
    // timer run; it wakes within 25 ms whatever the interval.
    void ClockAt(std::uint32_t At) {
        FakeNow = 1000 + At;
        QTest::qWait(60);
    }

    TVekSpeedBtn* Btn = nullptr;
    int Clicks = 0;
    bool Held = false;
};

const QPoint OffButton(-40, -40);

TEST_F(SpeedBtnTest, DefaultsAreNotRepeatingWith400ms) {
    EXPECT_EQ(Btn->Interval(), 400u);
    EXPECT_FALSE(Btn->Repeatable());
    EXPECT_EQ(Btn->focusPolicy(), Qt::NoFocus);
}

TEST_F(SpeedBtnTest, NotRepeatableClicksOnceAtRelease) {
    Press();
    ClockAt(1000);
    EXPECT_EQ(Clicks, 0);
    EXPECT_FALSE(Btn->Repeating());
    Release();
    EXPECT_EQ(Clicks, 1);
}

TEST_F(SpeedBtnTest, HeldOneSecondRepeatsTwiceThenClicksAtRelease) {
    Btn->SetRepeatable(true);
    QSignalSpy Spy(Btn, &QAbstractButton::clicked);
    Press();
    EXPECT_TRUE(Btn->Repeating());
    ClockAt(400); // the interval must be exceeded, not just reached
    EXPECT_EQ(Clicks, 0);
    ClockAt(401);
    EXPECT_EQ(Clicks, 1);
    ClockAt(801); // the next interval counts from the repeat
    EXPECT_EQ(Clicks, 1);
    ClockAt(802);
    EXPECT_EQ(Clicks, 2);
    ClockAt(1000);
    EXPECT_EQ(Clicks, 2);
    Release();
    EXPECT_EQ(Clicks, 3);
    EXPECT_EQ(Spy.count(), 3);
    EXPECT_FALSE(Btn->Repeating());
    ClockAt(2000);
    EXPECT_EQ(Clicks, 3);
}

TEST_F(SpeedBtnTest, PressShorterThanIntervalGivesOnlyReleaseClick) {
    Btn->SetRepeatable(true);
    Press();
    ClockAt(300);
    Release();
    EXPECT_EQ(Clicks, 1);
}

TEST_F(SpeedBtnTest, ReleaseOutsideKeepsRepeatsButGivesNoReleaseClick) {
    Btn->SetRepeatable(true);
    Press();
    ClockAt(401);
    EXPECT_EQ(Clicks, 1);
    MoveTo(OffButton);
    Release(OffButton);
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Btn->Repeating());
}

TEST_F(SpeedBtnTest, MovingOffPausesAndRestartsTheInterval) {
    Btn->SetRepeatable(true);
    Press();
    ClockAt(100);
    MoveTo(OffButton);
    EXPECT_FALSE(Btn->isDown());
    ClockAt(401); // due, but the button is not drawn down: no click, interval restarts
    EXPECT_EQ(Clicks, 0);
    EXPECT_TRUE(Btn->Repeating());
    MoveTo(QPoint(10, 10));
    EXPECT_TRUE(Btn->isDown());
    ClockAt(801);
    EXPECT_EQ(Clicks, 0);
    ClockAt(802);
    EXPECT_EQ(Clicks, 1);
    Release();
    EXPECT_EQ(Clicks, 2);
}

TEST_F(SpeedBtnTest, TickCounterWrapAround) {
    Btn->SetRepeatable(true);
    FakeNow = 0xFFFFFF00u;
    QTest::mousePress(Btn, Qt::LeftButton);
    Held = true;
    FakeNow = 0x90; // 400 ms later, across the wrap
    QTest::qWait(60);
    EXPECT_EQ(Clicks, 0);
    FakeNow = 0x91;
    QTest::qWait(60);
    EXPECT_EQ(Clicks, 1);
    Release();
    EXPECT_EQ(Clicks, 2);
}

TEST_F(SpeedBtnTest, HandlerDeletingTheButtonEndsTheRepeat) {
    Btn->SetRepeatable(true);
    QPointer<TVekSpeedBtn> Guard(Btn);
    Btn->SetOnClick([this] {
        ++Clicks;
        delete Btn;
    });
    Press();
    ClockAt(401);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Guard.isNull());
    ClockAt(1500);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(SpeedBtnTest, DisablingWhileHeldEndsTheRepeat) {
    Btn->SetRepeatable(true);
    Press();
    ClockAt(401);
    EXPECT_EQ(Clicks, 1);
    Btn->setEnabled(false);
    EXPECT_FALSE(Btn->Repeating());
    ClockAt(1500);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(SpeedBtnTest, ClickRaisesTheClickWithoutPressing) {
    QSignalSpy Spy(Btn, &QAbstractButton::clicked);
    Btn->Click();
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Spy.count(), 1);
    EXPECT_FALSE(Btn->isDown());
}

TEST_F(SpeedBtnTest, RepeatsWithTheSteadyClock) {
    TVekSpeedBtn::SetTickSourceForTesting(nullptr);
    Btn->SetRepeatable(true);
    Btn->SetInterval(30);
    Press();
    QTest::qWait(200);
    const int Repeats = Clicks;
    Release();
    // At most one repeat per 31 ms; at least one, since 200 ms passed with the timer running.
    EXPECT_GE(Repeats, 1);
    EXPECT_LE(Repeats, 6);
    EXPECT_EQ(Clicks, Repeats + 1);
}

} // namespace
