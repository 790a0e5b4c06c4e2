#include "model/DataOps.h"

#include "core/Messages.h"
#include "core/StateBus.h"
#include "core/Values.h"
#include "model/DataLinks.h"
#include "model/Model.h"
#include "model/ModelState.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace vx {
namespace {

// Larger sizes are taken for garbage rather than data.
constexpr LgIndex_t kMaxEntries = LgIndex_t(1) << 40;

bool fail(const char *functionName, const std::string &text)
{
    setLastError(std::string(functionName) + ": " + text);
    return false;
}

// Load and unload callbacks read and write values; the shape of the data
// must stay as the engine's running operation sees it.
bool shapeLocked(const char *functionName)
{
    if (!insideValueCallback())
        return false;
    return !fail(functionName, "zones and variables cannot be added or removed while values are being loaded.");
}

bool checkedProduct(LgIndex_t a, LgIndex_t b, LgIndex_t &out)
{
    return !__builtin_mul_overflow(a, b, &out) && out <= kMaxEntries;
}

bool validSize(const ZoneSpec &s, const char *functionName)
{
    if (s.type < ZoneType_Ordered || s.type > ZoneType_FEPolyhedron)
        return fail(functionName, "zone type " + std::to_string(s.type) + " is not a zone type (0 to 7).");
    LgIndex_t n = 0;
    if (s.type == ZoneType_Ordered) {
        if (s.iMax < 1 || s.jMax < 1 || s.kMax < 1)
            return fail(functionName, "an ordered zone needs IMax, JMax and KMax of at least 1.");
        if (!checkedProduct(s.iMax, s.jMax, n) || !checkedProduct(n, s.kMax, n))
            return fail(functionName, "the zone is too large.");
        return true;
    }
    if (s.iMax < 1 || s.jMax < 1)
        return fail(functionName, "a finite-element zone needs at least one node (IMax) and one element (JMax).");
    if ((s.type == ZoneType_FEPolygon || s.type == ZoneType_FEPolyhedron) && (s.kMax < 1 || s.kMax > 65536))
        return fail(functionName, "a polygon or polyhedron zone needs 1 to 65536 nodes per element (KMax).");
    if (s.iMax > kMaxEntries || !checkedProduct(s.jMax, 8, n))
        return fail(functionName, "the zone is too large.");
    return true;
}

// The value of entry k of a per-variable array, or the fallback.
LgIndex_t entryOr(const std::vector<LgIndex_t> &v, size_t k, LgIndex_t fallback)
{
    return k < v.size() ? v[k] : fallback;
}

// Copies values of a store through an index map (dest index -> source index).
void copyMapped(FieldStore &src, FieldStore &dst, const std::vector<LgIndex_t> &map)
{
    FieldData_s *ref = src.users.empty() ? src.boundRef() : src.users.front()->ref(FieldData_s::Kind::Readable);
    for (size_t d = 0; d < map.size() && static_cast<LgIndex_t>(d) < dst.count(); ++d) {
        const LgIndex_t s = map[d];
        if (s >= 0 && s < src.count())
            dst.setValue(nullptr, static_cast<LgIndex_t>(d), src.value(ref, s));
    }
    dst.changed();
}

void emitWithSet(StateChange_e kind, const std::set<LgIndex_t> &members, bool zones)
{
    Set_s *set = newSetFrom(members);
    StateEvent event = makeEvent(kind);
    if (zones)
        event.zoneList = set;
    else
        event.varList = set;
    try {
        emitStateChange(event);
    } catch (...) {
        deleteSet(set);
        throw;
    }
    deleteSet(set);
}

bool closesFaceAssignment(const std::vector<std::unique_ptr<Zone>> &doomed)
{
    DataState &d = modelState().data;
    for (const auto &z : doomed)
        if (d.faceNbrOpen && z->uid == d.faceNbrZone)
            return true;
    return false;
}

} // namespace

void releaseSlots(std::vector<std::unique_ptr<FieldSlot>> doomed)
{
    std::vector<std::shared_ptr<FieldStore>> stores;
    for (const auto &slot : doomed)
        if (slot->store() &&
            std::find(stores.begin(), stores.end(), slot->store()) == stores.end())
            stores.push_back(slot->store());
    doomed.clear();
    for (const auto &store : stores)
        if (store.use_count() == 1)
            cleanUpStore(*store);
}

