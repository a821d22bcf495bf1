// The library's labels: TVekCustomLabel draws its caption flat, raised or sunken, can light up
// while the mouse is over it, and can attach itself to another control and keep its place beside
// it whenever that control moves or resizes. TLumoLabel is the ready-to-use label.
#pragma once

#include "LumoColorSets.h"
#include "LumoColors.h"
#include "LumoPanel.h"
#include "VekVersion.h"

#include <QLabel>
#include <QMetaObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <utility>

class QPainter;

namespace lumo {

// TVekLabelStyle (flat, raised, sunken text) comes with the colour sets.
enum class TVekLabelAttachType { elaLeft, elaTop, elaRight, elaBottom };
enum class TVekLabelAttachAlignH { elhLeft, elhCenter, elhRight };
enum class TVekLabelAttachAlignV { elvTop, elvCenter, elvBottom };

// Where a label of size Label goes beside a control at Control (both in the parent's pixels):
// on the side AttachType names, aligned along that side by AlignV (left and right) or AlignH
// (top and bottom), MarginH and MarginV apart or offset. Halves truncate toward zero.
QPoint AttachedLabelPos(const QRect& Control, const QSize& Label, TVekLabelAttachType AttachType,
                        TVekLabelAttachAlignH AlignH, TVekLabelAttachAlignV AlignV, int MarginH,
                        int MarginV);

class TVekCustomLabel : public QLabel {
    Q_OBJECT

public:
    explicit TVekCustomLabel(QWidget* Parent = nullptr);
    ~TVekCustomLabel() override;

    // The text shown; an ampersand marks the accelerator while ShowAccelChar is on.
    QString Caption() const { return text(); }
    void SetCaption(const QString& Value);

    TVekLabelStyle LabelStyle() const { return FLabelStyle; }
    void SetLabelStyle(TVekLabelStyle Value);

    // While the mouse is over the label its text takes HotColor and is underlined (HotUnderline)
    // or loses its underline (not HotUnderline).
    bool HotTrack() const { return FHotTrack; }
    void SetHotTrack(bool Value) { FHotTrack = Value; }
    bool HotUnderline() const { return FHotUnderline; }
    void SetHotUnderline(bool Value) { FHotUnderline = Value; }
    TColor HotColor() const { return FHotColor; }
    void SetHotColor(TColor Value) { FHotColor = Value; }
    // Between the mouse entering and leaving the label.
    bool Hot() const { return FHot; }
    // The font the caption is drawn in: the label's font, with the hot underline while hot. The
    // label's font itself is left alone, so it keeps following the parent's.
    QFont TextFont() const;

    // The control the label stays beside; nullptr for none. The label follows the control's
    // moves and resizes until this is cleared or either of them is destroyed, and its
    // accelerator focuses the control, which also takes the label's caption as its name.
    QWidget* AttachToControl() const { return FAttachToControl; }
    void SetAttachToControl(QWidget* Value);
    TVekLabelAttachType AttachType() const { return FAttachType; }
    void SetAttachType(TVekLabelAttachType Value);
    // Changing an alignment resets the margin along it to 0.
    TVekLabelAttachAlignH AttachAlignH() const { return FAttachAlignH; }
    void SetAttachAlignH(TVekLabelAttachAlignH Value);
    TVekLabelAttachAlignV AttachAlignV() const { return FAttachAlignV; }
    void SetAttachAlignV(TVekLabelAttachAlignV Value);
    int AttachMarginH() const { return FAttachMarginH; }
    void SetAttachMarginH(int Value);
    int AttachMarginV() const { return FAttachMarginV; }
    void SetAttachMarginV(int Value);
    // Puts an attached label at its place beside the control; nothing without a control.
    void PlaceLabel();
    // The control the accelerator focuses (Qt's buddy); attaching sets it.
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* Value) { setBuddy(Value); }

    // Moves and resizes the label; an attached label then goes back to its place.
    virtual void SetBounds(int Left, int Top, int Width, int Height);
    // Left + width and top + height; setting either moves the label, keeping its size.
    virtual void SetRight(int Value);
    virtual int Right() const;
    virtual void SetBottom(int Value);
    virtual int Bottom() const;

    QString Version() const { return QString::fromLatin1(VekVersion); }
    void SetVersion(const QString&) {}

    // The label's size follows its caption and font (default on).
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    // The text colour (default clWindowText); a disabled label draws in clGrayText instead.
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor Value);
    // The background: the parent's while ParentColor (the default), else Color; none at all
    // when Transparent.
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    // An ampersand underlines the next character and makes it the accelerator (default on);
    // off, it is drawn as it is.
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    // Wraps the caption at word breaks; off, it stays on one line.
    void SetWordWrap(bool Value);

    const TVekNotifyEvent& OnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(TVekNotifyEvent Value) { FOnMouseEnter = std::move(Value); }
    const TVekNotifyEvent& OnMouseExit() const { return FOnMouseExit; }
    void SetOnMouseExit(TVekNotifyEvent Value) { FOnMouseExit = std::move(Value); }

protected:
    // Draws the caption into Rect with the given Qt text flags: the raised or sunken shadow
    // first, then the text itself.
    virtual void DrawLabelText(QPainter& Painter, QRect& Rect, int Flags);

    bool eventFilter(QObject* Watched, QEvent* Event) override;
    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

    // Resizes to the caption when AutoSize is on.
    void FitToCaption();

private:
    void Hook();
    void Unhook();
    void ControlDestroyed();

    TVekLabelStyle FLabelStyle = TVekLabelStyle::elsNormal;
    bool FHotTrack = false;
    bool FHotUnderline = true;
    TColor FHotColor = clHighlight;
    bool FHot = false;
    bool FHotApplied = false;
    TColor FSavedFontColor = clWindowText;

    QPointer<QWidget> FAttachToControl;
    QMetaObject::Connection FControlDestroyed;
    bool FHooked = false;
    bool FPlacing = false;
    TVekLabelAttachType FAttachType = TVekLabelAttachType::elaLeft;
    TVekLabelAttachAlignH FAttachAlignH = TVekLabelAttachAlignH::elhLeft;
    TVekLabelAttachAlignV FAttachAlignV = TVekLabelAttachAlignV::elvTop;
    int FAttachMarginH = 2;
    int FAttachMarginV = 2;

    bool FAutoSize = true;
    TColor FFontColor = clWindowText;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    bool FTransparent = false;
    bool FShowAccelChar = true;

    TVekNotifyEvent FOnMouseEnter;
    TVekNotifyEvent FOnMouseExit;
};

// The label as forms use it.
class TLumoLabel : public TVekCustomLabel {
    Q_OBJECT

public:
    explicit TLumoLabel(QWidget* Parent = nullptr) : TVekCustomLabel(Parent) {}
    explicit TLumoLabel(const QString& Caption, QWidget* Parent = nullptr);
};

} // namespace lumo
