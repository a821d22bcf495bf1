// The About and product information windows: the page they open on, sizes that follow their
// texts, Enter and Esc closing them wherever the focus is, links that reach real files and
// programs, and pages where nothing is cut off or drawn over something else.
#include "About.h"
#include "AboutCalcs.h"
#include "InfoLinks.h"
#include "LumoColorSets.h"
#include "LumoUICtrl.h"
#include "LumoUrlLabel.h"
#include "PaintedContrast.h"
#include "ScopedPalette.h"
#include "TempEnv.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using lumo::TLumoLabel;
using lumo::TVekUrlLabel;
using vekcalc::TAboutCalcsForm;
using vekcalc::TAboutForm;
using vekcalc::TInfoForm;
using vekcalc::TInfoPlaces;

// The folders of a calculator built beside these tests: its read-me files and programs are here.
TInfoPlaces BuiltPlaces(const QString& ConfigFolder = QDir::homePath() + "/.config/VekCalc/") {
    return {ConfigFolder, QCoreApplication::applicationDirPath() + "/"};
}

// Saves a picture of each page when VEKCALC_GRAB_DIR names a folder, for a person to look at.
void SavePictures(QTabWidget& PC, const QString& Name) {
    const QString Folder = qEnvironmentVariable("VEKCALC_GRAB_DIR");
    if (Folder.isEmpty()) return;
    QDir().mkpath(Folder);
    const int Current = PC.currentIndex();
    for (int Page = 0; Page < PC.count(); ++Page) {
        PC.setCurrentIndex(Page);
        PC.window()->grab().save(QDir(Folder).filePath(QString("%1-%2.png").arg(Name).arg(Page)));
    }
    PC.setCurrentIndex(Current);
}

// Every label of every page lies inside its page and clear of the others.
void ExpectLabelsFit(QTabWidget& PC) {
    for (int Index = 0; Index < PC.count(); ++Index) {
        QWidget* Page = PC.widget(Index);
        PC.setCurrentIndex(Index);
        const auto Labels = Page->findChildren<TLumoLabel*>();
        for (const TLumoLabel* Label : Labels) {
            EXPECT_TRUE(Page->rect().contains(Label->geometry()))
                << Label->text().toStdString() << " is cut off on page " << Index;
            for (const TLumoLabel* Other : Labels)
                EXPECT_TRUE(Label == Other || !Label->geometry().intersects(Other->geometry()))
                    << Label->text().toStdString() << " overlaps " << Other->text().toStdString();
        }
    }
    PC.setCurrentIndex(0);
}

std::vector<TVekUrlLabel*> Links(QWidget& Form) {
    const auto Found = Form.findChildren<TVekUrlLabel*>();
    return {Found.begin(), Found.end()};
}

// Measures every enabled label of the current page and every tab, in Form's pixels.
void ExpectTextsRead(QWidget& Form, QTabWidget& PC) {
    const QImage Picture = Form.grab().toImage();
    for (const TLumoLabel* Label : PC.currentWidget()->findChildren<TLumoLabel*>()) {
        if (!Label->isEnabled()) continue; // greyed on purpose
        const QRect Area(Label->mapTo(&Form, QPoint(0, 0)), Label->size());
        EXPECT_GE(testsupport::InkContrast(Picture, Area), lumo::MinTextContrast)
            << Label->text().toStdString();
    }
    const QTabBar* Tabs = PC.tabBar();
    for (int Tab = 0; Tab < Tabs->count(); ++Tab) {
        // Inside the tab's outline.
        const QRect Area =
            QRect(Tabs->mapTo(&Form, Tabs->tabRect(Tab).topLeft()), Tabs->tabRect(Tab).size())
                .adjusted(3, 3, -3, -3);
        EXPECT_GE(testsupport::InkContrast(Picture, Area), lumo::MinTextContrast)
            << "tab " << PC.tabText(Tab).toStdString()
            << (Tab == PC.currentIndex() ? " (active)" : "");
    }
}

TEST(AboutFormTest, OpensOnTheAboutPageWithVersionAndFolder) {
    TAboutForm Form(nullptr, BuiltPlaces("/home/someone/.config/VekCalc/"));
    ASSERT_EQ(Form.PC->currentWidget(), Form.About);
    EXPECT_EQ(Form.PC->tabText(Form.PC->currentIndex()), "About");
    EXPECT_EQ(Form.windowTitle(), "Info About VekCalc v7.2.0");
    EXPECT_TRUE(Form.ReleasedLbl->text().startsWith("v7.2.0 - released on "));
    EXPECT_EQ(Form.ConfigLbl->text(), "/home/someone/.config/VekCalc/");
    EXPECT_EQ(Form.PC->tabText(1), "Products Used");
    EXPECT_EQ(Form.PC->tabText(2), "Credits");
}

