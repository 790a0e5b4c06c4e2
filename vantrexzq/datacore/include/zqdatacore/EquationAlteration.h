#pragma once
// Running an equation record through the engine's data alteration, the step
// the XY and grid equations share. The caller holds the engine lock.

#include <zqdatacore/zqdatacore_export.h>

#include <zqdatacore/EquationRecord.h>

#include <vxsdkbase/VexTypes.h>

#include <string>

namespace vantrexzq {

// The engine's alteration of the current data set with the equation
// (VexUtilDataAlterX: "Equation", "VarDataType" 1, "IgnoreDivideByZero",
// "DataAlterMode" and, for a non-zero mode, "ReturnCode" and
// "ErrorPosition"; "ZoneSet" when zones are given). Mode 1 only checks and
// reports nothing; mode 0 alters and reports a failure with the engine's
// code and the error position. True when it succeeded.
ZQDATACORE_EXPORT bool alterDataWithEquation(const std::string& equation, const Set_s* zones,
                                             bool ignoreDivideByZero, int mode, int& returnCode, int& errorPosition);

// A check pass (its code in errorCode, the error position in detail), then,
// when the check passed, the real alteration; state 1 when that succeeded,
// else 2. Returns the success of the second pass (false when not run).
ZQDATACORE_EXPORT bool applyEquationRecord(EquationRecord& record, bool ignoreDivideByZero);

} // namespace vantrexzq
