// The desktop's default printer, as the print system names it. Asking the print system needs
// Qt's print support, which the program loads only when it prints, so the program hands in how
// to ask; tests play a desktop with or without a printer through the override.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {

// The default printer's name; empty when the system has none, no print system runs, or no
// source was given.
QString DefaultPrinterName();
// How to ask the print system, called only when the name is wanted.
void SetDefaultPrinterSource(std::function<QString()> Source);
void OverrideDefaultPrinterName(std::optional<QString> Name);

} // namespace platform
