#pragma once
// The companions of a grid's variables: while a grid plot shows deltas,
// every time-dependent and every derived variable has a companion engine
// variable that holds its values without delta. The registry numbers them
// and knows, for each engine variable of the grid, its index in its own list
// and the kind of value request that loads it (0 dynamic, 1 static, 2 the
// companion of a dynamic variable).
//
// Engine numbers: F fixed, D dynamic, S static, E derived variables, X
// further variables of the column statistics, then the companions of the
// dynamic variables and then those of the derived ones.

#include <zqgrid/zqgrid_export.h>

#include <map>
#include <set>

namespace vantrexzq {

class ZQGRID_EXPORT CompanionVariableRegistry {
public:
    CompanionVariableRegistry(int fixed, int dynamic, int statics, int derived, int further);

    // The companion of a variable; 0 when it has none.
    int getCompanion(int variable) const;
    // The index in its own list; -1 when unknown.
    int getVariableIndex(int variable) const;
    // The request kind; 255 when unknown.
    int getVariableKind(int variable) const;

    // The dynamic and static variables.
    const std::set<int>& getGridVariables() const { return gridVariables; }
    // The companions of the dynamic variables and the derived variables.
    const std::set<int>& getCompanionSet() const { return companionSet; }
    // The variables that get a companion, in the order the companions are
    // added: the dynamic, then the derived variables.
    const std::set<int>& getCompanionSources() const { return companionSources; }
    int getFirstCompanion() const { return firstCompanion; }

private:
    int firstDynamic;
    int firstStatic;
    int firstDerived;
    int firstCompanion;
    int firstDerivedCompanion;
    std::set<int> gridVariables;
    std::set<int> companionSet;
    std::set<int> companionSources;
    std::map<int, int> companionOf;
    std::map<int, int> variableIndex;
    std::map<int, int> variableKind;
};

} // namespace vantrexzq
