// What screen readers learn of the check box, the check group's items and the group boxes:
// check boxes report checked, unchecked or mixed, read-only and disabled and offer a toggle
// action; group boxes are groupings named by their heading.
#pragma once

class QWidget;

namespace lumo {

// Installs the accessibility factory for these controls; later calls do nothing. Their
// constructors call it, so a program need not.
void InstallCheckAccessibility();

// Tell assistive technology that a box's checked, read-only or enabled state changed, or that
// a caption changed.
void NotifyCheckStateChanged(QWidget* Control);
void NotifyCheckNameChanged(QWidget* Control);

} // namespace lumo
