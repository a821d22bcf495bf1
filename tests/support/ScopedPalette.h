// The desktop look a test runs under: the Fusion style with a light or a dark palette, set on
// the application as a desktop theme would set it, and the previous look put back afterwards.
#pragma once

#include "LumoDarkPalette.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <string>

namespace testsupport {

enum class TDesktopLook { Light, Dark };

inline std::string LookName(TDesktopLook Look) {
    return Look == TDesktopLook::Dark ? "Dark" : "Light";
}

class ScopedPalette {
public:
    explicit ScopedPalette(TDesktopLook Look)
        : FStyle(QApplication::style()->name()), FPalette(QApplication::palette()) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(Look == TDesktopLook::Dark
                                     ? lumo::DarkDesktopPalette()
                                     : QApplication::style()->standardPalette());
    }
    ~ScopedPalette() {
        QApplication::setStyle(QStyleFactory::create(FStyle));
        QApplication::setPalette(FPalette);
    }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;

private:
    QString FStyle;
    QPalette FPalette;
};

} // namespace testsupport
