// The calculator window: a resizable window with the paper trail above and the keypad below.
// It holds one engine through IVekCalcEngine and turns every click, key, paste, history pick
// and menu constant into calls on it; the engine's events keep the displays and the trail.
#pragma once

#include "IVekCalcEngine.h"
#include "PaperTrailKeeper.h"
#include "VekCalcHistory.h"
#include "VekCalcKeypad.h"
#include "VekCalcOptions.h"
#include "VekCalcSettings.h"

#include <QStringList>
#include <QWidget>

#include <span>
#include <vector>

class QMenu;
class QAction;
class QFrame;
class QSystemTrayIcon;
class QTimer;

namespace platform {
class TrayPresence;
} // namespace platform

namespace lumo {
class TVekCustomPanel;
class TVekPosSpinEdit;
} // namespace lumo

namespace vekcalc {

class TPaperTape;
class TPaperTrailList;
class TVekCalcButton;
class TVekCalcDisplay;
class TVekCalcDM;
class TVekHintSettings;

class TVekCalcForm : public QWidget {
public:
    explicit TVekCalcForm(TVekCalcDM& DataModule, QWidget* Parent = nullptr);
    ~TVekCalcForm() override;

    lumo::IVekCalcEngine& Engine() const { return *FEngine; }
    const TVekCalcSettings& Settings() const { return FSettings; }
    TVekResultHistory& History() { return MRU; }
    bool PaperVisible() const { return FPaperVisible; }
    bool UseTray() const { return FUseTray; }
    // Whether the last history save reached its file.
    bool HistorySaved() const { return FHistorySaved; }
    // How long after a change the settings reach their file (at most one write in that time).
    static constexpr int SaveDelayMs = 1000;

    // Every stored setting as the window, its controls and the engine hold it now: what the
    // options dialog is filled from and what the settings file is written from.
    TVekCalcOptions Options() const;
    // Applies every setting at once to the engine, the controls and the window.
    void ApplyOptions(const TVekCalcOptions& Values);

    // Every speed button of the window, one row each, in the order they are made.
    static std::span<const TVekKeyDef> KeypadTable();

    // Shows or hides the paper area and fits the window to it.
    void SetPaperVisible(bool Visible);
    // Switches the tray icon on or off at once.
    void SetUseTray(bool Use);

    // The zoom in percent (MinZoom to MaxZoom): the smallest scale of the window's layout and
    // fonts. Setting it resizes the window to its width at that zoom.
    int Zoom() const { return FSettings.Zoom; }
    void SetZoom(int Percent);
    // The keypad's scale as laid out now: the zoom, or more in a window made larger.
    double LayoutScale() const { return FScale; }

    // Menu items, by their object names ("Options1", "Gamma1", "ExitItem", ...), for the menus'
    // owners and for tests.
    QAction* MenuItem(const QString& Name) const;
    QMenu* HistoryMenu() const { return FHistoryMenu; }
    // Saving and printing the paper trail.
    TPaperTape& PaperTape() const { return *FTape; }

    // Ends the program even when the tray would take the window (the tray menu's exit).
    void ExitProgram();
    // Shows, restores and activates the window, from the tray too: the tray's "Show", and what
    // a second launch of the program asks for.
    void ShowFromTray();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    // --- creation and shut-down ---
    void CreatePanels();
    void CreatePaperArea();
    void CreateDisplays();
    void CreateMenus();
    void FormCreate();
    void FormDestroy();
    // Saving as the session goes, so a lost display connection or a kill loses little: the
    // history when it changes, the settings a moment after anything the user did.
    void ScheduleSettingsSave();
    // The memory of Values, from its stored text where it has one, and only when it changed:
    // setting the nearest Extended of an exact memory would lose its exactness.
    void ApplyMemory(const TVekCalcOptions& Values);
    // Brings a stored window position back onto the desktop.
    void ClampStoredPosition();
    void SaveSettingsNow();
    void SaveHistoryNow();
    void FormActivate();

