#include <zqdatacore/EquationRecord.h>

namespace vantrexzq {

void EquationRecord::reset()
{
    state = 0;
    detail = 0;
    resultValue = 0;
    errorCode = 255;
    activeFilesOnly = 1;
    entityKinds = kAllEntityKinds;
    results.clear();
}

} // namespace vantrexzq
