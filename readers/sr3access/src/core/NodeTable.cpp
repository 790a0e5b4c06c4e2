#include <sr3access/core/NodeTable.h>

namespace SR3Core {

namespace {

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

} // namespace

size_t NodeTable::KeyHash::operator()(const Key& k) const
{
    uint64_t h = mix(static_cast<uint64_t>(k.x));
    h = mix(h ^ static_cast<uint64_t>(k.y));
    h = mix(h ^ static_cast<uint64_t>(k.z));
    return static_cast<size_t>(h);
}

NodeTable::NodeTable() = default;
NodeTable::~NodeTable() = default;

void NodeTable::reserve(size_t nodes)
{
    index_.reserve(nodes);
    coordinates_.reserve(3 * nodes);
}

uint32_t NodeTable::addNode(const double* xyz)
{
    const Key key{quantise(xyz[0]), quantise(xyz[1]), quantise(xyz[2])};
    const auto [it, inserted] = index_.try_emplace(key, count_);
    if (!inserted)
        return it->second;
    coordinates_.insert(coordinates_.end(), xyz, xyz + 3);
    return count_++;
}

} // namespace SR3Core
