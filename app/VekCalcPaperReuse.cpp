// Lines of the paper trail used again: a number picked on the trail goes back into the
// calculation.
#include "LumoPanel.h"
#include "PaperTrailList.h"
#include "TrailLineNumber.h"
#include "VekCalcs.h"

#include <optional>
#include <string>

namespace vekcalc {

void TVekCalcForm::PaperLineChosen(int Row) {
    const QString Line = LB->Line(Row);
    // A filler line is no more a value than blanks on the clipboard: nothing happens.
    if (Line.trimmed().isEmpty()) return;
    const std::optional<std::string> Number = TrailLineNumberText(Line);
    if (!Number) {
        // An operator or a note: said on the trail, as for a paste without a number.
        AddPaperLine("No Number on Paper Trail");
        return;
    }
    // As text, as a paste, so that the decimal on the line is the one entered exactly; one
    // beyond the range reports the overflow.
    FEngine->EnterNumberText(*Number);
    // Typing goes on with the calculator, as after a pick from the history.
    CalcPanel->setFocus(Qt::OtherFocusReason);
}

} // namespace vekcalc
