// The window's layout and look: sizes from the paper rules, the frame on a low screen, the
// title-bar buttons, pictures of both button looks and the latched modifier keys.
#include "CalcWindowFixture.h"

#include "LumoColorSets.h"
#include "LumoQtColors.h"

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

TEST_F(CalcWindowTest, ResizableWindowAsksForMinimiseMaximiseAndClose) {
    for (const Qt::WindowFlags Flags : {Form->windowFlags(), Form->windowHandle()->flags()}) {
        EXPECT_TRUE(Flags & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(Flags & Qt::WindowMaximizeButtonHint);
        EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(Flags & Qt::WindowFullscreenButtonHint);
    }
    EXPECT_LT(Form->minimumSize().width(), Form->maximumSize().width());
    EXPECT_LT(Form->minimumSize().height(), Form->maximumSize().height());
}

TEST_F(CalcWindowTest, ZoomedLook) {
    // A long value and memory in a larger calculator font, at the smallest and largest zoom.
    Stop();
    EditSettings({{"DispFontSize", "14"}});
    Start();
    Type("246913578025");
    Click("MemoryAddBtn");
    Type("+0.5=");
    SavePicture(*Form, "calculator-zoom-100.png");
    for (int Step = 0; Step < 6; ++Step)
        Key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(Form->Zoom(), 300);
    SavePicture(*Form, "calculator-zoom-300.png");
    Form->resize(1000, 1500);
    SavePicture(*Form, "calculator-zoom-300-large.png");
    Key(Qt::Key_0, Qt::ControlModifier);
    Form->resize(300, 800);
    SavePicture(*Form, "calculator-tall.png");
}

struct LatchedLookCase {
    const char* Name;
    bool XPButtons;
    bool Dark;
};

void PrintTo(const LatchedLookCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CalcWindowLatchedLookTest : public CalcWindowTest,
                                  public ::testing::WithParamInterface<LatchedLookCase> {};

int Distance(const QColor& A, const QColor& B) {
    return std::abs(A.red() - B.red()) + std::abs(A.green() - B.green()) +
           std::abs(A.blue() - B.blue());
}

TEST_P(CalcWindowLatchedLookTest, LatchedModifierKeysStandOutAndStayReadable) {
    const LatchedLookCase& Case = GetParam();
    Stop();
    EditSettings({{"XP Buttons", Case.XPButtons ? "1" : "0"}});
    Start();
    // A palette made from a dark button colour: light text on dark faces.
    if (Case.Dark) Form->setPalette(QPalette(QColor(53, 53, 53)));
    Click("InvBtn");
    Click("HypBtn");
    SavePicture(*Form, QString("calculator-latched-%1.png").arg(Case.Name));

    vekcalc::TVekCalcButton* Inv = Find("InvBtn");
    vekcalc::TVekCalcButton* Rad = Find("RadBtn"); // the same kind of key, up
    EXPECT_EQ(Inv->LatchedColor(), DM->UICtrl.ColorSet()->FocusColor());
    const QImage Latched = Inv->grab().toImage();
    const QImage Up = Rad->grab().toImage();
    // A corner of the face, clear of the caption and inside any frame.
    const QPoint Face(5, 5);
    EXPECT_EQ(Latched.pixelColor(Face).name(), Inv->LatchedFaceColor().name());
    EXPECT_GE(Distance(Latched.pixelColor(Face), Up.pixelColor(Face)), 90);

    // The caption is drawn in a colour that stands out from the latched face.
    const QColor Caption = Inv->CaptionColor();
    EXPECT_GE(Distance(Caption, Inv->LatchedFaceColor()), 300);
    int CaptionPixels = 0;
    for (int Y = 0; Y < Latched.height(); ++Y)
        for (int X = 0; X < Latched.width(); ++X)
            if (Distance(Latched.pixelColor(X, Y), Caption) < 60) ++CaptionPixels;
    EXPECT_GT(CaptionPixels, 20);

    // Released, it looks like the other keys again.
    Click("InvBtn");
    EXPECT_EQ(Inv->grab().toImage().pixelColor(Face).name(), Up.pixelColor(Face).name());
}

INSTANTIATE_TEST_SUITE_P(Looks, CalcWindowLatchedLookTest,
                         ::testing::Values(LatchedLookCase{"Themed", true, false},
                                           LatchedLookCase{"Plain", false, false},
                                           LatchedLookCase{"ThemedDark", true, true},
                                           LatchedLookCase{"PlainDark", false, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
