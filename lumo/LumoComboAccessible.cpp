#include "LumoComboAccessible.h"

#include "LumoComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace lumo {

namespace {

class TVekComboAccessible : public QAccessibleWidget {
public:
    explicit TVekComboAccessible(QWidget* Widget)
        : QAccessibleWidget(Widget, QAccessible::ComboBox) {}

    QString text(QAccessible::Text Kind) const override {
        // Qt's own combo reports the current text as the name on this platform; a reader then
        // says the value twice and never the label, so the name stays the widget's.
        if (Kind == QAccessible::Value) {
            const QLineEdit* Edit = Combo()->lineEdit();
            return Edit ? Edit->text() : Combo()->currentText();
        }
        return QAccessibleWidget::text(Kind);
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

private:
    TVekCustomComboBox* Combo() const { return static_cast<TVekCustomComboBox*>(widget()); }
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
