// The About window: the version and release date, links to the read-me files and the programs
// built with the calculator, the folder that holds the user's settings, what the program is made
// with, and thanks to the free software it builds on.
#pragma once

#include "InfoForm.h"
#include "InfoPlaces.h"

namespace lumo {
class TLumoLabel;
}

namespace vekcalc {

class TAboutForm : public TInfoForm {
    Q_OBJECT

public:
    TAboutForm(QWidget* Owner, const TInfoPlaces& Places);

    QTabWidget* PC = nullptr;
    QWidget* About = nullptr;
    QWidget* Products = nullptr;
    QWidget* Credits = nullptr;
    lumo::TLumoLabel* ReleasedLbl = nullptr;
    lumo::TLumoLabel* NoticeLbl = nullptr;
    lumo::TLumoLabel* ConfigLbl = nullptr;
    // The heading of the Credits page and the last link of the Products page, which the
    // window's size follows.
    lumo::TLumoLabel* CreditsTitle = nullptr;
    lumo::TLumoLabel* LastProductLink = nullptr;

private:
    void CreateAboutPage();
    void CreateProductsPage();
    void CreateCreditsPage();
    void FormCreate();
    // The top of the Index-th row of a page: rows are 20 pixels apart, or more when the font
    // needs it.
    int Row(double Index) const;

    TInfoPlaces FPlaces;
};

// Shows the About window modally over Owner and frees it when it closes.
void ShowAbout(QWidget* Owner, const TInfoPlaces& Places);

} // namespace vekcalc
