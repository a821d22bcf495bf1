// The paper trail list: filling from the bottom, clearing, copying through the real clipboard,
// how a line is drawn, and the heights the window lays the paper area out with.
#include "LumoQtColors.h"
#include "PaperTrailList.h"
#include "PaperTrailModel.h"

#include "CaseNames.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using vekcalc::TPaperTrailList;

class PaperTrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        List = std::make_unique<TPaperTrailList>();
        List->ClearPaper();
    }

    // Sizes the list as the window does (eight and a half items) and shows it.
    void ShowAtPaperHeight() {
        List->resize(178, vekcalc::PaperListHeightFor(List->ItemHeight()));
        List->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(List.get()));
    }

    QStringList Lines() const {
        QStringList Result;
        for (int I = 0; I < List->Count(); ++I)
            Result << List->Line(I);
        return Result;
    }

    std::unique_ptr<TPaperTrailList> List;
};

TEST_F(PaperTrailTest, FillsFromTheBottomUntilNoFillerIsLeft) {
    EXPECT_EQ(Lines(), QStringList(8, QString()));
    EXPECT_EQ(List->SelectedIndex(), -1);

    QStringList Added;
    for (int N = 1; N <= 10; ++N) {
        const QString Text = QString::number(N) + QStringLiteral(".00");
        List->AddPaperLine(Text);
        Added << Text;
        const int Fillers = std::max(0, 8 - N);
        QStringList Expected = QStringList(Fillers, QString()) + Added;
        ASSERT_EQ(Lines(), Expected) << "after " << N << " lines";
        EXPECT_EQ(List->SelectedIndex(), List->Count() - 1) << "after " << N << " lines";
    }
    EXPECT_FALSE(Lines().contains(QString()));
}

TEST_F(PaperTrailTest, EmptyLinesOnlyDisplaceLeadingFillers) {
    // While fillers lead, an empty line takes one's place: the count stays eight.
    List->AddPaperLine(QString());
    EXPECT_EQ(List->Count(), 8);

    for (int N = 0; N < 8; ++N)
        List->AddPaperLine(QStringLiteral("x"));
    ASSERT_EQ(List->Count(), 8);
    // The first line is real now, so an empty one is kept, and so is the next real line's
    // predecessor.
    List->AddPaperLine(QString());
    List->AddPaperLine(QStringLiteral("y"));
    EXPECT_EQ(List->Count(), 10);
    EXPECT_EQ(List->Line(8), QString());
    EXPECT_EQ(List->Line(9), QStringLiteral("y"));
}

TEST_F(PaperTrailTest, ClearPaperLeavesExactlyEightEmptyLines) {
    for (int N = 0; N < 30; ++N)
        List->AddPaperLine(QString::number(N));
    List->ClearPaper();
    EXPECT_EQ(Lines(), QStringList(8, QString()));
    EXPECT_EQ(List->SelectedIndex(), -1);
    // It fills from the bottom again.
    List->AddPaperLine(QStringLiteral("5.00"));
    EXPECT_EQ(List->Line(7), QStringLiteral("5.00"));
    EXPECT_EQ(List->Line(0), QString());
}

TEST_F(PaperTrailTest, CopyAllPutsEveryLineWithCrLfOnTheClipboard) {
    QClipboard* Clipboard = QGuiApplication::clipboard();
    Clipboard->setText(QStringLiteral("before"));
    List->CopyAll();
    EXPECT_EQ(Clipboard->text(), QString(QStringLiteral("\r\n")).repeated(8));

    List->AddPaperLine(QStringLiteral("1,234.00"));
    List->AddPaperLine(QStringLiteral("+"));
    List->CopyAll();
    EXPECT_EQ(Clipboard->text(),
              QString(QStringLiteral("\r\n")).repeated(6) + QStringLiteral("1,234.00\r\n+\r\n"));
}

