#include "VekCalcs.h"

#include "About.h"
#include "AboutCalcs.h"
#include "DesktopServices.h"
#include "LumoColorSets.h"
#include "LumoConvert.h"
#include "LumoErrors.h"
#include "LumoMessages.h"
#include "LumoPanel.h"
#include "LumoQtColors.h"
#include "LumoSpinEdit.h"
#include "LumoSystem.h"
#include "NumberReader.h"
#include "PaperTape.h"
#include "PaperTrailList.h"
#include "ReadmeWindow.h"
#include "TrayPresence.h"
#include "VekCalcButton.h"
#include "VekCalcData.h"
#include "VekCalcDisplay.h"
#include "VekCalcHints.h"
#include "VekCalcSettingsTable.h"
#include "VekCalcText.h"
#include "VekVersion.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace vekcalc {

using namespace lumo;

namespace {

const QString ProgramCaption = QStringLiteral("VekCalc ") + ProgramVersion;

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

// Gives the window back the keyboard, at the control that had it, once the modal dialogs that
// blocked it are gone. Qt leaves that to the desktop, and a desktop that hands the keyboard to no
// window, or to another control, leaves the window's shortcuts (Ctrl+P) reaching nothing.
class TFocusKeeper : public QObject {
public:
    explicit TFocusKeeper(QWidget* Window) : QObject(Window), FWindow(Window) {
        Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched != FWindow) return false;
        if (Event->type() == QEvent::WindowBlocked) FFocus = FWindow->focusWidget();
        if (Event->type() == QEvent::WindowUnblocked) GiveBack();
        return false;
    }

private:
    void GiveBack() {
        // A window in the tray or minimised waits for the user.
        if (!FWindow->isVisible() || FWindow->isMinimized()) return;
        FWindow->activateWindow();
        if (FFocus && FFocus->isVisible() && FFocus->isEnabled())
            FFocus->setFocus(Qt::ActiveWindowFocusReason);
    }

    QWidget* FWindow;
    QPointer<QWidget> FFocus;
};

} // namespace

TVekCalcForm::TVekCalcForm(TVekCalcDM& DataModule, QWidget* Parent)
    : QWidget(Parent), FDM(DataModule) {
    setObjectName("VekCalcForm");
    setWindowIcon(ProgramIcon());
    setFont(QFont("Verdana", 8));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    FHints = new TVekHintSettings(this);
    FTrayPresence = new platform::TrayPresence(this);
    FTrayPresence->setObjectName("TrayPresence");
    connect(FTrayPresence, &platform::TrayPresence::Changed, this,
            [this](bool Available) { TrayPresenceChanged(Available); });
    CreatePanels();
    CreatePaperArea();
    CreateDisplays();
    CreateKeypad();
    CreateMenus();
    qApp->installEventFilter(this);
    new TFocusKeeper(this);
    FSaveTimer = new QTimer(this);
    FSaveTimer->setSingleShot(true);
    FSaveTimer->setInterval(SaveDelayMs);
    connect(FSaveTimer, &QTimer::timeout, this, [this] { SaveSettingsNow(); });

    // The history loads itself just before the window's creation handler runs. A result reads
    // as a number; the engine's "Error!" does not.
    MRU.SetIsResult([](const QString& Text) { return ReadNumber(Text).has_value(); });
    MRU.Load(FDM.RegCtrl.IniFile);
    MRU.SetOnChange([this] { SaveHistoryNow(); });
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
    // The keyboard rests here: a reader names it as what the typed keys reach.
    CalcPanel->setAccessibleName("Calculator");
    CalcPanel->setAccessibleDescription("Type numbers and operators");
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
    connect(LB, &TPaperTrailList::LineChosen, this, [this](int Row) { PaperLineChosen(Row); });
    QFont PaperFont("Arial");
    PaperFont.setBold(true);
    LB->setFont(PaperFont);
}

