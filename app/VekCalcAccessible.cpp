#include "VekCalcAccessible.h"

#include "PaperTrailList.h"
#include "VekCalcButton.h"
#include "VekCalcDisplay.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace vekcalc {

namespace {

// One line of the trail. It holds the list and its row, and reads the line each time it is
// asked, so it never shows a stale text.
class TPaperLineAccessible : public QAccessibleInterface {
public:
    TPaperLineAccessible(TPaperTrailList* List, int Row) : FList(List), FRow(Row) {}

    bool isValid() const override { return FList && FRow < FList->Count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return FList ? FList->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(FList.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text Kind) const override {
        if (!isValid() || Kind != QAccessible::Name) return {};
        return FList->Line(FRow);
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid()) return {};
        const QRect Local = FList->visualRect(FList->model()->index(FRow, 0));
        return QRect(FList->viewport()->mapToGlobal(Local.topLeft()), Local.size());
    }

    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override {
        QAccessible::State S;
        if (!isValid()) {
            S.invalid = true;
            return S;
        }
        S.selectable = true;
        S.selected = FList->SelectedIndex() == FRow;
        S.focusable = true;
        S.focused = S.selected && FList->hasFocus();
        S.readOnly = true;
        const QRect Shown = FList->visualRect(FList->model()->index(FRow, 0));
        if (!FList->viewport()->rect().intersects(Shown)) S.offscreen = S.invisible = true;
        return S;
    }

    TPaperTrailList* List() const { return FList; }
    int Row() const { return FRow; }

private:
    QPointer<TPaperTrailList> FList;
    int FRow;
};

// The trail as a list. Line interfaces are made when a reader asks for them and kept with the
// list: each stands for a position, so when the lines move up (the leading filler goes with each
// new line) it reads the line now there.
class TPaperTrailAccessible : public QAccessibleWidget {
public:
    explicit TPaperTrailAccessible(TPaperTrailList* List)
        : QAccessibleWidget(List, QAccessible::List) {}

    ~TPaperTrailAccessible() override {
        for (const QAccessible::Id Id : std::as_const(FLines))
            QAccessible::deleteAccessibleInterface(Id);
    }

    int childCount() const override { return List()->Count(); }

    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= List()->Count()) return nullptr;
        if (const auto Found = FLines.constFind(Index); Found != FLines.cend())
            return QAccessible::accessibleInterface(*Found);
        auto* Line = new TPaperLineAccessible(List(), Index);
        FLines.insert(Index, QAccessible::registerAccessibleInterface(Line));
        return Line;
    }

    int indexOfChild(const QAccessibleInterface* Child) const override {
        const auto* Line = dynamic_cast<const TPaperLineAccessible*>(Child);
        return Line && Line->List() == List() && Line->isValid() ? Line->Row() : -1;
    }

    QAccessibleInterface* childAt(int X, int Y) const override {
        const QPoint Local = List()->viewport()->mapFromGlobal(QPoint(X, Y));
        const QModelIndex Index = List()->indexAt(Local);
        return Index.isValid() ? child(Index.row()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const int Row = List()->SelectedIndex();
        return List()->hasFocus() && Row >= 0 ? child(Row) : nullptr;
    }

    QString text(QAccessible::Text Kind) const override {
        QString S = QAccessibleWidget::text(Kind);
        // The newest line, as a reader offers a list's value.
        if (Kind == QAccessible::Value && S.isEmpty() && List()->SelectedIndex() >= 0)
            S = List()->Line(List()->SelectedIndex());
        return S;
    }

private:
    TPaperTrailList* List() const { return static_cast<TPaperTrailList*>(widget()); }

    mutable QHash<int, QAccessible::Id> FLines;
};

class TCalcDisplayAccessible : public QAccessibleWidget {
public:
    explicit TCalcDisplayAccessible(TVekCalcDisplay* Display)
        : QAccessibleWidget(Display, QAccessible::StaticText) {}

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

QAccessibleInterface* CalcFactory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("vekcalc::TPaperTrailList"))
        return new TPaperTrailAccessible(static_cast<TPaperTrailList*>(Object));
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
