// The library's combo box: a QComboBox that takes its colours, font style and flat frame from a
// colour set (its own, or a UI controller's), and adds read-only behaviour, Enter-as-Tab
// navigation, owner-drawn items and a few events. The colour and font combos build on it.
#pragma once

#include "LumoColorSets.h"
#include "LumoColors.h"
#include "LumoControlEvents.h"
#include "LumoPanel.h"
#include "LumoUICtrlLink.h"
#include "LumoUITypes.h"
#include "VekVersion.h"

#include <QColor>
#include <QComboBox>
#include <QFlags>
#include <QFont>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

class QPainter;

namespace lumo {

// The combo styles: an editable field, a field with the list always open (shown as a drop-down
// here), a plain drop-down list, and drop-down lists whose items the combo paints itself.
enum class TVekComboStyle {
    csDropDown,
    csSimple,
    csDropDownList,
    csOwnerDrawFixed,
    csOwnerDrawVariable
};

enum class TVekComboCharCase { ecNormal, ecUpperCase, ecLowerCase };

// How an item is being painted. odComboBoxEdit marks the field of the closed combo.
enum class TVekOwnerDrawState {
    odSelected = 0x1,
    odGrayed = 0x2,
    odDisabled = 0x4,
    odFocused = 0x8,
    odComboBoxEdit = 0x10,
};
Q_DECLARE_FLAGS(TVekOwnerDrawStates, TVekOwnerDrawState)
Q_DECLARE_OPERATORS_FOR_FLAGS(TVekOwnerDrawStates)

// Paints item Index into Rect in place of the platform's painting. The painter's brush is the
// item background and its pen colour the text colour.
using TVekDrawItemEvent = std::function<void(QObject* Sender, QPainter& Canvas, int Index,
                                             const QRect& Rect, TVekOwnerDrawStates State)>;

class TVekCustomComboBox : public QComboBox, public IVekLinkedControl, public TVekControlEvents {
    Q_OBJECT

public:
    explicit TVekCustomComboBox(QWidget* Parent = nullptr);
    ~TVekCustomComboBox() override;

    // The controller this combo links to (nullptr for none); cleared when it is destroyed.
    TVekUICtrl* UICtrl() const { return FUILink.Ctrl(); }
    void SetUICtrl(TVekUICtrl* Value);
    // Which controller settings apply (default all four groups).
    TVekUIUsageTypes UIUsage() const { return FUILink.Usage(); }
    void SetUIUsage(TVekUIUsageTypes Value);

    // The combo's own colour set, changed in place; SetColorSet copies Value into it.
    TVekComboColorSet* ColorSet() const { return FColorSet.get(); }
    void SetColorSet(const TVekComboColorSet& Value);
    // The set the combo paints with: the controller's whenever one with a colour set is
    // linked, whatever UIUsage says; else its own.
    const TVekBaseEditColorSet& EffectiveColorSet() const;
    // The list colours of that same set.
    const TVekComboValues& EffectiveListColors() const;

    // Whether a descendant's value property (SelectColor, SelectedFont) is stored.
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }

