/*
 * Keeps all trail lines end to end in one deque of UTF-16 units, with a deque giving where each
 * line starts. Each start is counted from the beginning of everything appended since the last
 * Clear, and FBase counts the units removed from the front, so removing the first line never
 * rewrites the other starts. TPaperTrailModel presents the store as a flat list model and wraps
 * each change in insert, remove or reset notifications so that views follow.
 */
#include "PaperTrailModel.h"

#include <algorithm>
#include <limits>

namespace vekcalc {

void TPaperTrailStore::Append(QStringView Text) {
    // After appending "12" and "+3", the starts are {0, 2} and FText holds 4 units.
    FStarts.push_back(FBase + FText.size());
    FText.insert(FText.end(), Text.utf16(), Text.utf16() + Text.size());
}

void TPaperTrailStore::RemoveFirst() {
    if (FStarts.empty()) return;
    const std::size_t Length = EndOf(0);
    // EndOf(0) is how many units the first line takes at the front of FText. Continuing the
    // example, 2 units go, FBase becomes 2 and the starts are {2}, which still names "+3".
    FText.erase(FText.begin(), FText.begin() + static_cast<std::ptrdiff_t>(Length));
    FBase += Length;
    FStarts.pop_front();
}

void TPaperTrailStore::Clear() {
    // clear() would keep the deques' blocks; swapping with empty ones frees them.
    std::deque<char16_t>().swap(FText);
    std::deque<std::uint64_t>().swap(FStarts);
    FBase = 0;
}

std::size_t TPaperTrailStore::LineLength(std::size_t Index) const {
    if (Index >= FStarts.size()) return 0;
    return EndOf(Index) - StartOf(Index);
}

QString TPaperTrailStore::Line(std::size_t Index) const {
    if (Index >= FStarts.size()) return QString();
    const std::size_t Start = StartOf(Index);
    const std::size_t End = EndOf(Index);
    // An empty line returns a null QString without allocating.
    if (Start == End) return QString();
    QString Result(static_cast<qsizetype>(End - Start), Qt::Uninitialized);
    std::copy(FText.begin() + static_cast<std::ptrdiff_t>(Start),
              FText.begin() + static_cast<std::ptrdiff_t>(End),
              reinterpret_cast<char16_t*>(Result.data()));
    return Result;
}

QString TPaperTrailStore::Joined(QStringView Terminator) const {
    // The size is exact: every text unit plus one terminator per line, so an empty store gives an
    // empty string.
    const std::size_t Total =
        FText.size() + FStarts.size() * static_cast<std::size_t>(Terminator.size());
    QString Result(static_cast<qsizetype>(Total), Qt::Uninitialized);
    char16_t* Out = reinterpret_cast<char16_t*>(Result.data());
    auto In = FText.begin();
    for (std::size_t I = 0; I < FStarts.size(); ++I) {
        const auto Length = static_cast<std::ptrdiff_t>(EndOf(I) - StartOf(I));
        // The lines lie end to end in FText in row order, so one running iterator walks them all.
        Out = std::copy(In, In + Length, Out);
        In += Length;
        Out = std::copy(Terminator.utf16(), Terminator.utf16() + Terminator.size(), Out);
    }
    return Result;
}

TPaperTrailModel::TPaperTrailModel(QObject* Parent) : QAbstractListModel(Parent) {}

int TPaperTrailModel::rowCount(const QModelIndex& Parent) const {
    // The list is flat: a valid parent has no children.
    return Parent.isValid() ? 0 : Count();
}

QVariant TPaperTrailModel::data(const QModelIndex& Index, int Role) const {
    if (!Index.isValid() || Index.row() >= Count()) return QVariant();
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole:
        return Line(Index.row());
    default:
        return QVariant();
    }
}

Qt::ItemFlags TPaperTrailModel::flags(const QModelIndex& Index) const {
    // Rows are selectable but have no editable flag.
    if (!Index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QString TPaperTrailModel::Line(int Index) const {
    if (Index < 0) return QString();
    return FStore.Line(static_cast<std::size_t>(Index));
}

bool TPaperTrailModel::LineIsEmpty(int Index) const {
    if (Index < 0) return true;
    return FStore.LineIsEmpty(static_cast<std::size_t>(Index));
}

void TPaperTrailModel::Append(const QString& Text) {
    // Rows are counted in int: 2^31 lines is decades of keying without a pause.
    if (Count() == std::numeric_limits<int>::max()) return;
    const int Row = Count();
    // The store changes between the begin and end notifications, so attached views see the new row
    // at Row.
    beginInsertRows(QModelIndex(), Row, Row);
    FStore.Append(Text);
    endInsertRows();
}

void TPaperTrailModel::RemoveFirst() {
    if (Count() == 0) return;
    beginRemoveRows(QModelIndex(), 0, 0);
    FStore.RemoveFirst();
    endRemoveRows();
}

void TPaperTrailModel::Clear() {
    // A reset rather than a row removal tells views to drop every row at once.
    beginResetModel();
    FStore.Clear();
    endResetModel();
}

} // namespace vekcalc
