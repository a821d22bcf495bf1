// Panel bases: geometry helpers, font pinning, the button panel's controller link and its raw
// key event.
#include "LumoPanel.h"
#include "LumoUICtrl.h"

#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace lumo;

namespace {

// Right and Bottom are the exclusive edges x+width and y+height, so geometry (10,20,50,30) gives
// 60 and 50. Setting them moves the panel without resizing it: Right 200 puts x at 200-50=150, and
// Bottom 100 puts y at 100-30=70. The caption starts as a single space, and SetVersion leaves the
// reported version unchanged.
TEST(PanelTest, RightAndBottomMoveThePanelKeepingItsSize) {
    TVekCustomPanel Panel;
    Panel.setGeometry(10, 20, 50, 30);
    EXPECT_EQ(Panel.Right(), 60);
    EXPECT_EQ(Panel.Bottom(), 50);
    Panel.SetRight(200);
    Panel.SetBottom(100);
    EXPECT_EQ(Panel.geometry(), QRect(150, 70, 50, 30));
    EXPECT_EQ(Panel.Caption(), " ");
    EXPECT_EQ(Panel.Version(), "5.4.0");
    Panel.SetVersion("1.0");
    EXPECT_EQ(Panel.Version(), "5.4.0");
}

// Counts every call of the font hook and then forwards it to the base, so the base's pinning still
// runs while the test watches.
class FontCountingPanel : public TVekCustomPanel {
public:
    using TVekCustomPanel::TVekCustomPanel;
    int FontChanges = 0;

protected:
    // Without the call to the base, the pinning checked below would not run, and the counter would
    // be the only effect.
    void FontChanged() override {
        ++FontChanges;
        TVekCustomPanel::FontChanged();
    }
};

// A font set in code pins all of its attributes, even the ones it never named, while a sibling
// panel with no font of its own keeps inheriting from the parent.
TEST(PanelTest, FontSetInCodeNoLongerFollowsTheParent) {
    QWidget Parent;
    QFont Base = Parent.font();
    Base.setBold(false);
    Base.setPointSize(9);
    Parent.setFont(Base);
    // Both panels are children of Parent and are deleted with it, so the test never deletes them.
    auto* Pinned = new FontCountingPanel(&Parent);
    auto* Following = new FontCountingPanel(&Parent);

    QFont Big; // names only the size: plain Qt would keep taking everything else from the parent
    Big.setPointSize(20);
    Pinned->setFont(Big);
    // Exactly one explicit setFont was made on Pinned, so the hook ran once.
    EXPECT_EQ(Pinned->FontChanges, 1);

    QFont Bold = Base;
    Bold.setBold(true);
    Bold.setItalic(true);
    // The parent now turns bold and italic. Pinned must stay at 20 pt, plain and upright, taking
    // nothing from the parent, while Following takes bold, italic and the parent's 9 pt.
    Parent.setFont(Bold);

    EXPECT_EQ(Pinned->font().pointSize(), 20);
    EXPECT_FALSE(Pinned->font().bold());
    EXPECT_FALSE(Pinned->font().italic());
    EXPECT_TRUE(Following->font().bold());
    EXPECT_TRUE(Following->font().italic());
    EXPECT_EQ(Following->font().pointSize(), 9);
    // The hook sees inherited changes too; they do not pin the font.
    EXPECT_GE(Following->FontChanges, 1);
    // WA_SetFont is Qt's mark of a font set explicitly on a widget; inherited changes leave it
    // clear, so Following keeps following later parent fonts.
    EXPECT_FALSE(Following->testAttribute(Qt::WA_SetFont));
}

// A button panel that records what the base calls on it.
class ProbePanel : public TVekCustomBtnPanel {
public:
    using TVekCustomBtnPanel::ColorSetChange;
    using TVekCustomBtnPanel::NullChanged;
    using TVekCustomBtnPanel::TVekCustomBtnPanel;
    // Counts calls to RefreshFlat, which the override below replaces completely.
    int FlatRefreshes = 0;
    // Holds only the keys that got past the CN key handler, because only those reach
    // keyPressEvent.
    std::vector<int> KeysSeen;
    QString LastText;

