// The spin edit: a panel holding a positive edit and two auto-repeating up/down buttons, with a
// minimum, a maximum, a step, a page step and optional wrap-around.
#pragma once

#include "LumoNumEdit.h"
#include "LumoPanel.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

namespace lumo {

class TVekSpeedBtn;

class TVekPosSpinEdit : public TVekCustomBtnPanel {
    Q_OBJECT

public:
    explicit TVekPosSpinEdit(QWidget* Parent = nullptr);
    ~TVekPosSpinEdit() override;

    // The value of the editor's text, held within Min..Max: reading it clamps an out-of-range
    // typed value and shows the clamped one; setting it clamps too.
    std::uint32_t Value() { return GetValue(); }
    void SetValue(std::uint32_t Value);
    std::uint32_t AsLongWord() { return GetValue(); }
    void SetAsLongWord(std::uint32_t Value) { SetValue(Value); }

    // Bounds (default 0 and 100). A new Max below Min lowers Min; a new Min above Max raises
    // Max; the editor's value is pulled into the range. Either bound other than 0..4294967295
    // turns Unbounded off.
    std::uint32_t Min() const { return FMin; }
    void SetMin(std::uint32_t Value);
    std::uint32_t Max() const { return FMax; }
    void SetMax(std::uint32_t Value);
    // True sets Min 0 and Max 4294967295.
    bool Unbounded() const { return FUnbounded; }
    void SetUnbounded(bool Value);

    // Increments of the buttons and arrow keys (default 1), and of Page Up/Down (default 10).
    std::int32_t Step() const { return FStep; }
    void SetStep(std::int32_t Value) { FStep = Value; }
    std::int32_t PageStep() const { return FPageStep; }
    void SetPageStep(std::int32_t Value) { FPageStep = Value; }
    // Stepping beyond a bound from that bound goes round to the other bound.
    bool Wrap() const { return FWrap; }
    void SetWrap(bool Value) { FWrap = Value; }
    // The Up and Down keys step the value (default on).
    bool Arrows() const { return FArrows; }
    void SetArrows(bool Value) { FArrows = Value; }
    // Typing into the editor is allowed (default on); off, only the buttons and keys change
    // the value, though editing keys such as Backspace still reach the editor.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    // Repeat interval of the buttons in milliseconds (default 400).
    std::uint32_t Interval() const { return FInterval; }
    void SetInterval(std::uint32_t Value);
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    // The height follows the editor's (default on).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // Editor text alignment (default right).
    TVekAlignment Alignment() const;
    void SetAlignment(TVekAlignment Value);
    bool StoreValue() const;
    void SetStoreValue(bool Value);
    // Applies to the editor; the panel itself never takes a tab stop.
    bool TabStop() const;
    void SetTabStop(bool Value);
    // Both buttons and the editor.
    bool Enabled() const;
    void SetEnabled(bool Value);

    // Panel colour (default clBtnFace).
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    // The editor's own colour and font colour, which its colour set may override.
    TColor EditColor() const;
    void SetEditColor(TColor Value);
    TColor FontColor() const;
    void SetFontColor(TColor Value);

    // Forwarded to the editor.
    bool Null() const;
    void SetNull(bool Value);
    QString NullStr() const;
    void SetNullStr(const QString& Value);
    bool AllowKbdNull() const;
    void SetAllowKbdNull(bool Value);
    bool BlankWhenNull() const;
    void SetBlankWhenNull(bool Value);
    bool BlankWhenZero() const;
    void SetBlankWhenZero(bool Value);
    bool BlankIsNull() const;
    void SetBlankIsNull(bool Value);
    bool AutoSelect() const;
    void SetAutoSelect(bool Value);
    bool AutoSelectClick() const;
    void SetAutoSelectClick(bool Value);
    int MaxLength() const;
    void SetMaxLength(int Value);
    TVekSeparatorStyle ThousandSeparators() const;
    void SetThousandSeparators(TVekSeparatorStyle Value);
    bool ShowThousandSeparators() const;
    void SetShowThousandSeparators(bool Value);
    bool LakhFormatting() const;
    void SetLakhFormatting(bool Value);
    bool ZeroPad() const;
    void SetZeroPad(bool Value);
    QString Text() const;
    void SetText(const QString& Value) override;
    QString AsString() const;
    void SetAsString(const QString& Value);
    const TVekSpecialColorEvent& OnSpecialColor() const;
    void SetOnSpecialColor(TVekSpecialColorEvent Value);

    // The inner editor and the buttons, owned by the spin edit.
    TVekPosEdit* Editor() const { return FEdit; }
    TVekSpeedBtn* UpButton() const { return FUpBtn; }
    TVekSpeedBtn* DownButton() const { return FDownBtn; }

    // Step as the buttons do (nothing while read-only).
    void StepUp() { DoStep(FUpBtn, FStep, true); }
    void StepDown() { DoStep(FDownBtn, FStep, false); }

    // Lays the children out again, as after loading.
    void Loaded();

    // TVekCustomBtnPanel
    void SetUICtrl(TVekUICtrl* Value) override;
    void SetUIUsage(TVekUIUsageTypes Value) override;
    TVekEditColorSet* ColorSet() override;
    void SetColorSet(const TVekEditColorSet& Value) override;
    int GetSelLength() const override;
    int GetSelStart() const override;
    void SetSelLength(int Value) override;
    void SetSelStart(int Value) override;
    QString GetSelText() const override;
    void SetSelText(const QString& Value) override;
    bool GetModified() const override;
    void SetModified(bool Value) override;
    QString GetText() const override;
    void Clear() override;
    void ClearSelection() override;
    void CopyToClipboard() override;
    void CutToClipboard() override;
    void PasteFromClipboard() override;
    void Undo() override;
    void ClearUndo() override;
    void SelectAll() override;
    // Buttons flat by FlatBtns of the controller's colour set when one is linked, else of the
    // editor's own set; then the editor's own flat look.
    void RefreshFlat() override;

