// The keypad: the table of the window's speed buttons, the buttons made from it, their clicks
// (most of them a key of the key language, so the engine operation is named once, in KeyScript),
// the keys that press them (from the keyboard map) and the fonts, colours and look of the buttons.
#include "VekCalcKeypad.h"

#include "KeyScript.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoMessages.h"
#include "LumoSpinEdit.h"
#include "VekCalcButton.h"
#include "VekCalcData.h"
#include "VekCalcDisplay.h"
#include "VekCalcKeyMap.h"
#include "VekCalcText.h"
#include "VekCalcs.h"
#include "VekTypedKeys.h"

#include <QApplication>
#include <QFrame>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vekcalc {

using namespace lumo;

namespace {

// Keypad layout, in panel pixels.
constexpr int Col30[] = {4, 34, 64, 94, 124, 154, 184};
// Digits and the four operators sit in these columns as 37-pixel buttons, while the function rows
// and the right-hand clearing, constant and memory keys use Col30 with 30-pixel buttons. Col37[3]
// is 117, and 117 plus 37 reaches 154, which is exactly Col30[5], so the two grids meet without
// overlap.
constexpr int Col37[] = {4, 41, 78, 117};
// Most rows are ButtonHeight (28) apart, so buttons touch vertically. R4 to R5 is 30, which leaves
// a 2-pixel gap between the function rows and the digit block.
constexpr int R2 = 31, R3 = 59, R4 = 87, R5 = 117, R6 = 145, R7 = 173, R8 = 201, R9 = 229;
// Every key has this height; KeyDesignRect takes only the left, top and width from the table.
constexpr int ButtonHeight = 28;

// Glyph indices of the keypad and paper-trail buttons.
enum TGlyph {
    // gNone marks rows that show a caption instead. The other values are indices passed to
    // FDM.NewBmps.Icon by CreateKeypad, which only happens for rows whose Caption is nullptr.
    gNone = 0,
    gSqRoot = 2,
    gSquare = 3,
    gReciprocal = 4,
    gPaste = 5,
    gCopy = 6,
    gAbout = 7,
    gOptions = 8,
    gCopyMemory = 11,
    gCopySelected = 12,
    gCopyAll = 13,
    gClearPaper = 22,
    gDivide = 23,
    gMultiply = 24,
    gBackSpace = 25,
    gChangeSign = 26,
    gAdd = 27,
    gSubtract = 28,
    gPi = 29,
    gPower = 30
};

using F = TVekCalcForm;
// These short aliases keep each row of KeypadTable on as few lines as possible.
constexpr TVekKeyPanel Main = TVekKeyPanel::Main;
constexpr TVekKeyPanel Paper = TVekKeyPanel::Paper;
// Digits are bold and auto-repeat while held, because CreateKeypad passes kfRepeat to
// SetRepeatable.
constexpr unsigned Digit = kfBold | kfRepeat;

// The engine operation a row's key names. The rows are fixed text, so a key that is not exactly
// one key of the language is a slip in the table, stopped when the first window is made.
TKeyAction KeyOperation(const char* Key) {
    // ParseKeyToken fills Operations from the key text. A failed parse, or a key that yields zero
    // or several operations, throws. Because CreateKeypad calls this while building each click, a
    // bad row stops window construction instead of producing a button that does the wrong thing.
    std::vector<TKeyAction> Operations;
    if (!ParseKeyToken(Key, Operations) || Operations.size() != 1)
        throw std::logic_error(std::string("Keypad key is not one key of the key language: ") +
                               Key);
    // The single operation is moved out, since the vector is dropped on return.
    return std::move(Operations.front());
}

} // namespace

