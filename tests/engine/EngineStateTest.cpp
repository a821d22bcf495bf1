// The engine as an object: defaults, stacks, events and the interface.
#include "EngineFixture.h"

namespace {

// Reads every setting before any key is pressed; GetOnDisplayChange is false because no handler
// has been assigned yet.
TEST(EngineDefaults, FreshEngine) {
    const auto Engine = lumo::CreateCalcEngine();
    EXPECT_EQ(Engine->GetDisplayText(), "0");
    EXPECT_EQ(Engine->GetValue(), 0);
    EXPECT_EQ(Engine->GetAngleMode(), lumo::TAngleUnit::Radians);
    EXPECT_EQ(Engine->GetDecimals(), 4);
    EXPECT_TRUE(Engine->GetThousandSeparators());
    EXPECT_TRUE(Engine->GetBinaryPercent());
    EXPECT_TRUE(Engine->GetPrecedence());
    EXPECT_FALSE(Engine->GetPrefixFunctions());
    EXPECT_FALSE(Engine->GetLakhGrouping());
    EXPECT_FALSE(Engine->GetStripZeros());
    EXPECT_FALSE(Engine->GetUseExponent());
    EXPECT_FALSE(Engine->GetAutoExponent());
    EXPECT_FALSE(Engine->GetUseGrads());
    EXPECT_FALSE(Engine->GetMemoryInTrail());
    EXPECT_FALSE(Engine->GetOperatorSameLine());
    EXPECT_EQ(Engine->GetExpLowerLimit(), 0.0001L);
    EXPECT_EQ(Engine->GetExpUpperLimit(), 1000000.0L);
    EXPECT_EQ(Engine->GetDisplayWidth(), 26);
    EXPECT_EQ(Engine->GetMemory(), 0);
    EXPECT_EQ(Engine->GetPaperTrailCount(), 0);
    EXPECT_EQ(Engine->GetPaperTrailCursor(), -1);
    EXPECT_EQ(Engine->GetLastError(), "");
    EXPECT_FALSE(Engine->GetOnDisplayChange());
}

// Capacity starts at 10 and grows by four: the 11th value takes it to 14, the 15th to 18.
TEST_F(EngineTest, OperandStackGrowsFourSlotsAtATime) {
    EXPECT_EQ(Engine->OperandCapacity(), 10u);
    for (int I = 0; I < 11; ++I)
        Engine->EnterValue(I);
    EXPECT_EQ(Engine->OperandCapacity(), 14u);
    for (int I = 0; I < 4; ++I)
        Engine->EnterValue(I);
    EXPECT_EQ(Engine->OperandCapacity(), 18u);
    // All clear empties the operand stack but keeps the grown capacity.
    Keys("AC");
    EXPECT_EQ(Engine->OperandCapacity(), 18u);
}

// Each of the 200 brackets adds one to the innermost 1, so the sum is 201, shown with the default
// four decimals.
TEST_F(EngineTest, DeepBracketsNeverOverflow) {
    std::string Line;
    for (int I = 0; I < 200; ++I)
        Line += "( 1 + ";
    Line += "1";
    for (int I = 0; I < 200; ++I)
        Line += " )";
    EXPECT_EQ(Keys(Line + " ="), "201.0000");
}

// Radians is already the mode, so only the first switch to Degrees fires.
TEST_F(EngineTest, AngleModeEventsOnlyOnChange) {
    Engine->SetAngleMode(lumo::TAngleUnit::Radians);
    Engine->SetAngleMode(lumo::TAngleUnit::Degrees);
    Engine->SetAngleMode(lumo::TAngleUnit::Degrees);
    EXPECT_EQ(Count("angle"), 1);
    Engine->SetUseGrads(false);
    Engine->SetAngleMode(lumo::TAngleUnit::Grads);
    Events.clear();
    Keys("angle angle"); // 2 -> 0 -> 1: fires every time
    EXPECT_EQ(Count("angle"), 2);
}

// Both presses of C leave the same "0", yet each fires its own display event.
TEST_F(EngineTest, DisplayEventFiresEvenForTheSameText) {
    Keys("C C");
    EXPECT_EQ(Count("display"), 2);
}

// The text from "=" keeps its separator and four decimals after the setters change, and no event
// fires.
TEST_F(EngineTest, SettersDoNotReformatTheDisplay) {
    Keys("1234 =");
    Events.clear();
    Engine->SetThousandSeparators(false);
    Engine->SetStripZeros(true);
    Engine->SetDisplayWidth(3);
    EXPECT_EQ(Engine->GetDisplayText(), "1,234.0000");
    EXPECT_TRUE(Events.empty());
}

// The handler clears itself on its first call, so only the display after "4" is seen.
TEST_F(EngineTest, HandlersMayReadTheEngineAndReplaceThemselves) {
    std::string Seen;
    Engine->SetOnDisplayChange([&](lumo::IVekCalcEngine* Sender) {
        Seen = Sender->GetDisplayText();
        Sender->SetOnDisplayChange(nullptr);
    });
    Keys("4 2");
    EXPECT_EQ(Seen, "4");
    EXPECT_FALSE(Engine->GetOnDisplayChange());
}

// This test has no fixture, so the separators are set here; the key line runs an error, a memory
// add and the separator with no handler assigned.
TEST(EngineLifetime, WorksWithNoEventsAssigned) {
    lumo::DecimalSeparator = '.';
    lumo::ThousandSeparator = ',';
    const auto Engine = lumo::CreateCalcEngine();
    std::vector<vekcalc::TKeyAction> Actions;
    std::string Bad;
    ASSERT_TRUE(vekcalc::ParseKeyLine("inv 1 / 0 = 5 M+ sep sin angle", Actions, Bad));
    for (auto& A : Actions)
        A(*Engine);
    EXPECT_EQ(Engine->GetMemory(), 5);
    // A use count of one means only the test's pointer owns the engine.
    std::weak_ptr<lumo::IVekCalcEngine> Weak = Engine;
    EXPECT_EQ(Weak.use_count(), 1);
}

} // namespace
