#include "LumoEditAccessible.h"

#include "LumoEdit.h"
#include "LumoNumEdit.h"
#include "LumoPanel.h"
#include "LumoSpinEdit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>

namespace lumo {

namespace {

// An edit's text to a screen reader: reading, caret and selection through QLineEdit, and
// editing through the edit's own value protocol (so read-only and null rules hold).
class TVekEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit TVekEditAccessible(QWidget* Widget)
        : QAccessibleWidget(Widget, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (Type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QString text(QAccessible::Text Kind) const override {
        if (Kind == QAccessible::Value) return Edit()->displayText();
        QString S = QAccessibleWidget::text(Kind);
        // The editor of a composite (the spin edit) goes by the composite's name.
        if (Kind == QAccessible::Name && S.isEmpty())
            if (QWidget* Owner = Edit()->parentWidget(); Owner && Owner->focusProxy() == Edit())
                if (QAccessibleInterface* O = QAccessible::queryAccessibleInterface(Owner))
                    S = O->text(QAccessible::Name);
        return S;
    }

    void setText(QAccessible::Text Kind, const QString& Text) override {
        if (Kind != QAccessible::Value) {
            QAccessibleWidget::setText(Kind, Text);
            return;
        }
        Replace(0, characterCount(), Text, true);
    }

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        const QLineEdit* E = Edit();
        S.readOnly = E->isReadOnly();
        S.editable = !E->isReadOnly();
        S.selectableText = true;
        S.passwordEdit = E->echoMode() != QLineEdit::Normal;
        return S;
    }

    // QAccessibleTextInterface
    void selection(int Index, int* Start, int* End) const override {
        *Start = *End = 0;
        if (Index != 0 || !Edit()->hasSelectedText()) return;
        *Start = Edit()->selectionStart();
        *End = Edit()->selectionEnd();
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int Start, int End) override { setSelection(0, Start, End); }
    void removeSelection(int Index) override {
        if (Index == 0) Edit()->deselect();
    }
    void setSelection(int Index, int Start, int End) override {
        if (Index == 0) Edit()->setSelection(Start, End - Start);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int Position) override { Edit()->setCursorPosition(Position); }
    QString text(int Start, int End) const override {
        return Edit()->displayText().mid(Start, End - Start);
    }
    int characterCount() const override { return int(Edit()->displayText().length()); }
    QRect characterRect(int Offset) const override {
        // Laid out from the text's start as the alignment places it (a text scrolled beyond
        // the box is not followed).
        const QLineEdit* E = Edit();
        const QString T = E->displayText();
        if (Offset < 0 || Offset >= T.length()) return QRect();
        const QFontMetrics FM(E->font());
        const QRect Box = E->contentsRect().marginsRemoved(E->textMargins()).adjusted(2, 0, -2, 0);
        int X = Box.left();
        const int Width = FM.horizontalAdvance(T);
        if (E->alignment() & Qt::AlignRight) X = Box.right() - Width;
        if (E->alignment() & Qt::AlignHCenter) X = Box.left() + (Box.width() - Width) / 2;
        X += FM.horizontalAdvance(T.left(Offset));
        const QRect R(X, Box.top() + (Box.height() - FM.height()) / 2,
                      FM.horizontalAdvance(T.at(Offset)), FM.height());
        return QRect(E->mapToGlobal(R.topLeft()), R.size());
    }
    int offsetAtPoint(const QPoint& Point) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(Point));
    }
    void scrollToSubstring(int Start, int End) override {
        Edit()->setCursorPosition(End);
        Edit()->setCursorPosition(Start);
    }
    QString attributes(int Offset, int* Start, int* End) const override {
        *Start = *End = Offset;
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int Start, int End) override { Replace(Start, End, QString(), false); }
    void insertText(int Offset, const QString& Text) override {
        Replace(Offset, Offset, Text, false);
    }
    void replaceText(int Start, int End, const QString& Text) override {
        Replace(Start, End, Text, false);
    }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }

    // Text Start..End of the value replaced by Text, as typing would leave it: nothing for a
    // read-only edit, and a null edit edits an empty text rather than its null text.
    void Replace(int Start, int End, const QString& Text, bool Whole) {
        QLineEdit* E = Edit();
        if (E->isReadOnly()) return;
        auto* Value = dynamic_cast<TVekCustomEdit*>(E);
        QString Old = Value ? Value->AsString() : E->text();
        if (Whole) {
            Start = 0;
            End = int(Old.length());
        }
        Start = std::clamp(Start, 0, int(Old.length()));
        End = std::clamp(End, Start, int(Old.length()));
        const QString New = Old.left(Start) + Text + Old.mid(End);
        if (Value) {
            Value->SetAsString(New);
            Value->SetModified(true);
        } else {
            E->setText(New);
        }
        E->setCursorPosition(Start + int(Text.length()));
    }
};