// The table is static and built on first call. Each row gives the name, panel, left, top, width,
// caption (nullptr means use the glyph), glyph, colour group, hint, font pixel height (0 keeps the
// inherited font), flags, click (a key of the key language or a member handler) and the member
// field that receives the button.
std::span<const TVekKeyDef> TVekCalcForm::KeypadTable() {
    static const TVekKeyDef Table[] = {
        // The paper trail's buttons.
        {"ClearPaperBtn", Paper, 184, 1, 30, nullptr, gClearPaper, btTool,
         "Clear Paper Trail and do an All Clear on the Calculator", 0, 0, &F::ClearPaperBtnClick,
         &F::ClearPaperBtn},
        {"CopySelBtn", Paper, 184, 29, 30, nullptr, gCopySelected, btTool,
         "Copy Selected Item to Clipboard", 0, 0, &F::CopySelBtnClick, &F::CopySelBtn},
        {"CopyAllBtn", Paper, 184, 57, 30, nullptr, gCopyAll, btTool,
         "Copy Paper Trail to Clipboard", 0, 0, &F::CopyAllBtnClick, &F::CopyAllBtn},

        // Row 2: clipboard, (the decimal-places box), info, options and history.
        {"CopyBtn", Main, Col30[0], R2, 30, nullptr, gCopy, btTool,
         "Copy Value as displayed to ClipBoard", 16, kfBold, &F::CopyBtnClick, &F::CopyBtn},
        {"PasteBtn", Main, Col30[1], R2, 30, nullptr, gPaste, btTool, "Paste Value from Clipboard",
         16, kfBold, &F::PasteBtnClick, &F::PasteBtn},
        {"AboutBtn", Main, Col30[4], R2, 30, nullptr, gAbout, btTool, "Info about VekCalc", 16,
         kfBold, nullptr, &F::AboutBtn},
        {"OptionsBtn", Main, Col30[5], R2, 30, nullptr, gOptions, btTool,
         "Options, Constants and Exit", 11, 0, nullptr, &F::OptionsBtn},
        {"HistoryBtn", Main, Col30[6], R2, 30, "", gNone, btTool, "Last 10 Results as displayed",
         11, kfBold | kfDropDown, nullptr, &F::HistoryBtn},

        // Row 3: trigonometry, percent and the modes.
        {"SinBtn", Main, Col30[0], R3, 30, "sin", gNone, btCommon, "Sine of Value", 13, kfBold,
         "sin", &F::SinBtn},
        {"CosBtn", Main, Col30[1], R3, 30, "cos", gNone, btCommon, "Cosine of Value", 13, kfBold,
         "cos", nullptr},
        {"TanBtn", Main, Col30[2], R3, 30, "tan", gNone, btCommon, "Tangent of Value", 13, kfBold,
         "tan", nullptr},
        {"PercentBtn", Main, Col30[3], R3, 30, "%", gNone, btCommon, "x Percent of y", 19, 0, "%",
         nullptr},
        {"RadBtn", Main, Col30[4], R3, 30, "rad", gNone, btTool, "Toggle Radians/Degrees", 13,
         kfBold, &F::RadBtnClick, &F::RadBtn},
        {"InvBtn", Main, Col30[5], R3, 30, "inv", gNone, btTool, "Toggle Inverse Operation", 13,
         kfBold | kfLatch, "inv", &F::InvBtn},
        {"HypBtn", Main, Col30[6], R3, 30, "hyp", gNone, btTool,
         "Toggle Hyperbolic (Trig) Operation", 13, kfBold | kfLatch, "hyp", &F::HypBtn},

        // Row 4: powers, roots and logarithms.
        {"PowerBtn", Main, Col30[0], R4, 30, nullptr, gPower, btCommon, "Raised to the Power of",
         16, kfBold, "^", &F::PowerBtn},
        {"SquareBtn", Main, Col30[1], R4, 30, nullptr, gSquare, btCommon, "Squares the Value", 16,
         kfBold, "x^2", nullptr},
        {"SqRootBtn", Main, Col30[2], R4, 30, nullptr, gSqRoot, btCommon, "Square Roots the Value",
         16, kfBold, "sqrt", nullptr},
        {"InverseBtn", Main, Col30[3], R4, 30, nullptr, gReciprocal, btCommon, "Inverses the Value",
         16, kfBold, "1/x", nullptr},
        {"LogBtn", Main, Col30[4], R4, 30, "log", gNone, btCommon, "Logarithm to Base 10", 13,
         kfBold, "log", nullptr},
        {"LNBtn", Main, Col30[5], R4, 30, "ln", gNone, btCommon, "Natural Logarithm", 13, kfBold,
         "ln", nullptr},
        {"Log2Btn", Main, Col30[6], R4, 30, "lg2", gNone, btCommon, "Logarithm to base 2", 13,
         kfBold, "log2", nullptr},

        // Rows 5 to 9: digits and operators on the left, clearing, constants and memory on the
        // right.
        {"SevenBtn", Main, Col37[0], R5, 37, "7", gNone, btCommon, "", 19, Digit, "7", nullptr},
        {"EightBtn", Main, Col37[1], R5, 37, "8", gNone, btCommon, "", 19, Digit, "8", nullptr},
        {"NineBtn", Main, Col37[2], R5, 37, "9", gNone, btCommon, "", 19, Digit, "9", nullptr},
        {"MultiplyBtn", Main, Col37[3], R5, 37, nullptr, gMultiply, btCommon, "Multiply", 27,
         kfBold | kfSymbol, "*", nullptr},
        {"AllClearBtn", Main, Col30[5], R5, 30, "AC", gNone, btFinish, "All Clear", 13, kfBold,
         &F::AllClearBtnClick, nullptr},
        {"MemoryClearBtn", Main, Col30[6], R5, 30, "MC", gNone, btTool, "Clear Memory", 13, kfBold,
         &F::MemoryClearBtnClick, nullptr},

        {"FourBtn", Main, Col37[0], R6, 37, "4", gNone, btCommon, "", 19, Digit, "4", nullptr},
        {"FiveBtn", Main, Col37[1], R6, 37, "5", gNone, btCommon, "", 19, Digit, "5", nullptr},
        {"SixBtn", Main, Col37[2], R6, 37, "6", gNone, btCommon, "", 19, Digit, "6", nullptr},
        {"DivideBtn", Main, Col37[3], R6, 37, nullptr, gDivide, btCommon, "Divide", 27, 0, "/",
         nullptr},
        {"ClearBtn", Main, Col30[5], R6, 30, "C", gNone, btFinish, "Clear", 16, kfBold, "C",
         &F::ClearBtn},
        {"MemoryAddBtn", Main, Col30[6], R6, 30, "M+", gNone, btTool, "Add To Memory", 13, kfBold,
         &F::MemoryAddBtnClick, nullptr},

        {"OneBtn", Main, Col37[0], R7, 37, "1", gNone, btCommon, "", 19, Digit, "1", nullptr},
        {"TwoBtn", Main, Col37[1], R7, 37, "2", gNone, btCommon, "", 19, Digit, "2", nullptr},
        {"ThreeBtn", Main, Col37[2], R7, 37, "3", gNone, btCommon, "", 19, Digit, "3", nullptr},
        {"AddBtn", Main, Col37[3], R7, 37, nullptr, gAdd, btCommon, "Add", 27, 0, "+", nullptr},
        {"PiBtn", Main, Col30[5], R7, 30, nullptr, gPi, btCommon, "Pi (Constant)", 21,
         kfBold | kfSymbol, "pi", nullptr},
        {"MemorySubtractBtn", Main, Col30[6], R7, 30, "M-", gNone, btTool, "Subtract From Memory",
         13, kfBold, &F::MemorySubtractBtnClick, nullptr},

        {"ZeroBtn", Main, Col37[0], R8, 37, "0", gNone, btCommon, "", 19, Digit, "0", nullptr},
        // Its caption and its key are the system's decimal separator.
        {"PointBtn", Main, Col37[1], R8, 37, ".", gNone, btCommon, "", 19, kfBold, ".",
         &F::PointBtn},
        {"ChangeSignBtn", Main, Col37[2], R8, 37, nullptr, gChangeSign, btCommon, "Change Sign", 19,
         0, "+/-", nullptr},
        {"SubtractBtn", Main, Col37[3], R8, 37, nullptr, gSubtract, btCommon, "Subtract", 24, 0,
         "-", nullptr},
        {"EBtn", Main, Col30[5], R8, 30, "e", gNone, btCommon, "Natural Constant", 19, kfBold, "e",
         nullptr},
        {"MemoryRecall", Main, Col30[6], R8, 30, "MR", gNone, btTool, "Memory Recall", 13, kfBold,
         "MR", nullptr},

        {"LeftBracketBtn", Main, Col37[0], R9, 37, "(", gNone, btCommon, "", 19, kfBold, "(",
         nullptr},
        {"RightBracketBtn", Main, Col37[1], R9, 37, ")", gNone, btCommon, "", 19, kfBold, ")",
         nullptr},
        {"BackSpaceBtn", Main, Col37[2], R9, 37, nullptr, gBackSpace, btFinish, "BackSpace", 21,
         kfBold | kfSymbol, "bs", &F::BackSpaceBtn},
        {"EqualsBtn", Main, Col37[3], R9, 67, "=", gNone, btFinish, "", 27, kfBold,
         &F::EqualsBtnClick, &F::EqualsBtn},
        {"CopyMemoryBtn", Main, Col30[6], R9, 30, nullptr, gCopyMemory, btTool,
         "Copy Memory as Displayed  to ClipBoard", 16, kfBold, &F::CopyMemoryBtnClick, nullptr},
    };
    // The span refers to the static array, so it stays valid for the life of the program.
    return Table;
}

