// The library group box (a self-painted container with a frame and a heading) and the check
// group built on it: up to 32 check boxes made from a list of item texts, laid out in columns,
// whose checked states form one 32-bit value readable as an integer, a bit list or a string of
// "0" and "1" characters.
#pragma once

#include "LumoCheckBox.h"
#include "LumoColorSets.h"
#include "LumoControlEvents.h"
#include "LumoTypes.h"
#include "LumoUICtrlLink.h"
#include "LumoUITypes.h"
#include "VekVersion.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPainter;

namespace lumo {

class TVekGroupCheck;

class TVekGroupBox : public QWidget, public IVekLinkedControl, public TVekControlEvents {
    Q_OBJECT

public:
    explicit TVekGroupBox(QWidget* Parent = nullptr);
    ~TVekGroupBox() override;

    // The heading; "&" marks the accelerator key, which focuses the first child control.
    virtual QString Caption() const { return FCaption; }
    virtual void SetCaption(const QString& Value);

    // The controller this group links to (nullptr for none); cleared when it is destroyed.
    TVekUICtrl* UICtrl() const { return FUILink.Ctrl(); }
    virtual void SetUICtrl(TVekUICtrl* Value);
    TVekUIUsageTypes UIUsage() const { return FUILink.Usage(); }
    void SetUIUsage(TVekUIUsageTypes Value);

    // The group's own colour set, changed in place; SetColorSet copies Value into it. It paints
    // only while no controller with a colour set is linked.
    TVekGroupColorSet* ColorSet() const { return FColorSet.get(); }
    void SetColorSet(const TVekColorSet& Value) { FColorSet->Assign(Value); }

    // Paint over the parent's background; the frame is not filled.
    bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool Value);
    // Heading at the left (default) or right end of the top edge.
    TVekAlignCaption AlignCaption() const { return FAlignCaption; }
    virtual void SetAlignCaption(TVekAlignCaption Value);
    // The heading's font. It follows the group's font until it is set; setting it pins the
    // group's own font (ParentFont off).
    QFont CaptionFont() const { return FCaptionFont; }
    virtual void SetCaptionFont(const QFont& Value);
    // Pixels from the side edge to the heading.
    int CaptionMargin() const { return FCaptionMargin; }
    virtual void SetCaptionMargin(int Value);
    virtual bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool Value);

    virtual void SetRight(int Value);
    virtual int Right() const { return x() + width(); }
    virtual void SetBottom(int Value);
    virtual int Bottom() const { return y() + height(); }

    virtual QString Version() const { return QString::fromLatin1(VekVersion); }
    virtual void SetVersion(const QString&) {}

    // The control's background: the parent's window colour, painted by the parent, until a
    // colour of its own is set (which the group then fills itself with unless Transparent).
    TColor Color() const;
    void SetColor(TColor Value);

    bool TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }
    void SetTabStop(bool Value) { setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus); }

    // Whether the special colours apply now.
    bool SpecialColorActive() const;

    // Focus is inside the group (on it or on any of its children).
    bool Focused() const { return FFocused; }
    bool Hot() const { return FHot; }

    // While set the group is being set up as a form would read it: events of colour and
    // state changes are not raised. Loaded ends it.
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }
    // Called once the group's properties are all set, as a form does after reading them.
    virtual void Loaded();

    QSize sizeHint() const override { return QSize(200, 100); }

    // Events.
    const TVekNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TVekNotifyEvent Value) { FOnClick = std::move(Value); }
    const TVekNotifyEvent& OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(TVekNotifyEvent Value) { FOnDblClick = std::move(Value); }
    // Raised for each character typed on the group (or, in a check group, on an item).
    const TVekKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(TVekKeyPressEvent Value) { FOnKeyPress = std::move(Value); }

    // IVekLinkedControl
    TVekControlKind ControlKind() const override { return TVekControlKind::GroupBox; }
    void UICtrlColorSetChanged() override { update(); }
    void UICtrlFlatChanged() override { FlatRefresh(); }
    void UICtrlSettingsChanged() override { update(); }
    void UICtrlDestroyed(TVekUICtrl* Controller) override;

