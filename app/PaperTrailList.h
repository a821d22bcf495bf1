// The paper trail: the list above the keypad that records every operand, operator and result
// like the roll of a printing desk calculator. It fills from the bottom, keeps growing for the
// whole session, and shows each line right-aligned.
#pragma once

#include "LumoColors.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QStringList>
#include <QStyledItemDelegate>

#include <algorithm>
#include <vector>

class QKeyEvent;
class QMenu;

namespace vekcalc {

class TPaperTrailModel;

// Lines the paper area shows at once, and the empty lines a cleared trail starts with so that
// the first real lines appear at the bottom.
constexpr int PaperVisibleLines = 8;

// Cell height in pixels of Font: its pixel size when it has one, else its point size at Dpi
// dots per inch, rounded to the nearest pixel (8 pt at 96 dpi gives 11).
int FontPixelHeight(const QFont& Font, double Dpi = 96.0);

// Item height for a font whose cell is FontHeight pixels high: one and a half times it,
// rounded down (11 gives 16, 13 gives 19).
constexpr int ItemHeightForFontHeight(int FontHeight) {
    return FontHeight + FontHeight / 2;
}

// Height of the list: eight items and half of one more, so the bottom line never looks cut.
constexpr int PaperListHeightFor(int ItemHeight) {
    return ItemHeight * PaperVisibleLines + ItemHeight / 2;
}

// Height of the paper area: the list and a pixel, or all of Room when less is left on the
// screen (never negative).
constexpr int PaperHeightFor(int ItemHeight, int Room) {
    return std::max(0, std::min(PaperListHeightFor(ItemHeight) + 1, Room));
}

// Draws one line as the paper roll prints it: the item filled with the selection colours when
// selected and the list's background otherwise, then the text right-aligned with a two-pixel
// margin, top-aligned, neither clipped nor elided (a line wider than the list runs off its
// left edge).
class TPaperTrailDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* Painter, const QStyleOptionViewItem& Option,
               const QModelIndex& Index) const override;
    QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

    // Left edge of Text drawn right-aligned in an item ending at Right (one past the last
    // pixel) with Metrics.
    static int TextLeft(const QFontMetrics& Metrics, const QString& Text, int Right);
};

// The window's paper trail list. Every row has the same height and rows are only appended at
// the end, removed at the front or cleared, so the view places, scrolls and paints them by
// arithmetic alone: appending costs the same after ten lines as after a million. (QListView
// lays every row out again on each insertion, even with uniform item sizes.) Scrolling goes by
// whole items, so the last item, once scrolled to, sits fully in view with the spare half line
// below it.
class TPaperTrailList : public QAbstractItemView {
    Q_OBJECT

public:
    explicit TPaperTrailList(QWidget* Parent = nullptr);
    ~TPaperTrailList() override;

    // Appends Text. A leading empty line is dropped first, so the trail fills from the bottom
    // up; the new line becomes the selected one and is scrolled into view.
    void AddPaperLine(const QString& Text);
    // Empties the trail and puts back the eight empty filler lines.
    void ClearPaper();

    // The selected lines to the clipboard as plain text, in the list's order and joined by CR LF
    // (one line alone goes as it is); nothing without a selection.
    void CopySelected() const;
    // The whole trail to the clipboard as plain text, each line (fillers too) ended by CR LF.
    void CopyAll() const;
    // The text CopyAll puts on the clipboard.
    QString AllText() const;

    int Count() const;
    // Line Index (0-based); the empty text outside the list.
    QString Line(int Index) const;
    // The selected line (the current one when several are selected), or -1 for none.
    int SelectedIndex() const;
    // Every selected line, top to bottom.
    std::vector<int> SelectedRows() const;
    // The first line that is not a leading filler line (Count when the trail holds nothing).
    int FirstWrittenRow() const;
    // The lines as the list shows them, the leading filler lines left out.
    QStringList WrittenLines() const;
    // The selected lines among those.
    QStringList SelectedWrittenLines() const;
    // Selects line Index and scrolls it into view; -1 (or any index outside the list) clears the
    // selection.
    void SetSelectedIndex(int Index);
    // First line shown at the top of the list.
    int TopIndex() const;
    // The row drawn at the top: TopIndex, or less than 0 when the lines do not fill the list, so
    // that in a list taller than its lines they stay at the bottom like a paper roll's.
    int FirstShownRow() const;