void TVekCalcForm::CreateDisplays() {
    ValueDisplay = new TVekCalcDisplay(MainPanel);
    ValueDisplay->setObjectName("ValueDisplay");
    ValueDisplay->setToolTip("Current Value");
    ValueDisplay->setAccessibleName("Current Value");
    ValueDisplay->SetInnerBorderWidth(3);

    MemoryDisplay = new TVekCalcDisplay(MainPanel);
    MemoryDisplay->setObjectName("MemoryDisplay");
    MemoryDisplay->setToolTip("Contents of Memory");
    MemoryDisplay->setAccessibleName("Contents of Memory");
    MemoryDisplay->SetInnerBorderWidth(1);
    MemoryDisplay->SetFontColor(clHighlight);

    DPSpin = new TVekPosSpinEdit(MainPanel);
    DPSpin->setObjectName("DPSpin");
    // Sized by the window's layout.
    DPSpin->SetAutoSize(false);
    DPSpin->SetMax(18);
    DPSpin->SetAlignment(TVekAlignment::taCenter);
    DPSpin->SetEditorEnabled(false);
    DPSpin->SetMaxLength(0);
    DPSpin->SetUICtrl(&FDM.GrpUICtrl);
    // Up and Down step the decimals here and keep the focus: the controller's arrows-as-Tab rule
    // is for the options dialog's edits, so this box takes its navigation from the library
    // defaults, which the spin edit switches off while it has the focus.
    DPSpin->SetUIUsage(DPSpin->UIUsage() & ~UsageBit(TVekUIUsageType::eutNavigation));
    DPSpin->ColorSet()->SetHotSpecialColor(clBlack);
    DPSpin->setToolTip("Decimal Places");
    DPSpin->setAccessibleName("Decimal Places");
    DPSpin->Editor()->setAccessibleName("Decimal Places");
    DPSpin->SetOnChange([this](QObject*) { DPSpinChange(); });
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
    AddItem(OptionsPM, "Options1", "&Options", [this] { Options1Click(); });
    // Saving and printing the tape: here, on the paper trail's own menu, and by shortcut
    // wherever the focus is in the window.
    FTape = new TPaperTape(*LB, this);
    const QList<QAction*> TapeItems{FTape->SaveAction(), FTape->PrintAction(),
                                    FTape->PreviewAction()};
    OptionsPM->addActions(TapeItems);
    addActions(TapeItems);
    OptionsPM->addSeparator();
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
    AddItem(InfoPM, "MenuItem1", "&Readme", [this] { OpenProgramFile("Readme.txt", "Readme"); });
    AddItem(InfoPM, "WhatsNew1", "&What's New",
            [this] { OpenProgramFile("whatsnew.txt", "What's New"); });
    InfoPM->addSeparator();
    AddItem(InfoPM, "ProductInfo1", "&Product Information", [this] { ProductInfo1Click(); });
    InfoPM->addSeparator();
    AddItem(InfoPM, "AboutItem", "&About", [this] { AboutItemClick(); });

    PaperPM = new QMenu(this);
    PaperPM->setObjectName("PaperPM");
    AddItem(PaperPM, "CopySelected1", "Copy &Selected", [this] { CopySelBtnClick(); });
    AddItem(PaperPM, "CopyAll1", "&Copy All", [this] { CopyAllBtnClick(); });
    PaperPM->addSeparator();
    PaperPM->addActions(TapeItems);
    PaperPM->addSeparator();
    AddItem(PaperPM, "ClearPaper1", "C&lear Paper", [this] { ClearPaperBtnClick(); });
    // Ctrl+Z works wherever the focus is in the window, as the tape's other shortcuts do.
    FUndoClearItem =
        AddItem(PaperPM, "UndoClearPaper1", "&Undo Clear Paper", [this] { UndoClearPaper(); });
    FUndoClearItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    FUndoClearItem->setEnabled(false);
    addAction(FUndoClearItem);
    LB->SetContextMenu(PaperPM);

    TrayPM = new QMenu(this);
    TrayPM->setObjectName("TrayPM");
    AddItem(TrayPM, "ShowItem", "&Show", [this] { ShowFromTray(); });
    AddItem(TrayPM, "exit2", "e&xit", [this] { ExitProgram(); });

    FHistoryMenu = new QMenu(this);
    FHistoryMenu->setObjectName("MRUMenu");
    MRU.SetOnPick([this](const QString& Value) { MRUClick(Value); });

    connect(OptionsBtn, &QAbstractButton::clicked, this,
            [this] { DropDownMenu(OptionsBtn, OptionsPM, false); });
    connect(AboutBtn, &QAbstractButton::clicked, this,
            [this] { DropDownMenu(AboutBtn, InfoPM, false); });
    connect(HistoryBtn, &QAbstractButton::clicked, this, [this] { OpenHistoryMenu(false); });
}

