// The URL label and the shell routines: every link type's completion, what reaches the
// desktop's handler (recorded through its seam), clicks, double clicks, the keyboard and the
// link a screen reader sees.
#include "LumoShell.h"
#include "LumoUrlLabel.h"

#include "DesktopServices.h"

#include "CaseNames.h"
#include "WidgetWindowTest.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace lumo;

namespace {

using UT = TVekUrlType;

struct UrlCase {
    const char* Name;
    UT Type;
    const char* Url;
    const char* Expected;
    const char* Prefix = "";
};

// Returns the row's Name unchanged; the table's names are distinct and use only letters and
// underscores, the characters gtest allows in a parameter name.
std::string CaseName(const UrlCase& C) {
    return C.Name;
}
// gtest looks this up by argument-dependent lookup to print a parameter in failure messages;
// without it a failing row would be shown as raw bytes instead of its name.
void PrintTo(const UrlCase& C, std::ostream* Out) {
    *Out << C.Name;
}

const UrlCase UrlCases[] = {
    {"Http_NoScheme", UT::urlHTTP, "example.org", "http://example.org"},
    {"Http_UpperScheme", UT::urlHTTP, "HTTP://x", "HTTP://x"},
    // Only the type's own scheme counts.
    {"Http_OtherScheme", UT::urlHTTP, "https://x", "http://https://x"},
    {"MailTo_NoScheme", UT::urlMailTo, "me@example.org", "mailto:me@example.org"},
    {"MailTo_MixedCase", UT::urlMailTo, "MailTo:me@example.org", "MailTo:me@example.org"},
    {"Ftp", UT::urlFTP, "ftp.example.org", "ftp://ftp.example.org"},
    {"Https", UT::urlHTTPS, "example.org", "https://example.org"},
    {"Https_Present", UT::urlHTTPS, "https://example.org", "https://example.org"},
    {"News", UT::urlNews, "comp.lang", "news:comp.lang"},
    {"Nntp", UT::urlNNTP, "host/group", "nntp://host/group"},
    {"Telnet", UT::urlTelnet, "host", "telnet://host"},
    {"Gopher", UT::urlGopher, "host", "gopher://host"},
    {"Wais", UT::urlWAIS, "host", "wais://host"},
    {"File", UT::urlFile, "/tmp/a.txt", "file:///tmp/a.txt"},
    {"File_Present", UT::urlFile, "FILE:///tmp/a.txt", "FILE:///tmp/a.txt"},
    {"Prospero", UT::urlProspero, "host", "prospero://host"},
    {"Skype_SlashesAndQuery", UT::urlSkypeCall, "skype://someone?add", "skype:someone?call"},
    {"Skype_MixedCaseScheme", UT::urlSkypeCall, "Skype:someone", "Skype:someone?call"},
    {"Skype_Bare", UT::urlSkypeCall, "someone", "skype:someone?call"},
    {"Skype_Padded", UT::urlSkypeCall, "skype:// someone ?add", "skype:someone?call"},
    {"CallTo_Slashes", UT::urlCallTo, "callto://someone", "callto:someone"},
    {"CallTo_Present", UT::urlCallTo, "callto:someone", "callto:someone"},
    {"CallTo_Bare", UT::urlCallTo, "someone", "callto:someone"},
    {"Custom_Unchanged", UT::urlCustom, "anything:at all", "anything:at all"},
    {"CustomPrefix_Missing", UT::urlCustomPrefix, "123", "tel:123", "tel:"},
    {"CustomPrefix_OtherCase", UT::urlCustomPrefix, "TEL:123", "TEL:123", "tel:"},
    {"CustomPrefix_Empty", UT::urlCustomPrefix, "123", "123", ""},
    {"Empty", UT::urlHTTP, "", ""},
};

class UrlCompletionTest : public ::testing::TestWithParam<UrlCase> {};

// The Prefix is passed for every row; the type decides whether it is used, and only the
// urlCustomPrefix rows set one.
TEST_P(UrlCompletionTest, CompletesTheLinkByItsType) {
    const UrlCase& C = GetParam();
    EXPECT_EQ(UrlToOpen(C.Type, QString::fromUtf8(C.Url), QString::fromUtf8(C.Prefix)),
              QString::fromUtf8(C.Expected));
}

// ValuesIn makes one test per table row, so a new row is a new test with no other change.
INSTANTIATE_TEST_SUITE_P(EveryType, UrlCompletionTest, ::testing::ValuesIn(UrlCases),
                         testsupport::CaseNamer());

// ---------------------------------------------------------------------------------------------

// Records what would reach the desktop's handler, which accepts or refuses it as told.
class ShellTest : public testsupport::WidgetWindowTest {
protected:
    // The recorder stands in for the desktop's handler: each URL is stored as text, and the result
    // is whatever HandlerAccepts holds at that moment, so a test can make the handler refuse
    // partway through.
    void SetUp() override {
        platform::OverrideUrlOpener([this](const QUrl& Url) {
            Opened.push_back(Url.toString());
            return HandlerAccepts;
        });
    }
    // The window and its widgets go first, while the recorder is still installed; the override is
    // then cleared because the lambda captures this fixture, which is destroyed after TearDown.
    void TearDown() override {
        Window.reset();
        platform::OverrideUrlOpener(nullptr);
    }

