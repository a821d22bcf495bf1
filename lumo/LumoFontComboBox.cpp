/*
 * Fills a combo box with the font family names that pass its device, type and pitch filters,
 * sorted without regard to letter case, and draws each item with a box showing a sample in that
 * face. The combo box owns the list object, passes its filter and display settings on to it, and
 * keeps the selected font name there. A filter change or gaining a parent rebuilds the list and
 * reselects the stored name. While loading, setters only store values; Loaded then fills the list
 * and selects. Drawing picks the item colours, then lets the list object draw the sample, then the
 * base draws the text.
 */
#include "LumoFontComboBox.h"

#include "LumoQtColors.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace lumo {

namespace {

// The rectangle with exclusive right and bottom edges Right and Bottom, as the box geometry is
// written.
QRect FromEdges(int Left, int Top, int Right, int Bottom) {
    // Example: edges 3, 4, 10, 20 give a rectangle at (3, 4) that is 7 wide and 16 high.
    return QRect(Left, Top, Right - Left, Bottom - Top);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TVekFontListObject

TVekFontListObject::TVekFontListObject(QComboBox* Items) : TVekGenListObject(Items) {
    // The qualified call runs this class's defaults. These run the base defaults first, then open
    // every filter fully and clear the selected name.
    TVekFontListObject::InitDefaults();
}

TVekFontListObject::~TVekFontListObject() = default;

void TVekFontListObject::InitDefaults() {
    TVekGenListObject::InitDefaults();
    FDevices = AllDevices;
    FFontTypes = AllFontTypes;
    FFontPitches = AllFontPitches;
    FSelectedFont.clear();
    FFontSample = QStringLiteral("AaBb");
}

void TVekFontListObject::FillList() {
    TVekGenListObject::FillList();
    QStringList Names =
        FilteredFaceNames(ScreenFonts(), PrinterFonts(), FDevices, FFontTypes, FFontPitches);
    // A stable sort keeps names that differ only in case in their filtered order; "arial" sorts
    // before "Bookman", unlike a plain compare.
    std::stable_sort(Names.begin(), Names.end(), [](const QString& A, const QString& B) {
        return QString::compare(A, B, Qt::CaseInsensitive) < 0;
    });
    Items()->addItems(Names);
}

void TVekFontListObject::DrawListItem(QPainter& Canvas, int Index, TVekOwnerDrawStates State,
                                      QRect& Rect) {
    // With no box width, neither the sample nor the base drawing is done.
    if (ShowBoxWidth() <= 0) return;
    DrawBoxBorder(Canvas, State, Rect);
    const int L = Rect.left();
    const int T = Rect.top();
    // Rect.bottom() is inclusive, so one is added for the exclusive edge FromEdges expects.
    const int B = Rect.bottom() + 1;
    // The sample sits 2 pixels inside a border, or 1 pixel in from the item edge without one.
    // Example: L 0, width 30 with a border gives x 2 to 29, 27 wide.
    const QRect Sample = ShowBoxBorder() ? FromEdges(L + 2, T + 2, L + ShowBoxWidth() - 1, B - 2)
                                         : FromEdges(L + 1, T + 1, L + ShowBoxWidth(), B - 1);
    // The canvas font is restored so the base draws the item text in its usual font.
    const QFont Saved = Canvas.font();
    QFont Face = Saved;
    Face.setFamily(Items()->itemText(Index));
    Canvas.setFont(Face);
    // drawText clips to the rectangle it is given.
    Canvas.drawText(Sample, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FFontSample);
    Canvas.setFont(Saved);
    TVekGenListObject::DrawListItem(Canvas, Index, State, Rect);
}

void TVekFontListObject::ApplyItemFont(QPainter& Canvas, int Index) {
    // Only with styled text on does each item's text take its own face.
    if (!ShowStyledText()) return;
    QFont Face = Canvas.font();
    Face.setFamily(Items()->itemText(Index));
    Canvas.setFont(Face);
}

// ---------------------------------------------------------------------------------------------
// TVekFontComboBox

TVekFontComboBox::TVekFontComboBox(QWidget* Parent)
    : TVekCustomComboBox(Parent), FList(std::make_unique<TVekFontListObject>(this)) {
    SetStyle(TVekComboStyle::csOwnerDrawFixed);
    SetItemHeight(17);
    resize(150, height());
    // Made inside a parent the combo is usable at once; otherwise it fills on being parented.
    if (Parent) RebuildList();
}

TVekFontComboBox::~TVekFontComboBox() = default;

int TVekFontComboBox::IndexOfFont(const QString& Name) const {
    // An empty name never matches, even an empty item.
    if (Name.isEmpty()) return -1;
    // A fixed-string match ignores letter case unless told otherwise.
    const int Index = findText(Name, Qt::MatchFixedString);
    // A failed match retries with the name as DrawnFace gives it.
    return Index >= 0 ? Index : findText(DrawnFace(Name), Qt::MatchFixedString);
}

void TVekFontComboBox::RebuildList() {
    FList->FillList();
    const int Index = IndexOfFont(FList->SelectedFont());
    // A stored name missing from the new list is cleared, so the name and the selection (here
    // none) agree.
    if (Index < 0) FList->SetSelectedFont(QString());
    SelectIndex(Index);
}

void TVekFontComboBox::Loaded() {
    TVekCustomComboBox::Loaded();
    // Unlike RebuildList, a stored name that isn't found is kept.
    FList->FillList();
    SelectIndex(IndexOfFont(FList->SelectedFont()));
}

bool TVekFontComboBox::event(QEvent* Event) {
    const bool Result = TVekCustomComboBox::event(Event);
    // The base handles the event first; a new parent rebuilds the list unless loading.
    if (Event->type() == QEvent::ParentChange && parentWidget() && !Loading()) RebuildList();
    return Result;
}

void TVekFontComboBox::FilterChanged() {
    if (!Loading()) RebuildList();
}

void TVekFontComboBox::SetDevices(TVekDevices Value) {
    // An unchanged filter skips the rebuild.
    if (Value == FList->Devices()) return;
    FList->SetDevices(Value);
    FilterChanged();
}

void TVekFontComboBox::SetFontTypes(TVekFontTypes Value) {
    if (Value == FList->FontTypes()) return;
    FList->SetFontTypes(Value);
    FilterChanged();
}

void TVekFontComboBox::SetFontPitches(TVekFontPitches Value) {
    if (Value == FList->FontPitches()) return;
    FList->SetFontPitches(Value);
    FilterChanged();
}

void TVekFontComboBox::SetSelectedFont(const QString& Value) {
    if (Value == FList->SelectedFont()) return;
    // While loading, the name is stored unchecked for Loaded to resolve. Afterwards, a name not in
    // the list is ignored and the current selection stays.
    if (Loading()) {
        FList->SetSelectedFont(Value);
        return;
    }
    const int Index = IndexOfFont(Value);
    if (Index < 0) return;
    FList->SetSelectedFont(Value);
    SetItemIndex(Index);
}

void TVekFontComboBox::Repaint() {
    if (Loading()) return;
    update();
    // The drop-down's viewport is updated too, so an open list shows the change.
    view()->viewport()->update();
}

void TVekFontComboBox::SetFontSample(const QString& Value) {
    if (Value == FList->FontSample()) return;
    FList->SetFontSample(Value);
    Repaint();
}

void TVekFontComboBox::SetShowBoxWidth(int Value) {
    // These setters don't compare with the current value, so each call repaints.
    FList->SetShowBoxWidth(Value);
    Repaint();
}

void TVekFontComboBox::SetShowBoxBorder(bool Value) {
    FList->SetShowBoxBorder(Value);
    Repaint();
}

void TVekFontComboBox::SetShowBox(bool Value) {
    FList->SetShowBox(Value);
    Repaint();
}

void TVekFontComboBox::SetShowStyledText(bool Value) {
    FList->SetShowStyledText(Value);
    Repaint();
}

void TVekFontComboBox::Change() {
    // A read-only combo keeps its stored name; otherwise the name follows the current item, or is
    // cleared when none is current.
    if (!ReadOnly())
        FList->SetSelectedFont(currentIndex() >= 0 ? itemText(currentIndex()) : QString());
    TVekCustomComboBox::Change();
}

void TVekFontComboBox::DrawItem(QPainter& Canvas, int Index, QRect Rect,
                                TVekOwnerDrawStates State) {
    const TVekComboColorSet& Own = *ColorSet();
    const TVekComboValues& L = Own.ComboValues();
    const TVekComboValues& D = DefaultComboValues;
    const QColor Pen = Canvas.pen().color();
    const QColor Brush = Canvas.brush().color();
    // Each colour comes from the set's own value, the default and the current canvas colour;
    // read-only items take a font colour suited to their background.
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
    // The background is filled before the sample and the text are drawn over it.
    Canvas.fillRect(Rect, Canvas.brush());
    FList->DrawListItem(Canvas, Index, State, Rect);
    TVekCustomComboBox::DrawItem(Canvas, Index, Rect, State);
}

} // namespace lumo
