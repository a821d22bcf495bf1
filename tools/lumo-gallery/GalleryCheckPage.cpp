// The gallery's check box and group pages: each control in every state and colour source, then
// the looks their properties select (marks, frames, caption effects, columns, transparency).
#include "GalleryWindow.h"

#include "LumoCheckBox.h"
#include "LumoColorSets.h"
#include "LumoGroupCtrls.h"
#include "LumoUICtrl.h"

#include <QGridLayout>
#include <QLabel>

#include <utility>
#include <vector>

using namespace lumo;

namespace {

// The own set of the "flat" row: flat, with the focus and hot states shown.
void MakeFlat(TVekColorSet& Set) {
    // The three switches are set on the caller's own colour set. The "Own set, flat" rows and the
    // flat looks on the style page share this one recipe, for check boxes and check groups alike.
    Set.SetFlat(true);
    Set.SetShowFocus(true);
    Set.SetHotTracking(true);
}

// A panel in a colour of its own, to show what transparency lets through.
QWidget* TintedPanel(QWidget* Parent) {
    // The panel fills its background from a palette of its own, so a transparent child shows this
    // tint instead of the page colour.
    auto* Panel = new QWidget(Parent);
    Panel->setAutoFillBackground(true);
    QPalette P = Panel->palette();
    // Example of the mix below: a window red of 240 and a highlight red of 40 give (4 × 240 + 40)
    // / 5 = 200. Each channel stays between its two source values.
    const QColor Window = P.color(QPalette::Window);
    const QColor Accent = P.color(QPalette::Highlight);
    // A fifth of the highlight over the window colour: tinted, and still a background for the
    // window text of a light or a dark palette.
    P.setColor(QPalette::Window, QColor((4 * Window.red() + Accent.red()) / 5,
                                        (4 * Window.green() + Accent.green()) / 5,
                                        (4 * Window.blue() + Accent.blue()) / 5));
    Panel->setPalette(P);
    return Panel;
}

// The box is parented at once, so its parent widget owns and deletes it. Caption and state are the
// only settings that every sample shares.
TVekCheckBox* MakeBox(QWidget* Parent, const QString& Caption, TCheckBoxState State) {
    auto* Box = new TVekCheckBox(Parent);
    Box->SetCaption(Caption);
    Box->SetState(State);
    return Box;
}

TVekCheckGroup* MakeGroup(QWidget* Parent, const QString& Caption, const QStringList& Items,
                          TVekLongBitList Bits) {
    auto* Group = new TVekCheckGroup(Parent);
    // Caption, items and bits are all set between SetLoading(true) and Loaded(); further settings
    // for a new group belong inside that bracket too.
    Group->SetLoading(true);
    Group->SetCaption(Caption);
    Group->SetItems(Items);
    Group->SetAsBitList(Bits);
    Group->Loaded();
    return Group;
}

// Marks, frames, caption effects and the other looks of the check box.
QWidget* CheckStylePage() {
    auto* Page = new QWidget;
    auto* Grid = new QGridLayout(Page);
    Grid->setHorizontalSpacing(12);
    Grid->setVerticalSpacing(8);
    // Row puts Title in column 0 and the controls from column 1 on, in the order given. The caller
    // numbers the rows, so each call needs its own R.
    const auto Row = [Grid](int R, const char* Title, const std::vector<QWidget*>& Boxes) {
        Grid->addWidget(new QLabel(Title), R, 0);
        for (std::size_t C = 0; C < Boxes.size(); ++C)
            Grid->addWidget(Boxes[C], R, static_cast<int>(C) + 1);
    };

    // The fourth cell is a lambda called on the spot, so a box that needs one more setting still
    // fits in the braced list.
    Row(0, "States",
        {MakeBox(Page, "Unchecked", TCheckBoxState::cbUnchecked),
         MakeBox(Page, "Checked", TCheckBoxState::cbChecked),
         MakeBox(Page, "Grayed (null)", TCheckBoxState::cbGrayed), [Page] {
             auto* Box = MakeBox(Page, "Cross mark", TCheckBoxState::cbChecked);
             Box->SetCheckStyle(TVekCheckStyle::ecsCross);
             return Box;
         }()});

    std::vector<QWidget*> Frames;
    const std::pair<TVekFrameStyle, const char*> FrameStyles[] = {
        {TVekFrameStyle::efsSimple, "Simple frame"},
        {TVekFrameStyle::efsRaised, "Raised frame"},
        {TVekFrameStyle::efsSunken, "Sunken frame"},
        {TVekFrameStyle::efsRound, "Round frame"}};
    // Each frame box is checked, takes the highlight colour for its border through its own colour
    // set, and gets a fixed 24-pixel height so all four frames are drawn at one height.
    for (const auto& [Style, Caption] : FrameStyles) {
        auto* Box = MakeBox(Page, Caption, TCheckBoxState::cbChecked);
        Box->SetFrameStyle(Style);
        Box->ColorSet()->SetBorderColor(clHighlight);
        Box->setFixedHeight(24);
        Frames.push_back(Box);
    }
    Row(1, "Frames", Frames);

    std::vector<QWidget*> Captions;
    {
        auto* Left = MakeBox(Page, "Caption left", TCheckBoxState::cbChecked);
        Left->SetAlignCaption(TVekAlignCaption::eacCaptionLeft);
        auto* Raised = MakeBox(Page, "Raised caption", TCheckBoxState::cbUnchecked);
        Raised->ColorSet()->SetItemStyle(TVekLabelStyle::elsRaised);
        auto* Sunken = MakeBox(Page, "Sunken caption", TCheckBoxState::cbUnchecked);
        Sunken->ColorSet()->SetItemStyle(TVekLabelStyle::elsSunken);
        auto* Rtl = MakeBox(Page, "Right to left", TCheckBoxState::cbChecked);
        // Right to left is set on the widget itself, not through a caption setting.
        Rtl->setLayoutDirection(Qt::RightToLeft);
        Captions = {Left, Raised, Sunken, Rtl};
    }
    Row(2, "Captions", Captions);

    std::vector<QWidget*> Looks;
    {
        auto* Wrap =
            MakeBox(Page, "A caption that wraps onto two lines", TCheckBoxState::cbChecked);
        Wrap->SetWordWrap(true);
        Wrap->SetFrameStyle(TVekFrameStyle::efsSimple);
        // The fixed 150 by 40 size gives the wrapped caption a set width and room for its second
        // line.
        Wrap->setFixedSize(150, 40);
        auto* OnFocus = MakeBox(Page, "Box on focus", TCheckBoxState::cbChecked);
        MakeFlat(*OnFocus->ColorSet());
        OnFocus->SetBoxOnFocus(true);
        auto* Wide = MakeBox(Page, "Two-pixel box", TCheckBoxState::cbChecked);
        MakeFlat(*Wide->ColorSet());
        Wide->ColorSet()->SetBoxFrameSize(2);
        Wide->ColorSet()->SetMarkRWColor(0x0021A121);
        Wide->SetBoxMargin(1);
        auto* Panel = TintedPanel(Page);
        // The transparent box is a child of the tinted panel and is placed with setGeometry, since
        // the panel has no layout. The panel, not the box, goes into the grid.
        auto* Transparent = MakeBox(Panel, "Transparent", TCheckBoxState::cbChecked);
        Transparent->SetTransparent(true);
        Transparent->setGeometry(4, 10, 130, 17);
        Panel->setFixedSize(140, 40);
        Looks = {Wrap, OnFocus, Wide, Panel};
    }
    Row(3, "Looks", Looks);
    // Stretch on the empty row 4 takes the spare height, keeping rows 0 to 3 at the top.
    Grid->setRowStretch(4, 1);
    return Page;
}

// Frame styles, heading effects, columns and transparency of the group box and check group.
QWidget* GroupStylePage() {
    auto* Page = new QWidget;
    auto* Grid = new QGridLayout(Page);
    Grid->setHorizontalSpacing(10);
    Grid->setVerticalSpacing(10);
    const QStringList Two{"First", "Second"};

    const std::pair<TVekGroupFrameStyle, const char*> FrameStyles[] = {
        {TVekGroupFrameStyle::egfsNone, " No frame"},
        {TVekGroupFrameStyle::egfsNormal, " Etched frame"},
        {TVekGroupFrameStyle::egfsSimple, " Simple frame"},
        {TVekGroupFrameStyle::egfsRound, " Round frame"}};
    int Column = 0;
    // The four frame styles fill row 0 from left to right. Column counts up across the loop and is
    // reset before the heading row.
    for (const auto& [Style, Caption] : FrameStyles) {
        auto* Group = MakeGroup(Page, Caption, Two, 2);
        Group->ColorSet()->SetGroupFrameStyle(Style);
        Group->ColorSet()->SetBorderColor(clHighlight);
        // Only the simple frame is drawn 2 pixels wide; the other styles keep a width of 1.
        Group->ColorSet()->SetGroupFrameWidth(Style == TVekGroupFrameStyle::egfsSimple ? 2 : 1);
        Group->setFixedSize(170, 80);
        Grid->addWidget(Group, 0, Column++);
    }

    auto* Right = MakeGroup(Page, " Heading right", Two, 1);
    Right->SetAlignCaption(TVekAlignCaption::eacCaptionRight);
    auto* Raised = MakeGroup(Page, " Raised heading", Two, 1);
    Raised->ColorSet()->SetHeadingStyle(TVekLabelStyle::elsRaised);
    auto* Sunken = MakeGroup(Page, " Sunken heading", Two, 1);
    Sunken->ColorSet()->SetHeadingStyle(TVekLabelStyle::elsSunken);
    // Plain is a TVekGroupBox, not a check group, so its only content is a child check box placed
    // by hand.
    auto* Plain = new TVekGroupBox(Page);
    Plain->SetCaption(" Plain group box");
    auto* Inner = MakeBox(Plain, "Child check box", TCheckBoxState::cbChecked);
    Inner->setGeometry(10, 30, 140, 17);
    const std::vector<QWidget*> Headings{Right, Raised, Sunken, Plain};
    Column = 0;
    for (QWidget* W : Headings) {
        W->setFixedSize(170, 80);
        Grid->addWidget(W, 1, Column++);
    }

    // 0x55 sets every other bit of the group's bit list.
    auto* Columns = MakeGroup(Page, " Three columns",
                              {"One", "Two", "Three", "Four", "Five", "Six", "Seven"}, 0x55);
    Columns->SetColumns(3);
    Columns->SetCheckStyle(TVekCheckStyle::ecsCross);
    Columns->setFixedSize(350, 90);
    // The columns group spans grid columns 0 and 1: 170 + 10 spacing + 170 = 350, the width it is
    // fixed at.
    Grid->addWidget(Columns, 2, 0, 1, 2);
    auto* Rtl = MakeGroup(Page, " Right to left", {"Alpha", "Beta", "Gamma", "Delta"}, 5);
    Rtl->SetColumns(2);
    Rtl->setLayoutDirection(Qt::RightToLeft);
    Rtl->setFixedSize(170, 90);
    Grid->addWidget(Rtl, 2, 2);
    auto* Panel = TintedPanel(Page);
    // With an empty caption the group has no visible text to be named by, so it gets an accessible
    // name by hand.
    auto* Clear = MakeGroup(Panel, "", {"Transparent,", "no heading"}, 1);
    Clear->setAccessibleName("Transparent group without a heading");
    Clear->SetTransparent(true);
    Clear->ColorSet()->SetGroupFrameStyle(TVekGroupFrameStyle::egfsRound);
    // Like the transparent box, this group is placed by setGeometry inside a panel that has no
    // layout.
    Clear->setGeometry(5, 5, 160, 80);
    Panel->setFixedSize(170, 90);
    Grid->addWidget(Panel, 2, 3);
    Grid->setRowStretch(3, 1);
    return Page;
}

} // namespace

