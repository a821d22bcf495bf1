#include "VekCalcColOpt.h"

#include "LumoButtons.h"
#include "LumoCheckBox.h"
#include "LumoColorComboBox.h"
#include "LumoFontComboBox.h"
#include "LumoGroupCtrls.h"
#include "LumoLabel.h"
#include "LumoNumEdit.h"
#include "LumoPageLook.h"
#include "LumoSpinEdit.h"
#include "LumoUICtrl.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>
#include <vector>

namespace vekcalc {

using namespace lumo;

namespace {

// Hides the tool tips of one window while its hints are off.
class THintSilencer : public QObject {
public:
    explicit THintSilencer(QWidget* Window) : QObject(Window), FWindow(Window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Event->type() != QEvent::ToolTip || !Watched->isWidgetType()) return false;
        return static_cast<QWidget*>(Watched)->window() == FWindow;
    }

private:
    QWidget* FWindow;
};

// Ctrl+Tab and Ctrl+Shift+Tab turn the page from every control of Dialog, also from one that
// would take the key for itself (a combo box searches its items for any text a key carries).
void AddPageKeys(QDialog& Dialog, QTabWidget& Pages) {
    const auto Bind = [&](const QKeySequence& Keys, int Step) {
        auto* Key = new QShortcut(Keys, &Dialog);
        QObject::connect(Key, &QShortcut::activated, &Pages, [&Pages, Step] {
            Pages.setCurrentIndex((Pages.currentIndex() + Step + Pages.count()) % Pages.count());
        });
    };
    Bind(QKeySequence(Qt::CTRL | Qt::Key_Tab), 1);
    Bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), -1);
}

} // namespace

TColOptForm::TColOptForm(TVekUICtrl& UICtrl, TVekUICtrl& GrpUICtrl, bool ShowHint, QWidget* Parent)
    : QDialog(Parent), FUICtrl(UICtrl), FGrpUICtrl(GrpUICtrl), FShowHint(ShowHint) {
    setObjectName("ColOptForm");
    setWindowTitle("VekCalc Options");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    QFont FormFont("Verdana");
    FormFont.setPixelSize(11);
    setFont(FormFont);
    setFixedSize(467, 385);

    CreateToolbar();
    PC = new QTabWidget(this);
    PC->setObjectName("PC");
    PC->setFocusPolicy(Qt::TabFocus);
    PC->setGeometry(0, 32, 467, 385 - 32);
    CreateDisplayPage();
    CreateColoursPage();
    CreatePaperTrailPage();
    CreateHintsPage();
    SetTabOrders();
    AddPageKeys(*this, *PC);

    FormCreate();
    OKBtn->setFocus();
}

TColOptForm::~TColOptForm() {
    // Never activated (made and freed without being shown): the hourglass is still ours.
    if (FFirstActivation) QApplication::restoreOverrideCursor();
}

void TColOptForm::FormCreate() {
    FFirstActivation = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!FShowHint) new THintSilencer(this);
    SetupPageControl(PC, FUICtrl);
    PC->setCurrentWidget(Display);
}

void TColOptForm::FormActivate() {
    if (!FFirstActivation) return;
    QApplication::restoreOverrideCursor();
    FFirstActivation = false;
}

bool TColOptForm::event(QEvent* Event) {
    if (Event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(Event);
}

void TColOptForm::CreateToolbar() {
    TBToolbar1 = new QToolBar(this);
    TBToolbar1->setObjectName("TBToolbar1");
    TBToolbar1->setFloatable(false);
    TBToolbar1->setMovable(false);
    TBToolbar1->setGeometry(0, 0, 467, 32);
    TBToolbar1->setContentsMargins(0, 0, 0, 0);
    TBToolbar1->setFocusPolicy(Qt::NoFocus);

    auto NewButton = [this](const char* Name, const QString& Caption, const QString& Hint) {
        auto* Button = new TVekToolbarButton(Caption, TBToolbar1);
        Button->setObjectName(Name);
        Button->setFixedSize(90, 28);
        Button->setToolTip(Hint);
        Button->setAccessibleName(QString(Caption).remove('&'));
        Button->setAccessibleDescription(Hint);
        return Button;
    };
    DefaultsBtn = NewButton("DefaultsBtn", "&Factory", "Use the recommended Defaults");
    PlainBtn =
        NewButton("PlainBtn", "&Plain", "Use Plain Settings that should be okay on all Machines");
    OKBtn = NewButton("OKBtn", "Accept", "Apply all Changes and Exit");
    CancelBtn = NewButton("CancelBtn", "Cancel", "Cancel - no changes applied - and exit");
    OKBtn->setDefault(true);

    TBToolbar1->addWidget(DefaultsBtn);
    TBToolbar1->addWidget(PlainBtn);
    TBToolbar1->addSeparator();
    TBToolbar1->addWidget(OKBtn);
    TBToolbar1->addWidget(CancelBtn);

    connect(DefaultsBtn, &QPushButton::clicked, this, [this] { DefaultsBtnClick(); });
    connect(PlainBtn, &QPushButton::clicked, this, [this] { PlainBtnClick(); });
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TColOptForm::SetTabOrders() {
    // Reading order on each page: row by row, left before right (the Colours page's two
    // columns alternate; the Paper Trail page's check boxes at the top right come between the
    // paper colour and its font colour, and the one beside the operators box follows that box).
    const std::vector<std::vector<QWidget*>> Pages = {
        {ThousSepCB, UseTrayCB, XPBtnsCB, SunkenFontCB, PrefixFnCB, PrecedenceCB, BinaryPercentCB,
         LastPosCB, ExactCB},
        {ValueDisplayCCB, Button1CCB, ValueFontCCB, Button1FontCCB, MemoryDisplayCCB, Button2CCB,
         MemoryFontCCB, Button2FontCCB, BackPanelCCB, Button3CCB, FocusCCB, Button3FontCCB, CalcFCB,
         CalcFontSize},
        {PaperCCB, PaperCB, PaperBtnCB, PaperFontCCB, PaperFCB, PaperFontSize, OperatorSameLineCB,
         KeepPaperCB, StartupCG},
        {ToolTipCB, TTPause, TTHidePause, TTShortPause, HintCCB},
    };
    for (const auto& Order : Pages)
        for (std::size_t I = 1; I < Order.size(); ++I)
            setTabOrder(Order[I - 1], Order[I]);
}

} // namespace vekcalc
