// The gallery's font combo and label pages: the font combo in every state and colour source, its
// display options with the open list beside each, the label styles and states, labels attached
// to controls on every side, and URL labels.
#include "GalleryWindow.h"

#include "LumoColorSets.h"
#include "LumoEdit.h"
#include "LumoFontComboBox.h"
#include "LumoLabel.h"
#include "LumoSpinEdit.h"
#include "LumoUICtrl.h"
#include "LumoUrlLabel.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include <functional>

using namespace lumo;

namespace {

// The application's face when the combo lists it, else the first one listed.
void SelectSomeFont(TVekFontComboBox& Combo) {
    // If SelectedFont is still empty after this call, the first listed face is taken instead. With
    // an empty list, nothing is selected.
    Combo.SetSelectedFont(QApplication::font().family());
    if (Combo.SelectedFont().isEmpty() && Combo.count() > 0)
        Combo.SetSelectedFont(Combo.itemText(0));
}

// The open list of Combo as the drop-down shows it, painted by the combo's own items.
QListView* OpenListOf(TVekFontComboBox& Combo, QWidget* Parent) {
    // The list shares the combo's model, item delegate and selection model, so it shows the same
    // entries, painted the same way, with the same selection.
    auto* List = new QListView(Parent);
    List->setModel(Combo.model());
    List->setItemDelegate(Combo.view()->itemDelegate());
    List->setSelectionModel(Combo.view()->selectionModel());
    List->setAccessibleName(Combo.accessibleName() + " list");
    // 4 * 19 + 4 gives a fixed height of 80 pixels.
    List->setFixedHeight(4 * 19 + 4);
    return List;
}

} // namespace