TEST_F(PaperTrailTest, CopySelectedCopiesTheSelectedLineOnly) {
    QClipboard* Clipboard = QGuiApplication::clipboard();
    Clipboard->setText(QStringLiteral("before"));
    List->CopySelected(); // nothing selected after a clear
    EXPECT_EQ(Clipboard->text(), QStringLiteral("before"));

    List->AddPaperLine(QStringLiteral("12.50"));
    List->AddPaperLine(QStringLiteral("="));
    List->CopySelected();
    EXPECT_EQ(Clipboard->text(), QStringLiteral("="));

    List->SetSelectedIndex(6);
    List->CopySelected();
    EXPECT_EQ(Clipboard->text(), QStringLiteral("12.50"));

    List->SetSelectedIndex(-1);
    Clipboard->setText(QStringLiteral("kept"));
    List->CopySelected();
    EXPECT_EQ(Clipboard->text(), QStringLiteral("kept"));
}

TEST_F(PaperTrailTest, ShiftAndCtrlSelectSeveralLinesAndCopySelectedJoinsThem) {
    for (int N = 0; N < 30; ++N)
        List->AddPaperLine(QString::number(N));
    ShowAtPaperHeight();
    List->setFocus();
    // From the first line to the last: the first has scrolled out of view above by then.
    QTest::keyClick(List.get(), Qt::Key_Home);
    QTest::keyClick(List.get(), Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(List->TopIndex(), List->Count() - 8);
    EXPECT_EQ(List->SelectedRows().size(), 30u);
    QTest::keyClick(List.get(), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(List->SelectedRows().size(), 29u);

    // Ctrl+click takes one line out; the copy keeps the list's order, joined by CR LF.
    const QRect Line27 = List->visualRect(List->PaperModel()->index(27));
    QTest::keyClick(List.get(), Qt::Key_End);
    QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, Line27.center());
    QTest::keyClick(List.get(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(List.get(), Qt::Key_Down, Qt::ShiftModifier);
    const QRect Line28 = List->visualRect(List->PaperModel()->index(28));
    QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::ControlModifier, Line28.center());
    EXPECT_EQ(List->SelectedRows(), (std::vector<int>{27, 29}));
    List->CopySelected();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("27\r\n29"));

    // A new line is selected alone, as always, though Ctrl was down last.
    List->AddPaperLine(QStringLiteral("30"));
    EXPECT_EQ(List->SelectedRows(), std::vector<int>{30});
}

TEST_F(PaperTrailTest, WrittenLinesLeaveOutOnlyTheLeadingFillers) {
    EXPECT_EQ(List->WrittenLines(), QStringList());
    List->AddPaperLine(QStringLiteral("a"));
    List->AddPaperLine(QString());
    List->AddPaperLine(QStringLiteral("b"));
    List->AddPaperLine(QStringLiteral("c"));
    // An empty line after the first written one is part of the tape.
    const QStringList Tape{"a", "", "b", "c"};
    EXPECT_EQ(List->WrittenLines(), Tape);
    List->selectAll();
    EXPECT_EQ(List->SelectedRows().size(), 8u);
    EXPECT_EQ(List->SelectedWrittenLines(), Tape);
}

TEST_F(PaperTrailTest, ClickingALineSelectsIt) {
    for (int N = 0; N < 20; ++N)
        List->AddPaperLine(QString::number(N));
    ShowAtPaperHeight();
    const int Row = List->Count() - 3;
    const QRect Rect = List->visualRect(List->PaperModel()->index(Row));
    ASSERT_TRUE(List->viewport()->rect().contains(Rect.center()));
    QTest::mouseClick(List->viewport(), Qt::LeftButton, Qt::NoModifier, Rect.center());
    EXPECT_EQ(List->SelectedIndex(), Row);
    List->CopySelected();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("17"));
}

