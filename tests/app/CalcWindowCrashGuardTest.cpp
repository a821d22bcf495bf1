// Two engine steps let an overflow out of the engine (adding to a full memory, a unary percentage
// too large): the window catches it, whether a click or a key made the step, shows the reason
// and keeps running with the memory as it was.
#include "CalcWindowFixture.h"
#include "CaseNames.h"

namespace {

struct EscapingFault {
    const char* Name;
    const char* Before; // typed first
    int Times;          // the last of so many steps overflows
    const char* Button; // the step, clicked
    Qt::Key Key;        // the same step, pressed
    Qt::KeyboardModifiers Held;
    bool ByKey;
};

std::string CaseName(const EscapingFault& C) {
    return std::string(C.Name) + (C.ByKey ? "ByKey" : "ByClick");
}
void PrintTo(const EscapingFault& C, std::ostream* Out) {
    *Out << CaseName(C);
}

class CalcWindowCrashGuardTest : public CalcWindowTest,
                                 public ::testing::WithParamInterface<EscapingFault> {
protected:
    void Step() {
        if (GetParam().ByKey)
            Key(GetParam().Key, GetParam().Held);
        else
            Click(GetParam().Button);
    }
};

TEST_P(CalcWindowCrashGuardTest, WindowShowsTheFaultAndKeepsTheMemory) {
    Reset();
    Type(GetParam().Before);
    for (int I = 1; I < GetParam().Times; ++I)
        Step();
    const std::string MemoryBefore = Memory();
    const std::string DisplayBefore = Display();
    Messages.clear();
    Step();
    EXPECT_EQ(Messages, (Lines{"error: Floating point overflow"}));
    EXPECT_EQ(Memory(), MemoryBefore);
    EXPECT_EQ(Display(), DisplayBefore);
    EXPECT_TRUE(Form->isVisible());
    // The window still calculates once cleared.
    Click("AllClearBtn");
    Type("2+3=");
    EXPECT_EQ(Display(), "5.00");
}

// 1.1E4932 is near the top of the range: once in the memory, adding it again overflows, as does
// 200 % of it.
constexpr EscapingFault Faults[] = {
    {"MemoryAddOverflow", "10^4932*1.1=", 2, "MemoryAddBtn", Qt::Key_M, Qt::ControlModifier, false},
    {"UnaryPercentOverflow", "10^4932*1.1=+200", 1, "PercentBtn", Qt::Key_Percent, Qt::NoModifier,
     false},
};

std::vector<EscapingFault> ByClickAndByKey() {
    std::vector<EscapingFault> Cases;
    for (EscapingFault C : Faults) {
        Cases.push_back(C);
        C.ByKey = true;
        Cases.push_back(C);
    }
    return Cases;
}

INSTANTIATE_TEST_SUITE_P(Escaping, CalcWindowCrashGuardTest, ::testing::ValuesIn(ByClickAndByKey()),
                         testsupport::CaseNamer());

} // namespace
