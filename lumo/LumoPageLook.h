// The tab look of the options dialog and the product information window.
#pragma once

class QTabWidget;

namespace lumo {

class TVekUICtrl;

// Verdana tabs in the window-text colour; the tab under the mouse in the hot-light colour when
// the controller's colour set tracks hot states, and the active tab bold in the hot-light colour.
// Each colour is shaded where needed to read on what the tabs are painted on.
void SetupPageControl(QTabWidget* PC, const TVekUICtrl& UICtrl);

} // namespace lumo
