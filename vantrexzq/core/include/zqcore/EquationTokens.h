#pragma once
// Equation variable references turned into the engine's variable tokens
// "V<n>": braced names ("{ PRESSURE }") looked up in the engine, and
// numbered references ("V5", "v5") redirected to the partner of a paired
// variable of the grid's layout. Each reference is replaced where it
// stands; a redirected reference is never redirected again.

#include <zqcore/zqcore_export.h>

#include <string>

namespace vantrexzq {

class OpGridVariableLayout;
class VexUtilInterface;

// "V" followed by the number in decimal.
ZQCORE_EXPORT std::string makeVariableToken(int number);

// Every "{ name }" whose name the lookup knows becomes the token of the
// variable, or of its partner when it has one; unknown names stay as
// written, braces included.
ZQCORE_EXPORT std::string resolveEquationVariableNames(const VexUtilInterface& lookup,
                                                       const OpGridVariableLayout& layout, const std::string& text);

// Every "V<n>" or "v<n>" whose variable has a partner becomes the partner's
// token; others stay as written. A number too large for a 32-bit integer
// names no variable and stays as written.
ZQCORE_EXPORT std::string remapEquationVariableNumbers(const OpGridVariableLayout& layout, const std::string& text);

// resolveEquationVariableNames, then remapEquationVariableNumbers.
ZQCORE_EXPORT std::string translateEquation(const VexUtilInterface& lookup, const OpGridVariableLayout& layout,
                                            const std::string& text);

} // namespace vantrexzq
