#include "LumoPageLook.h"

#include "LumoCheckPaint.h"
#include "LumoColorSets.h"
#include "LumoUICtrl.h"

#include <QTabBar>
#include <QTabWidget>

namespace lumo {

void SetupPageControl(QTabWidget* PC, const TVekUICtrl& UICtrl) {
    const bool HotTrack = UICtrl.ColorSet() && UICtrl.ColorSet()->HotTracking();
    QTabBar* Bar = PC->tabBar();
    // The style sheet draws no tab face: the texts stand on what is painted behind the bar.
    const QColor Back = PaintedBackground(*Bar);
    const QString Text = InkOn(clWindowText, Back, true, PC->palette()).name();
    const QString Hot = InkOn(clHotLight, Back, true, PC->palette()).name();

    QFont TabFont("Verdana");
    TabFont.setPixelSize(11);
    Bar->setFont(TabFont);
    Bar->setAttribute(Qt::WA_Hover, HotTrack);
    // The style sheet sizes each tab for its own font, so the bold active tab keeps its text.
    QString Sheet = QString("QTabBar::tab { color: %1; padding: 3px 10px; }"
                            "QTabBar::tab:selected { color: %2; font-weight: bold; }")
                        .arg(Text, Hot);
    if (HotTrack) Sheet += QString("QTabBar::tab:hover:!selected { color: %1; }").arg(Hot);
    Bar->setStyleSheet(Sheet);
    PC->setDocumentMode(false);
}

} // namespace lumo