    void RefreshFlat() override { ++FlatRefreshes; }

protected:
    // Records the key and its text without calling the base, so nothing else reacts to the keys in
    // these tests.
    void keyPressEvent(QKeyEvent* Event) override {
        KeysSeen.push_back(Event->key());
        LastText = Event->text();
    }
};

// Linear search of the controller's linked controls, compared by pointer.
bool IsRegistered(const TVekUICtrl& Ctrl, const IVekLinkedControl* Control) {
    const auto& List = Ctrl.Controls();
    return std::find(List.begin(), List.end(), Control) != List.end();
}

// Each SetUICtrl removes the panel from its old controller before adding it to the new one, so the
// panel is never listed twice; null leaves it listed nowhere.
TEST(BtnPanelTest, SwitchingControllersMovesTheRegistration) {
    TVekUICtrl First;
    TVekUICtrl Second;
    ProbePanel Panel;
    EXPECT_EQ(Panel.ControlKind(), TVekControlKind::ButtonPanel);
    EXPECT_EQ(Panel.UIUsage(), AllUIUsage);
    EXPECT_EQ(Panel.ColorSet(), nullptr);

    Panel.SetUICtrl(&First);
    EXPECT_EQ(Panel.UICtrl(), &First);
    EXPECT_TRUE(IsRegistered(First, &Panel));

    Panel.SetUICtrl(&Second);
    EXPECT_FALSE(IsRegistered(First, &Panel));
    EXPECT_TRUE(IsRegistered(Second, &Panel));

    Panel.SetUICtrl(nullptr);
    EXPECT_TRUE(Second.Controls().empty());
    EXPECT_EQ(Panel.UICtrl(), nullptr);
}

// Destroying the controller clears the panel's pointer to it.
TEST(BtnPanelTest, DestroyedControllerIsForgotten) {
    ProbePanel Panel;
    auto Ctrl = std::make_unique<TVekUICtrl>();
    Panel.SetUICtrl(Ctrl.get());
    Ctrl.reset();
    EXPECT_EQ(Panel.UICtrl(), nullptr);
    // Nothing left to unregister from: the panel's destructor must not touch the old one.
}

// When the panel leaves scope, its destructor removes it from the controller's list.
TEST(BtnPanelTest, DestroyedPanelUnregisters) {
    TVekUICtrl Ctrl;
    {
        ProbePanel Panel;
        Panel.SetUICtrl(&Ctrl);
        ASSERT_EQ(Ctrl.Controls().size(), 1u);
    }
    EXPECT_TRUE(Ctrl.Controls().empty());
    Ctrl.NotifyFlatChanged(); // would reach a dead panel if it had stayed registered
}

// Of the three notifications, only NotifyFlatChanged reaches RefreshFlat; colour-set and settings
// changes leave the count at 0.
TEST(BtnPanelTest, FlatChangeRefreshesTheFlatLookOnly) {
    TVekUICtrl Ctrl;
    ProbePanel Panel;
    Panel.SetUICtrl(&Ctrl);
    Ctrl.NotifyColorSetChanged();
    Ctrl.NotifySettingsChanged();
    EXPECT_EQ(Panel.FlatRefreshes, 0);
    Ctrl.NotifyFlatChanged();
    EXPECT_EQ(Panel.FlatRefreshes, 1);
}

// While Loading is set, both change events are dropped. After loading ends, each call raises its
// event once, with the panel as sender.
TEST(BtnPanelTest, ChangeEventsAreQuietWhileLoading) {
    ProbePanel Panel;
    int ColorSetChanges = 0;
    int NullChanges = 0;
    Panel.SetOnColorSetChange([&](QObject* Sender) {
        EXPECT_EQ(Sender, &Panel);
        ++ColorSetChanges;
    });
    Panel.SetOnNullChange([&](QObject*) { ++NullChanges; });
    Panel.SetLoading(true);
    Panel.ColorSetChange();
    Panel.NullChanged();
    EXPECT_EQ(ColorSetChanges + NullChanges, 0);
    Panel.SetLoading(false);
    Panel.ColorSetChange();
    Panel.NullChanged();
    EXPECT_EQ(ColorSetChanges, 1);
    EXPECT_EQ(NullChanges, 1);
}

// Text access on the base maps onto the caption, so the default text is the single-space caption;
// the base has no selection, so its length is 0 and its text is empty.
TEST(BtnPanelTest, BaseTextIsTheCaption) {
    ProbePanel Panel;
    EXPECT_EQ(Panel.GetText(), " ");
    Panel.SetText("abc");
    EXPECT_EQ(Panel.Caption(), "abc");
    EXPECT_EQ(Panel.GetSelLength(), 0);
    EXPECT_EQ(Panel.GetSelText(), "");
}

// The CN handler sees A, B and C before keyPressEvent. Zeroing the key drops it, so A never
// reaches KeysSeen; replacing it delivers the new key, so C arrives as D.
TEST(BtnPanelTest, CNKeyDownComesFirstAndMaySwallowOrChangeTheKey) {
    ProbePanel Panel;
    std::vector<int> Raised;
    Panel.SetOnCNKeyDown([&](QObject* Sender, int& Key, Qt::KeyboardModifiers) {
        EXPECT_EQ(Sender, &Panel);
        Raised.push_back(Key);
        if (Key == Qt::Key_A) Key = 0;
        if (Key == Qt::Key_C) Key = Qt::Key_D;
    });
    QTest::keyClick(&Panel, Qt::Key_A);
    QTest::keyClick(&Panel, Qt::Key_B);
    QTest::keyClick(&Panel, Qt::Key_C);
    EXPECT_EQ(Raised, (std::vector<int>{Qt::Key_A, Qt::Key_B, Qt::Key_C}));
    EXPECT_EQ(Panel.KeysSeen, (std::vector<int>{Qt::Key_B, Qt::Key_D}));
    // The delivered text follows the replacement key, lower-case because no modifier was held.
    EXPECT_EQ(Panel.LastText, "d");
}

} // namespace
