// The library's single-line edit in three layers: TVekCustomStartEdit (colour set, UI
// controller link, focus and hot states, null-text settings), TVekCustomEdit (the null value,
// keyboard rules and the text/value protocol) and TVekBaseEdit (bounds checking on exit). The
// numeric and spin edits build on them.
#pragma once

#include "LumoColorSets.h"
#include "LumoColors.h"
#include "LumoControlEvents.h"
#include "LumoPanel.h"
#include "LumoUICtrlLink.h"
#include "LumoUITypes.h"
#include "VekVersion.h"

#include <QChar>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <utility>

namespace lumo {

enum class TVekAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TVekBorderStyle { bsNone, bsSingle };
enum class TVekEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum class TVekBoundsValidationType { evtNone, evtBelowLower, evtAboveUpper };
// The kind of value an edit holds. With the controller's UseTypesInBlanks on, date and currency
// edits take the controller's date or currency blank settings instead of the general ones.
enum class TVekEditValueKind { evkGeneral, evkDate, evkCurrency };

// A typed character: Key may be replaced, or set to QChar() to swallow it. Control keys arrive
// as their control codes (Enter 13, Escape 27, Ctrl+A 1 ... Ctrl+Z 26, Backspace 8).
using TVekKeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;
using TVekBoundsValidationEvent =
    std::function<void(QObject* Sender, const QString& Value, TVekBoundsValidationType ErrType)>;
// Raised first on leaving a base edit; Text may be changed and is written back, and clearing
// FurtherChecking skips the bounds check.
using TVekExitStartEvent =
    std::function<void(QObject* Sender, QString& Text, bool& FurtherChecking)>;
using TVekMouseEvent = std::function<void(QObject* Sender, Qt::MouseButton Button,
                                          Qt::KeyboardModifiers Shift, int X, int Y)>;
using TVekMouseMoveEvent =
    std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)>;

// ---------------------------------------------------------------------------------------------

class TVekCustomStartEdit : public QLineEdit, public IVekLinkedControl, public TVekControlEvents {
    Q_OBJECT

public:
    explicit TVekCustomStartEdit(QWidget* Parent = nullptr);
    ~TVekCustomStartEdit() override;

    // Height follows the font (default on); turning it on ends multi-line mode.
    bool AutoSize() const { return GetAutoSize(); }
    virtual void SetAutoSize(bool Value);
    virtual bool GetAutoSize() const { return FAutoSize; }

    // Left + width and top + height; setting either moves the edit, keeping its size.
    virtual void SetRight(int Value);
    virtual int Right() const;
    virtual void SetBottom(int Value);
    virtual int Bottom() const;

    QString Version() const { return QString::fromLatin1(VekVersion); }

    // The controller this edit links to (nullptr for none); cleared when it is destroyed.
    TVekUICtrl* UICtrl() const { return FUILink.Ctrl(); }
    void SetUICtrl(TVekUICtrl* Value);
    // Which controller settings apply (default all four groups).
    TVekUIUsageTypes UIUsage() const { return FUILink.Usage(); }
    void SetUIUsage(TVekUIUsageTypes Value);

    // The edit's own colour set, changed in place; SetColorSet copies Value into it.
    TVekEditColorSet* ColorSet() const { return FColorSet.get(); }
    void SetColorSet(const TVekEditColorSet& Value);
    // The set the edit paints with: the controller's when it supplies colours, else its own.
    const TVekEditColorSet& EffectiveColorSet() const;

    // The text shown for a null value: the controller's with eutBlank_Null, else the edit's
    // own (default DefaultNullStr). OwnNullStr is the edit's own value either way.
    QString NullStr() const;
    QString OwnNullStr() const { return FNullStr; }
    void SetNullStr(const QString& Value);

    // A null value shows an empty text instead of NullStr. The getter gives the setting in
    // force (controller's with eutBlank_Null), the setter sets the edit's own.
    virtual bool BlankWhenNull() const;
    virtual void SetBlankWhenNull(bool Value);
    // A zero value shows an empty text (published by the numeric edits); same rule.
    virtual bool BlankWhenZero() const;
    virtual void SetBlankWhenZero(bool Value);

