#pragma once
// The grid-name prefix of a grid equation, "<NAME, NAME>: expression": the
// equation then alters only the zones of the named grids.

#include <zqdatacore/zqdatacore_export.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace vantrexzq {

// Looks a grid name up: sets both zone numbers to 0, then, when it knows the
// name, to the engine zones of that grid (either may stay 0).
using GridNameResolver = std::function<void(const std::string& name, int& firstZone, int& secondZone)>;

// The owner of the grids that equations name (the grid data controller);
// reached as a Service while it lives.
class ZQDATACORE_EXPORT EquationGridLookup {
public:
    static constexpr const char* serviceName = "The grids of grid equations";
    virtual ~EquationGridLookup();
    // The resolver over the grids the equations address now.
    virtual void findEquationGridZones(const std::string& name, int& firstZone, int& secondZone) const = 0;
};

// True when the whole text matches "^\s*<\s*([^>]+)\s*>:(.+)"; then the
// names receive the part between "<" and ">" and the expression the part
// after ">:". Otherwise both stay as they were.
ZQDATACORE_EXPORT bool splitEquationGridNamePrefix(const std::string& text, std::string& expression,
                                                   std::string& gridNames);
// The names between commas; adjacent commas and a trailing comma give empty
// names.
ZQDATACORE_EXPORT std::vector<std::string> splitGridNameList(const std::string& names);
// The expression is the whole text, or, with a grid-name prefix, the
// trimmed expression part, and the zones of every named grid are added to
// zones. False with the error message when a name holds "{", "}", "[" or
// "]", or when the resolver knows a name not (all such names are listed);
// zones may then hold some names' zones already.
ZQDATACORE_EXPORT bool resolveEquationGridNames(const std::string& text, const GridNameResolver& resolver,
                                                std::set<int>& zones, std::string& expression,
                                                std::string& errorMessage);

} // namespace vantrexzq
