#include "LumoMessages.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

#include <utility>

namespace lumo {

namespace {

TMessageHook& MessageHook() {
    static TMessageHook Hook;
    return Hook;
}

// Arrow cursor for the lifetime of the object, so a busy cursor set by the caller does not hang
// over the box; the previous cursor returns even when the box throws.
class TArrowCursor {
public:
    TArrowCursor() { QApplication::setOverrideCursor(QCursor(Qt::ArrowCursor)); }
    ~TArrowCursor() { QApplication::restoreOverrideCursor(); }
    TArrowCursor(const TArrowCursor&) = delete;
    TArrowCursor& operator=(const TArrowCursor&) = delete;
};

void ShowMessage(bool IsError, const QString& Msg) {
    TArrowCursor Arrow;
    // A copy, so a hook may replace itself while it runs.
    if (const TMessageHook Hook = MessageHook()) {
        Hook(IsError, Msg);
        return;
    }
    QMessageBox Box(IsError ? QMessageBox::Critical : QMessageBox::Information,
                    IsError ? QStringLiteral("Error") : QStringLiteral("Information"), Msg,
                    QMessageBox::Ok, QApplication::activeWindow());
    Box.setDefaultButton(QMessageBox::Ok);
    Box.exec();
}

} // namespace

void ShowInfoMessage(const QString& Msg) {
    ShowMessage(false, Msg);
}

void ShowErrorMessage(const QString& Msg) {
    ShowMessage(true, Msg);
}

void SetMessageHookForTesting(TMessageHook Hook) {
    MessageHook() = std::move(Hook);
}

} // namespace lumo