DataSet *attachDataSet(Frame &frame, std::shared_ptr<DataSet> ds, bool resetStyles)
{
    if (shapeLocked("The data set"))
        return nullptr;
    DataSet *raw = ds.get();
    std::shared_ptr<DataSet> old = std::move(frame.dataSet);
    frame.dataSet = std::move(ds);
    frame.solutionTime = 0.0;
    model().dirty = true;
    // The old data set (and its clean-up calls) goes once the frame is settled.
    old.reset();
    dataSetAttached(frame, resetStyles);
    return raw;
}

DataSet *createDataSet(Frame &frame, const std::string &title, std::vector<std::string> varNames, bool resetStyles)
{
    return attachDataSet(frame, std::make_shared<DataSet>(title, std::move(varNames)), resetStyles);
}

Zone *addZone(DataSet &ds, const ZoneSpec &s, const char *functionName)
{
    if (shapeLocked(functionName))
        return nullptr;
    if (!validSize(s, functionName))
        return nullptr;
    const VexEntIndex_t count = ds.zoneCount();
    const bool replace = s.zone >= 1 && s.zone <= count;
    if (s.zone != 0 && !replace && s.zone != count + 1) {
        fail(functionName, "zone " + std::to_string(s.zone) + " is neither an existing zone nor the next one.");
        return nullptr;
    }
    const size_t nVars = ds.vars.size();
    for (size_t k = 0; k < nVars; ++k) {
        if (!validFieldDataType(entryOr(s.types, k, FieldDataType_Float))) {
            fail(functionName, "variable " + std::to_string(k + 1) + " has field data type " +
                                   std::to_string(entryOr(s.types, k, 0)) + " (valid types are 1 to 6).");
            return nullptr;
        }
        if (!validValueLocation(entryOr(s.locations, k, ValueLocation_Nodal))) {
            fail(functionName, "variable " + std::to_string(k + 1) + " has value location " +
                                   std::to_string(entryOr(s.locations, k, 0)) + " (0 cell-centred or 1 nodal).");
            return nullptr;
        }
    }

    auto zone = std::make_unique<Zone>(&ds, s.name.empty() ? "Zone " + std::to_string(replace ? s.zone : count + 1)
                                                           : s.name,
                                       static_cast<ZoneType_e>(s.type), s.iMax, s.jMax, s.kMax);
    zone->strandID = s.strandID;
    zone->solutionTime = s.solutionTime;
    zone->faceNeighborMode = s.faceNeighborMode;
    if (zone->finiteElement() && s.connectShareZone >= 1) {
        const Zone *other = ds.zone(s.connectShareZone);
        if (other && other != ds.zone(s.zone) && other->type == zone->type && other->jMax == zone->jMax &&
            other->nodeMap && other->nodeMap->nodesPerElement == zone->nodesPerElement()) {
            zone->nodeMap = other->nodeMap;
            zone->faceNbrs = other->faceNbrs;
        }
    }
    for (size_t k = 0; k < nVars; ++k) {
        const auto type = static_cast<FieldDataType_e>(entryOr(s.types, k, FieldDataType_Float));
        const auto location = static_cast<ValueLocation_e>(entryOr(s.locations, k, ValueLocation_Nodal));
        std::shared_ptr<FieldStore> store;
        const LgIndex_t from = entryOr(s.shareFrom, k, 0);
        if (from >= 1) {
            const Zone *other = ds.zone(static_cast<VexEntIndex_t>(from));
            const FieldSlot *otherSlot = other && other != ds.zone(s.zone) ? other->slot(static_cast<VexEntIndex_t>(k + 1))
                                                                         : nullptr;
            // A share the zones cannot make leaves the variable its own values.
            if (otherSlot && otherSlot->store() && otherSlot->store()->location() == location &&
                otherSlot->store()->type() == type && otherSlot->store()->count() == zone->valueCount(location))
                store = otherSlot->store();
        }
        if (!store)
            store = makeStore(*zone, type, location, !s.defer);
        zone->slots.push_back(std::make_unique<FieldSlot>(zone.get(), ds.vars[k].uid, std::move(store)));
    }

    Zone *made = zone.get();
    std::vector<std::unique_ptr<Zone>> replaced;
    if (replace) {
        auto &place = ds.zones[static_cast<size_t>(s.zone - 1)];
        replaced.push_back(std::move(place));
        place = std::move(zone);
    } else {
        ds.zones.push_back(std::move(zone));
    }
    ds.zonesChanged();
    ds.markChanged();
    const VexUniqueID_t uid = made->uid;
    const bool closeAssign = closesFaceAssignment(replaced);
    if (closeAssign)
        modelState().data.faceNbrOpen = false;
    releaseZones(std::move(replaced));
    if (replace)
        zoneReplaced(ds, s.zone);
    else
        zonesAdded(ds, count + 1, 1);
    return findZone(uid);
}

