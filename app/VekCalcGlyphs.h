// The calculator's glyph list: the images on the keypad's and the options dialog's buttons,
// addressed by a fixed index. The images are drawn from scalable sources at the screen's pixel
// density, so they stay sharp on high-density screens where a bitmap list would be blurred.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QSize>

#include <memory>

namespace vekcalc {

// How a button shows its glyph: up, greyed while the button is disabled, or held down.
enum class TGlyphLook { Normal, Disabled, Pressed };

// Glyph indices the calculator's windows use.
namespace glyph {
inline constexpr int SquareRoot = 2;
inline constexpr int Square = 3;
inline constexpr int Reciprocal = 4;
inline constexpr int Paste = 5;
inline constexpr int CopyValue = 6;
inline constexpr int Info = 7;
inline constexpr int Options = 8;
inline constexpr int CopyMemory = 11;
inline constexpr int CopySelectedLine = 12;
inline constexpr int CopyPaperTrail = 13;
inline constexpr int Cancel = 14;
inline constexpr int Accept = 15;
inline constexpr int FactoryDefaults = 17;
inline constexpr int PlainSettings = 18;
inline constexpr int ClearPaperTrail = 22;
inline constexpr int Divide = 23;
inline constexpr int Multiply = 24;
inline constexpr int BackSpace = 25;
inline constexpr int ChangeSign = 26;
inline constexpr int Add = 27;
inline constexpr int Subtract = 28;
inline constexpr int Pi = 29;
inline constexpr int Power = 30;
} // namespace glyph

class TVekGlyphList {
public:
    // The list has this many entries; only some of them carry an image (Has).
    static constexpr int GlyphCount = 46;

    TVekGlyphList();
    ~TVekGlyphList();
    TVekGlyphList(const TVekGlyphList&) = delete;
    TVekGlyphList& operator=(const TVekGlyphList&) = delete;

    int Count() const { return GlyphCount; }
    // True when the entry carries an image; the other entries are empty.
    bool Has(int Index) const;

    // The entry drawn in the given look, Size logical pixels large, for a screen of the given
    // pixel density: the pixmap is Size x DevicePixelRatio device pixels and carries that ratio.
    // A null pixmap for an empty entry, an index out of range or an empty size. Rendered images
    // are kept, so asking again is cheap.
    QPixmap Glyph(int Index, TGlyphLook Look, qreal DevicePixelRatio, QSize Size = {16, 16}) const;

    // The entry as an icon that renders itself for the density of the screen it is painted on:
    // the normal look, the disabled look, and the pressed look for the active and selected
    // modes. Like a bitmap, it reports its design size of 16 x 16 as its largest actual size.
    // A null icon for an empty entry. The icon stays valid after the list is gone.
    QIcon Icon(int Index) const;
    // The entry as an icon whose shape is drawn in Palette's button text: the active colour in
    // every mode but Disabled, which takes the disabled one. Unlike the fixed looks it reads on
    // any face the palette gives a button, light or dark. A null icon for an empty entry.
    QIcon Icon(int Index, const QPalette& Palette) const;

    // The images and rendered pixmaps, shared by every list and the icons handed out.
    class TData;

private:
    std::shared_ptr<TData> FData;
};

// The program's own icon (a calculator with a paper roll), for its windows and the tray.
QIcon ProgramIcon();

} // namespace vekcalc
