// A fixture with a top-level window for the widgets under test, shown as on a desktop.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

// Children go into Window before it is shown. A fixture that must have the window gone before
// its own clean-up (a message hook, a controller) resets Window in its TearDown.
class WidgetWindowTest : public ::testing::Test {
protected:
    // Shows the window and waits until it is drawn: enough for mouse and paint tests.
    void ShowExposed() {
        Window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window.get()));
    }

    // Shows the window and waits until it is the active one, so focus changes and key events
    // reach its children.
    void ShowActive() {
        Window->show();
        Window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // Moves the keyboard focus to W and lets the focus events arrive.
    static void Focus(QWidget* W) {
        W->setFocus(Qt::OtherFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(W->hasFocus());
    }

    // Types Key on the control that has the focus; true when the key travels on up to the
    // window, left alone by the controls on its way (a dialog would then act on it).
    bool KeyReachesWindow(Qt::Key Key) {
        TKeyWatch Watch(Key);
        Window->installEventFilter(&Watch);
        QTest::keyClick(QApplication::focusWidget(), Key);
        Window->removeEventFilter(&Watch);
        return Watch.Seen;
    }

    std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();

private:
    class TKeyWatch : public QObject {
    public:
        explicit TKeyWatch(Qt::Key Key) : FKey(Key) {}
        bool Seen = false;

    protected:
        bool eventFilter(QObject*, QEvent* Event) override {
            if (Event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Event)->key() == FKey)
                Seen = true;
            return false;
        }

    private:
        Qt::Key FKey;
    };
};

} // namespace testsupport
