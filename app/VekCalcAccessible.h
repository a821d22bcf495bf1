// What a screen reader learns of the calculator window's own widgets. The paper trail is a list
// whose items are its lines; each display is named by what it shows and the text it shows
// ("Current Value 80.00"), with that text as its value.
#pragma once

namespace vekcalc {

// Registers these interfaces with Qt, once per process; the paper trail and the displays call it
// on creation, so programs need not.
void InstallCalcAccessibility();

} // namespace vekcalc