protected:
    // The heading font changed: repaint and keep the client area below the heading.
    virtual void CaptionFontChanged();
    // A typed character after OnKeyPress; the group box itself does nothing with it.
    virtual void HandleKey(QChar& Key);
    // A typed character: OnKeyPress, then HandleKey.
    void KeyPress(QChar& Key);
    // Handlers of the own colour set's notifications.
    virtual void ColorSetChanged();
    virtual void ColorSetFlatChanged() { FlatRefresh(); }
    virtual void MouseEntered();
    virtual void MouseLeft();
    virtual void PaintFrame(QPainter& P);
    virtual void PaintCaption(QPainter& P);
    virtual void CaptionChanged();
    virtual void ColorsChanged();
    virtual void UICtrlChanged();
    // What re-creating the window refreshes: the look and the accelerator.
    virtual void FlatRefresh();
    // Focus came into the group, or left it.
    virtual void GroupEnter();
    virtual void GroupExit();

    // Settings in force: the controller's with eutNavigation, else the library defaults.
    bool EnterAsTab() const { return FUILink.Navigation().EnterAsTab; }
    bool ESCAsUndo() const { return FUILink.Navigation().ESCAsUndo; }
    bool NoTabStopOnReadOnly() const { return FUILink.Navigation().NoTabStopOnReadOnly; }
    const TVekCompleteColorSet* ControllerSet() const { return FUILink.ColorSet(); }
    // For the settings a descendant adds (the check group's AllowKbdNull).
    const TVekUICtrlLink& UILink() const { return FUILink; }
    bool EffectiveHotTracking() const;

    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    void UpdateShortcut();
    void UpdateClientArea();
    void FocusChanged();
    void FocusFirstChild();
    // The heading's place in Font: the area filled behind it at the top edge.
    bool HeadingAtRight() const;
    QRect HeadingRect(const QFont& Font) const;
    // What shows behind the heading: Fill, or the group's background where Fill is clear.
    QColor HeadingBack(const QColor& Fill) const;
    // The dotted ring that shows the group itself holds the focus (a Tab stop of its own).
    void PaintFocusRing(QPainter& P);

    QString FCaption;
    std::unique_ptr<TVekGroupColorSet> FColorSet;
    // A linked group paints with the controller's colours whatever UIUsage says.
    TVekUICtrlLink FUILink{*this, TVekColorSetRule::WheneverLinked};
    bool FTransparent = false;
    TVekAlignCaption FAlignCaption = TVekAlignCaption::eacCaptionLeft;
    QFont FCaptionFont;
    bool FCaptionFontSet = false;
    int FCaptionMargin = 8;
    bool FReadOnly = false;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    bool FFocused = false;
    bool FHot = false;
    bool FLoading = false;
    bool FInFontChange = false;
    int FShortcutId = 0;

    TVekNotifyEvent FOnClick;
    TVekNotifyEvent FOnDblClick;
    TVekKeyPressEvent FOnKeyPress;
};

// ---------------------------------------------------------------------------------------------

// Asked for one item (ElementNo from 0); Enabled comes in holding the item's current value.
using TVekItemEnabledEvent =
    std::function<void(QObject* Sender, unsigned ElementNo, bool& Enabled)>;
// Asked for one item's caption colours; they come in holding the current ones.
using TVekItemColorEvent = std::function<void(QObject* Sender, unsigned ElementNo, TColor& ColorRW,
                                              TColor& ColorRO, TColor& ColorFocus)>;

// At most this many items get a check box: one per bit of the bit list.
inline constexpr int MaxCheckGroupItems = 32;

class TVekCustomCheckGroup : public TVekGroupBox {
    Q_OBJECT
    friend class TVekGroupCheck;

public:
    explicit TVekCustomCheckGroup(QWidget* Parent = nullptr);
    ~TVekCustomCheckGroup() override;

