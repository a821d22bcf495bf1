// Texts cross between the engine, the settings store and Qt in the system's 8-bit encoding.
#pragma once

#include <QString>

#include <string>

namespace vekcalc {

inline QString ToQ(const std::string& Text) {
    return QString::fromLocal8Bit(Text);
}

inline std::string FromQ(const QString& Text) {
    return Text.toLocal8Bit().toStdString();
}

inline QString CharText(char C) {
    return QString::fromLocal8Bit(&C, 1);
}

} // namespace vekcalc
