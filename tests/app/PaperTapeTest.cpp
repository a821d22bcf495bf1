// Saving and printing the paper tape from the window: the file a save writes, a save that
// fails or is cancelled, printing to a PDF file, the print preview, the paper trail's context
// menu, and several selected lines copied, saved and printed.
#include "PaperTape.h"
#include "CalcWindowFixture.h"
#include "PaperTrailModel.h"
#include "PrintModule.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using vekcalc::TPaperTape;
using TScope = TPaperTape::TScope;

// File access as an ordinary user for the scope: root passes every permission check, so a
// test run as root takes on nobody's file rights to meet a locked folder.
class ScopedOrdinaryFileUser {
public:
    ScopedOrdinaryFileUser() {
        if (::geteuid() == 0) FOld = ::setfsuid(65534);
    }
    ~ScopedOrdinaryFileUser() {
        if (FOld >= 0) ::setfsuid(static_cast<uid_t>(FOld));
    }
    ScopedOrdinaryFileUser(const ScopedOrdinaryFileUser&) = delete;
    ScopedOrdinaryFileUser& operator=(const ScopedOrdinaryFileUser&) = delete;

private:
    int FOld = -1;
};

class PaperTapeTest : public CalcWindowTest {
protected:
    void SetUp() override {
        std::filesystem::create_directory(Home.Path() + "/Documents");
        CalcWindowTest::SetUp();
        Form->PaperTape().SetClock([] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7)); });
        TPaperTape::TDialogs& Dialogs = Form->PaperTape().Dialogs();
        Dialogs.AskSaveName = [this](QWidget*, const QString& Suggested) {
            Suggestions.push_back(Suggested.toStdString());
            return QString::fromStdString(SaveAs);
        };
        Dialogs.AskScope = [this](QWidget*, int Selected) {
            ScopeAsked.push_back(Selected);
            return ScopeAnswer;
        };
        Dialogs.AskPrint = [this](QWidget*, QPrinter& Printer, bool OfferSelection) {
            PrintOffers.push_back(OfferSelection);
            PresetRange = Printer.printRange();
            Printer.setOutputFormat(QPrinter::PdfFormat);
            Printer.setOutputFileName(QString::fromStdString(PdfPath));
            return PrintAnswer;
        };
        // The preview keeps the real dialog: one test drives it.
    }

    // Clicks line Row of the paper trail (it must be in view), with Held keys.
    void ClickLine(int Row, Qt::KeyboardModifiers Held = Qt::NoModifier) {
        const QRect Rect = Paper()->visualRect(Paper()->PaperModel()->index(Row));
        QTest::mouseClick(Paper()->viewport(), Qt::LeftButton, Held, Rect.center());
    }

    // The text a saved tape holds for Written lines.
    static std::string FileText(const Lines& Written) {
        std::string Text;
        for (const std::string& Line : Written)
            Text += Line + "\n";
        return Text;
    }

    std::vector<std::string> FilesIn(const std::string& Folder) const {
        std::vector<std::string> Names;
        for (const auto& Entry : std::filesystem::directory_iterator(Folder))
            Names.push_back(Entry.path().filename().string());
        std::sort(Names.begin(), Names.end());
        return Names;
    }

    testsupport::ScratchFolder Home;
    testsupport::ScopedEnv HomeEnv{"HOME", Home.Path()};
    testsupport::ScratchFolder Out;
    std::string PdfPath = Out / "tape.pdf";

    std::string SaveAs;
    TScope ScopeAnswer = TScope::Whole;
    bool PrintAnswer = true;
    std::vector<std::string> Suggestions;
    std::vector<int> ScopeAsked;
    std::vector<bool> PrintOffers;
    QPrinter::PrintRange PresetRange = QPrinter::AllPages;
};

TEST_F(PaperTapeTest, CtrlSSavesTheLinesAsShownInUtf8WithLineFeeds) {
    Reset();
    Type("1234+5=");
    Paper()->AddPaperLine(QStringLiteral("\u03c0 \u2248 3.14"));
    SaveAs = Out / "tape.txt";
    Key(Qt::Key_S, Qt::ControlModifier);

    ASSERT_EQ(Suggestions, Lines{Home.Path() + "/Documents/VekCalc tape 2024-03-05 0907.txt"});
    // The filler lines above the first written line are left out.
    EXPECT_EQ(ReadFile(SaveAs),
              FileText({"1,234.00", "+", "5.00", "=", "1,239.00", "\xcf\x80 \xe2\x89\x88 3.14"}));
    EXPECT_TRUE(ScopeAsked.empty()); // one line selected: no question
    EXPECT_EQ(Messages, Lines());
    // A document, unlike the settings, is shared as the user's umask says.
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    EXPECT_EQ(static_cast<mode_t>(std::filesystem::status(SaveAs).permissions()), 0666 & ~Mask);

    // The next save starts in the folder saved to and replaces the file.
    Type("*2=");
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(Suggestions.size(), 2u);
    EXPECT_EQ(Suggestions[1], Out / "VekCalc tape 2024-03-05 0907.txt");
    EXPECT_EQ(ReadFile(SaveAs), FileText(Written()));
    EXPECT_EQ(FilesIn(Out.Path()), Lines{"tape.txt"});
}

