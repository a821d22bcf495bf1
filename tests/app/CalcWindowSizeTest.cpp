// The window's size and zoom: resizing scales the keypad and gives extra height to the paper,
// the zoom keys step the whole window, the displays never cut a digit, and size and zoom come
// back in the next run.
#include "CalcWindowFixture.h"

#include "LumoSpinEdit.h"
#include "VekCalcScale.h"

#include <QFontMetricsF>

namespace {

using vekcalc::TVekCalcDisplay;

// The design window at 100 %: the keypad area and the paper's eight and a half lines.
const QSize DefaultSize(225, 437);

class CalcWindowSizeTest : public CalcWindowTest {
protected:
    // Where a child lies in the window's coordinates.
    QRect InWindow(const QWidget& Child) const {
        return QRect(Child.mapTo(Form.get(), QPoint()), Child.size());
    }

    // The keys, displays and decimal-places box lie inside the window and none covers another;
    // the paper list lies inside too.
    void ExpectLaidOutInside() const {
        std::vector<const QWidget*> Parts;
        for (const QWidget* Key : Form->findChildren<vekcalc::TVekCalcButton*>())
            if (Key->isVisibleTo(Form.get())) Parts.push_back(Key);
        for (const char* Name : {"ValueDisplay", "MemoryDisplay", "DPSpin"})
            Parts.push_back(Find<QWidget>(Name));
        const QRect Window = Form->rect();
        for (std::size_t I = 0; I < Parts.size(); ++I) {
            const QRect Place = InWindow(*Parts[I]);
            EXPECT_TRUE(Window.contains(Place)) << Parts[I]->objectName().toStdString();
            // Not cut off by its panel either.
            EXPECT_TRUE(InWindow(*Parts[I]->parentWidget()).contains(Place))
                << Parts[I]->objectName().toStdString();
            for (std::size_t J = I + 1; J < Parts.size(); ++J)
                EXPECT_FALSE(Place.intersects(InWindow(*Parts[J])))
                    << Parts[I]->objectName().toStdString() << " and "
                    << Parts[J]->objectName().toStdString();
        }
        if (Form->PaperVisible()) {
            EXPECT_TRUE(Window.contains(InWindow(*Paper())));
        }
    }

    // The caption fits the display's text area in the font it is drawn in.
    void ExpectUncut(const char* Name) const {
        const auto* Display = Find<TVekCalcDisplay>(Name);
        const QRect Text = Display->TextRect();
        EXPECT_TRUE(Display->contentsRect().contains(Text)) << Name;
        const QFont Drawn = Display->FittedFont();
        EXPECT_LE(QFontMetricsF(Drawn, Display).horizontalAdvance(Display->Caption()), Text.width())
            << Name << ": " << Display->Caption().toStdString();
        EXPECT_LE(QFontMetricsF(Drawn, Display).height(), Text.height()) << Name;
    }

    // Lines the paper list shows whole.
    int PaperLines() const { return Paper()->viewport()->height() / Paper()->ItemHeight(); }

