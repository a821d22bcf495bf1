// The regional separators set for the length of a scope: every reader of numbers follows
// lumo::DecimalSeparator and lumo::ThousandSeparator, so a test that switches to a comma decimal
// must not leave it behind for the next one.
#pragma once

#include "LumoConvert.h"

namespace testsupport {

// Sets the separators (western ones unless told) and puts back what was there before.
class ScopedSeparators {
public:
    explicit ScopedSeparators(char Decimal = '.', char Thousand = ',')
        : FDecimal(lumo::DecimalSeparator), FThousand(lumo::ThousandSeparator) {
        lumo::DecimalSeparator = Decimal;
        lumo::ThousandSeparator = Thousand;
    }
    ~ScopedSeparators() {
        lumo::DecimalSeparator = FDecimal;
        lumo::ThousandSeparator = FThousand;
    }
    ScopedSeparators(const ScopedSeparators&) = delete;
    ScopedSeparators& operator=(const ScopedSeparators&) = delete;

private:
    char FDecimal;
    char FThousand;
};

} // namespace testsupport
