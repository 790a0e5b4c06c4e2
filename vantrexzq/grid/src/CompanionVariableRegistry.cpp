#include <zqgrid/CompanionVariableRegistry.h>

namespace vantrexzq {

CompanionVariableRegistry::CompanionVariableRegistry(int fixed, int dynamic, int statics, int derived, int further)
    : firstDynamic(fixed + 1),
      firstStatic(fixed + dynamic + 1),
      firstDerived(fixed + dynamic + statics + 1),
      firstCompanion(fixed + dynamic + statics + derived + further + 1),
      firstDerivedCompanion(firstCompanion + dynamic)
{
    for (int i = 0; i < dynamic; ++i) {
        const int v = firstDynamic + i;
        const int c = firstCompanion + i;
        companionSources.insert(v);
        gridVariables.insert(v);
        companionSet.insert(c);
        companionOf[v] = c;
        variableIndex[v] = i;
        variableKind[v] = 0;
        variableKind[c] = 2;
    }
    for (int j = 0; j < statics; ++j) {
        const int v = firstStatic + j;
        gridVariables.insert(v);
        variableIndex[v] = j;
        variableKind[v] = 1;
    }
    for (int j = 0; j < derived; ++j) {
        const int v = firstDerived + j;
        companionSources.insert(v);
        companionSet.insert(v);
        companionOf[v] = firstDerivedCompanion + j;
        variableIndex[v] = j;
    }
}

int CompanionVariableRegistry::getCompanion(int variable) const
{
    const auto found = companionOf.find(variable);
    return found == companionOf.end() ? 0 : found->second;
}

int CompanionVariableRegistry::getVariableIndex(int variable) const
{
    const auto found = variableIndex.find(variable);
    return found == variableIndex.end() ? -1 : found->second;
}

int CompanionVariableRegistry::getVariableKind(int variable) const
{
    const auto found = variableKind.find(variable);
    return found == variableKind.end() ? 255 : found->second;
}

} // namespace vantrexzq
