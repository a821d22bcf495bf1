// The options dialog: the tabbed window in which the user edits the calculator's display
// behaviour, colours, fonts, paper trail and tool tips. It owns no settings: the calculator
// window fills its controls, shows it modally and reads them back on Accept. Its own logic is
// the start-up cursor, the tab look and the Factory and Plain presets.
#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>

class QPushButton;
class QTabWidget;
class QToolBar;

namespace lumo {
class TLumoLabel;
class TVekCheckBox;
class TVekCheckGroup;
class TVekColorComboBox;
class TVekFontComboBox;
class TVekPosEdit;
class TVekPosSpinEdit;
class TVekUICtrl;
} // namespace lumo

namespace vekcalc {

class TColOptForm : public QDialog {
    Q_OBJECT

public:
    // UICtrl serves every control but the check group, which GrpUICtrl serves. ShowHint is the
    // program's hint state.
    TColOptForm(lumo::TVekUICtrl& UICtrl, lumo::TVekUICtrl& GrpUICtrl, bool ShowHint,
                QWidget* Parent = nullptr);
    ~TColOptForm() override;

    // The toolbar's buttons, in their order.
    QToolBar* TBToolbar1 = nullptr;
    QPushButton* DefaultsBtn = nullptr;
    QPushButton* PlainBtn = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

    QTabWidget* PC = nullptr;
    QWidget* Display = nullptr;
    QWidget* Colours = nullptr;
    QWidget* PaperTrail = nullptr;
    QWidget* Hints = nullptr;

    // Display.
    lumo::TVekCheckBox* ThousSepCB = nullptr;
    lumo::TVekCheckBox* UseTrayCB = nullptr;
    lumo::TVekCheckBox* XPBtnsCB = nullptr;
    lumo::TVekCheckBox* SunkenFontCB = nullptr;
    lumo::TVekCheckBox* PrefixFnCB = nullptr;
    lumo::TVekCheckBox* PrecedenceCB = nullptr;
    lumo::TVekCheckBox* BinaryPercentCB = nullptr;
    lumo::TVekCheckBox* LastPosCB = nullptr;
    lumo::TVekCheckBox* ExactCB = nullptr;

    // Colours.
    lumo::TVekColorComboBox* ValueDisplayCCB = nullptr;
    lumo::TVekColorComboBox* ValueFontCCB = nullptr;
    lumo::TVekColorComboBox* MemoryDisplayCCB = nullptr;
    lumo::TVekColorComboBox* MemoryFontCCB = nullptr;
    lumo::TVekColorComboBox* BackPanelCCB = nullptr;
    lumo::TVekColorComboBox* FocusCCB = nullptr;
    lumo::TVekColorComboBox* Button1CCB = nullptr;
    lumo::TVekColorComboBox* Button1FontCCB = nullptr;
    lumo::TVekColorComboBox* Button2CCB = nullptr;
    lumo::TVekColorComboBox* Button2FontCCB = nullptr;
    lumo::TVekColorComboBox* Button3CCB = nullptr;
    lumo::TVekColorComboBox* Button3FontCCB = nullptr;
    lumo::TVekFontComboBox* CalcFCB = nullptr;
    lumo::TVekPosSpinEdit* CalcFontSize = nullptr;

    // Paper Trail.
    lumo::TVekColorComboBox* PaperCCB = nullptr;
    lumo::TVekColorComboBox* PaperFontCCB = nullptr;
    lumo::TVekFontComboBox* PaperFCB = nullptr;
    lumo::TVekPosSpinEdit* PaperFontSize = nullptr;
    lumo::TVekCheckBox* OperatorSameLineCB = nullptr;
    lumo::TVekCheckGroup* StartupCG = nullptr;
    lumo::TVekCheckBox* PaperCB = nullptr;
    lumo::TVekCheckBox* PaperBtnCB = nullptr;
    lumo::TVekCheckBox* KeepPaperCB = nullptr;

    // Hints.
    lumo::TVekCheckBox* ToolTipCB = nullptr;
    lumo::TVekPosEdit* TTPause = nullptr;
    lumo::TVekPosEdit* TTHidePause = nullptr;
    lumo::TVekPosEdit* TTShortPause = nullptr;
    lumo::TVekColorComboBox* HintCCB = nullptr;
    lumo::TLumoLabel* HintColourLabel = nullptr;

    // Whether hints show on the dialog (the program's hint state when it was made).
    bool ShowHint() const { return FShowHint; }

    void DefaultsBtnClick();
    void PlainBtnClick();

    // Closes the dialog as accepted only when every hint timing is a whole number of
    // milliseconds; otherwise it names the first that is not and leaves the focus on it, so
    // that nothing is applied until all can be.
    void accept() override;
    // The whole number of milliseconds a timing edit holds; none when its text is empty or too
    // large for one.
    static std::optional<std::int32_t> Milliseconds(const lumo::TVekPosEdit& Edit);

protected:
    bool event(QEvent* Event) override;

private:
    void FormCreate();
    void FormActivate();
    void CreateToolbar();
    void CreateDisplayPage();
    void CreateColoursPage();
    void CreatePaperTrailPage();
    void CreateHintsPage();
    // The Tab order of every page: reading order, top to bottom and left to right.
    void SetTabOrders();

    lumo::TVekCheckBox* NewCheckBox(QWidget* Page, const char* Name, QRect Place,
                                    const QString& Caption, const QString& Hint,
                                    bool OwnColours = false);
    lumo::TVekColorComboBox* NewColorCombo(QWidget* Page, const char* Name, QPoint Place, int Width,
                                           const QString& Label, const QString& Hint);
    lumo::TVekFontComboBox* NewFontCombo(QWidget* Page, const char* Name, QPoint Place,
                                         const QString& Label, const QString& Hint);
    lumo::TVekPosSpinEdit* NewSizeSpin(QWidget* Page, const char* Name, QPoint Place);
    lumo::TVekPosEdit* NewTimingEdit(QWidget* Page, const char* Name, QPoint Place,
                                     const QString& Label, const QString& Hint);
    // A bold label attached above Control, naming it and carrying its hint.
    lumo::TLumoLabel* NewLabelAbove(QWidget* Control, const QString& Caption, const QString& Hint);

    // Factory and Plain differ only in their values.
    struct TPreset;
    void ApplyPreset(const TPreset& Preset);

    lumo::TVekUICtrl& FUICtrl;
    lumo::TVekUICtrl& FGrpUICtrl;
    bool FShowHint = true;
    // Set until the first activation, which puts the default cursor back.
    bool FFirstActivation = true;
};

} // namespace vekcalc
