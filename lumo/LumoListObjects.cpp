/*
 * Fills a combo's item list and paints its items for the owner-drawn combos. TVekGenListObject
 * keeps a box at the left of each item, can outline it, then moves the text rectangle past the box
 * and lets ApplyItemFont set the text's look. TVekColorListObject stores a TColor in each item's
 * Qt::UserRole data, fills the box (or the whole item) with that colour and can colour the text
 * with it. FillList clears the list and adds the enabled groups, with the custom entry last. The
 * colour dialog is made on the first ExecuteDialog, reused after that, and freed in
 * ReleaseResources.
 */
#include "LumoListObjects.h"

#include "LumoColorNames.h"
#include "LumoQtColors.h"

#include <QColorDialog>
#include <QComboBox>
#include <QPainter>
#include <QVariant>

namespace lumo {

namespace {

// Width used at construction, and by SetShowBox(true) when the width is 0.
constexpr int DefaultBoxWidth = 40;
// Where an item keeps its colour.
constexpr int ColorRole = Qt::UserRole;

// The rectangle with exclusive right and bottom edges Right and Bottom, as the box geometry is
// written.
QRect FromEdges(int Left, int Top, int Right, int Bottom) {
    // For example, FromEdges(1, 1, 40, 17) gives x 1, y 1, width 39 and height 16, which covers
    // columns 1 to 39 and rows 1 to 16.
    return QRect(Left, Top, Right - Left, Bottom - Top);
}

// One-pixel outline along the inside of R.
void Outline(QPainter& P, const QRect& R, const QColor& C) {
    // A rectangle with no width or height gets no lines.
    if (R.isEmpty()) return;
    P.fillRect(QRect(R.left(), R.top(), R.width(), 1), C);
    // QRect::bottom() and right() are the last row and column inside R, so all four lines stay
    // within R.
    P.fillRect(QRect(R.left(), R.bottom(), R.width(), 1), C);
    P.fillRect(QRect(R.left(), R.top(), 1, R.height()), C);
    P.fillRect(QRect(R.right(), R.top(), 1, R.height()), C);
}

// The colour a box shows. "Default" and "No Colour" have no colour of their own to show, so
// their box stays empty.
QColor BoxColour(TColor C) {
    // The alpha of 0 lets callers tell these two apart from real colours, as ExecuteDialog and
    // ApplyItemFont do.
    if (C == clNone || C == clDefault) return QColor(Qt::transparent);
    return ColorToQColor(C);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TVekGenListObject

TVekGenListObject::TVekGenListObject(QComboBox* Items) : FItems(Items) {
    TVekGenListObject::InitDefaults();
}

TVekGenListObject::~TVekGenListObject() {
    TVekGenListObject::ReleaseResources();
}

void TVekGenListObject::ApplyItemFont(QPainter&, int) {}

void TVekGenListObject::SetShowBox(bool Value) {
    // Turning the box on keeps any nonzero width that was set, and only a width of 0 goes back to
    // 40.
    if (!Value)
        FShowBoxWidth = 0;
    else if (FShowBoxWidth == 0)
        FShowBoxWidth = DefaultBoxWidth;
}

void TVekGenListObject::InitDefaults() {
    FShowBoxWidth = DefaultBoxWidth;
    FShowBoxBorder = true;
    FShowStyledText = false;
}

void TVekGenListObject::FillList() {
    FItems->clear();
}

void TVekGenListObject::DrawBoxBorder(QPainter& Canvas, TVekOwnerDrawStates State,
                                      const QRect& Rect) {
    if (!FShowBoxBorder) return;
    const int L = Rect.left();
    const int T = Rect.top();
    const int B = Rect.bottom() + 1;
    // For example, Rect rows 0 to 17 with width 40 give B = 18 and a box 39 by 16 at (L + 1, 1).
    const QRect Box = FromEdges(L + 1, T + 1, L + FShowBoxWidth, B - 1);
    const bool Selected = State.testFlag(TVekOwnerDrawState::odSelected);
    // Fills with the current brush, which TVekColorListObject::DrawListItem has already set to the
    // item's colour.
    Canvas.fillRect(Box, Canvas.brush());
    Outline(Canvas, Box, ColorToQColor(Selected ? clWindow : clWindowText));
}

void TVekGenListObject::DrawListItem(QPainter& Canvas, int Index, TVekOwnerDrawStates,
                                     QRect& Rect) {
    // Rect is changed in place, so the caller draws the text in what is left to the right of the
    // box.
    Rect.setLeft(Rect.left() + FShowBoxWidth);
    ApplyItemFont(Canvas, Index);
}

// ---------------------------------------------------------------------------------------------
// TVekColorListObject

TVekColorListObject::TVekColorListObject(QComboBox* Items) : TVekGenListObject(Items) {
    TVekColorListObject::InitDefaults();
}

TVekColorListObject::~TVekColorListObject() {
    TVekColorListObject::ReleaseResources();
}

void TVekColorListObject::InitDefaults() {
    TVekGenListObject::InitDefaults();
    FSelectColor = clBlack;
    FShowAdditionalColors = true;
    FShowSystemColors = true;
    FShowCustomColor = true;
    FShowHTMLColors = false;
    FTextOnColorBackground = false;
}

void TVekColorListObject::ReleaseResources() {
    FDialog.reset();
    TVekGenListObject::ReleaseResources();
}

TColor TVekColorListObject::ItemColor(int Index) const {
    // An item with no colour data reports clNone, so BoxColour leaves its box empty.
    const QVariant V = Items()->itemData(Index, ColorRole);
    return V.isValid() ? static_cast<TColor>(V.toInt()) : clNone;
}

void TVekColorListObject::SetItemColor(int Index, TColor Value) {
    // Indices outside the list are ignored.
    if (Index < 0 || Index >= Items()->count()) return;
    Items()->setItemData(Index, QVariant(static_cast<int>(Value)), ColorRole);
}

int TVekColorListObject::IndexOfColor(TColor Value) const {
    // Exact match on the int form of the TColor. If a colour appears in two groups, the earlier
    // item wins.
    return Items()->findData(QVariant(static_cast<int>(Value)), ColorRole, Qt::MatchExactly);
}

void TVekColorListObject::AddColor(const char* Name, TColor Color) {
    Items()->addItem(QString::fromLatin1(Name), QVariant(static_cast<int>(Color)));
}

void TVekColorListObject::FillList() {
    TVekGenListObject::FillList();
    const auto AddGroup = [this](std::span<const TVekNamedColor> Group) {
        for (const TVekNamedColor& C : Group)
            AddColor(C.Name, C.Color);
    };
    AddGroup(StandardColors());
    if (FShowHTMLColors) AddGroup(HTMLColors());
    if (FShowAdditionalColors) AddGroup(AdditionalColors());
    if (FShowSystemColors) AddGroup(SystemColors());
    if (FShowCustomColor) {
        // Checked after the groups are added, so only items from this fill count. An unlisted
        // SelectColor is held by the custom entry, so IndexOfColor can still find it.
        const bool Listed = IndexOfColor(FSelectColor) >= 0;
        AddColor(CustomColorName, Listed ? clBlack : FSelectColor);
    }
}

bool TVekColorListObject::ExecuteDialog(TColor& Color) {
    // The combo is the dialog's parent. The same dialog is reused on later calls.
    if (!FDialog) FDialog = std::make_unique<QColorDialog>(Items());
    QColor Preset = BoxColour(FSelectColor);
    // clNone and clDefault map to transparent, so the dialog starts on black instead.
    if (Preset.alpha() == 0) Preset = Qt::black;
    FDialog->setCurrentColor(Preset);
    if (FDialog->exec() != QDialog::Accepted) return false;
    const QColor Chosen = FDialog->selectedColor();
    if (!Chosen.isValid()) return false;
    // The colour's alpha is dropped; only red, green and blue reach the TColor.
    Color = RgbColor(Chosen.red(), Chosen.green(), Chosen.blue());
    return true;
}

void TVekColorListObject::DrawListItem(QPainter& Canvas, int Index, TVekOwnerDrawStates State,
                                       QRect& Rect) {
    // The brush is saved because DrawBoxBorder fills with the brush, which must be the item's
    // colour during that call.
    const QBrush Saved = Canvas.brush();
    const QColor Colour = BoxColour(ItemColor(Index));
    Canvas.setBrush(Colour);
    if (FTextOnColorBackground) Canvas.fillRect(Rect, Colour);
    DrawBoxBorder(Canvas, State, Rect);
    const int L = Rect.left();
    const int T = Rect.top();
    const int B = Rect.bottom() + 1;
    const int W = L + ShowBoxWidth();
    // With the border on, the fill is inset one pixel more so the outline stays visible. For rows
    // 0 to 17 and width 40, the fill is FromEdges(2, 2, 39, 16), which is 37 by 14.
    Canvas.fillRect(ShowBoxBorder() ? FromEdges(L + 2, T + 2, W - 1, B - 2)
                                    : FromEdges(L + 1, T + 1, W - 1, B - 1),
                    Colour);
    // With TextOnColorBackground the brush stays the item's colour, which serves as the text
    // background for the rest of the item.
    if (!FTextOnColorBackground) Canvas.setBrush(Saved);
    TVekGenListObject::DrawListItem(Canvas, Index, State, Rect);
}

void TVekColorListObject::ApplyItemFont(QPainter& Canvas, int Index) {
    if (!ShowStyledText()) return;
    const QColor Colour = BoxColour(ItemColor(Index));
    // A transparent result (no own colour) keeps the current pen.
    if (Colour.alpha() != 0) Canvas.setPen(Colour);
}

} // namespace lumo
