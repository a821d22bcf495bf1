/*
 * Sets the program's tool-tip timing and colour. A proxy style answers Qt's wake-up and
 * fall-asleep delay hints from two file-level variables, which Apply updates along with the
 * tool-tip palette. The settings object filters events for the whole application. It swallows
 * tool-tip events for widgets inside silent panels and shows the other tips itself, so its hide
 * pause decides how long they stay.
 */
#include "VekCalcHints.h"

#include "LumoQtColors.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace vekcalc {

namespace {

// The application's delays; the style outlives any one settings object, so it reads these.
int WakeUpDelay = 500;
int FallAsleepDelay = 50;

// The style's tool-tip delays follow the settings.
class THintStyle : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption* Option, const QWidget* Widget,
                  QStyleHintReturn* Return) const override {
        if (Hint == SH_ToolTip_WakeUpDelay) return WakeUpDelay;
        if (Hint == SH_ToolTip_FallAsleepDelay) return FallAsleepDelay;
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

} // namespace

TVekHintSettings::TVekHintSettings(QObject* Parent) : QObject(Parent) {
    // The check keeps a second settings object from wrapping the style again; setStyle takes
    // ownership of the new style.
    if (!dynamic_cast<THintStyle*>(QApplication::style())) QApplication::setStyle(new THintStyle);
    qApp->installEventFilter(this);
}

TVekHintSettings::~TVekHintSettings() {
    qApp->removeEventFilter(this);
}

void TVekHintSettings::Apply(int Pause, int HidePause, int ShortPause, lumo::TColor Colour) {
    // Negative pauses are clamped to zero.
    FPause = std::max(0, Pause);
    FHidePause = std::max(0, HidePause);
    FShortPause = std::max(0, ShortPause);
    WakeUpDelay = FPause;
    // The short pause, used when moving from one hint to the next, becomes the style's fall-asleep
    // delay.
    FallAsleepDelay = FShortPause;
    QPalette Palette = QToolTip::palette();
    Palette.setColor(QPalette::ToolTipBase, lumo::ColorToQColor(Colour));
    Palette.setColor(QPalette::Window, lumo::ColorToQColor(Colour));
    QToolTip::setPalette(Palette);
}

void TVekHintSettings::SetShowHints(QWidget* Panel, bool Show) {
    // The panel is removed first, so it appears at most once. Entries whose panel was deleted turn
    // null and are skipped in HintsOffFor.
    FSilentPanels.erase(std::remove(FSilentPanels.begin(), FSilentPanels.end(), Panel),
                        FSilentPanels.end());
    if (!Show) FSilentPanels.emplace_back(Panel);
}

bool TVekHintSettings::HintsOffFor(const QWidget* Widget) const {
    for (const auto& Panel : FSilentPanels)
        if (Panel && (Widget == Panel || Panel->isAncestorOf(Widget))) return true;
    return false;
}

bool TVekHintSettings::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() != QEvent::ToolTip || !Watched->isWidgetType()) return false;
    auto* Widget = static_cast<QWidget*>(Watched);
    if (HintsOffFor(Widget)) {
        // Returning true with the event ignored stops the tip from being shown at all.
        Event->ignore();
        return true;
    }
    // Widgets without a tip of their own are left to Qt's normal handling.
    if (Widget->toolTip().isEmpty()) return false;
    // Shown here so the hide pause applies; Qt's own timeout depends on the text's length.
    const auto* Help = static_cast<QHelpEvent*>(Event);
    QToolTip::showText(Help->globalPos(), Widget->toolTip(), Widget, {}, FHidePause);
    return true;
}

} // namespace vekcalc
