#include "TapePrinter.h"

#include "TapeFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <utility>

namespace vekcalc {

namespace {

const QString ProgramName = QStringLiteral("VekCalc");
// The line the engine writes between runs of work.
const QString SeparatorLine = QStringLiteral("- - - - - - - - - - -");
// A till roll is 57 mm wide; the column is that or the widest line, whichever is wider.
constexpr double MinColumnMm = 57.0;
// Lines a little apart, as a printing calculator spaces them.
constexpr double LineSpacingFactor = 1.2;

double MmToDots(double Mm, int Dpi) {
    return Mm / 25.4 * Dpi;
}

// Whether the job goes to a file (the print dialog's "Print to File (PDF)"), not to a printer
// or a preview, which swaps the printer's engine for its own.
bool PrintsToPdfFile(const QPrinter& Printer) {
    const QPaintEngine* Engine = Printer.paintEngine();
    return !Printer.outputFileName().isEmpty() && Engine != nullptr &&
           Engine->type() == QPaintEngine::Pdf;
}

} // namespace

bool EndsCalculation(const QStringList& Lines, int Index) {
    const QString& Line = Lines.at(Index);
    return (Index > 0 && Lines.at(Index - 1) == u"=") || Line.startsWith(u"= ") ||
           Line == SeparatorLine;
}

std::vector<int> PaginateTape(const QStringList& Lines, int LinesPerPage) {
    const int PerPage = std::max(1, LinesPerPage);
    const int Count = static_cast<int>(Lines.size());
    std::vector<int> Starts{0};
    int Used = 0; // lines on the current page
    int Begin = 0;
    while (Begin < Count) {
        int End = Begin; // one past the calculation's last line
        while (End < Count && !EndsCalculation(Lines, End))
            ++End;
        End = std::min(End + 1, Count);
        const int Size = End - Begin;
        if (Used + Size <= PerPage) {
            Used += Size;
        } else if (Size <= PerPage) {
            Starts.push_back(Begin);
            Used = Size;
        } else {
            for (int Next = Begin + (PerPage - Used); Next < End; Next += PerPage) {
                // A result alone at the top of a page goes over with the line before it.
                if (End - Next == 1 && PerPage >= 2 && Next - 1 > Starts.back()) --Next;
                Starts.push_back(Next);
            }
            Used = End - Starts.back();
        }
        Begin = End;
    }
    return Starts;
}

TTapePrinter::TTapePrinter(QStringList Lines, QFont Font, QDateTime Printed)
    : FLines(std::move(Lines)), FFont(std::move(Font)), FPrinted(std::move(Printed)) {
    FHeaderFont = FFont;
    FHeaderFont.setBold(true);
}

QString TTapePrinter::PrintedText() const {
    return FPrinted.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

void TTapePrinter::Layout(const QPaintDevice& Device, const QRectF& Area) {
    FArea = Area;
    const QFontMetricsF Metrics(FFont, &Device);
    const QFontMetricsF Header(FHeaderFont, &Device);
    FLineHeight = std::max(1.0, Metrics.lineSpacing() * LineSpacingFactor);
    // The header line, then the rule in the middle of a line's gap.
    FHeaderHeight = Header.lineSpacing() + FLineHeight;
    // The page number takes the last line.
    const double Footer = FLineHeight;
    FLinesPerPage =
        std::max(1, static_cast<int>((Area.height() - FHeaderHeight - Footer) / FLineHeight));

    double Width =
        std::max(MmToDots(MinColumnMm, Device.logicalDpiX()),
                 Header.horizontalAdvance(ProgramName + QStringLiteral("    ") + PrintedText()));
    for (const QString& Line : FLines)
        Width = std::max(Width, Metrics.horizontalAdvance(Line));
    Width = std::min(Width, Area.width());
    FColumn = QRectF(Area.left() + (Area.width() - Width) / 2, Area.top(), Width, Area.height());
    FPageStarts = PaginateTape(FLines, FLinesPerPage);
}

void TTapePrinter::PaintPage(QPainter& Painter, int Page) const {
    if (Page < 0 || Page >= PageCount()) return;
    Painter.save();
    const QPaintDevice* Device = Painter.device();
    const double Right = FColumn.right();

    Painter.setPen(Qt::black);
    Painter.setFont(FHeaderFont);
    const QFontMetricsF Header(FHeaderFont, Device);
    const double HeaderBaseline = FColumn.top() + Header.ascent();
    Painter.drawText(QPointF(FColumn.left(), HeaderBaseline), ProgramName);
    const QString Printed = PrintedText();
    Painter.drawText(QPointF(Right - Header.horizontalAdvance(Printed), HeaderBaseline), Printed);
    const double RuleY = FColumn.top() + Header.lineSpacing() + FLineHeight / 2;
    // A hairline of about half a point.
    Painter.setPen(QPen(Qt::black, std::max(1.0, Device->logicalDpiY() / 144.0)));
    Painter.drawLine(QPointF(FColumn.left(), RuleY), QPointF(Right, RuleY));

    Painter.setPen(Qt::black);
    Painter.setFont(FFont);
    const QFontMetricsF Metrics(FFont, Device);
    const int First = FPageStarts[static_cast<std::size_t>(Page)];
    const int End = Page + 1 < PageCount() ? FPageStarts[static_cast<std::size_t>(Page) + 1]
                                           : static_cast<int>(FLines.size());
    double Top = FColumn.top() + FHeaderHeight;
    for (int I = First; I < End; ++I, Top += FLineHeight) {
        const QString& Line = FLines.at(I);
        Painter.drawText(QPointF(Right - Metrics.horizontalAdvance(Line), Top + Metrics.ascent()),
                         Line);
    }

    if (PageCount() > 1) {
        const QString Number = QStringLiteral("Page %1 of %2").arg(Page + 1).arg(PageCount());
        Painter.drawText(QPointF(FColumn.center().x() - Metrics.horizontalAdvance(Number) / 2,
                                 FArea.bottom() - Metrics.descent()),
                         Number);
    }
    Painter.restore();
}

bool TTapePrinter::Print(QPrinter& Printer, QString& Error) {
    if (PrintsToPdfFile(Printer)) return PrintToPdfFile(Printer, Error);
    return PaintJob(Printer, Printer,
                    Printer.supportsMultipleCopies() ? 1 : std::max(1, Printer.copyCount()));
}

bool TTapePrinter::PrintToPdfFile(const QPrinter& Printer, QString& Error) {
    // The PDF engine ignores failed writes: printed straight into the file, a full disk would
    // leave it cut short with the print reported done. Made in memory, the file is written by
    // a writer that checks every step, and replaced only once it is whole.
    QBuffer Pdf;
    Pdf.open(QIODevice::WriteOnly);
    QPdfWriter Writer(&Pdf);
    Writer.setPageLayout(Printer.pageLayout());
    Writer.setResolution(Printer.resolution());
    Writer.setPdfVersion(Printer.pdfVersion());
    Writer.setTitle(Printer.docName());
    Writer.setCreator(Printer.creator());
    if (!PaintJob(Writer, Printer, std::max(1, Printer.copyCount()))) return false;
    return ReplaceFileWhole(Printer.outputFileName(), Pdf.data(), Error);
}

bool TTapePrinter::PaintJob(QPagedPaintDevice& Device, const QPrinter& Job, int Copies) {
    QPainter Painter;
    if (!Painter.begin(&Device)) return false;
    // The painter's origin is the corner of the printable area.
    Layout(Device, QRectF(0, 0, Device.width(), Device.height()));

    int From = 1;
    int To = PageCount();
    if (Job.printRange() == QPrinter::PageRange && Job.fromPage() > 0) {
        From = Job.fromPage();
        if (Job.toPage() > 0) To = std::min(To, Job.toPage());
    }
    std::vector<int> Pages;
    for (int Page = From; Page <= To; ++Page)
        Pages.push_back(Page - 1);
    if (Job.pageOrder() == QPrinter::LastPageFirst) std::reverse(Pages.begin(), Pages.end());

    bool FirstPage = true;
    for (int Copy = 0; Copy < Copies; ++Copy) {
        for (const int Page : Pages) {
            if (!FirstPage && !Device.newPage()) return false;
            FirstPage = false;
            PaintPage(Painter, Page);
        }
    }
    return Painter.end();
}

} // namespace vekcalc
