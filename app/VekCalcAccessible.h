// What a screen reader learns of the calculator window's own widgets. The window is a frame
// named by its title; the paper trail is a list whose items are its written lines, every
// selected one reported; each display is named by what it shows and the text it shows ("Current
// Value 80.00"), with that text as its value and its number as a value interface's; a keypad
// button's action is its click.
#pragma once

namespace vekcalc {

// Registers these interfaces with Qt, once per process; the paper trail, the displays and the
// keypad buttons call it on creation, so programs need not.
void InstallCalcAccessibility();

} // namespace vekcalc
