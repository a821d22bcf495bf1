// The table of engine functions, read the way the engine reads it.
#include "VekFunctions.h"

#include <gtest/gtest.h>

namespace {

using lumo::TVekFunc;

// A pending code is applied with the modifiers it was keyed with; they come from its variant.
TEST(FunctionTable, EveryCodeFindsItsRowItsModifiersAndAStep) {
    for (int F = 0; F <= static_cast<int>(TVekFunc::LnGamma); ++F) {
        const lumo::TVekFunction& Row = lumo::FunctionOf(static_cast<TVekFunc>(F));
        for (int V = 0; V < Row.VariantCount(); ++V) {
            const char Code = Row.Variants[static_cast<std::size_t>(V)].Code;
            SCOPED_TRACE(testing::Message() << "code " << Code);
            const lumo::TVekFuncCode Found = lumo::FindFunctionCode(Code);
            EXPECT_EQ(Found.Function, &Row);
            EXPECT_EQ(Found.Inverse, (V & 1) != 0);
            EXPECT_EQ(Found.Hyperbolic, (V & 2) != 0);
            EXPECT_NE(Row.Variants[static_cast<std::size_t>(V)].Compute, nullptr);
        }
    }
    EXPECT_EQ(lumo::FindFunctionCode('(').Function, nullptr);
}

} // namespace
