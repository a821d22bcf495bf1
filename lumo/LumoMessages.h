// The library's message boxes: a modal information or error box with one OK button, shown with
// the default arrow cursor whatever cursor the application had set.
#pragma once

#include <QString>

#include <functional>

namespace lumo {

void ShowInfoMessage(const QString& Msg);
void ShowErrorMessage(const QString& Msg);

// Tests replace the box: while a hook is set it is called (IsError false for information)
// instead of showing anything, with the arrow cursor in force as for the box. An empty
// function restores the box.
using TMessageHook = std::function<void(bool IsError, const QString& Msg)>;
void SetMessageHookForTesting(TMessageHook Hook);

} // namespace lumo
