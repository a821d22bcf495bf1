// The events every linked control raises alike: the keyboard focus and the pointer coming and
// going, a new colour set, and the question whether a value is painted in the special colour.
// The controls inherit them, so each event's accessors are written once.
#pragma once

#include "LumoUITypes.h"

#include <functional>
#include <utility>

class QObject;

namespace lumo {

using TVekNotifyEvent = std::function<void(QObject* Sender)>;

class TVekControlEvents {
public:
    const TVekNotifyEvent& OnEnter() const { return FOnEnter; }
    void SetOnEnter(TVekNotifyEvent Value) { FOnEnter = std::move(Value); }
    const TVekNotifyEvent& OnExit() const { return FOnExit; }
    void SetOnExit(TVekNotifyEvent Value) { FOnExit = std::move(Value); }
    const TVekNotifyEvent& OnMouseEnter() const { return FOnMouseEnter; }
    void SetOnMouseEnter(TVekNotifyEvent Value) { FOnMouseEnter = std::move(Value); }
    const TVekNotifyEvent& OnMouseExit() const { return FOnMouseExit; }
    void SetOnMouseExit(TVekNotifyEvent Value) { FOnMouseExit = std::move(Value); }
    const TVekNotifyEvent& OnColorSetChange() const { return FOnColorSetChange; }
    void SetOnColorSetChange(TVekNotifyEvent Value) { FOnColorSetChange = std::move(Value); }
    // Sender is the control as a QObject*.
    const TVekSpecialColorEvent& OnSpecialColor() const { return FOnSpecialColor; }
    void SetOnSpecialColor(TVekSpecialColorEvent Value) { FOnSpecialColor = std::move(Value); }

protected:
    TVekNotifyEvent FOnEnter;
    TVekNotifyEvent FOnExit;
    TVekNotifyEvent FOnMouseEnter;
    TVekNotifyEvent FOnMouseExit;
    TVekNotifyEvent FOnColorSetChange;
    TVekSpecialColorEvent FOnSpecialColor;
};

} // namespace lumo
