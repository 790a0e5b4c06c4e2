#pragma once
// Running an equation record through the engine's data alteration as the XY
// equations do. The caller holds the engine lock.

#include <zqdatacore/zqdatacore_export.h>

#include <zqdatacore/EquationRecord.h>

namespace vantrexzq {

// A check pass of the text as written (its code in errorCode, the error
// position in detail), then, when the check passed, the real alteration,
// reported in an error message box when the engine refuses it; state 1
// when that succeeded, else 2. Returns the success of the second pass
// (false when not run).
ZQDATACORE_EXPORT bool applyEquationRecord(EquationRecord& record, bool ignoreDivideByZero);

// The error message box of an alteration the engine refused.
ZQDATACORE_EXPORT void reportRefusedEquation(const std::string& equation);

} // namespace vantrexzq
