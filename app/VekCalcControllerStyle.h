// The look the calculator gives its two UI controllers: the options dialog's controls use the
// first, the decimal-places box and the dialog's check group the second.
#pragma once

namespace lumo {
class TVekUICtrl;
}

namespace vekcalc {

// The colour-set values and options of the main controller.
void ApplyMainControllerStyle(lumo::TVekUICtrl& Ctrl);

// The same, except that item captions are not bold and group frames are round.
void ApplyGroupControllerStyle(lumo::TVekUICtrl& Ctrl);

} // namespace vekcalc
