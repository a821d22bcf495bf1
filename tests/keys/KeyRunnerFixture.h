// vekcalc-keys run in-process on given arguments and standard input, with the regional
// separators it may set given back after each test.
#pragma once

#include "KeyRunner.h"

#include "ScopedSeparators.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace keystest {

struct RunResult {
    int Status;
    std::string Out;
    std::string Err;
};

class KeyRunnerTest : public ::testing::Test {
protected:
    static RunResult Run(const std::vector<std::string>& Args, const std::string& Input = "") {
        std::istringstream In(Input);
        std::ostringstream Out;
        std::ostringstream Err;
        const int Status = vekcalc::RunKeys(Args, In, Out, Err);
        return {Status, Out.str(), Err.str()};
    }

private:
    testsupport::ScopedSeparators FSeparators;
};

} // namespace keystest