bool addVariable(DataSet &ds, const std::string &name, const std::vector<LgIndex_t> &types,
                 const std::vector<LgIndex_t> &locations, bool defer, const char *functionName)
{
    if (shapeLocked(functionName))
        return false;
    for (size_t z = 0; z < ds.zones.size(); ++z) {
        if (!validFieldDataType(entryOr(types, z, FieldDataType_Float)))
            return fail(functionName, "zone " + std::to_string(z + 1) + " has field data type " +
                                          std::to_string(entryOr(types, z, 0)) + " (valid types are 1 to 6).");
        if (!validValueLocation(entryOr(locations, z, ValueLocation_Nodal)))
            return fail(functionName, "zone " + std::to_string(z + 1) + " has value location " +
                                          std::to_string(entryOr(locations, z, 0)) +
                                          " (0 cell-centred or 1 nodal).");
    }
    const VexUniqueID_t uid = newVariableID();
    std::vector<std::unique_ptr<FieldSlot>> made;
    for (size_t z = 0; z < ds.zones.size(); ++z) {
        Zone &zone = *ds.zones[z];
        const auto type = static_cast<FieldDataType_e>(entryOr(types, z, FieldDataType_Float));
        const auto location = static_cast<ValueLocation_e>(entryOr(locations, z, ValueLocation_Nodal));
        made.push_back(std::make_unique<FieldSlot>(&zone, uid, makeStore(zone, type, location, !defer)));
    }
    ds.vars.push_back({uid, name});
    for (size_t z = 0; z < ds.zones.size(); ++z)
        ds.zones[z]->slots.push_back(std::move(made[z]));
    ds.markChanged();
    varsAdded(ds, ds.varCount(), 1);
    return true;
}

bool deleteZones(DataSet &ds, const std::set<LgIndex_t> &zones, const char *functionName)
{
    if (shapeLocked(functionName))
        return false;
    for (LgIndex_t z : zones)
        if (z < 1 || z > ds.zoneCount())
            return fail(functionName, "there is no zone " + std::to_string(z) + " (the data set has " +
                                          std::to_string(ds.zoneCount()) + ").");
    if (zones.empty())
        return true;
    std::vector<std::unique_ptr<Zone>> doomed;
    for (auto it = zones.rbegin(); it != zones.rend(); ++it) {
        auto pos = ds.zones.begin() + (*it - 1);
        doomed.push_back(std::move(*pos));
        ds.zones.erase(pos);
    }
    ds.zonesChanged();
    ds.markChanged();
    if (closesFaceAssignment(doomed))
        modelState().data.faceNbrOpen = false;
    const VexUniqueID_t id = ds.id;
    releaseZones(std::move(doomed));
    // Clean-up callbacks may have taken the data set away.
    DataSet *still = findDataSet(id);
    if (still) {
        zonesDeleted(*still, std::vector<VexEntIndex_t>(zones.begin(), zones.end()));
        emitWithSet(StateChange_ZonesDeleted, zones, true);
    }
    return true;
}

bool deleteVariables(DataSet &ds, const std::set<LgIndex_t> &vars, const char *functionName)
{
    if (shapeLocked(functionName))
        return false;
    for (LgIndex_t v : vars)
        if (v < 1 || v > ds.varCount())
            return fail(functionName, "there is no variable " + std::to_string(v) + " (the data set has " +
                                          std::to_string(ds.varCount()) + ").");
    if (vars.empty())
        return true;
    std::vector<std::unique_ptr<FieldSlot>> doomed;
    for (auto it = vars.rbegin(); it != vars.rend(); ++it) {
        const auto index = static_cast<size_t>(*it - 1);
        for (auto &zone : ds.zones) {
            doomed.push_back(std::move(zone->slots[index]));
            zone->slots.erase(zone->slots.begin() + static_cast<std::ptrdiff_t>(index));
        }
        ds.vars.erase(ds.vars.begin() + static_cast<std::ptrdiff_t>(index));
    }
    ds.markChanged();
    const VexUniqueID_t id = ds.id;
    releaseSlots(std::move(doomed));
    DataSet *still = findDataSet(id);
    if (still) {
        varsDeleted(*still, std::vector<VexEntIndex_t>(vars.begin(), vars.end()));
        emitWithSet(StateChange_VarsChanged, vars, false);
    }
    return true;
}

