// What a screen reader learns of the library's combo boxes: a combo box, named by its accessible
// name or the label whose buddy it is, whose value and text are the current item's text, with
// its list (the current item selected) and the edit field of an editable combo as children.
#pragma once

namespace lumo {

// Registers the combo boxes' accessibility with Qt, once per process; every combo box calls it
// on creation, so programs need not.
void InstallComboAccessibility();

} // namespace lumo
