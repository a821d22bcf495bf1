// The read-me and what's-new files on a desktop with no program for text files: they open in a
// read-only window of the calculator's own.
#include "CalcWindowFixture.h"

#include <QAccessible>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A desktop that knows no program for any file: no desktop entries, no MIME associations.
class ReadmeWindowTest : public CalcWindowTest {
protected:
    std::vector<QDialog*> OpenWindows() const {
        std::vector<QDialog*> Open;
        for (QDialog* Window : Form->findChildren<QDialog*>("TextFileWindow"))
            if (Window->isVisible()) Open.push_back(Window);
        return Open;
    }
    static std::string FileText(const QString& Path) {
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly | QIODevice::Text)) << Path.toStdString();
        return QString::fromUtf8(File.readAll()).toStdString();
    }

    testsupport::ScratchFolder NoData;
    testsupport::ScopedEnv DataDirs{"XDG_DATA_DIRS", NoData.Path()};
    testsupport::ScopedEnv DataHome{"XDG_DATA_HOME", NoData.Path()};
};

TEST_F(ReadmeWindowTest, EachFileOpensInAReadOnlyWindowThatGivesTheKeyboardBack) {
    struct Case {
        const char* Item;
        const char* File;
        const char* Title;
    };
    const Case Cases[] = {{"MenuItem1", "Readme.txt", "VekCalc Readme"},
                          {"WhatsNew1", "whatsnew.txt", "VekCalc What's New"}};
    QWidget* Keypad = Find<QWidget>("CalcPanel");
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.File);
        Keypad->setFocus(Qt::TabFocusReason);
        QAction* Item = Form->MenuItem(C.Item);
        Item->trigger();
        // Asked again while it is open, the same window comes forward.
        Item->trigger();
        QApplication::processEvents();
        const std::vector<QDialog*> Open = OpenWindows();
        ASSERT_EQ(Open.size(), 1u);
        QDialog* Window = Open.front();
        EXPECT_EQ(Window->windowTitle().toStdString(), C.Title);
        EXPECT_FALSE(Window->isModal());

        auto* Text = Window->findChild<QPlainTextEdit*>();
        ASSERT_NE(Text, nullptr);
        EXPECT_TRUE(Text->isReadOnly());
        EXPECT_EQ(Text->toPlainText().toStdString(),
                  FileText(QCoreApplication::applicationDirPath() + "/" + C.File));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Text)->text(QAccessible::Name), C.Title);
        EXPECT_TRUE(Window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close));

        // The keys read it: the caret walks down the text, which a key cannot change.
        ASSERT_EQ(QApplication::focusWidget(), Text);
        QTest::keyClick(Text, Qt::Key_PageDown);
        QTest::keyClick(Text, Qt::Key_X);
        EXPECT_GT(Text->textCursor().position(), 0);
        EXPECT_EQ(Text->toPlainText().toStdString(),
                  FileText(QCoreApplication::applicationDirPath() + "/" + C.File));

        QTest::keyClick(Text, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(OpenWindows().empty());
        EXPECT_EQ(QApplication::focusWidget(), Keypad);
        EXPECT_TRUE(Messages.empty());
    }
}

} // namespace
