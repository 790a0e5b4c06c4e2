#pragma once
// Shared nodes of cell corners: corners whose coordinates agree to 1e-5 (each
// coordinate times 100000, truncated toward zero) get one node index. Indexes
// are handed out densely in order of first appearance.

#include <sr3access/sr3access_export.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace SR3Core {

class SR3ACCESS_EXPORT NodeTable {
public:
    NodeTable();
    virtual ~NodeTable();

    // Room for `nodes` distinct nodes without rehashing.
    void reserve(size_t nodes);
    // The index of the node at (xyz[0], xyz[1], xyz[2]); a new node keeps the
    // coordinates of the first corner that made it.
    uint32_t addNode(const double* xyz);

    uint32_t count() const { return count_; }
    // x, y, z of each node in index order.
    const std::vector<double>& coordinates() const { return coordinates_; }

private:
    struct Key {
        int64_t x, y, z;
        bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    static uint64_t hash(const Key& k);
    void grow();

    uint32_t count_ = 0;
    std::vector<double> coordinates_;
    // Open addressing: each slot holds a quantised position and its node
    // index (0xFFFFFFFF: empty), so that a look-up touches one slot.
    struct Slot {
        Key key;
        uint32_t node;
    };
    std::vector<Slot> slots_;
};

} // namespace SR3Core
