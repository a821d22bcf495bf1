#include "LumoQtColors.h"

#include <array>
#include <cstdint>

namespace lumo {

namespace {

struct TSystemRole {
    QPalette::ColorGroup Group;
    QPalette::ColorRole Role;
};

constexpr int SystemColorCount = 31;

// The desktop's system colour numbers against the palette role that plays the same part.
// Inactive captions take the disabled highlight: it is the muted variant in every Qt style,
// and the combo box draws disabled items in the inactive caption colour.
constexpr std::array<TSystemRole, SystemColorCount> SystemRoles{{
    {QPalette::Active, QPalette::Window},            // 0 scroll bar
    {QPalette::Active, QPalette::Dark},              // 1 desktop background
    {QPalette::Active, QPalette::Highlight},         // 2 active caption
    {QPalette::Disabled, QPalette::Highlight},       // 3 inactive caption
    {QPalette::Active, QPalette::Window},            // 4 menu
    {QPalette::Active, QPalette::Base},              // 5 window
    {QPalette::Active, QPalette::Shadow},            // 6 window frame
    {QPalette::Active, QPalette::WindowText},        // 7 menu text
    {QPalette::Active, QPalette::Text},              // 8 window text
    {QPalette::Active, QPalette::HighlightedText},   // 9 caption text
    {QPalette::Active, QPalette::Button},            // 10 active border
    {QPalette::Inactive, QPalette::Button},          // 11 inactive border
    {QPalette::Active, QPalette::Mid},               // 12 application workspace
    {QPalette::Active, QPalette::Highlight},         // 13 highlight
    {QPalette::Active, QPalette::HighlightedText},   // 14 highlight text
    {QPalette::Active, QPalette::Button},            // 15 button face
    {QPalette::Active, QPalette::Dark},              // 16 button shadow
    {QPalette::Disabled, QPalette::Text},            // 17 grey text
    {QPalette::Active, QPalette::ButtonText},        // 18 button text
    {QPalette::Disabled, QPalette::HighlightedText}, // 19 inactive caption text
    {QPalette::Active, QPalette::Light},             // 20 button highlight
    {QPalette::Active, QPalette::Shadow},            // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},          // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},       // 23 info text
    {QPalette::Active, QPalette::ToolTipBase},       // 24 info background
    {QPalette::Active, QPalette::NoRole},            // 25 not assigned by the desktop
    {QPalette::Active, QPalette::Link},              // 26 hot light
    {QPalette::Active, QPalette::Highlight},         // 27 gradient active caption
    {QPalette::Disabled, QPalette::Highlight},       // 28 gradient inactive caption
    {QPalette::Active, QPalette::Highlight},         // 29 menu highlight
    {QPalette::Active, QPalette::Window},            // 30 menu bar
}};

} // namespace

QColor ColorToQColor(TColor C, const QPalette& Palette) {
    if (C == clNone) return QColor(Qt::transparent);
    if (C == clDefault) return QColor();
    if (IsSystemColor(C)) {
        const int Index = SystemColorIndex(C);
        // The desktop reports black for numbers it does not assign.
        if (Index >= SystemColorCount || SystemRoles[Index].Role == QPalette::NoRole)
            return QColor(Qt::black);
        const TSystemRole& R = SystemRoles[Index];
        return Palette.color(R.Group, R.Role);
    }
    const auto V = static_cast<std::uint32_t>(C);
    return QColor(static_cast<int>(V & 0xFF), static_cast<int>((V >> 8) & 0xFF),
                  static_cast<int>((V >> 16) & 0xFF));
}

TColor QColorToColor(const QColor& Q) {
    if (!Q.isValid()) return clDefault;
    if (Q.alpha() == 0) return clNone;
    const QColor Rgb = Q.toRgb();
    return RgbColor(Rgb.red(), Rgb.green(), Rgb.blue());
}

QFont ApplyFontStyles(QFont Font, TFontStyles Styles) {
    Font.setBold((Styles & fsBold) != 0);
    Font.setItalic((Styles & fsItalic) != 0);
    Font.setUnderline((Styles & fsUnderline) != 0);
    Font.setStrikeOut((Styles & fsStrikeOut) != 0);
    return Font;
}

TFontStyles FontStylesOf(const QFont& Font) {
    TFontStyles S = 0;
    if (Font.bold()) S |= fsBold;
    if (Font.italic()) S |= fsItalic;
    if (Font.underline()) S |= fsUnderline;
    if (Font.strikeOut()) S |= fsStrikeOut;
    return S;
}

} // namespace lumo
