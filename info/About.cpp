/*
 * Builds the About window, a modal info form with three tab pages: the version and links to
 * documents and programs, the products used, and the credits. The constructor creates the tab
 * widget and fills each page in turn with labels and links placed at Row positions. FormCreate
 * then sets the captions that depend on the version and the configuration folder, and sizes the
 * window. FormCreate reads LastProductLink, CreditsTitle and ConfigLbl, so it must run after all
 * three page builders. ShowAbout owns the form and frees it once exec returns.
 */
#include "About.h"

#include "InfoLinks.h"
#include "LumoLabel.h"
#include "LumoUrlLabel.h"
#include "VekVersion.h"

#include <QIcon>
#include <QLabel>
#include <QtGlobal>

#include <algorithm>
#include <memory>

namespace vekcalc {

using namespace lumo;

namespace {

const QString ReleaseVersion = QStringLiteral("v") + vekcalc::ProgramVersion;
const QString VersionText = "VekCalc " + ReleaseVersion;
const char* const ReleaseDate = "13 December 2026";
const char* const NoticeText = "A scientific calculator with a paper trail, for the Linux desktop";

// What built this program, as the compiler reports itself.
QString CompilerText() {
#if defined(__clang__)
    // __clang_version__ and __VERSION__ are string literals, so adjacent-literal joining builds
    // the whole text at compile time; Clang also defines __GNUC__, which is why its test must come
    // first.
    return QStringLiteral("Clang " __clang_version__ ", C++20");
#elif defined(__GNUC__)
    return QStringLiteral("GCC " __VERSION__ ", C++20");
#else
    return QStringLiteral("A C++20 compiler");
#endif
}

// Headings of the Products page stand out in the highlight colour.
TLumoLabel* NewHeading(QWidget* Page, const QString& Caption, int Top) {
    // Headings share the 5-pixel left margin of the links below them; the label is a child of
    // Page, so Qt frees it with the page.
    auto* Heading = new TLumoLabel(Caption, Page);
    Heading->SetShowAccelChar(false);
    Heading->SetFontColor(clHighlight);
    Heading->move(5, Top);
    return Heading;
}

} // namespace

TAboutForm::TAboutForm(QWidget* Owner, const TInfoPlaces& Places)
    : TInfoForm(Owner), FPlaces(Places) {
    setObjectName("AboutForm");
    setWindowTitle("Info About ");
    // The tab widget is a child of the form, and the page builders add their tabs in the order
    // they are called: About, Products, Credits.
    PC = new QTabWidget(this);
    PC->setObjectName("PC");
    CreateAboutPage();
    CreateProductsPage();
    CreateCreditsPage();
    // Must stay last: it reads widgets that the three page builders create.
    FormCreate();
}

// With a font height of 12, 12 + 6 = 18 is below 20, so the step is 20 and Row(3.5) = 5 + 70 = 75;
// with a height of 18 the step is 24 and Row(3.5) = 5 + 84 = 89. Fractional indexes are truncated
// after scaling.
int TAboutForm::Row(double Index) const {
    const int Step = std::max(20, fontMetrics().height() + 6);
    return 5 + static_cast<int>(Index * Step);
}

void TAboutForm::CreateAboutPage() {
    About = NewPage(PC, "About", "About");
    auto* Icon = new QLabel(About);
    Icon->setObjectName("ProgramIcon");
    const QWidget* Owner = parentWidget();
    // The icon is taken from the owner's top-level window; with no owner the empty icon gives a
    // null pixmap, and the label shows nothing.
    const QIcon ProgramIcon = Owner ? Owner->window()->windowIcon() : QIcon();
    Icon->setPixmap(ProgramIcon.pixmap(32, 32));
    Icon->setAccessibleName("VekCalc icon");
    Icon->setGeometry(5, 5, 32, 32);

    // Text starts at x 54, clear of the 32-pixel icon that spans x 5 to 37.
    NewLabel(About, "VekCalc - Scientific Calculator", 54, Row(0), true);
    // Left empty here; FormCreate fills in this caption and the next ones.
    ReleasedLbl = NewLabel(About, QString(), 54, Row(1));
    ReleasedLbl->setObjectName("ReleasedLbl");
    NoticeLbl = NewLabel(About, QString(), 54, Row(2));
    NoticeLbl->setObjectName("NoticeLbl");

    NewDocumentLink(About, "Read Me: using VekCalc (Readme.txt)", 5, Row(3.5), FPlaces,
                    "Readme.txt");
    NewDocumentLink(About, "What's New in this version (whatsnew.txt)", 5, Row(4.5), FPlaces,
                    "whatsnew.txt");
    NewProgramLink(About, "The calculator in a terminal (vekcalc-keys --help)", 5, Row(5.5),
                   FPlaces, "vekcalc-keys", {"--help"}, TInfoProgramLink::TRunMode::rmShowOutput);
    NewProgramLink(About, "The component gallery (lumo-gallery)", 5, Row(6.5), FPlaces,
                   "lumo-gallery", {}, TInfoProgramLink::TRunMode::rmStart);
    NewFolderLink(About, "Open the configuration folder", 5, Row(7.5), FPlaces.ConfigFolder);
    NewLabel(About, "Configuration Data is stored at:", 5, Row(8.5));
    ConfigLbl = NewLabel(About, QString(), 5, Row(9.5));
    ConfigLbl->setObjectName("ConfigLbl");
}

void TAboutForm::CreateProductsPage() {
    Products = NewPage(PC, "Products", "Products Used");
    NewHeading(Products, "Calculator Engine", Row(0));
    NewProgramLink(Products, "VekCalc engine, 80-bit extended precision (vekcalc-keys --help)", 5,
                   Row(1), FPlaces, "vekcalc-keys", {"--help"},
                   TInfoProgramLink::TRunMode::rmShowOutput);
    NewHeading(Products, "Visual Enhancements", Row(2));
    NewProgramLink(Products, "Lumo component library (lumo-gallery)", 5, Row(3), FPlaces,
                   "lumo-gallery", {}, TInfoProgramLink::TRunMode::rmStart);
    // qVersion reports the Qt library loaded at run time, not the one compiled against.
    NewLabel(Products, QString("Qt %1 Widgets").arg(qVersion()), 5, Row(4));
    NewLabel(Products, "Keypad glyphs and program icon drawn for VekCalc", 5, Row(5));
    NewHeading(Products, "Compiled with", Row(7));
    NewLabel(Products, CompilerText(), 5, Row(8));
    NewHeading(Products, "Help Produced with", Row(9));
    // Kept because the window height follows this link's bottom edge.
    LastProductLink =
        NewDocumentLink(Products, "Plain text (Readme.txt)", 5, Row(10), FPlaces, "Readme.txt");
}

void TAboutForm::CreateCreditsPage() {
    Credits = NewPage(PC, "Credits", "Credits");
    CreditsTitle =
        NewLabel(Credits, "With thanks to the free software VekCalc is built with:", 5, Row(0));
    CreditsTitle->setObjectName("CreditsTitle");
    // Right-aligned at 484 when the text leaves room for it.
    CreditsTitle->move(std::max(5, 484 - CreditsTitle->width()), Row(0));
    const char* const Thanks[] = {
        "Qt: the windows, widgets and accessibility",
        "GMP and MPFR: exact decimals and correctly rounded conversions",
        "The GNU Compiler Collection and Clang: the compilers",
        "CMake and Ninja: the build",
        "GoogleTest and Google Benchmark: the tests and timings",
    };
    // Starting at 1.5 leaves half a row under the title; after the five thanks Line is 6.5, so the
    // two licence links land on Row(7) and Row(8).
    double Line = 1.5;
    for (const char* Thank : Thanks)
        NewLabel(Credits, Thank, 5, Row(Line++));
    NewDocumentLink(Credits, "VekCalc is free software under the MIT licence (LICENSE)", 5,
                    Row(Line + 0.5), FPlaces, "LICENSE");
    NewDocumentLink(Credits, "The licences of the libraries it uses (THIRD-PARTY.md)", 5,
                    Row(Line + 1.5), FPlaces, "THIRD-PARTY.md");
}

void TAboutForm::FormCreate() {
    PC->setCurrentWidget(About);
    // The constructor's title ends in a space, which separates it from the version text appended
    // here.
    setWindowTitle(windowTitle() + VersionText);
    NoticeLbl->SetCaption(NoticeText);
    ConfigLbl->SetCaption(FPlaces.ConfigFolder);
    ReleasedLbl->SetCaption(ReleaseVersion + " - released on " + ReleaseDate);

    // Height is the tab widget's top plus its tab bar, then the bottom of the last Products link,
    // plus a 40-pixel margin.
    const int Height =
        PC->y() + TabHeight(*PC) + LastProductLink->y() + LastProductLink->height() + 40;
    // The credits title was moved so that it ends at 484 whenever it is narrower than 480 pixels,
    // so that page alone makes the window at least 524 wide.
    const int Width = std::max(CreditsTitle->Right(), ConfigLbl->Right()) + 40;
    PC->setGeometry(0, 0, Width, Height);
    FinishCreate(Width, Height);
}

void ShowAbout(QWidget* Owner, const TInfoPlaces& Places) {
    // Freed when it closes, also when showing it fails.
    const auto Form = std::make_unique<TAboutForm>(Owner, Places);
    // exec blocks until the window closes; the unique_ptr then deletes the form, and it also does
    // so if exec throws.
    Form->exec();
}

} // namespace vekcalc
