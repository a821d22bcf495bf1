/*
 * Finds a number in outside text by passing it as UTF-8 to lumo's pasted-number finder under the
 * regional separators, then parses the result without range limits.
 */
#include "NumberReader.h"

#include "LumoConvert.h"
#include "LumoPastedNumber.h"

namespace vekcalc {

std::optional<std::string> ReadNumberText(const QString& Text) {
    return lumo::PastedNumberText(Text.toStdString(), lumo::DecimalSeparator,
                                  lumo::ThousandSeparator);
}

std::optional<lumo::Extended> ReadNumber(const QString& Text) {
    const std::optional<std::string> Number = ReadNumberText(Text);
    if (!Number) return std::nullopt;
    return lumo::ParseFloatTextUnbounded(*Number);
}

} // namespace vekcalc