void TVekCalcForm::DropDownMenu(TVekCalcButton* Button, QMenu* Menu, bool FromKeyboard) {
    Menu->popup(Button->mapToGlobal(QPoint(0, Button->height())));
    // Opened by a key, the menu is ready for the arrow keys and Enter at once.
    if (FromKeyboard) {
        for (QAction* Item : Menu->actions()) {
            if (Item->isEnabled() && !Item->isSeparator()) {
                Menu->setActiveAction(Item);
                break;
            }
        }
    }
}

void TVekCalcForm::OpenHistoryMenu(bool FromKeyboard) {
    FHistoryMenu->clear();
    MRU.FillMenu(*FHistoryMenu);
    DropDownMenu(HistoryBtn, FHistoryMenu, FromKeyboard);
}

QAction* TVekCalcForm::MenuItem(const QString& Name) const {
    return findChild<QAction*>(Name);
}

// ---------------------------------------------------------------------------------------------
// Creation and shut-down

void TVekCalcForm::FormCreate() {
    setWindowTitle(PortableBuild ? ProgramCaption + "p" : ProgramCaption);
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
    // The engine shows its error text first and records the reason after.
    FEngine->SetOnError([this](IVekCalcEngine* E) {
        ValueDisplay->SetCaption(ToQ(E->GetDisplayText()));
        ValueDisplay->SetProblem(ToQ(E->GetLastError()));
    });
    FEngine->SetOnDecimalsChange([this](IVekCalcEngine* E) { DPSpin->SetValue(E->GetDecimals()); });
    FEngine->SetOnPaperTrail([this](IVekCalcEngine* E) {
        AddPaperLine(ToQ(E->GetLastPaperTrailLine()));
        ValueDisplay->SetCaption(ToQ(E->GetDisplayText()));
    });
    FActivated = false;

    // Every stored setting; a missing one takes its default, which for a few is what the
    // calculator holds now.
    TVekCalcOptions Stored = ReadOptions(FDM.StoreCtrl, Options());
    if (Stored.Initial) {
        // First run: a low screen keeps the paper area closed.
        Stored.Initial = false;
        Stored.PaperVisible = platform::ScreenHeight() >= 500;
    }
    ApplyOptions(Stored);
    if (FSettings.UseLastPos) {
        ClampStoredPosition();
        move(FSettings.LeftPos, FSettings.TopPos);
    } else if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        move(Screen->availableGeometry().center() - rect().center());
    }
    ClearPaperBtnClick();
    RestoreKeptPaper();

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
    FSaveTimer->stop();
    // The history writes itself first, into its own file.
    SaveHistoryNow();
    SaveKeptPaperNow();
    WriteOptions(FDM.StoreCtrl, Options());

    // The events call into this window; it is going, so they go first.
    FEngine->SetOnModifiersOff(nullptr);
    FEngine->SetOnDisplayChange(nullptr);
    FEngine->SetOnMemoryChange(nullptr);
    FEngine->SetOnError(nullptr);
    FEngine->SetOnDecimalsChange(nullptr);
    FEngine->SetOnPaperTrail(nullptr);
    FEngine.reset();
}

void TVekCalcForm::ClampStoredPosition() {
    // X11 keeps positions in 16 bits: a far-off position comes back wrapped, and a window placed
    // there could not be reached. The whole window stays on the desktop.
    const QScreen* Screen = QGuiApplication::primaryScreen();
    if (Screen == nullptr) return;
    const QRect Desktop = Screen->availableVirtualGeometry();
    const QSize Frame = frameGeometry().size();
    FSettings.LeftPos = std::clamp(FSettings.LeftPos, Desktop.left(),
                                   std::max(Desktop.left(), Desktop.right() + 1 - Frame.width()));
    FSettings.TopPos = std::clamp(FSettings.TopPos, Desktop.top(),
                                  std::max(Desktop.top(), Desktop.bottom() + 1 - Frame.height()));
}

