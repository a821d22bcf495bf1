// The window's layout and look: sizes from the paper rules, the frame on a low screen, the
// title-bar buttons and pictures of both button looks.
#include "CalcWindowFixture.h"

#include <QDir>
#include <QWindow>

namespace {

// Saves a picture of the window when VEKCALC_GRAB_DIR names a folder, for a person to look at.
void SavePicture(QWidget& Window, const QString& Name) {
    const QString Folder = qEnvironmentVariable("VEKCALC_GRAB_DIR");
    if (Folder.isEmpty()) return;
    QDir().mkpath(Folder);
    Window.grab().save(QDir(Folder).filePath(Name));
}

TEST_F(CalcWindowTest, DefaultLookFitsThePaperAndTheKeypad) {
    // Item height 16 for the 8-point paper font: eight and a half lines plus one pixel of paper.
    EXPECT_EQ(Form->width(), 225);
    EXPECT_EQ(Form->height(), 300 + 16 * 8 + 8 + 1);
    SavePicture(*Form, "calculator-default.png");
}

TEST_F(CalcWindowTest, HidingThePaperLeavesTheKeypad) {
    Form->SetPaperVisible(false);
    EXPECT_EQ(Form->height(), 300);
    Form->SetPaperVisible(true);
    EXPECT_EQ(Form->height(), 437);
}

TEST_F(CalcWindowTest, PlainButtonsLook) {
    Stop();
    {
        std::ofstream(Config.Path() + "/VekCalc/" + vekcalc::ConfigUser + ".cfg")
            << "[Properties]\nXP Buttons=0\nInitial=0\n";
    }
    Start();
    Type("12+3=");
    SavePicture(*Form, "calculator-plain-buttons.png");
    EXPECT_EQ(Display(), "15.00");
}

TEST_F(CalcWindowTest, LowScreenLeavesRoomForTheFrameAndTheMemoryDisplay) {
    // About 430 pixels: the list would just fit if the frame were not counted.
    Stop();
    platform::OverrideScreenHeight(430);
    Start();
    const int Frame = Form->frameGeometry().height() - Form->height();
    ASSERT_GT(Frame, 0);
    const int FullList = 16 * 8 + 8 + 1;
    EXPECT_LT(Find<QWidget>("PaperPanel")->height(), FullList);
    // Measured from the top of the frame, the memory display ends on the screen.
    auto* Memory = Find<QWidget>("MemoryDisplay");
    const int Bottom = Memory->mapTo(Form.get(), QPoint(0, Memory->height())).y() +
                       (Form->geometry().top() - Form->frameGeometry().top());
    EXPECT_LE(Bottom, 430);
}

TEST_F(CalcWindowTest, FixedSizeWindowAsksForMinimiseAndCloseButNoMaximise) {
    for (const Qt::WindowFlags Flags : {Form->windowFlags(), Form->windowHandle()->flags()}) {
        EXPECT_TRUE(Flags & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(Flags & Qt::WindowMaximizeButtonHint);
        EXPECT_FALSE(Flags & Qt::WindowFullscreenButtonHint);
    }
    EXPECT_EQ(Form->minimumSize(), Form->maximumSize());
}

} // namespace
