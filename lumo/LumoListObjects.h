// List objects: the filling and item painting of the owner-drawn combos, kept apart from the
// combos so that the colour and font combos share one scheme. A list object works on a combo's
// item list, which it does not own. Painting follows the owner-draw canvas convention of the
// combos: the painter's brush is the background and its pen colour the text colour.
#pragma once

#include "LumoColors.h"
#include "LumoComboBox.h"

#include <QRect>

#include <memory>

class QColorDialog;
class QComboBox;
class QPainter;

namespace lumo {

class TVekGenListObject {
public:
    // A constructor cannot reach a descendant's overrides: each class runs its own
    // InitDefaults on construction and its own ReleaseResources on destruction.
    explicit TVekGenListObject(QComboBox* Items);
    virtual ~TVekGenListObject();
    TVekGenListObject(const TVekGenListObject&) = delete;
    TVekGenListObject& operator=(const TVekGenListObject&) = delete;

    QComboBox* Items() const { return FItems; }

    // Width of the box drawn before each item's text (default 40); 0 draws no box.
    int ShowBoxWidth() const { return FShowBoxWidth; }
    void SetShowBoxWidth(int Value) { FShowBoxWidth = Value; }
    // A frame round the box (default on).
    bool ShowBoxBorder() const { return FShowBoxBorder; }
    void SetShowBoxBorder(bool Value) { FShowBoxBorder = Value; }
    // The item's text takes the item's own look (default off).
    bool ShowStyledText() const { return FShowStyledText; }
    void SetShowStyledText(bool Value) { FShowStyledText = Value; }

    // Sets the canvas font (and text colour) for item Index's text (nothing here).
    virtual void ApplyItemFont(QPainter& Canvas, int Index);
    // True restores width 40 when the box is hidden; False hides it (width 0).
    virtual void SetShowBox(bool Value);
    virtual bool ShowBox() const { return FShowBoxWidth > 0; }
    // Width 40, border on, styled text off.
    virtual void InitDefaults();
    virtual void ReleaseResources() {}
    // Clears the items (descendants then add theirs).
    virtual void FillList();
    // With ShowBoxBorder: the box outline from (Left + 1, Top + 1) to (Left + ShowBoxWidth,
    // Bottom - 1), filled with the brush, in the window colour for a selected item and the
    // window-text colour otherwise.
    virtual void DrawBoxBorder(QPainter& Canvas, TVekOwnerDrawStates State, const QRect& Rect);
    // Moves Rect's left edge past the box, then ApplyItemFont.
    virtual void DrawListItem(QPainter& Canvas, int Index, TVekOwnerDrawStates State, QRect& Rect);

private:
    QComboBox* FItems;
    int FShowBoxWidth = 40;
    bool FShowBoxBorder = true;
    bool FShowStyledText = false;
};

// The colour list: named colours in up to four groups and a last "Custom Colour ..." entry,
// each item holding its colour. It owns the colour dialog of the custom entry.
class TVekColorListObject : public TVekGenListObject {
public:
    explicit TVekColorListObject(QComboBox* Items);
    ~TVekColorListObject() override;

    // The setters store the value only; the combo decides what follows.
    TColor SelectColor() const { return FSelectColor; }
    void SetSelectColor(TColor Value) { FSelectColor = Value; }
    bool ShowAdditionalColors() const { return FShowAdditionalColors; }
    void SetShowAdditionalColors(bool Value) { FShowAdditionalColors = Value; }
    bool ShowSystemColors() const { return FShowSystemColors; }
    void SetShowSystemColors(bool Value) { FShowSystemColors = Value; }
    bool ShowCustomColor() const { return FShowCustomColor; }
    void SetShowCustomColor(bool Value) { FShowCustomColor = Value; }
    bool ShowHTMLColors() const { return FShowHTMLColors; }
    void SetShowHTMLColors(bool Value) { FShowHTMLColors = Value; }
    // The whole item, not only the box, is painted in the item's colour.
    bool TextOnColorBackground() const { return FTextOnColorBackground; }
    void SetTextOnColorBackground(bool Value) { FTextOnColorBackground = Value; }

    // The colour item Index holds (clNone for no such item).
    TColor ItemColor(int Index) const;
    void SetItemColor(int Index, TColor Value);
    // The first item holding Value, -1 for none.
    int IndexOfColor(TColor Value) const;

    // Shows the colour dialog preset to SelectColor. True with the chosen colour when the user
    // accepts; a dialog that cannot open counts as cancelled. The dialog's custom colours are
    // the process-wide list every colour combo shares.
    bool ExecuteDialog(TColor& Color);
    // The dialog while it is open (nullptr before the first pick).
    QColorDialog* Dialog() const { return FDialog.get(); }

    // Groups on: standard, additional, system and custom; HTML off; box options as the base.
    void InitDefaults() override;
    void ReleaseResources() override;
    // The standard colours, then each group switched on, then the custom entry holding black,
    // or SelectColor when no other item holds it.
    void FillList() override;
    // The box filled with the item's colour (with TextOnColorBackground the whole item), then
    // the base step.
    void DrawListItem(QPainter& Canvas, int Index, TVekOwnerDrawStates State, QRect& Rect) override;
    // With ShowStyledText the text takes the item's colour.
    void ApplyItemFont(QPainter& Canvas, int Index) override;

private:
    void AddColor(const char* Name, TColor Color);

    TColor FSelectColor = clBlack;
    bool FShowAdditionalColors = true;
    bool FShowSystemColors = true;
    bool FShowCustomColor = true;
    bool FShowHTMLColors = false;
    bool FTextOnColorBackground = false;
    std::unique_ptr<QColorDialog> FDialog;
};

} // namespace lumo
