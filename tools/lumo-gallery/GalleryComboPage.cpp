// The gallery's combo box pages: the plain combo and the colour combo in every state and colour
// source, and the colour combo's display options side by side.
#include "GalleryWindow.h"

#include "LumoColorComboBox.h"
#include "LumoColorSets.h"
#include "LumoComboBox.h"
#include "LumoUICtrl.h"

#include <QGridLayout>
#include <QLabel>

#include <functional>

using namespace lumo;

void TGalleryWindow::AddComboPages() {
    // Links a combo to the colour source of its row; the own flat set shows focus and hot.
    auto Link = [this](TVekCustomComboBox* Combo, TSource Source) {
        // Own3D leaves the combo's own set untouched; only the other three sources change it.
        switch (Source) {
        case TSource::Own3D:
            break;
        case TSource::OwnFlat: {
            // A new TVekComboColorSet is built for each combo and handed to SetColorSet.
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

    // Link is captured by value and holds this, so the lambda only needs the window, which owns
    // the page it builds.
    AddStatePage("Combo boxes", [Link](QWidget* Owner, TState State, TSource Source) -> QWidget* {
        auto* Combo = new TVekCustomComboBox(Owner);
        Combo->setAccessibleName(CellName("Combo box", State, Source));
        Link(Combo, Source);
        Combo->addItems({"Degrees", "Radians", "Grads"});
        Combo->SetItemIndex(1);
        Combo->SetReadOnly(State == TState::ReadOnly);
        Combo->setEnabled(State != TState::Disabled);
        return Combo;
    });
    AddStatePage("Colour combos", [Link](QWidget* Owner, TState State, TSource Source) -> QWidget* {
        auto* Combo = new TVekColorComboBox(Owner);
        Combo->setAccessibleName(CellName("Colour", State, Source));
        Link(Combo, Source);
        // One row shows a colour of the custom entry, one an HTML colour.
        Combo->SetShowHTMLColors(Source == TSource::MainCtrl);
        // Colors is indexed by the source value, one entry per row. A fifth source would need a
        // fifth colour here.
        const TColor Colors[] = {clRed, RgbColor(0x12, 0x80, 0xC0), RgbColor(0x64, 0x95, 0xED),
                                 clHighlight};
        Combo->SetSelectColor(Colors[static_cast<int>(Source)]);
        Combo->SetReadOnly(State == TState::ReadOnly);
        Combo->setEnabled(State != TState::Disabled);
        return Combo;
    });

    // The display options, each on a colour that shows what it changes.
    struct TVariant {
        const char* Title;
        TColor Color;
        std::function<void(TVekColorComboBox&)> Apply;
    };
    const TVariant Variants[] = {
        {"Box with border", clTeal, [](TVekColorComboBox&) {}},
        {"Box without border", clTeal, [](TVekColorComboBox& C) { C.SetShowBoxBorder(false); }},
        {"Narrow box", clTeal, [](TVekColorComboBox& C) { C.SetShowBoxWidth(20); }},
        {"No box", clTeal, [](TVekColorComboBox& C) { C.SetShowBox(false); }},
        {"Text on colour, read-only", clYellow,
         [](TVekColorComboBox& C) {
             C.SetTextOnColorBackground(true);
             C.SetReadOnly(true);
         }},
        {"Styled text, read-only", clGreen,
         [](TVekColorComboBox& C) {
             C.SetShowStyledText(true);
             C.SetReadOnly(true);
         }},
        {"System colour", clBtnFace, [](TVekColorComboBox&) {}},
        {"No Colour", clNone, [](TVekColorComboBox&) {}},
        {"Custom colour", RgbColor(0x12, 0x34, 0x56), [](TVekColorComboBox&) {}},
        {"HTML colour", RgbColor(0xFF, 0x7F, 0x50),
         [](TVekColorComboBox& C) { C.SetShowHTMLColors(true); }},
    };
    auto* Page = new QWidget;
    auto* Grid = new QGridLayout(Page);
    Grid->setHorizontalSpacing(12);
    int Cell = 0;
    for (const TVariant& V : Variants) {
        auto* Combo = new TVekColorComboBox(Page);
        // Apply runs before SetSelectColor, so the colour is chosen with the variant's options
        // already in place.
        V.Apply(*Combo);
        Combo->SetSelectColor(V.Color);
        Combo->setMinimumWidth(180);
        auto* Label = new QLabel(V.Title, Page);
        Label->setBuddy(Combo);
        // The ten variants fill five rows in two column pairs. Cell 7 goes to row 7 % 5 = 2, with
        // its label in column (7 / 5) * 2 = 2 and its combo in column 3.
        Grid->addWidget(Label, Cell % 5, (Cell / 5) * 2);
        Grid->addWidget(Combo, Cell % 5, (Cell / 5) * 2 + 1);
        ++Cell;
    }
    // Stretch on row 5, below the last used row, keeps the options at the top.
    Grid->setRowStretch(5, 1);
    addTab(Page, "Colour combo options");
}
