#pragma once
// The view of an XY data store that the data-set manager and the readers
// use: its collections by origin kind, the working lists built after a load,
// and the few settings a reader leaves behind.

#include <zqxy/zqxy_export.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class Collection;

class ZQXY_EXPORT XYDataStoreInterface {
public:
    virtual ~XYDataStoreInterface();

    // Replaces every collection by n empty ones; false for n outside 1..20.
    virtual bool initialize(int n) = 0;
    virtual int getCollectionCount() const = 0;
    // The first collection of that kind, or null.
    virtual Collection* findCollection(int kind) const = 0;
    // The collection of that kind (added false when it already has named
    // variables), or a new one (added true).
    virtual Collection* findOrAddCollection(int kind, bool& added) = 0;
    // Collection i (0-based), appending collections up to it.
    virtual Collection* getCollectionAt(int index) = 0;
    // The collection of that kind cleared; else an unassigned one as it is;
    // else a new one.
    virtual Collection* resetCollection(int kind) = 0;
    // 1-based.
    virtual Collection* getCollection(int n) = 0;
    virtual Collection* addCollection() = 0;
    // Shares the collections of kinds the store lacks; the new count.
    virtual int mergeCollections(const std::vector<std::shared_ptr<Collection>>& collections) = 0;
    // After loading: the sub-entity and completion lists, then the working
    // selection for the default origin kinds.
    virtual void prepareWorkingLists() = 0;
    virtual int selectDefaultOriginTypes() = 0;
    virtual void buildRftLists() = 0;
    virtual void setRftFileName(const std::string& name) = 0;
    // The FIELDS variable "ONLINE": wells with a positive value per row.
    virtual void countOnlineWells(const std::string& variableName) = 0;
    virtual void setOriginKindsFiltered() = 0;
};

} // namespace vantrexzq
