// The paper trail's lines: a store that only grows at the end and shrinks at the front, and the
// list model the paper trail view shows it through.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <deque>

namespace vekcalc {

// Lines kept as one run of UTF-16 text plus the start of each line. The trail runs for the
// whole session without ever being trimmed, so a line costs its characters and eight bytes,
// not a heap block of its own; both runs are deques, so appending never moves what is already
// stored (no pause for a doubling copy when the trail is long).
class TPaperTrailStore {
public:
    std::size_t Count() const { return FStarts.size(); }
    // Characters held, all lines together.
    std::size_t TextLength() const { return FText.size(); }

    void Append(QStringView Text);
    // Drops the first line; nothing when there is none.
    void RemoveFirst();
    // Drops every line and gives the memory back.
    void Clear();

    // Line Index (0-based); the empty text outside the list.
    QString Line(std::size_t Index) const;
    std::size_t LineLength(std::size_t Index) const;
    bool LineIsEmpty(std::size_t Index) const { return LineLength(Index) == 0; }

    // Every line followed by Terminator, in one text.
    QString Joined(QStringView Terminator) const;

private:
    // Position of Index's first character in FText.
    std::size_t StartOf(std::size_t Index) const {
        return static_cast<std::size_t>(FStarts[Index] - FBase);
    }
    std::size_t EndOf(std::size_t Index) const {
        return Index + 1 < FStarts.size() ? StartOf(Index + 1) : FText.size();
    }

    std::deque<char16_t> FText;
    // Start of each line, counted over everything ever appended since the last Clear, so that
    // dropping the first line does not renumber the others.
    std::deque<std::uint64_t> FStarts;
    // Count of characters dropped from the front of FText since the last Clear.
    std::uint64_t FBase = 0;
};

// One row per line; the display text is the line. Rows are only appended at the end, removed
// at the front, or all cleared.
class TPaperTrailModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit TPaperTrailModel(QObject* Parent = nullptr);

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

    int Count() const { return static_cast<int>(FStore.Count()); }
    QString Line(int Index) const;
    bool LineIsEmpty(int Index) const;

    void Append(const QString& Text);
    void RemoveFirst();
    void Clear();

    // Every line followed by Terminator, in one text.
    QString Joined(QStringView Terminator) const { return FStore.Joined(Terminator); }

    const TPaperTrailStore& Store() const { return FStore; }

private:
    TPaperTrailStore FStore;
};

} // namespace vekcalc
