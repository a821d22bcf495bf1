/*
 * Answers the default printer's name from the override when one is set, else from the source the
 * program handed in, else as an empty QString. Both are kept in file-level variables until
 * replaced.
 */
#include "DefaultPrinter.h"

namespace platform {

namespace {

std::function<QString()> NameSource;
std::optional<QString> NameOverride;

} // namespace

QString DefaultPrinterName() {
    if (NameOverride) return *NameOverride;
    return NameSource ? NameSource() : QString();
}

void SetDefaultPrinterSource(std::function<QString()> Source) {
    NameSource = std::move(Source);
}

void OverrideDefaultPrinterName(std::optional<QString> Name) {
    NameOverride = std::move(Name);
}

} // namespace platform
