/*
 * Computes WCAG-style relative luminance and contrast ratios, and uses them to pick text and
 * focus-ring colours that read on a given background. ContrastRatio builds on RelativeLuminance.
 * ReadableTextColor tries the preferred colour, then the alternatives in order, then black or
 * white. ReadableShadeOf and FocusRingColor fall back on that same black-or-white choice. No state
 * is kept between calls.
 */
#include "LumoContrast.h"

#include <algorithm>
#include <cmath>

namespace lumo {

namespace {

double Linear(float Channel) {
    return Channel <= 0.04045f ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(const QColor& C) {
    const QColor Rgb = C.toRgb();
    return 0.2126 * Linear(Rgb.redF()) + 0.7152 * Linear(Rgb.greenF()) +
           0.0722 * Linear(Rgb.blueF());
}

double ContrastRatio(const QColor& A, const QColor& B) {
    const double La = RelativeLuminance(A);
    const double Lb = RelativeLuminance(B);
    // The 0.05 offsets keep the ratio finite for black: white on black gives (1+0.05)/(0+0.05) =
    // 21.
    return (std::max(La, Lb) + 0.05) / (std::min(La, Lb) + 0.05);
}

QColor ReadableTextColor(const QColor& Background, const QColor& Preferred,
                         std::initializer_list<QColor> Alternatives) {
    if (Preferred.isValid() && ContrastRatio(Preferred, Background) >= MinTextContrast)
        return Preferred;
    for (const QColor& Candidate : Alternatives)
        if (Candidate.isValid() && ContrastRatio(Candidate, Background) >= MinTextContrast)
            return Candidate;
    const QColor Black(Qt::black);
    const QColor White(Qt::white);
    return ContrastRatio(Black, Background) >= ContrastRatio(White, Background) ? Black : White;
}

QColor ReadableShadeOf(const QColor& Background, const QColor& Colour) {
    if (!Colour.isValid() || ContrastRatio(Colour, Background) >= MinTextContrast) return Colour;
    // An invalid Preferred leaves only the black-or-white choice, so Towards is whichever of the
    // two contrasts more with Background.
    const QColor Towards = ReadableTextColor(Background, QColor());
    const QColor From = Colour.toRgb();
    // Twenty steps are fine enough that the shade stays close to the colour, and the last one is
    // black or white itself, which always reads.
    constexpr int Steps = 20;
    for (int Step = 1; Step < Steps; ++Step) {
        // Step 5, for example, mixes 5/20 = 25% of the way from Colour towards Towards.
        const double Amount = static_cast<double>(Step) / Steps;
        const QColor Shade = QColor::fromRgbF(
            static_cast<float>(From.redF() + (Towards.redF() - From.redF()) * Amount),
            static_cast<float>(From.greenF() + (Towards.greenF() - From.greenF()) * Amount),
            static_cast<float>(From.blueF() + (Towards.blueF() - From.blueF()) * Amount));
        if (ContrastRatio(Shade, Background) >= MinTextContrast) return Shade;
    }
    return Towards;
}

QColor FocusRingColor(const QColor& Background, const QPalette& Palette) {
    for (const QPalette::ColorRole Role : {QPalette::Highlight, QPalette::WindowText}) {
        const QColor Candidate = Palette.color(QPalette::Active, Role);
        // Highlight is tried before window text, and both are read from the Active colour group.
        if (ContrastRatio(Candidate, Background) >= MinGraphicContrast) return Candidate;
    }
    return ReadableTextColor(Background, QColor());
}

} // namespace lumo
