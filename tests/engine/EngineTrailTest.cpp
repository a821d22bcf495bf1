// The paper trail: lines, same-line operators, the error path and reading the buffer.
#include "EngineFixture.h"

namespace {

TEST_F(EngineTest, WorkedTranscript) {
    Keys("1234 + 5 * 2 =");
    EXPECT_EQ(Trail, (Lines{"1,234.0000", "+", "5.0000", "*", "2.0000", "=", "1,244.0000"}));
}

TEST_F(EngineTest, WorkedTranscriptWithOperatorsOnTheSameLine) {
    Engine->SetOperatorSameLine(true);
    Keys("1234 + 5 * 2 =");
    EXPECT_EQ(Trail, (Lines{"1,234.0000", "+ 5.0000", "* 2.0000", "= 1,244.0000"}));
}

TEST_F(EngineTest, SameLineBrackets) {
    Engine->SetOperatorSameLine(true);
    Keys("( 2 + 3 ) =");
    EXPECT_EQ(Trail, (Lines{"( 2.0000", "+ 3.0000", ")", "= 5.0000"}));
}

TEST_F(EngineTest, SameLineKeepsOnlyTheLastOfTwoOperators) {
    Engine->SetOperatorSameLine(true);
    Keys("5 + * 3");
    Keys("=");
    EXPECT_EQ(Trail[0], "5.0000");
    EXPECT_EQ(Trail[1], "* 3.0000");
}

TEST_F(EngineTest, HeldOperatorSurvivesAllClear) {
    Engine->SetOperatorSameLine(true);
    Keys("5 + AC sep");
    EXPECT_EQ(Trail.back(), "+ - - - - - - - - - - -");
}

TEST_F(EngineTest, ErrorLeavesOldMessageUntilTheNextOne) {
    Keys("5 / 0 =");
    EXPECT_EQ(Keys("7"), "7");
    EXPECT_EQ(Engine->GetLastError(), "Division by Zero");
    Keys("AC");
    EXPECT_EQ(Engine->GetLastError(), "");
}

TEST_F(EngineTest, ErrorPathOrderOfEvents) {
    Keys("1 /");
    Events.clear();
    Keys("0 =");
    // The failing reduction: reset (display "0"), "Error!", the error line, then OnError.
    const auto Error = std::find(Events.begin(), Events.end(), "error");
    ASSERT_NE(Error, Events.end());
    ASSERT_GE(Error - Events.begin(), 3);
    EXPECT_EQ(*(Error - 1), "trail");
    EXPECT_EQ(*(Error - 2), "display");
    EXPECT_EQ(*(Error - 3), "display");
}

TEST_F(EngineTest, ReadingTheBuffer) {
    Keys("1 + 2 =");
    EXPECT_EQ(Engine->GetPaperTrailCount(), 5);
    EXPECT_EQ(Engine->GetLastPaperTrailLine(), "3.0000");
    EXPECT_EQ(Engine->GetPaperTrailLine(1), "+");
    EXPECT_EQ(Engine->GetPaperTrailLine(99), ""); // outside the buffer: nothing, no read
    Lines Walked;
    Engine->ResetPaperTrailCursor();
    for (std::string L = Engine->GetNextPaperTrailLine(); !L.empty();
         L = Engine->GetNextPaperTrailLine())
        Walked.push_back(L);
    EXPECT_EQ(Walked, Trail);
    EXPECT_EQ(Engine->GetPaperTrailCursor(), 4); // kept on the last line
    Engine->SetPaperTrailCursor(-7);
    EXPECT_EQ(Engine->GetNextPaperTrailLine(), "");
    Engine->ClearPaperTrail();
    EXPECT_EQ(Engine->GetPaperTrailCount(), 0);
    EXPECT_EQ(Engine->GetPaperTrailCursor(), -1);
    EXPECT_EQ(Engine->GetLastPaperTrailLine(), "");
    EXPECT_EQ(Engine->GetNextPaperTrailLine(), "");
}

TEST_F(EngineTest, SeparatorLine) {
    Keys("sep");
    EXPECT_EQ(Trail, Lines{"- - - - - - - - - - -"});
}

} // namespace
