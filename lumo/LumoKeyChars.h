// The characters the library's check box and group box react to, and how a Qt key press maps
// onto them.
#pragma once

#include <QChar>
#include <QKeyEvent>
#include <QString>

namespace lumo {

inline constexpr char16_t ChBackspace = 8;
inline constexpr char16_t ChEnter = 13;
inline constexpr char16_t ChCtrlN = 14;
inline constexpr char16_t ChEscape = 27;
inline constexpr char16_t ChSpace = 32;

// The character a key press types, as the desktop's character message carries it: Ctrl with a
// letter gives its control code (Ctrl+N is 14), Enter, Esc and Backspace theirs; QChar() when
// the key types nothing.
inline QChar TypedChar(const QKeyEvent& E) {
    const Qt::KeyboardModifiers M = E.modifiers();
    const bool Ctrl = (M & Qt::ControlModifier) && !(M & Qt::AltModifier);
    const int K = E.key();
    if (Ctrl && K >= Qt::Key_A && K <= Qt::Key_Z) return QChar(char16_t(K - Qt::Key_A + 1));
    if (K == Qt::Key_Return || K == Qt::Key_Enter) return QChar(ChEnter);
    if (K == Qt::Key_Escape) return QChar(ChEscape);
    if (K == Qt::Key_Backspace) return QChar(ChBackspace);
    const QString T = E.text();
    if (T.isEmpty() || Ctrl) return QChar();
    return T.at(0);
}

} // namespace lumo
