#include "DefaultPrinter.h"

#include <QPrinterInfo>

namespace platform {

namespace {

std::optional<QString> NameOverride;

} // namespace

QString DefaultPrinterName() {
    if (NameOverride) return *NameOverride;
    return QPrinterInfo::defaultPrinterName();
}

void OverrideDefaultPrinterName(std::optional<QString> Name) {
    NameOverride = std::move(Name);
}

} // namespace platform
