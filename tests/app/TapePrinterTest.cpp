// The printed tape: where page breaks fall, a 500-line tape printed to a PDF file, the chosen
// page range, a PDF file replaced whole or not at all (also on a full disk, saying why), and one
// page painted onto an image (kept in the build tree for a look).
#include "TapePrinter.h"

#include "CaseNames.h"
#include "TempEnv.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using vekcalc::TTapePrinter;

const QDateTime Printed(QDate(2024, 3, 5), QTime(9, 7));

// The paper font as the list has it by default.
QFont PaperFont() {
    QFont Font(QStringLiteral("Arial"));
    Font.setPointSize(8);
    Font.setBold(true);
    return Font;
}

// A calculation as the engine writes it: Operands numbers joined by "+", "=" and the result.
QStringList Calculation(int Operands) {
    QStringList Lines;
    for (int I = 1; I <= Operands; ++I) {
        if (I > 1) Lines << QStringLiteral("+");
        Lines << QStringLiteral("%1.00").arg(I);
    }
    return Lines << QStringLiteral("=")
                 << QStringLiteral("%1.00").arg(Operands * (Operands + 1) / 2);
}

struct PageCase {
    const char* Name;
    QStringList Lines;
    int LinesPerPage;
    std::vector<int> Starts;
};

std::string CaseName(const PageCase& C) {
    return C.Name;
}
void PrintTo(const PageCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class TapePagesTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(TapePagesTest, BreaksBetweenCalculations) {
    const PageCase& C = GetParam();
    EXPECT_EQ(vekcalc::PaginateTape(C.Lines, C.LinesPerPage), C.Starts);
}

const QString Separator = QStringLiteral("- - - - - - - - - - -");

INSTANTIATE_TEST_SUITE_P(
    Tapes, TapePagesTest,
    ::testing::Values(
        PageCase{"EmptyTapeHasItsHeaderPage", {}, 10, {0}},
        // 5 + 5 lines on pages of 7: the second calculation moves over whole.
        PageCase{"CalculationMovesOverWhole", Calculation(2) + Calculation(2), 7, {0, 5}},
        PageCase{
            "CalculationsShareAPage", Calculation(1) + Calculation(1) + Calculation(1), 9, {0}},
        // Operators on the next number's line: "= 3.00" closes the calculation.
        PageCase{
            "SameLineResults", {"1.00", "+ 2.00", "= 3.00", "4.00", "* 2.00", "= 8.00"}, 4, {0, 3}},
        // The start-up lines end with the separator, a run of its own.
        PageCase{"SeparatorClosesARun",
                 QStringList{"Precedence is ON", "Prefix Functions are ON", Separator} +
                     Calculation(2),
                 6,
                 {0, 3}},
        // An error leaves "=" and "Error!" together like any result.
        PageCase{"ErrorResult",
                 {"5.00", "/", "0.00", "- - - - ERROR - - - -", "=", "Error!", "1.00", "=", "1.00"},
                 7,
                 {0, 6}},
        // 9 lines on pages of 4: split where it must be, but "=" keeps its result company.
        PageCase{"LongCalculationKeepsItsResult", Calculation(4), 4, {0, 4, 7}},
        // After a short one, a long calculation fills the rest of the page first.
        PageCase{"LongCalculationFillsThePage", Calculation(1) + Calculation(4), 5, {0, 5, 10}},
        // Lines with no result yet run to the end.
        PageCase{"OpenCalculationAtTheEnd", Calculation(1) + QStringList{"7.00", "+"}, 3, {0, 3}}),
    testsupport::CaseNamer());

class TapePrintTest : public ::testing::Test {
protected:
    // A printer writing a PDF file in the scratch folder, on A4 with the window's margins.
    void SetUpPdf(QPrinter& Printer, const std::string& Name) const {
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(QString::fromStdString(Folder / Name));
        Printer.setPageSize(QPageSize(QPageSize::A4));
        Printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    }

    // Pages of a PDF file: its page objects ("/Type /Page", not the "/Pages" tree).
    int PdfPages(const std::string& Name) const {
        QFile File(QString::fromStdString(Folder / Name));
        if (!File.open(QIODevice::ReadOnly)) return -1;
        const QString Text = QString::fromLatin1(File.readAll());
        return static_cast<int>(
            Text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"))));
    }

    testsupport::ScratchFolder Folder;
};

TEST_F(TapePrintTest, FiveHundredLineTapeFillsPagesWithWholeCalculations) {
    QStringList Lines;
    for (int I = 0; I < 100; ++I)
        Lines += Calculation(2); // 5 lines each
    ASSERT_EQ(Lines.size(), 500);
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPdf(Printer, "tape.pdf");
    TTapePrinter Tape(Lines, PaperFont(), Printed);
    QString Error;
    ASSERT_TRUE(Tape.Print(Printer, Error)) << Error.toStdString();

    // Some tens of 8-point lines fit on an A4 page: several pages, each a whole number of
    // five-line calculations.
    const int PerPage = Tape.LinesPerPage();
    EXPECT_GT(PerPage, 30);
    EXPECT_LT(PerPage, 100);
    const int CalculationsPerPage = PerPage / 5;
    const int Expected = (100 + CalculationsPerPage - 1) / CalculationsPerPage;
    EXPECT_EQ(Tape.PageCount(), Expected);
    EXPECT_EQ(PdfPages("tape.pdf"), Expected);
}

TEST_F(TapePrintTest, PrintsOnlyThePagesAskedFor) {
    QStringList Lines;
    for (int I = 0; I < 100; ++I)
        Lines += Calculation(2);
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPdf(Printer, "range.pdf");
    Printer.setPrintRange(QPrinter::PageRange);
    Printer.setFromTo(2, 3);
    TTapePrinter Tape(Lines, PaperFont(), Printed);
    QString Error;
    ASSERT_TRUE(Tape.Print(Printer, Error)) << Error.toStdString();
    ASSERT_GT(Tape.PageCount(), 3);
    EXPECT_EQ(PdfPages("range.pdf"), 2);
}

// The reason is worded as a saved tape's: the file, then the system's reason.
TEST_F(TapePrintTest, UnwritableFileFailsThePrintSayingWhy) {
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPdf(Printer, "no-such-folder/tape.pdf");
    TTapePrinter Tape(Calculation(2), PaperFont(), Printed);
    QString Error;
    EXPECT_FALSE(Tape.Print(Printer, Error));
    const std::string Missing = Folder / "no-such-folder";
    EXPECT_EQ(Error.toStdString(), "Cannot write \"" + Missing + "/tape.pdf\": the folder \"" +
                                       Missing + "\" does not exist (" + std::strerror(ENOENT) +
                                       ")");
}

// A tmpfs of a few blocks mounted on a folder for the length of a test, unmounted again after.
class SmallFilesystem {
public:
    explicit SmallFilesystem(std::string Folder) : FFolder(std::move(Folder)) {
        std::filesystem::create_directory(FFolder);
        if (::geteuid() != 0)
            FError = "mounting a tmpfs needs root";
        else if (::mount("tmpfs", FFolder.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            FError = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
    }
    ~SmallFilesystem() {
        if (FError.empty()) ::umount2(FFolder.c_str(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;
    // Why the filesystem could not be mounted; empty once it is.
    const std::string& Error() const { return FError; }

    // Writes a file of Name until the filesystem has no block left.
    void Fill(const std::string& Name) const {
        const int Fd = ::open((FFolder + "/" + Name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_GE(Fd, 0);
        const std::string Block(4096, 'x');
        while (::write(Fd, Block.data(), Block.size()) > 0) {}
        const int Why = errno;
        ::close(Fd);
        ASSERT_EQ(Why, ENOSPC);
    }

private:
    std::string FFolder;
    std::string FError;
};

// Printing over an existing PDF file, or to a new one, under a fixed umask.
struct FileCase {
    const char* Name;
    bool DiskFull;
    mode_t OldMode; // 0: no file there yet
    bool Prints;
    mode_t Mode; // the file's mode afterwards
    int Reason;  // the errno a failed print names
};

std::string CaseName(const FileCase& C) {
    return C.Name;
}
void PrintTo(const FileCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class TapePrintFileTest : public TapePrintTest, public ::testing::WithParamInterface<FileCase> {
protected:
    void TearDown() override {
        ::umask(FOldMask);
        Disk.reset();
    }

    std::string ReadAll(const std::string& Path) const {
        QFile File(QString::fromStdString(Path));
        return File.open(QIODevice::ReadOnly) ? File.readAll().toStdString() : std::string();
    }

    mode_t FOldMask = ::umask(027);
    std::optional<SmallFilesystem> Disk;
};

TEST_P(TapePrintFileTest, ReplacesTheFileWholeOrNotAtAll) {
    const FileCase& C = GetParam();
    std::string Sub = "roomy";
    if (C.DiskFull) {
        Sub = "full";
        Disk.emplace(Folder / Sub);
        if (!Disk->Error().empty()) GTEST_SKIP() << Disk->Error();
    } else {
        std::filesystem::create_directory(Folder / Sub);
    }
    const std::string Pdf = Sub + "/old.pdf";
    const std::string OldText = "%PDF-1.4 an earlier tape\n";
    if (C.OldMode != 0) {
        QFile Old(QString::fromStdString(Folder / Pdf));
        ASSERT_TRUE(Old.open(QIODevice::WriteOnly));
        Old.write(OldText.data(), static_cast<qint64>(OldText.size()));
        Old.close();
        ASSERT_EQ(::chmod((Folder / Pdf).c_str(), C.OldMode), 0);
    }
    if (C.DiskFull) {
        ASSERT_NO_FATAL_FAILURE(Disk->Fill("filler"));
    }

    QStringList Lines;
    for (int I = 0; I < 100; ++I)
        Lines += Calculation(2);
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPdf(Printer, Pdf);
    TTapePrinter Tape(Lines, PaperFont(), Printed);
    QString Error;
    EXPECT_EQ(Tape.Print(Printer, Error), C.Prints);
    if (!C.Prints) {
        EXPECT_TRUE(Error.endsWith(QString::fromLocal8Bit(std::strerror(C.Reason))))
            << Error.toStdString();
    }

    if (C.Prints) {
        EXPECT_EQ(PdfPages(Pdf), Tape.PageCount());
        EXPECT_TRUE(ReadAll(Folder / Pdf).ends_with("%%EOF\n"));
    } else {
        EXPECT_EQ(ReadAll(Folder / Pdf), OldText);
    }
    struct stat Info {};
    ASSERT_EQ(::stat((Folder / Pdf).c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, C.Mode);
    // Nothing left over beside the file: no temporary file, whatever happened.
    std::set<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder / Sub))
        Names.insert(Entry.path().filename().string());
    std::set<std::string> Expected{"old.pdf"};
    if (C.DiskFull) Expected.insert("filler");
    EXPECT_EQ(Names, Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TapePrintFileTest,
    ::testing::Values(FileCase{"ReplacesTheOldFileKeepingItsMode", false, 0604, true, 0604, 0},
                      FileCase{"NewFileGetsTheUmaskMode", false, 0, true, 0640, 0},
                      // Not one block free: the print fails, says so, and the old file stays as
                      // it was.
                      FileCase{"FullDiskKeepsTheOldFile", true, 0604, false, 0604, ENOSPC}),
    testsupport::CaseNamer());

// Bounds of the non-white pixels within Band.
QRect InkIn(const QImage& Image, const QRect& Band) {
    QRect Ink;
    for (int Y = std::max(0, Band.top()); Y <= std::min(Image.height() - 1, Band.bottom()); ++Y)
        for (int X = std::max(0, Band.left()); X <= std::min(Image.width() - 1, Band.right()); ++X)
            if ((Image.pixel(X, Y) & 0xFFFFFFu) != 0xFFFFFFu) Ink |= QRect(X, Y, 1, 1);
    return Ink;
}

TEST(TapePageImage, HeaderRuleAndRightAlignedLinesInANarrowColumn) {
    // An A4 page at 150 dpi without margins.
    QImage Page(1240, 1754, QImage::Format_RGB32);
    Page.setDotsPerMeterX(5906);
    Page.setDotsPerMeterY(5906);
    Page.fill(Qt::white);
    const QStringList Lines =
        QStringList{"Precedence is ON", "Prefix Functions are ON", Separator} + Calculation(3) +
        QStringList{"5.00",  "/",    "0.00", "- - - - ERROR - - - -", "=", "Error!", "1,234,567.89",
                    "x ^ y", "2.00", "=",    "1,524,157,875,019.05"};
    TTapePrinter Tape(Lines, PaperFont(), Printed);
    Tape.Layout(Page, QRectF(Page.rect()));
    {
        QPainter Painter(&Page);
        Tape.PaintPage(Painter, 0);
    }
    const QString Artefact = QStringLiteral(VEKCALC_APP_TEST_OUTPUT "/tape-page.png");
    EXPECT_TRUE(Page.save(Artefact)) << Artefact.toStdString();

    ASSERT_EQ(Tape.PageCount(), 1);
    EXPECT_EQ(Tape.PrintedText(), QStringLiteral("2024-03-05 09:07"));
    // A tape-wide column in the middle of the page: 57 mm is 337 dots at 150 dpi.
    const QRectF Column = Tape.Column();
    EXPECT_NEAR(Column.width(), 337, 2);
    EXPECT_NEAR(Column.center().x(), Page.width() / 2.0, 1);
    const QRect Whole = InkIn(Page, Page.rect());
    EXPECT_GE(Whole.left(), static_cast<int>(Column.left()) - 1);
    EXPECT_LE(Whole.right(), static_cast<int>(Column.right()) + 1);

    // The header: "VekCalc" at the column's left, the time at its right, a rule under both.
    const QFontMetricsF Metrics(PaperFont(), &Page);
    const double LineHeight = Metrics.lineSpacing() * 1.2;
    const QRect HeaderBand(0, 0, Page.width(), static_cast<int>(Metrics.lineSpacing()));
    const QRect Header = InkIn(Page, HeaderBand);
    EXPECT_NEAR(Header.left(), Column.left(), 3);
    EXPECT_NEAR(Header.right(), Column.right(), 3);
    int RuleRows = 0;
    for (int Y = HeaderBand.bottom() + 1; Y < HeaderBand.bottom() + LineHeight; ++Y) {
        const QRect Row = InkIn(Page, QRect(0, Y, Page.width(), 1));
        if (!Row.isNull() && Row.width() >= Column.width() - 2) ++RuleRows;
    }
    EXPECT_GE(RuleRows, 1);

    // Every line ends at the column's right edge, one under another.
    const double FirstTop = Metrics.lineSpacing() * 2.2;
    for (int I = 0; I < Lines.size(); ++I) {
        const QRect Band(0, static_cast<int>(FirstTop + I * LineHeight), Page.width(),
                         static_cast<int>(LineHeight) - 1);
        const QRect Ink = InkIn(Page, Band);
        ASSERT_FALSE(Ink.isNull()) << Lines[I].toStdString();
        EXPECT_NEAR(Ink.right(), Column.right(), 5) << Lines[I].toStdString();
        const double Width = Metrics.horizontalAdvance(Lines[I]);
        EXPECT_NEAR(Ink.left(), Column.right() - Width, Width / 8 + 3) << Lines[I].toStdString();
    }
    // Nothing below the last line: one page has no page number.
    EXPECT_TRUE(InkIn(Page, QRect(0, static_cast<int>(FirstTop + Lines.size() * LineHeight),
                                  Page.width(), Page.height()))
                    .isNull());
}

} // namespace
