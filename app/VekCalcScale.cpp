/*
 * Holds the zoom steps as one ascending list that NextZoom and PreviousZoom binary-search, plus
 * the rounding that turns design lengths, rectangles and room into scaled pixels.
 */
#include "VekCalcScale.h"

#include <algorithm>
#include <cmath>

namespace vekcalc {

namespace {

// Must stay ascending: both binary searches below rely on it.
constexpr int Steps[] = {100, 125, 150, 175, 200, 250, 300};
static_assert(Steps[0] == MinZoom && Steps[std::size(Steps) - 1] == MaxZoom);

int Scaled(int Coordinate, double Scale) {
    return static_cast<int>(std::lround(Coordinate * Scale));
}

} // namespace

std::span<const int> ZoomSteps() {
    return Steps;
}

int NextZoom(int Percent) {
    // First step strictly above Percent: 150 gives 175, 160 gives 175, 300 finds none and stays at
    // MaxZoom.
    const auto Above = std::upper_bound(std::begin(Steps), std::end(Steps), Percent);
    return Above == std::end(Steps) ? MaxZoom : *Above;
}

int PreviousZoom(int Percent) {
    // First step not below Percent, so the one before it is strictly below: 160 gives 150, 100
    // stays at MinZoom.
    const auto Below = std::lower_bound(std::begin(Steps), std::end(Steps), Percent);
    return Below == std::begin(Steps) ? MinZoom : *(Below - 1);
}

int ScaledUp(int Length, double Scale) {
    // A hair below the exact product is the product: 225 at 1.75 is 393.75, not 394.000001.
    return static_cast<int>(std::ceil(Length * Scale - 1e-9));
}

QRect ScaledRect(const QRect& Base, double Scale) {
    // Left 10 and width 15 at 1.25 give edges 13 and 31, so width 18.
    const int Left = Scaled(Base.left(), Scale);
    const int Top = Scaled(Base.top(), Scale);
    const int Right = Scaled(Base.left() + Base.width(), Scale);
    const int Bottom = Scaled(Base.top() + Base.height(), Scale);
    return QRect(Left, Top, Right - Left, Bottom - Top);
}

double FittingScale(QSize Room, QSize Design) {
    const double Across = static_cast<double>(Room.width()) / Design.width();
    const double Down = static_cast<double>(Room.height()) / Design.height();
    return std::max(0.0, std::min(Across, Down));
}

} // namespace vekcalc