void TVekCalcForm::ScheduleSettingsSave() {
    // Started only when idle, so a busy session writes at most once per delay. Nothing that
    // did not change is written (the store keeps an unchanged file as it is).
    if (FSaveTimer != nullptr && !FSaveTimer->isActive()) FSaveTimer->start();
}

void TVekCalcForm::SaveSettingsNow() {
    WriteOptions(FDM.StoreCtrl, Options());
    // A failure is reported when the program ends, where the last write is tried again.
    FDM.FlushSettings();
}

void TVekCalcForm::SaveHistoryNow() {
    // Keeps what another window running at the same time (a separate instance) wrote meanwhile.
    FHistorySaved = MRU.MergeAndSave(FDM.RegCtrl.IniFile);
    FDM.HistoryError = FHistorySaved ? std::string() : MRU.LastError();
}

void TVekCalcForm::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // The frame is known only now, or (on some window managers) when it first moves the window.
    if (FrameHeight() != FArrangedFrame) ArrangePaper();
    if (!FActivated && FSettings.UseLastPos) {
        // Again with the final size and frame, which were not known at creation.
        ClampStoredPosition();
        move(FSettings.LeftPos, FSettings.TopPos);
    }
    if (!FActivated) FormActivate();
}

void TVekCalcForm::moveEvent(QMoveEvent* Event) {
    QWidget::moveEvent(Event);
    ScheduleSettingsSave();
    if (FrameHeight() != FArrangedFrame) ArrangePaper();
}

void TVekCalcForm::FormActivate() {
    if (FUseTray && platform::SystemTrayAvailable()) Tray()->show();
    FActivated = true;
    FTrayPresence->SetWatching(FUseTray);
    // In front of the other windows once, then an ordinary window.
    QCoreApplication::processEvents();
    SetTopmost(true);
}

// ---------------------------------------------------------------------------------------------
// Keys and clicks reaching the window

