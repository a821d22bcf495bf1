/*
 * Builds the bundle info window: one tab per program, each with an icon, a title, feature lines
 * and a link, plus a page that describes the whole bundle. CreateProductPage returns the new page
 * and reports through LinkTop where the link goes below the features, and each caller places its
 * link there. FormCreate sizes the window only after every page exists. The height follows the
 * calculator page's link, and the width follows the widest TLumoLabel on any page. The UI
 * controller is optional; when one is given, the tab widget is set up from it.
 */
#include "AboutCalcs.h"

#include "InfoLinks.h"
#include "LumoLabel.h"
#include "LumoPageLook.h"
#include "LumoUrlLabel.h"

#include "VekVersion.h"

#include <QIcon>
#include <QLabel>

#include <algorithm>
#include <memory>

namespace vekcalc {

using namespace lumo;

namespace {

// Text to the right of the 48-pixel icon.
constexpr int TextLeft = 64;

const char* const BundleLines[] = {
    "- vekcalc: the calculator window, with keypad, displays and paper trail",
    "- vekcalc-keys: the same calculation engine, driven from a terminal",
    "- lumo-gallery: every control of the Lumo component library in each state",
};

} // namespace

TAboutCalcsForm::TAboutCalcsForm(QWidget* Owner, const TInfoPlaces& Places,
                                 const lumo::TVekUICtrl* UICtrl)
    : TInfoForm(Owner), FPlaces(Places) {
    setObjectName("AboutCalcsForm");
    setWindowTitle("The VekCalc Bundle");
    PC = new QTabWidget(this);
    PC->setObjectName("PC");
    // UICtrl may be null; the tabs then keep their default look.
    if (UICtrl) SetupPageControl(PC, *UICtrl);

    // Shared by all three product pages: each CreateProductPage call overwrites it, so each page's
    // link must be created before the next page is built.
    int LinkTop = 0;
    CalcPage = CreateProductPage(
        {"CalcPage",
         "VekCalc",
         "VekCalc - Scientific Calculator",
         {"- Works out what you type as you type it, in 80-bit extended precision",
          "- With or without operator precedence, with brackets",
          "- Functions keyed before or after their argument, in radians or degrees",
          "- A memory register, binary or unary percent, the last ten results",
          "- A paper trail of every number, operator, function and result"}},
        LinkTop);
    // Kept because FormCreate takes the window height from this link.
    CalcLink = NewDocumentLink(CalcPage, "Read Me: using VekCalc (Readme.txt)", TextLeft, LinkTop,
                               FPlaces, "Readme.txt");

    KeysPage = CreateProductPage({"KeysPage",
                                  "vekcalc-keys",
                                  "vekcalc-keys - The Engine in a Terminal",
                                  {"- Feeds keys to the calculator's engine and prints the display",
                                   "- Keys as arguments, or lines of keys on standard input",
                                   "- Precedence, prefix functions and angle mode set by options",
                                   "- The paper trail or JSON output, for scripts and tests"}},
                                 LinkTop);
    NewProgramLink(KeysPage, "Every key and option (vekcalc-keys --help)", TextLeft, LinkTop,
                   FPlaces, "vekcalc-keys", {"--help"}, TInfoProgramLink::TRunMode::rmShowOutput);

    LumoPage = CreateProductPage(
        {"LumoPage",
         "Lumo Components",
         "Lumo - Component Library",
         {"- Check boxes and check groups, combo, colour and font combo boxes",
          "- Labels, URL labels, edits, numeric and spin edits, panels, speed buttons",
          "- Colour sets handed out by a UI controller to every linked control",
          "- A property store that keeps settings in INI files"}},
        LinkTop);
    NewProgramLink(LumoPage, "Every control in each state (lumo-gallery)", TextLeft, LinkTop,
                   FPlaces, "lumo-gallery", {}, TInfoProgramLink::TRunMode::rmStart);

    CreateBundlePage();
    FormCreate();
}

// Same spacing as the About window: with a font height of 12 the step is 20, so Row(1.5) = 5 + 30
// = 35; taller fonts widen every gap.
int TAboutCalcsForm::Row(double Index) const {
    const int Step = std::max(20, fontMetrics().height() + 6);
    return 5 + static_cast<int>(Index * Step);
}

QWidget* TAboutCalcsForm::CreateProductPage(const TProductPage& Product, int& LinkTop) {
    QWidget* Page = NewPage(PC, Product.Name, Product.Tab);
    auto* Icon = new QLabel(Page);
    const QWidget* Owner = parentWidget();
    const QIcon ProgramIcon = Owner ? Owner->window()->windowIcon() : QIcon();
    // The icon comes from the owner's top-level window; with no owner the null pixmap leaves the
    // label blank.
    Icon->setPixmap(ProgramIcon.pixmap(48, 48));
    Icon->setAccessibleName("VekCalc icon");
    Icon->setGeometry(5, 5, 48, 48);

    // TextLeft 64 clears the 48-pixel icon, which spans x 5 to 53.
    NewLabel(Page, Product.Title, TextLeft, Row(0), true);
    double Line = 1.5;
    for (const char* Feature : Product.Features)
        NewLabel(Page, Feature, TextLeft, Row(Line++));
    // With five features, Line runs from 1.5 to 6.5, so LinkTop is Row(7), 145 pixels at a
    // 20-pixel step; pages with four features put their link at Row(6).
    LinkTop = Row(Line + 0.5);
    return Page;
}

void TAboutCalcsForm::CreateBundlePage() {
    BundlePage = NewPage(PC, "BundlePage", "The Bundle");
    NewLabel(BundlePage, "The VekCalc Bundle", 5, Row(0), true);
    NewLabel(BundlePage, "Three programs built together from one source tree:", 5, Row(1.5));
    double Line = 2.5;
    for (const char* Text : BundleLines)
        NewLabel(BundlePage, Text, 5, Row(Line++));
    // The two arguments fill %1 and %2 in order: the program version first, then the library
    // version.
    NewLabel(BundlePage,
             QString("VekCalc %1 is built on version %2 of the Lumo library.")
                 .arg(vekcalc::ProgramVersion, VekVersion),
             5, Row(Line + 0.5));
}

void TAboutCalcsForm::FormCreate() {
    PC->setCurrentWidget(CalcPage);
    // Only the calculator page's link is used, because its five features put that link at Row(7),
    // below everything on the two four-feature pages and on the bundle page, whose last line sits
    // at Row(6).
    const int Height = PC->y() + TabHeight(*PC) + CalcLink->y() + CalcLink->height() + 40;
    // The widest line of any page, so that no feature line is cut off either.
    int Widest = 0;
    // findChildren searches recursively by default, so labels on every tab page count, not only
    // those on the visible page.
    for (const auto* Line : PC->findChildren<TLumoLabel*>())
        Widest = std::max(Widest, Line->Right());
    const int Width = Widest + 40;
    PC->setGeometry(0, 0, Width, Height);
    FinishCreate(Width, Height);
}

void ShowProductInfo(QWidget* Owner, const TInfoPlaces& Places, const lumo::TVekUICtrl* UICtrl) {
    // Freed when it closes, also when showing it fails.
    const auto Form = std::make_unique<TAboutCalcsForm>(Owner, Places, UICtrl);
    // The form is deleted when exec returns, and also if it throws.
    Form->exec();
}

} // namespace vekcalc
