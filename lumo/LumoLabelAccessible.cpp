#include "LumoLabelAccessible.h"

#include "LumoLabel.h"
#include "LumoUrlLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace lumo {

namespace {

// The caption as a reader should say it: with ShowAccelChar the accelerator marks are dropped
// and "&&" reads as "&".
QString SpokenCaption(const TVekCustomLabel& Label) {
    const QString Caption = Label.Caption();
    if (!Label.ShowAccelChar()) return Caption;
    QString Plain;
    Plain.reserve(Caption.size());
    for (qsizetype I = 0; I < Caption.size(); ++I) {
        if (Caption.at(I) == QLatin1Char('&') && ++I == Caption.size()) break;
        Plain += Caption.at(I);
    }
    return Plain;
}

class TVekLabelAccessible : public QAccessibleWidget {
public:
    explicit TVekLabelAccessible(TVekCustomLabel* Label,
                                 QAccessible::Role Role = QAccessible::StaticText)
        : QAccessibleWidget(Label, Role) {}

    QString text(QAccessible::Text Kind) const override {
        QString S = QAccessibleWidget::text(Kind);
        if (Kind == QAccessible::Name && S.isEmpty()) S = SpokenCaption(*Label());
        return S;
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation Match) const override {
        auto Relations = QAccessibleWidget::relations(Match);
        if (Match & QAccessible::Labelled)
            if (QWidget* Control = Label()->AttachToControl())
                if (QAccessibleInterface* Other = QAccessible::queryAccessibleInterface(Control))
                    Relations.append({Other, QAccessible::Labelled});
        return Relations;
    }

protected:
    TVekCustomLabel* Label() const { return static_cast<TVekCustomLabel*>(widget()); }
};

class TVekUrlLabelAccessible : public TVekLabelAccessible {
public:
    explicit TVekUrlLabelAccessible(TVekUrlLabel* Label)
        : TVekLabelAccessible(Label, QAccessible::Link) {}

    QString text(QAccessible::Text Kind) const override {
        QString S = TVekLabelAccessible::text(Kind);
        // The address the link leads to, as a reader offers it on request.
        if (S.isEmpty() && (Kind == QAccessible::Description || Kind == QAccessible::Value))
            S = UrlToOpen(Url()->URLType(), Url()->URL(), Url()->CustomPrefix());
        return S;
    }

    QAccessible::State state() const override {
        QAccessible::State S = TVekLabelAccessible::state();
        S.linked = true;
        return S;
    }

    // A disabled link offers no press (its state says disabled) and does nothing if pressed.
    QStringList actionNames() const override {
        QStringList Names = TVekLabelAccessible::actionNames();
        if (Url()->isEnabled()) Names.prepend(pressAction());
        return Names;
    }

    void doAction(const QString& Name) override {
        if (Name == pressAction())
            Url()->Press();
        else
            TVekLabelAccessible::doAction(Name);
    }

    QStringList keyBindingsForAction(const QString& Name) const override {
        if (Name == pressAction()) return {QStringLiteral("Space")};
        return TVekLabelAccessible::keyBindingsForAction(Name);
    }

private:
    TVekUrlLabel* Url() const { return static_cast<TVekUrlLabel*>(widget()); }
};

// Qt asks with each class name of the object in turn, most derived first, so the URL label is
// met before the label base that would otherwise catch it.
QAccessibleInterface* LabelFactory(const QString& ClassName, QObject* Object) {
    if (ClassName == QLatin1String("lumo::TVekUrlLabel"))
        return new TVekUrlLabelAccessible(static_cast<TVekUrlLabel*>(Object));
    if (ClassName == QLatin1String("lumo::TVekCustomLabel"))
        return new TVekLabelAccessible(static_cast<TVekCustomLabel*>(Object));
    return nullptr;
}

} // namespace

void InstallLabelAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(&LabelFactory);
        return true;
    }();
    (void)Installed;
}

} // namespace lumo
