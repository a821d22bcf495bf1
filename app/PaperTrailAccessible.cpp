/*
 * Builds the accessibility interfaces of TPaperTrailList. TPaperTrailAccessible wraps the list
 * widget and counts children from FirstWrittenRow, so child n is the written line at model row
 * FirstWrittenRow()+n. It makes a TPaperLineAccessible for an index on first request, registers it
 * with QAccessible, caches its id in FLines, and deletes every cached item when it is destroyed. A
 * line item stores only the list pointer and its written index, and works out row, text, rectangle
 * and state on each call. Table selection calls translate between written indices and model rows
 * and act through the list's selection model.
 */
#include "PaperTrailAccessible.h"

#include "PaperTrailList.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

namespace vekcalc {

namespace {

// One written line: the Written-th since the trail was last cleared. Written lines keep their
// place in that count while the fillers above them go, so a reader's item keeps its line; the
// text is read each time it is asked for, so it is never stale.
class TPaperLineAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TPaperLineAccessible(TPaperTrailList* List, int Written) : FList(List), FWritten(Written) {}

    // The QPointer becomes null once the list is destroyed, and an index at or past Count (after a
    // clear) is out of range. The queries below check this first.
    bool isValid() const override { return FList && Row() < FList->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FList ? FList->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(FList.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text Kind) const override {
        // Only Name carries the line's text; every other kind is empty.
        if (!isValid() || Kind != QAccessible::Name) return {};
        return FList->Line(Row());
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect Local = FList->visualRect(Index());
        // visualRect is in viewport coordinates, so its corner is mapped to the screen while its
        // size is kept.
        return QRect(FList->viewport()->mapToGlobal(Local.topLeft()), Local.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State S;
        if (!isValid()) {
            S.invalid = true;
            return S;
        }
        S.selectable = true;
        S.multiSelectable = true;
        S.extSelectable = true;
        S.selected = isSelected();
        S.focusable = true;
        S.focused = FList->hasFocus() && FList->currentIndex() == Index();
        S.readOnly = true;
        // A line scrolled out of the viewport, whose rectangle misses it, is reported as both
        // offscreen and invisible.
        if (!FList->viewport()->rect().intersects(FList->visualRect(Index())))
            S.offscreen = S.invisible = true;
        return S;
    }

    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    // The cell of the one-column table the list also is.
    bool isSelected() const override {
        return isValid() && FList->selectionModel()->isSelected(Index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    // The written index, the same numbering cellAt and selectedRows use, not the model row.
    int rowIndex() const override { return FWritten; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    const TPaperTrailList* List() const { return FList; }
    int Written() const { return FWritten; }

private:
    int Row() const { return FList->FirstWrittenRow() + FWritten; }
    QModelIndex Index() const { return FList->model()->index(Row(), 0); }

    QPointer<TPaperTrailList> FList;
    int FWritten;
};

// The list. Its items are made when a reader asks for them and kept with the list.
class TPaperTrailAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TPaperTrailAccessible(TPaperTrailList* List)
        : QAccessibleWidget(List, QAccessible::List) {}

    // Every item child registered is deleted here through its id.
    ~TPaperTrailAccessible() override {
        for (const QAccessible::Id Id : std::as_const(FLines))
            QAccessible::deleteAccessibleInterface(Id);
    }

    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // With Count 12 and FirstWrittenRow 5, there are 7 children.
    int childCount() const override { return List()->Count() - List()->FirstWrittenRow(); }

    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= childCount()) return nullptr;
        // A cached index returns the same registered item, so a reader holding it keeps the same
        // object.
        if (const auto Found = FLines.constFind(Index); Found != FLines.cend())
            return QAccessible::accessibleInterface(*Found);
        auto* Line = new TPaperLineAccessible(List(), Index);
        FLines.insert(Index, QAccessible::registerAccessibleInterface(Line));
        return Line;
    }

    int indexOfChild(const QAccessibleInterface* Child) const override {
        const auto* Line = dynamic_cast<const TPaperLineAccessible*>(Child);
        // Only a valid item of this same list gets its index. Items of another list, past the end,
        // or of any other type give -1.
        return Line && Line->List() == List() && Line->isValid() ? Line->Written() : -1;
    }

    QAccessibleInterface* childAt(int X, int Y) const override {
        const QPoint Local = List()->viewport()->mapFromGlobal(QPoint(X, Y));
        // Off any item, indexAt gives row -1 and ChildForRow returns nullptr. A filler row gives a
        // negative written index, which child rejects.
        return ChildForRow(List()->indexAt(Local).row());
    }

    QAccessibleInterface* focusChild() const override {
        return List()->hasFocus() ? ChildForRow(List()->currentIndex().row()) : nullptr;
    }

    QString text(QAccessible::Text Kind) const override {
        QString S = QAccessibleWidget::text(Kind);
        // The newest line, as a reader offers a list's value.
        if (Kind == QAccessible::Value && S.isEmpty() && List()->SelectedIndex() >= 0)
            S = List()->Line(List()->SelectedIndex());
        return S;
    }

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        // Advertises the same extended multi-selection that each item reports.
        S.multiSelectable = S.extSelectable = true;
        return S;
    }

    // The one-column table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override {
        return Column == 0 ? child(Row) : nullptr;
    }
    int columnCount() const override { return 1; }
    int rowCount() const override { return childCount(); }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    // With one column, a selected cell is a selected row.
    int selectedCellCount() const override { return selectedRowCount(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> Cells;
        for (const int Written : selectedRows())
            Cells << child(Written);
        return Cells;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        const int First = List()->FirstWrittenRow();
        QList<int> Written;
        // SelectedRows are model rows. Fillers are dropped and the rest are shifted: rows 6 and 8
        // with First 5 give 1 and 3.
        for (const int Row : List()->SelectedRows())
            if (Row >= First) Written << Row - First;
        return Written;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int Row) const override {
        const QAccessibleInterface* Line = child(Row);
        // child only creates TPaperLineAccessible items, which is what the cast relies on.
        return Line && static_cast<const TPaperLineAccessible*>(Line)->isSelected();
    }
    bool selectRow(int Row) override { return Select(Row, QItemSelectionModel::Select); }
    bool unselectRow(int Row) override { return Select(Row, QItemSelectionModel::Deselect); }
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing to update: the items compute everything when asked.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    TPaperTrailList* List() const { return static_cast<TPaperTrailList*>(widget()); }

    QAccessibleInterface* ChildForRow(int Row) const {
        return Row < 0 ? nullptr : child(Row - List()->FirstWrittenRow());
    }

    // Select adds the row to the current selection and Deselect removes only that row. Rows makes
    // the flag apply to the whole row.
    bool Select(int Written, QItemSelectionModel::SelectionFlag Flag) {
        if (Written < 0 || Written >= childCount()) return false;
        const QModelIndex Index = List()->model()->index(List()->FirstWrittenRow() + Written, 0);
        List()->selectionModel()->select(Index, Flag | QItemSelectionModel::Rows);
        return true;
    }

    // Mutable because the const child() fills it.
    mutable QHash<int, QAccessible::Id> FLines;
};

} // namespace

QAccessibleInterface* CreatePaperTrailAccessible(TPaperTrailList* List) {
    return new TPaperTrailAccessible(List);
}

} // namespace vekcalc
