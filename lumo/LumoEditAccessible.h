// What a screen reader learns of the library's edits, spin edit and panels. An edit is editable
// text whose value is the text it shows, named by its accessible name, the label whose buddy it
// is, or (inside a spin edit) the spin edit's name. A spin edit is a spin box with a numeric
// value and "Increase" and "Decrease" buttons; a panel is a pane named by its caption.
#pragma once

namespace lumo {

// Registers these interfaces with Qt, once per process; the edits and panels call it on
// creation, so programs need not.
void InstallEditAccessibility();

} // namespace lumo
