// Scientific functions, modifiers, angle modes and constants.
#include "EngineFixture.h"

namespace {

// One case for the Function suites: Keys is parsed by the fixture's key language, and Display is
// the exact text the engine must show afterwards, with four decimals and thousand separators.
struct FuncCase {
    const char* Keys;
    const char* Display;
    // Cast straight to lumo::TAngleUnit in Computes and used as an index into the three-entry
    // AngleSuffix table in CaseName, so it must stay within 0 to 2. The default of 1 runs every
    // case that leaves it out in radians.
    std::uint8_t Angle = 1; // 0 degrees, 1 radians, 2 grads
    // When true, function keys wait for their argument instead of acting on the value already
    // shown. CaseName adds no suffix for it, so prefix cases are told apart only by the suite
    // name.
    bool Prefix = false;
};

// Names the keys in failure messages.
std::ostream& operator<<(std::ostream& Out, const FuncCase& C) {
    // Quotes the keys so a case whose keys contain spaces reads as one value in a failure report.
    return Out << '"' << C.Keys << '"';
}

// Builds a test name from the keys plus the angle suffix. Radians gets no suffix because it is the
// default, so {"30 sin", "0.5000", 0} becomes the keys' name followed by "_Degrees".
std::string CaseName(const FuncCase& C) {
    // Indexed by Angle: 0 gives "_Degrees", 1 gives nothing, 2 gives "_Grads".
    static const char* const AngleSuffix[] = {"_Degrees", "", "_Grads"};
    return testsupport::NameFromText(C.Keys) + AngleSuffix[static_cast<int>(C.Angle)];
}

// Gives each parameterised case a fresh engine, fresh recorders and the separator guard from
// EngineTest.
class Function : public EngineTest, public ::testing::WithParamInterface<FuncCase> {};

// Sets the angle mode and prefix mode before any key, because both change how a function key reads
// its argument.
TEST_P(Function, Computes) {
    const FuncCase& C = GetParam();
    Engine->SetAngleMode(static_cast<lumo::TAngleUnit>(C.Angle));
    Engine->SetPrefixFunctions(C.Prefix);
    EXPECT_EQ(Keys(C.Keys), C.Display) << C.Keys;
    // Every sequence must end with Inverse released, including the prefix case "sin 0.5 inv =",
    // where inv is pressed after the argument.
    EXPECT_FALSE(Engine->GetInverse());
}

// Postfix cases act on the shown value at once. With nothing typed they act on zero, so "cos"
// gives 1 and "log2" gives 0. "5 + pi cos =" becomes 5 + (-1) = 4. "1 inv tan" in grads is 50,
// since a quarter turn is 100 grads. "round:-1" rounds to tens, 1234 to 1230. "2.5 round:0" gives
// 2 and "3.5 round:0" gives 4, so halves go to the even neighbour.
INSTANTIATE_TEST_SUITE_P(
    Postfix, Function,
    ::testing::Values(FuncCase{"30 sin", "0.5000", 0}, FuncCase{"0.5 inv sin", "30.0000", 0},
                      FuncCase{"inv 0.5 sin", "0.0087", 0}, // the digit released Inverse first
                      FuncCase{"1 inv cos", "0.0000"}, FuncCase{"pi cos", "-1.0000"},
                      FuncCase{"100 sin", "1.0000", 2}, FuncCase{"1 inv tan", "50.0000", 2},
                      FuncCase{"45 tan", "1.0000", 0}, FuncCase{"1 inv tan", "45.0000", 0},
                      FuncCase{"1 hyp sin", "1.1752"}, FuncCase{"1 hyp cos", "1.5431"},
                      FuncCase{"1 hyp tan", "0.7616"}, FuncCase{"1 inv hyp sin", "0.8814"},
                      FuncCase{"2 inv hyp cos", "1.3170"}, FuncCase{"0.5 inv hyp tan", "0.5493"},
                      FuncCase{"30 hyp sin", "5,343,237,290,762.2311",
                               0}, // hyperbolic ignores degrees
                      FuncCase{"1000 log", "3.0000"}, FuncCase{"3 inv log", "1,000.0000"},
                      FuncCase{"1 ln", "0.0000"}, FuncCase{"1 inv ln", "2.7183"},
                      FuncCase{"1024 log2", "10.0000"}, FuncCase{"10 inv log2", "1,024.0000"},
                      FuncCase{"1000 hyp log", "3.0000"}, // logarithms ignore Hyperbolic
                      FuncCase{"4 sqrt", "2.0000"}, FuncCase{"4 inv sqrt", "16.0000"},
                      FuncCase{"3 x^2", "9.0000"}, FuncCase{"9 inv x^2", "3.0000"},
                      FuncCase{"4 1/x", "0.2500"}, FuncCase{"- 2.5 abs", "2.5000"},
                      FuncCase{"- 1.5 floor", "-2.0000"}, FuncCase{"- 1.5 ceil", "-1.0000"},
                      FuncCase{"- 7 sign", "-1.0000"}, FuncCase{"0 sign", "0.0000"},
                      FuncCase{"5 gamma", "24.0000"}, FuncCase{"5 lngamma", "3.1781"},
                      FuncCase{"log2", "0.0000"}, FuncCase{"cos", "1.0000"},
                      FuncCase{"abs", "0.0000"}, FuncCase{"5 + pi cos =", "4.0000"},
                      FuncCase{"2 + 3 = sqrt", "2.2361"}, FuncCase{"2.567 round:2", "2.5700"},
                      FuncCase{"1234 round:-1", "1,230.0000"}, FuncCase{"2.5 round:0", "2.0000"},
                      FuncCase{"3.5 round:0", "4.0000"}),
    testsupport::CaseNamer());

// In prefix mode the function label waits and is applied to the number that follows, before any
// binary operator. So "sin 30 ^ 2 =" is 0.5 squared, 0.25, and "inv sqrt 3 + 1 =" is 3 squared
// plus 1, which is 10. "abs - 3 =" takes the minus as the sign of its argument. Where a number is
// already typed, the function still acts at once.
INSTANTIATE_TEST_SUITE_P(
    Prefix, Function,
    ::testing::Values(
        FuncCase{"5 + sin 30 =", "5.5000", 0, true}, FuncCase{"sin 30 + 2 =", "2.5000", 0, true},
        FuncCase{"sin 30 ^ 2 =", "0.2500", 0, true}, FuncCase{"inv sin 0.5 =", "30.0000", 0, true},
        FuncCase{"hyp inv cos 1 =", "0.0000", 1, true},
        FuncCase{"log 100 + 1 =", "3.0000", 1, true}, FuncCase{"sqrt 16 + 1 =", "5.0000", 1, true},
        FuncCase{"inv sqrt 3 + 1 =", "10.0000", 1, true}, FuncCase{"abs - 3 =", "3.0000", 1, true},
        FuncCase{"2 * ( sin 30 ) =", "1.0000", 0, true},
        FuncCase{"3 x^2", "9.0000", 1, true}, // always postfix
        FuncCase{"sin 0.5 inv =", "30.0000", 0, true},
        // A number typed first is the argument at once.
        FuncCase{"9 sqrt =", "3.0000", 1, true}, FuncCase{"2 + 9 sqrt =", "5.0000", 1, true},
        FuncCase{"9 inv sqrt", "81.0000", 1, true}, FuncCase{"0.5 inv sin", "30.0000", 0, true},
        FuncCase{"- 2.5 abs + 1 =", "3.5000", 1, true}),
    testsupport::CaseNamer());

// Message is the exact text GetLastError must return after the keys.
struct FuncErrorCase {
    const char* Keys;
    const char* Message;
    bool Prefix = false;
};

// Names the keys in failure messages.
std::ostream& operator<<(std::ostream& Out, const FuncErrorCase& C) {
    return Out << '"' << C.Keys << '"';
}

// Adds "_Prefix" because the same keys could appear in both modes and would otherwise give two
// tests the same name.
std::string CaseName(const FuncErrorCase& C) {
    return testsupport::NameFromText(C.Keys) + (C.Prefix ? "_Prefix" : "");
}

class FunctionFailure : public EngineTest, public ::testing::WithParamInterface<FuncErrorCase> {};

// Sets prefix mode before the keys, then requires both the "Error!" display and the recorded
// message.
TEST_P(FunctionFailure, RecordsTheMessage) {
    Engine->SetPrefixFunctions(GetParam().Prefix);
    EXPECT_EQ(Keys(GetParam().Keys), "Error!");
    EXPECT_EQ(Engine->GetLastError(), GetParam().Message);
}

// Function checks give their own wording, such as "Value must be > 0" for log. The ln cases and
// the overflow cases report floating point exception names instead. "1/x" with nothing typed
// divides by zero. In prefix mode, "sin =" has no argument and is an invalid equation.
INSTANTIATE_TEST_SUITE_P(
    Keys, FunctionFailure,
    ::testing::Values(FuncErrorCase{"- 4 sqrt", "Square Root of Negative"},
                      FuncErrorCase{"0 1/x", "Division by Zero"},
                      FuncErrorCase{"1/x", "Division by Zero"},
                      FuncErrorCase{"2 inv sin", "Value must be <= 1"},
                      FuncErrorCase{"0 log", "Value must be > 0"},
                      FuncErrorCase{"- 2 log2", "Value must be > 0"},
                      FuncErrorCase{"0.5 inv hyp cos", "Not Defined for that Value"},
                      FuncErrorCase{"1 inv hyp tan", "Not Defined for that Value"},
                      FuncErrorCase{"0 gamma", "Not Defined for that Value"},
                      FuncErrorCase{"- 3 lngamma", "Not Defined for that Value"},
                      FuncErrorCase{"1 E 19 tan", "Angle Magnitude Too Large"},
                      FuncErrorCase{"0 ln", "Floating point division by zero"},
                      FuncErrorCase{"- 1 ln", "Invalid floating point operation"},
                      FuncErrorCase{"100000 inv ln", "Floating point overflow"},
                      FuncErrorCase{"value:1E3000 x^2", "Floating point overflow"},
                      FuncErrorCase{"2000 gamma", "Floating point overflow"},
                      FuncErrorCase{"value:1E4000 round:2", "Invalid floating point operation"},
                      FuncErrorCase{"sqrt - 4 =", "Square Root of Negative", true},
                      FuncErrorCase{"sin =", "Invalid Equation", true}),
    testsupport::CaseNamer());

// At the ends of the range: only results beyond it overflow, only a true zero or a negative has
// no logarithm, and only an odd whole index has a real root of a negative number.
INSTANTIATE_TEST_SUITE_P(
    Range, FunctionFailure,
    ::testing::Values(FuncErrorCase{"11358 hyp cos", "Floating point overflow"},
                      FuncErrorCase{"11358 +/- hyp sin", "Floating point overflow"},
                      FuncErrorCase{"11357 inv ln", "Floating point overflow"},
                      FuncErrorCase{"- 8 inv ^ 2 =", "Invalid XtoY"},
                      FuncErrorCase{"- 8 inv ^ 2.5 =", "Invalid XtoY"},
                      FuncErrorCase{"value:1E-400 +/- log", "Value must be > 0"}),
    testsupport::CaseNamer());

// Only square root lists its label before the error line. Compare the next test, where 1/x and
// gamma list the error first.
TEST_F(EngineTest, SquareRootLabelPrecedesItsErrorLine) {
    Keys("4 sqrt");
    EXPECT_EQ(Trail, (Lines{"4.0000", "sqrt"}));
    // Trail collects across every Keys call in a test, so it is emptied to check the second
    // sequence alone.
    Trail.clear();
    Keys("AC - 4 sqrt");
    EXPECT_EQ(Trail, (Lines{"-4.0000", "sqrt", "- - - - ERROR - - - -"}));
}

TEST_F(EngineTest, LabelsFollowTheErrorLineForTheOtherFunctions) {
    Keys("0 1/x");
    EXPECT_EQ(Trail, (Lines{"0.0000", "- - - - ERROR - - - -", "1/x"}));
    Trail.clear();
    Keys("0 gamma");
    EXPECT_EQ(Trail, (Lines{"0.0000", "- - - - ERROR - - - -", "gamma"}));
}

TEST_F(EngineTest, FunctionLabelsFollowTheModifiers) {
    // Each digit after a function starts a new value, so the trail alternates between value lines
    // and labels. The labels depend on the modifiers: inv log gives "10^x" and inv hyp sin gives
    // "arsinh", and round:3 is listed as "round 3".
    Keys("1 sin 1 inv sin 1 hyp sin 1 inv hyp sin 1 inv log 1 inv ln 1 inv log2 2 round:3");
    EXPECT_EQ(Trail,
              (Lines{"1.0000", "sin", "1.0000", "arcsin", "1.0000", "sinh", "1.0000", "arsinh",
                     "1.0000", "10^x", "1.0000", "e^x", "1.0000", "2^x", "2.0000", "round 3"}));
}

// After "5 + 4 =" the single operand is 9. sqrt replaces it with 3, so the operand count stays at
// 1.
TEST_F(EngineTest, PostfixFunctionReplacesTheTopOperand) {
    Keys("5 + 4 =");
    EXPECT_EQ(Keys("sqrt"), "3.0000");
    EXPECT_EQ(Engine->OperandCount(), 1);
    EXPECT_EQ(Trail.back(), "sqrt"); // no value line: the operand was already listed
}

// The waiting cos counts as an operator beside "+", giving two. The later "inv" is released by the
// digit 0, so the result is 5 + cos 0 = 6 rather than 5 + arccos 0.
TEST_F(EngineTest, PrefixKeyListsItsLabelAndWaits) {
    Engine->SetPrefixFunctions(true);
    EXPECT_EQ(Keys("5 + cos"), "5.0000");
    EXPECT_EQ(Trail.back(), "cos");
    EXPECT_EQ(Engine->OperatorCount(), 2);
    Keys("inv");
    EXPECT_EQ(Keys("0 ="), "6.0000"); // the digit released Inverse before the code was applied
}

TEST_F(EngineTest, ModifierEventsAndPrefixKeysThatKeepThem) {
    // Two inverse presses toggle it on and off. Each press fires exactly one event and nothing
    // else.
    Keys("inv inv");
    EXPECT_EQ(Events, (Lines{"modon", "modoff"}));
    Engine->SetPrefixFunctions(true);
    Keys("inv sin");
    EXPECT_TRUE(Engine->GetInverse()); // the trigonometric prefix keys leave Inverse on
    // AC clears the Inverse left on by the prefix sin, so this check sees only what abs does with
    // a fresh inv.
    Keys("AC inv abs");
    EXPECT_FALSE(Engine->GetInverse()); // the abs group releases it after its label
}

// Setting the mode directly fires no event. Only the angle key fires one and lists the new mode's
// text. Without grads the cycle is deg and rad; once grads are allowed, rad steps to gra and then
// on to deg.
TEST_F(EngineTest, AngleModeCycle) {
    Engine->SetAngleMode(lumo::TAngleUnit::Radians);
    EXPECT_TRUE(Events.empty());
    Keys("angle");
    EXPECT_EQ(Engine->GetAngleModeText(), "deg");
    Keys("angle");
    EXPECT_EQ(Engine->GetAngleModeText(), "rad");
    Engine->SetUseGrads(true);
    Keys("angle");
    EXPECT_EQ(Engine->GetAngleModeText(), "gra");
    Keys("angle");
    EXPECT_EQ(Trail, (Lines{"deg", "rad", "gra", "deg"}));
    EXPECT_EQ(Count("angle"), 4);
    // A mode cast from an unknown stored byte reads "deg" and steps on to degrees.
    Engine->SetAngleMode(static_cast<lumo::TAngleUnit>(7));
    EXPECT_EQ(Engine->GetAngleModeText(), "deg");
    Keys("angle");
    EXPECT_EQ(Engine->GetAngleMode(), lumo::TAngleUnit::Degrees);
}

// At 18 decimals the pushed value must equal ConstPi exactly, which shows the constant itself is
// stored, not a rounded display. The later checks return to 4 decimals.
TEST_F(EngineTest, ConstantsPushTheirValueAndListIt) {
    Engine->SetDecimals(18);
    Keys("pi");
    EXPECT_EQ(Engine->GetValue(), lumo::ConstPi);
    Engine->SetDecimals(4);
    EXPECT_EQ(Keys("AC e"), "2.7183");
    EXPECT_EQ(Keys("AC euler"), "0.5772");
    EXPECT_EQ(Keys("AC golden"), "0.6180");
    EXPECT_EQ(Keys("AC lightspeed"), "299,792,458.0000");
    // 9.80665 is held a hair below the written digits, and the value itself is what is rounded.
    EXPECT_EQ(Keys("AC gravity"), "9.8066");
    // The value line on the trail uses the same rounding as the display.
    EXPECT_EQ(Trail.back(), "9.8066");
    // Digits "1 2" are in progress when pi is pressed, so pi replaces the entry rather than adding
    // to it.
    Keys("1 2 pi");
    EXPECT_EQ(Engine->Entry(), ""); // an entry in progress is dropped
}

// Compared with 60 exactly, not within a tolerance. The trail shows the argument and then the
// "arccos" label, and Inverse is released afterwards.
TEST_F(EngineTest, InverseCosineOfAHalfInDegreesIsSixty) {
    Engine->SetAngleMode(lumo::TAngleUnit::Degrees);
    EXPECT_EQ(Keys("0.5 inv cos"), "60.0000");
    EXPECT_EQ(Engine->GetValue(), 60); // a sixth of a turn comes out exactly
    EXPECT_FALSE(Engine->GetInverse());
    EXPECT_EQ(Trail, (Lines{"0.5000", "arccos"}));
}

// Draws 50 values, each after AC, and requires every one to satisfy 0 <= R < 1.
TEST_F(EngineTest, RandomValuesLieInTheUnitInterval) {
    for (int I = 0; I < 50; ++I) {
        Keys("AC random");
        const lumo::Extended R = Engine->GetValue();
        EXPECT_GE(R, 0);
        EXPECT_LT(R, 1);
    }
}

} // namespace