    // Ctrl+N makes the group null. Getter: the controller's with eutBlank_Null, else the own.
    virtual bool AllowKbdNull() const;
    virtual void SetAllowKbdNull(bool Value) { FAllowKbdNull = Value; }
    // Clamped to 1..16.
    int Columns() const { return FColumns; }
    virtual void SetColumns(int Value);
    // One check box per text, at most 32.
    QStringList Items() const { return FItems; }
    virtual void SetItems(const QStringList& Value);
    // Each item's caption gap.
    int ItemGap() const { return FItemGap; }
    virtual void SetItemGap(int Value);
    // Left and right margin of the item area.
    int ItemMargin() const { return FItemMargin; }
    virtual void SetItemMargin(int Value);
    // Added to the top of the item area.
    int TopMargin() const { return FTopMargin; }
    virtual void SetTopMargin(int Value);
    TVekCheckStyle CheckStyle() const { return FCheckStyle; }
    virtual void SetCheckStyle(TVekCheckStyle Value);
    Qt::PenStyle FocusPenStyle() const { return FFocusPenStyle; }
    virtual void SetFocusPenStyle(Qt::PenStyle Value);
    // Every item becomes read-only with the group, and none keeps a tab stop.
    void SetReadOnly(bool Value) override;

    // The item last clicked or toggled, -1..ItemCount()-1 (-1 at start); setting the value by
    // code leaves it alone. Focus coming into the group goes to this item, else to the first.
    int ItemIndex() const { return FItemIndex; }
    // Clamps, stores and raises OnStateChange (unless loading).
    virtual void SetItemIndex(int Value);

    // The item check boxes, in order.
    int ItemCount() const { return static_cast<int>(FItemList.size()); }
    TVekGroupCheck* Item(int Index) const;

    // Whether loading has ended (Loaded was called). Until then the bit-list setters only
    // store their value: a group set up in code must call Loaded once its items and value are
    // in place, as a form does when it has read the group.
    bool IsLoaded() const { return FLoaded; }
    void Loaded() override;

    // Asks OnItemEnabled for every item's enabled state (while the group is enabled), then,
    // unless linked to a controller, gives every item its caption colours from OnItemColor or,
    // without it, from the group's colour set.
    void UpdateItemStates();
    // The bit list becomes 0.
    void Clear();
    // The group accepts changes from its items (a descendant may refuse Space and Backspace).
    virtual bool CanModify() const { return true; }

    // Events.
    const TVekNotifyEvent& OnStateChange() const { return FOnStateChange; }
    void SetOnStateChange(TVekNotifyEvent Value) { FOnStateChange = std::move(Value); }
    const TVekNotifyEvent& OnValueChange() const { return FOnValueChange; }
    void SetOnValueChange(TVekNotifyEvent Value) { FOnValueChange = std::move(Value); }
    const TVekNotifyEvent& OnNull() const { return FOnNull; }
    void SetOnNull(TVekNotifyEvent Value) { FOnNull = std::move(Value); }
    const TVekItemEnabledEvent& OnItemEnabled() const { return FOnItemEnabled; }
    void SetOnItemEnabled(TVekItemEnabledEvent Value) { FOnItemEnabled = std::move(Value); }
    const TVekItemColorEvent& OnItemColor() const { return FOnItemColor; }
    void SetOnItemColor(TVekItemColorEvent Value) { FOnItemColor = std::move(Value); }

protected:
    // The value, published by TVekCheckGroup.
    bool Null() const { return FNull; }
    virtual void SetNull(bool Value);
    // Bit n is item n's checked state.
    TVekLongBitList AsBitList() const { return FBitList; }
    virtual void SetAsBitList(TVekLongBitList Value);
    // "0" and "1", item 0 first, one character per item. Setting it cuts the text to the item
    // count; any character other than "0" counts as a set bit.
    virtual QString AsBitString() const;
    virtual void SetAsBitString(const QString& Value);
    virtual std::int32_t AsInteger() const { return static_cast<std::int32_t>(FBitList); }
    virtual void SetAsInteger(std::int32_t Value) {
        SetAsBitList(static_cast<TVekLongBitList>(Value));
    }