// For example, SevenBtn gives QRect(4, 117, 37, 28), and EqualsBtn gives QRect(117, 229, 67, 28),
// spanning to 184, where CopyMemoryBtn starts.
QRect KeyDesignRect(const TVekKeyDef& Def) {
    return QRect(Def.Left, Def.Top, Def.Width, ButtonHeight);
}

// Buttons are made in table order. The named fields (RadBtn, InvBtn, PowerBtn and others) and
// FKeys are only filled once this has run, so ShowAngleMode, ButtonNamed and the look and keyboard
// methods depend on it.
void TVekCalcForm::CreateKeypad() {
    for (const TVekKeyDef& Def : KeypadTable()) {
        auto* Button = new TVekCalcButton(Def.Panel == TVekKeyPanel::Main ? MainPanel : PaperPanel);
        Button->setObjectName(Def.Name);
        Button->setGeometry(KeyDesignRect(Def));
        Button->SetButtonType(Def.Type);
        // With a height of 0 the button keeps its inherited font. kfSymbol selects the Symbol
        // family, which ApplyFontsAndStyles later leaves unchanged.
        if (Def.FontHeight > 0) {
            QFont Face(Def.Flags & kfSymbol ? "Symbol" : "Arial");
            Face.setPixelSize(Def.FontHeight);
            Face.setBold(Def.Flags & kfBold);
            Button->setFont(Face);
        }
        // Only nullptr selects the glyph. HistoryBtn's empty caption "" still counts as a caption,
        // so it gets no icon.
        if (Def.Caption)
            Button->SetCaption(Def.Caption);
        else
            Button->SetGlyphIcon(FDM.NewBmps.Icon(Def.Glyph));
        // Hint is passed as the plain hint; only the tooltip set below adds the keys.
        Button->SetHint(Def.Hint);
        // The keys show in the tooltip only: the accessible name stays the plain hint. A button
        // without a hint is typed as its face shows.
        const QString Keys = KeysOfButton(Def.Name);
        // *Def.Hint is false for the digit and bracket rows, whose hint is "", so they keep no key
        // tooltip. For example, CopyBtn's tooltip becomes "Copy Value as displayed to ClipBoard
        // (Ctrl+C, Ctrl+Ins)".
        if (*Def.Hint && !Keys.isEmpty())
            Button->setToolTip(QString("%1 (%2)").arg(Def.Hint, Keys));
        // Each flag is applied independently, so a row can combine them, such as kfBold | kfLatch
        // on InvBtn and HypBtn.
        Button->SetRepeatable(Def.Flags & kfRepeat);
        Button->SetLatching(Def.Flags & kfLatch);
        if (Def.Flags & kfDropDown) Button->SetDropDownArrow(true);
        std::function<void()> Click;
        // A key row is parsed once here, and the resulting operation is captured by value. A
        // handler row calls the member function through its pointer. Rows with neither, namely
        // AboutBtn, OptionsBtn and HistoryBtn, get no clicked connection here.
        if (Def.Click.Key)
            Click = [this, Operation = KeyOperation(Def.Click.Key)] { Operation(*FEngine); };
        else if (const auto Handler = Def.Click.Handler)
            Click = [this, Handler] { (this->*Handler)(); };
        if (Click) {
            // Only EMathError is caught and shown; any other exception propagates out of the slot.
            connect(Button, &QAbstractButton::clicked, this, [this, Click] {
                // Two engine steps are unguarded (memory overflow, unary percent); their fault
                // is shown as the program shows any fault that reaches it.
                try {
                    Click();
                } catch (const EMathError& E) {
                    ShowErrorMessage(QString::fromUtf8(E.what()));
                }
            });
        }
        // The member pointer stores the button in its named field, for example &F::RadBtn sets
        // RadBtn.
        if (Def.Field) this->*Def.Field = Button;
        // FKeys keeps table order. ButtonNamed, ApplyButtonColours and ApplyFontsAndStyles all
        // walk it.
        FKeys.push_back(Button);
    }
}

