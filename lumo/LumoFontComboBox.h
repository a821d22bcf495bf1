// The font combo box: a sorted drop-down list of the installed face names, each optionally
// preceded by a sample text drawn in that face. The names come from the process-wide screen and
// printer font lists (LumoFontList.h), filtered by device, kind and pitch; SelectedFont is its
// value.
#pragma once

#include "LumoComboBox.h"
#include "LumoFontList.h"
#include "LumoListObjects.h"

#include <QString>

#include <memory>

namespace lumo {

// The filling and item painting of a font combo.
class TVekFontListObject : public TVekGenListObject {
public:
    explicit TVekFontListObject(QComboBox* Items);
    ~TVekFontListObject() override;

    // The setters store the value only; the combo decides what follows.
    TVekDevices Devices() const { return FDevices; }
    void SetDevices(TVekDevices Value) { FDevices = Value; }
    TVekFontTypes FontTypes() const { return FFontTypes; }
    void SetFontTypes(TVekFontTypes Value) { FFontTypes = Value; }
    TVekFontPitches FontPitches() const { return FFontPitches; }
    void SetFontPitches(TVekFontPitches Value) { FFontPitches = Value; }
    QString SelectedFont() const { return FSelectedFont; }
    void SetSelectedFont(const QString& Value) { FSelectedFont = Value; }
    QString FontSample() const { return FFontSample; }
    void SetFontSample(const QString& Value) { FFontSample = Value; }

    // Both devices, every kind and pitch, no selection, sample "AaBb"; box options as the base.
    void InitDefaults() override;
    // The face names that pass the filters (see FilteredFaceNames), in alphabetical order
    // regardless of letter case, as a sorted combo shows them.
    void FillList() override;
    // With a box: its border, FontSample written in the item's face inside it, then the base
    // step. Without a box nothing is drawn and the rectangle stays whole.
    void DrawListItem(QPainter& Canvas, int Index, TVekOwnerDrawStates State, QRect& Rect) override;
    // With ShowStyledText the name is written in its own face.
    void ApplyItemFont(QPainter& Canvas, int Index) override;

private:
    TVekDevices FDevices = AllDevices;
    TVekFontTypes FFontTypes = AllFontTypes;
    TVekFontPitches FFontPitches = AllFontPitches;
    QString FSelectedFont;
    QString FFontSample;
};

class TVekFontComboBox : public TVekCustomComboBox {
    Q_OBJECT

public:
    explicit TVekFontComboBox(QWidget* Parent = nullptr);
    ~TVekFontComboBox() override;

    // The filters; each change rebuilds the list (not while loading).
    TVekDevices Devices() const { return FList->Devices(); }
    void SetDevices(TVekDevices Value);
    TVekFontTypes FontTypes() const { return FList->FontTypes(); }
    void SetFontTypes(TVekFontTypes Value);
    TVekFontPitches FontPitches() const { return FList->FontPitches(); }
    void SetFontPitches(TVekFontPitches Value);

    // The chosen face name, empty for none. Set in code it selects the item of that name in any
    // letter case, or for a face not installed the item of the face the system draws in its
    // place (DrawnFace), and keeps the name as given: a name stored on another system survives
    // being shown here. A name with neither item is ignored. While loading it is only stored,
    // and Loaded selects its item the same way.
    QString SelectedFont() const { return FList->SelectedFont(); }
    void SetSelectedFont(const QString& Value);

    // The sample box and the text in it (each change repaints). ShowBox True restores width 40
    // when the box is hidden, False hides it; without a box there is no sample and no styled
    // text.
    QString FontSample() const { return FList->FontSample(); }
    void SetFontSample(const QString& Value);
    int ShowBoxWidth() const { return FList->ShowBoxWidth(); }
    void SetShowBoxWidth(int Value);
    bool ShowBoxBorder() const { return FList->ShowBoxBorder(); }
    void SetShowBoxBorder(bool Value);
    bool ShowBox() const { return FList->ShowBox(); }
    void SetShowBox(bool Value);
    bool ShowStyledText() const { return FList->ShowStyledText(); }
    void SetShowStyledText(bool Value);

    const TVekFontListObject& ListObject() const { return *FList; }

    // Fills the list again; SelectedFont keeps its item, or is cleared when it is gone.
    void RebuildList();
    // Fills the list and selects SelectedFont's item, if there is one (the name itself stays).
    void Loaded() override;

    // The own set's list colours (the read-only colour for unselected items of a read-only
    // combo), the sample box, then the base painting on the rest of the item.
    void DrawItem(QPainter& Canvas, int Index, QRect Rect, TVekOwnerDrawStates State) override;

protected:
    // A pick makes the picked name SelectedFont (a read-only combo, which puts its selection
    // back, keeps its value too); then the base change handling.
    void Change() override;
    bool event(QEvent* Event) override;

private:
    void FilterChanged();
    void Repaint();
    // The item holding Name in any letter case, else the item of the face drawn in its place;
    // -1 when there is neither.
    int IndexOfFont(const QString& Name) const;

    std::unique_ptr<TVekFontListObject> FList;
};

} // namespace lumo