    // Enter as Tab, Esc puts back the value and item index of entering (without events; with
    // no change since, Esc is left to the window), Ctrl+N makes the group null. It also sees
    // every key typed on an item, before the item's own handling.
    void HandleKey(QChar& Key) override;
    // A heading that comes or goes moves the items.
    void CaptionChanged() override;
    void ColorsChanged() override;
    void UICtrlChanged() override;
    void GroupEnter() override;
    void GroupExit() override;

    // An item's state changed (by the user, or by BitsToItems).
    virtual void ItemClick(TVekGroupCheck* Item);
    virtual void ItemsChanged();
    // Creates or frees item check boxes at the end until there are N (at most 32).
    virtual void SetItemCount(int N);
    virtual void RebuildItems();
    virtual void SetItemIndexQuiet(int N);
    virtual void BitsFromItems();
    virtual void BitsToItems();
    virtual void ArrangeItems();

    void focusInEvent(QFocusEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    TVekGroupCheck* CreateItem();
    void ItemDestroyed(TVekGroupCheck* Item);
    // An item's key before it types anything: the arrows move among the items.
    void ItemKeyDown(TVekGroupCheck* Item, int& Key, Qt::KeyboardModifiers Shift);
    // An item's typed character: OnKeyPress and HandleKey of the group. Space and Backspace
    // are dropped when the group refuses changes.
    void ItemKeyPress(QChar& Key);
    void ItemLosingFocus(Qt::FocusReason Reason);
    void RestoreEntered();

    bool FAllowKbdNull = true;
    int FColumns = 1;
    QStringList FItems;
    int FItemGap = 5;
    int FItemMargin = 6;
    int FTopMargin = 1;
    TVekCheckStyle FCheckStyle = TVekCheckStyle::ecsTick;
    Qt::PenStyle FFocusPenStyle = Qt::DotLine;
    std::vector<TVekGroupCheck*> FItemList;
    TVekLongBitList FBitList = 0;
    bool FNull = false;
    int FItemIndex = -1;
    // The value and item index when the focus came into the group, which Esc puts back.
    int FEnterItemIndex = -1;
    TVekLongBitList FEnterBitList = 0;
    bool FEnterNull = false;
    bool FLoaded = false;
    bool FPushing = false;
    // Shift+Tab left an item for the group itself, which passes it on backwards.
    bool FBacktabFromItem = false;

    TVekNotifyEvent FOnStateChange;
    TVekNotifyEvent FOnValueChange;
    TVekNotifyEvent FOnNull;
    TVekItemEnabledEvent FOnItemEnabled;
    TVekItemColorEvent FOnItemColor;
};

// The check group with its value published.
class TVekCheckGroup : public TVekCustomCheckGroup {
    Q_OBJECT

public:
    explicit TVekCheckGroup(QWidget* Parent = nullptr);
    ~TVekCheckGroup() override;

    using TVekCustomCheckGroup::AsBitList;
    using TVekCustomCheckGroup::AsBitString;
    using TVekCustomCheckGroup::AsInteger;
    using TVekCustomCheckGroup::Null;
    using TVekCustomCheckGroup::SetAsBitList;
    using TVekCustomCheckGroup::SetAsBitString;
    using TVekCustomCheckGroup::SetAsInteger;
    using TVekCustomCheckGroup::SetNull;
};

// The check box a check group makes for each item; its keys go to the group first.
class TVekGroupCheck : public TVekCheckBox {
    Q_OBJECT
    friend class TVekCustomCheckGroup;

public:
    explicit TVekGroupCheck(TVekCustomCheckGroup* Group);
    ~TVekGroupCheck() override;

    // The owning group; nullptr once the group is being destroyed.
    TVekCustomCheckGroup* Group() const { return FGroup; }
    // Position in the group's item list, -1 when not in one.
    int Index() const;

protected:
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void KeyPress(QChar& Key) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    TVekCustomCheckGroup* FGroup;
};

} // namespace lumo
