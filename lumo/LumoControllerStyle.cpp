/*
 * Writes one fixed set of colours, font styles and options into a controller's complete colour
 * set. The two public functions share ApplySharedStyle and then differ only in the item font
 * styles or the group frame style. ApplySharedStyle opens a BeginUpdate that it leaves open, so
 * each caller must finish with EndUpdate.
 */
#include "LumoControllerStyle.h"

#include "LumoColorSets.h"
#include "LumoUICtrl.h"

namespace lumo {

namespace {

void ApplySharedStyle(TVekUICtrl& Ctrl) {
    TVekCompleteColorSet& Set = *Ctrl.ColorSet();
    Set.BeginUpdate();
    Set.SetFlat(true);
    Set.SetHotTracking(true);
    Set.SetShowFocus(true);
    Set.SetBorderColor(clHighlight);
    Set.SetBorderFocusColor(clHotLight);
    Set.SetBorderHotColor(clHotLight);
    Set.SetHotColor(clAqua);
    Set.SetHotSpecialColor(clBlack);
    Set.SetXPThemesCombos(true);
    Set.SetBoxFrameColor(clHighlight);
    Set.SetBoxFrameFocusColor(clHotLight);
    Set.SetBoxFrameHotColor(clHotLight);
    Set.SetItemFocusColor(clHotLight);
    Set.SetItemHotColor(clHotLight);
    Set.SetHeadingFontStyle(fsBold);
    Set.SetHeadingFocusFontStyle(fsBold);
    Set.SetHeadingHotFontStyle(fsBold);
    // The store section and the null text are set on the controller itself, not on its colour set.
    Ctrl.SetStoreSection("Defaults");
    Ctrl.SetNullStr("<empty>");
}

} // namespace

void ApplyMainControllerStyle(TVekUICtrl& Ctrl) {
    ApplySharedStyle(Ctrl);
    TVekCompleteColorSet& Set = *Ctrl.ColorSet();
    Set.SetItemRWFontStyle(fsBold);
    Set.SetItemROFontStyle(fsBold);
    Set.SetItemFocusFontStyle(fsBold);
    Set.SetItemHotFontStyle(fsBold);
    Set.EndUpdate();
}

void ApplyGroupControllerStyle(TVekUICtrl& Ctrl) {
    ApplySharedStyle(Ctrl);
    Ctrl.ColorSet()->SetGroupFrameStyle(TVekGroupFrameStyle::egfsRound);
    // Closes the update that ApplySharedStyle opened.
    Ctrl.ColorSet()->EndUpdate();
}

} // namespace lumo
