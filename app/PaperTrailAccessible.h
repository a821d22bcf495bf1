// The paper trail as a screen reader reads it: a list whose items are the written lines, and
// which answers a one-column table's selection calls so that a reader learns every selected
// line (the Qt this builds on has no selection interface of its own). The filler lines a
// cleared trail starts with only push the first lines to the bottom, so a reader never meets
// them.
#pragma once

class QAccessibleInterface;

namespace vekcalc {

class TPaperTrailList;

QAccessibleInterface* CreatePaperTrailAccessible(TPaperTrailList* List);

} // namespace vekcalc
