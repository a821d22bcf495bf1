/*
 * Gives screen readers an accessibility interface for the check boxes and group boxes, through a
 * factory that Qt asks for each object. It also sends state and name change events. A name comes
 * from the explicit accessible name if set. Otherwise it is the caption without its accelerator
 * marker. The accelerator is the caption's mnemonic in native text. The check box interface maps
 * the three check states, read-only and hot onto Qt's state flags. It offers a toggle action only
 * while the box is enabled and writable, and the action obeys the same rule.
 */
#include "LumoCheckAccessible.h"

#include "LumoCheckBox.h"
#include "LumoCheckPaint.h"
#include "LumoGroupCtrls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>

namespace lumo {

namespace {

// The name a caption gives: an explicit accessible name first, then the caption as it reads;
// Fallback (the widget's usual name, such as a buddy label's text) when both are empty.
QString NameFromCaption(const QWidget& W, const QString& Caption, const QString& Fallback) {
    if (!W.accessibleName().isEmpty()) return W.accessibleName();
    // Only the caption as it reads counts, so a caption of spaces or a lone marker falls back too.
    const QString Text = StripAccelerator(Caption).trimmed();
    return Text.isEmpty() ? Fallback : Text;
}

QString AcceleratorOf(const QString& Caption) {
    // QKeySequence::mnemonic gives the Alt+letter sequence for an '&' in the caption, and an empty
    // sequence when there is none.
    return QKeySequence::mnemonic(Caption).toString(QKeySequence::NativeText);
}

} // namespace

class TVekCheckBoxAccessible : public QAccessibleWidget {
public:
    explicit TVekCheckBoxAccessible(TVekCustomCheckBox* Box)
        : QAccessibleWidget(Box, QAccessible::CheckBox) {}

    // The cast holds because the factory creates this interface only for a TVekCustomCheckBox.
    TVekCustomCheckBox* Box() const { return static_cast<TVekCustomCheckBox*>(widget()); }

    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Name)
            return NameFromCaption(*Box(), Box()->Caption(), QAccessibleWidget::text(T));
        if (T == QAccessible::Accelerator) return AcceleratorOf(Box()->Caption());
        return QAccessibleWidget::text(T);
    }

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        S.checkable = true;
        // Grayed reports as mixed and not checked, so at most one of checked and mixed is ever
        // set.
        S.checked = Box()->State() == TCheckBoxState::cbChecked;
        S.checkStateMixed = Box()->State() == TCheckBoxState::cbGrayed;
        S.readOnly = Box()->ReadOnly();
        S.hotTracked = Box()->Hot();
        return S;
    }

    QStringList actionNames() const override {
        QStringList Names = QAccessibleWidget::actionNames();
        // The toggle goes ahead of the inherited actions, and only while a Space press would
        // change the box.
        if (Box()->isEnabled() && !Box()->ReadOnly()) Names.prepend(toggleAction());
        return Names;
    }

    void doAction(const QString& Name) override {
        if (Name == toggleAction()) {
            // As Space: a read-only or disabled box does not change.
            if (Box()->isEnabled() && !Box()->ReadOnly()) Box()->Toggle();
            return;
        }
        QAccessibleWidget::doAction(Name);
    }

    QStringList keyBindingsForAction(const QString& Name) const override {
        if (Name == toggleAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(Name);
    }
};

class TVekGroupBoxAccessible : public QAccessibleWidget {
public:
    explicit TVekGroupBoxAccessible(TVekGroupBox* Group)
        : QAccessibleWidget(Group, QAccessible::Grouping) {}

    TVekGroupBox* Group() const { return static_cast<TVekGroupBox*>(widget()); }

    QString text(QAccessible::Text T) const override {
        if (T == QAccessible::Name)
            return NameFromCaption(*Group(), Group()->Caption(), QAccessibleWidget::text(T));
        if (T == QAccessible::Accelerator) return AcceleratorOf(Group()->Caption());
        return QAccessibleWidget::text(T);
    }

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        S.readOnly = Group()->ReadOnly();
        S.hotTracked = Group()->Hot();
        return S;
    }
};

namespace {

// Returning nullptr lets Qt fall back to its other factories and its default interface for any
// other object.
QAccessibleInterface* CheckControlsFactory(const QString&, QObject* Object) {
    if (auto* Box = qobject_cast<TVekCustomCheckBox*>(Object))
        return new TVekCheckBoxAccessible(Box);
    if (auto* Group = qobject_cast<TVekGroupBox*>(Object)) return new TVekGroupBoxAccessible(Group);
    return nullptr;
}

} // namespace

void InstallCheckAccessibility() {
    // A function-local static is initialised once, even when several threads reach it first, so
    // the factory is installed a single time.
    static const bool Installed = [] {
        QAccessible::installFactory(&CheckControlsFactory);
        return true;
    }();
    (void)Installed;
}

void NotifyCheckStateChanged(QWidget* Control) {
    // With no assistive client listening, no event is built.
    if (!QAccessible::isActive()) return;
    // The event lists every flag that may have changed, so a reader queries all four again rather
    // than being told which one moved.
    QAccessible::State Changed;
    Changed.checked = true;
    Changed.checkStateMixed = true;
    Changed.readOnly = true;
    Changed.disabled = true;
    QAccessibleStateChangeEvent Event(Control, Changed);
    QAccessible::updateAccessibility(&Event);
}

void NotifyCheckNameChanged(QWidget* Control) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent Event(Control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&Event);
}

} // namespace lumo
