// Helpers of the check box and check group tests: an event log and reading painted pixels back.
// The controls are drawn in the look the options dialog's controller gives them
// (lumo::ApplyMainControllerStyle).
#pragma once

#include "LumoQtColors.h"

#include <QCursor>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

namespace checktest {

// Event names in the order they were raised.
struct TEventLog {
    std::vector<std::string> Names;
    auto Recorder(const char* Name) {
        return [this, Name](QObject*) { Names.emplace_back(Name); };
    }
};

// Puts the pointer where no test window is, so a window shown next finds no control hot.
inline void MovePointerAway() {
    QCursor::setPos(QPoint(790, 590));
}

inline QImage Snapshot(QWidget& W) {
    return W.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor Palette(lumo::TColor C) {
    return lumo::ColorToQColor(C);
}

inline int Distance(const QColor& A, const QColor& B) {
    return std::abs(A.red() - B.red()) + std::abs(A.green() - B.green()) +
           std::abs(A.blue() - B.blue());
}

// The pixel of Area that differs most from Background: the core of the text drawn there.
inline QColor Ink(const QImage& Image, const QRect& Area, const QColor& Background) {
    QColor Best = Background;
    int BestDistance = -1;
    const QRect R = Area.intersected(Image.rect());
    for (int Y = R.top(); Y <= R.bottom(); ++Y)
        for (int X = R.left(); X <= R.right(); ++X) {
            const QColor C = Image.pixelColor(X, Y);
            if (Distance(C, Background) > BestDistance) {
                BestDistance = Distance(C, Background);
                Best = C;
            }
        }
    return Best;
}

// The rightmost column of Area holding a pixel unlike Background, or -1.
inline int RightmostInk(const QImage& Image, const QRect& Area, const QColor& Background) {
    const QRect R = Area.intersected(Image.rect());
    for (int X = R.right(); X >= R.left(); --X)
        for (int Y = R.top(); Y <= R.bottom(); ++Y)
            if (Distance(Image.pixelColor(X, Y), Background) > 60) return X;
    return -1;
}

} // namespace checktest