    // The user cannot change the selection: typed characters are swallowed and a pick from the
    // list is put back (OnChange is still raised).
    bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool Value);

    // Setting the index in code also runs the change handling (default off).
    bool ItemIndexChange() const { return FItemIndexChange; }
    void SetItemIndexChange(bool Value) { FItemIndexChange = Value; }
    int ItemIndex() const { return currentIndex(); }
    virtual void SetItemIndex(int Value);
    // The index a read-only combo returns to after a pick: remembered at the first load, when
    // the list drops down, when a key or the wheel reaches the combo, and when code selects.
    int SavedItemIndex() const { return FSavedItemIndex; }

    TVekComboStyle Style() const { return FStyle; }
    virtual void SetStyle(TVekComboStyle Value);
    bool OwnerDraw() const;
    // Height of a list row (15 at creation); rows never get lower than the font needs.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);

    // Case typed characters take in the edit field.
    TVekComboCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TVekComboCharCase Value) { FCharCase = Value; }

    // Left + width and top + height; setting either moves the combo, keeping its size.
    void SetRight(int Value);
    int Right() const { return x() + width(); }
    void SetBottom(int Value);
    int Bottom() const { return y() + height(); }
    QString Version() const { return QString::fromLatin1(VekVersion); }
    void SetVersion(const QString&) {}

    // Navigation settings in force: the controller's with eutNavigation, else the library
    // defaults (read at each use).
    bool EnterAsTab() const { return FUILink.Navigation().EnterAsTab; }
    bool NoTabStopOnReadOnly() const { return FUILink.Navigation().NoTabStopOnReadOnly; }

    // The control's own background and font colour; the colour set's results are written here.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor FontColor() const { return FFontColor; }
    // The font colour for text on Background: a desktop font colour that would not read there
    // (a dark palette's light text on the pale read-only colour) gives way to one that does.
    QColor FontColourOn(const QColor& Background) const;
    void SetFontColor(TColor Value);

    // Takes part in Tab navigation (Qt's tab focus).
    bool TabStop() const { return (focusPolicy() & Qt::TabFocus) != 0; }
    void SetTabStop(bool Value);

    // A context menu of the combo's own (the special colours escPopup/escAutoPopup look at it).
    void SetPopupMenu(QMenu* Menu, bool AutoPopup = true);
    QMenu* PopupMenu() const { return FPopupMenu.data(); }
    // Whether the special colours apply now.
    bool SpecialColorActive() const;

    bool Focused() const { return FFocused; }
    bool Hot() const { return FHot; }

    // While set, colour-set changes raise no event and descendants defer their list rebuilds
    // (a form is being set up); Loaded ends it.
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }
    // The form has set every property: runs the first-load step once.
    virtual void Loaded();

    // Resolve the colours and font style of the current state with the effective set and write
    // them into the palette and TextFont, then repaint when asked.
    void UpdateColors(bool Invalidate = true);
    // The font the text is drawn in: the combo's font with the colour set's style of the current
    // state added (the font itself stays as set, so later fonts still arrive).
    QFont TextFont() const;
    // Called on controller colour changes.
    void RefreshColors() { UpdateColors(true); }
    // Called on controller flat changes: re-applies the look unless the own set is flat.
    void RefreshFlat();

    // Opens the list, remembering the index it was opened on.
    void showPopup() override;

    // Item painting for owner-drawn styles: the list colours of the state, then OnDrawItem or
    // the platform's painting (fill, text at the left).
    virtual void DrawItem(QPainter& Canvas, int Index, QRect Rect, TVekOwnerDrawStates State);

    // Events.
    const TVekNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TVekNotifyEvent Value) { FOnChange = std::move(Value); }
    const TVekDrawItemEvent& OnDrawItem() const { return FOnDrawItem; }
    void SetOnDrawItem(TVekDrawItemEvent Value) { FOnDrawItem = std::move(Value); }

    // IVekLinkedControl
    TVekControlKind ControlKind() const override { return TVekControlKind::ComboBox; }
    void UICtrlColorSetChanged() override { RefreshColors(); }
    void UICtrlFlatChanged() override { RefreshFlat(); }
    void UICtrlSettingsChanged() override { update(); }
    void UICtrlDestroyed(TVekUICtrl* Controller) override;

protected:
    // Handlers of the own colour set's notifications.
    virtual void ColorSetChange();
    virtual void ColorSetFlatChange();
    virtual void ColorSetParentColor();
    virtual void ColorSetParentFont();
    // Accepts every character above 31.
    virtual bool IsValidChar(QChar Key) const;
    // Enter as Tab, then the read-only and IsValidChar rules; QChar() swallows the key.
    virtual void ProcessKey(QChar& Key);
    // Runs once, at the first load (nothing at this level).
    virtual void FirstLoaded() {}
    // FirstLoaded and SavedItemIndex, on the first call only.
    void InitOnce();
    // The user changed the selection or the text: a read-only combo goes back to
    // SavedItemIndex first; then OnChange.
    virtual void Change();
    // Raises OnChange alone.
    void RaiseChange();
    // Selects Value as the program's choice: no change handling, and a read-only combo keeps
    // it as the index to return to.
    void SelectIndex(int Value);
    // Re-applies the look (a desktop control would recreate its window).
    void RecreateWindow();
    // A list colour entry over the colour in hand: clNone keeps it, clDefault gives Default.
    static QColor EntryColour(TColor Entry, TColor Default, const QColor& InHand);

    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    void ApplyPalette();
    void ApplyEditable();
    void ApplyTextFont();
    void SelectCurrentInList();
    void PaintField(QPainter& Painter);
    TColor ParentColorValue() const;

    std::unique_ptr<TVekComboColorSet> FColorSet;
    TVekUICtrlLink FUILink{*this, TVekColorSetRule::WheneverLinked};
    TVekComboStyle FStyle = TVekComboStyle::csDropDown;
    TVekComboCharCase FCharCase = TVekComboCharCase::ecNormal;
    int FItemHeight = 15;
    bool FStoreValue = true;
    bool FReadOnly = false;
    bool FItemIndexChange = false;
    bool FFocused = false;
    bool FHot = false;
    bool FLoading = false;
    bool FInitDone = false;
    // The style the colour set adds to the font in the current state.
    TFontStyles FAddedStyle = 0;
    int FSavedItemIndex = -1;
    TColor FColor = clWindow;
    TColor FFontColor = clWindowText;
    QPointer<QMenu> FPopupMenu;
    bool FPopupAutoPopup = true;

    TVekNotifyEvent FOnChange;
    TVekDrawItemEvent FOnDrawItem;
};

} // namespace lumo
