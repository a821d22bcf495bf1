// The paper trail: lines, same-line operators, the error path and reading the buffer.
#include "EngineFixture.h"

namespace {

TEST_F(EngineTest, WorkedTranscript) {
    Keys("1234 + 5 * 2 =");
    EXPECT_EQ(Trail, (Lines{"1,234.0000", "+", "5.0000", "*", "2.0000", "=", "1,244.0000"}));
}

struct TranscriptCase {
    const char* Keys;
    Lines Written;
    bool Prefix = false;
    bool BinaryPercent = true;
};

// Names the keys in failure messages.
std::ostream& operator<<(std::ostream& Out, const TranscriptCase& C) {
    return Out << '"' << C.Keys << '"';
}

std::string CaseName(const TranscriptCase& C) {
    return testsupport::NameFromText(C.Keys) + (C.Prefix ? "_Prefix" : "") +
           (C.BinaryPercent ? "" : "_UnaryPercent");
}

class Transcript : public EngineTest, public ::testing::WithParamInterface<TranscriptCase> {};

TEST_P(Transcript, ListsEveryStep) {
    Engine->SetPrefixFunctions(GetParam().Prefix);
    Engine->SetBinaryPercent(GetParam().BinaryPercent);
    Keys(GetParam().Keys);
    EXPECT_EQ(Trail, GetParam().Written);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Transcript,
    ::testing::Values(
        // The multiplication a number before a bracket stands for.
        TranscriptCase{"2 ( 3 ) =", {"2.0000", "*", "(", "3.0000", ")", "=", "6.0000"}},
        // A replaced operator stays on the trail, followed by the one that counts.
        TranscriptCase{"5 + * 3 =", {"5.0000", "+", "*", "3.0000", "=", "15.0000"}},
        // A typed number is the argument of a prefix key, listed as in postfix mode.
        TranscriptCase{"9 sqrt =", {"9.0000", "sqrt", "=", "3.0000"}, true},
        TranscriptCase{"1000 log", {"1,000.0000", "log"}, true},
        TranscriptCase{"80 * 15 % =", {"80.0000", "*", "15", "%", "=", "12.0000"}, false, false}),
    testsupport::CaseNamer());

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
