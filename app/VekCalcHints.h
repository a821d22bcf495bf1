// Tool-tip timing and colour for the whole program: the pause before a hint shows, how long it
// stays, the shorter pause when moving from one hint to the next, and the hint colour. Panels
// whose hints are off show none.
#pragma once

#include "LumoColors.h"

#include <QObject>
#include <QPointer>

#include <vector>

namespace vekcalc {

class TVekHintSettings : public QObject {
public:
    explicit TVekHintSettings(QObject* Parent = nullptr);
    ~TVekHintSettings() override;

    void Apply(int Pause, int HidePause, int ShortPause, lumo::TColor Colour);
    // Hints of these widgets and their children are shown only while Show is true.
    void SetShowHints(QWidget* Panel, bool Show);

    int Pause() const { return FPause; }
    int HidePause() const { return FHidePause; }
    int ShortPause() const { return FShortPause; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool HintsOffFor(const QWidget* Widget) const;

    int FPause = 500;
    int FHidePause = 2500;
    int FShortPause = 50;
    std::vector<QPointer<QWidget>> FSilentPanels;
};

} // namespace vekcalc
