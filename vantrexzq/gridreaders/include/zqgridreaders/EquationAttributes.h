#pragma once
// The test the equation table makes of an equation's results (the
// attribute text of equations is in zqdatacore/EquationRecord.h).

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqdatacore/EquationRecord.h>

namespace vantrexzq {

// No data file of the equation's results lists an entity kind.
ZQGRIDREADERS_EXPORT bool hasNoSubEntries(const EquationRecord& equation);

} // namespace vantrexzq
