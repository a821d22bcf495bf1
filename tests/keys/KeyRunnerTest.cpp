// vekcalc-keys run in-process: options, output forms, refusals and faults.
#include "KeyRunner.h"
#include "LumoConvert.h"

#include "CaseNames.h"
#include "ScopedSeparators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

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

TEST_F(KeyRunnerTest, StartsLikeTheCalculatorWindow) {
    EXPECT_EQ(Run({"5", "+", "2", "*", "3", "="}).Out, "11.00\n");
    EXPECT_EQ(Run({"--precedence", "off", "5", "+", "2", "*", "3", "="}).Out, "21.00\n");
    EXPECT_EQ(Run({"5", "+", "10", "%", "="}).Out, "5.50\n");           // unary percent
    EXPECT_EQ(Run({"5", "+", "sin", "0", "="}).Out, "5.00\n");          // prefix functions
    EXPECT_EQ(Run({"--engine-defaults", "2", "sqrt"}).Out, "1.4142\n"); // postfix, 4 places
}

TEST_F(KeyRunnerTest, TrailPrintsTheWorkedTranscript) {
    const auto R = Run({"--engine-defaults", "--trail", "1234", "+", "5", "*", "2", "="});
    EXPECT_EQ(R.Out, "1,234.0000\n+\n5.0000\n*\n2.0000\n=\n1,244.0000\n1,244.0000\n");
    EXPECT_EQ(R.Status, 0);
}

TEST_F(KeyRunnerTest, TrailKeepsLinesTheEngineForgets) {
    const auto R = Run({"--trail", "5", "/", "0", "=", "AC", "7"});
    EXPECT_EQ(R.Out, "5.00\n/\n0.00\n- - - - ERROR - - - -\n=\nError!\n7\n");
}

TEST_F(KeyRunnerTest, OptionsApplyInTheirOwnOrder) {
    // --decimals is applied after the start-up defaults wherever it stands.
    EXPECT_EQ(Run({"--decimals", "3", "--engine-defaults", "1", "/", "8", "="}).Out, "0.125\n");
    EXPECT_EQ(Run({"--decimal-separator", ",", "--thousand-separator", ".", "1234.5", "="}).Out,
              "1.234,50\n");
    EXPECT_EQ(Run({"--angle", "deg", "sin", "30", "="}).Out, "0.50\n");
    EXPECT_EQ(Run({"--angle", "grad", "--grads", "on", "angle"}).Out, "0.00\n");
    EXPECT_EQ(Run({"--thousands", "off", "1234567", "="}).Out, "1234567.00\n");
    EXPECT_EQ(Run({"--lakh", "on", "1234567", "="}).Out, "12,34,567.00\n");
    EXPECT_EQ(Run({"--strip-zeros", "on", "2.5", "="}).Out, "2.5\n");
    EXPECT_EQ(Run({"--exponent", "on", "12345", "="}).Out, "1.23E+4\n");
    EXPECT_EQ(Run({"--exponent", "auto", "--exp-upper", "100", "12345", "="}).Out, "1.23E+4\n");
    EXPECT_EQ(Run({"--exponent", "auto", "--exp-lower", "0.5", "0.25", "="}).Out, "2.50E-1\n");
    // The cut text is regrouped for the display: "1,234.00" cut to "1,23" shows as "123".
    EXPECT_EQ(Run({"--display-width", "4", "1234", "="}).Out, "123\n");
    EXPECT_EQ(Run({"--prefix", "off", "4", "sqrt"}).Out, "2.00\n");
    EXPECT_EQ(Run({"--binary-percent", "on", "5", "%", "10", "="}).Out, "0.50\n");
    EXPECT_EQ(Run({"--same-line", "on", "--trail", "1", "+", "2", "="}).Out,
              "1.00\n+ 2.00\n= 3.00\n3.00\n");
    EXPECT_EQ(Run({"--memory-in-trail", "on", "--trail", "MC"}).Out, "MC\n[M: 0.00 ]\n0.00\n");
    EXPECT_EQ(Run({"--memory", "2.5", "MR"}).Out, "2.50\n");
}

