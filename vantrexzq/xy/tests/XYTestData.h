// Small XY data sets built in memory for the tests: collections with named
// variables and entities with rows given as value lists.
#pragma once

#include <zqxy/Collection.h>
#include <zqxy/Field.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace xytest {

using Rows = std::vector<std::vector<double>>;

// Names the variables (flags the first `axes` of them as axis variables) of a
// collection of that kind (0: the kind stays).
inline void nameVariables(vantrexzq::Collection& collection, const std::vector<std::string>& names, int axes,
                          int kind = 0)
{
    if (kind != 0)
        collection.initKind(kind);
    collection.setVariableCount(static_cast<int>(names.size()));
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        collection.setVariableName(i, names[i]);
    for (int i = 0; i < axes; ++i)
        collection.setVariableFlag(i);
}

// Fills an entity's rows (one vector per row).
inline void fillRows(vantrexzq::XYEntity& entity, const Rows& rows)
{
    for (const auto& values : rows) {
        vantrexzq::XYValueRow row = entity.appendRow();
        for (int v = 0; v < static_cast<int>(values.size()); ++v)
            row.setValue(v, values[v]);
    }
}

// A used entity of that name with the rows.
inline vantrexzq::XYEntity* addEntity(vantrexzq::Collection& collection, const std::string& name, const Rows& rows)
{
    bool added = false;
    vantrexzq::XYEntity* entity = collection.findOrAddEntity(name, added);
    fillRows(*entity, rows);
    return entity;
}

// A collection of the store of that kind with the variables.
inline vantrexzq::Collection& addCollection(vantrexzq::Field& store, int kind,
                                            const std::vector<std::string>& names, int axes)
{
    bool added = false;
    vantrexzq::Collection* collection = store.findOrAddCollection(kind, added);
    nameVariables(*collection, names, axes);
    return *collection;
}

// Appends chain members 2..n behind a head, each with the rows.
inline void addChain(vantrexzq::XYEntity& head, int members, const Rows& rows)
{
    for (int n = 2; n <= members; ++n)
        fillRows(*head.getChainMember(n), rows);
}

} // namespace xytest
