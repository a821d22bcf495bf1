#include "VekCalcPageControl.h"

#include "LumoColorSets.h"
#include "LumoQtColors.h"
#include "LumoUICtrl.h"

#include <QTabBar>
#include <QTabWidget>

namespace vekcalc {

using namespace lumo;

void SetupPageControl(QTabWidget* PC, const TVekUICtrl& UICtrl) {
    const bool HotTrack = UICtrl.ColorSet() && UICtrl.ColorSet()->HotTracking();
    const QString Text = ColorToQColor(clWindowText).name();
    const QString Hot = ColorToQColor(clHotLight).name();

    QFont TabFont("Verdana");
    TabFont.setPixelSize(11);
    PC->tabBar()->setFont(TabFont);
    PC->tabBar()->setAttribute(Qt::WA_Hover, HotTrack);
    // The style sheet sizes each tab for its own font, so the bold active tab keeps its text.
    QString Sheet = QString("QTabBar::tab { color: %1; padding: 3px 10px; }"
                            "QTabBar::tab:selected { color: %2; font-weight: bold; }")
                        .arg(Text, Hot);
    if (HotTrack) Sheet += QString("QTabBar::tab:hover:!selected { color: %1; }").arg(Hot);
    PC->tabBar()->setStyleSheet(Sheet);
    PC->setDocumentMode(false);
}

} // namespace vekcalc
