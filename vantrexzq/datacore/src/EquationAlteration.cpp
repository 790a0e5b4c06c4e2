#include <zqdatacore/EquationAlteration.h>

#include <zqcore/Messages.h>

namespace vantrexzq {

void reportRefusedEquation(const std::string& equation)
{
    showMessageBox("The equation\n%s\ncould not be applied.", MessageError, equation);
}

bool applyEquationRecord(EquationRecord& record, bool ignoreDivideByZero)
{
    int position = 0;
    record.errorCode = record.checkVerbatim(ignoreDivideByZero, &position);
    record.detail = position;
    bool applied = false;
    if (record.errorCode == 0) {
        applied = record.applyVerbatim(ignoreDivideByZero);
        if (!applied)
            reportRefusedEquation(record.text);
    }
    record.state = applied ? 1 : 2;
    return applied;
}

} // namespace vantrexzq