TEST_F(PaperTrailTest, ArrowAndPageKeysMoveTheSelection) {
    for (int N = 0; N < 30; ++N)
        List->AddPaperLine(QString::number(N));
    ShowAtPaperHeight();
    List->setFocus();
    const int Last = List->Count() - 1;
    QTest::keyClick(List.get(), Qt::Key_Up);
    EXPECT_EQ(List->SelectedIndex(), Last - 1);
    QTest::keyClick(List.get(), Qt::Key_PageUp);
    EXPECT_EQ(List->SelectedIndex(), Last - 1 - 8);
    QTest::keyClick(List.get(), Qt::Key_Home);
    EXPECT_EQ(List->SelectedIndex(), 0);
    EXPECT_EQ(List->TopIndex(), 0);
    QTest::keyClick(List.get(), Qt::Key_Up); // stays on the first line
    EXPECT_EQ(List->SelectedIndex(), 0);
    QTest::keyClick(List.get(), Qt::Key_PageDown);
    EXPECT_EQ(List->SelectedIndex(), 8);
    QTest::keyClick(List.get(), Qt::Key_End);
    EXPECT_EQ(List->SelectedIndex(), Last);
    EXPECT_EQ(List->TopIndex(), List->Count() - 8);
    // Typed characters are the calculator's, not a search of the trail.
    QTest::keyClick(List.get(), Qt::Key_1);
    EXPECT_EQ(List->SelectedIndex(), Last);
}

TEST_F(PaperTrailTest, NewLinesScrollIntoViewWithTheSpareHalfLineBelow) {
    ShowAtPaperHeight();
    EXPECT_FALSE(List->verticalScrollBar()->isVisible());
    for (int N = 0; N < 50; ++N)
        List->AddPaperLine(QString::number(N));
    QCoreApplication::processEvents();
    // Scrolling goes by whole items: the last one sits fully in view as the eighth.
    EXPECT_EQ(List->TopIndex(), List->Count() - 8);
    const QRect Last = List->visualRect(List->PaperModel()->index(List->Count() - 1));
    EXPECT_EQ(Last.top(), 7 * List->ItemHeight());
    EXPECT_LE(Last.bottom(), List->viewport()->height() - 1);
    EXPECT_TRUE(List->verticalScrollBar()->isVisible());
}

// The colour of the pixel at X, Y in Image, without alpha.
QRgb Pixel(const QImage& Image, int X, int Y) {
    return Image.pixel(X, Y) & 0xFFFFFFu;
}

// Bounds of the pixels other than Back within Band; null when there are none.
QRect InkIn(const QImage& Image, const QRect& Band, QRgb Back) {
    QRect Ink;
    for (int Y = Band.top(); Y <= Band.bottom(); ++Y)
        for (int X = Band.left(); X <= Band.right(); ++X)
            if (Pixel(Image, X, Y) != Back) Ink |= QRect(X, Y, 1, 1);
    return Ink;
}

