#include "VekCalcAccessible.h"

#include "NumberReader.h"
#include "PaperTrailAccessible.h"
#include "PaperTrailList.h"
#include "VekCalcButton.h"
#include "VekCalcDisplay.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <limits>
#include <optional>

namespace vekcalc {

namespace {

// A display, with its number as a value too: a reader told that the value changed asks for it.
class TCalcDisplayAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TCalcDisplayAccessible(TVekCalcDisplay* Display)
        : QAccessibleWidget(Display, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    // Nothing while the display shows no number ("Error!").
    QVariant currentValue() const override {
        const std::optional<lumo::Extended> Number = ReadNumber(Display()->Caption());
        return Number ? QVariant(static_cast<double>(*Number)) : QVariant();
    }
    // Shown, never set by a reader.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<double>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<double>::lowest(); }
    QVariant minimumStepSize() const override { return 0.0; }

    QString text(QAccessible::Text Kind) const override {
        const QString Caption = Display()->Caption();
        switch (Kind) {
        case QAccessible::Name: {
            const QString Own = widget()->accessibleName();
            return Own.isEmpty() ? Caption : Own + u' ' + Caption;
        }
        case QAccessible::Value:
            return Caption;
        default:
            return QAccessibleWidget::text(Kind);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        S.readOnly = true;
        return S;
    }

private:
    TVekCalcDisplay* Display() const { return static_cast<TVekCalcDisplay*>(widget()); }
};

// A keypad button: a check box while it latches (inv, hyp), a push button otherwise. Qt's own
// toggle action only flips the look of a latching button; here every action is the click, so
// the engine, which owns the modifiers, changes as it does for the mouse.
class TCalcButtonAccessible : public QAccessibleWidget {
public:
    explicit TCalcButtonAccessible(TVekCalcButton* Button)
        : QAccessibleWidget(Button, QAccessible::Button) {}

    QAccessible::Role role() const override {
        return Button()->Latching() ? QAccessible::CheckBox : QAccessible::Button;
    }

    QString text(QAccessible::Text Kind) const override {
        QString S = QAccessibleWidget::text(Kind);
        if (Kind == QAccessible::Name && S.isEmpty()) S = Button()->Caption();
        return S;
    }

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        S.checkable = Button()->Latching();
        S.checked = Button()->Pressed();
        S.pressed = Button()->isDown();
        return S;
    }

    QStringList actionNames() const override {
        QStringList Names = QAccessibleWidget::actionNames();
        if (Button()->isEnabled()) Names.prepend(ClickAction());
        return Names;
    }

    void doAction(const QString& Name) override {
        if (Name == pressAction() || Name == toggleAction())
            Button()->click();
        else
            QAccessibleWidget::doAction(Name);
    }

private:
    TVekCalcButton* Button() const { return static_cast<TVekCalcButton*>(widget()); }
    QString ClickAction() const { return Button()->Latching() ? toggleAction() : pressAction(); }
};

// A window made of a plain widget, such as the calculator's. Qt calls it a client area, which a
// reader hears as an unnamed filler; it is a frame, named by its title.
bool IsPlainWindow(const QString& ClassName, QObject* Object) {
    if (ClassName != QLatin1String("QWidget") || !Object->isWidgetType()) return false;
    const auto* Widget = static_cast<QWidget*>(Object);
    return Widget->isWindow() && Widget->windowType() == Qt::Window;
}

QAccessibleInterface* CalcFactory(const QString& ClassName, QObject* Object) {
    if (IsPlainWindow(ClassName, Object))
        return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Window);
    if (ClassName == QLatin1String("vekcalc::TPaperTrailList"))
        return CreatePaperTrailAccessible(static_cast<TPaperTrailList*>(Object));
    if (ClassName == QLatin1String("vekcalc::TVekCalcDisplay"))
        return new TCalcDisplayAccessible(static_cast<TVekCalcDisplay*>(Object));
    if (ClassName == QLatin1String("vekcalc::TVekCalcButton"))
        return new TCalcButtonAccessible(static_cast<TVekCalcButton*>(Object));
    return nullptr;
}

} // namespace

void InstallCalcAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(&CalcFactory);
        return true;
    }();
    (void)Installed;
}

} // namespace vekcalc
