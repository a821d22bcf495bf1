// How the window's layout grows: the zoom steps the keyboard moves through, and the scale that
// turns the keypad's design coordinates (drawn for a 225-pixel-wide window) into pixels.
#pragma once

#include <QRect>
#include <QSize>

#include <span>

namespace vekcalc {

// The zoom levels, in percent, smallest first; 100 is the design size.
std::span<const int> ZoomSteps();
inline constexpr int MinZoom = 100;
inline constexpr int MaxZoom = 300;

// The step above or below Percent (which need not be a step itself), or the last one reached.
int NextZoom(int Percent);
int PreviousZoom(int Percent);

// A design length at Scale, rounded up, so that a size scaled by the zoom never falls short of
// what the zoom promises.
int ScaledUp(int Length, double Scale);

// Base at Scale, with each edge scaled on its own: rectangles that touch in the design still
// touch when scaled, and never overlap.
QRect ScaledRect(const QRect& Base, double Scale);

// The largest scale at which a design of size Design fits into Room (never below zero).
double FittingScale(QSize Room, QSize Design);

} // namespace vekcalc
