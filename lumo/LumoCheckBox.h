// The library check box: a self-painted box with a tick or cross, a caption beside it and an
// optional frame, three states (unchecked, checked, grayed = null), read-only mode, the library's
// keyboard rules and colours for every state from an item colour set or a UI controller.
#pragma once

#include "LumoColorSets.h"
#include "LumoControlEvents.h"
#include "LumoEdit.h"
#include "LumoPanel.h"
#include "LumoUICtrlLink.h"
#include "LumoUITypes.h"
#include "VekVersion.h"

#include <QMenu>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>
#include <utility>

class QPainter;

namespace lumo {

// Which side of the box the caption stands on (for a group box: which end of the top edge
// holds the heading).
enum class TVekAlignCaption { eacCaptionLeft, eacCaptionRight };
// Frame around the whole check box.
enum class TVekFrameStyle { efsNone, efsSimple, efsRaised, efsSunken, efsRound };
// The mark of a checked box.
enum class TVekCheckStyle { ecsTick, ecsCross };
enum class TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// The box is always this many pixels square.
inline constexpr int CheckBoxSize = 12;

class TVekCustomCheckBox : public QWidget, public IVekLinkedControl, public TVekControlEvents {
    Q_OBJECT
    friend class TVekCheckBoxAccessible;

public:
    explicit TVekCustomCheckBox(QWidget* Parent = nullptr);
    ~TVekCustomCheckBox() override;

    // The caption; "&" marks the accelerator key.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);

    // The controller this box links to (nullptr for none); cleared when it is destroyed.
    TVekUICtrl* UICtrl() const { return FUILink.Ctrl(); }
    virtual void SetUICtrl(TVekUICtrl* Value);
    TVekUIUsageTypes UIUsage() const { return FUILink.Usage(); }
    void SetUIUsage(TVekUIUsageTypes Value);

    // The box's own colour set, changed in place; SetColorSet copies Value into it. It paints
    // only while no controller with a colour set is linked.
    TVekItemColorSet* ColorSet() const { return FColorSet.get(); }
    void SetColorSet(const TVekColorSet& Value) { FColorSet->Assign(Value); }

    // Ctrl+N makes the box null. Getter: the controller's with eutBlank_Null, else the own.
    virtual bool AllowKbdNull() const;
    virtual void SetAllowKbdNull(bool Value) { FAllowKbdNull = Value; }

    virtual QString Version() const { return QString::fromLatin1(VekVersion); }
    virtual void SetVersion(const QString&) {}

    TVekAlignCaption AlignCaption() const { return FAlignCaption; }
    virtual void SetAlignCaption(TVekAlignCaption Value);
    // Paint over the parent's background instead of filling with Color.
    bool Transparent() const { return FTransparent; }
    virtual void SetTransparent(bool Value);
    int CaptionGap() const { return FCaptionGap; }
    virtual void SetCaptionGap(int Value);
    int FrameGap() const { return FFrameGap; }
    virtual void SetFrameGap(int Value);
    int BoxMargin() const { return FBoxMargin; }
    virtual void SetBoxMargin(int Value);
    // With a flat colour set the box frame shows only while focused or hot.
    bool BoxOnFocus() const { return FBoxOnFocus; }
    virtual void SetBoxOnFocus(bool Value);
    virtual bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool Value);
    bool WordWrap() const { return FWordWrap; }
    virtual void SetWordWrap(bool Value);
    TVekFrameStyle FrameStyle() const { return FFrameStyle; }
    virtual void SetFrameStyle(TVekFrameStyle Value);
    TVekCheckStyle CheckStyle() const { return FCheckStyle; }
    virtual void SetCheckStyle(TVekCheckStyle Value);
    // Pen of the focus rectangle; Qt::NoPen draws none.
    Qt::PenStyle FocusPenStyle() const { return FFocusPenStyle; }
    void SetFocusPenStyle(Qt::PenStyle Value);

    // Left + width and top + height; setting either moves the box, keeping its size.
    virtual void SetRight(int Value);
    virtual int Right() const { return x() + width(); }
    virtual void SetBottom(int Value);
    virtual int Bottom() const { return y() + height(); }

    // The control's background. While ParentColor is on (the default) it is the parent's
    // window colour and the parent's own painting shows through; setting a colour turns
    // ParentColor off and the box fills itself with it (unless Transparent).
    TColor Color() const;
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    // The caption's own font colour, the start of the item colour rules.
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor Value);

    // Takes part in Tab navigation (a box can always be focused by the mouse).
    bool TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }
    void SetTabStop(bool Value) { setFocusPolicy(Value ? Qt::StrongFocus : Qt::ClickFocus); }

    // A context menu of the box's own; the special colours escPopup/escAutoPopup look at it.
    void SetPopupMenu(QMenu* Menu, bool AutoPopup = true);
    QMenu* PopupMenu() const { return FPopupMenu.data(); }
    // Whether the special colours apply now.
    bool SpecialColorActive() const;

    // Unchecked becomes checked, checked unchecked, grayed checked (one OnStateChange).
    virtual void Toggle();

    // While painting is suspended the box, caption and frame are not drawn.
    virtual void SuspendPaint() { FPaintSuspended = true; }
    virtual void ResumePaint();
    bool PaintSuspended() const { return FPaintSuspended; }

    // While set, click, state and colour-set events are not raised (a form is being set up).
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }

    bool Focused() const { return FFocused; }
    bool Hot() const { return FHot; }

    // Geometry of the current size and settings, in widget coordinates.
    QRect BoxRect() const;
    QRect CaptionRect() const;
    // The focus rectangle drawn around the caption (edges exclusive).
    QRect FocusRect() const;

    QSize sizeHint() const override;

    // Events.
    const TVekNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TVekNotifyEvent Value) { FOnClick = std::move(Value); }
    const TVekNotifyEvent& OnStateChange() const { return FOnStateChange; }
    void SetOnStateChange(TVekNotifyEvent Value) { FOnStateChange = std::move(Value); }
    const TVekNotifyEvent& OnNull() const { return FOnNull; }
    void SetOnNull(TVekNotifyEvent Value) { FOnNull = std::move(Value); }
    // Raised for each typed character before the box's own key handling; Key may be replaced
    // or set to QChar() to swallow it.
    const TVekKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(TVekKeyPressEvent Value) { FOnKeyPress = std::move(Value); }

    // IVekLinkedControl
    TVekControlKind ControlKind() const override { return TVekControlKind::CheckBox; }
    void UICtrlColorSetChanged() override { update(); }
    void UICtrlFlatChanged() override { RecreateWindow(); }
    void UICtrlSettingsChanged() override { update(); }
    void UICtrlDestroyed(TVekUICtrl* Controller) override;

