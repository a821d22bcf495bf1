// A label that opens a link when clicked: a web page, a mail address, a news group, a call and
// so on, completed with its type's scheme first. It opens through the desktop's handler for the
// address (see LumoShell.h), never through a command line built from the text.
#pragma once

#include "LumoLabel.h"

#include <QString>

#include <utility>

namespace lumo {

enum class TVekUrlType {
    urlHTTP,
    urlMailTo,
    urlFTP,
    urlHTTPS,
    urlNews,
    urlNNTP,
    urlTelnet,
    urlGopher,
    urlWAIS,
    urlFile,
    urlProspero,
    urlSkypeCall,
    urlCallTo,
    urlCustom,
    urlCustomPrefix
};

// The scheme a type puts in front of an address that lacks it ("http://", "mailto:" ...);
// empty for the call types and the custom ones, which have rules of their own.
QString UrlScheme(TVekUrlType Type);

// The address a link of type Type opens for Url: the type's scheme in front unless Url already
// begins with it (in any letter case), the Skype and call-to rules for those types, Url as it is
// for urlCustom and CustomPrefix in front for urlCustomPrefix.
QString UrlToOpen(TVekUrlType Type, const QString& Url, const QString& CustomPrefix);

class TVekUrlLabel : public TLumoLabel {
    Q_OBJECT

public:
    explicit TVekUrlLabel(QWidget* Parent = nullptr);
    ~TVekUrlLabel() override;

    QString URL() const { return FURL; }
    void SetURL(const QString& Value) { FURL = Value; }
    TVekUrlType URLType() const { return FURLType; }
    void SetURLType(TVekUrlType Value) { FURLType = Value; }
    // The prefix urlCustomPrefix puts in front.
    QString CustomPrefix() const { return FCustomPrefix; }
    void SetCustomPrefix(const QString& Value) { FCustomPrefix = Value; }
    // Open on a single click (default), else on a double click.
    bool SingleClick() const { return FSingleClick; }
    void SetSingleClick(bool Value) { FSingleClick = Value; }

    // Opens the completed link; false when URL is empty or nothing took the address.
    virtual bool OpenURL();
    // A click: OnClick, then the link opens when SingleClick.
    virtual void Click();
    // A double click: OnDblClick, then the link opens unless SingleClick.
    virtual void DblClick();
    // The keyboard's and a screen reader's press: OnClick, then the link opens whatever
    // SingleClick says (there is no double press). A disabled label does nothing.
    void Press();

    const TVekNotifyEvent& OnClick() const { return FOnClick; }
    void SetOnClick(TVekNotifyEvent Value) { FOnClick = std::move(Value); }
    const TVekNotifyEvent& OnDblClick() const { return FOnDblClick; }
    void SetOnDblClick(TVekNotifyEvent Value) { FOnDblClick = std::move(Value); }

protected:
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    QString FURL;
    TVekUrlType FURLType = TVekUrlType::urlHTTP;
    QString FCustomPrefix;
    bool FSingleClick = true;
    // Set by a left press that may end in a click; the press of a double click ends none.
    bool FClickPending = false;
    TVekNotifyEvent FOnClick;
    TVekNotifyEvent FOnDblClick;
};

} // namespace lumo