    // Navigation settings in force: the controller's with eutNavigation, else the library
    // defaults (read at each use).
    bool EnterAsTab() const { return FUILink.Navigation().EnterAsTab; }
    bool ESCAsUndo() const { return FUILink.Navigation().ESCAsUndo; }
    bool ArrowsAsTab() const { return FUILink.Navigation().ArrowsAsTab; }
    bool NoTabStopOnReadOnly() const { return FUILink.Navigation().NoTabStopOnReadOnly; }

    // The control's own background and font colour (the colour set's results are written back
    // here, as they would be into a control's Color and Font.Color).
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor Value);

    // Takes part in Tab navigation (Qt's tab focus).
    bool TabStop() const;
    void SetTabStop(bool Value);
    // Select the whole text on entering (default on).
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }

    // A context menu of the edit's own in place of the standard one. With AutoPopup off the
    // right button shows nothing. The special colours escPopup/escAutoPopup look at it; a
    // custom context-menu policy also counts as having a popup menu.
    void SetPopupMenu(QMenu* Menu, bool AutoPopup = true);
    QMenu* PopupMenu() const { return FPopupMenu.data(); }
    bool PopupAutoPopup() const { return FPopupAutoPopup; }
    bool HasPopupMenu() const;
    bool HasAutoPopupMenu() const;
    // Whether the special colours apply now (colour set's SpecialColorType and event).
    bool SpecialColorActive() const;

    bool Focused() const { return FFocused; }
    bool Hot() const { return FHot; }
    int Sign() const { return FSign; }
    bool MultiLine() const { return FMultiLine; }

    // While set, colour-set and sign change events are not raised (a form is being set up).
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }

    // Resolve the colours of the current state with the effective colour set and write them
    // into the palette and font (and the flat frame), then repaint when asked.
    void UpdateColors(bool Invalidate = true);
    // Called on controller colour changes: UpdateColors and repaint.
    void RefreshColors();
    // Called on controller flat changes.
    void RefreshFlat();
    // Drops a font of the edit's own so that it shows its parent's font again (a container
    // that owns the edit hands its font on this way).
    void FollowParentFont();

    // Shows the value under the current blank/null settings (nothing at this level).
    virtual void DisplayValue() {}

    // Events.
    const TVekNotifyEvent& AfterContextMenu() const { return FAfterContextMenu; }
    void SetAfterContextMenu(TVekNotifyEvent Value) { FAfterContextMenu = std::move(Value); }
    const TVekNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TVekNotifyEvent Value) { FOnClick = std::move(Value); }
    const TVekNotifyEvent& OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(TVekNotifyEvent Value) { FOnDblClick = std::move(Value); }
    const TVekMouseEvent& OnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(TVekMouseEvent Value) { FOnMouseDown = std::move(Value); }
    const TVekMouseEvent& OnMouseUp() const { return FOnMouseUp; }
    void SetOnMouseUp(TVekMouseEvent Value) { FOnMouseUp = std::move(Value); }
    const TVekMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
    void SetOnMouseMove(TVekMouseMoveEvent Value) { FOnMouseMove = std::move(Value); }

    // IVekLinkedControl
    TVekControlKind ControlKind() const override { return TVekControlKind::Edit; }
    void UICtrlColorSetChanged() override { RefreshColors(); }
    void UICtrlFlatChanged() override { RefreshFlat(); }
    void UICtrlSettingsChanged() override { DisplayValue(); }
    void UICtrlDestroyed(TVekUICtrl* Controller) override;

protected:
    // Handlers of the own colour set's notifications.
    virtual void ColorSetChange();
    virtual void ColorSetFlatChange();
    virtual void ColorSetParentColor();
    virtual void ColorSetParentFont();
    // The sign of the value changed (nothing at this level).
    virtual void SignChanged() {}
    // Stores the sign (-1, 0, 1) of Sign and calls SignChanged when it changes.
    virtual void SetSign(int Sign);
    // A QLineEdit has one line only: the switch turns AutoSize off and lets Enter through.
    virtual void SetMultiLine(bool Value);

    // The controller when it is linked and UIUsage holds Usage, else nullptr.
    TVekUICtrl* SettingsCtrl(TVekUIUsageType Usage) const;
    TVekEditValueKind ValueKind() const { return FValueKind; }
    void SetValueKind(TVekEditValueKind Value) { FValueKind = Value; }

    // Re-applies the frame and colours from scratch (a VCL control would recreate its window).
    void RecreateWindow();
    // Writes Value into the line edit without disturbing the modified flag (QLineEdit::setText
    // clears it). Nothing happens when the text is already Value.
    void WriteText(const QString& Value);

    // A middle-button release at Pos: true when the edit pasted the selection itself, false
    // to leave it to the line edit.
    virtual bool PasteSelectionAt(const QPoint& Pos) {
        Q_UNUSED(Pos);
        return false;
    }

    // Focus sequences (run once per real focus change; popups and window switches leave the
    // edit focused).
    virtual void DoEnter();
    virtual void DoExit();

    bool FlatFrameActive() const;
    TVekBorderStyle BorderStyleValue() const { return FBorderStyle; }
    void SetBorderStyleValue(TVekBorderStyle Value);

    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;

    // The text at the moment focus entered.
    QString FEnterText;
    // Set on entering; the first left-button release afterwards clears it.
    bool FFirstClick = false;

