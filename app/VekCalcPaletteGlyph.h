// A glyph on a plain push button (the options dialog's), drawn in the button's own text colour and
// drawn again whenever its palette changes, so it reads on a light or a dark desktop alike.
#pragma once

class QAbstractButton;

namespace vekcalc {

// Gives Button the glyph list's entry Index as its icon, in the palette's button text (its
// disabled variant while disabled), and keeps it in step with the palette from now on.
void SetPaletteGlyph(QAbstractButton& Button, int Index);

} // namespace vekcalc
