#include "VekCalcPaletteGlyph.h"

#include "VekCalcGlyphs.h"

#include <QAbstractButton>
#include <QEvent>
#include <QObject>

namespace vekcalc {

namespace {

// Lives as the button's child, so it goes with the button.
class TPaletteGlyph : public QObject {
public:
    TPaletteGlyph(QAbstractButton& Button, int Index)
        : QObject(&Button), FButton(Button), FIndex(Index) {
        Button.installEventFilter(this);
        Redraw();
    }

    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // By the time the button hears of the change, its palette already is the new one.
        if (Watched == &FButton && Event->type() == QEvent::PaletteChange) Redraw();
        return false;
    }

private:
    void Redraw() { FButton.setIcon(TVekGlyphList().Icon(FIndex, FButton.palette())); }

    QAbstractButton& FButton;
    int FIndex;
};

} // namespace

void SetPaletteGlyph(QAbstractButton& Button, int Index) {
    new TPaletteGlyph(Button, Index);
}

} // namespace vekcalc