private:
    // After a new controller or UIUsage: the look again, and the tab stop the link allows.
    void LinkChanged();
    void ApplyPalette();
    // True while the font colour is the colour set's default colour for the value's sign.
    bool SignColorIsDefault() const;
    void ApplyFlatLook();
    void AdjustHeight();
    TColor ParentColorValue() const;
    // The font the edit has before the colour set's style: its own font over the inherited one.
    QFont InheritedFont() const;
    QFont BaseFont() const;
    // Tells a font given by code (or a changed parent font) from the edit's own style font.
    void NoteFontChange();
    // Shows the base font with the Added styles on, pinning nothing else of it.
    void ApplyFontStyle(TFontStyles Added);

    std::unique_ptr<TVekEditColorSet> FColorSet;
    // An edit's own colour set is part of its design: the controller's replaces it only while
    // UIUsage holds eutColorSet.
    TVekUICtrlLink FUILink{*this, TVekColorSetRule::FollowUIUsage};
    QString FNullStr;
    bool FBlankWhenNull = false;
    bool FBlankWhenZero = false;
    bool FAutoSize = true;
    bool FMultiLine = false;
    bool FAutoSelect = true;
    bool FFocused = false;
    bool FHot = false;
    int FSign = 0;
    bool FLoading = false;
    bool FNoColorUpdate = false;
    TVekEditValueKind FValueKind = TVekEditValueKind::evkGeneral;
    TVekBorderStyle FBorderStyle = TVekBorderStyle::bsSingle;
    TColor FColor = clWindow;
    TColor FFontColor = clWindowText;
    QPointer<QMenu> FPopupMenu;
    bool FPopupAutoPopup = true;
    // The font code gave the edit itself, with the attributes it named.
    QFont FCodeFont;
    bool FHasCodeFont = false;
    // The font set to show the colour set's style: the code font plus the style attributes.
    QFont FStyleFont;
    bool FStyled = false;
    TVekNotifyEvent FAfterContextMenu;
    TVekNotifyEvent FOnClick;
    TVekNotifyEvent FOnDblClick;
    TVekMouseEvent FOnMouseDown;
    TVekMouseEvent FOnMouseUp;
    TVekMouseMoveEvent FOnMouseMove;
};

// ---------------------------------------------------------------------------------------------

class TVekCustomEdit : public TVekCustomStartEdit {
    Q_OBJECT

public:
    explicit TVekCustomEdit(QWidget* Parent = nullptr);
    ~TVekCustomEdit() override;

    // Focus moves on when typing fills the text up to MaxLength.
    bool AutoAdvance() const { return FAutoAdvance; }
    void SetAutoAdvance(bool Value) { FAutoAdvance = Value; }
    // Whether a descendant's value property is stored.
    bool StoreValue() const { return FStoreValue; }
    void SetStoreValue(bool Value) { FStoreValue = Value; }
    // The keypad's decimal key types DecimalSeparator (the numeric edits replace the character,
    // see NumPadDecimalKey).
    bool NumPadDecimal() const { return FNumPadDecimal; }
    void SetNumPadDecimal(bool Value) { FNumPadDecimal = Value; }
    // Ctrl+N makes the value null. Getter: the setting in force; setter: the edit's own.
    virtual bool AllowKbdNull() const;
    virtual void SetAllowKbdNull(bool Value);
    // An empty text means null. Getter: the setting in force; setter: the edit's own.
    virtual bool BlankIsNull() const;
    virtual void SetBlankIsNull(bool Value);

    TVekAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TVekAlignment Value);
    bool ReadOnly() const { return isReadOnly(); }
    // Also keeps a tab stop when read-only controls may have one, and recolours.
    virtual void SetReadOnly(bool Value);
    // The first mouse click after entering selects all.
    bool AutoSelectClick() const { return FAutoSelectClick; }
    virtual void SetAutoSelectClick(bool Value);
    // 0 for no limit.
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value);
    TVekBorderStyle BorderStyle() const { return BorderStyleValue(); }
    void SetBorderStyle(TVekBorderStyle Value) { SetBorderStyleValue(Value); }
    TVekEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TVekEditCharCase Value);
    // QChar() for plain text; any other character hides the text.
    QChar PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(QChar Value);

    // The null value: shows NullStr (or nothing with BlankWhenNull) and reads as empty text.
    bool Null() const { return FNull; }
    virtual void SetNull(bool Value);

    // The text as a value: empty while null. Setting it applies the null rules (see the .cpp)
    // and, when the text changed, converts and redisplays it.
    virtual QString AsString() const;
    virtual void SetAsString(const QString& Value);
    QString Text() const { return AsString(); }
    void SetText(const QString& Value) { SetAsString(Value); }

    // Converts the text into the descendant's value (nothing at this level).
    virtual void TextToValue() {}
    // Shows the null text when null (see TVekBaseEdit for the rest).
    void DisplayValue() override;

    // Editor operations (read-only edits ignore cut and paste; a paste into a null edit clears
    // it first).
    virtual void Clear();
    void ClearSelection() { del(); }
    void CopyToClipboard() { copy(); }
    void CutToClipboard();
    void PasteFromClipboard();
    // The X11 selection at the caret (what a middle click pastes); nothing where the platform
    // has no selection.
    void PasteSelection();
    // The one way outside text enters the edit (keyboard, menu and selection paste, drops):
    // ignored when read-only; characters IsValidChar refuses are left out; input into a null
    // edit clears the text and null first; CharCase applies; the modified flag is set.
    void PasteText(const QString& Value);
    void Undo() { undo(); }
    void ClearUndo();
    void SelectAll() { selectAll(); }
    bool Modified() const { return isModified(); }
    void SetModified(bool Value) { setModified(Value); }
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const { return selectedText().length(); }
    void SetSelLength(int Value);
    QString SelText() const { return selectedText(); }
    void SetSelText(const QString& Value) { insert(Value); }

    // Events.
    const TVekKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(TVekKeyPressEvent Value) { FOnKeyPress = std::move(Value); }
    const TVekNotifyEvent& OnNull() const { return FOnNull; }
    void SetOnNull(TVekNotifyEvent Value) { FOnNull = std::move(Value); }
    const TVekNotifyEvent& OnNullChange() const { return FOnNullChange; }
    void SetOnNullChange(TVekNotifyEvent Value) { FOnNullChange = std::move(Value); }
    // Raised with the raw key (Qt key code) before anything else; Key 0 swallows it, another
    // key replaces it.
    const TVekKeyDownEvent& OnCNKeyDown() const { return FOnCNKeyDown; }
    void SetOnCNKeyDown(TVekKeyDownEvent Value) { FOnCNKeyDown = std::move(Value); }
    // Raised after the library's key-down rules; Key 0 swallows the key.
    const TVekKeyDownEvent& OnKeyDown() const { return FOnKeyDown; }
    void SetOnKeyDown(TVekKeyDownEvent Value) { FOnKeyDown = std::move(Value); }
    // Raised on key release, before auto-advance.
    const TVekKeyDownEvent& OnKeyUp() const { return FOnKeyUp; }
    void SetOnKeyUp(TVekKeyDownEvent Value) { FOnKeyUp = std::move(Value); }
    // The text changed (by typing or in code).
    const TVekNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TVekNotifyEvent Value) { FOnChange = std::move(Value); }

