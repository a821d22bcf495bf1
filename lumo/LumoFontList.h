// The installed fonts as two process-wide lists, one for the screen and one for the default
// printer. Each holds every family name once, in the order the font database reported them, with
// what the database says of the face (pitch, outline or bitmap, writing system). The lists are
// built on first use and kept for the rest of the run.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace lumo {

enum class TVekDevice { edScreen, edPrinter };
enum class TVekFontPitch { efpFixed, efpVariable, efpDefault };
enum class TVekFontType { eftDevice, eftRaster, eftTrueType, eftOther };

// Sets of those, one bit per value in declaration order.
using TVekDevices = std::uint8_t;
using TVekFontPitches = std::uint8_t;
using TVekFontTypes = std::uint8_t;
template <class E> constexpr std::uint8_t SetBit(E Value) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(Value));
}
template <class E> constexpr bool InSet(std::uint8_t Set, E Value) {
    return (Set & SetBit(Value)) != 0;
}
constexpr TVekDevices AllDevices = 0x03;
constexpr TVekFontPitches AllFontPitches = 0x07;
constexpr TVekFontTypes AllFontTypes = 0x0F;

// Font-type flags of an enumerated face: a bitmap face, a face of the device itself, an outline
// face. Our outline faces (TrueType, OpenType, Type 1) all count as the third.
constexpr std::uint32_t RASTER_FONTTYPE = 1;
constexpr std::uint32_t DEVICE_FONTTYPE = 2;
constexpr std::uint32_t TRUETYPE_FONTTYPE = 4;
// The pitch in the two low bits of PitchAndFamily.
constexpr std::uint8_t DEFAULT_PITCH = 0;
constexpr std::uint8_t FIXED_PITCH = 1;
constexpr std::uint8_t VARIABLE_PITCH = 2;
// Character sets: Latin text, any, and a symbol face that has no letters at all.
constexpr std::uint8_t ANSI_CHARSET = 0;
constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t SYMBOL_CHARSET = 2;

// The logical font of one report: a face in one of its writing systems.
struct TVekLogFont {
    QString FaceName;
    QString Style;  // the face's first style ("Regular", "Book" ...)
    QString Script; // the writing system this report is for
    std::uint8_t CharSet = DEFAULT_CHARSET;
    std::uint8_t PitchAndFamily = DEFAULT_PITCH;
};

// One font face as the enumeration reported it.
struct TVekFontItem {
    std::uint32_t FontType = 0;
    TVekLogFont LogFont;

    const QString& FaceName() const { return LogFont.FaceName; }
    // Fixed or variable from the pitch bits; efpDefault when they say neither or both.
    TVekFontPitch Pitch() const;
    // From FontType as a whole: exactly one flag names the kind, anything else is eftOther.
    TVekFontType Kind() const;
};

// An unsorted list of faces.
class TVekFontList {
public:
    void Add(const TVekFontItem& Item) { FItems.push_back(Item); }
    // Adds each reported face under its family name (see FamilyName) unless the list has that
    // name already, so that a face reported once per writing system or by several foundries is
    // listed once, as its first report has it.
    void AddReported(const std::vector<TVekFontItem>& Reports);
    int Count() const { return static_cast<int>(FItems.size()); }
    const TVekFontItem& Item(int Index) const { return FItems.at(static_cast<std::size_t>(Index)); }
    // The first face named exactly Name (letter case counts); -1 when none is.
    int IndexOfName(const QString& Name) const;

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<TVekFontItem> FItems;
};

// The family a reported face name belongs to. The font database names a family that several
// foundries make once per foundry ("C059 [urw]", "C059 [UKWN]"); a font asks for the family
// alone, and a name stored with the foundry would not be found on another system.
QString FamilyName(const QString& ReportedName);

// Whether Name can be a face's name: family names are printable text, so one that is empty or
// holds a control character (C0, DEL or C1) is a damaged or planted value, never a face.
bool IsFaceName(const QString& Name);

// The family the system draws when Face is asked for: Face itself when it is installed, else the
// one the font configuration puts in its place ("Arial" is "Nimbus Sans" on some systems). Like
// the lists' names it is the family alone, without the foundry the font database may add.
QString DrawnFace(const QString& Face);

// Whether Face itself, with no fallback face filling in for it, has a glyph for every character
// of Text. A face that is not installed is judged by the face drawn in its place.
bool FaceDrawsAll(const QString& Face, const QString& Text);

// The process-wide lists. The printer list is empty when the system has no default printer.
const TVekFontList& ScreenFonts();
const TVekFontList& PrinterFonts();

// What the font enumeration reports for a device: one item per face and writing system.
using TVekFontSource = std::function<std::vector<TVekFontItem>(TVekDevice Device)>;
// The desktop's font database. The screen shows every public face; the default printer (when
// there is one) prints the outline faces, which a print job can carry along.
std::vector<TVekFontItem> DesktopFontReports(TVekDevice Device);
// Rebuilds both lists from Source at their next use; an empty Source returns to the desktop's.
void SetFontSourceForTesting(TVekFontSource Source);

// The face names a font combo offers: with edScreen the screen faces that pass both filters, in
// list order; then with edPrinter the printer faces that pass them and are not offered yet in
// any letter case.
QStringList FilteredFaceNames(const TVekFontList& Screen, const TVekFontList& Printer,
                              TVekDevices Devices, TVekFontTypes FontTypes,
                              TVekFontPitches FontPitches);

} // namespace lumo
