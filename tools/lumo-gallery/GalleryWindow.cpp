/*
 * Builds the gallery window, a tab widget that shows each control kind on its own page. The
 * constructor creates and styles two controllers, then adds the pages in a fixed order. State
 * pages lay out a grid with a colour source in each row and a state in each column. Cells whose
 * state only events can set are recorded in FForced, and GrabPages replays them just before it
 * saves each page as a PNG. The destructor deletes the pages first, so every control is gone
 * before the controllers it was linked to.
 */
#include "GalleryWindow.h"

#include "LumoButtons.h"
#include "LumoColorSets.h"
#include "LumoControllerStyle.h"
#include "LumoEdit.h"
#include "LumoNumEdit.h"
#include "LumoPanel.h"
#include "LumoQtColors.h"
#include "LumoSpinEdit.h"
#include "LumoUICtrl.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

using namespace lumo;

namespace {

// Both arrays are indexed by TState and TSource values, because AddStatePage and CellName cast
// column and row numbers to those types. Their order must therefore match the enums, and their
// lengths (5 and 4) must match the grid loops in AddStatePage.
const char* const StateNames[] = {"Normal", "Read-only", "Focused", "Hot", "Disabled"};
const char* const SourceNames[] = {"Own set, 3-D", "Own set, flat", "UICtrl", "GrpUICtrl"};

// A glyph drawn here rather than loaded, so the page shows a button with an image.
QPixmap SampleGlyph() {
    // The pixmap holds 16 times Ratio device pixels on each side but is drawn in 16-pixel logical
    // coordinates. At a ratio of 2 it is 32 by 32 device pixels, so the glyph stays sharp.
    const qreal Ratio = qApp->devicePixelRatio();
    QPixmap Pixmap(QSize(16, 16) * Ratio);
    Pixmap.setDevicePixelRatio(Ratio);
    Pixmap.fill(Qt::transparent);
    QPainter P(&Pixmap);
    P.setRenderHint(QPainter::Antialiasing);
    // The pen uses the palette's ButtonText colour, so the circle and line contrast with the
    // button face in a light or a dark palette.
    P.setPen(QPen(qApp->palette().color(QPalette::ButtonText), 2));
    P.drawEllipse(QRectF(3, 3, 10, 10));
    P.drawLine(QPointF(8, 1), QPointF(8, 15));
    return Pixmap;
}

} // namespace

TGalleryWindow::TGalleryWindow(QWidget* Parent)
    : QTabWidget(Parent), FMainCtrl(std::make_unique<TVekUICtrl>()),
      FGroupCtrl(std::make_unique<TVekUICtrl>()) {
    setWindowTitle("Lumo gallery");
    // Both controllers are styled before any page is built, so a control linked to one of them
    // already finds it styled.
    lumo::ApplyMainControllerStyle(*FMainCtrl);
    lumo::ApplyGroupControllerStyle(*FGroupCtrl);

    // Links a control to the colour source of its row; the own flat set shows focus and hot.
    auto Link = [this](auto* Control, TSource Source) {
        switch (Source) {
        case TSource::Own3D:
            break;
        case TSource::OwnFlat: {
            TVekEditColorSet Flat;
            Flat.SetFlat(true);
            Flat.SetShowFocus(true);
            Flat.SetHotTracking(true);
            Control->SetColorSet(Flat);
            break;
        }
        case TSource::MainCtrl:
            Control->SetUICtrl(FMainCtrl.get());
            break;
        case TSource::GroupCtrl:
            Control->SetUICtrl(FGroupCtrl.get());
            break;
        }
    };

    // Link is captured by value and itself captures this; the lambda only runs inside
    // AddStatePage, while the window exists.
    AddStatePage("Edits", [Link](QWidget* Owner, TState State, TSource Source) -> QWidget* {
        auto* Edit = new TVekBaseEdit(Owner);
        Edit->setAccessibleName(CellName("Edit", State, Source));
        Link(Edit, Source);
        Edit->SetAsString("Sample text");
        Edit->SetReadOnly(State == TState::ReadOnly);
        Edit->setEnabled(State != TState::Disabled);
        return Edit;
    });
    AddStatePage("Numbers", [Link](QWidget* Owner, TState State, TSource Source) -> QWidget* {
        auto* Edit = new TVekPosEdit(Owner);
        Edit->setAccessibleName(CellName("Number", State, Source));
        Link(Edit, Source);
        Edit->SetThousandSeparators(TVekSeparatorStyle::essExit);
        Edit->SetAlignment(TVekAlignment::taRightJustify);
        Edit->SetAsInt64(1234567);
        Edit->SetReadOnly(State == TState::ReadOnly);
        Edit->setEnabled(State != TState::Disabled);
        return Edit;
    });
    AddStatePage("Spin edits", [Link](QWidget* Owner, TState State, TSource Source) -> QWidget* {
        auto* Spin = new TVekPosSpinEdit(Owner);
        Spin->setAccessibleName(CellName("Spin edit", State, Source));
        Link(Spin, Source);
        Spin->SetMax(18);
        Spin->SetValue(12);
        Spin->SetReadOnly(State == TState::ReadOnly);
        Spin->SetEnabled(State != TState::Disabled);
        return Spin;
    });
    // The order of these calls and of the AddStatePage calls above is the tab order, which also
    // numbers the files that GrabPages writes.
    AddCheckPages();
    AddButtonPage();
    AddColourPage();
    AddComboPages();
    AddFontAndLabelPages();
}