    void ZoomIn() { Key(Qt::Key_Plus, Qt::ControlModifier); }
};

TEST_F(CalcWindowSizeTest, TodaysSizeIsTheSmallestAndTheWindowGrows) {
    EXPECT_EQ(Form->size(), DefaultSize);
    EXPECT_EQ(Form->minimumSize(), DefaultSize);
    EXPECT_GT(Form->maximumWidth(), 10000);
    EXPECT_GT(Form->maximumHeight(), 10000);
    EXPECT_EQ(PaperLines(), 8);

    // Smaller than the smallest size is not possible.
    Form->resize(100, 200);
    EXPECT_EQ(Form->size(), DefaultSize);
    ExpectLaidOutInside();
}

TEST_F(CalcWindowSizeTest, WidthScalesTheKeypadAndHeightGoesToThePaper) {
    auto* Seven = Find("SevenBtn");
    auto* Value = Find<TVekCalcDisplay>("ValueDisplay");
    const QSize SevenBefore = Seven->size();
    const int FontBefore = Seven->font().pixelSize();
    const int PaperBefore = Find<QWidget>("PaperPanel")->height();

    // Twice as wide and tall enough: everything on the keypad twice as large.
    Form->resize(450, 1000);
    EXPECT_DOUBLE_EQ(Form->LayoutScale(), 2.0);
    EXPECT_EQ(Seven->size(), SevenBefore * 2);
    EXPECT_EQ(Seven->font().pixelSize(), FontBefore * 2);
    EXPECT_EQ(Value->width(), 209 * 2);
    EXPECT_EQ(Value->font().pointSize(), 20);
    EXPECT_EQ(Find<QWidget>("DPSpin")->width(), 57 * 2);
    EXPECT_EQ(Find<QWidget>("PaperPanel")->height(), 1000 - 600);
    EXPECT_GT(PaperLines(), 20);
    ExpectLaidOutInside();

    // Only taller: the keypad stays as it is and the paper takes it all.
    Form->resize(DefaultSize.width(), 900);
    EXPECT_DOUBLE_EQ(Form->LayoutScale(), 1.0);
    EXPECT_EQ(Seven->size(), SevenBefore);
    EXPECT_EQ(Find<QWidget>("PaperPanel")->height(), PaperBefore + 900 - DefaultSize.height());
    ExpectLaidOutInside();

    // Only wider: the keypad grows no taller than the height allows, centred, and the paper
    // widens with the window.
    const int ListBefore = Paper()->width();
    Form->resize(600, DefaultSize.height());
    EXPECT_DOUBLE_EQ(Form->LayoutScale(), 1.0);
    EXPECT_EQ(Paper()->width(), ListBefore + 600 - DefaultSize.width());
    ExpectLaidOutInside();

    // Without the paper the keypad takes the whole window.
    Form->resize(450, 1000);
    Form->SetPaperVisible(false);
    EXPECT_EQ(Form->height(), 600);
    EXPECT_DOUBLE_EQ(Form->LayoutScale(), 2.0);
    ExpectLaidOutInside();
    // And the paper comes back as high as it was.
    Form->SetPaperVisible(true);
    EXPECT_EQ(Form->size(), QSize(450, 1000));
}

// A paper taller than its lines keeps them at the bottom, the newest just above the keypad, as a
// paper roll does; lines above the first are empty paper and no line.
TEST_F(CalcWindowSizeTest, LinesStayAtTheBottomOfATallPaper) {
    Form->resize(DefaultSize.width(), 900);
    Paper()->ClearPaper();
    Type("12+3=");
    const int Last = static_cast<int>(Paper()->model()->rowCount()) - 1;
    const QRect Newest = Paper()->visualRect(Paper()->model()->index(Last, 0));
    EXPECT_EQ(Newest.bottom() / Paper()->ItemHeight(), PaperLines() - 1);
    EXPECT_FALSE(Paper()->indexAt(QPoint(5, 2)).isValid());
    EXPECT_EQ(Paper()->indexAt(Newest.center()).row(), Last);
}

// Zooming in near the bottom of the screen moves the window up, so the keypad stays in reach.
TEST_F(CalcWindowSizeTest, ZoomKeepsTheWindowOnItsScreen) {
    const QRect Desktop = Form->screen()->availableGeometry();
    Form->move(Form->x(), Desktop.bottom() - Form->frameGeometry().height());
    ZoomIn();
    ASSERT_LE(Form->frameGeometry().height(), Desktop.height());
    EXPECT_LE(Form->frameGeometry().bottom(), Desktop.bottom());
    EXPECT_GE(Form->frameGeometry().top(), Desktop.top());
}

TEST_F(CalcWindowSizeTest, ZoomKeysStepTheWholeWindowTo300PercentAndBack) {
    Find<lumo::TVekPosSpinEdit>("DPSpin")->SetValue(18);
    Type("123456.123456789012345678");
    Click("MemoryAddBtn");
    Find<lumo::TVekPosSpinEdit>("DPSpin")->SetValue(2);
    Type("246913578025=");
    ASSERT_EQ(Display(), "246,913,578,025.00");

    auto* Equals = Find("EqualsBtn");
    const int FontAt100 = Equals->font().pixelSize();
    for (const int Zoom : vekcalc::ZoomSteps().subspan(1)) {
        SCOPED_TRACE(Zoom);
        ZoomIn();
        ASSERT_EQ(Form->Zoom(), Zoom);
        const double Scale = Zoom / 100.0;
        EXPECT_EQ(Form->width(), vekcalc::ScaledUp(DefaultSize.width(), Scale));
        EXPECT_GE(Form->LayoutScale(), Scale);
        EXPECT_GE(Equals->width(), static_cast<int>(67 * Scale));
        EXPECT_GE(Equals->font().pixelSize(), static_cast<int>(FontAt100 * Scale));
        EXPECT_GE(Paper()->font().pointSizeF(), 8 * Scale);
        ExpectLaidOutInside();
        ExpectUncut("ValueDisplay");
        ExpectUncut("MemoryDisplay");
    }
    // 18 decimals in the value display too, at the largest zoom.
    Find<lumo::TVekPosSpinEdit>("DPSpin")->SetValue(18);
    Click("MemoryRecall");
    ExpectUncut("ValueDisplay");

    const Lines TrailBefore = Trail();
    ZoomIn();
    EXPECT_EQ(Form->Zoom(), vekcalc::MaxZoom);
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Form->Zoom(), 250);
    Key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Form->Zoom(), 100);
    EXPECT_EQ(Form->size(), DefaultSize);
    EXPECT_EQ(Equals->font().pixelSize(), FontAt100);
    // The keys zoomed and did nothing else.
    EXPECT_EQ(Trail(), TrailBefore);
}

struct ZoomKeyCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int From;
    int To;
    // 12, the key, then 2=: the key zooms and types nothing (122), or types a plus (14).
    const char* Display;
};

