/*
 * Builds the screen and printer face lists once per process from a font source that can be
 * replaced, and answers the face questions the combo asks. The first call to ScreenFonts or
 * PrinterFonts has Lists() fill both lists from the source. SetFontSourceForTesting clears that
 * state, so the next call builds the lists again. DesktopFontReports turns each font-database
 * family into one report per writing system, and AddReported folds those reports into one item per
 * family name. FilteredFaceNames then runs both lists through the pitch and kind filters and
 * merges them without duplicates in any letter case.
 */
#include "LumoFontList.h"

#include "DefaultPrinter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>

#include <algorithm>

namespace lumo {

namespace {

// Source stays empty until a test sets one. Built stays false until Lists has filled both lists,
// and a reset sets it back to false.
struct TFontLists {
    TVekFontSource Source;
    bool Built = false;
    TVekFontList Screen;
    TVekFontList Printer;
};

// A function-local static, created on the first call, so every caller shares one set of lists.
TFontLists& Storage() {
    static TFontLists Instance;
    return Instance;
}

// The lists, built from the source on first use.
TFontLists& Lists() {
    TFontLists& Instance = Storage();
    if (!Instance.Built) {
        // An empty source means the desktop's font database.
        const TVekFontSource& Source = Instance.Source ? Instance.Source : DesktopFontReports;
        Instance.Screen.AddReported(Source(TVekDevice::edScreen));
        Instance.Printer.AddReported(Source(TVekDevice::edPrinter));
        // Set only after both lists are filled, so a later call returns them as they are.
        Instance.Built = true;
    }
    return Instance;
}

// Only Latin and Symbol map to their own set; every other writing system reports DEFAULT_CHARSET.
std::uint8_t CharSetOf(QFontDatabase::WritingSystem System) {
    switch (System) {
    case QFontDatabase::Latin:
        return ANSI_CHARSET;
    case QFontDatabase::Symbol:
        return SYMBOL_CHARSET;
    default:
        return DEFAULT_CHARSET;
    }
}

// An item passes when both its pitch bit and its kind bit are in the sets. For example,
// FontPitches = SetBit(efpFixed) = 0x01 keeps only fixed-pitch faces.
bool Passes(const TVekFontItem& Item, TVekFontTypes FontTypes, TVekFontPitches FontPitches) {
    return InSet(FontPitches, Item.Pitch()) && InSet(FontTypes, Item.Kind());
}

} // namespace

TVekFontPitch TVekFontItem::Pitch() const {
    // The mask 0x03 keeps the two pitch bits: 1 is fixed and 2 is variable, while 0 and 3 both
    // give efpDefault.
    switch (LogFont.PitchAndFamily & 0x03) {
    case FIXED_PITCH:
        return TVekFontPitch::efpFixed;
    case VARIABLE_PITCH:
        return TVekFontPitch::efpVariable;
    default:
        return TVekFontPitch::efpDefault;
    }
}

TVekFontType TVekFontItem::Kind() const {
    // The whole value is compared, so a combination such as RASTER|TRUETYPE (5) is eftOther.
    switch (FontType) {
    case RASTER_FONTTYPE:
        return TVekFontType::eftRaster;
    case DEVICE_FONTTYPE:
        return TVekFontType::eftDevice;
    case TRUETYPE_FONTTYPE:
        return TVekFontType::eftTrueType;
    default:
        return TVekFontType::eftOther;
    }
}

void TVekFontList::AddReported(const std::vector<TVekFontItem>& Reports) {
    // Report is a copy, so renaming it to its family leaves Reports untouched. Later reports of a
    // family already listed are dropped, whatever their script or foundry.
    for (TVekFontItem Report : Reports) {
        Report.LogFont.FaceName = FamilyName(Report.FaceName());
        if (IndexOfName(Report.FaceName()) < 0) Add(Report);
    }
}

int TVekFontList::IndexOfName(const QString& Name) const {
    for (int Index = 0; Index < Count(); ++Index)
        if (FItems[static_cast<std::size_t>(Index)].FaceName() == Name) return Index;
    return -1;
}

QString FamilyName(const QString& ReportedName) {
    // Only a name ending in ']' can carry a foundry: "C059 [urw]" is cut at its last " [" and
    // gives "C059". A name whose " [" is at position 0 is kept whole.
    if (!ReportedName.endsWith(u']')) return ReportedName;
    const qsizetype Foundry = ReportedName.lastIndexOf(u" [");
    return Foundry > 0 ? ReportedName.left(Foundry) : ReportedName;
}

bool IsFaceName(const QString& Name) {
    // Unicode's control category is exactly U+0000-U+001F and U+007F-U+009F.
    return !Name.isEmpty() && std::none_of(Name.begin(), Name.end(), [](QChar Character) {
        return Character.category() == QChar::Other_Control;
    });
}

QString DrawnFace(const QString& Face) {
    // QFontInfo reports the family actually matched for the request, which the font configuration
    // may have replaced; its foundry suffix is stripped as in the lists.
    return FamilyName(QFontInfo(QFont(Face)).family());
}

bool FaceDrawsAll(const QString& Face, const QString& Text) {
    QFont Font(Face);
    // NoFontMerging keeps Qt from borrowing glyphs from other fonts, so the metrics judge this
    // face alone.
    Font.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics Metrics(Font);
    // toUcs4 joins surrogate pairs, so a character outside the BMP is checked as one code point.
    // An empty Text passes.
    const QList<uint> Characters = Text.toUcs4();
    return std::all_of(Characters.begin(), Characters.end(),
                       [&](uint Character) { return Metrics.inFontUcs4(Character); });
}

const TVekFontList& ScreenFonts() {
    return Lists().Screen;
}

const TVekFontList& PrinterFonts() {
    return Lists().Printer;
}

std::vector<TVekFontItem> DesktopFontReports(TVekDevice Device) {
    const bool Printer = Device == TVekDevice::edPrinter;
    // With no default printer the printer report is empty, and so the printer list stays empty.
    if (Printer && platform::DefaultPrinterName().isEmpty()) return {};
    std::vector<TVekFontItem> Reports;
    for (const QString& Family : QFontDatabase::families()) {
        // Private families are left out of both devices' reports.
        if (QFontDatabase::isPrivateFamily(Family)) continue;
        const bool Outline = QFontDatabase::isSmoothlyScalable(Family);
        // The printer gets only the smoothly scalable (outline) families; bitmap families reach
        // the screen only.
        if (Printer && !Outline) continue;
        TVekFontItem Item;
        Item.FontType = Outline ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
        Item.LogFont.FaceName = Family;
        // value(0) gives an empty style when the family reports none.
        Item.LogFont.Style = QFontDatabase::styles(Family).value(0);
        Item.LogFont.PitchAndFamily =
            QFontDatabase::isFixedPitch(Family) ? FIXED_PITCH : VARIABLE_PITCH;
        const QList<QFontDatabase::WritingSystem> Systems = QFontDatabase::writingSystems(Family);
        // A family with no writing systems still gets one report, with an empty script and the
        // default character set.
        if (Systems.isEmpty()) Reports.push_back(Item);
        for (const QFontDatabase::WritingSystem System : Systems) {
            // Item is reused through the loop; each push_back stores it with this system's script
            // and character set.
            Item.LogFont.Script = QFontDatabase::writingSystemName(System);
            Item.LogFont.CharSet = CharSetOf(System);
            Reports.push_back(Item);
        }
    }
    return Reports;
}

void SetFontSourceForTesting(TVekFontSource Source) {
    TFontLists& Instance = Storage();
    // Assigning a fresh struct empties both lists and clears Built, so the next ScreenFonts or
    // PrinterFonts call rebuilds from the new source.
    Instance = TFontLists{};
    Instance.Source = std::move(Source);
}

QStringList FilteredFaceNames(const TVekFontList& Screen, const TVekFontList& Printer,
                              TVekDevices Devices, TVekFontTypes FontTypes,
                              TVekFontPitches FontPitches) {
    QStringList Names;
    // Folded holds the case-folded names, so "arial" from the printer is not added after "Arial"
    // from the screen.
    QSet<QString> Folded;
    if (InSet(Devices, TVekDevice::edScreen))
        for (const TVekFontItem& Item : Screen)
            if (Passes(Item, FontTypes, FontPitches)) {
                Names.append(Item.FaceName());
                Folded.insert(Item.FaceName().toCaseFolded());
            }
    if (InSet(Devices, TVekDevice::edPrinter))
        for (const TVekFontItem& Item : Printer)
            if (Passes(Item, FontTypes, FontPitches) &&
                !Folded.contains(Item.FaceName().toCaseFolded())) {
                Names.append(Item.FaceName());
                Folded.insert(Item.FaceName().toCaseFolded());
            }
    return Names;
}

} // namespace lumo