TGalleryWindow::~TGalleryWindow() {
    // The controls unregister as they go; the controllers outlive them.
    while (count() > 0) {
        QWidget* Page = widget(0);
        removeTab(0);
        delete Page;
    }
}

// Make is called once for each of the 20 cells (4 source rows by 5 state columns), with the page
// as owner. Row 0 and column 0 hold the titles, so cell (r, c) sits at grid position (r + 1, c +
// 1).
void TGalleryWindow::AddStatePage(const QString& Title, const TMaker& Make) {
    auto* Page = new QWidget;
    auto* Grid = new QGridLayout(Page);
    Grid->setHorizontalSpacing(12);
    Grid->setVerticalSpacing(10);
    for (int Column = 0; Column < 5; ++Column)
        Grid->addWidget(new QLabel(StateNames[Column]), 0, Column + 1, Qt::AlignCenter);
    for (int Row = 0; Row < 4; ++Row) {
        Grid->addWidget(new QLabel(SourceNames[Row]), Row + 1, 0);
        for (int Column = 0; Column < 5; ++Column) {
            const auto State = static_cast<TState>(Column);
            QWidget* Control = Make(Page, State, static_cast<TSource>(Row));
            // StateProperty stores the column's state name on each control, whatever Make built.
            Control->setProperty(StateProperty, StateNames[Column]);
            Control->setMinimumWidth(110);
            Grid->addWidget(Control, Row + 1, Column + 1);
            // Only Focused and Hot are queued for later: Make sets read-only and disabled
            // directly, while these two need events once the page is on screen.
            if (State == TState::Focused || State == TState::Hot)
                FForced.emplace_back(Control, State);
        }
    }
    Grid->setRowStretch(5, 1);
    addTab(Page, Title);
}

// Example: Kind "Edit" in the "Focused" column of the "Own set, flat" row gives "Edit (Own set,
// flat, Focused)".
QString TGalleryWindow::CellName(const QString& Kind, TState State, TSource Source) {
    return QString("%1 (%2, %3)")
        .arg(Kind, SourceNames[static_cast<int>(Source)], StateNames[static_cast<int>(State)]);
}

void TGalleryWindow::AddButtonPage() {
    auto* Page = new QWidget;
    auto* Grid = new QGridLayout(Page);
    Grid->setHorizontalSpacing(12);
    const char* const Columns[] = {"Normal", "Pressed", "Hot", "Disabled"};
    for (int Column = 0; Column < 4; ++Column)
        Grid->addWidget(new QLabel(Columns[Column]), 0, Column + 1, Qt::AlignCenter);
    const char* const Rows[] = {"Speed button, flat", "Speed button, raised", "With glyph"};
    for (int Row = 0; Row < 3; ++Row) {
        Grid->addWidget(new QLabel(Rows[Row]), Row + 1, 0);
        // Column 1 is held down with setDown, column 3 is disabled, and column 2 is queued as Hot.
        // Row 0 is flat, and row 2 adds the glyph on a raised button.
        for (int Column = 0; Column < 4; ++Column) {
            auto* Button = new TVekSpeedBtn(Page);
            Button->setText("M+");
            Button->SetFlat(Row == 0);
            if (Row == 2) Button->SetGlyph(SampleGlyph());
            Button->setFixedSize(40, 28);
            Button->setDown(Column == 1);
            Button->setEnabled(Column != 3);
            Grid->addWidget(Button, Row + 1, Column + 1, Qt::AlignCenter);
            if (Column == 2) FForced.emplace_back(Button, TState::Hot);
        }
    }
    Grid->addWidget(new QLabel("Panel"), 4, 0);
    auto* Panel = new TVekCustomPanel(Page);
    Panel->SetCaption("TVekCustomPanel");
    Panel->setMinimumSize(160, 40);
    Grid->addWidget(Panel, 4, 1, 1, 2);
    auto* BtnPanel = new TVekCustomBtnPanel(Page);
    BtnPanel->SetCaption("TVekCustomBtnPanel");
    BtnPanel->setMinimumSize(160, 40);
    Grid->addWidget(BtnPanel, 4, 3, 1, 2);
    Grid->setRowStretch(5, 1);
    addTab(Page, "Panels and buttons");
}