TEST_F(PaperTrailTest, DrawsLinesRightAlignedTopAlignedAndUnclipped) {
    const lumo::TColor Paper = lumo::RgbColor(255, 255, 224);
    List->SetPaperColour(Paper);
    List->SetPaperFontColour(lumo::clBlack);
    // Whole-pixel glyph advances and no antialiasing, so the ink lands on exact columns.
    QFont Font = List->font();
    Font.setHintingPreference(QFont::PreferFullHinting);
    Font.setStyleStrategy(QFont::NoAntialias);
    List->setFont(Font);
    List->AddPaperLine(QStringLiteral("1,234.00"));
    List->AddPaperLine(QStringLiteral("9,876.54").repeated(30)); // far wider than the list
    List->AddPaperLine(QStringLiteral("="));                     // selected
    ShowAtPaperHeight();
    // Without the keyboard, so no focus ring lies over the lines' ink.
    List->clearFocus();
    QCoreApplication::processEvents();

    const QImage Image = List->viewport()->grab().toImage();
    const QRgb Back = lumo::ColorToQColor(Paper).rgb() & 0xFFFFFFu;
    const QRgb Highlight =
        List->palette().color(QPalette::Active, QPalette::Highlight).rgb() & 0xFFFFFFu;
    const QFontMetrics Metrics(List->font());
    const QFontMetricsF Exact(List->font());
    const QRect Short = List->visualRect(List->PaperModel()->index(5));
    const QRect Long = List->visualRect(List->PaperModel()->index(6));
    const QRect Selected = List->visualRect(List->PaperModel()->index(7));
    ASSERT_EQ(Short.height(), List->ItemHeight());
    const int ItemRight = Short.x() + Short.width(); // one past the last column

    for (const QRect& Item : {Short, Long}) {
        const QString Text = List->Line(List->indexAt(Item.center()).row());
        const int Left = vekcalc::TPaperTrailDelegate::TextLeft(Metrics, Text, ItemRight);
        // The text's advance ends two pixels short of the item's right edge.
        EXPECT_EQ(Left + Metrics.horizontalAdvance(Text), ItemRight - 2);
        // Where that puts the glyphs' ink, baseline one ascent below the item's top.
        const QRectF Glyphs = Exact.tightBoundingRect(Text);
        const QRect Ink = InkIn(Image, Item, Back);
        EXPECT_EQ(Ink.right(), Left + static_cast<int>(std::ceil(Glyphs.right())) - 1)
            << Text.toStdString();
        EXPECT_EQ(Ink.top(),
                  Item.top() + Metrics.ascent() + static_cast<int>(std::floor(Glyphs.top())))
            << Text.toStdString();
    }
    // The long line is not elided: it starts left of the list and its ink reaches column 0.
    EXPECT_LT(vekcalc::TPaperTrailDelegate::TextLeft(Metrics, List->Line(6), ItemRight), 0);
    EXPECT_EQ(InkIn(Image, Long, Back).left(), 0);

    // Filler lines are plain paper; the selected item is filled with the highlight.
    EXPECT_TRUE(InkIn(Image, List->visualRect(List->PaperModel()->index(0)), Back).isNull());
    EXPECT_EQ(Pixel(Image, 1, Short.top() + 1), Back);
    EXPECT_EQ(Pixel(Image, 1, Selected.top()), Highlight);
    EXPECT_EQ(Pixel(Image, 1, Selected.bottom()), Highlight);
    // Below the last item the list's own background shows.
    ASSERT_LT(Selected.bottom() + 1, Image.height());
    EXPECT_EQ(Pixel(Image, 1, Selected.bottom() + 1), Back);
}

TEST_F(PaperTrailTest, SystemColoursKeepTheirValueAndFollowThePalette) {
    List->SetPaperColour(lumo::clInfoBk);
    List->SetPaperFontColour(lumo::clHighlight);
    EXPECT_EQ(List->PaperColour(), lumo::clInfoBk);
    EXPECT_EQ(List->PaperFontColour(), lumo::clHighlight);
    EXPECT_EQ(List->palette().color(QPalette::Base), lumo::ColorToQColor(lumo::clInfoBk));
    EXPECT_EQ(List->palette().color(QPalette::Text), lumo::ColorToQColor(lumo::clHighlight));
}

struct FontCase {
    int PointSize;
    int PixelSize; // 0: given by point size
    int ItemHeight;
};