void PrintTo(const ZoomKeyCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CalcWindowZoomKeyTest : public CalcWindowSizeTest,
                              public ::testing::WithParamInterface<ZoomKeyCase> {};

TEST_P(CalcWindowZoomKeyTest, KeyZoomsWithoutTypingIntoTheCalculator) {
    const ZoomKeyCase& Case = GetParam();
    Form->SetZoom(Case.From);
    Type("12");
    Key(Case.Key, Case.Modifiers);
    EXPECT_EQ(Form->Zoom(), Case.To);
    Type("2=");
    EXPECT_EQ(Display(), Case.Display);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CalcWindowZoomKeyTest,
    ::testing::Values(
        ZoomKeyCase{"CtrlPlus", Qt::Key_Plus, Qt::ControlModifier, 100, 125, "122.00"},
        ZoomKeyCase{"CtrlShiftPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 100,
                    125, "122.00"},
        ZoomKeyCase{"CtrlKeypadPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 175,
                    200, "122.00"},
        ZoomKeyCase{"CtrlEquals", Qt::Key_Equal, Qt::ControlModifier, 200, 250, "122.00"},
        ZoomKeyCase{"CtrlMinus", Qt::Key_Minus, Qt::ControlModifier, 150, 125, "122.00"},
        ZoomKeyCase{"CtrlKeypadMinus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 300,
                    250, "122.00"},
        ZoomKeyCase{"CtrlMinusAt100", Qt::Key_Minus, Qt::ControlModifier, 100, 100, "122.00"},
        ZoomKeyCase{"CtrlZero", Qt::Key_0, Qt::ControlModifier, 250, 100, "122.00"},
        // A zoom between the steps, from an edited settings file, goes to the next step.
        ZoomKeyCase{"CtrlPlusBetweenSteps", Qt::Key_Plus, Qt::ControlModifier, 130, 150, "122.00"},
        ZoomKeyCase{"CtrlMinusBetweenSteps", Qt::Key_Minus, Qt::ControlModifier, 130, 125,
                    "122.00"},
        // Without Ctrl, or with AltGr, the key types as ever.
        ZoomKeyCase{"PlainPlus", Qt::Key_Plus, Qt::NoModifier, 100, 100, "14.00"},
        ZoomKeyCase{"AltGrPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier, 100, 100,
                    "14.00"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(CalcWindowSizeTest, SizeAndZoomComeBackInTheNextRun) {
    ZoomIn();
    ZoomIn();
    Form->resize(400, 1000);
    Restart();
    EXPECT_EQ(Setting("Zoom"), "150");
    EXPECT_EQ(Setting("Window Width"), "400");
    EXPECT_EQ(Setting("Window Height"), "1000");
    EXPECT_EQ(Form->Zoom(), 150);
    EXPECT_EQ(Form->size(), QSize(400, 1000));
    EXPECT_EQ(Form->minimumWidth(), vekcalc::ScaledUp(DefaultSize.width(), 1.5));
    ExpectLaidOutInside();
}

struct StoredSizeCase {
    const char* Name;
    const char* Width;
    const char* Height;
    const char* Zoom;
    int ExpectedZoom;
    // The size expected, or 0 for the smallest at the zoom, -1 for the screen's.
    int ExpectedWidth;
    int ExpectedHeight;
};

void PrintTo(const StoredSizeCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class CalcWindowStoredSizeTest : public CalcWindowSizeTest,
                                 public ::testing::WithParamInterface<StoredSizeCase> {};

TEST_P(CalcWindowStoredSizeTest, StoredSizeIsFittedBetweenTheSmallestAndTheScreen) {
    const StoredSizeCase& Case = GetParam();
    Stop();
    EditSettings(
        {{"Window Width", Case.Width}, {"Window Height", Case.Height}, {"Zoom", Case.Zoom}});
    Start();
    EXPECT_EQ(Form->Zoom(), Case.ExpectedZoom);
    const QSize Frame = Form->frameGeometry().size() - Form->size();
    const QSize Screen = QSize(QGuiApplication::primaryScreen()->geometry().width(), 1080) - Frame;
    const auto Expected = [](int Value, int Smallest, int ScreenSide) {
        return Value == 0 ? Smallest : Value < 0 ? ScreenSide : Value;
    };
    EXPECT_EQ(Form->width(), Expected(Case.ExpectedWidth, Form->minimumWidth(), Screen.width()));
    EXPECT_EQ(Form->height(),
              Expected(Case.ExpectedHeight, Form->minimumHeight(), Screen.height()));
    ExpectLaidOutInside();
}

INSTANTIATE_TEST_SUITE_P(
    Files, CalcWindowStoredSizeTest,
    ::testing::Values(StoredSizeCase{"Kept", "300", "700", "125", 125, 300, 700},
                      StoredSizeCase{"TooSmall", "100", "100", "100", 100, 0, 0},
                      StoredSizeCase{"TooSmallForTheZoom", "300", "700", "250", 250, 0, 0},
                      StoredSizeCase{"LargerThanTheScreen", "30000", "30000", "100", 100, -1, -1},
                      StoredSizeCase{"Malformed", "wide", "-5", "many", 100, 0, 0},
                      StoredSizeCase{"ZoomOutOfRange", "300", "700", "400", 100, 300, 700},
                      StoredSizeCase{"ZoomTooSmall", "300", "700", "50", 100, 300, 700}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
