#pragma once
// The XY data of one case is held by origin kind (wells, groups, regions,
// fields, ...), one collection per kind, in a list of shared pointers; the
// readers find the collection of a kind with these lookups. A collection
// type answers its origin kind (the first value given to its constructor)
// through getOriginKind().

#include <memory>
#include <vector>

namespace vantrexzq {

// The first collection in list order of the origin kind; empty when none.
template <typename Collection>
std::shared_ptr<Collection> findCollection(const std::vector<std::shared_ptr<Collection>>& collections, int originKind)
{
    for (const auto& collection : collections)
        if (collection && collection->getOriginKind() == originKind)
            return collection;
    return nullptr;
}

// The same collection as a plain pointer; null when none.
template <typename Collection>
Collection* findCollectionPointer(const std::vector<std::shared_ptr<Collection>>& collections, int originKind)
{
    return findCollection(collections, originKind).get();
}

} // namespace vantrexzq
