// Operators, precedence, brackets, percent and the evaluation keys.
#include "EngineFixture.h"

#include <limits>

namespace {

// One Evaluation case. Precedence and BinaryPercent both default to on.
struct CalcCase {
    const char* Keys;
    const char* Display;
    bool Precedence = true;
    bool BinaryPercent = true;
};

// Names the keys in failure messages.
std::ostream& operator<<(std::ostream& Out, const CalcCase& C) {
    return Out << '"' << C.Keys << '"';
}

// Adds a suffix only for a setting that is off, so the same keys can be run under each setting
// without a name clash.
std::string CaseName(const CalcCase& C) {
    return testsupport::NameFromText(C.Keys) + (C.Precedence ? "" : "_NoPrecedence") +
           (C.BinaryPercent ? "" : "_UnaryPercent");
}

class Evaluation : public EngineTest, public ::testing::WithParamInterface<CalcCase> {};

// Both options are set before the keys, since each changes how later keys are reduced.
TEST_P(Evaluation, GivesTheResult) {
    const CalcCase& C = GetParam();
    Engine->SetPrecedence(C.Precedence);
    Engine->SetBinaryPercent(C.BinaryPercent);
    EXPECT_EQ(Keys(C.Keys), C.Display) << C.Keys;
}

// With precedence 5 + 2 * 3 is 11; without it the keys reduce left to right to 21. Powers reduce
// left to right: 2 ^ 3 ^ 2 is 8 squared, 64. Binary "200 + 5 % 10" gives 200 + 0.5. Unary "200 +
// 10 % =" adds 10% of 200, giving 220. "80 / 15 % =" is 80 / 0.15 = 533.3333. "5 + 3 = =" stays 8,
// and "calc" with nothing entered shows a bare "0".
INSTANTIATE_TEST_SUITE_P(
    Keys, Evaluation,
    ::testing::Values(
        CalcCase{"5 + 2 * 3 =", "11.0000"}, CalcCase{"5 + 2 * 3 =", "21.0000", false},
        CalcCase{"2 ^ 3 ^ 2 =", "64.0000"}, CalcCase{"2 * 3 ^ 2 =", "18.0000"},
        CalcCase{"10 - 4 - 3 =", "3.0000"}, CalcCase{"8 / 4 / 2 =", "1.0000"},
        CalcCase{"1 + 2 * 3 - 4 / 2 =", "5.0000"}, CalcCase{"2 ^ 3 * 2 =", "16.0000"},
        CalcCase{"5 % 10 =", "0.5000"}, CalcCase{"200 + 5 % 10 =", "200.5000"},
        CalcCase{"5 + 10 %", "0.5000", true, false}, CalcCase{"5 + 10 % =", "5.5000", true, false},
        CalcCase{"200 + 10 % =", "220.0000", true, false},
        CalcCase{"200 - 10 % =", "180.0000", true, false},
        // After * and / the percentage is the fraction b / 100.
        CalcCase{"50 * 10 % =", "5.0000", true, false},
        CalcCase{"80 * 15 % =", "12.0000", true, false},
        CalcCase{"80 / 15 % =", "533.3333", true, false},
        CalcCase{"50 + ( 10 ) %", "5.0000", true, false}, // empty entry: b * a / 100
        CalcCase{"50 + ( 10 ) % =", "55.0000", true, false},
        CalcCase{"50 * ( 10 ) % =", "5.0000", true, false}, CalcCase{"10 %", "0.0000", true, false},
        CalcCase{"( 2 + 3 ) * 4 =", "20.0000"},
        // A number before "(" multiplies the bracket; signs alone do not.
        CalcCase{"2 ( 3 + 4 ) =", "14.0000"}, CalcCase{"1 + 2 ( 3 ) =", "7.0000"},
        CalcCase{"- ( 2 + 3 ) =", "-5.0000"}, CalcCase{"+ ( 2 + 3 ) =", "5.0000"},
        // A second operator replaces the first; a minus there is the sign of the number.
        CalcCase{"5 + * 3 =", "15.0000"}, CalcCase{"5 * + 3 =", "8.0000"},
        CalcCase{"2 + 3 * + 4 =", "9.0000"}, CalcCase{"8 * inv ^ 3 =", "2.0000"},
        CalcCase{"200 + % 5 =", "10.0000"}, CalcCase{"200 % * 5 =", "1,000.0000"},
        CalcCase{"200 % - 5 =", "-10.0000"}, CalcCase{"( + 2 ) * 3 =", "6.0000"},
        CalcCase{"2 * ( 3 + 4 ) =", "14.0000"}, CalcCase{"( ( 1 + 2 ) * ( 3 + 4 ) ) =", "21.0000"},
        CalcCase{"2 * ( 3 + 4 =", "14.0000"}, // brackets left open are closed by "="
        CalcCase{"( 2 + 3 =", "5.0000"}, CalcCase{"2 + 3 )", "5.0000"},
        CalcCase{"5 * - 3 =", "-15.0000"}, CalcCase{"- - 5 =", "5.0000"},
        CalcCase{"( - 2 ) * 3 =", "-6.0000"}, CalcCase{"2 ^ - 1 =", "0.5000"},
        CalcCase{"8 inv ^ 3 =", "2.0000"}, CalcCase{"5 + 3 = * 2 =", "16.0000"},
        CalcCase{"5 + 3 = =", "8.0000"}, CalcCase{"pi 3 =", "3.0000"}, // stale operand dropped
        CalcCase{"calc", "0"}, CalcCase{"7 =", "7.0000"}, CalcCase{"1.5 E 3 + 1 =", "1,501.0000"},
        CalcCase{"1 E - 3 * 1000 =", "1.0000"}),
    testsupport::CaseNamer());

// Message is the exact text GetLastError must return.
struct ErrorCase {
    const char* Keys;
    const char* Message;
};

// Names the keys in failure messages.
std::ostream& operator<<(std::ostream& Out, const ErrorCase& C) {
    return Out << '"' << C.Keys << '"';
}

std::string CaseName(const ErrorCase& C) {
    return testsupport::NameFromText(C.Keys);
}

class Failure : public EngineTest, public ::testing::WithParamInterface<ErrorCase> {};

// Every failure must empty both stacks and fire exactly one error event.
TEST_P(Failure, ShowsErrorAndRecordsTheMessage) {
    const ErrorCase& C = GetParam();
    EXPECT_EQ(Keys(C.Keys), "Error!") << C.Keys;
    EXPECT_EQ(Engine->GetLastError(), C.Message);
    EXPECT_EQ(Count("error"), 1);
    EXPECT_EQ(Engine->OperandCount(), 0);
    EXPECT_EQ(Engine->OperatorCount(), 0);
}

// An inverse power with exponent 0 divides by zero. A number with a huge typed exponent overflows
// wherever it is read.
INSTANTIATE_TEST_SUITE_P(
    Keys, Failure,
    ::testing::Values(ErrorCase{"5 / 0 =", "Division by Zero"},
                      ErrorCase{"5 + =", "Invalid Equation"},
                      ErrorCase{"8 inv ^ 0 =", "Floating point division by zero"},
                      ErrorCase{"0 ^ - 1 =", "Cannot Raise 0 to a Negative Power"},
                      ErrorCase{"- 8 ^ 0.5 =", "Invalid XtoY"},
                      ErrorCase{"value:1E4000 * value:1E4000 =", "Floating point overflow"},
                      ErrorCase{"value:1E4000 ^ 2 =", "Floating point overflow"},
                      // A typed or pasted number beyond the range fails where it is read.
                      ErrorCase{"1 E 5000 *", "Floating point overflow"},
                      ErrorCase{"- 1 E 5000 =", "Floating point overflow"},
                      ErrorCase{"1 E 99999999999999999999 =", "Floating point overflow"},
                      ErrorCase{"2 + 1 E 5000 sqrt", "Floating point overflow"},
                      ErrorCase{"1 E 5000 (", "Floating point overflow"},
                      ErrorCase{"valuetext:1E5000", "Floating point overflow"}),
    testsupport::CaseNamer());

// The window's list keeps all six lines. The engine's buffer holds three: the error line, "=" and
// "Error!".
TEST_F(EngineTest, DivisionByZeroTrail) {
    Keys("5 / 0 =");
    EXPECT_EQ(Trail, (Lines{"5.0000", "/", "0.0000", "- - - - ERROR - - - -", "=", "Error!"}));
    // The engine's own buffer was emptied by the error: it holds what came after.
    EXPECT_EQ(Engine->GetPaperTrailCount(), 3);
}

// After the failure, "+" starts a fresh calculation with no operand. The following "2 =" then has
// only one operand for "+".
TEST_F(EngineTest, OperatorAfterFailedReductionCarriesOnFromEmpty) {
    EXPECT_EQ(Keys("5 / 0 +"), "0");
    EXPECT_EQ(Trail.back(), "+");
    EXPECT_EQ(Engine->OperatorCount(), 1);
    EXPECT_EQ(Keys("2 ="), "Error!"); // "+" with one operand
    EXPECT_EQ(Engine->GetLastError(), "Invalid Equation");
}

// The failure empties the stacks, so the close bracket leaves "0" on the display while the
// division message is kept.
TEST_F(EngineTest, CloseBracketAfterFailureShowsZero) {
    EXPECT_EQ(Keys("( 1 / 0 )"), "0");
    EXPECT_EQ(Trail.back(), ")");
    EXPECT_EQ(Engine->GetLastError(), "Division by Zero");
}

// A unary percent lists the entry unformatted as "10". With SetOperatorSameLine, the operator, the
// entry and "%" share one trail line.
TEST_F(EngineTest, UnaryPercentTrailLines) {
    Engine->SetBinaryPercent(false);
    Keys("5 + 10 %");
    EXPECT_EQ(Trail, (Lines{"5.0000", "+", "10", "%"}));
    Trail.clear();
    Engine->SetOperatorSameLine(true);
    Keys("AC 5 + 1 2 , 5 %"); // the entry goes to the trail as typed
    EXPECT_EQ(Trail, (Lines{"5.0000", "+ 12,5%"}));
}

// The calculation is reduced under the unary rule in force at the time. Here 5 becomes 200 * 5 /
// 100 = 10.
TEST_F(EngineTest, PercentSwitchedToUnaryWhileBinaryPending) {
    Keys("200 % 5");
    Engine->SetBinaryPercent(false);
    EXPECT_EQ(Keys("calc"), "10.0000"); // 5 becomes 200 * 5 / 100 and stays the top value
}

// EnterValueText accepts 1E4000 as a second operand, and Percent then throws EOverflow to the
// caller. The same overflow reached by typed keys becomes an error display instead.
TEST_F(EngineTest, UnaryPercentOverflowReachesTheCallerUnlessTyped) {
    Engine->SetBinaryPercent(false);
    Keys("value:1E4000 +");
    Engine->EnterValueText("1E4000");
    EXPECT_EQ(Engine->OperandCount(), 2);
    EXPECT_THROW(Engine->Percent(), lumo::EOverflow);
    EXPECT_EQ(Keys("AC 5 + 1 E 5000 %"), "Error!");
    EXPECT_EQ(Engine->GetLastError(), "Floating point overflow");
}

// The unreadable number gets no value line. The next "2 =" starts afresh, the last message is
// kept, and only one error event fires.
TEST_F(EngineTest, NumberBeyondTheRangeFailsAtTheOperatorAndTheNextNumberStartsAfresh) {
    EXPECT_EQ(Keys("1 E 5000 *"), "Error!");
    EXPECT_EQ(Trail, (Lines{"- - - - ERROR - - - -", "*"}));
    EXPECT_EQ(Keys("2 ="), "2.0000");
    EXPECT_EQ(Engine->GetLastError(), "Floating point overflow");
    EXPECT_EQ(Count("error"), 1);
}

// With separators off, the shown text is exactly the 5000 typed digits. The overflow appears only
// when "=" reads them.
TEST_F(EngineTest, TypedDigitsBeyondTheRangeFail) {
    Engine->SetThousandSeparators(false); // regrouping 5000 digits at every key is slow
    const std::string Nines(5000, '9');
    EXPECT_EQ(Keys(Nines), Nines); // kept while typed
    EXPECT_EQ(Keys("="), "Error!");
    EXPECT_EQ(Engine->GetLastError(), "Floating point overflow");
}

// 1E-5000 is read as zero without setting a message, so 0 + 1 = 1.
TEST_F(EngineTest, UnderflowOfAPastedNumberIsSilentlyZero) {
    EXPECT_EQ(Keys("valuetext:1E-5000 + 1 ="), "1.0000");
    EXPECT_EQ(Engine->GetLastError(), "");
}

// Infinity and NaN handed to EnterValue behave like typed overflows: the display shows "Error!"
// and both stacks are emptied. "AC 5 +" resets the engine before each row.
TEST_F(EngineTest, HandedInValuesOutsideTheRangeTakeTheErrorPath) {
    constexpr lumo::Extended Infinity = std::numeric_limits<lumo::Extended>::infinity();
    const struct {
        lumo::Extended X;
        const char* Message;
    } Rows[] = {
        {Infinity, "Floating point overflow"},
        {-Infinity, "Floating point overflow"},
        {std::numeric_limits<lumo::Extended>::quiet_NaN(), "Invalid floating point operation"}};
    for (const auto& Row : Rows) {
        Keys("AC 5 +");
        Engine->EnterValue(Row.X);
        EXPECT_EQ(Engine->GetDisplayText(), "Error!") << Row.Message;
        EXPECT_EQ(Engine->GetLastError(), Row.Message);
        EXPECT_EQ(Engine->OperandCount(), 0);
    }
}

// Searches the whole trail, so only the presence of each label is checked, not its position.
TEST_F(EngineTest, OperatorLabelsOnTheTrail) {
    Keys("2 ^ 3 = 8 inv ^ 3 = 5 % 10 =");
    EXPECT_NE(std::find(Trail.begin(), Trail.end(), "x ^ y"), Trail.end());
    EXPECT_NE(std::find(Trail.begin(), Trail.end(), "x ^ 1/y"), Trail.end());
    EXPECT_NE(std::find(Trail.begin(), Trail.end(), "%"), Trail.end());
}

// With only 8 stacked, the root operator is dropped and 8 stays, with no error recorded.
TEST_F(EngineTest, RootKeyWithOneOperandIsOnlyPopped) {
    EXPECT_EQ(Keys("8 inv ^ calc"), "8.0000");
    EXPECT_TRUE(Engine->GetLastError().empty());
}

// An operator key releases both Inverse and Hyperbolic, not only Inverse.
TEST_F(EngineTest, ModifiersAreReleasedByOperators) {
    Keys("2 inv hyp");
    EXPECT_TRUE(Engine->GetInverse());
    Keys("+");
    EXPECT_FALSE(Engine->GetInverse());
    EXPECT_FALSE(Engine->GetHyperbolic());
}

} // namespace