void TGalleryWindow::AddColourPage() {
    static const char* const SystemNames[] = {"clScrollBar",
                                              "clBackground",
                                              "clActiveCaption",
                                              "clInactiveCaption",
                                              "clMenu",
                                              "clWindow",
                                              "clWindowFrame",
                                              "clMenuText",
                                              "clWindowText",
                                              "clCaptionText",
                                              "clActiveBorder",
                                              "clInactiveBorder",
                                              "clAppWorkSpace",
                                              "clHighlight",
                                              "clHighlightText",
                                              "clBtnFace",
                                              "clBtnShadow",
                                              "clGrayText",
                                              "clBtnText",
                                              "clInactiveCaptionText",
                                              "clBtnHighlight",
                                              "cl3DDkShadow",
                                              "cl3DLight",
                                              "clInfoText",
                                              "clInfoBk",
                                              "",
                                              "clHotLight",
                                              "clGradientActiveCaption",
                                              "clGradientInactiveCaption",
                                              "clMenuHighlight",
                                              "clMenuBar"};
    auto* Page = new QWidget;
    auto* Grid = new QGridLayout(Page);
    int Cell = 0;
    // Indexes 0 to 30 cover all 31 names. An empty name is skipped, so its index gets no swatch
    // and Cell stays gap-free. Cell % 15 gives the row and (Cell / 15) * 2 the column pair: Cell
    // 16 goes to row 1, with the swatch in column 2 and the name in column 3.
    for (int Index = 0; Index <= 30; ++Index) {
        if (SystemNames[Index][0] == '\0') continue;
        auto* Swatch = new QLabel;
        Swatch->setFixedSize(28, 18);
        Swatch->setAutoFillBackground(true);
        QPalette Palette = Swatch->palette();
        // Index goes straight to SystemColor, so the position of each name in SystemNames must
        // follow that index.
        Palette.setColor(QPalette::Window, ColorToQColor(SystemColor(Index)));
        Swatch->setPalette(Palette);
        Swatch->setFrameStyle(QFrame::Box);
        Grid->addWidget(Swatch, Cell % 15, (Cell / 15) * 2);
        Grid->addWidget(new QLabel(SystemNames[Index]), Cell % 15, (Cell / 15) * 2 + 1);
        ++Cell;
    }
    addTab(Page, "System colours");
}

void TGalleryWindow::ForceState(QWidget* Control, TState State) {
    // Focused and hot are the controls' own states: deliver the events that set them.
    QWidget* Target = Control;
    // For a spin edit, the events go to its Editor rather than the outer widget.
    if (auto* Spin = qobject_cast<TVekPosSpinEdit*>(Control)) Target = Spin->Editor();
    if (State == TState::Focused) {
        QFocusEvent Event(QEvent::FocusIn, Qt::OtherFocusReason);
        QApplication::sendEvent(Target, &Event);
    } else {
        // The enter event is placed at the target's centre, with that point also mapped to the
        // window and to the screen. It needs real geometry, so it only works once the page has
        // been shown.
        const QPointF Centre = QRectF(Target->rect()).center();
        QEnterEvent Event(Centre, Target->mapTo(window(), Centre), Target->mapToGlobal(Centre));
        QApplication::sendEvent(Target, &Event);
        // Speed buttons also get WA_UnderMouse, as well as the enter event.
        if (auto* Button = qobject_cast<TVekSpeedBtn*>(Target))
            Button->setAttribute(Qt::WA_UnderMouse);
    }
    // update is called on Control, not Target, so a whole spin edit repaints and not just its
    // editor.
    Control->update();
}

void TGalleryWindow::ApplyForcedStates() {
    for (const auto& [Control, State] : FForced)
        ForceState(Control, State);
}

bool TGalleryWindow::GrabPages(const QString& Folder) {
    // If the folder cannot be created, the method returns false before any page is switched or
    // grabbed.
    if (!QDir().mkpath(Folder)) return false;
    bool Ok = true;
    for (int Index = 0; Index < count(); ++Index) {
        // Order matters here. The page is made current and events are processed so it is laid out
        // and shown. Only then are the states forced, and events are processed again so they are
        // painted before the grab.
        setCurrentIndex(Index);
        QApplication::processEvents();
        ApplyForcedStates();
        QApplication::processEvents();
        // Example: "Check boxes", the fourth tab at index 3, is saved as "4-check-boxes.png".
        QString Name = tabText(Index).toLower().replace(' ', '-');
        const QString File = QDir(Folder).filePath(QString("%1-%2.png").arg(Index + 1).arg(Name));
        // grab().save runs before "&& Ok", so a failed page does not stop later pages from being
        // saved. Ok stays false once any save fails.
        Ok = grab().save(File) && Ok;
    }
    return Ok;
}
