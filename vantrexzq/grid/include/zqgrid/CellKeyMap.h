#pragma once
// Positions of values in a reduced value list and the packed keys of their
// cells (HexCell::packedIJK), looked up either way. Filled while per-slot
// values are reduced to a zone's cells, used to pair the values of two
// porosities cell by cell; lives for one value load.

#include <zqgrid/zqgrid_export.h>

#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index_container.hpp>

#include <cstdint>

namespace vantrexzq {

class ZQGRID_EXPORT CellKeyMap {
public:
    struct Entry {
        std::int64_t position;
        std::int64_t key;
    };

    // A position or key already present is not entered again.
    void add(std::int64_t position, std::int64_t key) { entries.insert(Entry{position, key}); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    void clear() { entries.clear(); }
    // The key at the position / the position of the key; false when absent.
    bool keyAt(std::int64_t position, std::int64_t& key) const;
    bool positionOf(std::int64_t key, std::int64_t& position) const;

private:
    struct ByPosition {};
    struct ByKey {};
    using Container = boost::multi_index_container<
        Entry, boost::multi_index::indexed_by<
                   boost::multi_index::ordered_unique<boost::multi_index::tag<ByPosition>,
                                                      boost::multi_index::member<Entry, std::int64_t, &Entry::position>>,
                   boost::multi_index::ordered_unique<boost::multi_index::tag<ByKey>,
                                                      boost::multi_index::member<Entry, std::int64_t, &Entry::key>>>>;
    Container entries;
};

} // namespace vantrexzq