    std::vector<QString> Opened;
    bool HandlerAccepts = true;
};

// ShellRun resolves a bare name against the directory argument. A missing or empty file fails with
// ShellErrFileNotFound before reaching the handler, which is why Opened ends up holding only three
// entries.
TEST_F(ShellTest, ShellRunHandsFilesAndAddressesToTheDesktop) {
    QTemporaryDir Folder;
    ASSERT_TRUE(Folder.isValid());
    // The file only has to exist, so an empty one is created and closed.
    QFile Readme(Folder.filePath("Readme.txt"));
    ASSERT_TRUE(Readme.open(QIODevice::WriteOnly));
    Readme.close();
    // Both the absolute and the relative run must reach the handler as this same file URL.
    const QString FileUrl = QUrl::fromLocalFile(Folder.filePath("Readme.txt")).toString();

    // An address is handed over as written, including the unescaped space.
    EXPECT_EQ(ShellRun(Folder.filePath("Readme.txt"), QString(), QString(), SW_SHOWNORMAL),
              ShellOpened);
    EXPECT_EQ(ShellRun("Readme.txt", QString(), Folder.path(), SW_SHOWNORMAL), ShellOpened);
    EXPECT_EQ(ShellRun("https://example.org/a?b=c d", QString(), QString(), SW_SHOWNORMAL),
              ShellOpened);
    EXPECT_EQ(ShellRun("whatsnew.txt", QString(), Folder.path(), SW_SHOWNORMAL),
              ShellErrFileNotFound);
    EXPECT_EQ(ShellRun(QString(), QString(), QString(), SW_SHOWNORMAL), ShellErrFileNotFound);
    EXPECT_EQ(Opened, (std::vector<QString>{FileUrl, FileUrl, "https://example.org/a?b=c d"}));

    HandlerAccepts = false;
    // A refused handler shows up as ShellErrNoAssociation from ShellRun and as false from
    // ShellOpen.
    EXPECT_EQ(ShellRun("mailto:me@example.org", QString(), QString(), SW_SHOWNORMAL),
              ShellErrNoAssociation);
    EXPECT_FALSE(ShellOpen("mailto:me@example.org"));
    HandlerAccepts = true;
    EXPECT_TRUE(ShellOpen("mailto:me@example.org"));
}

// Each routine completes the address the way UrlToOpen does. An empty address returns false and
// never reaches the handler, so only four entries are recorded.
TEST_F(ShellTest, OpenRoutinesCompleteTheAddressAndSkipAnEmptyOne) {
    EXPECT_TRUE(OpenUrlWithScheme("example.org", "http://"));
    EXPECT_TRUE(OpenSkypeCall("skype://someone?add"));
    EXPECT_TRUE(OpenCallTo("callto://someone"));
    EXPECT_TRUE(OpenUrlWithPrefix("123", "tel:"));
    EXPECT_FALSE(OpenUrlWithScheme("", "http://"));
    EXPECT_FALSE(OpenSkypeCall(""));
    EXPECT_FALSE(OpenCallTo(""));
    EXPECT_FALSE(OpenUrlWithPrefix("", "tel:"));
    EXPECT_EQ(Opened, (std::vector<QString>{"http://example.org", "skype:someone?call",
                                            "callto:someone", "tel:123"}));
}

class UrlLabelTest : public ShellTest {
protected:
    // The base SetUp runs first, so the recorder is in place before the label exists.
    void SetUp() override {
        ShellTest::SetUp();
        Window->resize(300, 100);
        Label = new TVekUrlLabel(Window.get());
        // The ampersand marks a mnemonic and is not part of the accessible name checked below.
        Label->SetCaption("&Home page");
        Label->SetURL("example.org");
        Label->move(10, 10);
        Label->SetOnClick([this](QObject*) { Events += "click "; });
        Label->SetOnDblClick([this](QObject*) { Events += "dblclick "; });
    }

