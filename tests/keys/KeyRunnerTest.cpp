// vekcalc-keys run in-process: options, output forms, refusals and faults.
#include "KeyRunner.h"
#include "KeyRunnerFixture.h"
#include "LumoConvert.h"

#include "CaseNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using keystest::KeyRunnerTest;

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
    const auto R = Run({"--no-equals", "--trail", "5", "/", "0", "=", "AC", "7"});
    EXPECT_EQ(R.Out, "5.00\n/\n0.00\n- - - - ERROR - - - -\n=\nError!\n7\n");
}

TEST_F(KeyRunnerTest, OptionsApplyInTheirOwnOrder) {
    // --decimals is applied after the start-up defaults wherever it stands.
    EXPECT_EQ(Run({"--decimals", "3", "--engine-defaults", "1", "/", "8", "="}).Out, "0.125\n");
    // The separators in effect are also the ones typed.
    EXPECT_EQ(Run({"--decimal-separator", ",", "--thousand-separator", ".", "1.234,5", "="}).Out,
              "1.234,50\n");
    EXPECT_EQ(Run({"--angle", "deg", "sin", "30", "="}).Out, "0.50\n");
    EXPECT_EQ(Run({"--no-equals", "--angle", "grad", "--grads", "on", "angle"}).Out, "0.00\n");
    EXPECT_EQ(Run({"--thousands", "off", "1234567", "="}).Out, "1234567.00\n");
    EXPECT_EQ(Run({"--lakh", "on", "1234567", "="}).Out, "12,34,567.00\n");
    EXPECT_EQ(Run({"--strip-zeros", "on", "2.5", "="}).Out, "2.5\n");
    EXPECT_EQ(Run({"--exponent", "on", "12345", "="}).Out, "1.23E+4\n");
    EXPECT_EQ(Run({"--exponent", "auto", "--exp-upper", "100", "12345", "="}).Out, "1.23E+4\n");
    EXPECT_EQ(Run({"--exponent", "auto", "--exp-lower", "0.5", "0.25", "="}).Out, "2.50E-1\n");
    // A text too wide for the display takes the exponent form, never a cut.
    EXPECT_EQ(Run({"--display-width", "4", "1234", "="}).Out, "1.2E+3\n");
    EXPECT_EQ(Run({"--prefix", "off", "4", "sqrt"}).Out, "2.00\n");
    EXPECT_EQ(Run({"--binary-percent", "on", "5", "%", "10", "="}).Out, "0.50\n");
    EXPECT_EQ(Run({"--same-line", "on", "--trail", "1", "+", "2", "="}).Out,
              "1.00\n+ 2.00\n= 3.00\n3.00\n");
    EXPECT_EQ(Run({"--no-equals", "--memory-in-trail", "on", "--trail", "MC"}).Out,
              "MC\n[M: 0.00 ]\n0.00\n");
    EXPECT_EQ(Run({"--memory", "2.5", "MR"}).Out, "2.50\n");
}

