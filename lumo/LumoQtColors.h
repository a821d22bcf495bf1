// The library's colours and font styles on Qt: RGB colours unpack to QColor, desktop system
// colours resolve through a palette (so they follow the desktop theme, light or dark).
#pragma once

#include "LumoColors.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>

namespace lumo {

// The colour C stands for. System colours come from Palette's nearest role; clNone (nothing of
// its own) gives a fully transparent colour, clDefault an invalid QColor for the caller to
// replace with its own default.
QColor ColorToQColor(TColor C, const QPalette& Palette = QApplication::palette());

// True for the colours that follow the desktop's palette (system colours and clDefault), as
// against a fixed RGB colour someone chose.
constexpr bool FollowsPalette(TColor C) {
    return IsSystemColor(C) || C == clDefault;
}

// The RGB colour of Q ($00BBGGRR); an invalid QColor gives clDefault, a fully transparent one
// clNone.
TColor QColorToColor(const QColor& Q);

// Font with bold, italic, underline and strike-out set exactly as Styles says.
QFont ApplyFontStyles(QFont Font, TFontStyles Styles);

// The style bits of Font (bold for any weight above medium, as QFont::bold() reports).
TFontStyles FontStylesOf(const QFont& Font);

} // namespace lumo
