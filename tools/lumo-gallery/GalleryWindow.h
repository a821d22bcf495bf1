// The gallery: one tab per control family, each a grid of the control in its visual states
// (columns) and colour sources (rows: its own set 3-D and flat, and the calculator's two UI
// controllers).
#pragma once

#include <QString>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <vector>

namespace lumo {
class TVekUICtrl;
}

class TGalleryWindow : public QTabWidget {
public:
    explicit TGalleryWindow(QWidget* Parent = nullptr);
    ~TGalleryWindow() override;

    // Puts the focused and hot cells into their states again (showing a window moves the real
    // focus, which the focused cells only pretend to have).
    void ApplyForcedStates();

    // Renders every page into Folder as <n>-<name>.png; false when a file cannot be written.
    bool GrabPages(const QString& Folder);

    // Each control of a state page carries its column's state under this property ("Normal",
    // "Read-only", "Focused", "Hot" or "Disabled"), for tests of what the control reports.
    static constexpr const char* StateProperty = "galleryState";

private:
    enum class TState { Normal, ReadOnly, Focused, Hot, Disabled };
    enum class TSource { Own3D, OwnFlat, MainCtrl, GroupCtrl };

    using TMaker = std::function<QWidget*(QWidget* Parent, TState, TSource)>;
    void AddStatePage(const QString& Title, const TMaker& Make);
    void AddButtonPage();
    void AddColourPage();
    void AddCheckPages(); // GalleryCheckPage.cpp
    void AddComboPages();
    void AddFontAndLabelPages();
    // An accessible name for a cell of a state page whose control has no caption of its own.
    static QString CellName(const QString& Kind, TState State, TSource Source);
    void ForceState(QWidget* Control, TState State);

    std::unique_ptr<lumo::TVekUICtrl> FMainCtrl;
    std::unique_ptr<lumo::TVekUICtrl> FGroupCtrl;
    std::vector<std::pair<QWidget*, TState>> FForced;
};