TEST_F(KeyRunnerTest, JsonDescribesEachResult) {
    const auto R = Run({"--json"}, "1 + 2 =\nM+ * 2\n");
    EXPECT_EQ(R.Out,
              "{\"display\":\"3.00\",\"memory\":\"0.00\",\"lastError\":\"\",\"angle\":\"rad\","
              "\"inverse\":false,\"hyperbolic\":false,\"trail\":[\"1.00\",\"+\",\"2.00\",\"=\","
              "\"3.00\"]}\n"
              "{\"display\":\"6.00\",\"memory\":\"3.00\",\"lastError\":\"\",\"angle\":\"rad\","
              "\"inverse\":false,\"hyperbolic\":false,\"trail\":[\"M+\",\"*\",\"2.00\",\"=\","
              "\"6.00\"]}\n");
    EXPECT_NE(Run({"--json", "--no-equals", "inv"}).Out.find("\"inverse\":true"),
              std::string::npos);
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
    EXPECT_EQ(Run({"--no-equals", "--trail", "valuetext:12%"}).Out, "12.00\n"); // no trail line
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

INSTANTIATE_TEST_SUITE_P(
    Bad, Refusal,
    ::testing::Values(
        RefusalCase{{"5", "+", "foo", "="}, "foo"}, RefusalCase{{"--colour", "red"}, "--colour"},
        RefusalCase{{"--decimals", "300"}, "300"}, RefusalCase{{"--decimals"}, "--decimals"},
        RefusalCase{{"--angle", "turns"}, "turns"}, RefusalCase{{"--precedence", "yes"}, "yes"},
        RefusalCase{{"--exact", "maybe"}, "maybe"}, RefusalCase{{"--memory", "1,5"}, "1,5"},
        RefusalCase{{"--exp-upper", "1e99999"}, "1e99999"},
        RefusalCase{{"--decimal-separator", "::"}, "::"},
        RefusalCase{{"--decimal-separator", ","}, "separators"},
        RefusalCase{{"round:two"}, "round:two"}, RefusalCase{{"5#"}, "5#"},
        RefusalCase{{"--bogus"}, "unknown option --bogus"},
        RefusalCase{{"--plain", "--digits"}, "needs a value"},
        RefusalCase{{"--thousand-separator", "5"}, "'5'"},
        RefusalCase{{"--decimal-separator", "E"}, "'E'"},
        RefusalCase{{"--decimal-separator", "-"}, "'-'"},
        RefusalCase{{"--thousand-separator", " "}, "' '"},
        // Keys written together: the first that no key
        // starts is named.
        RefusalCase{{"2+3#4="}, "no key at '#'"}, RefusalCase{{"sqrt9", "2+foo"}, "no key at 'f'"},
        RefusalCase{{"21/x"}, "no key at 'x'"}, RefusalCase{{"2+\xff"}, "no key at '\\xff'"}),
    testsupport::CaseNamer());

TEST_F(KeyRunnerTest, RefusedLineOnStandardInputIsSkipped) {
    // An empty line answers it, so results still pair with the lines of keys.
    const auto R = Run({}, "1 + 2 =\n4 bogus\n* 2 =\n");
    EXPECT_EQ(R.Out, "3.00\n\n6.00\n");
    EXPECT_EQ(R.Status, 2);
}

TEST_F(KeyRunnerTest, LongRefusedTokenIsShownByItsStartAndLength) {
    const auto R = Run({std::string(100000, '1') + "#"});
    EXPECT_EQ(R.Err, "vekcalc-keys: unknown key '" + std::string(32, '1') +
                         "...' (100001 bytes): no key at '#'\n");
    // Cut before a character, not inside it.
    const auto U = Run({std::string(31, '1') + "\u00d7#"});
    EXPECT_NE(U.Err.find("'" + std::string(31, '1') + "...' (34 bytes)"), std::string::npos)
        << U.Err;
}

TEST_F(KeyRunnerTest, UnguardedOverflowIsReportedAndProcessingGoesOn) {
    const auto R = Run({"value:1.1E4932", "M+", "M+", "5"});
    EXPECT_EQ(R.Err, "Floating point overflow\n");
    EXPECT_EQ(R.Out, "5.00\n");
    EXPECT_EQ(R.Status, 1);
}

TEST_F(KeyRunnerTest, HelpDescribesTheKeys) {
    const auto R = Run({"--help"});
    EXPECT_EQ(R.Status, 0);
    EXPECT_NE(R.Out.find("--engine-defaults"), std::string::npos);
    // Examples first, then the point under the separators in effect.
    EXPECT_TRUE(R.Out.starts_with("  vekcalc-keys '2+3*4'")) << R.Out;
    EXPECT_NE(R.Out.find("'.' types the decimal point"), std::string::npos);
    const auto H = Run({"--decimal-separator", ",", "--thousand-separator", ".", "-h", "1+"});
    EXPECT_EQ(H.Status, 0);
    EXPECT_NE(H.Out.find("',' types the decimal point and '.' groups"), std::string::npos);
}

TEST_F(KeyRunnerTest, VersionIsPrinted) {
    const auto R = Run({"--version"});
    EXPECT_EQ(R.Out, "vekcalc-keys 7.2.0\n");
    EXPECT_EQ(R.Status, 0);
}

struct GluedCase {
    std::vector<std::string> Args;
    const char* Out;
};

std::string CaseName(const GluedCase& C) {
    return CaseName(RefusalCase{C.Args, ""});
}

void PrintTo(const GluedCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class Glued : public KeyRunnerTest, public ::testing::WithParamInterface<GluedCase> {};

TEST_P(Glued, SplitIntoKeys) {
    const auto R = Run(GetParam().Args);
    EXPECT_EQ(R.Out, GetParam().Out) << R.Err;
    EXPECT_EQ(R.Status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Glued,
    ::testing::Values(GluedCase{{"2+3*4="}, "14.00\n"}, GluedCase{{"sqrt9="}, "3.00\n"},
                      GluedCase{{"(1+2)^3="}, "27.00\n"},
                      GluedCase{{"--binary-percent", "on", "5%10="}, "0.50\n"},
                      GluedCase{{"--prefix", "off", "4", "1/x"}, "0.25\n"}, // the key by name
                      GluedCase{{"1/4="}, "0.25\n"},                        // 1, divide, 4
                      GluedCase{{"--plain", "log2(8)="}, "3\n"},     // the key before a bracket
                      GluedCase{{"--plain", "2log100"}, "100\n"},    // log of the 2, then a new 100
                      GluedCase{{"--plain", "log2.5*0"}, "0\n"},     // log 2.5, not log2 .5
                      GluedCase{{"1E3+1"}, "1,001.00\n"},            // E marks the exponent
                      GluedCase{{"1e5+1"}, "100,001.00\n"},          // so does e before a digit
                      GluedCase{{"--plain", "2.5e-3*2"}, "0.005\n"}, // or a signed one
                      GluedCase{{"1e+2"}, "100.00\n"}, GluedCase{{"2.5e\u22123*1000"}, "2.50\n"},
                      GluedCase{{"2e"}, "2.72\n"}, // elsewhere e is the constant
                      GluedCase{{"e"}, "2.72\n"}, GluedCase{{"2*e"}, "5.44\n"},
                      GluedCase{{"e^2"}, "7.39\n"},
                      GluedCase{{"--plain", "1euler"}, "0.577215664901532861\n"},
                      GluedCase{{"3\u00d74"}, "12.00\n"}, // the signs of printed maths
                      GluedCase{{"8\u00f72"}, "4.00\n"}, GluedCase{{"5\u22123"}, "2.00\n"},
                      GluedCase{{"2 + 3", "*4"}, "14.00\n"}, // blanks inside an argument
                      GluedCase{{"1+value:2,000.5"}, "2,001.50\n"},
                      GluedCase{{"2.567round:2"}, "2.57\n"}, GluedCase{{"M+3MR"}, "0.00\n"}),
    testsupport::CaseNamer());

// valuetext: reads its text as the window reads a paste: the text's own decimal mark wherever it
// shows one, the separators in effect where it does not.
INSTANTIATE_TEST_SUITE_P(
    PastedValueText, Glued,
    ::testing::Values(
        GluedCase{{"valuetext:$12.50"}, "12.50\n"}, GluedCase{{"valuetext:12,50"}, "12.50\n"},
        GluedCase{{"valuetext:1,5"}, "1.50\n"},
        GluedCase{{"valuetext:1.234,50\u00A0\u20AC"}, "1,234.50\n"},
        GluedCase{{"valuetext:\u20AC1.234.567,89"}, "1,234,567.89\n"},
        GluedCase{{"valuetext:CHF1'234.50"}, "1,234.50\n"},
        GluedCase{{"valuetext:1,234"}, "1,234.00\n"}, GluedCase{{"valuetext:1.234"}, "1.23\n"},
        GluedCase{{"--decimal-separator", ",", "--thousand-separator", ".", "valuetext:1,234"},
                  "1,23\n"},
        GluedCase{{"--decimal-separator", ",", "--thousand-separator", ".", "valuetext:1.234"},
                  "1.234,00\n"},
        GluedCase{{"--decimal-separator", ",", "--thousand-separator", ".", "valuetext:$12.50"},
                  "12,50\n"}),
    testsupport::CaseNamer());

// As a paste without a number, valuetext: without one changes nothing and says so; the run
// fails, and a session goes on with its next line.
TEST_F(KeyRunnerTest, ValueTextWithoutANumberFails) {
    const auto R = Run({"--no-equals", "7", "valuetext:abc"});
    EXPECT_EQ(R.Out, "7\n");
    EXPECT_EQ(R.Err, "No Number in Text\n");
    EXPECT_EQ(R.Status, 1);
    const auto S = Run({}, "5 valuetext:13.12.2026 * 2\nvaluetext:12,5 * 2\n");
    EXPECT_EQ(S.Out, "10.00\n25.00\n");
    EXPECT_EQ(S.Err, "No Number in Text\n");
    EXPECT_EQ(S.Status, 1);
}

// Everyday sums at the window's settings, each showing the right value: no negative zero, the
// percent a user means, no typed number dropped, powers and roots to the last digit, exponents
// without separators, digits rounded from the value, grouping that never cuts.
class Everyday : public Glued {};

TEST_P(Everyday, ShowsTheRightValue) {
    const auto R = Run(GetParam().Args);
    EXPECT_EQ(R.Out, GetParam().Out) << R.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Sums, Everyday,
    ::testing::Values(GluedCase{{"194.18-74.13-120.05="}, "0.00\n"},
                      GluedCase{{"1-1.1+0.1="}, "0.00\n"}, GluedCase{{"tan pi ="}, "0.00\n"},
                      GluedCase{{"80*15%="}, "12.00\n"}, GluedCase{{"200+10%="}, "220.00\n"},
                      GluedCase{{"9 sqrt ="}, "3.00\n"}, GluedCase{{"2(3)="}, "6.00\n"},
                      GluedCase{{"5+*3="}, "15.00\n"}, GluedCase{{"1e5+1"}, "100,001.00\n"},
                      GluedCase{{"10^2000="}, "1E2000\n"},
                      GluedCase{{"inv log value:4500 ="}, "1E4500\n"},
                      GluedCase{{"value:1E3000 inv ^ 3 ="}, "1E1000\n"},
                      // The binary value's own form past 18 integer digits.
                      GluedCase{{"--exact", "off", "--decimals", "4", "10^20="}, "1E0020\n"},
                      GluedCase{{"9E4000"}, "9E4000\n"},
                      GluedCase{{"--decimals", "15", "sqrt2*1000="}, "1,414.213562373095049\n"},
                      GluedCase{{"--decimals", "18", "100/7="}, "14.285714285714285714\n"},
                      GluedCase{{"--lakh", "on", "value:-123456789012345678 ="},
                                "-1.23456789012345678E+17\n"},
                      GluedCase{{"--decimals", "18", "e"}, "2.718281828459045235\n"},
                      GluedCase{{"1E5000*2="}, "Error!\n"}),
    testsupport::CaseNamer());

// Too wide for the fixed form: every significant digit that fits, up to 18; the exponent form
// the user chose keeps the decimals setting's digits, rounded once. Digits from Python's decimal
// module, rounded half up.
INSTANTIATE_TEST_SUITE_P(WideValues, Everyday,
                         ::testing::Values(GluedCase{{"--lakh", "on", "12345678901234567"},
                                                     "1.2345678901234567E+16\n"},
                                           GluedCase{{"--thousands", "off", "--decimals", "14",
                                                      "625431598716.717607930612"},
                                                     "6.25431598716717608E+11\n"},
                                           GluedCase{{"--exponent", "on", "--decimals", "2",
                                                      "--exact", "off", "1.234999999999999999"},
                                                     "1.23E+0\n"}),
                         testsupport::CaseNamer());

TEST_F(KeyRunnerTest, AStepThatFailsFailsTheCalculation) {
    const auto R = Run({"1E5000*2="});
    EXPECT_EQ(R.Err, "vekcalc-keys: Floating point overflow\n");
    EXPECT_EQ(R.Status, 1);
}

// Numbers typed beyond the range fail with the reason, however many digits or exponent digits
// they take; one below the range is zero, and a long fraction keeps its value.
TEST_F(KeyRunnerTest, LongTypedNumbersFailBeyondTheRange) {
    const std::string Nines(5000, '9');
    const std::string Overflow = "vekcalc-keys: Floating point overflow\n";
    const struct {
        std::string Keys;
        std::string Out;
        std::string Err;
    } Cases[] = {
        {"1E99999999999999999999", "Error!\n", Overflow},
        {Nines, "Error!\n", Overflow},
        {"-" + Nines, "Error!\n", Overflow},
        {Nines + "*0", "Error!\n", Overflow},
        {"1E-99999999999999999999", "0.00\n", ""},
        {"1E-99999+1", "1.00\n", ""},
        {"0." + std::string(5000, '0') + "1", "0.00\n", ""},
        {"0." + std::string(5000, '1') + "*9", "1.00\n", ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Keys.substr(0, 40));
        const auto R = Run({C.Keys});
        EXPECT_EQ(R.Out, C.Out);
        EXPECT_EQ(R.Err, C.Err);
        EXPECT_EQ(R.Status, C.Err.empty() ? 0 : 1);
    }
}

TEST_F(KeyRunnerTest, LogarithmNamesEndingInADigitGiveWayToTheNumber) {
    // "log256" is the common logarithm of 256, not log2 of 56.
    const auto R = Run({"--plain", "--decimals", "6", "log256="});
    EXPECT_NEAR(std::stod(R.Out), 2.408240, 1e-6);
}

TEST_F(KeyRunnerTest, EqualsIsPressedWhenTheKeysDoNotFinish) {
    EXPECT_EQ(Run({"2", "+", "3", "*", "4"}).Out, "14.00\n");
    EXPECT_EQ(Run({"--no-equals", "2", "+", "3", "*", "4"}).Out, "4\n");
    // A finished calculation is not finished again: one "=" on the trail.
    EXPECT_EQ(Run({"--trail", "2+3calc"}).Out, "2.00\n+\n3.00\n5.00\n");
    EXPECT_EQ(Run({"--trail", "2+3="}).Out, "2.00\n+\n3.00\n=\n5.00\n5.00\n");
}

struct LinesCase {
    const char* Name;
    std::vector<std::string> Args;
    const char* Input;
    const char* Out;
};

std::string CaseName(const LinesCase& C) {
    return C.Name;
}

void PrintTo(const LinesCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class Lines : public KeyRunnerTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(Lines, EachLineAnswersWithOneResult) {
    const auto R = Run(GetParam().Args, GetParam().Input);
    EXPECT_EQ(R.Out, GetParam().Out) << R.Err;
    EXPECT_EQ(R.Status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    StandardInput, Lines,
    ::testing::Values(
        LinesCase{"FinishedWithEquals", {}, "2+2\n", "4.00\n"},
        LinesCase{"EachACalculation", {}, "2+3*4\n10/4\n", "14.00\n2.50\n"},
        LinesCase{"EqualsNotPressedTwice", {"--trail"}, "2+3=\n", "2.00\n+\n3.00\n=\n5.00\n5.00\n"},
        LinesCase{"CalcFinishesToo", {"--trail"}, "2+3calc\n", "2.00\n+\n3.00\n5.00\n"},
        // As at a calculator's keypad, an operator after a result works on it, "-" too.
        LinesCase{"OperatorGoesOnFromTheResult", {}, "2+3*4\n*2\n-4\n", "14.00\n28.00\n24.00\n"},
        LinesCase{"OtherKeysStartAfresh",
                  {},
                  "2+3\n(1+2)*3\nsqrt16\npi\n(-3)*2\n",
                  "5.00\n9.00\n4.00\n3.14\n-6.00\n"},
        LinesCase{"MemoryAndAngleCarryOver",
                  {},
                  "5 M+\n2*MR\nangle\nsin 90\n",
                  "5.00\n10.00\n10.00\n1.00\n"},
        LinesCase{
            "NoEqualsKeepsOneRunningCalculation", {"--no-equals"}, "2+3*4\n=\n", "4\n14.00\n"}),
    testsupport::CaseNamer());

TEST_F(KeyRunnerTest, FailedCalculationExitsWithItsReason) {
    const auto R = Run({"1/0="});
    EXPECT_EQ(R.Out, "Error!\n");
    EXPECT_EQ(R.Err, "vekcalc-keys: Division by Zero\n");
    EXPECT_EQ(R.Status, 1);
    // Line by line the reason follows the result and the session goes on.
    const auto S = Run({}, "1/0\n2+2\n\n");
    EXPECT_EQ(S.Out, "Error!\n4.00\n4.00\n");
    EXPECT_EQ(S.Err, "vekcalc-keys: Division by Zero\n");
    EXPECT_EQ(S.Status, 1);
}

TEST_F(KeyRunnerTest, PlainPrintsEveryDigitWithoutGrouping) {
    EXPECT_EQ(Run({"--plain", "sqrt2"}).Out, "1.414213562373095049\n");
    EXPECT_EQ(Run({"--plain", "1234567.5"}).Out, "1234567.5\n");
    // Too wide at 18 places (the binary value's digits run on): the exponent form, stripped too.
    EXPECT_EQ(Run({"--plain", "--exact", "off", "12345678.9"}).Out, "1.23456789E+7\n");
    // The exact value has no digits to run on.
    EXPECT_EQ(Run({"--plain", "12345678.9"}).Out, "12345678.9\n");
    // The options it stands for win wherever they stand.
    EXPECT_EQ(Run({"--decimals", "3", "--plain", "1/3"}).Out, "0.333\n");
    EXPECT_EQ(Run({"--plain", "--thousands", "on", "1234567"}).Out, "1,234,567\n");
    EXPECT_EQ(Run({"--digits", "4", "1/3"}).Out, "0.3333\n");
}

TEST_F(KeyRunnerTest, TerminalSessionEndsAtQuitOrExit) {
    for (const char* Word : {"quit", "exit", " quit "}) {
        std::vector<std::string> Lines = {"1+1=", Word, "2+2="};
        std::size_t Next = 0;
        const vekcalc::TLineReader Reader = [&](std::string& Line) {
            if (Next == Lines.size()) return false;
            Line = Lines[Next++];
            return true;
        };
        std::istringstream In("9=\n");
        std::ostringstream Out;
        std::ostringstream Err;
        EXPECT_EQ(vekcalc::RunKeys({}, In, Out, Err, Reader), 0);
        EXPECT_EQ(Out.str(), "2.00\n") << Word;
    }
}

struct SafeCase {
    const char* Text;
    const char* Shown;
};

std::string CaseName(const SafeCase& C) {
    return testsupport::NameFromText(C.Text);
}

void PrintTo(const SafeCase& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class TerminalSafe : public ::testing::TestWithParam<SafeCase> {};

TEST_P(TerminalSafe, EscapesWhatATerminalWouldObey) {
    EXPECT_EQ(vekcalc::TerminalSafe(GetParam().Text), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, TerminalSafe,
                         ::testing::Values(SafeCase{"plain +-*/", "plain +-*/"},
                                           SafeCase{"1\u202f234", "1\u202f234"}, // UTF-8 stays
                                           SafeCase{"\x1b[2J", "\\x1b[2J"}, // an escape sequence
                                           SafeCase{"a\xff\xfe", "a\\xff\\xfe"}, // no UTF-8
                                           SafeCase{"\xe2\x80", "\\xe2\\x80"},   // cut short
                                           SafeCase{"\xc0\xaf", "\\xc0\\xaf"},   // overlong
                                           SafeCase{"\xc2\x9b", "\\xc2\\x9b"}),  // C1 control
                         testsupport::CaseNamer());

} // namespace
