// The font lists: kind and pitch of a reported face, one entry per family, the filters a
// font combo applies (on a fake font list), the process-wide lists built once from their
// source, the printer's share of the desktop's fonts, and the face drawn for a missing one
// found in the desktop's list.
#include "LumoFontList.h"

#include "DefaultPrinter.h"

#include "CaseNames.h"

#include <QSet>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace lumo;

namespace {

TVekFontItem Face(const char* Name, std::uint32_t FontType, std::uint8_t PitchAndFamily,
                  const char* Script = "Latin") {
    TVekFontItem Item;
    Item.FontType = FontType;
    Item.LogFont.FaceName = QString::fromUtf8(Name);
    Item.LogFont.Script = QString::fromUtf8(Script);
    Item.LogFont.PitchAndFamily = PitchAndFamily;
    return Item;
}

TEST(FontItemTest, KindAndPitchComeFromTheReportedFlags) {
    struct {
        std::uint32_t FontType;
        TVekFontType Kind;
    } const Kinds[] = {
        {RASTER_FONTTYPE, TVekFontType::eftRaster},
        {DEVICE_FONTTYPE, TVekFontType::eftDevice},
        {TRUETYPE_FONTTYPE, TVekFontType::eftTrueType},
        {DEVICE_FONTTYPE | TRUETYPE_FONTTYPE, TVekFontType::eftOther},
        {0, TVekFontType::eftOther},
    };
    for (const auto& K : Kinds)
        EXPECT_EQ(Face("F", K.FontType, 0).Kind(), K.Kind) << "font type " << K.FontType;

    // The family sits in the high bits and does not count.
    struct {
        std::uint8_t PitchAndFamily;
        TVekFontPitch Pitch;
    } const Pitches[] = {
        {0x00, TVekFontPitch::efpDefault},  {0x01, TVekFontPitch::efpFixed},
        {0x02, TVekFontPitch::efpVariable}, {0x03, TVekFontPitch::efpDefault},
        {0x31, TVekFontPitch::efpFixed},    {0x22, TVekFontPitch::efpVariable},
    };
    for (const auto& P : Pitches)
        EXPECT_EQ(Face("F", 4, P.PitchAndFamily).Pitch(), P.Pitch)
            << "pitch and family " << int(P.PitchAndFamily);
}

TEST(FontListTest, AFaceReportedPerWritingSystemIsListedOnceAsFirstReported) {
    TVekFontList List;
    List.AddReported({Face("Sans", 4, 2, "Latin"), Face("Mono", 4, 1, "Latin"),
                      Face("Sans", 4, 2, "Greek"), Face("Sans", 4, 2, "Cyrillic")});
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List.Item(0).FaceName(), "Sans");
    EXPECT_EQ(List.Item(0).LogFont.Script, "Latin");
    EXPECT_EQ(List.Item(1).FaceName(), "Mono");
    EXPECT_EQ(List.IndexOfName("Mono"), 1);
    EXPECT_EQ(List.IndexOfName("mono"), -1);
    EXPECT_EQ(List.IndexOfName("Serif"), -1);

    // Names differing in letter case are different faces to the list.
    List.AddReported({Face("SANS", 4, 2)});
    EXPECT_EQ(List.Count(), 3);
}

TEST(FontListTest, AFamilyMadeBySeveralFoundriesIsListedOnceByItsFamilyName) {
    TVekFontList List;
    List.AddReported(
        {Face("C059 [UKWN]", 4, 2), Face("DejaVu Sans", 4, 2), Face("C059 [urw]", 4, 2, "Greek")});
    ASSERT_EQ(List.Count(), 2);
    EXPECT_EQ(List.Item(0).FaceName(), "C059");
    EXPECT_EQ(List.Item(0).LogFont.Script, "Latin");
    EXPECT_EQ(List.Item(1).FaceName(), "DejaVu Sans");

    // Only a foundry in brackets at the end of the name is the database's.
    const std::pair<const char*, const char*> Names[] = {
        {"Nimbus Sans [urw]", "Nimbus Sans"},
        {"Font [X] Pro", "Font [X] Pro"},
        {"[Sans]", "[Sans]"},
        {"Sans []", "Sans"},
    };
    for (const auto& [Reported, Family] : Names)
        EXPECT_EQ(FamilyName(Reported), Family) << Reported;
}