bool copyZone(DataSet &ds, VexEntIndex_t zoneNumber, const LgIndex_t range[9], const char *functionName)
{
    if (shapeLocked(functionName))
        return false;
    Zone *src = ds.zone(zoneNumber);
    if (!src)
        return fail(functionName, "there is no zone " + std::to_string(zoneNumber) + ".");
    ZoneSpec spec;
    spec.name = src->name;
    spec.type = src->type;
    spec.strandID = src->strandID;
    spec.solutionTime = src->solutionTime;
    spec.faceNeighborMode = src->faceNeighborMode;
    spec.defer = true;
    LgIndex_t lo[3] = {0, 0, 0}, step[3] = {1, 1, 1}, dims[3] = {src->iMax, src->jMax, src->kMax};
    if (src->ordered()) {
        for (int d = 0; d < 3; ++d) {
            const LgIndex_t max = dims[d];
            LgIndex_t a = range[3 * d], b = range[3 * d + 1];
            const LgIndex_t skip = range[3 * d + 2];
            a = a <= 0 ? max + a : a;
            b = b <= 0 ? max + b : b;
            if (a < 1 || b > max || a > b || skip < 1)
                return fail(functionName, "the index range " + std::to_string(range[3 * d]) + " to " +
                                              std::to_string(range[3 * d + 1]) + " step " + std::to_string(skip) +
                                              " does not fit the zone.");
            lo[d] = a - 1;
            step[d] = skip;
            dims[d] = (b - a) / skip + 1;
        }
    }
    spec.iMax = dims[0];
    spec.jMax = dims[1];
    spec.kMax = dims[2];
    for (const auto &slot : src->slots) {
        spec.types.push_back(slot->store()->type());
        spec.locations.push_back(slot->store()->location());
    }
    const VexUniqueID_t srcUid = src->uid;
    // A whole copy shares the values that come on demand and are not loaded
    // (they load once, for both zones); a part of a zone needs its values
    // loaded first (load callbacks may call in).
    const bool whole = spec.iMax == src->iMax && spec.jMax == src->jMax && spec.kMax == src->kMax;
    for (const auto &slot : src->slots)
        if (slot->store()->lodRegistered() && !whole)
            ensureValues(slot->store());
    src = findZone(srcUid);
    if (!src || src->dataSet != &ds)
        return fail(functionName, "the zone was deleted while its values were loaded.");
    Zone *copy = addZone(ds, spec, functionName);
    if (!copy)
        return false;
    src = findZone(srcUid);
    if (!src)
        return fail(functionName, "the zone was deleted during the copy.");
    if (copy->finiteElement() && src->nodeMap) {
        copy->nodeMap = std::make_shared<NodeMapStore>();
        copy->nodeMap->resize(src->nodeMap->elements, src->nodeMap->nodesPerElement, src->nodeMap->wide);
        std::memcpy(copy->nodeMap->buffer.data(), src->nodeMap->buffer.data(),
                    std::min(copy->nodeMap->buffer.size(), src->nodeMap->buffer.size()));
        if (src->faceNbrs)
            copy->faceNbrs = std::make_shared<FaceNbrStore>(*src->faceNbrs);
        ++copy->version;
    }
    for (size_t v = 0; v < src->slots.size() && v < copy->slots.size(); ++v) {
        FieldStore &from = *src->slots[v]->store();
        if (whole && from.lodRegistered() && !from.hasValues()) {
            copy->slots[v]->setStore(src->slots[v]->store());
            continue;
        }
        if (!from.hasValues())
            continue;
        const auto &to = copy->slots[v]->store();
        to->allocate();
        std::vector<LgIndex_t> map;
        if (src->ordered()) {
            map.reserve(static_cast<size_t>(to->count()));
            const LgIndex_t I = src->iMax, J = src->jMax;
            for (LgIndex_t k = 0; k < dims[2]; ++k)
                for (LgIndex_t j = 0; j < dims[1]; ++j)
                    for (LgIndex_t i = 0; i < dims[0]; ++i)
                        map.push_back((lo[0] + i * step[0]) + (lo[1] + j * step[1]) * I +
                                      (lo[2] + k * step[2]) * I * J);
        } else if (!from.isVirtual() && from.type() == to->type() && from.count() == to->count()) {
            std::memcpy(to->data(), from.data(), std::min(to->bytes(), from.bytes()));
            to->changed();
            continue;
        } else {
            for (LgIndex_t i = 0; i < to->count(); ++i)
                map.push_back(i);
        }
        copyMapped(from, *to, map);
    }
    return true;
}

