// The keypad as one table: every speed button of the calculator window with its place, face,
// colour group, hint, font and what its click does. The window builds its buttons
// from the rows; the keys that press them are in the keyboard map (VekCalcKeyMap.h).
#pragma once

#include <QRect>

#include <cstddef>

namespace vekcalc {

class TVekCalcButton;
class TVekCalcForm;

// The colour group of a button (its ButtonType), set from the settings.
enum TVekButtonType : int {
    btCommon = 1, // digits, operators and functions
    btFinish = 2, // clearing and finishing keys
    btTool = 3,   // memory, mode and tool keys, and the paper trail's buttons
};

// The panel a button lies on.
enum class TVekKeyPanel { Main, Paper };

// How a button's face is lettered and how it behaves.
enum TVekKeyFlag : unsigned {
    kfBold = 1,
    kfSymbol = 2,   // keeps the "Symbol" font whatever the display font is
    kfRepeat = 4,   // clicks repeatedly while held down
    kfLatch = 8,    // stays down after a click and comes up with the next one
    kfDropDown = 16 // shows an arrow: the button opens a menu
};

// What a click does: the engine operation of a key of the key language (KeyScript.h: "+",
// "sqrt", "7"), so the button and the key it stands for name one operation in one table; or the
// window's handler, for a button that does more than call the engine; or nothing (nullptr), for
// a button the window gives a menu.
struct TVekKeyClick {
    constexpr TVekKeyClick(std::nullptr_t) {}
    constexpr TVekKeyClick(const char* EngineKey) : Key(EngineKey) {}
    constexpr TVekKeyClick(void (TVekCalcForm::*WindowHandler)()) : Handler(WindowHandler) {}

    const char* Key = nullptr;
    void (TVekCalcForm::*Handler)() = nullptr;
};

struct TVekKeyDef {
    const char* Name; // object name, as the window's layout names the button
    TVekKeyPanel Panel;
    int Left;
    int Top;
    int Width;
    const char* Caption; // nullptr when the face is the glyph
    int Glyph;           // entry of the glyph list
    TVekButtonType Type;
    const char* Hint; // "" for none
    int FontHeight;   // in pixels; 0 keeps the panel's font
    unsigned Flags;   // TVekKeyFlag values
    TVekKeyClick Click;
    TVekCalcButton* TVekCalcForm::*Field; // the window's field for the button, or nullptr
};

// Where a button lies on its panel at 100 %, in design pixels; the window scales it.
QRect KeyDesignRect(const TVekKeyDef& Def);

} // namespace vekcalc
