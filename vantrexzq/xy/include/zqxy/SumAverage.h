#pragma once
// One curve that is the sum or the average of a variable over several
// entities, on the union of their X values.

#include <zqxy/zqxy_export.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class Collection;
class XYEntity;

// A one-entity WELLS collection with variables X, Y and the count of
// positive contributions, one row per distinct X value (ascending). Each
// entity is interpolated onto those values (lookupValue: 0 before its first
// X, after its last X 0 unless holdLastValue). average divides by the number
// of accepted entities, or with byContributors by the row's positive count
// (0 without one). Entities without rows or without both variables are
// skipped; none accepted gives an empty pointer.
ZQXY_EXPORT std::shared_ptr<Collection> sumOrAverageEntities(const std::string& xVariable,
                                                             const std::string& yVariable,
                                                             const std::vector<XYEntity*>& entities, bool average,
                                                             bool byContributors, bool holdLastValue);

} // namespace vantrexzq