    // --- keypad ---
    void CreateKeypad();
    // The keypad button of that object name, or nullptr (for a name that is nullptr too).
    TVekCalcButton* ButtonNamed(const char* Name) const;
    void ApplyButtonColours(int ButtonType, lumo::TColor Colour, lumo::TColor FontColour);
    void ApplyFontsAndStyles();
    void PressButton(TVekCalcButton* Button);
    // As a key presses it: a menu button opens its menu ready for the keyboard.
    void PressButtonFromKeyboard(TVekCalcButton* Button);
    bool FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
    void FormKeyPress(const QString& Text);
    void ThousandSepKey();

    // The keypad's clicks that do more than one engine operation; the others are the keys of the
    // key language that the keypad table names.
    void EqualsBtnClick();
    void AllClearBtnClick();
    void MemoryClearBtnClick();
    void MemoryAddBtnClick();
    void MemorySubtractBtnClick();
    void RadBtnClick();
    // The angle mode on the rad/deg key, in its caption and in what a reader hears.
    void ShowAngleMode();
    void CopySelBtnClick();
    void CopyAllBtnClick();

    // --- displays and clipboard ---
    void DPSpinChange();
    void CopyBtnClick();
    void CopyMemoryBtnClick();
    void PasteBtnClick();
    void RefreshMemoryDisplay();
    void SetDisplayColours(TVekCalcDisplay* Display, lumo::TColor Colour, lumo::TColor FontColour);
    // Whether a stored text colour may give way to a readable one on its face: true for the
    // colours a user does not fix by choosing them, the desktop colours and the factory black.
    static bool TextColourAdapts(lumo::TColor FontColour);
    void SetBackPanelColour(lumo::TColor Colour);

    // --- paper trail ---
    void AddPaperLine(const QString& Text);
    // Enters the number on line Row as if typed, and gives the keyboard back to the calculator
    // (VekCalcPaperReuse.cpp).
    void PaperLineChosen(int Row);
    void ClearPaperBtnClick();

    // --- size and zoom (VekCalcWindowSize.cpp) ---
    // Fits the window to the paper's visibility, the zoom and the screen, and lays it out.
    void ArrangePaper();
    // Height of the paper area at its smallest: eight and a half lines at the zoom, or what the
    // screen leaves above the keypad.
    int PaperMinimumHeight() const;
    // Sets the paper font for the zoom; returns the paper area's smallest height (0 when hidden).
    int ApplyPaperZoom();
    // Resizes the window to Wanted, within the screen but never below its smallest size.
    void FitWindow(QSize Wanted, int PaperLeast);
    // Moves the shown window up just enough to end on its screen, where a larger paper font or
    // a zoom has grown it past the bottom: the keypad, at the bottom, stays in reach. The title
    // bar stays on the screen before all.
    void KeepOnScreen();
    // Places the panels, keys, displays and paper for the window's size now.
    void LayOut();
    void ApplyScale(double Scale);
    // Ctrl with plus, equals, minus or 0: zooms and says so; false for any other key.
    bool ZoomKey(int Key, Qt::KeyboardModifiers Modifiers);

    // --- the paper trail kept between runs, and the undo of a clear ---
    // The kept tape back on the paper above a line dated now, or a line saying its file was
    // damaged and where it was put; sets up the tape's save timer.
    void RestoreKeptPaper();
    // A moment after a change, on a timer of its own that no dialog holds back.
    void ScheduleKeptPaperSave();
    void SaveKeptPaperNow();
    // Remembers what a clear is about to remove, for one undo until the next clear.
    void RememberClearedPaper();
    // Puts the lines the last clear removed back above those written since.
    void UndoClearPaper();
    // Height the window manager adds around the client area; 0 until it has framed the window.
    int FrameHeight() const;

    // --- options dialog ---
    // Runs the options dialog and applies what the user accepts.
    void Options1Click();