TEST_F(PaperTapeTest, FailedSaveKeepsTheOldFileAndShowsWhy) {
    Reset();
    Type("1+1=");
    const std::string Locked = Out / "locked";
    std::filesystem::create_directory(Locked);
    SaveAs = Locked + "/tape.txt";
    std::ofstream(SaveAs) << "old tape\n";
    namespace fs = std::filesystem;
    fs::permissions(Locked, fs::perms::owner_read | fs::perms::owner_exec);
    {
        ScopedOrdinaryFileUser User;
        Key(Qt::Key_S, Qt::ControlModifier);
    }
    fs::permissions(Locked, fs::perms::owner_all);

    EXPECT_EQ(ReadFile(SaveAs), "old tape\n");
    EXPECT_EQ(FilesIn(Locked), Lines{"tape.txt"}); // no temporary file left behind
    EXPECT_EQ(Messages, Lines{"error: Cannot write \"" + SaveAs + "\": Permission denied"});
}

TEST_F(PaperTapeTest, CancellingWritesNothing) {
    Reset();
    Type("12+34=");
    SaveAs.clear(); // the file dialog cancelled
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Suggestions.size(), 1u);

    // With several lines selected, cancelling the question ends it before the file dialog.
    ClickLine(5);
    ClickLine(7, Qt::ShiftModifier);
    ScopeAnswer = TScope::Cancel;
    SaveAs = Out / "tape.txt";
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ScopeAsked, std::vector<int>{3});
    EXPECT_EQ(Suggestions.size(), 1u);

    // Nor does a cancelled print dialog print.
    PrintAnswer = false;
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(PrintOffers.size(), 1u);

    EXPECT_EQ(FilesIn(Out.Path()), Lines());
    EXPECT_EQ(Messages, Lines());
}

TEST_F(PaperTapeTest, CtrlPPrintsToAPdfFileAndPressesNoPi) {
    Reset();
    Type("7");
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(PrintOffers, std::vector<bool>{false});
    EXPECT_EQ(ReadFile(PdfPath).substr(0, 5), "%PDF-");
    EXPECT_EQ(Display(), "7");
    EXPECT_EQ(Written(), Lines());
    EXPECT_EQ(Messages, Lines());
}

// As a failed save does, a failed print to a file says which file and why.
TEST_F(PaperTapeTest, FailedPdfPrintShowsWhy) {
    Reset();
    Type("1+1=");
    const std::string Gone = Out / "gone";
    PdfPath = Gone + "/tape.pdf";
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Messages,
              Lines{"error: The paper trail could not be printed. Cannot write \"" + PdfPath +
                    "\": the folder \"" + Gone + "\" does not exist (No such file or directory)"});
}

TEST_F(PaperTapeTest, SeveralSelectedLinesAreCopiedSavedAndOfferedForPrinting) {
    Reset();
    Type("12+34=");
    ASSERT_EQ(Written(), (Lines{"12.00", "+", "34.00", "=", "46.00"}));
    // Rows 3 to 7 hold them. "+" to "=" with Shift, then "12.00" added with Ctrl.
    ClickLine(4);
    ClickLine(6, Qt::ShiftModifier);
    ClickLine(3, Qt::ControlModifier);
    EXPECT_EQ(Paper()->SelectedRows(), (std::vector<int>{3, 4, 5, 6}));

    Click("CopySelBtn");
    EXPECT_EQ(ClipboardText(), "12.00\r\n+\r\n34.00\r\n=");

    ScopeAnswer = TScope::Selection;
    SaveAs = Out / "selected.txt";
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(SaveAs), FileText({"12.00", "+", "34.00", "="}));
    ScopeAnswer = TScope::Whole;
    SaveAs = Out / "whole.txt";
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(SaveAs), FileText(Written()));
    EXPECT_EQ(ScopeAsked, (std::vector<int>{4, 4}));

    // The print dialog offers the selection and starts on it.
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(PrintOffers, std::vector<bool>{true});
    EXPECT_EQ(PresetRange, QPrinter::Selection);
    EXPECT_EQ(ReadFile(PdfPath).substr(0, 5), "%PDF-");

    // A new line selects itself alone again.
    Type("+");
    EXPECT_EQ(Paper()->SelectedRows(), std::vector<int>{Paper()->Count() - 1});
}