// The spin edit: a spin box whose value is the number, with the editor and the two buttons as
// its children.
class TVekSpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TVekSpinAccessible(QWidget* Widget)
        : QAccessibleWidget(Widget, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType Type) override {
        if (Type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(Type);
    }

    QString text(QAccessible::Text Kind) const override {
        if (Kind == QAccessible::Value) return Spin()->Editor()->displayText();
        return QAccessibleWidget::text(Kind);
    }

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        S.readOnly = Spin()->ReadOnly();
        S.editable = !Spin()->ReadOnly();
        // The panel never takes the focus itself; its editor does.
        S.focusable = Spin()->Editor()->focusPolicy() != Qt::NoFocus;
        S.focused = Spin()->Editor()->hasFocus();
        return S;
    }

    QStringList actionNames() const override {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& Name) override {
        if (Name == increaseAction())
            Spin()->StepUp();
        else if (Name == decreaseAction())
            Spin()->StepDown();
        else
            QAccessibleWidget::doAction(Name);
    }
    QStringList keyBindingsForAction(const QString& Name) const override {
        if (Name == increaseAction()) return QStringList{QKeySequence(Qt::Key_Up).toString()};
        if (Name == decreaseAction()) return QStringList{QKeySequence(Qt::Key_Down).toString()};
        return QAccessibleWidget::keyBindingsForAction(Name);
    }

    // QAccessibleValueInterface. Reading leaves a typed value alone, even one out of range.
    QVariant currentValue() const override {
        const std::int64_t V = Spin()->Editor()->AsInt64();
        return QVariant::fromValue<qulonglong>(
            std::clamp<std::int64_t>(V, Spin()->Min(), Spin()->Max()));
    }
    void setCurrentValue(const QVariant& Value) override {
        if (!Spin()->ReadOnly()) Spin()->SetValue(Value.toUInt());
    }
    QVariant maximumValue() const override {
        return QVariant::fromValue<qulonglong>(Spin()->Max());
    }
    QVariant minimumValue() const override {
        return QVariant::fromValue<qulonglong>(Spin()->Min());
    }
    QVariant minimumStepSize() const override { return Spin()->Step(); }

private:
    TVekPosSpinEdit* Spin() const { return static_cast<TVekPosSpinEdit*>(widget()); }
};

// A panel: a pane named by its caption when it has no accessible name of its own.
class TVekPanelAccessible : public QAccessibleWidget {
public:
    explicit TVekPanelAccessible(QWidget* Widget) : QAccessibleWidget(Widget, QAccessible::Pane) {}

    QString text(QAccessible::Text Kind) const override {
        QString S = QAccessibleWidget::text(Kind);
        if (Kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            const QString Caption = static_cast<TVekCustomPanel*>(widget())->Caption().trimmed();
            if (!Caption.isEmpty()) S = Caption;
        }
        return S;
    }
};

// Qt asks with each class name of the object in turn, most derived first, so a family's base
// class name catches every descendant that has no interface of its own.
QAccessibleInterface* EditFactory(const QString& ClassName, QObject* Object) {
    if (!Object || !Object->isWidgetType()) return nullptr;
    auto* W = static_cast<QWidget*>(Object);
    if (ClassName == QLatin1String("lumo::TVekCustomStartEdit")) return new TVekEditAccessible(W);
    if (ClassName == QLatin1String("lumo::TVekPosSpinEdit")) return new TVekSpinAccessible(W);
    if (ClassName == QLatin1String("lumo::TVekCustomPanel")) return new TVekPanelAccessible(W);
    return nullptr;
}

} // namespace

void InstallEditAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(&EditFactory);
        return true;
    }();
    (void)Installed;
}

} // namespace lumo
