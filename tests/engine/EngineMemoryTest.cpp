// The memory register and its keys.
#include "EngineFixture.h"

#include <limits>

namespace {

// M+ adds the shown value, so 5 + 3 leaves 8 in memory and MR recalls it. AC leaves memory alone,
// and "2 M-" leaves 8 - 2 = 6 in memory while 2 stays on the display.
TEST_F(EngineTest, AccumulateAndRecall) {
    EXPECT_EQ(Keys("5 M+ 3 M+ MR"), "8.0000");
    EXPECT_EQ(Trail, (Lines{"5.0000", "M+", "3.0000", "M+", "MR"}));
    EXPECT_EQ(Engine->GetMemoryText(), "8.0000");
    EXPECT_EQ(Keys("AC 2 M-"), "2.0000");
    EXPECT_EQ(Engine->GetMemory(), 6);
}

// M+ first reduces the pending 2 + 3 and stores the 5.
TEST_F(EngineTest, MemoryAddEvaluatesThePendingCalculation) {
    EXPECT_EQ(Keys("2 + 3 M+"), "5.0000");
    EXPECT_EQ(Engine->GetMemory(), 5);
    // The result stays as an operand: an operator continues from it.
    EXPECT_EQ(Keys("* 2 ="), "10.0000");
}

// Events is emptied so only the M- key's events are counted. With nothing entered the register
// stays 4, yet the label is listed and one memory event fires.
TEST_F(EngineTest, MemoryKeyWithNothingStillListsAndNotifies) {
    Engine->SetMemory(4);
    Events.clear();
    Keys("M-");
    EXPECT_EQ(Engine->GetMemory(), 4);
    EXPECT_EQ(Trail, Lines{"M-"});
    EXPECT_EQ(Count("memory"), 1);
}

// Once enabled, a "[M: value ]" line follows each memory key's label. MC shows 0.0000.
TEST_F(EngineTest, MemoryLineWhenEnabled) {
    Engine->SetMemoryInTrail(true);
    Keys("MC 12.5 M+ MR");
    EXPECT_EQ(Trail, (Lines{"MC", "[M: 0.0000 ]", "12.5000", "M+", "[M: 12.5000 ]", "MR",
                            "[M: 12.5000 ]"}));
}

// Neither clear key nor a division-by-zero error touches the register.
TEST_F(EngineTest, MemorySurvivesClearsAndErrors) {
    Engine->SetMemory(7);
    Keys("AC C 1 / 0 =");
    EXPECT_EQ(Engine->GetMemory(), 7);
}

// MR discards the typed "12", shows the memory value 3 and fires no memory event. The 3 then takes
// part in "+ 1 =".
TEST_F(EngineTest, RecallFiresNoMemoryEventAndDropsTheEntry) {
    Engine->SetMemory(3);
    Events.clear();
    EXPECT_EQ(Keys("1 2 MR"), "3.0000");
    EXPECT_EQ(Count("memory"), 0);
    EXPECT_EQ(Engine->Entry(), "");
    EXPECT_EQ(Keys("+ 1 ="), "4.0000");
}

// The division fails before M+ can add, so memory keeps 1. The error line comes before the "M+"
// label.
TEST_F(EngineTest, FailedCalculationLeavesTheRegisterAndFollowsTheErrorLine) {
    Engine->SetMemory(1);
    Keys("5 / 0 M+");
    EXPECT_EQ(Engine->GetMemory(), 1);
    EXPECT_EQ(Trail, (Lines{"5.0000", "/", "0.0000", "- - - - ERROR - - - -", "M+"}));
    EXPECT_EQ(Engine->GetDisplayText(), "Error!");
}

// Max + Max overflows inside MemoryAdd. The EOverflow goes to the caller instead of becoming an
// error display, and it leaves the register, the trail and the events untouched.
TEST_F(EngineTest, RegisterOverflowReachesTheCaller) {
    const lumo::Extended Max = std::numeric_limits<lumo::Extended>::max();
    Engine->SetMemory(Max);
    Engine->EnterValue(Max);
    Trail.clear();
    Events.clear();
    EXPECT_THROW(Engine->MemoryAdd(), lumo::EOverflow);
    EXPECT_EQ(Engine->GetMemory(), Max);
    EXPECT_TRUE(Trail.empty());
    EXPECT_EQ(Count("memory"), 0);
}

TEST_F(EngineTest, DigitAfterMemoryKeyStartsANewEntryUnlessAfterEquals) {
    // The 5 stays stacked after M+, so the 3 is a new entry and one operand remains.
    Keys("5 M+ 3");
    EXPECT_EQ(Engine->OperandCount(), 1);
    Keys("AC 2 + 2 = M+ 7");
    EXPECT_EQ(Engine->OperandCount(), 0); // the "=" mark survives the memory key
}

} // namespace