// Items of Menu as "text|shortcut", the accelerator marks left out; separators are "-".
Lines MenuItems(const QMenu& Menu) {
    Lines Items;
    for (const QAction* Item : Menu.actions()) {
        if (Item->isSeparator()) {
            Items.push_back("-");
            continue;
        }
        Items.push_back(QString(Item->text()).remove(u'&').toStdString() + "|" +
                        Item->shortcut().toString().toStdString());
    }
    return Items;
}

TEST_F(PaperTapeTest, ContextMenuAndGearMenuItems) {
    auto* PaperMenu = Find<QMenu>("PaperPM");
    EXPECT_EQ(MenuItems(*PaperMenu),
              (Lines{"Copy Selected|", "Copy All|", "-", "Save Paper Trail As...|Ctrl+S",
                     "Print Paper Trail...|Ctrl+P", "Print Preview...|", "-", "Clear Paper|",
                     "Undo Clear Paper|Ctrl+Z"}));
    const Lines Gear = MenuItems(*Find<QMenu>("OptionsPM"));
    ASSERT_GE(Gear.size(), 5u);
    EXPECT_EQ(Lines(Gear.begin(), Gear.begin() + 5),
              (Lines{"Options|", "Save Paper Trail As...|Ctrl+S", "Print Paper Trail...|Ctrl+P",
                     "Print Preview...|", "-"}));

    // A right click on the list opens it, and so does the menu key from the back panel.
    const QPoint At = Paper()->viewport()->rect().center();
    QContextMenuEvent Click(QContextMenuEvent::Mouse, At, Paper()->viewport()->mapToGlobal(At));
    QApplication::sendEvent(Paper()->viewport(), &Click);
    EXPECT_TRUE(PaperMenu->isVisible());
    PaperMenu->hide();
    ASSERT_NE(KeyTarget(), Paper());
    QContextMenuEvent MenuKey(QContextMenuEvent::Keyboard, QPoint(1, 1),
                              KeyTarget()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(KeyTarget(), &MenuKey);
    EXPECT_TRUE(PaperMenu->isVisible());
    PaperMenu->hide();

    // The copy and clear items are the paper buttons.
    Reset();
    Type("5+6=");
    Clipboard().setText("before");
    Form->MenuItem("CopySelected1")->trigger();
    EXPECT_EQ(ClipboardText(), "11.00");
    Form->MenuItem("CopyAll1")->trigger();
    EXPECT_EQ(ClipboardText(), "\r\n\r\n\r\n5.00\r\n+\r\n6.00\r\n=\r\n11.00\r\n");
    Type("3+");
    Form->MenuItem("ClearPaper1")->trigger();
    EXPECT_EQ(Trail(), Lines(8));
    EXPECT_EQ(Display(), "0");
}

TEST_F(PaperTapeTest, PreviewShowsTheTapeInThePrintPreviewDialog) {
    Reset();
    Type("1+2=");
    int Pages = -1;
    QTimer::singleShot(0, Form.get(), [&] {
        auto* Dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(Dialog, nullptr);
        const auto* Preview = Dialog->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(Preview, nullptr);
        Pages = Preview->pageCount();
        Dialog->reject();
    });
    Form->MenuItem("PrintPreview1")->trigger();
    EXPECT_EQ(Pages, 1);
    EXPECT_EQ(Messages, Lines());
}

// Printing is a module loaded on the first print; without it both menu items say why, and the
// window goes on.
TEST_F(PaperTapeTest, WithoutThePrintingModuleThePrintItemsSaySo) {
    vekcalc::OverridePrintModuleFile(QString::fromStdString(Home.Path() + "/missing.so"));
    Type("1+2=");
    for (const char* Item : {"PrintPaper1", "PrintPreview1"}) {
        SCOPED_TRACE(Item);
        Messages.clear();
        Form->MenuItem(Item)->trigger();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].rfind("error: Printing is not available: its module could not be "
                                    "loaded (",
                                    0),
                  0u)
            << Messages[0];
    }
    EXPECT_TRUE(PrintOffers.empty());
    vekcalc::OverridePrintModuleFile(std::nullopt);
    Form->MenuItem("PrintPaper1")->trigger();
    EXPECT_EQ(PrintOffers.size(), 1u);
}

} // namespace
