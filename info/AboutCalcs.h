// The product information window: one page for each program built from this source tree (the
// calculator, the vekcalc-keys runner and the Lumo component library with its gallery) and a
// page on the bundle of them.
#pragma once

#include "InfoForm.h"
#include "InfoPlaces.h"

namespace lumo {
class TLumoLabel;
class TVekUICtrl;
class TVekUrlLabel;
} // namespace lumo

namespace vekcalc {

class TAboutCalcsForm : public TInfoForm {
    Q_OBJECT

public:
    // With a UI controller, the tabs take the program's tab look, as the options dialog's do.
    TAboutCalcsForm(QWidget* Owner, const TInfoPlaces& Places,
                    const lumo::TVekUICtrl* UICtrl = nullptr);

    QTabWidget* PC = nullptr;
    QWidget* CalcPage = nullptr;
    QWidget* KeysPage = nullptr;
    QWidget* LumoPage = nullptr;
    QWidget* BundlePage = nullptr;
    // The calculator page's link, which the window's height follows.
    lumo::TVekUrlLabel* CalcLink = nullptr;

private:
    struct TProductPage {
        const char* Name;
        const char* Tab;
        const char* Title;
        std::initializer_list<const char*> Features;
    };
    // A product page: the icon, the sunken title, the feature lines; returns the page and the
    // top of the row below the features, where its link goes.
    QWidget* CreateProductPage(const TProductPage& Product, int& LinkTop);
    void CreateBundlePage();
    void FormCreate();
    int Row(double Index) const;

    TInfoPlaces FPlaces;
};

// Shows the product information window modally over Owner and frees it when it closes.
void ShowProductInfo(QWidget* Owner, const TInfoPlaces& Places,
                     const lumo::TVekUICtrl* UICtrl = nullptr);

} // namespace vekcalc
