#include "LumoUrlLabel.h"

#include "LumoShell.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <array>

namespace lumo {

namespace {

// Indexed by the types up to urlProspero, in their order.
constexpr std::array<const char*, 11> Schemes{
    "http://",   "mailto:",   "ftp://",  "https://", "news:",       "nntp://",
    "telnet://", "gopher://", "wais://", "file://",  "prospero://",
};

// The caption as a screen reader should say it: accelerator marks dropped, "&&" read as "&".
QString WithoutAccelMarks(const QString& Caption) {
    QString Plain;
    Plain.reserve(Caption.size());
    for (qsizetype I = 0; I < Caption.size(); ++I) {
        if (Caption.at(I) == QLatin1Char('&') && ++I == Caption.size()) break;
        Plain += Caption.at(I);
    }
    return Plain;
}

class TVekUrlLabelAccessible : public QAccessibleWidget {
public:
    explicit TVekUrlLabelAccessible(TVekUrlLabel* Label)
        : QAccessibleWidget(Label, QAccessible::Link) {}

    QString text(QAccessible::Text T) const override {
        const QString Own = QAccessibleWidget::text(T);
        if (!Own.isEmpty()) return Own;
        if (T == QAccessible::Name)
            return Label()->ShowAccelChar() ? WithoutAccelMarks(Label()->Caption())
                                            : Label()->Caption();
        // The address the link leads to, as a reader offers it on request.
        if (T == QAccessible::Description || T == QAccessible::Value)
            return UrlToOpen(Label()->URLType(), Label()->URL(), Label()->CustomPrefix());
        return QString();
    }

    QAccessible::State state() const override {
        QAccessible::State S = QAccessibleWidget::state();
        S.linked = true;
        return S;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& Name) override {
        if (Name == pressAction())
            Label()->Press();
        else
            QAccessibleWidget::doAction(Name);
    }

    QStringList keyBindingsForAction(const QString& Name) const override {
        if (Name == pressAction()) return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(Name);
    }

private:
    TVekUrlLabel* Label() const { return static_cast<TVekUrlLabel*>(widget()); }
};

QAccessibleInterface* UrlLabelAccessibleFactory(const QString&, QObject* Object) {
    if (auto* Label = qobject_cast<TVekUrlLabel*>(Object)) return new TVekUrlLabelAccessible(Label);
    return nullptr;
}

} // namespace

QString UrlScheme(TVekUrlType Type) {
    const auto Index = static_cast<std::size_t>(Type);
    return Index < Schemes.size() ? QString::fromLatin1(Schemes[Index]) : QString();
}

QString UrlToOpen(TVekUrlType Type, const QString& Url, const QString& CustomPrefix) {
    if (Url.isEmpty()) return QString();
    switch (Type) {
    case TVekUrlType::urlSkypeCall:
        return SkypeCallUrl(Url);
    case TVekUrlType::urlCallTo:
        return CallToUrl(Url);
    case TVekUrlType::urlCustom:
        return Url;
    case TVekUrlType::urlCustomPrefix:
        return PrefixedUrl(Url, CustomPrefix);
    default:
        return PrefixedUrl(Url, UrlScheme(Type));
    }
}

// ---------------------------------------------------------------------------------------------
// TVekUrlLabel

TVekUrlLabel::TVekUrlLabel(QWidget* Parent) : TLumoLabel(Parent) {
    InstallUrlLabelAccessibility();
    SetFontColor(clHighlight);
    QFont Underlined = font();
    Underlined.setUnderline(true);
    setFont(Underlined);
    setCursor(Qt::PointingHandCursor);
    // Reachable with Tab like a link in a page; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

TVekUrlLabel::~TVekUrlLabel() = default;

bool TVekUrlLabel::OpenURL() {
    return !FURL.isEmpty() && ShellOpen(UrlToOpen(FURLType, FURL, FCustomPrefix));
}

void TVekUrlLabel::Click() {
    if (FOnClick) FOnClick(this);
    if (FSingleClick) OpenURL();
}

void TVekUrlLabel::DblClick() {
    if (FOnDblClick) FOnDblClick(this);
    if (!FSingleClick) OpenURL();
}

void TVekUrlLabel::Press() {
    if (FOnClick) FOnClick(this);
    OpenURL();
}

void TVekUrlLabel::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) FClickPending = true;
    TLumoLabel::mousePressEvent(Event);
}

void TVekUrlLabel::mouseReleaseEvent(QMouseEvent* Event) {
    TLumoLabel::mouseReleaseEvent(Event);
    if (Event->button() != Qt::LeftButton || !FClickPending) return;
    FClickPending = false;
    if (rect().contains(Event->position().toPoint())) Click();
}

void TVekUrlLabel::mouseDoubleClickEvent(QMouseEvent* Event) {
    TLumoLabel::mouseDoubleClickEvent(Event);
    if (Event->button() != Qt::LeftButton) return;
    // The first press already made its click; this one makes the double click only.
    FClickPending = false;
    DblClick();
}

void TVekUrlLabel::keyPressEvent(QKeyEvent* Event) {
    switch (Event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (Event->modifiers() & ~Qt::KeypadModifier) break;
        Event->accept();
        Press();
        return;
    default:
        break;
    }
    TLumoLabel::keyPressEvent(Event);
}

void TVekUrlLabel::paintEvent(QPaintEvent* Event) {
    TLumoLabel::paintEvent(Event);
    if (!hasFocus()) return;
    QPainter Painter(this);
    QStyleOptionFocusRect Option;
    Option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, this);
}

void InstallUrlLabelAccessibility() {
    static const bool Installed = [] {
        QAccessible::installFactory(UrlLabelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(Installed);
}

} // namespace lumo
