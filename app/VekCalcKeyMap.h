// The keyboard map: one row per key, naming the keypad button it presses. The window's key
// handling, the buttons' hints and the --help listing are made from it, and the tests hold the
// read-me to it, so a key is written down once.
#pragma once

#include <QString>
#include <Qt>

#include <span>

namespace vekcalc {

struct TVekKeyBinding {
    // The key as the user reads it. One character is a typed character, upper and lower case
    // alike ("S", "*"); "Enter" and "Backspace" are the characters those keys type. Anything
    // else is a key combination in Qt's portable notation ("Esc", "Ctrl+M", "Alt+I").
    const char* Key;
    const char* Button; // the object name of the button it presses
};

std::span<const TVekKeyBinding> KeyMap();

// The button a typed character presses, or nullptr. Matched by the character rather than the
// key, so that "*" or "^" works wherever the keyboard layout puts it.
const char* ButtonForTypedKey(QChar Typed);

// The button a key combination presses, or nullptr. The modifiers must match exactly: Ctrl+M
// is not Ctrl+Shift+M. The keypad modifier is ignored.
const char* ButtonForKeyCombination(int Key, Qt::KeyboardModifiers Modifiers);

// The keys of one button as its hint names them ("Ctrl+C, Ctrl+Ins"); empty when it has none.
QString KeysOfButton(const QString& Button);

} // namespace vekcalc