TEST_F(KeyRunnerTest, JsonDescribesEachResult) {
    const auto R = Run({"--json"}, "1 + 2 =\ninv\n");
    EXPECT_EQ(R.Out,
              "{\"display\":\"3.00\",\"memory\":\"0.00\",\"lastError\":\"\",\"angle\":\"rad\","
              "\"inverse\":false,\"hyperbolic\":false,\"trail\":[\"1.00\",\"+\",\"2.00\",\"=\","
              "\"3.00\"]}\n"
              "{\"display\":\"3.00\",\"memory\":\"0.00\",\"lastError\":\"\",\"angle\":\"rad\","
              "\"inverse\":true,\"hyperbolic\":false,\"trail\":[]}\n");
    const auto E = Run({"--json", "1", "/", "0", "="});
    EXPECT_NE(E.Out.find("\"lastError\":\"Division by Zero\""), std::string::npos);
}

TEST_F(KeyRunnerTest, JsonEscapesTexts) {
    EXPECT_EQ(vekcalc::JsonQuote("a\"b\\c\n\xA0"), "\"a\\\"b\\\\c\\u000a\\u00a0\"");
}

TEST_F(KeyRunnerTest, StandardInputPrintsAResultPerLine) {
    const auto R = Run({}, "1 + 2 =\n\n* 3 =\n");
    EXPECT_EQ(R.Out, "3.00\n3.00\n9.00\n");
    EXPECT_EQ(R.Status, 0);
}

TEST_F(KeyRunnerTest, ValueTokensParseLikeAPaste) {
    EXPECT_EQ(Run({"value:(1,234.5)"}).Out, "-1,234.50\n");
    EXPECT_EQ(Run({"value:garbage"}).Out, "0.00\n");
    EXPECT_EQ(Run({"--trail", "valuetext:12%"}).Out, "12.00\n"); // no trail line
    EXPECT_EQ(Run({"--engine-defaults", "2.567", "round:2"}).Out, "2.5700\n");
}

struct RefusalCase {
    std::vector<std::string> Args;
    const char* Named; // what the message must name
};

// The arguments, an option's leading dashes dropped: "--decimals 300" is "decimals_300".
std::string CaseName(const RefusalCase& C) {
    std::string Line;
    for (std::string Arg : C.Args) {
        if (Arg.starts_with("--")) {
            Arg.erase(0, 2);
            std::replace(Arg.begin(), Arg.end(), '-', ' ');
        }
        Line += Arg + ' ';
    }
    return testsupport::NameFromText(Line);
}

void PrintTo(const RefusalCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class Refusal : public KeyRunnerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, FeedsNothingAndExitsWithTwo) {
    const auto R = Run(GetParam().Args);
    EXPECT_EQ(R.Status, 2);
    EXPECT_EQ(R.Out, "");
    EXPECT_NE(R.Err.find(GetParam().Named), std::string::npos) << R.Err;
    EXPECT_EQ(std::count(R.Err.begin(), R.Err.end(), '\n'), 1);
}

INSTANTIATE_TEST_SUITE_P(Bad, Refusal,
                         ::testing::Values(RefusalCase{{"5", "+", "foo", "="}, "foo"},
                                           RefusalCase{{"--colour", "red"}, "--colour"},
                                           RefusalCase{{"--decimals", "300"}, "300"},
                                           RefusalCase{{"--decimals"}, "--decimals"},
                                           RefusalCase{{"--angle", "turns"}, "turns"},
                                           RefusalCase{{"--precedence", "yes"}, "yes"},
                                           RefusalCase{{"--memory", "1,5"}, "1,5"},
                                           RefusalCase{{"--exp-upper", "1e99999"}, "1e99999"},
                                           RefusalCase{{"--decimal-separator", "::"}, "::"},
                                           RefusalCase{{"--decimal-separator", ","}, "separators"},
                                           RefusalCase{{"round:two"}, "round:two"},
                                           RefusalCase{{"5e"}, "5e"}),
                         testsupport::CaseNamer());

TEST_F(KeyRunnerTest, RefusedLineOnStandardInputIsSkipped) {
    const auto R = Run({}, "1 + 2 =\n4 bogus\n* 2 =\n");
    EXPECT_EQ(R.Out, "3.00\n6.00\n");
    EXPECT_EQ(R.Status, 2);
}

TEST_F(KeyRunnerTest, UnguardedOverflowIsReportedAndProcessingGoesOn) {
    const auto R = Run({"value:1.1E4932", "M+", "M+", "5"});
    EXPECT_EQ(R.Err, "Floating point overflow\n");
    EXPECT_EQ(R.Out, "5\n");
    EXPECT_EQ(R.Status, 1);
}

TEST_F(KeyRunnerTest, HelpDescribesTheKeys) {
    const auto R = Run({"--help"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_NE(R.Out.find("--engine-defaults"), std::string::npos);
}

} // namespace
