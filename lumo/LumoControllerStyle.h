// The look of the calculator's two UI controllers: the options dialog's controls use the first,
// the decimal-places box and the dialog's check group the second; the gallery shows them too.
#pragma once

namespace lumo {

class TVekUICtrl;

// The colour-set values and options of the main controller.
void ApplyMainControllerStyle(TVekUICtrl& Ctrl);

// The same, except that item captions are not bold and group frames are round.
void ApplyGroupControllerStyle(TVekUICtrl& Ctrl);

} // namespace lumo
