// The keypad's speed button: coloured by its button type, a caption that changes colour under
// the pointer and may look engraved, a face drawn by the desktop style or in the button's own
// colours, a three-state glyph, and the latching and drop-down variants the modifier and
// history keys need.
#pragma once

#include "LumoButtons.h"
#include "LumoColors.h"

#include <QIcon>
#include <QString>

namespace vekcalc {

class TVekCalcButton : public lumo::TVekSpeedBtn {
    Q_OBJECT

public:
    explicit TVekCalcButton(QWidget* Parent = nullptr);

    // Which colour group the button belongs to: 1 common keys, 2 clearing and finishing keys,
    // 3 memory, mode and tool keys (0 until set).
    int ButtonType() const { return FButtonType; }
    void SetButtonType(int Value) { FButtonType = Value; }

    // Face colour, used when the button draws its own face (default clBtnFace).
    lumo::TColor Color() const { return FColor; }
    void SetColor(lumo::TColor Value);
    // Caption colour (default clBlack).
    lumo::TColor FontColor() const { return FFontColor; }
    void SetFontColor(lumo::TColor Value);
    // Caption colour while the pointer is over the button (default clMaroon).
    lumo::TColor EnterColor() const { return FEnterColor; }
    void SetEnterColor(lumo::TColor Value);
    // True: a caption colour that does not read on the face (contrast below 4.5) gives way to
    // the palette's button text, or to black or white. For captions in a colour the user did not
    // fix, such as a factory default, under a palette that makes the face dark (default false).
    bool AdaptFontColor() const { return FAdaptFontColor; }
    void SetAdaptFontColor(bool Value);
    // The colour the caption, glyph or drop-down arrow is drawn in right now. A themed button
    // takes the palette's button text (its disabled variant while disabled), never a stored
    // colour. On a latched face the caption is black or white instead when it would not stand
    // out from the face.
    QColor CaptionColor() const;
    // The face behind the caption right now.
    QColor CaptionFaceColor() const;

    // Draws the caption with a light copy below and to the right, so it looks engraved.
    bool SunkenFont() const { return FSunkenFont; }
    void SetSunkenFont(bool Value);
    // True: the desktop style draws the face; false: the face is filled with Color and given a
    // one-pixel bevel of its own. The caption is ours either way (default true).
    bool Themed() const { return FThemed; }
    void SetThemed(bool Value);

    // The caption. Use this rather than setText so the accessible name follows.
    QString Caption() const { return text(); }
    void SetCaption(const QString& Value);
    // The tooltip text; it is also the accessible name. The tooltip itself may be switched off
    // with setToolTip({}) without losing the accessible name.
    QString Hint() const { return FHint; }
    void SetHint(const QString& Value);

    // A glyph shown instead of the caption. Its shape (the icon's Normal pixmap) is drawn in the
    // caption colour, so one drawing serves light and dark palettes and every button state.
    QIcon GlyphIcon() const { return icon(); }
    void SetGlyphIcon(const QIcon& Value);

    // A latching button stays down after a click and comes up with the next one.
    bool Latching() const { return isCheckable(); }
    void SetLatching(bool Value);
    // Down state of a latching button. Setting it does not click.
    bool Pressed() const { return isChecked(); }
    void SetPressed(bool Value) { setChecked(Value); }
    // The colour a latched button's sunken face is tinted with, so that it is told apart from
    // the buttons that are up at a glance (default clHighlight).
    lumo::TColor LatchedColor() const { return FLatchedColor; }
    void SetLatchedColor(lumo::TColor Value);
    // The face of the button while it is latched down.
    QColor LatchedFaceColor() const;

    // Draws a small arrow pointing down, for a button that opens a menu.
    bool DropDownArrow() const { return FDropDownArrow; }
    void SetDropDownArrow(bool Value);

    // True while the pointer is over the button.
    bool Hot() const { return FHot; }

    // A latching button changes its down state first, as a mouse click would.
    void Click() override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void UpdateAccessibleName();
    bool DrawnDown() const { return isDown() || isChecked(); }
    QColor FaceColor() const;
    // The glyph's shape in Colour, Size logical pixels large for a screen of density Ratio.
    QPixmap GlyphIn(const QColor& Colour, QSize Size, qreal Ratio) const;

    int FButtonType = 0;
    lumo::TColor FColor = lumo::clBtnFace;
    lumo::TColor FFontColor = lumo::clBlack;
    lumo::TColor FEnterColor = lumo::clMaroon;
    lumo::TColor FLatchedColor = lumo::clHighlight;
    bool FAdaptFontColor = false;
    bool FSunkenFont = false;
    bool FThemed = true;
    bool FDropDownArrow = false;
    bool FHot = false;
    QString FHint;
};

} // namespace vekcalc
