// The flat frames of the library's edits and combo boxes. With a flat colour set the platform's
// 3-D border is switched off and these routines draw the border over the outer pixels of the
// control instead.
#pragma once

#include "LumoColors.h"

class QPainter;
class QRect;

namespace lumo {

class TVekBaseEditColorSet;
class TVekEditColorSet;

// Border rings of an edit over WindowRect (the control's whole rectangle): BorderSize rings in
// the border colour of the state, then one ring in Background so the text area keeps its colour
// up to the border. With LineEdit only the bottom row is drawn, as an underline BorderSize
// pixels high, and the rest of the edge takes the background.
void PaintEditFrame(QPainter& Painter, const QRect& WindowRect, const TVekEditColorSet& ColorSet,
                    bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor Background);

// Border of a combo box over WindowRect: the button's face rings (not in the simple style), the
// outer border, a background ring and the separator line left of the button, which is
// ScrollBarWidth pixels wide. Nothing is drawn when the set keeps the themed combo frame
// (XPThemesCombos while visual themes are active).
void PaintComboFrame(QPainter& Painter, const QRect& WindowRect,
                     const TVekBaseEditColorSet& ColorSet, bool SimpleStyle, int ScrollBarWidth,
                     bool ReadOnly, bool Enabled, bool Focused, bool Hot, TColor Background);

} // namespace lumo
