// What a screen reader learns of the library's labels. A label is static text named by its
// caption (accelerator marks dropped) that says which control it labels; the control, in turn,
// takes the caption as its name. A URL label is a link, described by the address it opens, with
// a press action that opens it.
#pragma once

namespace lumo {

// Registers these interfaces with Qt, once per process; every label calls it on creation, so
// programs need not.
void InstallLabelAccessibility();

} // namespace lumo
