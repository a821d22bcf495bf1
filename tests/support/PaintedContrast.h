// Readability measured on painted pixels, as a person sees them: the background of an area is
// its commonest colour and the ink is the pixel that contrasts most with it (the core of a glyph
// stroke, or a line drawn in one colour).
#pragma once

#include "LumoContrast.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <map>

namespace testsupport {

inline QColor CommonestColour(const QImage& Image, const QRect& Area) {
    std::map<QRgb, int> Counts;
    const QRect R = Area.intersected(Image.rect());
    for (int Y = R.top(); Y <= R.bottom(); ++Y)
        for (int X = R.left(); X <= R.right(); ++X)
            ++Counts[Image.pixel(X, Y)];
    QRgb Best = 0;
    int Most = 0;
    for (const auto& [Rgb, Count] : Counts)
        if (Count > Most) {
            Best = Rgb;
            Most = Count;
        }
    return QColor::fromRgb(Best);
}

// The contrast of Area's strongest ink against Background; 1 where nothing is drawn.
inline double InkContrast(const QImage& Image, const QRect& Area, const QColor& Background) {
    double Best = 1.0;
    const QRect R = Area.intersected(Image.rect());
    for (int Y = R.top(); Y <= R.bottom(); ++Y)
        for (int X = R.left(); X <= R.right(); ++X)
            Best = std::max(Best, lumo::ContrastRatio(Image.pixelColor(X, Y), Background));
    return Best;
}

// The same against Area's own commonest colour.
inline double InkContrast(const QImage& Image, const QRect& Area) {
    return InkContrast(Image, Area, CommonestColour(Image, Area));
}

} // namespace testsupport
