/*
 * Shows the trail as a list view whose rows all share one height, FItemHeight, so every row's
 * place comes from its index times that height, with no per-row layout. The vertical scroll bar's
 * value is the top row. FirstShownRow lowers it below zero when the lines do not fill the list, so
 * a short trail sits at the bottom. AddPaperLine and ClearPaper change the model, and the
 * rowsInserted override and the rowsRemoved connection then reset the scroll range and repaint.
 * Font changes reach UpdateItemHeight, and colour settings and theme changes reach ApplyPalette.
 * Selection, current-line and content changes raise screen-reader events, which leave the leading
 * filler lines out of the reader's item numbering.
 */
#include "PaperTrailList.h"

#include "LumoContrast.h"
#include "LumoQtColors.h"
#include "PaperTrailModel.h"
#include "VekCalcAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace vekcalc {

namespace {

const QString PaperTrailHint = QStringLiteral("Paper Trail");

} // namespace

// A pixel-sized font ignores Dpi; otherwise, for example, 10 pt at 120 dpi gives 1200 / 72 =
// 16.67, rounded to 17.
int FontPixelHeight(const QFont& Font, double Dpi) {
    if (Font.pixelSize() > 0) return Font.pixelSize();
    return static_cast<int>(std::lround(Font.pointSizeF() * Dpi / 72.0));
}

void TPaperTrailDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                                const QModelIndex& Index) const {
    // The list's colours, whether or not it has the focus, as a desktop list box draws them.
    const QPalette& Palette = Option.palette;
    const bool Selected = Option.state.testFlag(QStyle::State_Selected);
    Painter->fillRect(Option.rect, Palette.color(QPalette::Active,
                                                 Selected ? QPalette::Highlight : QPalette::Base));
    const QString Text = Index.data(Qt::DisplayRole).toString();
    // Filler lines get only the background fill; there is no text to place.
    if (Text.isEmpty()) return;
    // paintEvent hands one painter to every row, so save and restore keep this row's font and pen
    // from carrying into the next.
    Painter->save();
    Painter->setFont(Option.font);
    Painter->setPen(
        Palette.color(QPalette::Active, Selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics& Metrics = Option.fontMetrics;
    // Right is one past the last pixel: a row at x 0, 200 wide, with a 50-pixel text gives X =
    // 148, so the text ends at 198 and leaves the two-pixel margin.
    const int X = TextLeft(Metrics, Text, Option.rect.x() + Option.rect.width());
    // The baseline is at top plus ascent, which top-aligns the text; a text wider than the row
    // gets a negative X and is not clipped.
    Painter->drawText(QPoint(X, Option.rect.top() + Metrics.ascent()), Text);
    Painter->restore();
}

QSize TPaperTrailDelegate::sizeHint(const QStyleOptionViewItem& Option,
                                    const QModelIndex& Index) const {
    const QString Text = Index.data(Qt::DisplayRole).toString();
    // The height is taken at the default 96 dpi, so it can differ from FItemHeight, which
    // UpdateItemHeight computes at the widget's logicalDpiY; the width adds the same two-pixel
    // margin TextLeft uses.
    const int Height = ItemHeightForFontHeight(FontPixelHeight(Option.font));
    return QSize(Option.fontMetrics.horizontalAdvance(Text) + 2, Height);
}

int TPaperTrailDelegate::TextLeft(const QFontMetrics& Metrics, const QString& Text, int Right) {
    return Right - (Metrics.horizontalAdvance(Text) + 2);
}

TPaperTrailList::TPaperTrailList(QWidget* Parent) : QAbstractItemView(Parent) {
    InstallCalcAccessibility();
    // The model is parented to the view, so Qt deletes it with the view and the defaulted
    // destructor has nothing to free.
    FModel = new TPaperTrailModel(this);
    setModel(FModel);
    setItemDelegate(new TPaperTrailDelegate(this));
    // Shift and Ctrl pick several lines for copying, saving and printing; a plain click or a new
    // line still selects one alone.
    setSelectionMode(ExtendedSelection);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    // Per-item scrolling makes the scroll bar count rows, which TopIndex, verticalOffset and
    // updateGeometries all rely on.
    setVerticalScrollMode(ScrollPerItem);
    // There is no horizontal scrolling at all: horizontalOffset is always 0 and over-long lines
    // simply run off the left edge.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTabKeyNavigation(false);
    setToolTip(PaperTrailHint);
    setAccessibleName(PaperTrailHint);
    // Removing the leading filler line shifts every row up by one.
    connect(FModel, &QAbstractItemModel::rowsRemoved, this, [this] {
        updateGeometries();
        viewport()->update();
    });
    connect(this, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& Index) { emit LineChosen(Index.row()); });

    QFont Design(QStringLiteral("Arial"));
    Design.setPointSize(8);
    Design.setBold(true);
    setFont(Design);
    UpdateItemHeight();
    // This gives Base and Text their first values, from the clInfoBk and clInfoText defaults.
    ApplyPalette();
}

TPaperTrailList::~TPaperTrailList() = default;

void TPaperTrailList::AddPaperLine(const QString& Text) {
    // After ClearPaper the count is 8. The first append drops filler row 0 and adds one line, so
    // the count stays 8 with the new line at row 7. Once all eight fillers are gone, no leading
    // empty line remains and each append grows the trail.
    if (FModel->Count() > 0 && FModel->LineIsEmpty(0)) FModel->RemoveFirst();
    FModel->Append(Text);
    // setCurrentIndex passes no event to selectionCommand, so the new line is selected alone.
    setCurrentIndex(FModel->index(FModel->Count() - 1));
    scrollToBottom();
    AnnounceLines();
}

void TPaperTrailList::AnnounceLines() {
    // The lines moved up and a new one is selected: a reader re-reads the list and says the
    // new line, as it does for a list box that gains an item.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent Reordered(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&Reordered);
    // AccessibleChild is negative for a filler row, so no Selection event is sent for one.
    if (const int Row = SelectedIndex(); Row >= 0 && AccessibleChild(Row) >= 0) {
        QAccessibleEvent Selected(this, QAccessible::Selection);
        Selected.setChild(AccessibleChild(Row));
        QAccessible::updateAccessibility(&Selected);
    }
}

void TPaperTrailList::ClearPaper() {
    // Clear resets the model; each of the following appends then goes through rowsInserted, which
    // refreshes the scroll range.
    FModel->Clear();
    for (int I = 0; I < PaperVisibleLines; ++I)
        FModel->Append(QString());
    AnnounceLines();
}

void TPaperTrailList::CopySelected() const {
    const std::vector<int> Rows = SelectedRows();
    if (Rows.empty()) return;
    QStringList Lines;
    Lines.reserve(static_cast<qsizetype>(Rows.size()));
    for (const int Row : Rows)
        Lines << Line(Row);
    // Several lines are joined with no terminator after the last, unlike CopyAll.
    QGuiApplication::clipboard()->setText(Lines.join(u"\r\n"));
}

void TPaperTrailList::CopyAll() const {
    QGuiApplication::clipboard()->setText(AllText());
}

QString TPaperTrailList::AllText() const {
    // Every line, the last included, is followed by CR LF.
    return FModel->Joined(u"\r\n");
}

int TPaperTrailList::Count() const {
    return FModel->Count();
}

QString TPaperTrailList::Line(int Index) const {
    return FModel->Line(Index);
}

int TPaperTrailList::SelectedIndex() const {
    const QItemSelectionModel* Selection = selectionModel();
    if (Selection == nullptr) return -1;
    const QModelIndex Current = currentIndex();
    // The current line wins when it is selected. With rows 3 and 5 selected and current 5, this
    // gives 5; with current 7 unselected, the lowest selected row, 3, is used.
    if (Current.isValid() && Selection->isSelected(Current)) return Current.row();
    const std::vector<int> Rows = SelectedRows();
    return Rows.empty() ? -1 : Rows.front();
}

std::vector<int> TPaperTrailList::SelectedRows() const {
    std::vector<int> Rows;
    const QItemSelectionModel* Selection = selectionModel();
    if (Selection == nullptr) return Rows;
    // Ranges, not indexes: Ctrl+A on a long trail is one range of a million rows.
    for (const QItemSelectionRange& Range : Selection->selection()) {
        // Ranges that belong to another model are skipped.
        if (!Range.isValid() || Range.model() != FModel) continue;
        // Each range is still expanded into one entry per row, so Ctrl+A over a million rows
        // yields a million-entry vector.
        for (int Row = Range.top(); Row <= Range.bottom(); ++Row)
            Rows.push_back(Row);
    }
    // Ranges can overlap or come in any order; sorting and then removing duplicates gives each row
    // once, in ascending order.
    std::sort(Rows.begin(), Rows.end());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    return Rows;
}

bool TPaperTrailList::SeveralSelected() const {
    // Ranges, not rows: Ctrl+A on a long trail is one range of a million rows.
    int Seen = -1;
    for (const QItemSelectionRange& Range : selectionModel()->selection()) {
        if (!Range.isValid()) continue;
        // True when any range covers two or more rows, or when two ranges start on different rows.
        // Ranges {2},{2} give false; {2},{4} give true on the second range.
        if (Range.height() > 1 || (Seen >= 0 && Range.top() != Seen)) return true;
        Seen = Range.top();
    }
    return false;
}

int TPaperTrailList::FirstWrittenRow() const {
    // Stops at Count when every line is empty, so WrittenLines is then empty.
    int Row = 0;
    while (Row < Count() && FModel->LineIsEmpty(Row))
        ++Row;
    return Row;
}

QStringList TPaperTrailList::WrittenLines() const {
    QStringList Lines;
    for (int Row = FirstWrittenRow(); Row < Count(); ++Row)
        Lines << Line(Row);
    return Lines;
}

QStringList TPaperTrailList::SelectedWrittenLines() const {
    const int First = FirstWrittenRow();
    QStringList Lines;
    for (const int Row : SelectedRows())
        if (Row >= First) Lines << Line(Row);
    return Lines;
}

void TPaperTrailList::SetSelectedIndex(int Index) {
    // Only the selection is cleared here; the current index stays where it was.
    if (Index < 0 || Index >= Count()) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex Item = FModel->index(Index);
    setCurrentIndex(Item);
    scrollTo(Item);
}

int TPaperTrailList::TopIndex() const {
    // The value is the top row, because scrolling goes per item and updateGeometries sets the
    // range in rows.
    return verticalScrollBar()->value();
}

int TPaperTrailList::FirstShownRow() const {
    // If 8 items fit and the count is 3, TopIndex is 0 (the range maximum is 0) and this gives 0 -
    // 5 = -5. Row 0 is then drawn at 5 * FItemHeight, so rows 0 to 2 fill the bottom three slots.
    return TopIndex() - std::max(0, FullyVisibleItems() - FModel->Count());
}

int TPaperTrailList::ItemHeightForFont(const QFont& Font, double Dpi) {
    return ItemHeightForFontHeight(FontPixelHeight(Font, Dpi));
}

// All three colour setters return early on an unchanged value, so ApplyPalette and the repaint run
// only on a real change.
void TPaperTrailList::SetPaperColour(lumo::TColor Value) {
    if (Value == FPaperColour) return;
    FPaperColour = Value;
    ApplyPalette();
}

void TPaperTrailList::SetPaperFontColour(lumo::TColor Value) {
    if (Value == FPaperFontColour) return;
    FPaperFontColour = Value;
    ApplyPalette();
}

void TPaperTrailList::SetAdaptFontColour(bool Value) {
    if (Value == FAdaptFontColour) return;
    FAdaptFontColour = Value;
    ApplyPalette();
}

QString TPaperTrailList::PaperFontName() const {
    return font().family();
}

void TPaperTrailList::SetPaperFontName(const QString& Value) {
    QFont F = font();
    F.setFamily(Value);
    // setFont raises FontChange, which changeEvent turns into UpdateItemHeight.
    setFont(F);
}

int TPaperTrailList::PaperFontSize() const {
    return font().pointSize();
}

void TPaperTrailList::SetPaperFontSize(int Value) {
    // A zero or negative size is ignored and the font is left as it is.
    if (Value <= 0) return;
    QFont F = font();
    F.setPointSize(Value);
    setFont(F);
}

QRect TPaperTrailList::visualRect(const QModelIndex& Index) const {
    if (!Index.isValid() || Index.model() != FModel || Index.row() >= FModel->Count())
        return QRect();
    // The y is relative to the viewport and can be negative or below it for rows scrolled out of
    // view. For example, row 20 with first shown row 15 and height 16 gives y 80.
    return QRect(0, (Index.row() - FirstShownRow()) * FItemHeight, viewport()->width(),
                 FItemHeight);
}

void TPaperTrailList::scrollTo(const QModelIndex& Index, ScrollHint Hint) {
    if (!Index.isValid() || Index.model() != FModel) return;
    const int Row = Index.row();
    const int Top = TopIndex();
    const int Visible = FullyVisibleItems();
    int NewTop = Top;
    switch (Hint) {
    case EnsureVisible:
        // With Top 10, Visible 8 and Row 20, NewTop becomes 13, so row 20 is the last fully
        // visible row; a row already in view leaves Top unchanged.
        if (Row < Top)
            NewTop = Row;
        else if (Row >= Top + Visible)
            NewTop = Row - Visible + 1;
        break;
    case PositionAtTop:
        NewTop = Row;
        break;
    case PositionAtBottom:
        NewTop = Row - Visible + 1;
        break;
    case PositionAtCenter:
        NewTop = Row - Visible / 2;
        break;
    }
    // The scroll bar clamps the value into its range, so a negative or too-large NewTop lands at
    // the nearest end; scrollContentsBy then repaints.
    verticalScrollBar()->setValue(NewTop);
}

QModelIndex TPaperTrailList::indexAt(const QPoint& Point) const {
    if (Point.y() < 0 || Point.x() < 0 || Point.x() >= viewport()->width()) return QModelIndex();
    // In a short trail the slots above the lines give negative rows, so clicks there hit nothing.
    const int Row = FirstShownRow() + Point.y() / FItemHeight;
    if (Row < 0 || Row >= FModel->Count()) return QModelIndex();
    return FModel->index(Row);
}

void TPaperTrailList::keyboardSearch(const QString&) {}

QModelIndex TPaperTrailList::moveCursor(CursorAction Action, Qt::KeyboardModifiers) {
    const int Count = FModel->Count();
    if (Count == 0) return QModelIndex();
    const QModelIndex Current = currentIndex();
    // With no current line Row is -1, so MoveDown gives 0, and MoveUp gives -2, which is clamped
    // to 0.
    const int Row = Current.isValid() ? Current.row() : -1;
    int Target = Row;
    switch (Action) {
    case MoveUp:
    case MovePrevious:
        Target = Row - 1;
        break;
    case MoveDown:
    case MoveNext:
        Target = Row + 1;
        break;
    case MovePageUp:
        Target = Row - FullyVisibleItems();
        break;
    case MovePageDown:
        Target = Row + FullyVisibleItems();
        break;
    case MoveHome:
        Target = 0;
        break;
    case MoveEnd:
        Target = Count - 1;
        break;
    case MoveLeft:
    case MoveRight:
        break;
    }
    // The clamp keeps page moves inside the list; Left and Right return the current row, or row 0
    // when there is none.
    return FModel->index(std::clamp(Target, 0, Count - 1));
}

QItemSelectionModel::SelectionFlags TPaperTrailList::selectionCommand(const QModelIndex& Index,
                                                                      const QEvent* Event) const {
    // A line chosen by code (a new line, SetSelectedIndex) is selected alone, whatever keys are
    // down: Ctrl+V writes its line while Ctrl is held, and must not add it to a selection.
    if (Event == nullptr) return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    // Events from the mouse or keyboard use the base rules, so Shift and Ctrl can extend or toggle
    // the selection.
    return QAbstractItemView::selectionCommand(Index, Event);
}

int TPaperTrailList::horizontalOffset() const {
    return 0;
}

int TPaperTrailList::verticalOffset() const {
    // The offset is in pixels: the top row times the item height.
    return TopIndex() * FItemHeight;
}

bool TPaperTrailList::isIndexHidden(const QModelIndex&) const {
    return false;
}

void TPaperTrailList::setSelection(const QRect& Rect, QItemSelectionModel::SelectionFlags Flags) {
    const int Count = FModel->Count();
    if (Count == 0) {
        // Selecting an empty selection with the same flags still lets a clear flag drop the old
        // selection.
        selectionModel()->select(QItemSelection(), Flags);
        return;
    }
    // Shift with a key or a click spans from the anchor line, which may have scrolled out of
    // view above (negative y) or below.
    const QRect Area = Rect.normalized();
    const auto RowAt = [this](int Y) {
        // Rounds toward minus infinity with height 16: y -1 gives -((1 + 15) / 16) = -1 and y -17
        // gives -2. Plain division would map -1 to 0, which is the top visible row.
        const int Item = Y >= 0 ? Y / FItemHeight : -((-Y + FItemHeight - 1) / FItemHeight);
        return FirstShownRow() + Item;
    };
    const int First = RowAt(Area.top());
    const int Last = RowAt(Area.bottom());
    // A rectangle lying wholly above row 0 or below the last row selects nothing.
    if (Last < 0 || First >= Count) {
        selectionModel()->select(QItemSelection(), Flags);
        return;
    }
    selectionModel()->select(
        QItemSelection(FModel->index(std::max(First, 0)), FModel->index(std::min(Last, Count - 1))),
        Flags);
}

QRegion TPaperTrailList::visualRegionForSelection(const QItemSelection& Selection) const {
    // Only the part in view matters; a range may span a million rows.
    const int Top = FirstShownRow();
    // The +1 takes in the partly shown row at the bottom: a 136-pixel viewport with 16-pixel rows
    // gives Top + 9.
    const int Bottom = Top + viewport()->height() / FItemHeight + 1;
    QRegion Region;
    for (const QItemSelectionRange& Range : Selection) {
        if (!Range.isValid() || Range.model() != FModel) continue;
        const int First = std::max(Range.top(), Top);
        const int Last = std::min(Range.bottom(), Bottom);
        if (First > Last) continue;
        Region += QRect(0, (First - Top) * FItemHeight, viewport()->width(),
                        (Last - First + 1) * FItemHeight);
    }
    return Region;
}

void TPaperTrailList::updateGeometries() {
    const int Visible = FullyVisibleItems();
    QScrollBar* Bar = verticalScrollBar();
    Bar->setSingleStep(1);
    // With 20 lines and 8 fitting, the maximum is 12; scrolled there, rows 12 to 19 fill the whole
    // items and the spare half line stays below.
    Bar->setPageStep(Visible);
    Bar->setRange(0, std::max(0, FModel->Count() - Visible));
    QAbstractItemView::updateGeometries();
}

void TPaperTrailList::rowsInserted(const QModelIndex& Parent, int Start, int End) {
    QAbstractItemView::rowsInserted(Parent, Start, End);
    // The base class is told about the insert first, then the range grows to take in the new rows.
    updateGeometries();
    viewport()->update();
}

void TPaperTrailList::scrollContentsBy(int, int) {
    // Nothing is moved pixel by pixel: every row's place derives from TopIndex, so the whole
    // viewport is repainted.
    viewport()->update();
}

void TPaperTrailList::paintEvent(QPaintEvent* Event) {
    QPainter Painter(viewport());
    const int Count = FModel->Count();
    if (Count == 0) return;
    QStyleOptionViewItem Option;
    initViewItemOption(&Option);
    const QRect Area = Event->rect();
    const int Top = FirstShownRow();
    // Only rows that cross the dirty rectangle are painted. With Top 10, height 16 and the area
    // from 0 to 135, this is rows 10 to 18, with Last clamped to Count - 1; a negative Top in a
    // short trail clamps First to 0.
    const int First = std::max(0, Top + std::max(0, Area.top()) / FItemHeight);
    const int Last = std::min(Count - 1, Top + Area.bottom() / FItemHeight);
    const QModelIndex Current = currentIndex();
    const QItemSelectionModel* Selection = selectionModel();
    const int Width = viewport()->width();
    QAbstractItemDelegate* Delegate = itemDelegate();
    for (int Row = First; Row <= Last; ++Row) {
        const QModelIndex Item = FModel->index(Row);
        QStyleOptionViewItem ItemOption = Option;
        ItemOption.rect = QRect(0, (Row - Top) * FItemHeight, Width, FItemHeight);
        if (Selection->isSelected(Item)) ItemOption.state |= QStyle::State_Selected;
        if (Item == Current && hasFocus()) ItemOption.state |= QStyle::State_HasFocus;
        Delegate->paint(&Painter, ItemOption, Item);
    }
    if (hasFocus()) {
        // The keyboard is on the list (arrows pick a line): a ring round the paper says so.
        const QColor Ring =
            lumo::FocusRingColor(viewport()->palette().color(QPalette::Base), palette());
        // Four 2-pixel bands run along the edges; QRect's bottom and right are inclusive, hence
        // the -1.
        const QRect R = viewport()->rect();
        Painter.fillRect(R.left(), R.top(), R.width(), 2, Ring);
        Painter.fillRect(R.left(), R.bottom() - 1, R.width(), 2, Ring);
        Painter.fillRect(R.left(), R.top(), 2, R.height(), Ring);
        Painter.fillRect(R.right() - 1, R.top(), 2, R.height(), Ring);
    }
}

void TPaperTrailList::focusInEvent(QFocusEvent* Event) {
    QAbstractItemView::focusInEvent(Event);
    // The ring and the focused row's state depend on focus, so both focus events repaint.
    viewport()->update();
}

void TPaperTrailList::focusOutEvent(QFocusEvent* Event) {
    QAbstractItemView::focusOutEvent(Event);
    viewport()->update();
}

namespace {

bool IsEnterKey(const QKeyEvent& Key) {
    // The keypad modifier is masked out so numpad Enter counts too; any other modifier rules the
    // key out.
    const bool Plain = (Key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return Plain && (Key.key() == Qt::Key_Return || Key.key() == Qt::Key_Enter);
}

} // namespace

bool TPaperTrailList::HandlesKey(const QKeyEvent& Key) const {
    // One line or none copies the value display, as Ctrl+C does anywhere in the window.
    if (Key.matches(QKeySequence::Copy)) return SeveralSelected();
    // Enter is taken only when there is a current line to report.
    return IsEnterKey(Key) && currentIndex().isValid();
}

void TPaperTrailList::keyPressEvent(QKeyEvent* Event) {
    // Every other key, such as the arrows, goes to the base view.
    if (!HandlesKey(*Event)) {
        QAbstractItemView::keyPressEvent(Event);
        return;
    }
    Event->accept();
    if (Event->matches(QKeySequence::Copy))
        CopySelected();
    else
        emit LineChosen(currentIndex().row());
}

void TPaperTrailList::selectionChanged(const QItemSelection& Selected,
                                       const QItemSelection& Deselected) {
    QAbstractItemView::selectionChanged(Selected, Deselected);
    // Once for the whole change: a reader asks the list which lines are selected now.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent Changed(this, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&Changed);
}

void TPaperTrailList::currentChanged(const QModelIndex& Current, const QModelIndex& Previous) {
    QAbstractItemView::currentChanged(Current, Previous);
    // The arrow keys move a reader along the lines only if it hears where the focus went.
    if (!QAccessible::isActive() || !hasFocus() || !Current.isValid()) return;
    // Filler rows have no accessible child, so moving onto one sends no Focus event.
    if (const int Child = AccessibleChild(Current.row()); Child >= 0) {
        QAccessibleEvent Focus(this, QAccessible::Focus);
        Focus.setChild(Child);
        QAccessible::updateAccessibility(&Focus);
    }
}

void TPaperTrailList::changeEvent(QEvent* Event) {
    QAbstractItemView::changeEvent(Event);
    switch (Event->type()) {
    case QEvent::FontChange:
        UpdateItemHeight();
        break;
    case QEvent::ApplicationPaletteChange:
        // System colours resolve through the application palette: a theme change recolours.
        ApplyPalette();
        break;
    default:
        break;
    }
}

void TPaperTrailList::SetContextMenu(QMenu* Menu) {
    // QPointer becomes null if the menu is deleted, so the checks below then treat the list as
    // having no menu.
    FContextMenu = Menu;
}

void TPaperTrailList::contextMenuEvent(QContextMenuEvent* Event) {
    if (!FContextMenu) {
        // Ignoring the event lets it go on to the parent widget.
        Event->ignore();
        return;
    }
    Event->accept();
    // The menu key has no useful pointer position, so the menu goes under the current line
    // instead.
    if (Event->reason() == QContextMenuEvent::Keyboard)
        PopupContextMenu();
    else
        FContextMenu->popup(Event->globalPos());
}

void TPaperTrailList::PopupContextMenu() {
    if (!FContextMenu) return;
    const QRect Current = visualRect(currentIndex());
    QPoint At(viewport()->width() / 2, 0);
    if (Current.isValid() && viewport()->rect().intersects(Current))
        At.setY(std::min(Current.bottom(), viewport()->height() - 1));
    FContextMenu->popup(viewport()->mapToGlobal(At));
}

int TPaperTrailList::FullyVisibleItems() const {
    // The floor of 1 keeps page steps and page moves from being zero.
    return std::max(1, viewport()->height() / FItemHeight);
}

void TPaperTrailList::UpdateItemHeight() {
    // Keeping the height at 1 or more makes every division by FItemHeight in this view defined.
    const int Height = std::max(1, ItemHeightForFont(font(), logicalDpiY()));
    if (Height == FItemHeight) return;
    FItemHeight = Height;
    updateGeometries();
    viewport()->update();
}

void TPaperTrailList::ApplyPalette() {
    const QPalette& App = QApplication::palette();
    QColor Back = lumo::ColorToQColor(FPaperColour, App);
    // A colour that does not resolve falls back to clInfoBk here and to clInfoText for the text
    // below.
    if (!Back.isValid()) Back = lumo::ColorToQColor(lumo::clInfoBk, App);
    QColor Fore = lumo::ColorToQColor(FPaperFontColour, App);
    if (!Fore.isValid()) Fore = lumo::ColorToQColor(lumo::clInfoText, App);
    if (FAdaptFontColour)
        Fore = lumo::ReadableTextColor(
            Back, Fore, {App.color(QPalette::ToolTipText), App.color(QPalette::Text)});
    QPalette P = palette();
    P.setColor(QPalette::Base, Back);
    P.setColor(QPalette::Text, Fore);
    // The palette is set only when Base or Text really differs, so an unchanged colour causes no
    // palette change.
    if (P != palette()) setPalette(P);
    viewport()->update();
}

} // namespace vekcalc