void TGalleryWindow::AddCheckPages() {
    // The lambdas capture this to reach FMainCtrl and FGroupCtrl. AddStatePage calls each one once
    // per cell and chooses the owner, state and source.
    AddStatePage("Check boxes", [this](QWidget* Owner, TState State, TSource Source) -> QWidget* {
        auto* Box = MakeBox(Owner, "&Sample", TCheckBoxState::cbChecked);
        // Own3D needs no branch: a box left unchanged keeps its own set.
        if (Source == TSource::OwnFlat) MakeFlat(*Box->ColorSet());
        if (Source == TSource::MainCtrl) Box->SetUICtrl(FMainCtrl.get());
        if (Source == TSource::GroupCtrl) Box->SetUICtrl(FGroupCtrl.get());
        // Read-only and disabled are separate properties, so each cell sets both, and only the one
        // named by its column is on.
        Box->SetReadOnly(State == TState::ReadOnly);
        Box->setEnabled(State != TState::Disabled);
        return Box;
    });
    addTab(CheckStylePage(), "Check box styles");
    AddStatePage("Check groups", [this](QWidget* Owner, TState State, TSource Source) -> QWidget* {
        auto* Group = MakeGroup(Owner, " &Startup", {"Precedence", "Angle Mode"}, 1);
        if (Source == TSource::OwnFlat) MakeFlat(*Group->ColorSet());
        if (Source == TSource::MainCtrl) Group->SetUICtrl(FMainCtrl.get());
        if (Source == TSource::GroupCtrl) Group->SetUICtrl(FGroupCtrl.get());
        Group->SetReadOnly(State == TState::ReadOnly);
        Group->setEnabled(State != TState::Disabled);
        // AddStatePage also queues the group itself in the Focused column, so in that column both
        // the group and its first item receive a focus-in event.
        Group->setFixedHeight(78);
        // The group only shows focus in its heading; its first item shows the focus rectangle.
        if (State == TState::Focused) FForced.emplace_back(Group->Item(0), State);
        return Group;
    });
    addTab(GroupStylePage(), "Group styles");
}
