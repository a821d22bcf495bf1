/*
 * Implements the colour combo box on the owner-drawn custom combo. The owned TVekColorListObject
 * holds the colours, the selected value and the drawing of each entry. The list is rebuilt on
 * construction, after loading, when the combo gains a parent and on any group option change, and
 * each rebuild reselects the item holding the current colour. Picking the last item runs
 * CustomPick, which opens the colour dialog. While SetSelectColor makes its own selection,
 * FProgrammatic stops that selection from opening the dialog.
 */
#include "LumoColorComboBox.h"

#include "LumoQtColors.h"

#include <QEvent>
#include <QPainter>

namespace lumo {

TVekColorComboBox::TVekColorComboBox(QWidget* Parent)
    : TVekCustomComboBox(Parent), FList(std::make_unique<TVekColorListObject>(this)) {
    // In owner-draw mode every item is painted through DrawItem below.
    SetStyle(TVekComboStyle::csOwnerDrawFixed);
    resize(150, height());
    // Usable at once: a desktop form fills the list when it loads or first parents the combo.
    RebuildList();
}

TVekColorComboBox::~TVekColorComboBox() = default;

void TVekColorComboBox::RebuildList() {
    FList->FillList();
    SelectIndex(FList->IndexOfColor(FList->SelectColor()));
}

void TVekColorComboBox::Loaded() {
    TVekCustomComboBox::Loaded();
    RebuildList();
}

bool TVekColorComboBox::event(QEvent* Event) {
    // The base handles the event first, so parentWidget already gives the new parent. While
    // loading, the rebuild is left to Loaded.
    const bool Result = TVekCustomComboBox::event(Event);
    if (Event->type() == QEvent::ParentChange && parentWidget() && !Loading()) RebuildList();
    return Result;
}

void TVekColorComboBox::SetSelectColor(TColor Value) {
    // An unchanged value returns early, so the custom entry is not recoloured and no selection is
    // made.
    if (Value == FList->SelectColor()) return;
    FList->SetSelectColor(Value);
    // During loading only the value is stored, and the RebuildList in Loaded later selects its
    // item.
    if (Loading()) return;
    const int Last = count() - 1;
    // With the custom entry off the last item is a listed colour, which keeps its own.
    if (ShowCustomColor()) FList->SetItemColor(Last, Value);
    FProgrammatic = true;
    const int Index = FList->IndexOfColor(Value);
    // Example: a colour that no item holds gives Index -1, so the last item is selected; with the
    // custom entry on, that item has just been given Value.
    SetItemIndex(Index >= 0 ? Index : Last);
    FProgrammatic = false;
    // The custom entry may be the selected item already, now in another colour.
    update();
}

void TVekColorComboBox::ListOptionChanged() {
    // While loading, the rebuild waits for Loaded, which rebuilds once for all options.
    if (!Loading()) RebuildList();
}

void TVekColorComboBox::SetShowSystemColors(bool Value) {
    if (Value == FList->ShowSystemColors()) return;
    FList->SetShowSystemColors(Value);
    ListOptionChanged();
}

void TVekColorComboBox::SetShowAdditionalColors(bool Value) {
    if (Value == FList->ShowAdditionalColors()) return;
    FList->SetShowAdditionalColors(Value);
    ListOptionChanged();
}

void TVekColorComboBox::SetShowHTMLColors(bool Value) {
    if (Value == FList->ShowHTMLColors()) return;
    FList->SetShowHTMLColors(Value);
    ListOptionChanged();
}

void TVekColorComboBox::SetShowCustomColor(bool Value) {
    if (Value == FList->ShowCustomColor()) return;
    FList->SetShowCustomColor(Value);
    ListOptionChanged();
}

// The box and text options change only how items are drawn, so a repaint is enough and the list is
// not rebuilt.
void TVekColorComboBox::SetShowBoxWidth(int Value) {
    FList->SetShowBoxWidth(Value);
    update();
}

void TVekColorComboBox::SetShowBoxBorder(bool Value) {
    FList->SetShowBoxBorder(Value);
    update();
}

void TVekColorComboBox::SetShowBox(bool Value) {
    FList->SetShowBox(Value);
    update();
}

void TVekColorComboBox::SetTextOnColorBackground(bool Value) {
    FList->SetTextOnColorBackground(Value);
    update();
}

void TVekColorComboBox::SetShowStyledText(bool Value) {
    FList->SetShowStyledText(Value);
    update();
}

void TVekColorComboBox::Change() {
    const int Index = currentIndex();
    // The last index always goes to CustomPick, which itself checks whether a pick is allowed. A
    // read-only combo does not take the picked item's colour. The base Change runs last, so its
    // handlers already see the new SelectColor.
    if (Index >= 0 && Index == count() - 1)
        CustomPick();
    else if (Index >= 0 && !ReadOnly())
        FList->SetSelectColor(FList->ItemColor(Index));
    TVekCustomComboBox::Change();
}

void TVekColorComboBox::CustomPick() {
    if (!ReadOnly() && !FProgrammatic && ShowCustomColor()) {
        const TColor Before = FList->SelectColor();
        TColor Picked = Before;
        // The dialog starts at the current colour, and Picked holds the result only when the
        // dialog is accepted.
        if (FList->ExecuteDialog(Picked)) {
            const int Last = count() - 1;
            FList->SetSelectColor(Picked);
            FList->SetItemColor(Last, Picked);
            SelectIndex(Last);
            update();
            // Re-picking the same colour updates the entry but raises no change.
            if (Picked != Before) RaiseChange();
            return;
        }
    }
    // Cancelled, or no pick allowed: the value becomes the colour of the item on show (for a
    // cancelled dialog the custom entry's). A read-only combo keeps its value, as it keeps
    // its selection.
    if (!ReadOnly()) FList->SetSelectColor(FList->ItemColor(currentIndex()));
}

void TVekColorComboBox::DrawItem(QPainter& Canvas, int Index, QRect Rect,
                                 TVekOwnerDrawStates State) {
    // With no colour box, the base painting alone draws the item.
    if (FList->ShowBoxWidth() <= 0) {
        TVekCustomComboBox::DrawItem(Canvas, Index, Rect, State);
        return;
    }
    const TVekComboColorSet& Own = *ColorSet();
    const TVekComboValues& L = Own.ComboValues();
    const TVekComboValues& D = DefaultComboValues;
    // The incoming pen and brush colours are kept so that EntryColour can fall back to them when a
    // set entry gives no colour.
    const QColor Pen = Canvas.pen().color();
    const QColor Brush = Canvas.brush().color();
    if (State & (TVekOwnerDrawState::odSelected | TVekOwnerDrawState::odFocused)) {
        Canvas.setPen(EntryColour(L.ListHighlightFontColor, D.ListHighlightFontColor, Pen));
        Canvas.setBrush(EntryColour(L.ListHighlightColor, D.ListHighlightColor, Brush));
    } else if (ReadOnly()) {
        Canvas.setBrush(EntryColour(Own.ROColor(), DefaultStartEditValues.ROColor, Brush));
        Canvas.setPen(FontColourOn(Canvas.brush().color()));
    } else {
        Canvas.setPen(EntryColour(L.ListFontColor, D.ListFontColor, Pen));
        Canvas.setBrush(EntryColour(L.ListColor, D.ListColor, Brush));
    }
    // The item is filled first, so the list object draws its box and text on the chosen background
    // before the base painting runs.
    Canvas.fillRect(Rect, Canvas.brush());
    FList->DrawListItem(Canvas, Index, State, Rect);
    TVekCustomComboBox::DrawItem(Canvas, Index, Rect, State);
}

} // namespace lumo