protected:
    // Key stages, in the order a key press reaches them:
    // KeyDown (Qt key code; Key 0 swallows): Delete and Shift+Insert when read-only, the keypad
    // decimal mark, Up/Down as Tab, then OnKeyDown.
    virtual void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    // KeyPress (the character; QChar() swallows): OnKeyPress, then ProcessKey.
    virtual void KeyPress(QChar& Key);
    // Enter, Escape, Ctrl+N, Ctrl+A, read-only and IsValidChar rules.
    virtual void ProcessKey(QChar& Key);
    // Whether Esc has a change to undo: Esc as undo is on and the edit can undo. Otherwise Esc
    // is left to the window (a dialog cancels).
    bool EscUndoes() const;
    // Accepts every character above 31.
    virtual bool IsValidChar(QChar Key) const;
    // The characters of pasted or dropped text that IsValidChar accepts.
    virtual QString FilterInput(const QString& Value) const;
    // Key release: OnKeyUp, then auto-advance.
    virtual void KeyUp(int& Key, Qt::KeyboardModifiers Shift);

    // Raises OnKeyPress (for descendants that replace KeyPress).
    void RaiseKeyPress(QChar& Key);
    // True while the character of the keypad's decimal key is processed, with NumPadDecimal on.
    bool NumPadDecimalKey() const { return FNumPadDecimalKey; }
    // Null off and the text cleared before typed or pasted input replaces the null text;
    // raises OnNullChange.
    void LeaveNullForInput();
    // Raises OnNullChange.
    void NullChanged();
    // Sets the null flag alone (no redisplay, no event).
    void SetNullFlag(bool Value) { FNull = Value; }

    // The last text written through AsString (or read from it).
    mutable QString FLastText;
    // Set by the numeric edits while they regroup the text: SetAsString then skips
    // DisplayValue.
    bool FRegrouping = false;

    bool event(QEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    bool PasteSelectionAt(const QPoint& Pos) override;

private:
    bool FAutoAdvance = false;
    bool FStoreValue = true;
    bool FNumPadDecimal = false;
    bool FNumPadDecimalKey = false;
    bool FAllowKbdNull = true;
    bool FBlankIsNull = false;
    bool FAutoSelectClick = false;
    bool FNull = false;
    int FMaxLength = 0;
    TVekAlignment FAlignment = TVekAlignment::taLeftJustify;
    TVekEditCharCase FCharCase = TVekEditCharCase::ecNormal;
    QChar FPasswordChar;

    TVekKeyPressEvent FOnKeyPress;
    TVekNotifyEvent FOnNull;
    TVekNotifyEvent FOnNullChange;
    TVekKeyDownEvent FOnCNKeyDown;
    TVekKeyDownEvent FOnKeyDown;
    TVekKeyDownEvent FOnKeyUp;
    TVekNotifyEvent FOnChange;
};

// ---------------------------------------------------------------------------------------------

class TVekBaseEdit : public TVekCustomEdit {
    Q_OBJECT

public:
    explicit TVekBaseEdit(QWidget* Parent = nullptr);
    ~TVekBaseEdit() override;

    // Check the value on leaving the edit (see BoundsError).
    bool BoundsEnabled() const { return FBoundsEnabled; }
    virtual void SetBoundsEnabled(bool Value);
    bool FreeEntry() const { return FFreeEntry; }

    // Not null: the current text goes back through SetAsString (so descendants reformat it);
    // null: the empty text with BlankWhenNull, else the null text.
    void DisplayValue() override;

    const TVekBoundsValidationEvent& OnBoundsError() const { return FOnBoundsError; }
    void SetOnBoundsError(TVekBoundsValidationEvent Value) { FOnBoundsError = std::move(Value); }
    const TVekExitStartEvent& OnExitStart() const { return FOnExitStart; }
    void SetOnExitStart(TVekExitStartEvent Value) { FOnExitStart = std::move(Value); }
    // The sign of the value changed (published by the numeric edits).
    const TVekNotifyEvent& OnSignChange() const { return FOnSignChange; }
    void SetOnSignChange(TVekNotifyEvent Value) { FOnSignChange = std::move(Value); }

protected:
    // With BoundsEnabled: OnBoundsError (kind evtNone at this level) when assigned, else the
    // error message "Your entered Value is not acceptable!". Descendants check real bounds.
    virtual void BoundsError();
    // Kept for descendants; the base edit does nothing with it.
    virtual void SetFreeEntry(bool Value) { FFreeEntry = Value; }
    // Raises OnSignChange (unless loading) and recolours.
    void SignChanged() override;
    // Exit start event, blank-is-null, TextToValue, DisplayValue and the bounds check, then the
    // common exit.
    void DoExit() override;

private:
    bool FBoundsEnabled = false;
    bool FFreeEntry = false;
    TVekBoundsValidationEvent FOnBoundsError;
    TVekExitStartEvent FOnExitStart;
    TVekNotifyEvent FOnSignChange;
};

} // namespace lumo
