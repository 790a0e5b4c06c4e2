// Data alteration: equations of the form
//   {name} = expression     or     V<n> = expression
// over the zones of a frame's data set. Expressions: numbers (1, 2.5, .5,
// 1e-3), variables as {name} or V<n>, the point's indices I, J, K (1-based;
// finite-element zones: I is the node or element number, J = K = 1),
// + - * /, powers (^ or **, right-associative), unary minus, parentheses and
// the functions SQRT, LOG (natural), LOG10, EXP, ABS, SIN, COS, TAN (radians),
// MIN and MAX (two or more arguments). Names of functions, I, J, K and V are
// case-insensitive; {name} matches the variable name exactly, else ignoring
// case. Blanks are allowed anywhere between tokens.
//
// The target variable is created when missing (type as asked, location of
// the first variable of the expression in each zone, nodal without one).
// Operands at another location than the target are averaged to it. The
// alteration is all or nothing: values are computed for every zone first and
// written only when no point failed.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <optional>
#include <set>
#include <string>

namespace vx {

struct Frame;

// Return codes ("ReturnCode"; ours apart from 0).
enum AlterCode : int32_t {
    AlterCode_Ok = 0,
    AlterCode_SyntaxError = 1,
    AlterCode_UnknownVariable = 2,
    AlterCode_DivideByZero = 3,
    AlterCode_MathError = 4,  // SQRT of a negative value, LOG or LOG10 of a value <= 0
    AlterCode_NoData = 5,     // no data set, no zones, or a zone set naming no zone
    AlterCode_BadTarget = 6   // the target's values cannot be written, or a bad "VarDataType"
};

struct AlterRequest {
    std::string equation;
    LgIndex_t newVarType = FieldDataType_Float; // a field data type once alterData has checked it
    bool ignoreDivideByZero = false; // a point dividing by zero keeps its value
    bool checkOnly = false;          // parse and resolve only; nothing changes
    std::optional<std::set<LgIndex_t>> zones; // all zones when absent
};

struct AlterResult {
    int32_t code = AlterCode_Ok;
    LgIndex_t errorPosition = 0; // 1-based character of the first error, 0 when none
    std::string message;
};

// True on success. Announces the altered variable (state change 0 with the
// zone and variable lists) and a created one (state change 1).
bool alterData(Frame &frame, const AlterRequest &request, AlterResult &result);

} // namespace vx
