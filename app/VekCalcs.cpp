#include "VekCalcs.h"

#include "DesktopServices.h"
#include "LumoColorSets.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoMessages.h"
#include "LumoPanel.h"
#include "LumoQtColors.h"
#include "LumoSpinEdit.h"
#include "LumoSystem.h"
#include "PaperTrailList.h"
#include "VekCalcButton.h"
#include "VekCalcData.h"
#include "VekCalcDisplay.h"
#include "VekCalcHints.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSystemTrayIcon>

namespace vekcalc {

using namespace lumo;

namespace {

const char* const ProgramCaption = "VekCalc 7.2.0";

// Texts cross between the engine and Qt in the system's 8-bit encoding.
QString ToQ(const std::string& Text) {
    return QString::fromLocal8Bit(Text);
}
std::string FromQ(const QString& Text) {
    return Text.toLocal8Bit().toStdString();
}

QString CharText(char C) {
    return QString::fromLocal8Bit(&C, 1);
}

// The character a key types for the keyboard map. A key held with Ctrl, Alt or Meta is a
// shortcut and types nothing, although some platforms still report its plain letter (Ctrl+C as
// "c" would clear the entry, Ctrl+X multiply). Ctrl and Alt together stand for AltGr on some
// keyboards, which types characters such as "@".
QString TypedText(const QKeyEvent& Key) {
    const Qt::KeyboardModifiers Held = Key.modifiers();
    const bool AltGr = (Held & Qt::ControlModifier) && (Held & Qt::AltModifier);
    if (!AltGr && (Held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return QString();
    return Key.text();
}

// Keypad layout, in MainPanel pixels.
constexpr int Col30[] = {4, 34, 64, 94, 124, 154, 184};
constexpr int Col37[] = {4, 41, 78, 117};
constexpr int ButtonHeight = 28;

// Glyph indices of the keypad and paper-trail buttons.
enum TGlyph {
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

} // namespace

TVekCalcForm::TVekCalcForm(TVekCalcDM& DataModule, QWidget* Parent)
    : QWidget(Parent), FDM(DataModule) {
    setObjectName("VekCalcForm");
    setWindowIcon(ProgramIcon());
    setFont(QFont("Verdana", 8));
    FHints = new TVekHintSettings(this);
    CreatePanels();
    CreatePaperArea();
    CreateKeypad();
    CreateMenus();
    qApp->installEventFilter(this);

    // The history loads itself just before the window's creation handler runs.
    MRU.Load(FDM.RegCtrl.IniFile);
    FormCreate();
}

TVekCalcForm::~TVekCalcForm() {
    qApp->removeEventFilter(this);
    FormDestroy();
}

// ---------------------------------------------------------------------------------------------
// Layout

void TVekCalcForm::CreatePanels() {
    CalcPanel = new TVekCustomPanel(this);
    CalcPanel->setObjectName("CalcPanel");
    CalcPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    CalcPanel->setLineWidth(2);
    CalcPanel->setFocusPolicy(Qt::StrongFocus);
    CalcPanel->setAutoFillBackground(true);
    QFont PanelFont("Arial");
    PanelFont.setPixelSize(11);
    PanelFont.setBold(true);
    CalcPanel->setFont(PanelFont);

    PaperPanel = new QFrame(CalcPanel);
    PaperPanel->setObjectName("PaperPanel");
    MainPanel = new QFrame(CalcPanel);
    MainPanel->setObjectName("MainPanel");
}

void TVekCalcForm::CreatePaperArea() {
    LB = new TPaperTrailList(PaperPanel);
    LB->setObjectName("LB");
    QFont PaperFont("Arial");
    PaperFont.setBold(true);
    LB->setFont(PaperFont);
    LB->setGeometry(3, 1, 178, 130);

    auto AddPaperButton = [this](const char* Name, int Top, int Glyph, const QString& Hint,
                                 void (TVekCalcForm::*Click)()) {
        auto* Button = new TVekCalcButton(PaperPanel);
        Button->setObjectName(Name);
        Button->setGeometry(184, Top, 30, ButtonHeight);
        Button->SetButtonType(3);
        Button->SetGlyphIcon(FDM.NewBmps.Icon(Glyph));
        Button->SetHint(Hint);
        if (Click)
            connect(Button, &QAbstractButton::clicked, this, [this, Click] { (this->*Click)(); });
        FButtons[Name] = Button;
        return Button;
    };
    ClearPaperBtn = AddPaperButton("ClearPaperBtn", 1, gClearPaper,
                                   "Clear Paper Trail and do an All Clear on the Calculator",
                                   &TVekCalcForm::ClearPaperBtnClick);
    CopySelBtn =
        AddPaperButton("CopySelBtn", 29, gCopySelected, "Copy Selected Item to Clipboard", nullptr);
    connect(CopySelBtn, &QAbstractButton::clicked, LB, [this] { LB->CopySelected(); });
    CopyAllBtn =
        AddPaperButton("CopyAllBtn", 57, gCopyAll, "Copy Paper Trail to Clipboard", nullptr);
    connect(CopyAllBtn, &QAbstractButton::clicked, LB, [this] { LB->CopyAll(); });
}

namespace {

struct TKeyLayout {
    const char* Name;
    int Left;
    int Top;
    int Width;
    int Type;
    const char* Caption; // nullptr for a glyph face
    int Glyph;
    const char* Hint; // "" for none
    int FontHeight;
    bool Bold;
    bool Symbol; // keeps the "Symbol" font whatever the display font is
};

constexpr int R2 = 31, R3 = 59, R4 = 87, R5 = 117, R6 = 145, R7 = 173, R8 = 201, R9 = 229;

// Every keypad button on MainPanel, in the window's layout.
const TKeyLayout KeypadLayout[] = {
    {"CopyBtn", Col30[0], R2, 30, 3, nullptr, gCopy, "Copy Value as displayed to ClipBoard", 16,
     true, false},
    {"PasteBtn", Col30[1], R2, 30, 3, nullptr, gPaste, "Paste Value from Clipboard", 16, true,
     false},
    {"AboutBtn", Col30[4], R2, 30, 3, nullptr, gAbout, "Info about VekCalc", 16, true, false},
    {"OptionsBtn", Col30[5], R2, 30, 3, nullptr, gOptions, "Options, Constants and Exit", 11, false,
     false},
    {"HistoryBtn", Col30[6], R2, 30, 3, "", 0, "Last 10 Results as displayed", 11, true, false},
    {"SinBtn", Col30[0], R3, 30, 1, "sin", 0, "Sine of Value", 13, true, false},
    {"CosBtn", Col30[1], R3, 30, 1, "cos", 0, "Cosine of Value", 13, true, false},
    {"TanBtn", Col30[2], R3, 30, 1, "tan", 0, "Tangent of Value", 13, true, false},
    {"PercentBtn", Col30[3], R3, 30, 1, "%", 0, "x Percent of y", 19, false, false},
    {"RadBtn", Col30[4], R3, 30, 3, "rad", 0, "Toggle Radians/Degrees", 13, true, false},
    {"InvBtn", Col30[5], R3, 30, 3, "inv", 0, "Toggle Inverse Operation", 13, true, false},
    {"HypBtn", Col30[6], R3, 30, 3, "hyp", 0, "Toggle Hyperbolic (Trig) Operation", 13, true,
     false},
    {"PowerBtn", Col30[0], R4, 30, 1, nullptr, gPower, "Raised to the Power of", 16, true, false},
    {"SquareBtn", Col30[1], R4, 30, 1, nullptr, gSquare, "Squares the Value", 16, true, false},
    {"SqRootBtn", Col30[2], R4, 30, 1, nullptr, gSqRoot, "Square Roots the Value", 16, true, false},
    {"InverseBtn", Col30[3], R4, 30, 1, nullptr, gReciprocal, "Inverses the Value", 16, true,
     false},
    {"LogBtn", Col30[4], R4, 30, 1, "log", 0, "Logarithm to Base 10", 13, true, false},
    {"LNBtn", Col30[5], R4, 30, 1, "ln", 0, "Natural Logarithm", 13, true, false},
    {"Log2Btn", Col30[6], R4, 30, 1, "lg2", 0, "Logarithm to base 2", 13, true, false},
    {"SevenBtn", Col37[0], R5, 37, 1, "7", 0, "", 19, true, false},
    {"EightBtn", Col37[1], R5, 37, 1, "8", 0, "", 19, true, false},
    {"NineBtn", Col37[2], R5, 37, 1, "9", 0, "", 19, true, false},
    {"MultiplyBtn", Col37[3], R5, 37, 1, nullptr, gMultiply, "Multiply", 27, true, true},
    {"AllClearBtn", Col30[5], R5, 30, 2, "AC", 0, "All Clear", 13, true, false},
    {"MemoryClearBtn", Col30[6], R5, 30, 3, "MC", 0, "Clear Memory", 13, true, false},
    {"FourBtn", Col37[0], R6, 37, 1, "4", 0, "", 19, true, false},
    {"FiveBtn", Col37[1], R6, 37, 1, "5", 0, "", 19, true, false},
    {"SixBtn", Col37[2], R6, 37, 1, "6", 0, "", 19, true, false},
    {"DivideBtn", Col37[3], R6, 37, 1, nullptr, gDivide, "Divide", 27, false, false},
    {"ClearBtn", Col30[5], R6, 30, 2, "C", 0, "Clear", 16, true, false},
    {"MemoryAddBtn", Col30[6], R6, 30, 3, "M+", 0, "Add To Memory", 13, true, false},
    {"OneBtn", Col37[0], R7, 37, 1, "1", 0, "", 19, true, false},
    {"TwoBtn", Col37[1], R7, 37, 1, "2", 0, "", 19, true, false},
    {"ThreeBtn", Col37[2], R7, 37, 1, "3", 0, "", 19, true, false},
    {"AddBtn", Col37[3], R7, 37, 1, nullptr, gAdd, "Add", 27, false, false},
    {"PiBtn", Col30[5], R7, 30, 1, nullptr, gPi, "Pi (Constant)", 21, true, true},
    {"MemorySubtractBtn", Col30[6], R7, 30, 3, "M-", 0, "Subtract From Memory", 13, true, false},
    {"ZeroBtn", Col37[0], R8, 37, 1, "0", 0, "", 19, true, false},
    {"PointBtn", Col37[1], R8, 37, 1, ".", 0, "", 19, true, false},
    {"ChangeSignBtn", Col37[2], R8, 37, 1, nullptr, gChangeSign, "Change Sign", 19, false, false},
    {"SubtractBtn", Col37[3], R8, 37, 1, nullptr, gSubtract, "Subtract", 24, false, false},
    {"EBtn", Col30[5], R8, 30, 1, "e", 0, "Natural Constant", 19, true, false},
    {"MemoryRecall", Col30[6], R8, 30, 3, "MR", 0, "Memory Recall", 13, true, false},
    {"LeftBracketBtn", Col37[0], R9, 37, 1, "(", 0, "", 19, true, false},
    {"RightBracketBtn", Col37[1], R9, 37, 1, ")", 0, "", 19, true, false},
    {"BackSpaceBtn", Col37[2], R9, 37, 2, nullptr, gBackSpace, "BackSpace", 21, true, true},
    {"EqualsBtn", Col37[3], R9, 67, 2, "=", 0, "", 27, true, false},
    {"CopyMemoryBtn", Col30[6], R9, 30, 3, nullptr, gCopyMemory,
     "Copy Memory as Displayed  to ClipBoard", 16, true, false},
};

} // namespace

void TVekCalcForm::CreateKeypad() {
    ValueDisplay = new TVekCalcDisplay(MainPanel);
    ValueDisplay->setObjectName("ValueDisplay");
    ValueDisplay->setGeometry(3, 1, 209, 28);
    ValueDisplay->setToolTip("Current Value");
    ValueDisplay->setAccessibleName("Current Value");
    ValueDisplay->SetInnerBorderWidth(3);

    MemoryDisplay = new TVekCalcDisplay(MainPanel);
    MemoryDisplay->setObjectName("MemoryDisplay");
    MemoryDisplay->setGeometry(3, 258, 209, 28);
    MemoryDisplay->setToolTip("Contents of Memory");
    MemoryDisplay->setAccessibleName("Contents of Memory");
    MemoryDisplay->SetInnerBorderWidth(1);
    MemoryDisplay->SetFontColor(clHighlight);

    DPSpin = new TVekPosSpinEdit(MainPanel);
    DPSpin->setObjectName("DPSpin");
    DPSpin->setGeometry(65, 33, 57, 24);
    DPSpin->SetAutoSize(false);
    DPSpin->setGeometry(65, 33, 57, 24);
    DPSpin->SetMax(18);
    DPSpin->SetAlignment(TVekAlignment::taCenter);
    DPSpin->SetEditorEnabled(false);
    DPSpin->SetMaxLength(0);
    DPSpin->SetUICtrl(&FDM.GrpUICtrl);
    DPSpin->ColorSet()->SetHotSpecialColor(clBlack);
    DPSpin->setToolTip("Decimal Places");
    DPSpin->setAccessibleName("Decimal Places");
    DPSpin->Editor()->setAccessibleName("Decimal Places");
    DPSpin->SetOnChange([this](QObject*) { DPSpinChange(); });

    using TClick = void (TVekCalcForm::*)();
    const std::map<QString, TClick> Clicks = {
        {"CopyBtn", &TVekCalcForm::CopyBtnClick},
        {"PasteBtn", &TVekCalcForm::PasteBtnClick},
        {"SinBtn", &TVekCalcForm::SinBtnClick},
        {"CosBtn", &TVekCalcForm::CosBtnClick},
        {"TanBtn", &TVekCalcForm::TanBtnClick},
        {"PercentBtn", &TVekCalcForm::PercentBtnClick},
        {"RadBtn", &TVekCalcForm::RadBtnClick},
        {"InvBtn", &TVekCalcForm::InvBtnClick},
        {"HypBtn", &TVekCalcForm::HypBtnClick},
        {"PowerBtn", &TVekCalcForm::PowerBtnClick},
        {"SquareBtn", &TVekCalcForm::SquareBtnClick},
        {"SqRootBtn", &TVekCalcForm::SqRootBtnClick},
        {"InverseBtn", &TVekCalcForm::InverseBtnClick},
        {"LogBtn", &TVekCalcForm::LogBtnClick},
        {"LNBtn", &TVekCalcForm::LNBtnClick},
        {"Log2Btn", &TVekCalcForm::Log2BtnClick},
        {"SevenBtn", &TVekCalcForm::SevenBtnClick},
        {"EightBtn", &TVekCalcForm::EightBtnClick},
        {"NineBtn", &TVekCalcForm::NineBtnClick},
        {"MultiplyBtn", &TVekCalcForm::MultiplyBtnClick},
        {"AllClearBtn", &TVekCalcForm::AllClearBtnClick},
        {"MemoryClearBtn", &TVekCalcForm::MemoryClearBtnClick},
        {"FourBtn", &TVekCalcForm::FourBtnClick},
        {"FiveBtn", &TVekCalcForm::FiveBtnClick},
        {"SixBtn", &TVekCalcForm::SixBtnClick},
        {"DivideBtn", &TVekCalcForm::DivideBtnClick},
        {"ClearBtn", &TVekCalcForm::ClearBtnClick},
        {"MemoryAddBtn", &TVekCalcForm::MemoryAddBtnClick},
        {"OneBtn", &TVekCalcForm::OneBtnClick},
        {"TwoBtn", &TVekCalcForm::TwoBtnClick},
        {"ThreeBtn", &TVekCalcForm::ThreeBtnClick},
        {"AddBtn", &TVekCalcForm::AddBtnClick},
        {"PiBtn", &TVekCalcForm::PiBtnClick},
        {"MemorySubtractBtn", &TVekCalcForm::MemorySubtractBtnClick},
        {"ZeroBtn", &TVekCalcForm::ZeroBtnClick},
        {"PointBtn", &TVekCalcForm::PointBtnClick},
        {"ChangeSignBtn", &TVekCalcForm::ChangeSignBtnClick},
        {"SubtractBtn", &TVekCalcForm::SubtractBtnClick},
        {"EBtn", &TVekCalcForm::EBtnClick},
        {"MemoryRecall", &TVekCalcForm::MemoryRecallClick},
        {"LeftBracketBtn", &TVekCalcForm::LeftBracketBtnClick},
        {"RightBracketBtn", &TVekCalcForm::RightBracketBtnClick},
        {"BackSpaceBtn", &TVekCalcForm::BackSpaceBtnClick},
        {"EqualsBtn", &TVekCalcForm::EqualsBtnClick},
        {"CopyMemoryBtn", &TVekCalcForm::CopyMemoryBtnClick},
    };

    for (const TKeyLayout& Layout : KeypadLayout) {
        auto* Button = new TVekCalcButton(MainPanel);
        Button->setObjectName(Layout.Name);
        Button->setGeometry(Layout.Left, Layout.Top, Layout.Width, ButtonHeight);
        Button->SetButtonType(Layout.Type);
        QFont Face(Layout.Symbol ? "Symbol" : "Arial");
        Face.setPixelSize(Layout.FontHeight);
        Face.setBold(Layout.Bold);
        Button->setFont(Face);
        if (Layout.Caption)
            Button->SetCaption(Layout.Caption);
        else
            Button->SetGlyphIcon(FDM.NewBmps.Icon(Layout.Glyph));
        Button->SetHint(Layout.Hint);
        if (const auto It = Clicks.find(Layout.Name); It != Clicks.end()) {
            const TClick Click = It->second;
            connect(Button, &QAbstractButton::clicked, this, [this, Click] {
                // Two engine steps are unguarded (memory overflow, unary percent); their fault
                // is shown as the program shows any fault that reaches it.
                try {
                    (this->*Click)();
                } catch (const EMathError& E) {
                    ShowErrorMessage(QString::fromUtf8(E.what()));
                }
            });
        }
        FButtons[Layout.Name] = Button;
    }
    // Digit keys repeat while held.
    for (const char* Digit : {"ZeroBtn", "OneBtn", "TwoBtn", "ThreeBtn", "FourBtn", "FiveBtn",
                              "SixBtn", "SevenBtn", "EightBtn", "NineBtn"})
        FButtons[Digit]->SetRepeatable(true);

    CopyBtn = FButtons["CopyBtn"];
    PasteBtn = FButtons["PasteBtn"];
    AboutBtn = FButtons["AboutBtn"];
    OptionsBtn = FButtons["OptionsBtn"];
    HistoryBtn = FButtons["HistoryBtn"];
    RadBtn = FButtons["RadBtn"];
    InvBtn = FButtons["InvBtn"];
    HypBtn = FButtons["HypBtn"];
    PointBtn = FButtons["PointBtn"];
    EqualsBtn = FButtons["EqualsBtn"];
    SinBtn = FButtons["SinBtn"];
    BackSpaceBtn = FButtons["BackSpaceBtn"];
    InvBtn->SetLatching(true);
    HypBtn->SetLatching(true);
    HistoryBtn->SetDropDownArrow(true);
}

void TVekCalcForm::CreateMenus() {
    auto AddItem = [this](QMenu* Menu, const char* Name, const QString& Caption, auto&& Action) {
        QAction* Item = Menu->addAction(Caption);
        Item->setObjectName(Name);
        connect(Item, &QAction::triggered, this, Action);
        return Item;
    };

    OptionsPM = new QMenu(this);
    OptionsPM->setObjectName("OptionsPM");
    // The options dialog comes with a later version; the item is there, switched off.
    AddItem(OptionsPM, "Options1", "&Options", [] {})->setEnabled(false);
    QMenu* Constants = OptionsPM->addMenu("&Constants");
    Constants->setObjectName("Constants1");
    AddItem(Constants, "Gamma1", "&Gamma", [this] { FEngine->EnterEulerGamma(); });
    AddItem(Constants, "Gravitymss1", "Gra&vity m/s/s", [this] { FEngine->EnterGravity(); });
    AddItem(Constants, "SpeedofLightms1", "Speed of Light m/s",
            [this] { FEngine->EnterLightSpeed(); });
    AddItem(OptionsPM, "ExitItem", "e&Xit", [this] { close(); });

    InfoPM = new QMenu(this);
    InfoPM->setObjectName("InfoPM");
    AddItem(InfoPM, "LastError1", "Last &Error", [this] { LastError1Click(); });
    AddItem(InfoPM, "MenuItem1", "&Readme", [this] { OpenProgramFile("Readme.txt"); });
    AddItem(InfoPM, "WhatsNew1", "&What's New", [this] { OpenProgramFile("whatsnew.txt"); });
    InfoPM->addSeparator();
    AddItem(InfoPM, "ProductInfo1", "&Product Information", [] {})->setEnabled(false);
    InfoPM->addSeparator();
    AddItem(InfoPM, "AboutItem", "&About", [] {})->setEnabled(false);

    TrayPM = new QMenu(this);
    TrayPM->setObjectName("TrayPM");
    AddItem(TrayPM, "ShowItem", "&Show", [this] { ShowFromTray(); });
    AddItem(TrayPM, "exit2", "e&xit", [this] { ExitProgram(); });

    FHistoryMenu = new QMenu(this);
    FHistoryMenu->setObjectName("MRUMenu");
    MRU.SetOnPick([this](const QString& Value) { MRUClick(Value); });

    auto DropDown = [](TVekCalcButton* Button, QMenu* Menu) {
        Menu->popup(Button->mapToGlobal(QPoint(0, Button->height())));
    };
    connect(OptionsBtn, &QAbstractButton::clicked, this,
            [this, DropDown] { DropDown(OptionsBtn, OptionsPM); });
    connect(AboutBtn, &QAbstractButton::clicked, this,
            [this, DropDown] { DropDown(AboutBtn, InfoPM); });
    connect(HistoryBtn, &QAbstractButton::clicked, this, [this, DropDown] {
        FHistoryMenu->clear();
        MRU.FillMenu(*FHistoryMenu);
        DropDown(HistoryBtn, FHistoryMenu);
    });
}

QAction* TVekCalcForm::MenuItem(const QString& Name) const {
    return findChild<QAction*>(Name);
}

// ---------------------------------------------------------------------------------------------
// Creation and shut-down

void TVekCalcForm::FormCreate() {
    TVekStoreCtrl& Store = FDM.StoreCtrl;
    FSettings = TVekCalcSettings();

    setWindowTitle(PortableBuild ? QString(ProgramCaption) + "p" : ProgramCaption);
    PointBtn->SetCaption(CharText(DecimalSeparator));
    ProgramFolder = FromQ(QCoreApplication::applicationDirPath());
    AddTrailingBackslash(ProgramFolder);

    FEngine = CreateCalcEngine();
    FEngine->AllClear();
    FEngine->SetUseGrads(false);
    FEngine->SetAutoExponent(false);
    FEngine->SetUseExponent(false);
    FEngine->SetOnModifiersOff([this](IVekCalcEngine*) {
        InvBtn->SetPressed(false);
        HypBtn->SetPressed(false);
    });
    FEngine->SetOnDisplayChange(
        [this](IVekCalcEngine* E) { ValueDisplay->SetCaption(ToQ(E->GetDisplayText())); });
    FEngine->SetOnMemoryChange(
        [this](IVekCalcEngine* E) { MemoryDisplay->SetCaption(ToQ(E->GetMemoryText())); });
    FEngine->SetOnDecimalsChange([this](IVekCalcEngine* E) { DPSpin->SetValue(E->GetDecimals()); });
    FEngine->SetOnPaperTrail([this](IVekCalcEngine* E) {
        AddPaperLine(ToQ(E->GetLastPaperTrailLine()));
        ValueDisplay->SetCaption(ToQ(E->GetDisplayText()));
    });

    FActivated = false;
    FPaperVisible = true;
    FPaperBtnVisible = true;
    FUseTray = false;

    FInitial = Store.ReadBool("Initial", true);
    if (FInitial) {
        // First run: a low screen keeps the paper area closed.
        FInitial = false;
        FPaperVisible = platform::ScreenHeight() >= 500;
    } else {
        FPaperVisible = Store.ReadBool("Paper Visible", true);
    }
    FPaperBtnVisible = Store.ReadBool("Paper Button Visible", true);

    FEngine->SetAngleMode(Store.ReadBool("Radians", true) ? lumo::TAngleUnit::Radians
                                                          : lumo::TAngleUnit::Degrees);
    // A stored value the box cannot show reads as the default.
    const std::int32_t Decimals = Store.ReadInteger("Decimals", 2);
    FEngine->SetDecimals(static_cast<std::uint8_t>(Decimals >= 0 && Decimals <= 18 ? Decimals : 2));
    // Read in the engine's own precision: a 64-bit float would cut the digits written and turn a
    // memory beyond its range (1E400, say) into the default.
    FEngine->SetMemory(ParseFloatTextDef(Store.ReadString("Memory", ""), 0));
    FEngine->SetThousandSeparators(Store.ReadBool("UseThousandsSep", true));
    FEngine->SetPrefixFunctions(Store.ReadBool("Prefix Functions", true));
    FEngine->SetPrecedence(Store.ReadBool("Precedence", true));
    FEngine->SetBinaryPercent(Store.ReadBool("Binary Percent", false));

    FSettings.XPButtons = Store.ReadBool("XP Buttons", true);
    FSettings.SunkenFont = Store.ReadBool("Sunken Font", true);

    {
        const TColor Colour = Store.ReadColor("ValueDisplayColour", cl3DLight);
        SetDisplayColours(ValueDisplay, Colour,
                          Store.ReadColor("ValueDisplayFontColour", clWindowText));
    }
    {
        const TColor Colour = Store.ReadColor("MemoryDisplayColour", cl3DLight);
        SetDisplayColours(MemoryDisplay, Colour,
                          Store.ReadColor("MemoryDisplayFontColour", clHighlight));
    }
    SetBackPanelColour(Store.ReadColor("BackPanelColour", clGrayText));

    TVekCompleteColorSet& Main = *FDM.UICtrl.ColorSet();
    Main.SetFocusColor(Store.ReadColor("FocusColour", Main.FocusColor()));
    Main.SetHotColor(Main.FocusColor());

    FSettings.DispFont = ToQ(Store.ReadString("DispFont", "Arial"));
    FSettings.DispFontSize = Store.ReadInteger("DispFontSize", 10);
    ApplyFontsAndStyles();

    for (int Type = 1; Type <= 3; ++Type) {
        static const TColor Faces[] = {clBtnFace, clInfoBk, cl3DLight};
        static const TColor Fonts[] = {clBlack, clWindowText, clWindowText};
        const std::string Key = "Button" + std::to_string(Type);
        const TColor Colour = Store.ReadColor(Key + "Colour", Faces[Type - 1]);
        ApplyButtonColours(Type, Colour, Store.ReadColor(Key + "FontColour", Fonts[Type - 1]));
    }

    LB->SetPaperColour(Store.ReadColor("PaperColour", clInfoBk));
    LB->SetPaperFontColour(Store.ReadColor("PaperFontColour", clInfoText));
    {
        QFont PaperFont = LB->font();
        PaperFont.setFamily(ToQ(Store.ReadString("PaperFont", FromQ(FSettings.DispFont))));
        const int Size = Store.ReadInteger("PaperFontSize", FSettings.DispFontSize - 2);
        PaperFont.setPointSize(Size > 0 ? Size : 8);
        LB->setFont(PaperFont);
    }

    FSettings.HintColour = Store.ReadColor("Hint Colour", clInfoBk);
    FSettings.HintState = Store.ReadInteger("Hint State", 1);
    FSettings.HintPause = Store.ReadInteger("Hint Pause", 500);
    FSettings.HintHidePause = Store.ReadInteger("Hint Hide Pause", 2500);
    FSettings.HintShortPause = Store.ReadInteger("Hint Short Pause", 50);

    FUseTray = Store.ReadBool("Use Tray Icon", false);
    FSettings.StartDisplay = Store.ReadInteger("Start Display", 3);

    FEngine->SetOperatorSameLine(
        Store.ReadBool("Operator Same Line", FEngine->GetOperatorSameLine()));

    FSettings.UseLastPos = Store.ReadBool("Use Last Position", false);
    FSettings.LeftPos = Store.ReadInteger("Left Position", 0);
    FSettings.TopPos = Store.ReadInteger("Top Position", 0);

    RadBtn->SetCaption(ToQ(FEngine->GetAngleModeText()));
    ArrangePaper();
    if (FSettings.UseLastPos) {
        move(FSettings.LeftPos, FSettings.TopPos);
    } else if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        move(Screen->availableGeometry().center() - rect().center());
    }
    ClearPaperBtnClick();
    ApplyHintSettings();

    DPSpin->SetValue(FEngine->GetDecimals());
    ValueDisplay->SetCaption(ToQ(FEngine->GetDisplayText()));
    MemoryDisplay->SetCaption(ToQ(FEngine->GetMemoryText()));
    SetTopmost(false);

    const std::int32_t Lines = FSettings.StartDisplay;
    if (Lines & sdPrecedence)
        AddPaperLine(FEngine->GetPrecedence() ? "Precedence is ON" : "Precedence is OFF");
    if (Lines & sdPrefixFunctions)
        AddPaperLine(FEngine->GetPrefixFunctions() ? "Prefix Functions are ON"
                                                   : "Prefix Functions are OFF");
    if (Lines & sdAngleMode) AddPaperLine("Angle Mode: " + ToQ(FEngine->GetAngleModeText()));
    if (Lines & sdBinaryPercent)
        AddPaperLine(FEngine->GetBinaryPercent() ? "Binary % is ON" : "Binary % is OFF");
    FEngine->AddPaperTrailSeparator();
}

void TVekCalcForm::FormDestroy() {
    // The history writes itself first, into its own file.
    FHistorySaved = MRU.Save(FDM.RegCtrl.IniFile);
    FDM.HistoryError = FHistorySaved ? std::string() : MRU.LastError();

    TVekStoreCtrl& Store = FDM.StoreCtrl;
    Store.WriteBool("Initial", FInitial);
    Store.WriteBool("Radians", FEngine->GetAngleMode() == lumo::TAngleUnit::Radians);
    Store.WriteBool("Paper Visible", FPaperVisible);
    Store.WriteBool("Paper Button Visible", FPaperBtnVisible);
    Store.WriteInteger("Decimals", FEngine->GetDecimals());
    Store.WriteFloat("Memory", 15, FEngine->GetMemory());
    Store.WriteBool("UseThousandsSep", FEngine->GetThousandSeparators());
    Store.WriteBool("XP Buttons", FSettings.XPButtons);
    Store.WriteBool("Sunken Font", FSettings.SunkenFont);
    Store.WriteColor("ValueDisplayColour", ValueDisplay->Color());
    Store.WriteColor("ValueDisplayFontColour", ValueDisplay->FontColor());
    Store.WriteColor("MemoryDisplayColour", MemoryDisplay->Color());
    Store.WriteColor("MemoryDisplayFontColour", MemoryDisplay->FontColor());
    Store.WriteColor("BackPanelColour", FBackPanelColour);
    Store.WriteColor("FocusColour", FDM.UICtrl.ColorSet()->FocusColor());
    Store.WriteColor("Button1Colour", SinBtn->Color());
    Store.WriteColor("Button1FontColour", SinBtn->FontColor());
    Store.WriteColor("Button2Colour", EqualsBtn->Color());
    Store.WriteColor("Button2FontColour", EqualsBtn->FontColor());
    Store.WriteColor("Button3Colour", OptionsBtn->Color());
    Store.WriteColor("Button3FontColour", OptionsBtn->FontColor());
    Store.WriteString("DispFont", FromQ(FSettings.DispFont));
    Store.WriteInteger("DispFontSize", FSettings.DispFontSize);
    Store.WriteColor("PaperColour", LB->PaperColour());
    Store.WriteColor("PaperFontColour", LB->PaperFontColour());
    Store.WriteString("PaperFont", FromQ(LB->font().family()));
    Store.WriteInteger("PaperFontSize", LB->font().pointSize());
    Store.WriteColor("Hint Colour", FSettings.HintColour);
    Store.WriteInteger("Hint State", FSettings.HintState);
    Store.WriteInteger("Hint Pause", FSettings.HintPause);
    Store.WriteInteger("Hint Hide Pause", FSettings.HintHidePause);
    Store.WriteInteger("Hint Short Pause", FSettings.HintShortPause);
    Store.WriteBool("Use Tray Icon", FUseTray);
    Store.WriteBool("Prefix Functions", FEngine->GetPrefixFunctions());
    Store.WriteBool("Precedence", FEngine->GetPrecedence());
    Store.WriteBool("Binary Percent", FEngine->GetBinaryPercent());
    Store.WriteInteger("Start Display", FSettings.StartDisplay);
    Store.WriteBool("Operator Same Line", FEngine->GetOperatorSameLine());
    Store.WriteBool("Use Last Position", FSettings.UseLastPos);
    Store.WriteInteger("Left Position", pos().x());
    Store.WriteInteger("Top Position", pos().y());

    // The events call into this window; it is going, so they go first.
    FEngine->SetOnModifiersOff(nullptr);
    FEngine->SetOnDisplayChange(nullptr);
    FEngine->SetOnMemoryChange(nullptr);
    FEngine->SetOnDecimalsChange(nullptr);
    FEngine->SetOnPaperTrail(nullptr);
    FEngine.reset();
}

void TVekCalcForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    if (!FActivated) FormActivate();
}

void TVekCalcForm::FormActivate() {
    if (FUseTray && platform::SystemTrayAvailable()) Tray()->show();
    FActivated = true;
    // In front of the other windows once, then an ordinary window.
    QCoreApplication::processEvents();
    SetTopmost(true);
    QCoreApplication::processEvents();
    SetTopmost(false);
}

// ---------------------------------------------------------------------------------------------
// Keypad

void TVekCalcForm::EqualsBtnClick() {
    FEngine->Equals();
    MRU.Add(ValueDisplay->Caption());
}

void TVekCalcForm::AllClearBtnClick() {
    FEngine->AllClear();
    FEngine->AddPaperTrailSeparator();
}

void TVekCalcForm::MemoryClearBtnClick() {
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
    FEngine->NextAngleMode();
    RadBtn->SetCaption(ToQ(FEngine->GetAngleModeText()));
}

void TVekCalcForm::ApplyButtonColours(int ButtonType, TColor Colour, TColor FontColour) {
    for (const auto& [Name, Button] : FButtons) {
        if (Button->ButtonType() != ButtonType) continue;
        Button->SetColor(Colour);
        Button->SetFontColor(FontColour);
    }
    if (ButtonType == 3) {
        DPSpin->SetColor(Colour);
        DPSpin->SetFontColor(FontColour);
    }
}

void TVekCalcForm::ApplyFontsAndStyles() {
    for (const auto& [Name, Button] : FButtons) {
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
    QFont Display(FSettings.DispFont, FSettings.DispFontSize > 0 ? FSettings.DispFontSize : 10);
    Display.setBold(true);
    DPSpin->setFont(Display);
    ValueDisplay->setFont(Display);
    MemoryDisplay->setFont(Display);
}

void TVekCalcForm::PressButton(TVekCalcButton* Button) {
    Button->Click();
}

bool TVekCalcForm::FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers) {
    FNumPadDecimal = false;
    const Qt::KeyboardModifiers Shifts =
        Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if ((Modifiers & Qt::KeypadModifier) && (Key == Qt::Key_Period || Key == Qt::Key_Comma)) {
        FEngine->EnterDecimalPoint();
        FNumPadDecimal = true;
        return true;
    }
    if (Key == Qt::Key_Delete) {
        FEngine->Clear();
        return true;
    }
    if (Shifts == Qt::ControlModifier) {
        switch (Key) {
        case Qt::Key_Insert:
        case Qt::Key_C:
            PressButton(CopyBtn);
            return true;
        case Qt::Key_V:
            PressButton(PasteBtn);
            return true;
        case Qt::Key_X:
            close();
            return true;
        default:
            return false;
        }
    }
    if (Shifts == Qt::ShiftModifier && Key == Qt::Key_Insert) {
        PressButton(PasteBtn);
        return true;
    }
    return false;
}

void TVekCalcForm::FormKeyPress(const QString& Text) {
    if (Text.size() != 1) return;
    const QChar Typed = Text[0];
    static const std::map<QChar, const char*> Keys = {
        {QChar(8), "BackSpaceBtn"},
        {QChar(13), "EqualsBtn"},
        {'=', "EqualsBtn"},
        {'%', "PercentBtn"},
        {'(', "LeftBracketBtn"},
        {')', "RightBracketBtn"},
        {'*', "MultiplyBtn"},
        {'X', "MultiplyBtn"},
        {'+', "AddBtn"},
        {'-', "SubtractBtn"},
        {'/', "DivideBtn"},
        {'0', "ZeroBtn"},
        {'1', "OneBtn"},
        {'2', "TwoBtn"},
        {'3', "ThreeBtn"},
        {'4', "FourBtn"},
        {'5', "FiveBtn"},
        {'6', "SixBtn"},
        {'7', "SevenBtn"},
        {'8', "EightBtn"},
        {'9', "NineBtn"},
        {'A', "AllClearBtn"},
        {'C', "ClearBtn"},
        {'I', "InverseBtn"},
        {'P', "PiBtn"},
        {'R', "SqRootBtn"},
        {'^', "PowerBtn"},
        {'_', "ChangeSignBtn"},
    };
    // Upper-cased for the lookup only: the separators below compare as typed.
    const QChar Upper = Typed.unicode() < 128 ? Typed.toUpper() : Typed;
    if (Upper == '@') {
        PressButton(InvBtn);
        PressButton(FButtons["PowerBtn"]);
    } else if (const auto It = Keys.find(Upper); It != Keys.end()) {
        PressButton(FButtons[It->second]);
    }

    if (Text == CharText(DecimalSeparator))
        PressButton(PointBtn);
    else if (!FNumPadDecimal && Text == CharText(ThousandSeparator))
        ThousandSepKey();
}

void TVekCalcForm::ThousandSepKey() {
    if (FEngine->GetThousandSeparators()) FEngine->EnterThousandSeparator();
}

bool TVekCalcForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (!Watched->isWidgetType()) return false;
    auto* Widget = static_cast<QWidget*>(Watched);
    if (Widget->window() != this) return false;