    // The point (3, 3) lies inside the label at its default size, so the label itself receives the
    // press.
    void Click() { QTest::mouseClick(Label, Qt::LeftButton, {}, QPoint(3, 3)); }
    void DoubleClick() {
        // A double click as Qt delivers it: a click, then a press followed by the double-click
        // event, then the release.
        Click();
        QTest::mousePress(Label, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseDClick(Label, Qt::LeftButton, {}, QPoint(3, 3));
        QTest::mouseRelease(Label, Qt::LeftButton, {}, QPoint(3, 3));
    }

    // The window is the label's parent and deletes it when the window is reset in TearDown.
    TVekUrlLabel* Label = nullptr;
    std::string Events;
};

TEST_F(UrlLabelTest, LooksLikeALink) {
    EXPECT_EQ(Label->URLType(), UT::urlHTTP);
    EXPECT_TRUE(Label->SingleClick());
    EXPECT_EQ(Label->FontColor(), clHighlight);
    EXPECT_TRUE(Label->font().underline());
    EXPECT_EQ(Label->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(UrlLabelTest, ASingleClickOpensTheCompletedLink) {
    // Mouse input is delivered only once the window is shown; the fatal-failure check stops the
    // test if that fails.
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    Click();
    EXPECT_EQ(Events, "click ");
    EXPECT_EQ(Opened, std::vector<QString>{"http://example.org"});

    // A double click is a click and a double click; the link opens once, on the click.
    Opened.clear();
    Events.clear();
    DoubleClick();
    EXPECT_EQ(Events, "click dblclick ");
    EXPECT_EQ(Opened, std::vector<QString>{"http://example.org"});
}

TEST_F(UrlLabelTest, WithoutSingleClickOnlyADoubleClickOpens) {
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    // The click handler still fires; only opening the link waits for a double click.
    Label->SetSingleClick(false);
    Click();
    EXPECT_EQ(Events, "click ");
    EXPECT_TRUE(Opened.empty());
    Events.clear();
    DoubleClick();
    EXPECT_EQ(Events, "click dblclick ");
    EXPECT_EQ(Opened, std::vector<QString>{"http://example.org"});
}

TEST_F(UrlLabelTest, AnEmptyUrlOpensNothing) {
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    Label->SetURL(QString());
    Click();
    EXPECT_EQ(Events, "click ");
    // With an empty URL, OpenURL returns false and the handler is never called.
    EXPECT_FALSE(Label->OpenURL());
    EXPECT_TRUE(Opened.empty());
}

TEST_F(UrlLabelTest, TabReachesTheLinkAndSpaceOpensIt) {
    Label->SetURLType(UT::urlMailTo);
    Label->SetURL("me@example.org");
    // Keys open the link even with SingleClick off: Space and Return each give one click and one
    // open.
    Label->SetSingleClick(false);
    auto* Before = new QLineEdit(Window.get());
    Before->move(10, 50);
    QWidget::setTabOrder(Before, Label);
    // The window must be active before keyboard focus can move.
    ASSERT_NO_FATAL_FAILURE(ShowActive());
    ASSERT_NO_FATAL_FAILURE(Focus(Before));
    QTest::keyClick(Before, Qt::Key_Tab);
    ASSERT_TRUE(Label->hasFocus());
    QTest::keyClick(Label, Qt::Key_Space);
    QTest::keyClick(Label, Qt::Key_Return);
    EXPECT_EQ(Events, "click click ");
    EXPECT_EQ(Opened, (std::vector<QString>{"mailto:me@example.org", "mailto:me@example.org"}));
}

TEST_F(UrlLabelTest, ScreenReadersSeeALinkTheyCanPress) {
    Label->SetURLType(UT::urlCallTo);
    Label->SetURL("someone");
    ASSERT_NO_FATAL_FAILURE(ShowExposed());
    QAccessibleInterface* A = QAccessible::queryAccessibleInterface(Label);
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->role(), QAccessible::Link);
    EXPECT_EQ(A->text(QAccessible::Name), "Home page");
    // The description is the completed URL, not the bare "someone" stored on the label.
    EXPECT_EQ(A->text(QAccessible::Description), "callto:someone");
    EXPECT_TRUE(A->state().linked);
    EXPECT_TRUE(A->state().focusable);
    QAccessibleActionInterface* Actions = A->actionInterface();
    ASSERT_NE(Actions, nullptr);

    // A disabled link says so, offers no press, and one asked for anyway opens nothing.
    Label->setEnabled(false);
    EXPECT_TRUE(A->state().disabled);
    EXPECT_FALSE(Actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The press is requested even though it is not offered, to show that a disabled label neither
    // opens the link nor raises a click.
    Actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Opened.empty());
    EXPECT_TRUE(Events.empty());
    Label->setEnabled(true);

    // Re-enabling the label brings the press action back, and it opens the completed link.
    ASSERT_TRUE(Actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    Actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Opened, std::vector<QString>{"callto:someone"});
}

} // namespace