bool TVekCalcForm::eventFilter(QObject* Watched, QEvent* Event) {
    if (!Watched->isWidgetType()) return false;
    auto* Widget = static_cast<QWidget*>(Watched);
    if (Widget->window() != this) return false;
    if (Event->type() == QEvent::KeyPress || Event->type() == QEvent::MouseButtonRelease ||
        Event->type() == QEvent::Wheel)
        ScheduleSettingsSave();

    if (Event->type() == QEvent::KeyPress) {
        // The window sees every key before the control that has the focus, once: a key the
        // control ignores travels on to its parents, and those deliveries are not new keys.
        QWidget* Focus = QApplication::focusWidget();
        const bool FirstDelivery =
            Focus && Focus->window() == this ? Widget == Focus : Widget == this;
        if (!FirstDelivery) return false;
        auto* Key = static_cast<QKeyEvent*>(Event);
        // Enter on a line of the trail enters it, rather than working out the result.
        if (Focus == LB && LB->HandlesKey(*Key)) return false;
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

void TVekCalcForm::contextMenuEvent(QContextMenuEvent* Event) {
    // The keyboard focus mostly rests on the back panel, not on the list: the menu key anywhere
    // in the window opens the paper trail's menu.
    if (Event->reason() == QContextMenuEvent::Keyboard && FPaperVisible) {
        Event->accept();
        LB->PopupContextMenu();
        return;
    }
    QWidget::contextMenuEvent(Event);
}

// ---------------------------------------------------------------------------------------------
// Displays and clipboard

bool TVekCalcForm::TextColourAdapts(TColor FontColour) {
    // The factory text colours are desktop colours, except the common keys' black.
    return IsSystemColor(FontColour) || FontColour == clBlack || FontColour == clDefault;
}

void TVekCalcForm::SetDisplayColours(TVekCalcDisplay* Display, TColor Colour, TColor FontColour) {
    Display->SetColor(Colour);
    Display->SetBorderColor(Colour);
    Display->SetFontColor(FontColour);
    Display->SetAdaptFontColor(TextColourAdapts(FontColour));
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
    // Blanks alone are no more a value than a picture is: nothing happens, not even a line.
    if (!Data || !Data->hasText() || Data->text().trimmed().isEmpty()) return;
    const std::optional<std::string> Number = ReadNumberText(Data->text());
    if (!Number) {
        // Entering 0 instead would pass for a pasted value.
        AddPaperLine("No Number on Clipboard");
        return;
    }
    AddPaperLine("Paste from Clipboard");
    // As text, so that the engine can keep the decimal exactly; it reports a number beyond the
    // range as an overflow.
    FEngine->EnterNumberText(*Number);
}

// ---------------------------------------------------------------------------------------------
// Paper trail

void TVekCalcForm::AddPaperLine(const QString& Text) {
    LB->AddPaperLine(Text);
    FKeptPaper.Record(Text);
    ScheduleKeptPaperSave();
}

void TVekCalcForm::ClearPaperBtnClick() {
    RememberClearedPaper();
    LB->ClearPaper();
    FEngine->ClearPaperTrail();
    FEngine->AllClear();
}

void TVekCalcForm::CopySelBtnClick() {
    LB->CopySelected();
}

void TVekCalcForm::CopyAllBtnClick() {
    LB->CopyAll();
}

void TVekCalcForm::SetPaperVisible(bool Visible) {
    FPaperVisible = Visible;
    ArrangePaper();
}

int TVekCalcForm::FrameHeight() const {
    // Kept while the window is hidden (in the tray, say); 0 before it is first framed.
    return frameGeometry().height() - height();
}

// ---------------------------------------------------------------------------------------------
// History, menus and tray

void TVekCalcForm::MRUClick(const QString& Value) {
    // Every entry reads as a number (the history keeps no other); one beyond the range reports
    // the overflow. As text, as a paste, so that the decimal shown is the one entered exactly.
    if (const std::optional<std::string> Number = ReadNumberText(Value))
        FEngine->EnterNumberText(*Number);
}

void TVekCalcForm::LastError1Click() {
    const std::string Error = FEngine->GetLastError();
    ShowInfoMessage(Error.empty() ? QString("No Error currently")
                                  : "Last Error: " + QString::fromStdString(Error));
}

void TVekCalcForm::ProductInfo1Click() {
    ShowProductInfo(this, {ToQ(ConfigFolder), ToQ(ProgramFolder)}, &FDM.UICtrl);
}

void TVekCalcForm::AboutItemClick() {
    ShowAbout(this, {ToQ(ConfigFolder), ToQ(ProgramFolder)});
}

void TVekCalcForm::OpenProgramFile(const char* Name, const QString& Title) {
    // Optional files: when one is missing, nothing is shown. Installed, the files live with the
    // documentation rather than beside the program.
    const QString Beside = ToQ(ProgramFolder) + Name;
    const QString Path =
        QFileInfo::exists(Beside) ? Beside : ToQ(ProgramFolder) + "../share/doc/vekcalc/" + Name;
    // A desktop without a program for text files still shows them.
    if (!platform::OpenDocument(Path) && QFileInfo(Path).isFile())
        ShowTextFileWindow(this, Path, "VekCalc " + Title);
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

bool TVekCalcForm::TrayUsable() const {
    return FUseTray && TrayActive() && platform::SystemTrayAvailable();
}

void TVekCalcForm::SetUseTray(bool Use) {
    FUseTray = Use;
    if (FActivated && (Use || TrayIcon)) Tray()->setVisible(Use && platform::SystemTrayAvailable());
    if (FActivated) FTrayPresence->SetWatching(Use);
}

void TVekCalcForm::TrayPresenceChanged(bool Available) {
    if (!FUseTray) return;
    // Shown again to a new tray host, which knows nothing of the icon the old one had.
    Tray()->setVisible(Available);
    // A window hidden in a tray that is gone could never be brought back from there.
    if (!Available && FActivated && isHidden()) ShowFromTray();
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
    if (TrayUsable() && FCloseToTray) {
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
    if (Event->type() == QEvent::WindowStateChange && isMinimized() && TrayUsable())
        QMetaObject::invokeMethod(
            this, [this] { hide(); }, Qt::QueuedConnection);
}

} // namespace vekcalc
