// The gallery as a screen reader finds it: the accessible tree is walked from the window down,
// and every control of the library on every page must be reached and tell its role, a name
// and the state of its cell.
#include "GalleryWindow.h"

#include <QAccessible>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>

namespace {

// Every object the accessible tree reaches below Root.
void Walk(QAccessibleInterface* Root, std::set<QObject*>& Reached) {
    for (int I = 0; I < Root->childCount(); ++I) {
        QAccessibleInterface* Child = Root->child(I);
        if (!Child || !Child->object() || !Reached.insert(Child->object()).second) continue;
        Walk(Child, Reached);
    }
}

// The library's own controls, by the namespace of their class.
bool IsLibraryControl(const QWidget* W) {
    return QByteArray(W->metaObject()->className()).startsWith("lumo::");
}

QString PageOf(const TGalleryWindow& Window, const QWidget* W) {
    for (int I = 0; I < Window.count(); ++I)
        if (Window.widget(I)->isAncestorOf(W)) return Window.tabText(I);
    return QString();
}

TEST(GalleryAccessibilityTest, EveryControlTellsItsRoleNameAndState) {
    TGalleryWindow Window;
    Window.resize(760, 430);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));

    QAccessibleInterface* Root = QAccessible::queryAccessibleInterface(&Window);
    ASSERT_NE(Root, nullptr);
    std::set<QObject*> Reached;
    Walk(Root, Reached);

    int Checked = 0;
    for (QWidget* W : Window.findChildren<QWidget*>()) {
        if (!IsLibraryControl(W)) continue;
        ++Checked;
        const QString Where =
            QString("%1 \"%2\" on page \"%3\"")
                .arg(W->metaObject()->className(), W->accessibleName(), PageOf(Window, W));
        SCOPED_TRACE(Where.toStdString());
        EXPECT_TRUE(Reached.count(W)) << "not in the accessible tree";
        QAccessibleInterface* A = QAccessible::queryAccessibleInterface(W);
        ASSERT_NE(A, nullptr);
        EXPECT_NE(A->role(), QAccessible::NoRole);
        EXPECT_NE(A->role(), QAccessible::Client) << "no role of its own";
        EXPECT_FALSE(A->text(QAccessible::Name).trimmed().isEmpty()) << "no name";

        const QAccessible::State S = A->state();
        EXPECT_EQ(S.disabled, !W->isEnabled());
        const QString CellState = W->property(TGalleryWindow::StateProperty).toString();
        if (CellState == "Read-only") {
            EXPECT_TRUE(S.readOnly) << "not reported read-only";
        } else if (CellState == "Normal") {
            EXPECT_FALSE(S.readOnly);
        }
    }
    EXPECT_GT(Checked, 100);
}

} // namespace