// The licence and the third-party notices travel with the program and open from the Credits.
TEST(AboutFormTest, CreditsLinkTheLicenceAndTheThirdPartyNotices) {
    TAboutForm Form(nullptr, BuiltPlaces());
    QStringList Targets;
    for (const TVekUrlLabel* Link : Form.Credits->findChildren<TVekUrlLabel*>())
        Targets << QFileInfo(Link->URL()).fileName();
    EXPECT_EQ(Targets, (QStringList{"LICENSE", "THIRD-PARTY.md"}));
}

TEST(AboutFormTest, WidthFollowsTheConfigurationFolder) {
    TAboutForm Short(nullptr, BuiltPlaces("/c/"));
    const QString LongFolder = "/home/" + QString(120, 'x') + "/.config/VekCalc/";
    TAboutForm Long(nullptr, BuiltPlaces(LongFolder));
    // A short folder leaves the Credits heading as the widest line.
    EXPECT_EQ(Short.width(), Short.CreditsTitle->Right() + 40);
    EXPECT_EQ(Long.width(), Long.ConfigLbl->Right() + 40);
    EXPECT_GT(Long.width(), Short.width());
    EXPECT_EQ(Long.height(), Short.height());
    EXPECT_EQ(Long.height(), Long.PC->tabBar()->sizeHint().height() + Long.LastProductLink->y() +
                                 Long.LastProductLink->height() + 40);
}

TEST(AboutCalcsFormTest, OpensOnTheCalculatorAndPresentsTheBundle) {
    TAboutCalcsForm Form(nullptr, BuiltPlaces());
    EXPECT_EQ(Form.PC->currentWidget(), Form.CalcPage);
    ASSERT_EQ(Form.PC->count(), 4);
    EXPECT_EQ(Form.PC->widget(3), Form.BundlePage);
    EXPECT_EQ(Form.height(), Form.PC->tabBar()->sizeHint().height() + Form.CalcLink->y() +
                                 Form.CalcLink->height() + 40);
    QStringList Programs;
    for (const auto* Line : Form.BundlePage->findChildren<TLumoLabel*>())
        if (Line->text().startsWith("- ")) Programs << Line->text().section(':', 0, 0);
    EXPECT_EQ(Programs, (QStringList{"- vekcalc", "- vekcalc-keys", "- lumo-gallery"}));
}

TEST(AboutCalcsFormTest, TabsTakeTheProgramsTabLookFromItsController) {
    lumo::TVekUICtrl UICtrl;
    UICtrl.ColorSet()->SetHotTracking(true);
    TAboutCalcsForm Form(nullptr, BuiltPlaces(), &UICtrl);
    QTabBar* Tabs = Form.PC->tabBar();
    EXPECT_EQ(Tabs->font().family(), "Verdana");
    EXPECT_TRUE(Tabs->testAttribute(Qt::WA_Hover));
    EXPECT_TRUE(Tabs->styleSheet().contains("tab:selected"));
}

// Many dark themes give links their highlight blue, which reads on neither the tab bar nor a
// page: the active tab, the headings and the links are shaded until they do.
TEST(AboutCalcsFormTest, TabsAndLinksReadUnderADarkThemeWithTheHighlightAsLinkColour) {
    const testsupport::ScopedPalette Dark(testsupport::TDesktopLook::Dark);
    QPalette DimLinks = QApplication::palette();
    DimLinks.setColor(QPalette::Link, DimLinks.color(QPalette::Highlight));
    QApplication::setPalette(DimLinks);
    lumo::TVekUICtrl UICtrl;
    UICtrl.ColorSet()->SetHotTracking(true);
    TAboutCalcsForm Form(nullptr, BuiltPlaces(), &UICtrl);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
    ExpectTextsRead(Form, *Form.PC);
}

// Each window, by a name for the case list.
struct TWindowCase {
    const char* Name;
    std::function<std::unique_ptr<TInfoForm>(const TInfoPlaces&)> Create;
};

