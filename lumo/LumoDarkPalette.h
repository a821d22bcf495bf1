// A dark palette as dark desktop themes make it, for the component gallery's --dark look and the
// tests that check every text stays readable on it.
#pragma once

#include <QColor>
#include <QPalette>

namespace lumo {

// Dark faces and bases, light texts, a blue highlight, and muted grey texts in the disabled group.
inline QPalette DarkDesktopPalette() {
    // Light, midlight, dark, mid and shadow derived from the dark button face.
    QPalette P(QColor(60, 60, 60), QColor(45, 45, 45));
    P.setColor(QPalette::WindowText, QColor(230, 230, 230));
    P.setColor(QPalette::Base, QColor(30, 30, 30));
    P.setColor(QPalette::AlternateBase, QColor(50, 50, 50));
    P.setColor(QPalette::Text, QColor(230, 230, 230));
    P.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    P.setColor(QPalette::BrightText, Qt::white);
    P.setColor(QPalette::Highlight, QColor(42, 130, 218));
    P.setColor(QPalette::HighlightedText, Qt::white);
    P.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    P.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    P.setColor(QPalette::Link, QColor(90, 160, 240));
    P.setColor(QPalette::PlaceholderText, QColor(150, 150, 150));
    for (const QPalette::ColorRole Role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        P.setColor(QPalette::Disabled, Role, QColor(128, 128, 128));
    P.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    P.setColor(QPalette::Disabled, QPalette::Base, QColor(45, 45, 45));
    return P;
}

} // namespace lumo
