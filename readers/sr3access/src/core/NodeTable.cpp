#include <sr3access/core/NodeTable.h>

namespace SR3Core {

namespace {

constexpr uint32_t emptySlot = 0xFFFFFFFFu;

int64_t quantise(double v)
{
    return static_cast<int64_t>(v * 100000.0);
}

uint64_t mix(uint64_t h)
{
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

size_t slotCountFor(size_t nodes)
{
    size_t n = 16;
    while (n < 2 * nodes)
        n *= 2;
    return n;
}

} // namespace

uint64_t NodeTable::hash(const Key& k)
{
    return mix(static_cast<uint64_t>(k.x) * 0x9E3779B97F4A7C15ULL ^ static_cast<uint64_t>(k.y) * 0xC2B2AE3D27D4EB4FULL
               ^ static_cast<uint64_t>(k.z) * 0x165667B19E3779F9ULL);
}

NodeTable::NodeTable()
    : slots_(16, Slot{{0, 0, 0}, emptySlot})
{
}

NodeTable::~NodeTable() = default;

void NodeTable::reserve(size_t nodes)
{
    coordinates_.reserve(3 * nodes);
    if (slotCountFor(nodes) <= slots_.size())
        return;
    std::vector<Slot> old(slotCountFor(nodes), Slot{{0, 0, 0}, emptySlot});
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& entry : old) {
        if (entry.node == emptySlot)
            continue;
        size_t slot = static_cast<size_t>(hash(entry.key)) & mask;
        while (slots_[slot].node != emptySlot)
            slot = (slot + 1) & mask;
        slots_[slot] = entry;
    }
}

void NodeTable::grow()
{
    reserve(2 * static_cast<size_t>(count_) + 1);
}

uint32_t NodeTable::addNode(const double* xyz)
{
    const Key key{quantise(xyz[0]), quantise(xyz[1]), quantise(xyz[2])};
    const size_t mask = slots_.size() - 1;
    size_t slot = static_cast<size_t>(hash(key)) & mask;
    for (; slots_[slot].node != emptySlot; slot = (slot + 1) & mask)
        if (slots_[slot].key == key)
            return slots_[slot].node;
    const uint32_t node = count_++;
    slots_[slot] = Slot{key, node};
    coordinates_.insert(coordinates_.end(), xyz, xyz + 3);
    // At most half full, so that probes stay short.
    if (2 * static_cast<size_t>(count_) > slots_.size())
        grow();
    return node;
}

} // namespace SR3Core