    // Height of every item: one and a half times the font's cell height in pixels.
    int ItemHeight() const { return FItemHeight; }
    // Item height for Font at Dpi dots per inch.
    static int ItemHeightForFont(const QFont& Font, double Dpi = 96.0);

    // Background of the list (default clInfoBk).
    lumo::TColor PaperColour() const { return FPaperColour; }
    void SetPaperColour(lumo::TColor Value);
    // Text colour of the lines (default clInfoText).
    lumo::TColor PaperFontColour() const { return FPaperFontColour; }
    void SetPaperFontColour(lumo::TColor Value);
    // True: a text colour that does not read on the paper (contrast below 4.5) gives way to the
    // palette's tooltip or window text, or black or white (default false).
    bool AdaptFontColour() const { return FAdaptFontColour; }
    void SetAdaptFontColour(bool Value);
    // Family and point size of the list font (default Arial 8, bold); setFont works as well.
    // Either change recomputes the item height.
    QString PaperFontName() const;
    void SetPaperFontName(const QString& Value);
    int PaperFontSize() const;
    void SetPaperFontSize(int Value);

    TPaperTrailModel* PaperModel() const { return FModel; }

    // Whether the list, having the focus, takes Key itself rather than the calculator's keyboard
    // map: Enter on a line, and copying while two or more lines are selected.
    bool HandlesKey(const QKeyEvent& Key) const;

    // The menu a right click or the menu key opens over the list; none by default.
    void SetContextMenu(QMenu* Menu);
    // Opens the context menu below the current line (or at the list's top when there is none).
    void PopupContextMenu();

    QRect visualRect(const QModelIndex& Index) const override;
    void scrollTo(const QModelIndex& Index, ScrollHint Hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& Point) const override;
    // The trail is the calculator's record, not something to search: typed characters are the
    // calculator's keys, and a search would walk the whole (unbounded) list on each one.
    void keyboardSearch(const QString& Search) override;

signals:
    // Line Row is picked for use: double-clicked, or Enter pressed on it.
    void LineChosen(int Row);

protected:
    QModelIndex moveCursor(CursorAction Action, Qt::KeyboardModifiers Modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& Index,
                                                         const QEvent* Event) const override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& Index) const override;
    void setSelection(const QRect& Rect, QItemSelectionModel::SelectionFlags Flags) override;
    QRegion visualRegionForSelection(const QItemSelection& Selection) const override;
    void updateGeometries() override;
    void rowsInserted(const QModelIndex& Parent, int Start, int End) override;
    void scrollContentsBy(int DX, int DY) override;
    void paintEvent(QPaintEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void selectionChanged(const QItemSelection& Selected,
                          const QItemSelection& Deselected) override;
    void currentChanged(const QModelIndex& Current, const QModelIndex& Previous) override;

private:
    // Items that fit wholly in the viewport (at least one).
    int FullyVisibleItems() const;
    // Tells an active screen reader that the lines changed.
    void AnnounceLines();
    // The reader's item for line Row: the filler lines are no items.
    int AccessibleChild(int Row) const { return Row - FirstWrittenRow(); }
    bool SeveralSelected() const;
    void UpdateItemHeight();
    void ApplyPalette();

    TPaperTrailModel* FModel = nullptr;
    QPointer<QMenu> FContextMenu;
    int FItemHeight = 16;
    lumo::TColor FPaperColour = lumo::clInfoBk;
    lumo::TColor FPaperFontColour = lumo::clInfoText;
    bool FAdaptFontColour = false;
};

} // namespace vekcalc