std::string CaseName(const FontCase& C) {
    return C.PixelSize > 0 ? "Pixels" + std::to_string(C.PixelSize)
                           : "Points" + std::to_string(C.PointSize);
}
void PrintTo(const FontCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class PaperTrailFontTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(PaperTrailFontTest, ItemHeightIsOneAndAHalfFontHeights) {
    const FontCase& C = GetParam();
    QFont Font(QStringLiteral("Arial"));
    if (C.PixelSize > 0)
        Font.setPixelSize(C.PixelSize);
    else
        Font.setPointSize(C.PointSize);
    EXPECT_EQ(TPaperTrailList::ItemHeightForFont(Font), C.ItemHeight);

    TPaperTrailList List;
    ASSERT_EQ(List.logicalDpiY(), 96);
    List.setFont(Font);
    EXPECT_EQ(List.ItemHeight(), C.ItemHeight);
    EXPECT_EQ(List.visualRect(List.PaperModel()->index(0)), QRect()); // no lines yet
    List.ClearPaper();
    EXPECT_EQ(List.visualRect(List.PaperModel()->index(1)).top() -
                  List.visualRect(List.PaperModel()->index(0)).top(),
              C.ItemHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PaperTrailFontTest,
                         ::testing::Values(FontCase{8, 0, 16}, FontCase{10, 0, 19},
                                           FontCase{12, 0, 24}, FontCase{0, 11, 16},
                                           FontCase{0, 13, 19}),
                         testsupport::CaseNamer());

TEST(PaperTrailList, SettingsSetFontNameAndSizeAndKeepBold) {
    TPaperTrailList List;
    EXPECT_EQ(List.PaperFontName(), QStringLiteral("Arial"));
    EXPECT_EQ(List.PaperFontSize(), 8);
    EXPECT_TRUE(List.font().bold());
    EXPECT_EQ(List.ItemHeight(), 16);
    List.SetPaperFontName(QStringLiteral("DejaVu Sans"));
    List.SetPaperFontSize(10);
    EXPECT_EQ(List.PaperFontName(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(List.PaperFontSize(), 10);
    EXPECT_TRUE(List.font().bold());
    EXPECT_EQ(List.ItemHeight(), 19);
}

TEST_F(PaperTrailTest, HintNamesTheListAndShowsOverItsLines) {
    EXPECT_EQ(List->toolTip(), QStringLiteral("Paper Trail"));
    EXPECT_EQ(List->accessibleName(), QStringLiteral("Paper Trail"));
    List->AddPaperLine(QStringLiteral("1.00"));
    ShowAtPaperHeight();
    const QPoint Over = List->visualRect(List->PaperModel()->index(7)).center();
    QHelpEvent Help(QEvent::ToolTip, Over, List->viewport()->mapToGlobal(Over));
    QCoreApplication::sendEvent(List->viewport(), &Help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Paper Trail"));
    QToolTip::hideText();
}

TEST(PaperTrailLayout, ListAndPaperHeights) {
    // Eight and a half items; the paper area adds a pixel unless the screen has less room.
    EXPECT_EQ(vekcalc::PaperListHeightFor(16), 136);
    EXPECT_EQ(vekcalc::PaperListHeightFor(19), 161);
    EXPECT_EQ(vekcalc::PaperHeightFor(16, 1000), 137);
    EXPECT_EQ(vekcalc::PaperHeightFor(19, 162), 162);
    EXPECT_EQ(vekcalc::PaperHeightFor(19, 100), 100);
    EXPECT_EQ(vekcalc::PaperHeightFor(16, -40), 0);
    EXPECT_EQ(vekcalc::ItemHeightForFontHeight(11), 16);
    EXPECT_EQ(vekcalc::ItemHeightForFontHeight(13), 19);
}

TEST(PaperTrailStore, DropsFromTheFrontAndJoinsWhatIsLeft) {
    vekcalc::TPaperTrailStore Store;
    Store.Append(u"ab");
    Store.Append(u"");
    Store.Append(u"cde");
    Store.RemoveFirst();
    ASSERT_EQ(Store.Count(), 2u);
    EXPECT_EQ(Store.Line(0), QString());
    EXPECT_EQ(Store.Line(1), QStringLiteral("cde"));
    EXPECT_EQ(Store.Line(2), QString());
    EXPECT_EQ(Store.Joined(u"|"), QStringLiteral("|cde|"));
    Store.RemoveFirst();
    Store.RemoveFirst();
    Store.RemoveFirst(); // nothing left to drop
    EXPECT_EQ(Store.Count(), 0u);
    EXPECT_EQ(Store.Joined(u"\r\n"), QString());
    Store.Append(u"7");
    EXPECT_EQ(Store.Line(0), QStringLiteral("7"));
    Store.Clear();
    EXPECT_EQ(Store.Count(), 0u);
    EXPECT_EQ(Store.TextLength(), 0u);
}

} // namespace
