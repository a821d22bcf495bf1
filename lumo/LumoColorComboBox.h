// The colour combo box: an owner-drawn list of named colours, each with a box in its colour,
// ending in "Custom Colour ...", which opens the colour dialog. SelectColor is its value.
#pragma once

#include "LumoComboBox.h"
#include "LumoListObjects.h"

#include <memory>

namespace lumo {

class TVekColorComboBox : public TVekCustomComboBox {
    Q_OBJECT

public:
    explicit TVekColorComboBox(QWidget* Parent = nullptr);
    ~TVekColorComboBox() override;

    // The colour chosen (default black). Setting it selects the first item holding it and
    // gives the custom entry the colour; a colour no item holds selects the custom entry.
    TColor SelectColor() const { return FList->SelectColor(); }
    void SetSelectColor(TColor Value);

    // The groups shown (each change rebuilds the list): system and additional colours and the
    // custom entry on, HTML colours off.
    bool ShowSystemColors() const { return FList->ShowSystemColors(); }
    void SetShowSystemColors(bool Value);
    bool ShowAdditionalColors() const { return FList->ShowAdditionalColors(); }
    void SetShowAdditionalColors(bool Value);
    bool ShowHTMLColors() const { return FList->ShowHTMLColors(); }
    void SetShowHTMLColors(bool Value);
    bool ShowCustomColor() const { return FList->ShowCustomColor(); }
    void SetShowCustomColor(bool Value);

    // The colour box (each change repaints). ShowBox True restores width 40 when the box is
    // hidden, False hides it; without a box the items are plain text.
    int ShowBoxWidth() const { return FList->ShowBoxWidth(); }
    void SetShowBoxWidth(int Value);
    bool ShowBoxBorder() const { return FList->ShowBoxBorder(); }
    void SetShowBoxBorder(bool Value);
    bool ShowBox() const { return FList->ShowBox(); }
    void SetShowBox(bool Value);
    bool TextOnColorBackground() const { return FList->TextOnColorBackground(); }
    void SetTextOnColorBackground(bool Value);
    bool ShowStyledText() const { return FList->ShowStyledText(); }
    void SetShowStyledText(bool Value);

    // The colour item Index holds.
    TColor ItemColor(int Index) const { return FList->ItemColor(Index); }
    const TVekColorListObject& ListObject() const { return *FList; }

    // Fills the list again and selects the first item holding SelectColor.
    virtual void RebuildList();
    void Loaded() override;

    // The own set's list colours (the read-only colour for unselected items of a read-only
    // combo), the colour box, then the base painting on the rest of the item.
    void DrawItem(QPainter& Canvas, int Index, QRect Rect, TVekOwnerDrawStates State) override;

protected:
    // A pick of the last item runs the custom pick; any other pick takes the item's colour.
    void Change() override;
    bool event(QEvent* Event) override;

private:
    void CustomPick();
    void ListOptionChanged();

    std::unique_ptr<TVekColorListObject> FList;
    // Set while SelectColor selects its item, so that the change handling that may follow
    // never opens the dialog.
    bool FProgrammatic = false;
};

} // namespace lumo
