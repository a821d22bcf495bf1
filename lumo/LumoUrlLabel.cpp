/*
 * Maps a link type to the address it opens and provides a label that opens that address on a
 * click, a double click or a key press. The mouse handlers turn a left press followed by a release
 * inside the label into Click, and a double click into DblClick. FSingleClick decides which of the
 * two opens the link, while Press from the keyboard always opens it. Every path opens through
 * OpenURL, UrlToOpen and ShellOpen.
 */
#include "LumoUrlLabel.h"

#include "LumoShell.h"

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

} // namespace

QString UrlScheme(TVekUrlType Type) {
    const auto Index = static_cast<std::size_t>(Type);
    return Index < Schemes.size() ? QString::fromLatin1(Schemes[Index]) : QString();
}

QString UrlToOpen(TVekUrlType Type, const QString& Url, const QString& CustomPrefix) {
    // An empty Url gives an empty result for every type, before any prefix is added.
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
        // The eleven scheme types reach this branch and take their scheme from UrlScheme.
        return PrefixedUrl(Url, UrlScheme(Type));
    }
}

// ---------------------------------------------------------------------------------------------
// TVekUrlLabel

TVekUrlLabel::TVekUrlLabel(QWidget* Parent) : TLumoLabel(Parent) {
    SetFontColor(clHighlight);
    // Only the underline is the label's own: the rest keeps following the parent's font.
    QFont Underlined;
    Underlined.setUnderline(true);
    setFont(Underlined);
    setCursor(Qt::PointingHandCursor);
    // Reachable with Tab like a link in a page; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

TVekUrlLabel::~TVekUrlLabel() = default;

bool TVekUrlLabel::OpenURL() {
    // Returns false without calling ShellOpen when the URL is empty.
    return !FURL.isEmpty() && ShellOpen(UrlToOpen(FURLType, FURL, FCustomPrefix));
}

void TVekUrlLabel::Click() {
    if (FOnClick) FOnClick(this);
    // OnClick runs before the link opens, so a handler can still change the URL or its type.
    if (FSingleClick) OpenURL();
}

void TVekUrlLabel::DblClick() {
    if (FOnDblClick) FOnDblClick(this);
    if (!FSingleClick) OpenURL();
}

void TVekUrlLabel::Press() {
    if (!isEnabled()) return;
    if (FOnClick) FOnClick(this);
    OpenURL();
}

void TVekUrlLabel::mousePressEvent(QMouseEvent* Event) {
    // Only a left press arms the pending click. The base class still sees every press.
    if (Event->button() == Qt::LeftButton) FClickPending = true;
    TLumoLabel::mousePressEvent(Event);
}

void TVekUrlLabel::mouseReleaseEvent(QMouseEvent* Event) {
    TLumoLabel::mouseReleaseEvent(Event);
    if (Event->button() != Qt::LeftButton || !FClickPending) return;
    FClickPending = false;
    // A release outside the label clears the pending flag without clicking, so dragging off the
    // label cancels the click.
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
        // Any modifier other than the keypad flag sends the key to the base handler. Plain Space,
        // Return and keypad Enter press the link.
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
    // The focus rectangle is drawn on top of the base painting only while the label has focus,
    // using the style's own focus frame over the widget's rectangle.
    if (!hasFocus()) return;
    QPainter Painter(this);
    QStyleOptionFocusRect Option;
    Option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &Option, &Painter, this);
}

} // namespace lumo