// ---------------------------------------------------------------------------------------------

// A screen with a bitmap, an outline, a symbol, a device and an odd face, and a printer that
// shares two of them (one in other letters) and has two of its own.
TVekFontList FakeScreen() {
    TVekFontList L;
    L.AddReported({Face("Courier", RASTER_FONTTYPE, FIXED_PITCH),
                   Face("Arial", TRUETYPE_FONTTYPE, VARIABLE_PITCH),
                   Face("Symbol", TRUETYPE_FONTTYPE, VARIABLE_PITCH, "Symbol"),
                   Face("Plotter", DEVICE_FONTTYPE, DEFAULT_PITCH),
                   Face("Mixed", DEVICE_FONTTYPE | TRUETYPE_FONTTYPE, 3)});
    return L;
}

TVekFontList FakePrinter() {
    TVekFontList L;
    L.AddReported({Face("Arial", TRUETYPE_FONTTYPE, VARIABLE_PITCH),
                   Face("COURIER", TRUETYPE_FONTTYPE, FIXED_PITCH),
                   Face("Printer Gothic", DEVICE_FONTTYPE, FIXED_PITCH),
                   Face("Helvetica", TRUETYPE_FONTTYPE, VARIABLE_PITCH)});
    return L;
}

struct FilterCase {
    const char* Name;
    TVekDevices Devices;
    TVekFontTypes Types;
    TVekFontPitches Pitches;
    QStringList Expected;
};

std::string CaseName(const FilterCase& C) {
    return C.Name;
}
void PrintTo(const FilterCase& C, std::ostream* Out) {
    *Out << C.Name;
}

constexpr TVekDevices Screen = SetBit(TVekDevice::edScreen);
constexpr TVekDevices Printer = SetBit(TVekDevice::edPrinter);
constexpr TVekFontTypes TrueType = SetBit(TVekFontType::eftTrueType);
constexpr TVekFontPitches Fixed = SetBit(TVekFontPitch::efpFixed);

const FilterCase FilterCases[] = {
    // Printer faces follow the screen's, without those the screen already offers in any case.
    {"Everything",
     AllDevices,
     AllFontTypes,
     AllFontPitches,
     {"Courier", "Arial", "Symbol", "Plotter", "Mixed", "Printer Gothic", "Helvetica"}},
    {"NoDevice", 0, AllFontTypes, AllFontPitches, {}},
    {"ScreenOnly",
     Screen,
     AllFontTypes,
     AllFontPitches,
     {"Courier", "Arial", "Symbol", "Plotter", "Mixed"}},
    {"PrinterOnly",
     Printer,
     AllFontTypes,
     AllFontPitches,
     {"Arial", "COURIER", "Printer Gothic", "Helvetica"}},
    // The screen's Courier is a bitmap face, so the printer's outline COURIER gets in.
    {"TrueTypeOnly",
     AllDevices,
     TrueType,
     AllFontPitches,
     {"Arial", "Symbol", "COURIER", "Helvetica"}},
    {"FixedOnly", AllDevices, AllFontTypes, Fixed, {"Courier", "Printer Gothic"}},
    {"DefaultPitchOnly",
     AllDevices,
     AllFontTypes,
     SetBit(TVekFontPitch::efpDefault),
     {"Plotter", "Mixed"}},
    {"RasterAndOther",
     AllDevices,
     static_cast<TVekFontTypes>(SetBit(TVekFontType::eftRaster) | SetBit(TVekFontType::eftOther)),
     AllFontPitches,
     {"Courier", "Mixed"}},
    {"DeviceFixedOnPrinter", Printer, SetBit(TVekFontType::eftDevice), Fixed, {"Printer Gothic"}},
    {"NoType", AllDevices, 0, AllFontPitches, {}},
};

class FontFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(FontFilterTest, OffersTheFacesThatPass) {
    const FilterCase& C = GetParam();
    EXPECT_EQ(FilteredFaceNames(FakeScreen(), FakePrinter(), C.Devices, C.Types, C.Pitches),
              C.Expected);
}

INSTANTIATE_TEST_SUITE_P(Filters, FontFilterTest, ::testing::ValuesIn(FilterCases),
                         testsupport::CaseNamer());

// ---------------------------------------------------------------------------------------------

class ProcessFontListsTest : public ::testing::Test {
protected:
    void TearDown() override {
        SetFontSourceForTesting(nullptr);
        platform::OverrideDefaultPrinterName(std::nullopt);
    }
};

TEST_F(ProcessFontListsTest, AreBuiltOnceFromTheirSource) {
    int ScreenCalls = 0;
    int PrinterCalls = 0;
    SetFontSourceForTesting([&](TVekDevice Device) -> std::vector<TVekFontItem> {
        if (Device == TVekDevice::edScreen) {
            ++ScreenCalls;
            return {Face("Sans", 4, 2, "Latin"), Face("Sans", 4, 2, "Greek"), Face("Mono", 4, 1)};
        }
        ++PrinterCalls;
        return {Face("Printer Gothic", 2, 1)};
    });
    EXPECT_EQ(ScreenFonts().Count(), 2);
    EXPECT_EQ(ScreenFonts().Count(), 2);
    ASSERT_EQ(PrinterFonts().Count(), 1);
    EXPECT_EQ(PrinterFonts().Item(0).FaceName(), "Printer Gothic");
    EXPECT_EQ(ScreenCalls, 1);
    EXPECT_EQ(PrinterCalls, 1);
}

TEST_F(ProcessFontListsTest, TheDesktopPrintsItsOutlineFacesWhenThereIsAPrinter) {
    const std::vector<TVekFontItem> Reports = DesktopFontReports(TVekDevice::edScreen);
    ASSERT_FALSE(Reports.empty());
    QSet<QString> Outline;
    for (const TVekFontItem& Item : Reports) {
        EXPECT_FALSE(Item.FaceName().isEmpty());
        if (Item.Kind() == TVekFontType::eftTrueType) Outline.insert(Item.FaceName());
    }

    platform::OverrideDefaultPrinterName(QString());
    EXPECT_TRUE(DesktopFontReports(TVekDevice::edPrinter).empty());

    platform::OverrideDefaultPrinterName(QStringLiteral("Office"));
    QSet<QString> Printed;
    for (const TVekFontItem& Item : DesktopFontReports(TVekDevice::edPrinter))
        Printed.insert(Item.FaceName());
    EXPECT_EQ(Printed, Outline);
}

// Where several foundries make the face drawn for a missing one, the font database names it with
// its foundry ("Nimbus Sans [urw]" for "Arial" on a stock Debian); the desktop's list holds that
// face by its family name, and the drawn face must be found there under the same name.
TEST_F(ProcessFontListsTest, TheFaceDrawnInPlaceOfAnotherIsListedUnderItsName) {
    SetFontSourceForTesting(nullptr);
    platform::OverrideDefaultPrinterName(QString());
    for (const char* Asked : {"Arial", "Helvetica", "Times New Roman", "Courier New", "Sans",
                              "No Such Face Anywhere"}) {
        const QString Drawn = DrawnFace(QString::fromUtf8(Asked));
        EXPECT_GE(ScreenFonts().IndexOfName(Drawn), 0)
            << Asked << " is drawn in " << Drawn.toStdString();
    }
}

} // namespace
