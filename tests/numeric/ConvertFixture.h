// Western separators and every formatting flag off for each test; whatever a test changes of
// these process-wide settings is put back afterwards.
#pragma once

#include "LumoConvert.h"

#include "ScopedSeparators.h"

#include <gtest/gtest.h>

namespace lumo {

class ConvertSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        BlankZeroes = false;
        ShowPlusSign = false;
        RaiseParseErrors = false;
    }
    void TearDown() override {
        BlankZeroes = SavedBlank;
        ShowPlusSign = SavedPlus;
        RaiseParseErrors = SavedRaise;
        ZeroThreshold = SavedThreshold;
    }

private:
    testsupport::ScopedSeparators Separators;
    bool SavedBlank = BlankZeroes;
    bool SavedPlus = ShowPlusSign;
    bool SavedRaise = RaiseParseErrors;
    Extended SavedThreshold = ZeroThreshold;
};

} // namespace lumo