protected:
    // State, published by TVekCheckBox.
    TCheckBoxState State() const { return FState; }
    virtual void SetState(TCheckBoxState Value);
    bool Checked() const { return FState == TCheckBoxState::cbChecked; }
    virtual void SetChecked(bool Value);
    bool Null() const { return FState == TCheckBoxState::cbGrayed; }
    virtual void SetNull(bool Value);

    // Handlers of the own colour set's notifications.
    virtual void ColorSetChanged();
    virtual void ColorSetFlatChanged() { RecreateWindow(); }
    virtual void ParentColorNeeded();
    virtual void ParentFontNeeded();

    // The box's own keys, after OnKeyPress: Enter as Tab, Esc as undo, Space, Ctrl+N. A key
    // dealt with is set to QChar().
    virtual void HandleKey(QChar& Key);
    // A typed character: OnKeyPress, then HandleKey.
    virtual void KeyPress(QChar& Key);
    // A key before it types anything; Key set to 0 swallows it.
    virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift);

    virtual void PaintBox(QPainter& P);
    virtual void PaintCaption(QPainter& P);
    virtual void PaintFrame(QPainter& P);
    // Raises OnClick (the state changed).
    virtual void Click();

    // The navigation settings in force: the controller's with eutNavigation, else the
    // library defaults.
    bool EnterAsTab() const { return FUILink.Navigation().EnterAsTab; }
    bool ESCAsUndo() const { return FUILink.Navigation().ESCAsUndo; }
    bool NoTabStopOnReadOnly() const { return FUILink.Navigation().NoTabStopOnReadOnly; }
    // The controller's complete colour set when linked to a controller that has one.
    const TVekCompleteColorSet* ControllerSet() const { return FUILink.ColorSet(); }
    // Whether the set in use (controller's or own) is flat, shows hot states.
    bool EffectiveFlat() const;
    bool EffectiveHotTracking() const;

    // Suppresses the frame: set by a check group for its items.
    bool GroupItem() const { return FGroupItem; }
    void SetGroupItem(bool Value) { FGroupItem = Value; }
    // Puts the state back without events (Esc).
    void RestoreState(TCheckBoxState Value);
    // Whether Esc has a change to undo: with Esc as undo, the state differs from the one the
    // box had when it took the focus. Otherwise Esc is left to the window (a dialog cancels).
    bool EscUndoes() const;

    // Focus entering and leaving (once per real focus change).
    virtual void DoEnter();
    virtual void DoExit();

    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    // What a window re-creation would refresh: colours and the accelerator.
    void RecreateWindow();
    void UpdateShortcut();
    int FrameInset() const;
    // The font the caption is drawn in now: the item font style of the current state.
    QFont CaptionFont() const;
    // The caption counts as left of the box (box at the right).
    bool CaptionOnLeft() const;

    QString FCaption;
    std::unique_ptr<TVekItemColorSet> FColorSet;
    // A linked box paints with the controller's colours whatever UIUsage says.
    TVekUICtrlLink FUILink{*this, TVekColorSetRule::WheneverLinked};
    bool FAllowKbdNull = true;
    TVekAlignCaption FAlignCaption = TVekAlignCaption::eacCaptionRight;
    bool FTransparent = false;
    int FCaptionGap = 5;
    int FFrameGap = 1;
    int FBoxMargin = 0;
    bool FBoxOnFocus = false;
    bool FReadOnly = false;
    bool FWordWrap = false;
    TVekFrameStyle FFrameStyle = TVekFrameStyle::efsNone;
    TVekCheckStyle FCheckStyle = TVekCheckStyle::ecsTick;
    Qt::PenStyle FFocusPenStyle = Qt::DotLine;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    TColor FFontColor = clWindowText;
    QPointer<QMenu> FPopupMenu;
    bool FPopupAutoPopup = true;
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    TCheckBoxState FEnterState = TCheckBoxState::cbUnchecked;
    bool FFocused = false;
    bool FHot = false;
    bool FPaintSuspended = false;
    bool FGroupItem = false;
    bool FLoading = false;
    int FShortcutId = 0;

    TVekNotifyEvent FOnClick;
    TVekNotifyEvent FOnStateChange;
    TVekNotifyEvent FOnNull;
    TVekKeyPressEvent FOnKeyPress;
};

// The check box with its state published.
class TVekCheckBox : public TVekCustomCheckBox {
    Q_OBJECT

public:
    explicit TVekCheckBox(QWidget* Parent = nullptr);
    ~TVekCheckBox() override;

    using TVekCustomCheckBox::Checked;
    using TVekCustomCheckBox::Null;
    using TVekCustomCheckBox::SetChecked;
    using TVekCustomCheckBox::SetNull;
    using TVekCustomCheckBox::SetState;
    using TVekCustomCheckBox::State;
};

} // namespace lumo