    if (Event->type() == QEvent::KeyPress) {
        // The window sees every key before the control that has the focus, once: a key the
        // control ignores travels on to its parents, and those deliveries are not new keys.
        QWidget* Focus = QApplication::focusWidget();
        const bool FirstDelivery =
            Focus && Focus->window() == this ? Widget == Focus : Widget == this;
        if (!FirstDelivery) return false;
        auto* Key = static_cast<QKeyEvent*>(Event);
        try {
            const bool Consumed = FormKeyDown(Key->key(), Key->modifiers());
            FormKeyPress(TypedText(*Key));
            return Consumed;
        } catch (const EMathError& E) {
            ShowErrorMessage(QString::fromUtf8(E.what()));
            return true;
        }
    }
    if (Event->type() == QEvent::MouseButtonPress) {
        // A click anywhere but the options and backspace keys leaves the keyboard focus on the
        // back panel, never in the decimal-places box or the paper trail.
        const bool Returner = Widget == CalcPanel || Widget == ValueDisplay ||
                              Widget == MemoryDisplay ||
                              (qobject_cast<TVekCalcButton*>(Widget) && Widget != OptionsBtn &&
                               Widget != BackSpaceBtn);
        if (Returner) CalcPanel->setFocus(Qt::MouseFocusReason);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Displays and clipboard

void TVekCalcForm::SetDisplayColours(TVekCalcDisplay* Display, TColor Colour, TColor FontColour) {
    Display->SetColor(Colour);
    Display->SetBorderColor(Colour);
    Display->SetFontColor(FontColour);
}

void TVekCalcForm::SetBackPanelColour(TColor Colour) {
    FBackPanelColour = Colour;
    QPalette Palette = CalcPanel->palette();
    Palette.setColor(QPalette::Window, ColorToQColor(Colour));
    CalcPanel->setPalette(Palette);
}

void TVekCalcForm::RefreshMemoryDisplay() {
    MemoryDisplay->SetCaption(ToQ(FEngine->GetMemoryText()));
}

void TVekCalcForm::DPSpinChange() {
    if (!FEngine) return;
    FEngine->SetDecimals(static_cast<std::uint8_t>(DPSpin->Value()));
    RefreshMemoryDisplay();
}

void TVekCalcForm::CopyBtnClick() {
    QGuiApplication::clipboard()->setText(ValueDisplay->Caption());
    AddPaperLine("Copy to Clipboard");
}

void TVekCalcForm::CopyMemoryBtnClick() {
    QGuiApplication::clipboard()->setText(MemoryDisplay->Caption());
    AddPaperLine("Copy to Clipboard");
}

void TVekCalcForm::PasteBtnClick() {
    const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
    if (!Data || !Data->hasText()) return;
    // Tolerant: separators, brackets, percent and junk around a number; no number enters 0.
    const Extended Value = ParseFloatText(FromQ(Data->text()));
    AddPaperLine("Paste from Clipboard");
    FEngine->EnterValue(Value);
}

// ---------------------------------------------------------------------------------------------
// Paper trail

void TVekCalcForm::AddPaperLine(const QString& Text) {
    LB->AddPaperLine(Text);
}

void TVekCalcForm::ClearPaperBtnClick() {
    LB->ClearPaper();
    FEngine->ClearPaperTrail();
    FEngine->AllClear();
}

void TVekCalcForm::SetPaperVisible(bool Visible) {
    FPaperVisible = Visible;
    ArrangePaper();
}

void TVekCalcForm::ArrangePaper() {
    const int ItemHeight = LB->ItemHeight();
    // Inside the back panel's bevel: the paper area on top, the keypad area below it.
    const int Border = 4;
    const int Keypad =
        CopyBtn->height() * 8 + ValueDisplay->height() + MemoryDisplay->height() + 20;
    // The room the screen leaves for the paper, after the window frame and the keypad area.
    // The keypad area's height comes from the layout, not from its current geometry, which is
    // not set yet the first time round.
    const int Decoration = isVisible() ? frameGeometry().height() - height() : 0;
    const int Frame = Decoration + Keypad - 2 * Border;
    const int Room = platform::ScreenHeight() - Frame;
    const int ListHeight = ItemHeight * 8 + ItemHeight / 2;
    const int Paper = std::max(0, std::min(ListHeight + 1, Room));

    const int Width = CopyBtn->width() * 7 + CopyBtn->x() * 2 + 7;
    const int Height = FPaperVisible ? Paper + Keypad : Keypad;
    setFixedSize(Width, Height);
    CalcPanel->setGeometry(0, 0, Width, Height);

    const int PaperHeight = FPaperVisible ? Paper : 0;
    PaperPanel->setGeometry(Border, Border, Width - 2 * Border, PaperHeight);
    PaperPanel->setVisible(FPaperVisible);
    LB->setGeometry(3, 1, 178, std::min(ListHeight, std::max(0, PaperHeight - 1)));
    MainPanel->setGeometry(Border, Border + PaperHeight, Width - 2 * Border,
                           Height - 2 * Border - PaperHeight);
}

// ---------------------------------------------------------------------------------------------
// History, menus and tray

void TVekCalcForm::MRUClick(const QString& Value) {
    FEngine->EnterValue(ParseFloatText(FromQ(Value)));
}

void TVekCalcForm::LastError1Click() {
    const std::string Error = FEngine->GetLastError();
    ShowInfoMessage(Error.empty() ? QString("No Error currently")
                                  : "Last Error: " + QString::fromStdString(Error));
}

void TVekCalcForm::OpenProgramFile(const char* Name) {
    // Optional files: when one is missing or nothing opens it, nothing is shown. Installed, the
    // files live with the documentation rather than beside the program.
    const QString Beside = ToQ(ProgramFolder) + Name;
    if (QFileInfo::exists(Beside))
        platform::OpenDocument(Beside);
    else
        platform::OpenDocument(ToQ(ProgramFolder) + "../share/doc/vekcalc/" + Name);
}

void TVekCalcForm::ApplyHintSettings() {
    FHints->Apply(FSettings.HintPause, FSettings.HintHidePause, FSettings.HintShortPause,
                  FSettings.HintColour);
    FHints->SetShowHints(MainPanel, FSettings.HintState != 0);
    FHints->SetShowHints(PaperPanel, FSettings.HintState != 0);
}

void TVekCalcForm::SetTopmost(bool Flag) {
    if (!isVisible() || !Flag) return;
    raise();
    activateWindow();
}

QSystemTrayIcon* TVekCalcForm::Tray() {
    // Made when first used: most runs never show it, and its icon costs time to draw.
    if (!TrayIcon) {
        TrayIcon = new QSystemTrayIcon(ProgramIcon(), this);
        TrayIcon->setToolTip("VekCalc");
        TrayIcon->setContextMenu(TrayPM);
        connect(TrayIcon, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason Reason) {
                    if (Reason == QSystemTrayIcon::DoubleClick) ShowFromTray();
                });
    }
    return TrayIcon;
}

bool TVekCalcForm::TrayActive() const {
    return TrayIcon && TrayIcon->isVisible();
}

void TVekCalcForm::SetUseTray(bool Use) {
    FUseTray = Use;
    if (FActivated && (Use || TrayIcon)) Tray()->setVisible(Use && platform::SystemTrayAvailable());
}

void TVekCalcForm::MoveToTray() {
    hide();
}

void TVekCalcForm::ShowFromTray() {
    showNormal();
    raise();
    activateWindow();
}

void TVekCalcForm::ExitProgram() {
    FCloseToTray = false;
    close();
}

void TVekCalcForm::closeEvent(QCloseEvent* Event) {
    // With the tray in use, closing sends the window there; without a tray on the desktop the
    // window is never hidden where nobody could find it again.
    if (TrayActive() && FUseTray && FCloseToTray) {
        Event->ignore();
        MoveToTray();
        return;
    }
    Event->accept();
    QCoreApplication::quit();
}

void TVekCalcForm::changeEvent(QEvent* Event) {
    QWidget::changeEvent(Event);
    // Minimised with the tray in use: only the tray icon stays.
    if (Event->type() == QEvent::WindowStateChange && isMinimized() && TrayActive())
        QMetaObject::invokeMethod(
            this, [this] { hide(); }, Qt::QueuedConnection);
}

} // namespace vekcalc
