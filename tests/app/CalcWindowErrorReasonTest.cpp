// While the value display shows "Error!", its hint and accessible description say why; clearing
// the error brings the usual hint back. (The alert to a reader needs a platform bridge, which the
// offscreen platform lacks.)
#include "CalcWindowFixture.h"
#include "CaseNames.h"

#include <QAccessible>

namespace {

struct ErrorCase {
    const char* Keys;
    const char* Reason;
};

std::string CaseName(const ErrorCase& C) {
    return testsupport::NameFromText(C.Keys);
}
void PrintTo(const ErrorCase& C, std::ostream* Out) {
    *Out << C.Keys;
}

class CalcWindowErrorReasonTest : public CalcWindowTest,
                                  public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(CalcWindowErrorReasonTest, DisplaySaysWhyUntilCleared) {
    auto* Value = Find<vekcalc::TVekCalcDisplay>("ValueDisplay");
    QAccessibleInterface* Reader = QAccessible::queryAccessibleInterface(Value);
    Reset();
    Type(GetParam().Keys);
    ASSERT_EQ(Display(), "Error!");
    EXPECT_EQ(Value->toolTip().toStdString(), GetParam().Reason);
    EXPECT_EQ(Reader->text(QAccessible::Description).toStdString(), GetParam().Reason);
    // A second failure in a row gives its own reason, though the text shown stays "Error!".
    Type("n0=");
    EXPECT_EQ(Display(), "Error!");
    EXPECT_EQ(Value->toolTip().toStdString(), Form->Engine().GetLastError());
    EXPECT_NE(Value->toolTip().toStdString(), GetParam().Reason);
    EXPECT_FALSE(Value->toolTip().isEmpty());

    Type("c");
    EXPECT_EQ(Display(), "0");
    EXPECT_EQ(Value->toolTip().toStdString(), "Current Value");
    EXPECT_EQ(Reader->text(QAccessible::Description).toStdString(), "Current Value");
    EXPECT_EQ(Reader->text(QAccessible::Name).toStdString(), "Current Value 0");
}

INSTANTIATE_TEST_SUITE_P(Errors, CalcWindowErrorReasonTest,
                         ::testing::Values(ErrorCase{"1/0=", "Division by Zero"},
                                           ErrorCase{"10^5000=", "Floating point overflow"}),
                         testsupport::CaseNamer());

} // namespace