// This is a linear search by object name that returns the first match. A null Name lets the
// callers pass the key-map lookups straight in, since those return nullptr for unbound keys.
TVekCalcButton* TVekCalcForm::ButtonNamed(const char* Name) const {
    if (Name == nullptr) return nullptr;
    for (TVekCalcButton* Button : FKeys)
        if (Button->objectName() == QLatin1String(Name)) return Button;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Clicks that do more than one engine call

void TVekCalcForm::EqualsBtnClick() {
    // The display caption is read only after Equals has run. MRU.Add then drops it if it is empty,
    // not a result or contains a line break, and fires the change event when the list changes.
    FEngine->Equals();
    MRU.Add(ValueDisplay->Caption());
}

void TVekCalcForm::AllClearBtnClick() {
    // The separator is added after the clear, so the paper trail marks where the new calculation
    // begins.
    FEngine->AllClear();
    FEngine->AddPaperTrailSeparator();
}

void TVekCalcForm::MemoryClearBtnClick() {
    // The memory display is refreshed after each memory operation, since these handlers do it
    // themselves rather than the engine.
    FEngine->MemoryClear();
    RefreshMemoryDisplay();
}

void TVekCalcForm::MemoryAddBtnClick() {
    FEngine->MemoryAdd();
    RefreshMemoryDisplay();
}

void TVekCalcForm::MemorySubtractBtnClick() {
    FEngine->MemorySubtract();
    RefreshMemoryDisplay();
}

void TVekCalcForm::RadBtnClick() {
    // The engine advances to the next mode; ShowAngleMode reads the text back instead of tracking
    // the mode here.
    FEngine->NextAngleMode();
    ShowAngleMode();
}

void TVekCalcForm::ShowAngleMode() {
    const std::string Mode = FEngine->GetAngleModeText();
    RadBtn->SetCaption(ToQ(Mode));
    // The caption's three letters are read as a word; the hint ("Toggle Radians/Degrees")
    // stays the description.
    const QString Word = Mode == "rad" ? "radians" : Mode == "gra" ? "grads" : "degrees";
    RadBtn->setAccessibleName("Angle mode: " + Word);
}

// ---------------------------------------------------------------------------------------------
// Look

void TVekCalcForm::ApplyButtonColours(int ButtonType, TColor Colour, TColor FontColour) {
    // Only buttons of the given colour group change. SetAdaptFontColor follows from whether
    // TextColourAdapts accepts the chosen font colour.
    for (TVekCalcButton* Button : FKeys) {
        if (Button->ButtonType() != ButtonType) continue;
        Button->SetColor(Colour);
        Button->SetFontColor(FontColour);
        Button->SetAdaptFontColor(TextColourAdapts(FontColour));
    }
    // The decimal-places box sits among the tool buttons in row 2, so it takes the tool colours
    // too.
    if (ButtonType == btTool) {
        DPSpin->SetColor(Colour);
        DPSpin->SetFontColor(FontColour);
    }
}

void TVekCalcForm::ApplyFontsAndStyles() {
    for (TVekCalcButton* Button : FKeys) {
        // Only main-panel buttons follow DispFont, and Symbol faces are skipped. Copying the
        // existing font keeps each button's pixel size and boldness.
        if (Button->parentWidget() == MainPanel) {
            if (Button->font().family() != "Symbol" &&
                Button->font().family() != FSettings.DispFont) {
                QFont Face = Button->font();
                Face.setFamily(FSettings.DispFont);
                Button->setFont(Face);
            }
            Button->SetSunkenFont(FSettings.SunkenFont);
        }
        Button->SetThemed(FSettings.XPButtons);
    }
    // A DispFontSize of zero or below falls back to 10 points.
    QFont Display(FSettings.DispFont, FSettings.DispFontSize > 0 ? FSettings.DispFontSize : 10);
    Display.setBold(true);
    DPSpin->setFont(Display);
    ValueDisplay->setFont(Display);
    MemoryDisplay->setFont(Display);
}

// ---------------------------------------------------------------------------------------------
// Keyboard

void TVekCalcForm::PressButton(TVekCalcButton* Button) {
    // This goes through the button's own Click, so a keyboard press reaches the same handler as a
    // mouse click.
    Button->Click();
}

void TVekCalcForm::PressButtonFromKeyboard(TVekCalcButton* Button) {
    // A menu opened by a key is ready for the arrow keys and Enter at once.
    if (Button == AboutBtn)
        DropDownMenu(AboutBtn, InfoPM, true);
    else if (Button == OptionsBtn)
        DropDownMenu(OptionsBtn, OptionsPM, true);
    else if (Button == HistoryBtn)
        OpenHistoryMenu(true);
    else
        PressButton(Button);
}

bool TVekCalcForm::FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers) {
    // The flag is cleared on every key down and set only by a keypad decimal key. For example,
    // with '.' as thousands separator and ',' as decimal, keypad '.' enters a decimal point here,
    // and the FormKeyPress that follows skips ThousandSepKey.
    FNumPadDecimal = false;
    // Zoom keys are checked first, so they win over any binding.
    if (ZoomKey(Key, Modifiers)) return true;
    // Only Shift, Ctrl, Alt and Meta are kept, so the lookup below requires an exact match of
    // these.
    const Qt::KeyboardModifiers Shifts =
        Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Either keypad key enters the decimal point, whichever the layout puts there.
    if ((Modifiers & Qt::KeypadModifier) && (Key == Qt::Key_Period || Key == Qt::Key_Comma)) {
        FEngine->EnterDecimalPoint();
        FNumPadDecimal = true;
        return true;
    }
    // Delete clears whatever modifiers are held.
    if (Key == Qt::Key_Delete) {
        FEngine->Clear();
        return true;
    }
    // For example, Ctrl+M presses MemoryAddBtn. Single-character rows such as "S" have no
    // combination, so plain typed keys are left to FormKeyPress.
    if (TVekCalcButton* Button = ButtonNamed(ButtonForKeyCombination(Key, Shifts))) {
        PressButtonFromKeyboard(Button);
        return true;
    }
    // Ctrl+X has no row in the keyboard map and closes the window directly.
    if (Shifts == Qt::ControlModifier) {
        switch (Key) {
        case Qt::Key_X:
            close();
            return true;
        default:
            return false;
        }
    }
    // Returning false leaves the key for normal handling.
    return false;
}

void TVekCalcForm::FormKeyPress(const QString& Text) {
    // Text of any other length, including empty, is ignored.
    if (Text.size() != 1) return;
    // '@' presses inv and then ^, which gives the y-th root of x.
    if (Text[0] == '@') {
        // The y-th root of x.
        PressButton(InvBtn);
        PressButton(PowerBtn);
    } else if (TVekCalcButton* Button = ButtonNamed(ButtonForTypedKey(Text[0]))) {
        PressButton(Button);
    }

    // The separators are checked after the key-map lookup, and the decimal separator always takes
    // precedence over the thousands separator.
    if (Text == CharText(DecimalSeparator))
        PressButton(PointBtn);
    else if (!FNumPadDecimal && Text == CharText(ThousandSeparator))
        ThousandSepKey();
}

void TVekCalcForm::ThousandSepKey() {
    // The handling is delegated to the shared helper, which works on the engine directly.
    lumo::PressThousandSeparatorKey(*FEngine);
}

} // namespace vekcalc
