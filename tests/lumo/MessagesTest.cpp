// The library's message boxes: kind, text, one OK button, and the arrow cursor while shown.
#include "LumoMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace lumo;

namespace {

// Lets a test compare the override cursor in a single expression. A real BitmapCursor override
// could not be told apart from no override.
Qt::CursorShape CurrentOverride() {
    const QCursor* C = QApplication::overrideCursor();
    return C ? C->shape() : Qt::BitmapCursor; // BitmapCursor: no override at all
}

class MessagesTest : public ::testing::Test {
protected:
    // Clears the hook so later tests get real boxes again. Qt keeps override cursors on a stack,
    // so every one is popped.
    void TearDown() override {
        SetMessageHookForTesting({});
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
};

TEST_F(MessagesTest, HookSeesKindTextAndArrowCursorThenCursorReturns) {
    // A wait cursor is pushed first so the test can see it replaced by the arrow during the
    // message and restored afterwards.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    bool SeenError = false;
    QString SeenText;
    Qt::CursorShape SeenCursor = Qt::BitmapCursor;
    SetMessageHookForTesting([&](bool IsError, const QString& Msg) {
        SeenError = IsError;
        SeenText = Msg;
        SeenCursor = CurrentOverride();
    });
    ShowErrorMessage("Bad value");
    EXPECT_TRUE(SeenError);
    EXPECT_EQ(SeenText, "Bad value");
    EXPECT_EQ(SeenCursor, Qt::ArrowCursor);
    EXPECT_EQ(CurrentOverride(), Qt::WaitCursor);

    ShowInfoMessage("Done");
    EXPECT_FALSE(SeenError);
    EXPECT_EQ(SeenText, "Done");
}

TEST_F(MessagesTest, CursorReturnsWhenShowingThrows) {
    // A throwing hook must still leave the cursor stack as it was.
    SetMessageHookForTesting([](bool, const QString&) { throw std::runtime_error("no box"); });
    EXPECT_THROW(ShowInfoMessage("x"), std::runtime_error);
    // Nothing was pushed before the call, so no override may remain.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MessagesTest, RealBoxIsModalWithOneOkButton) {
    const struct {
        bool IsError;
        QMessageBox::Icon Icon;
    } Cases[] = {{false, QMessageBox::Information}, {true, QMessageBox::Critical}};
    for (const auto& C : Cases) {
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QString Text;
        int Buttons = 0;
        Qt::CursorShape Cursor = Qt::BitmapCursor;
        // The box blocks in its own event loop, so a 10 ms timer looks for it from inside that
        // loop.
        QTimer Poll;
        Poll.setInterval(10);
        QObject::connect(&Poll, &QTimer::timeout, &Poll, [&] {
            auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!Box) return;
            // Stopping at once means the box is read and closed only once.
            Poll.stop();
            Icon = Box->icon();
            Text = Box->text();
            Buttons = static_cast<int>(Box->buttons().size());
            Cursor = CurrentOverride();
            // Clicking OK ends the modal loop, and the show call returns.
            Box->button(QMessageBox::Ok)->click();
        });
        Poll.start();
        if (C.IsError)
            ShowErrorMessage("Message text");
        else
            ShowInfoMessage("Message text");
        EXPECT_EQ(Icon, C.Icon);
        EXPECT_EQ(Text, "Message text");
        EXPECT_EQ(Buttons, 1);
        EXPECT_EQ(Cursor, Qt::ArrowCursor);
        // The arrow pushed for the box is popped again once it closes.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

} // namespace
