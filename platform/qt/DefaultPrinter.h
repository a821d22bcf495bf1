// The desktop's default printer, as the print system names it, with a seam so tests can play a
// desktop with or without one.
#pragma once

#include <QString>

#include <optional>

namespace platform {

// The default printer's name; empty when the system has none (or no print system runs).
QString DefaultPrinterName();
void OverrideDefaultPrinterName(std::optional<QString> Name);

} // namespace platform