void TGalleryWindow::AddFontAndLabelPages() {
    // Links a combo to the colour source of its row; the own flat set shows focus and hot.
    auto Link = [this](TVekCustomComboBox* Combo, TSource Source) {
        switch (Source) {
        case TSource::Own3D:
            break;
        case TSource::OwnFlat: {
            TVekComboColorSet Flat;
            Flat.SetFlat(true);
            Flat.SetShowFocus(true);
            Flat.SetHotTracking(true);
            Combo->SetColorSet(Flat);
            break;
        }
        case TSource::MainCtrl:
            Combo->SetUICtrl(FMainCtrl.get());
            break;
        case TSource::GroupCtrl:
            Combo->SetUICtrl(FGroupCtrl.get());
            break;
        }
    };
    // Link is repeated here with the same switch as the combo page; a change to one copy needs the
    // same change in the other.
    AddStatePage("Font combos", [Link](QWidget* Owner, TState State, TSource Source) -> QWidget* {
        auto* Combo = new TVekFontComboBox(Owner);
        Combo->setAccessibleName(CellName("Font", State, Source));
        Link(Combo, Source);
        SelectSomeFont(*Combo);
        Combo->SetReadOnly(State == TState::ReadOnly);
        Combo->setEnabled(State != TState::Disabled);
        return Combo;
    });

    // The display options, each with its open list.
    struct TVariant {
        const char* Title;
        std::function<void(TVekFontComboBox&)> Apply;
    };
    const TVariant Variants[] = {
        {"Sample with border", [](TVekFontComboBox&) {}},
        {"Sample without border", [](TVekFontComboBox& C) { C.SetShowBoxBorder(false); }},
        {"No sample box", [](TVekFontComboBox& C) { C.SetShowBox(false); }},
        {"Styled names, wide sample",
         [](TVekFontComboBox& C) {
             C.SetShowStyledText(true);
             C.SetShowBoxWidth(60);
             C.SetFontSample("Sample");
         }},
        {"Fixed pitch only, read-only",
         [](TVekFontComboBox& C) {
             // SetBit builds the pitch set from a single flag, so only the fixed-pitch flag is
             // set.
             C.SetFontPitches(SetBit(TVekFontPitch::efpFixed));
             C.SetReadOnly(true);
         }},
    };
    auto* Options = new QWidget;
    auto* Grid = new QGridLayout(Options);
    Grid->setHorizontalSpacing(16);
    Grid->setVerticalSpacing(12);
    int Cell = 0;
    for (const TVariant& V : Variants) {
        auto* Combo = new TVekFontComboBox(Options);
        Combo->setAccessibleName(V.Title);
        V.Apply(*Combo);
        // SelectSomeFont runs after Apply, so it chooses from the list as the variant leaves it.
        // If the fixed-pitch list lacks the application's face, the first listed face is taken.
        SelectSomeFont(*Combo);
        auto* Column = new QVBoxLayout;
        Column->setSpacing(2);
        Column->addWidget(new QLabel(V.Title, Options));
        Column->addWidget(Combo);
        Column->addWidget(OpenListOf(*Combo, Options));
        // The five variants go in rows of three: Cell 4 lands in row 4 / 3 = 1, column 4 % 3 = 1.
        Grid->addLayout(Column, Cell / 3, Cell % 3);
        ++Cell;
    }
    Grid->setRowStretch(2, 1);
    addTab(Options, "Font combo options");

    // Label styles (rows) in each state (columns), then URL labels.
    auto* Labels = new QWidget;
    auto* Styles = new QGridLayout(Labels);
    Styles->setHorizontalSpacing(24);
    const char* const Columns[] = {"Normal", "Hot", "Disabled"};
    for (int Column = 0; Column < 3; ++Column)
        Styles->addWidget(new QLabel(Columns[Column]), 0, Column + 1, Qt::AlignCenter);
    const char* const Rows[] = {"Normal text", "Raised text", "Sunken text", "URL label"};
    // Rows 0 to 2 are cast straight to TVekLabelStyle, so the row titles must follow that enum's
    // order. Row 3 builds a URL label instead.
    for (int R = 0; R < 4; ++R) {
        Styles->addWidget(new QLabel(Rows[R]), R + 1, 0);
        for (int Column = 0; Column < 3; ++Column) {
            TVekCustomLabel* Label = nullptr;
            if (R == 3) {
                auto* Url = new TVekUrlLabel(Labels);
                Url->SetCaption("&Home page");
                Url->SetURL("example.org");
                Label = Url;
            } else {
                Label = new TLumoLabel("&Calculator", Labels);
                Label->SetLabelStyle(static_cast<TVekLabelStyle>(R));
                QFont Big = Label->font();
                // The label font is scaled by 1.6 and made bold: a 9-point font becomes 14.4
                // points.
                Big.setPointSizeF(Big.pointSizeF() * 1.6);
                Big.setBold(true);
                Label->setFont(Big);
            }
            Label->SetHotTrack(true);
            // Column 2 is disabled. Column 1 stays enabled and is queued as Hot below, so only
            // events give it its look.
            Label->setEnabled(Column != 2);
            Label->setProperty(StateProperty, Columns[Column]);
            Styles->addWidget(Label, R + 1, Column + 1, Qt::AlignCenter);
            if (Column == 1) FForced.emplace_back(Label, TState::Hot);
        }
    }
    struct TLink {
        const char* Caption;
        TVekUrlType Type;
        const char* Url;
    };
    const TLink Links[] = {
        {"Web page", TVekUrlType::urlHTTPS, "example.org"},
        {"Write to us", TVekUrlType::urlMailTo, "support@example.org"},
        {"Call us", TVekUrlType::urlCallTo, "someone"},
        {"Read me", TVekUrlType::urlFile, "/usr/share/doc"},
    };
    auto* LinkRow = new QHBoxLayout;
    LinkRow->setSpacing(16);
    LinkRow->addWidget(new QLabel("URL types"));
    for (const TLink& L : Links) {
        auto* Url = new TVekUrlLabel(Labels);
        Url->SetCaption(L.Caption);
        Url->SetURLType(L.Type);
        Url->SetURL(L.Url);
        // The tooltip shows the link that UrlToOpen builds from the type and address, with an
        // empty third argument.
        Url->setToolTip(UrlToOpen(L.Type, L.Url, QString()));
        LinkRow->addWidget(Url);
    }
    LinkRow->addStretch(1);
    // The link row goes in row 5, under the label rows 1 to 4, and spans all four columns. Row 6
    // takes the spare height.
    Styles->addLayout(LinkRow, 5, 0, 1, 4);
    Styles->setRowStretch(6, 1);
    addTab(Labels, "Labels");

    // Labels attached on every side; they are placed by their controls, not by a layout.
    auto* Attached = new QWidget;
    struct TAttach {
        const char* Caption;
        QRect Control;
        TVekLabelAttachType Type;
        std::function<void(TVekCustomLabel&)> Align;
    };
    const TAttach Attachments[] = {
        {"&Left, top", {120, 30, 150, 24}, TVekLabelAttachType::elaLeft, {}},
        {"Le&ft, centred",
         {120, 80, 150, 40},
         TVekLabelAttachType::elaLeft,
         [](TVekCustomLabel& L) { L.SetAttachAlignV(TVekLabelAttachAlignV::elvCenter); }},
        {"&Right, bottom",
         {120, 150, 150, 40},
         TVekLabelAttachType::elaRight,
         [](TVekCustomLabel& L) { L.SetAttachAlignV(TVekLabelAttachAlignV::elvBottom); }},
        {"&Top, flush left",
         {420, 40, 150, 24},
         TVekLabelAttachType::elaTop,
         [](TVekCustomLabel& L) { L.SetAttachMarginH(0); }},
        {"T&op, centred",
         {420, 110, 150, 24},
         TVekLabelAttachType::elaTop,
         [](TVekCustomLabel& L) { L.SetAttachAlignH(TVekLabelAttachAlignH::elhCenter); }},
        {"&Bottom, right",
         {420, 170, 150, 24},
         TVekLabelAttachType::elaBottom,
         [](TVekCustomLabel& L) { L.SetAttachAlignH(TVekLabelAttachAlignH::elhRight); }},
    };
    // Attached has no layout. Each edit gets a fixed rectangle, and its label is positioned from
    // that edit.
    for (const TAttach& A : Attachments) {
        auto* Edit = new TVekBaseEdit(Attached);
        Edit->SetAutoSize(false);
        Edit->setGeometry(A.Control);
        // The edit shows the caption without its mnemonic mark: "&Left, top" becomes "Left, top".
        Edit->SetAsString(QString(A.Caption).remove('&'));
        auto* Label = new TLumoLabel(A.Caption, Attached);
        Label->SetAttachType(A.Type);
        // Align is an empty function in the first entry, so it is only called when set.
        if (A.Align) A.Align(*Label);
        // The label is attached only after its type and alignment are set.
        Label->SetAttachToControl(Edit);
    }
    // As the options dialog places them: above the control, flush left, 2 pixels apart.
    auto* Spin = new TVekPosSpinEdit(Attached);
    Spin->setGeometry(120, 260, 88, 21);
    Spin->SetValue(2);
    auto* Fonts = new TVekFontComboBox(Attached);
    // The font combo keeps its own height; only its position and width are fixed.
    Fonts->setGeometry(420, 260, 180, Fonts->height());
    SelectSomeFont(*Fonts);
    // Both labels are set up the same way, so one loop over caption and control pairs covers them.
    for (auto [Caption, Control] : {std::pair{"&Decimal places", static_cast<QWidget*>(Spin)},
                                    std::pair{"&Display font", static_cast<QWidget*>(Fonts)}}) {
        auto* Label = new TLumoLabel(Caption, Attached);
        Label->SetAttachType(TVekLabelAttachType::elaTop);
        Label->SetAttachMarginH(0);
        Label->SetAttachToControl(Control);
    }
    addTab(Attached, "Attached labels");
}
