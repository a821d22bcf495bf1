// A text file of the program (the read-me, what's new) in a small read-only window of its own,
// for a desktop where no program opens text files.
#pragma once

#include <QString>

class QWidget;

namespace vekcalc {

// Shows the file at Path in a window over Owner titled Title, or brings forward the one already
// showing it. When it closes, the keyboard goes back to the control of Owner's window that had
// it. A file that cannot be read is reported in a message instead.
void ShowTextFileWindow(QWidget* Owner, const QString& Path, const QString& Title);

} // namespace vekcalc