    // --- history, menus, tray ---
    void MRUClick(const QString& Value);
    void LastError1Click();
    // Opens the program's text file Name with the desktop's viewer, or else in a window titled
    // Title.
    void OpenProgramFile(const char* Name, const QString& Title);
    void ProductInfo1Click();
    void AboutItemClick();
    void ApplyHintSettings();
    void SetTopmost(bool Flag);
    void MoveToTray();
    bool TrayActive() const;
    // Whether closing or minimising may hide the window now: the tray is in use and its icon is
    // shown on a desktop that still has a tray (its host may have gone since the icon came).
    bool TrayUsable() const;
    void TrayPresenceChanged(bool Available);
    QSystemTrayIcon* Tray();
    // Opens a menu under its button; from the keyboard, its first item is made current.
    void DropDownMenu(TVekCalcButton* Button, QMenu* Menu, bool FromKeyboard);
    void OpenHistoryMenu(bool FromKeyboard);

    // Data module and engine.
    TVekCalcDM& FDM;
    lumo::IVekCalcEnginePtr FEngine;

    // Panels: the back panel, and on it the paper area and the keypad area.
    lumo::TVekCustomPanel* CalcPanel = nullptr;
    QFrame* PaperPanel = nullptr;
    QFrame* MainPanel = nullptr;

    // Paper area: the list and its three buttons.
    TPaperTrailList* LB = nullptr;
    TVekCalcButton* ClearPaperBtn = nullptr;
    TVekCalcButton* CopySelBtn = nullptr;
    TVekCalcButton* CopyAllBtn = nullptr;

    // Displays and the decimal-places box.
    TVekCalcDisplay* ValueDisplay = nullptr;
    TVekCalcDisplay* MemoryDisplay = nullptr;
    lumo::TVekPosSpinEdit* DPSpin = nullptr;

    // Keypad buttons the window refers to by name, and every button in the keypad table's order.
    TVekCalcButton* CopyBtn = nullptr;
    TVekCalcButton* PasteBtn = nullptr;
    TVekCalcButton* AboutBtn = nullptr;
    TVekCalcButton* OptionsBtn = nullptr;
    TVekCalcButton* HistoryBtn = nullptr;
    TVekCalcButton* RadBtn = nullptr;
    TVekCalcButton* InvBtn = nullptr;
    TVekCalcButton* HypBtn = nullptr;
    TVekCalcButton* PointBtn = nullptr;
    TVekCalcButton* EqualsBtn = nullptr;
    TVekCalcButton* SinBtn = nullptr;
    TVekCalcButton* BackSpaceBtn = nullptr;
    TVekCalcButton* PowerBtn = nullptr;
    TVekCalcButton* ClearBtn = nullptr;
    std::vector<TVekCalcButton*> FKeys;

    // Menus and the tray icon.
    QMenu* OptionsPM = nullptr;
    QMenu* InfoPM = nullptr;
    QMenu* TrayPM = nullptr;
    QMenu* FHistoryMenu = nullptr;
    QMenu* PaperPM = nullptr;
    TPaperTape* FTape = nullptr;
    QSystemTrayIcon* TrayIcon = nullptr;
    platform::TrayPresence* FTrayPresence = nullptr;
    TVekResultHistory MRU;
    TPaperTrailKeeper FKeptPaper;
    // What the last clear removed, as shown and as kept; empty once undone.
    QStringList FClearedLines;
    TKeptPaperLines FClearedKept;
    QAction* FUndoClearItem = nullptr;

    // Settings and state.
    TVekCalcSettings FSettings;
    TVekHintSettings* FHints = nullptr;
    bool FInitial = true;
    bool FPaperVisible = true;
    bool FPaperBtnVisible = true;
    bool FUseTray = false;
    bool FActivated = false;
    bool FNumPadDecimal = false;
    bool FCloseToTray = true;
    bool FHistorySaved = true;
    QTimer* FSaveTimer = nullptr;
    QTimer* FKeptPaperTimer = nullptr;
    lumo::TColor FBackPanelColour = lumo::clGrayText;
    // The window frame the paper area was last fitted to.
    int FArrangedFrame = 0;
    // The keypad's scale as last laid out; 0 before the first layout.
    double FScale = 0;
    // The paper area's height as the user left it, restored when it is shown again.
    int FPaperHeight = 0;
    // The paper font's size at 100 %; the list shows it zoomed.
    int FPaperFontSize = 8;
};

} // namespace vekcalc
