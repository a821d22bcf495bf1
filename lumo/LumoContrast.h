// Readability of text on a background, measured as the web accessibility guidelines (WCAG 2)
// measure it, and the choice of a caption colour that stays readable on a fixed face colour
// whatever the desktop's palette is.
#pragma once

#include <QColor>
#include <QPalette>

#include <initializer_list>

namespace lumo {

// The smallest contrast ratio at which normal-size text counts as readable (WCAG level AA).
inline constexpr double MinTextContrast = 4.5;

// The smallest contrast ratio at which a control's outline counts as visible (WCAG 1.4.11).
inline constexpr double MinGraphicContrast = 3.0;

// Relative luminance of C: 0 for black to 1 for white, on linear light.
double RelativeLuminance(const QColor& C);

// Contrast ratio of two colours: 1 when equal, 21 for black on white; symmetric.
double ContrastRatio(const QColor& A, const QColor& B);

// A text colour for Background: Preferred when it reaches MinTextContrast there, else the first
// of Alternatives that does, else black or white, whichever contrasts more.
QColor ReadableTextColor(const QColor& Background, const QColor& Preferred,
                         std::initializer_list<QColor> Alternatives = {});

// Colour itself where it reaches MinTextContrast on Background, else the nearest shade of it
// that does: mixed towards white on a dark background and towards black on a light one, so a
// colour that carries a meaning (blue for positive, red for negative) keeps its hue.
QColor ReadableShadeOf(const QColor& Background, const QColor& Colour);

// The colour of a keyboard focus ring on Background: the palette's highlight where it stands out
// there (MinGraphicContrast), else its window text, else black or white.
QColor FocusRingColor(const QColor& Background, const QPalette& Palette);

} // namespace lumo