void PrintTo(const TWindowCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const TWindowCase WindowCases[] = {
    {"About", [](const TInfoPlaces& P) { return std::make_unique<TAboutForm>(nullptr, P); }},
    {"ProductInfo",
     [](const TInfoPlaces& P) { return std::make_unique<TAboutCalcsForm>(nullptr, P); }},
};

class InfoWindowTest : public ::testing::TestWithParam<TWindowCase> {
protected:
    void SetUp() override {
        Form = GetParam().Create(BuiltPlaces(QString::fromStdString(Config.Path()) + "/"));
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
    QTabWidget* PC() const { return Form->findChild<QTabWidget*>("PC"); }

    const testsupport::ScratchFolder Config;
    std::unique_ptr<TInfoForm> Form;
};

TEST_P(InfoWindowTest, EnterAndEscCloseOtherKeysDoNot) {
    QTest::keyClick(Form.get(), Qt::Key_A);
    QTest::keyClick(Form.get(), Qt::Key_Space);
    EXPECT_TRUE(Form->isVisible());
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());

    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    QTest::keyClick(Form.get(), Qt::Key_Return);
    EXPECT_FALSE(Form->isVisible());
}

TEST_P(InfoWindowTest, EnterOnAFocusedLinkClosesTheWindow) {
    // The window sees keys first, so Enter closes it rather than opening the link.
    TVekUrlLabel* Link = Links(*Form).front();
    Link->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Link->hasFocus());
    QTest::keyClick(Link, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(Form->isVisible());
}

TEST_P(InfoWindowTest, LinksReachFilesAndProgramsBesideTheCalculator) {
    const auto All = Links(*Form);
    ASSERT_FALSE(All.empty());
    for (const TVekUrlLabel* Link : All) {
        SCOPED_TRACE(Link->text().toStdString());
        EXPECT_TRUE(Link->isEnabled());
        EXPECT_EQ(Link->URLType(), lumo::TVekUrlType::urlFile);
        EXPECT_TRUE(QFileInfo::exists(Link->URL())) << Link->URL().toStdString();
        // A screen reader hears the caption.
        QAccessibleInterface* Reader =
            QAccessible::queryAccessibleInterface(const_cast<TVekUrlLabel*>(Link));
        ASSERT_NE(Reader, nullptr);
        EXPECT_EQ(Reader->text(QAccessible::Name), Link->text());
    }
}

TEST_P(InfoWindowTest, MissingTargetsLeaveTheirLinksOff) {
    const testsupport::ScratchFolder Empty;
    const QString Folder = QString::fromStdString(Empty.Path()) + "/";
    const auto Bare = GetParam().Create({Folder + "gone/", Folder});
    for (const TVekUrlLabel* Link : Links(*Bare)) {
        SCOPED_TRACE(Link->text().toStdString());
        EXPECT_FALSE(Link->isEnabled());
        EXPECT_TRUE(Link->URL().isEmpty());
        EXPECT_TRUE(Link->toolTip().contains("not found"));
    }
}

TEST_P(InfoWindowTest, EveryLabelFitsItsPage) {
    ExpectLabelsFit(*PC());
    SavePictures(*PC(), GetParam().Name);
}

// Each page under a light and a dark desktop, switched to while the window is open: every label
// and tab text reads on what is painted behind it (a tab page is lighter than the window), and
// the pictures are kept for a person to look at.
TEST_P(InfoWindowTest, EveryLabelReadsUnderALightAndADarkDesktop) {
    using testsupport::TDesktopLook;
    const QDir Folder(QStringLiteral(VEKCALC_ARTEFACT_DIR));
    QDir().mkpath(Folder.path());
    for (const TDesktopLook Look : {TDesktopLook::Light, TDesktopLook::Dark}) {
        SCOPED_TRACE(testsupport::LookName(Look));
        testsupport::ScopedPalette Palette(Look);
        QApplication::processEvents();
        for (int Page = 0; Page < PC()->count(); ++Page) {
            SCOPED_TRACE(PC()->tabText(Page).toStdString());
            PC()->setCurrentIndex(Page);
            const QString Name = QString("%1-%2-%3.png")
                                     .arg(GetParam().Name)
                                     .arg(QString::fromStdString(testsupport::LookName(Look)))
                                     .arg(Page);
            EXPECT_TRUE(Form->grab().save(Folder.filePath(Name)));
            ExpectTextsRead(*Form, *PC());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, InfoWindowTest, ::testing::ValuesIn(WindowCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(InfoProgramLinkTest, RunnerHelpShowsInAWindow) {
    TAboutCalcsForm Form(nullptr, BuiltPlaces());
    auto* Link = Form.KeysPage->findChild<vekcalc::TInfoProgramLink*>();
    ASSERT_NE(Link, nullptr);
    QString Shown;
    QTimer::singleShot(0, &Form, [&Shown] {
        QWidget* Window = QApplication::activeModalWidget();
        ASSERT_NE(Window, nullptr);
        Shown = Window->findChild<QPlainTextEdit*>()->toPlainText();
        Window->close();
    });
    EXPECT_TRUE(Link->OpenURL());
    EXPECT_TRUE(Shown.contains("--help")) << Shown.toStdString();
}

} // namespace