    // Events.
    // The editor's text changed.
    const TVekNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TVekNotifyEvent Value) { FOnChange = std::move(Value); }
    // Before and after a step up or down; Sender is the button.
    const TVekNotifyEvent& OnUpClick() const { return FOnUpClick; }
    void SetOnUpClick(TVekNotifyEvent Value) { FOnUpClick = std::move(Value); }
    const TVekNotifyEvent& OnDownClick() const { return FOnDownClick; }
    void SetOnDownClick(TVekNotifyEvent Value) { FOnDownClick = std::move(Value); }
    const TVekNotifyEvent& OnAfterUpClick() const { return FOnAfterUpClick; }
    void SetOnAfterUpClick(TVekNotifyEvent Value) { FOnAfterUpClick = std::move(Value); }
    const TVekNotifyEvent& OnAfterDownClick() const { return FOnAfterDownClick; }
    void SetOnAfterDownClick(TVekNotifyEvent Value) { FOnAfterDownClick = std::move(Value); }
    // Keys reaching the editor, before the spin edit's own key handling; Sender is the spin
    // edit. Key 0 (or QChar()) swallows the key.
    const TVekKeyDownEvent& OnKeyDown() const { return FOnKeyDown; }
    void SetOnKeyDown(TVekKeyDownEvent Value) { FOnKeyDown = std::move(Value); }
    const TVekKeyPressEvent& OnKeyPress() const { return FOnKeyPress; }
    void SetOnKeyPress(TVekKeyPressEvent Value) { FOnKeyPress = std::move(Value); }
    // Kept here and set on the editor, so Sender is the editor (for mouse moves over a button,
    // the button).
    const TVekKeyDownEvent& OnKeyUp() const { return FOnKeyUp; }
    void SetOnKeyUp(TVekKeyDownEvent Value);
    const TVekNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TVekNotifyEvent Value);
    const TVekNotifyEvent& OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(TVekNotifyEvent Value);
    const TVekMouseEvent& OnMouseDown() const { return FOnMouseDown; }
    void SetOnMouseDown(TVekMouseEvent Value);
    const TVekMouseEvent& OnMouseUp() const { return FOnMouseUp; }
    void SetOnMouseUp(TVekMouseEvent Value);
    const TVekMouseMoveEvent& OnMouseMove() const { return FOnMouseMove; }
    void SetOnMouseMove(TVekMouseMoveEvent Value);

protected:
    // Focus entered the editor: with Arrows, the arrow keys step the value rather than move
    // the focus while it stays there.
    virtual void EditEnter();
    // Focus left the editor: clamp the value, then give the arrow keys back.
    virtual void EditExit();
    // The editor's value pulled into Min..Max; a clamped value is written back to the editor.
    virtual std::uint32_t GetValue();

    void FontChanged() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    void EditKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void EditKeyPress(QChar& Key);
    // Moves the value by Amount up or down, to the bound when it would pass it, or round to
    // the other bound when Wrap is on and the value stood on the bound already.
    void StepBy(std::int64_t Amount, bool Up);
    // A button step: focus, the click event (Sender Button), StepBy, the after-click event.
    void DoStep(TVekSpeedBtn* Button, std::int64_t Amount, bool Up);
    void RefreshBtnsFlat();
    void UpdateGlyphs();
    // The colours and density the arrows were last drawn for.
    qreal FGlyphDpr = 0;
    QColor FGlyphColour;
    QColor FGlyphDisabledColour;
    void LayoutChildren();
    void DetachChildren();

    TVekPosEdit* FEdit = nullptr;
    TVekSpeedBtn* FUpBtn = nullptr;
    TVekSpeedBtn* FDownBtn = nullptr;

    std::uint32_t FMin = 0;
    std::uint32_t FMax = 100;
    bool FUnbounded = false;
    std::int32_t FStep = 1;
    std::int32_t FPageStep = 10;
    bool FWrap = false;
    bool FArrows = true;
    bool FEditorEnabled = true;
    std::uint32_t FInterval = 400;
    bool FAutoSize = true;
    TColor FColor = clBtnFace;
    bool FInLayout = false;
    // DefaultArrowsAsTab as it was when the editor took the focus, while it is switched off.
    bool FArrowsSaved = false;
    bool FSavedArrowsAsTab = false;

    TVekNotifyEvent FOnChange;
    TVekNotifyEvent FOnUpClick;
    TVekNotifyEvent FOnDownClick;
    TVekNotifyEvent FOnAfterUpClick;
    TVekNotifyEvent FOnAfterDownClick;
    TVekKeyDownEvent FOnKeyDown;
    TVekKeyPressEvent FOnKeyPress;
    TVekKeyDownEvent FOnKeyUp;
    TVekNotifyEvent FOnClick;
    TVekNotifyEvent FOnDblClick;
    TVekMouseEvent FOnMouseDown;
    TVekMouseEvent FOnMouseUp;
    TVekMouseMoveEvent FOnMouseMove;
};

} // namespace lumo