bool reallocZone(DataSet &ds, VexEntIndex_t zoneNumber, LgIndex_t iMax, LgIndex_t jMax, LgIndex_t kMax,
                 const char *functionName)
{
    if (shapeLocked(functionName))
        return false;
    Zone *zone = ds.zone(zoneNumber);
    if (!zone)
        return fail(functionName, "there is no zone " + std::to_string(zoneNumber) + ".");
    ZoneSpec check;
    check.type = zone->type;
    check.iMax = iMax;
    check.jMax = jMax;
    check.kMax = zone->finiteElement() && zone->type != ZoneType_FEPolygon && zone->type != ZoneType_FEPolyhedron
                     ? 1
                     : kMax;
    if (!validSize(check, functionName))
        return false;
    zone->iMax = iMax;
    zone->jMax = jMax;
    zone->kMax = kMax;
    if (zone->finiteElement()) {
        auto map = std::make_shared<NodeMapStore>();
        const NodeMapStore &old = *zone->nodeMap;
        map->resize(old.elements, old.nodesPerElement, old.wide);
        std::memcpy(map->buffer.data(), old.buffer.data(), std::min(map->buffer.size(), old.buffer.size()));
        map->resize(jMax, zone->nodesPerElement(), iMax > std::numeric_limits<int32_t>::max());
        map->version = old.version + 1;
        zone->nodeMap = std::move(map);
        zone->faceNbrs.reset();
    }
    std::vector<std::shared_ptr<FieldStore>> dropped;
    for (auto &slot : zone->slots) {
        const auto &store = slot->store();
        const LgIndex_t count = zone->valueCount(store->location());
        if (store->count() == count)
            continue;
        if (store.use_count() == 1 && store->users.size() == 1) {
            // Values that come on demand are read again at the new size.
            if (store->lodRegistered() && !store->isVirtual())
                store->release();
            store->resize(count);
            continue;
        }
        auto own = std::make_shared<FieldStore>(store->type(), store->location(), count);
        if (store->hasValues() && !store->isVirtual()) {
            own->allocate();
            std::memcpy(own->data(), store->data(), std::min(own->bytes(), store->bytes()));
        }
        dropped.push_back(store);
        slot->setStore(std::move(own));
    }
    ++zone->version;
    ds.markChanged();
    for (auto &store : dropped)
        if (store.use_count() == 1)
            cleanUpStore(*store);
    return true;
}

bool sharingOk(DataSet &ds, VexEntIndex_t source, VexEntIndex_t dest, VexEntIndex_t var, const char *functionName)
{
    FieldSlot *from = requireSlot(&ds, source, var, functionName);
    FieldSlot *to = from ? requireSlot(&ds, dest, var, functionName) : nullptr;
    if (!from || !to)
        return false;
    if (source == dest)
        return fail(functionName, "a zone cannot share values with itself.");
    const FieldStore &a = *from->store();
    const FieldStore &b = *to->store();
    if (a.location() != b.location())
        return fail(functionName, "the variable has another value location in the two zones.");
    if (a.type() != b.type())
        return fail(functionName, "the variable has another field data type in the two zones.");
    if (a.count() != b.count())
        return fail(functionName, "the zones have different numbers of values (" + std::to_string(a.count()) +
                                      " and " + std::to_string(b.count()) + ").");
    return true;
}

bool shareValues(DataSet &ds, VexEntIndex_t source, VexEntIndex_t dest, VexEntIndex_t var, const char *functionName)
{
    if (shapeLocked(functionName))
        return false;
    if (!sharingOk(ds, source, dest, var, functionName))
        return false;
    FieldSlot *from = ds.zone(source)->slot(var);
    FieldSlot *to = ds.zone(dest)->slot(var);
    if (from->store() == to->store())
        return true;
    std::shared_ptr<FieldStore> old = to->store();
    to->setStore(from->store());
    ds.markChanged();
    if (old.use_count() == 1)
        cleanUpStore(*old);
    return true;
}

} // namespace vx
