#include "LumoComboAccessible.h"

#include "LumoComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace lumo {

namespace {

// The combo to a screen reader as a plain Qt combo box shows it: its list, whose selected item
// is the current one, and the edit field of an editable combo. The chosen item is the combo's
// value and its text, so a reader finds it whichever it asks. The edit a drop-down list drops
// on creation lingers hidden until the event loop deletes it, and is no part of the combo.
class TVekComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TVekComboAccessible(QWidget* Widget)
        : QAccessibleWidget(Widget, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType Type) override {
        // An editable combo's text is its edit field's.
        if (Type == QAccessible::TextInterface && !Combo()->isEditable())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QString text(QAccessible::Text Kind) const override {
        // Qt's own combo reports the current text as the name on this platform; a reader then
        // says the value twice and never the label, so the name stays the widget's.
        if (Kind == QAccessible::Value) return Current();
        return QAccessibleWidget::text(Kind);
    }

    int childCount() const override { return Combo()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int Index) const override {
        if (Index == 0) return QAccessible::queryAccessibleInterface(Combo()->view());
        if (Index == 1 && Combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* Child) const override {
        if (!Child) return -1;
        if (Child->object() == Combo()->view()) return 0;
        if (Combo()->lineEdit() && Child->object() == Combo()->lineEdit()) return 1;
        return -1;
    }

    // The list is in its own window, drawn over the combo when open: only the edit field is
    // inside the combo.
    QAccessibleInterface* childAt(int X, int Y) const override {
        QLineEdit* Edit = Combo()->lineEdit();
        if (!Edit || !Edit->isVisible()) return nullptr;
        const QRect Field(Edit->mapToGlobal(QPoint(0, 0)), Edit->size());
        return Field.contains(X, Y) ? child(1) : nullptr;
    }

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        const TVekCustomComboBox* C = Combo();
        S.readOnly = C->ReadOnly();
        S.editable = C->isEditable() && !C->ReadOnly();
        S.hasPopup = true;
        S.expandable = true;
        S.expanded = C->view()->isVisible();
        S.collapsed = !S.expanded;
        return S;
    }

    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& Name) override {
        if (Name == showMenuAction() || Name == pressAction()) {
            TVekCustomComboBox* C = Combo();
            if (C->view()->isVisible())
                C->hidePopup();
            else
                C->showPopup();
            return;
        }
        QAccessibleWidget::doAction(Name);
    }

    QStringList keyBindingsForAction(const QString& Name) const override {
        if (Name == showMenuAction() || Name == pressAction())
            return QStringList{QKeySequence(Qt::AltModifier | Qt::Key_Down).toString()};
        return QAccessibleWidget::keyBindingsForAction(Name);
    }

    // QAccessibleTextInterface: the current item's text, read-only, without a caret.
    QString text(int Start, int End) const override { return Current().mid(Start, End - Start); }
    int characterCount() const override { return int(Current().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* Start, int* End) const override { *Start = *End = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* Start, int* End) const override {
        *Start = 0;
        *End = characterCount();
        return {};
    }

private:
    TVekCustomComboBox* Combo() const { return static_cast<TVekCustomComboBox*>(widget()); }

    QString Current() const {
        const QLineEdit* Edit = Combo()->lineEdit();
        return Edit ? Edit->text() : Combo()->currentText();
    }
};

QAccessibleInterface* ComboFactory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("lumo::TVekCustomComboBox") && Object && Object->isWidgetType())
        return new TVekComboAccessible(static_cast<QWidget*>(Object));
    return nullptr;
}

} // namespace

void InstallComboAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(&ComboFactory);
        return true;
    }();
    (void)Installed;
}

} // namespace lumo
