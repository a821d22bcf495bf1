// The paper trail printed as a tape: a narrow column of right-aligned lines in the paper font,
// under a header with the program's name, the date and time and a rule. The same painting
// serves the printer, the print preview and a page painted onto an image.
#pragma once

#include <QDateTime>
#include <QFont>
#include <QRectF>
#include <QStringList>

#include <vector>

class QPainter;
class QPaintDevice;
class QPagedPaintDevice;
class QPrinter;

namespace vekcalc {

// Whether line Index of Lines closes a calculation: the result after an "=" line, an "= result"
// line (operators on the line of the number that follows them), or the separator line.
bool EndsCalculation(const QStringList& Lines, int Index);

// First line of each page when LinesPerPage lines fit on one. A calculation that fits on a page
// is never split across two; a longer one fills page after page but keeps its result with the
// line before it. An empty tape still has its one page (the header).
std::vector<int> PaginateTape(const QStringList& Lines, int LinesPerPage);

class TTapePrinter {
public:
    TTapePrinter(QStringList Lines, QFont Font, QDateTime Printed);

    // Lays the tape out on pages of Area, in the coordinates of a painter on Device. The calls
    // below use the last layout.
    void Layout(const QPaintDevice& Device, const QRectF& Area);
    int LinesPerPage() const { return FLinesPerPage; }
    int PageCount() const { return static_cast<int>(FPageStarts.size()); }
    // The column the lines are printed in (centred on the page).
    QRectF Column() const { return FColumn; }
    // Paints page Page (0-based) of the layout.
    void PaintPage(QPainter& Painter, int Page) const;

    // Prints the whole job: the pages the printer's range asks for, in its page order, as many
    // copies as it wants when the printer does not make them itself. A PDF file replaces the
    // file there whole, or, when it cannot be written, leaves it as it was. False when the
    // printer cannot be started or the file cannot be written; for a file, Error then names it
    // and gives the system's reason, as a saved tape's error does.
    bool Print(QPrinter& Printer, QString& Error);

    // The header's date and time, as printed.
    QString PrintedText() const;

private:
    // Paints the pages Job asks for on Device, Copies times over; false when Device cannot be
    // painted on.
    bool PaintJob(QPagedPaintDevice& Device, const QPrinter& Job, int Copies);
    bool PrintToPdfFile(const QPrinter& Printer, QString& Error);

    QStringList FLines;
    QFont FFont;
    QFont FHeaderFont;
    QDateTime FPrinted;

    QRectF FArea;
    QRectF FColumn;
    double FLineHeight = 1;
    double FHeaderHeight = 0;
    int FLinesPerPage = 1;
    std::vector<int> FPageStarts{0};
};

} // namespace vekcalc
