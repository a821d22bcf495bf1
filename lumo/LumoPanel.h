// Panel bases of the library's composite controls: a panel with the library's common extras, and
// a button panel that joins a UI controller and forwards editor operations to an inner editor.
#pragma once

#include "LumoControlEvents.h"
#include "LumoUICtrlLink.h"
#include "LumoUITypes.h"
#include "VekVersion.h"

#include <QFrame>
#include <QString>

#include <functional>
#include <utility>

class QKeyEvent;

namespace lumo {

class TVekEditColorSet;

class TVekCustomPanel : public QFrame, public IVekLinkedControl {
    Q_OBJECT

public:
    explicit TVekCustomPanel(QWidget* Parent = nullptr);
    ~TVekCustomPanel() override;

    // Text drawn centred in the panel; a single space at creation.
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& Value);

    // Left + width and top + height; setting either moves the panel, keeping its size.
    virtual void SetRight(int Value);
    virtual int Right() const;
    virtual void SetBottom(int Value);
    virtual int Bottom() const;

    QString Version() const { return QString::fromLatin1(VekVersion); }
    void SetVersion(const QString&) {}

    // While set, change notifications are not raised as events (a form is being set up).
    bool Loading() const { return FLoading; }
    void SetLoading(bool Value) { FLoading = Value; }

    // IVekLinkedControl: a plain panel takes nothing from a controller.
    TVekControlKind ControlKind() const override { return TVekControlKind::Panel; }
    void UICtrlColorSetChanged() override {}
    void UICtrlFlatChanged() override {}
    void UICtrlSettingsChanged() override {}
    void UICtrlDestroyed(TVekUICtrl*) override {}

protected:
    // Called after every change of the panel's font, whether set in code or inherited. The
    // base pins a font set in code so that later changes of the parent's font leave it alone.
    virtual void FontChanged();

    void changeEvent(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    QString FCaption = QStringLiteral(" ");
    bool FLoading = false;
    bool FInFontChanged = false;
};

// The raw key event of a button panel: Key may be changed, or set to 0 to swallow the key.
using TVekKeyDownEvent =
    std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;

class TVekCustomBtnPanel : public TVekCustomPanel {
    Q_OBJECT

public:
    explicit TVekCustomBtnPanel(QWidget* Parent = nullptr);
    ~TVekCustomBtnPanel() override;

    // The controller the composite registers with; nullptr for none. Cleared when the
    // controller is destroyed.
    TVekUICtrl* UICtrl() const { return FUILink.Ctrl(); }
    virtual void SetUICtrl(TVekUICtrl* Value);
    // Which controller settings apply (default all four groups).
    TVekUIUsageTypes UIUsage() const { return FUILink.Usage(); }
    virtual void SetUIUsage(TVekUIUsageTypes Value);

    // The inner editor's colour set; the base has none (nullptr) and ignores assignments.
    virtual TVekEditColorSet* ColorSet() { return nullptr; }
    virtual void SetColorSet(const TVekEditColorSet&) {}

    const TVekNotifyEvent& OnColorSetChange() const { return FOnColorSetChange; }
    void SetOnColorSetChange(TVekNotifyEvent Value) { FOnColorSetChange = std::move(Value); }
    const TVekNotifyEvent& OnNullChange() const { return FOnNullChange; }
    void SetOnNullChange(TVekNotifyEvent Value) { FOnNullChange = std::move(Value); }
    // Raised for every key press reaching the panel, before its own key handling.
    const TVekKeyDownEvent& OnCNKeyDown() const { return FOnCNKeyDown; }
    void SetOnCNKeyDown(TVekKeyDownEvent Value) { FOnCNKeyDown = std::move(Value); }

    // Editor operations a descendant forwards to its inner editor; the base has no editor, so
    // the getters give 0, empty text or false and the rest do nothing. The text of the base
    // is the panel's caption.
    virtual int GetSelLength() const { return 0; }
    virtual int GetSelStart() const { return 0; }
    virtual void SetSelLength(int) {}
    virtual void SetSelStart(int) {}
    virtual QString GetSelText() const { return QString(); }
    virtual void SetSelText(const QString&) {}
    virtual bool GetModified() const { return false; }
    virtual void SetModified(bool) {}
    virtual QString GetText() const { return Caption(); }
    virtual void SetText(const QString& Value) { SetCaption(Value); }
    virtual void Clear() {}
    virtual void ClearSelection() {}
    virtual void CopyToClipboard() {}
    virtual void CutToClipboard() {}
    virtual void PasteFromClipboard() {}
    virtual void Undo() {}
    virtual void ClearUndo() {}
    virtual void SelectAll() {}

    // Called by the controller when its flat switches change; the base has nothing to restyle.
    virtual void RefreshFlat() {}

    // IVekLinkedControl
    TVekControlKind ControlKind() const override { return TVekControlKind::ButtonPanel; }
    void UICtrlFlatChanged() override { RefreshFlat(); }
    void UICtrlDestroyed(TVekUICtrl* Controller) override;

protected:
    // The colour set changed: raises OnColorSetChange unless loading.
    virtual void ColorSetChange();
    // The editor's null state changed: raises OnNullChange unless loading.
    virtual void NullChanged();

    // Raises OnCNKeyDown for Event, meant for Target (the panel or a child it filters).
    // Returns true when the key was dealt with here: swallowed by the handler, or changed and
    // delivered to Target as the new key; the caller then drops Event.
    bool DispatchCNKeyDown(QWidget* Target, QKeyEvent* Event);
    // For the parts a descendant paints itself (a spin edit's buttons).
    const TVekUICtrlLink& UILink() const { return FUILink; }

    bool event(QEvent* Event) override;

private:
    // The composite's own parts (a spin edit's buttons) take the controller's colours whatever
    // UIUsage says; the inner editor keeps its own link.
    TVekUICtrlLink FUILink{*this, TVekColorSetRule::WheneverLinked};
    TVekNotifyEvent FOnColorSetChange;
    TVekNotifyEvent FOnNullChange;
    TVekKeyDownEvent FOnCNKeyDown;
    bool FInCNKeyDown = false;
};

} // namespace lumo
