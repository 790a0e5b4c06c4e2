#include "model/ZoneValues.h"

#include "core/StateBus.h"
#include "model/DataSet.h"

namespace vx {

bool ZoneValues::open(Zone &zone, VexEntIndex_t var)
{
    *this = ZoneValues();
    FieldSlot *slot = zone.slot(var);
    if (!slot)
        return false;
    std::shared_ptr<FieldStore> store = slot->store();
    if (!store || !ensureValues(store))
        return false;
    touch(*store);
    ref_ = slot->ref(FieldData_s::Kind::Readable);
    type_ = store->type();
    location_ = store->location();
    data_ = store->data();
    count_ = store->count();
    virtual_ = store->isVirtual();
    if (!virtual_ && !data_)
        count_ = 0;
    store_ = std::move(store);
    return true;
}

uint64_t valuesVersion(const Zone &zone, VexEntIndex_t var)
{
    const FieldSlot *slot = zone.slot(var);
    if (!slot || !slot->store())
        return 0;
    const FieldStore &s = *slot->store();
    // Mixed so that another store, or the same store after a change, gives
    // another number.
    uint64_t h = reinterpret_cast<uintptr_t>(&s) * 0x9E3779B97F4A7C15ull;
    h ^= s.version() + 0x632BE59BD9B4E019ull + (h << 6) + (h >> 2);
    h ^= static_cast<uint64_t>(s.status()) << 1;
    if (s.rawWritable() || s.isVirtual())
        h ^= (dataChangeEpoch() + 1) * 0xBF58476D1CE4E5B9ull;
    return h ? h : 1;
}

uint64_t dataSetVersion(const DataSet &dataSet)
{
    uint64_t h = dataSet.id * 0x9E3779B97F4A7C15ull;
    auto mix = [&h](uint64_t v) { h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2); };
    for (const auto &z : dataSet.zones) {
        mix(z->uid);
        mix(z->version);
        mix(z->nodeMap ? z->nodeMap->version : 0);
        for (VexEntIndex_t v = 1; v <= dataSet.varCount(); ++v)
            mix(valuesVersion(*z, v));
    }
    return h;
}

} // namespace vx
