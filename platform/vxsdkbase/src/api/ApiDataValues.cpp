// Values of zone variables, node maps and face neighbours: references, single
// values, whole arrays (one copy), raw pointers, ranges, load on demand and
// sharing. A null, foreign or dead reference (its zone or variable deleted)
// is refused with the last error set; positions count from 1.
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "model/DataOps.h"
#include "model/DataSet.h"
#include "model/ModelState.h"

#include <cstring>
#include <limits>

using namespace vx;

namespace {

bool fail(const char *functionName, const std::string &text)
{
    setLastError(std::string(functionName) + ": " + text);
    return false;
}

// The slot of (zone, variable) of the current data set.
FieldSlot *currentSlot(VexEntIndex_t zone, VexEntIndex_t var, const char *functionName)
{
    return requireSlot(requireCurrentDataSet(functionName), zone, var, functionName);
}

// A reference of the slot once its values are present (loaded on demand).
// Null when the load failed or the zone went away during the load.
FieldData_s *loadedRef(VexEntIndex_t zone, VexEntIndex_t var, FieldData_s::Kind kind, const char *functionName)
{
    FieldSlot *slot = currentSlot(zone, var, functionName);
    if (!slot)
        return nullptr;
    const VexUniqueID_t zoneUid = slot->zone->uid;
    const VexUniqueID_t varUid = slot->varUid;
    std::shared_ptr<FieldStore> store = slot->store();
    if (!ensureValues(store)) {
        setLastError(std::string(functionName) + ": " + lastError());
        return nullptr;
    }
    Zone *z = findZone(zoneUid);
    const VexEntIndex_t v = z ? z->dataSet->varNumber(varUid) : 0;
    FieldSlot *again = z ? z->slot(v) : nullptr;
    if (!again) {
        fail(functionName, "the zone or variable was deleted while its values were loaded.");
        return nullptr;
    }
    if (kind == FieldData_s::Kind::Writable && !again->store()->loading)
        z->dataSet->markChanged();
    return again->ref(kind);
}

// Resolves a reference and makes its values present.
bool loadedTarget(const FieldData_s *ref, RefTarget &t, const char *functionName)
{
    if (!resolveRef(ref, t, functionName))
        return false;
    if (t.keep && !ensureValues(t.keep))
        return fail(functionName, lastError());
    return true;
}

bool checkSpan(LgIndex_t first, LgIndex_t count, LgIndex_t total, const char *functionName)
{
    LgIndex_t end = 0;
    if (first < 1 || count < 0 || __builtin_add_overflow(first - 1, count, &end) || end > total)
        return fail(functionName, "positions " + std::to_string(first) + " to " + std::to_string(first + count - 1) +
                                      " are outside the " + std::to_string(total) + " values.");
    return true;
}

const std::vector<double> *derivedOf(RefTarget &t, const char *functionName)
{
    const std::vector<double> *d = t.slot ? t.slot->derived() : nullptr;
    if (!d)
        fail(functionName, "the derived values are not available.");
    return d;
}

void changedThrough(RefTarget &t)
{
    t.store->changed();
    if (t.slot && !t.store->loading)
        t.slot->zone->dataSet->markChanged();
}

// The engine's value getter: 0-based positions.
double engineGetValue(const FieldData_s *ref, LgIndex_t index0)
{
    try {
        RefTarget t;
        if (!loadedTarget(ref, t, "value getter"))
            return 0.0;
        if (t.kind == FieldData_s::Kind::Derived) {
            const std::vector<double> *d = t.slot->derived();
            return d && index0 >= 0 && index0 < static_cast<LgIndex_t>(d->size()) ? (*d)[static_cast<size_t>(index0)]
                                                                                  : 0.0;
        }
        return index0 >= 0 && index0 < t.store->count() ? t.store->value(ref, index0) : 0.0;
    } catch (...) {
        reportCurrentException("value getter");
        return 0.0;
    }
}

} // namespace

// ---- references ----

FieldData_s *VexUtilDataValueGetReadableNativeRef(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    return loadedRef(zone, var, FieldData_s::Kind::Readable, __func__);
    VX_GUARD_END(nullptr)
}

FieldData_s *VexUtilDataValueGetReadableRef(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    return loadedRef(zone, var, FieldData_s::Kind::Readable, __func__);
    VX_GUARD_END(nullptr)
}

FieldData_s *VexUtilDataValueGetReadableDerivedRef(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    return loadedRef(zone, var, FieldData_s::Kind::Derived, __func__);
    VX_GUARD_END(nullptr)
}

FieldData_s *VexUtilDataValueGetReadableCCRef(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    FieldSlot *slot = currentSlot(zone, var, __func__);
    if (!slot)
        return nullptr;
    const bool cellCentred = slot->store()->location() == ValueLocation_CellCentered;
    return loadedRef(zone, var, cellCentred ? FieldData_s::Kind::Readable : FieldData_s::Kind::Derived, __func__);
    VX_GUARD_END(nullptr)
}

FieldData_s *VexUtilDataValueGetWritableNativeRef(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return loadedRef(zone, var, FieldData_s::Kind::Writable, __func__);
    VX_GUARD_END(nullptr)
}

VexBoolean_t VexUtilDataValueGetZoneVarByRef(const FieldData_s *fieldData, VexEntIndex_t *zone, VexEntIndex_t *var)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!resolveRef(fieldData, t, __func__))
        return FALSE;
    if (!t.slot)
        return toBoolean(fail(__func__, "the reference belongs to no zone any more."));
    const Zone *z = t.slot->zone;
    const VexEntIndex_t zoneNumber = z->dataSet->zoneNumber(z);
    const VexEntIndex_t varNumber = z->dataSet->varNumber(t.slot->varUid);
    if (zoneNumber == 0 || varNumber == 0)
        return toBoolean(fail(__func__, "the reference belongs to no zone any more."));
    if (zone)
        *zone = zoneNumber;
    if (var)
        *var = varNumber;
    return TRUE;
    VX_GUARD_END(FALSE)
}

FieldDataType_e VexUtilDataValueGetRefType(const FieldData_s *fieldData)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!resolveRef(fieldData, t, __func__))
        return FieldDataType_Invalid;
    return t.kind == FieldData_s::Kind::Derived ? FieldDataType_Double : t.store->type();
    VX_GUARD_END(FieldDataType_Invalid)
}

LgIndex_t VexUtilDataValueGetCountByRef(const FieldData_s *fieldData)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!resolveRef(fieldData, t, __func__))
        return 0;
    if (t.kind == FieldData_s::Kind::Derived) {
        const auto other = t.store->location() == ValueLocation_Nodal ? ValueLocation_CellCentered
                                                                      : ValueLocation_Nodal;
        return t.slot->zone->valueCount(other);
    }
    return t.store->count();
    VX_GUARD_END(0)
}

VexArbParam_t VexUtilDataValueGetClientData(const FieldData_s *fieldData)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!resolveRef(fieldData, t, __func__))
        return 0;
    return t.store->lodRegistered() ? t.store->lod().client : 0;
    VX_GUARD_END(0)
}

int32_t VexUtilVarGetStatusByRef(const FieldData_s *fieldData)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!resolveRef(fieldData, t, __func__))
        return FieldStatus_NotLoaded;
    return t.store->status();
    VX_GUARD_END(FieldStatus_NotLoaded)
}

VexFieldValueGetFunction_pf VexUtilDataValueRefGetGetFunc(const FieldData_s *fieldData)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!resolveRef(fieldData, t, __func__))
        return nullptr;
    if (t.kind != FieldData_s::Kind::Derived && t.store->isVirtual())
        return t.store->lod().get;
    return &engineGetValue;
    VX_GUARD_END(nullptr)
}

// ---- raw pointers ----

const void *VexUtilDataValueGetReadableRawPtr(const FieldData_s *fieldData, FieldDataType_e *fieldDataType)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!loadedTarget(fieldData, t, __func__))
        return nullptr;
    if (t.kind == FieldData_s::Kind::Derived || t.store->isVirtual() || !t.store->data())
        return nullptr;
    // Values handed out raw are never unloaded to save memory.
    t.store->pinned = true;
    if (fieldDataType)
        *fieldDataType = t.store->type();
    return t.store->data();
    VX_GUARD_END(nullptr)
}

void *VexUtilDataValueGetWritableRawPtr(FieldData_s *fieldData, FieldDataType_e *fieldDataType)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    RefTarget t;
    if (!loadedTarget(fieldData, t, __func__))
        return nullptr;
    if (t.kind == FieldData_s::Kind::Derived || t.store->isVirtual() || !t.store->data())
        return nullptr;
    t.store->rawWritableHandedOut();
    changedThrough(t);
    if (fieldDataType)
        *fieldDataType = t.store->type();
    return t.store->data();
    VX_GUARD_END(nullptr)
}

// ---- single values and arrays ----

double VexUtilDataValueGetByRef(const FieldData_s *fieldData, LgIndex_t pointIndex)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!loadedTarget(fieldData, t, __func__))
        return 0.0;
    if (t.kind == FieldData_s::Kind::Derived) {
        const std::vector<double> *d = derivedOf(t, __func__);
        if (!d || !checkSpan(pointIndex, 1, static_cast<LgIndex_t>(d->size()), __func__))
            return 0.0;
        return (*d)[static_cast<size_t>(pointIndex - 1)];
    }
    if (!checkSpan(pointIndex, 1, t.store->count(), __func__))
        return 0.0;
    return t.store->value(fieldData, pointIndex - 1);
    VX_GUARD_END(0.0)
}

double VexUtilDataValueGetByZoneVar(VexEntIndex_t zone, VexEntIndex_t var, LgIndex_t pointIndex)
{
    VX_GUARD_BEGIN
    FieldData_s *ref = loadedRef(zone, var, FieldData_s::Kind::Readable, __func__);
    return ref ? VexUtilDataValueGetByRef(ref, pointIndex) : 0.0;
    VX_GUARD_END(0.0)
}

void VexUtilDataValueSetByRef(FieldData_s *fieldData, LgIndex_t pointIndex, double value)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    RefTarget t;
    if (!loadedTarget(fieldData, t, __func__))
        return;
    if (t.kind == FieldData_s::Kind::Derived) {
        fail(__func__, "derived values cannot be written.");
        return;
    }
    if (!checkSpan(pointIndex, 1, t.store->count(), __func__))
        return;
    t.store->setValue(fieldData, pointIndex - 1, value);
    changedThrough(t);
    VX_GUARD_END_VOID
}

void VexUtilDataValueArrayGetByRef(const FieldData_s *fieldData, LgIndex_t sourceOffset, LgIndex_t count,
                                   void *target)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!loadedTarget(fieldData, t, __func__))
        return;
    if (!target && count > 0) {
        fail(__func__, "the target array is null.");
        return;
    }
    if (t.kind == FieldData_s::Kind::Derived) {
        const std::vector<double> *d = derivedOf(t, __func__);
        if (!d || !checkSpan(sourceOffset, count, static_cast<LgIndex_t>(d->size()), __func__))
            return;
        std::memcpy(target, d->data() + (sourceOffset - 1), static_cast<size_t>(count) * sizeof(double));
        return;
    }
    FieldStore &s = *t.store;
    if (!checkSpan(sourceOffset, count, s.count(), __func__))
        return;
    const LgIndex_t first = sourceOffset - 1;
    if (!s.isVirtual() && s.type() != FieldDataType_Bit) {
        const size_t unit = fieldBytes(s.type(), 1);
        std::memcpy(target, static_cast<const char *>(s.data()) + static_cast<size_t>(first) * unit,
                    static_cast<size_t>(count) * unit);
        return;
    }
    for (LgIndex_t i = 0; i < count; ++i)
        writeValue(s.type(), target, i, s.value(fieldData, first + i));
    VX_GUARD_END_VOID
}

void VexUtilDataValueArraySetByRef(FieldData_s *fieldData, LgIndex_t destOffset, LgIndex_t count, const void *source)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    RefTarget t;
    if (!loadedTarget(fieldData, t, __func__))
        return;
    if (t.kind == FieldData_s::Kind::Derived) {
        fail(__func__, "derived values cannot be written.");
        return;
    }
    if (!source && count > 0) {
        fail(__func__, "the source array is null.");
        return;
    }
    FieldStore &s = *t.store;
    if (!checkSpan(destOffset, count, s.count(), __func__))
        return;
    const LgIndex_t first = destOffset - 1;
    if (!s.isVirtual() && s.type() != FieldDataType_Bit) {
        const size_t unit = fieldBytes(s.type(), 1);
        std::memcpy(static_cast<char *>(s.data()) + static_cast<size_t>(first) * unit, source,
                    static_cast<size_t>(count) * unit);
    } else {
        for (LgIndex_t i = 0; i < count; ++i)
            s.setValue(fieldData, first + i, readValue(s.type(), source, i));
    }
    changedThrough(t);
    VX_GUARD_END_VOID
}

// ---- ranges ----

void VexUtilDataValueGetMinMaxByRef(const FieldData_s *fieldData, double *minValue, double *maxValue)
{
    VX_GUARD_BEGIN
    RefTarget t;
    if (!resolveRef(fieldData, t, __func__))
        return;
    double lo = 0.0, hi = 0.0;
    if (t.kind == FieldData_s::Kind::Derived) {
        const std::vector<double> *d = derivedOf(t, __func__);
        if (!d)
            return;
        bool any = false;
        for (double v : *d) {
            if (v != v)
                continue;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
    } else {
        if (!t.store->rangeKnown() && t.keep && !ensureValues(t.keep)) {
            fail(__func__, lastError());
            return;
        }
        t.store->range(lo, hi);
    }
    if (minValue)
        *minValue = lo;
    if (maxValue)
        *maxValue = hi;
    VX_GUARD_END_VOID
}

void VexUtilDataValueSetMinMaxByRef(FieldData_s *fieldData, double minValue, double maxValue)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    RefTarget t;
    if (!resolveRef(fieldData, t, __func__))
        return;
    if (t.kind == FieldData_s::Kind::Derived) {
        fail(__func__, "derived values have no range of their own.");
        return;
    }
    t.store->setRange(minValue, maxValue);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilDataValueGetMinMaxByZoneVar(VexEntIndex_t zone, VexEntIndex_t var, double *minValue,
                                                double *maxValue)
{
    VX_GUARD_BEGIN
    FieldSlot *slot = currentSlot(zone, var, __func__);
    double lo = 0.0, hi = 0.0;
    if (!slot)
        return FALSE;
    if (!zoneVarRange(*slot->zone, var, lo, hi))
        return toBoolean(fail(__func__, lastError()));
    if (minValue)
        *minValue = lo;
    if (maxValue)
        *maxValue = hi;
    return TRUE;
    VX_GUARD_END(FALSE)
}

void VexUtilDataValueSetMinMaxByZoneVar(VexEntIndex_t zone, VexEntIndex_t var, double minValue, double maxValue)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (FieldSlot *slot = currentSlot(zone, var, __func__))
        slot->store()->setRange(minValue, maxValue);
    VX_GUARD_END_VOID
}

VexBoolean_t VexUtilDataValueIsMinMaxValidByZoneVar(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    FieldSlot *slot = currentSlot(zone, var, __func__);
    return toBoolean(slot && slot->store()->rangeKnown());
    VX_GUARD_END(FALSE)
}

// ---- state of a zone variable ----

ValueLocation_e VexUtilDataValueGetLocation(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    FieldSlot *slot = currentSlot(zone, var, __func__);
    return slot ? slot->store()->location() : ValueLocation_Invalid;
    VX_GUARD_END(ValueLocation_Invalid)
}

FieldDataType_e VexUtilDataValueGetType(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    FieldSlot *slot = currentSlot(zone, var, __func__);
    return slot ? slot->store()->type() : FieldDataType_Invalid;
    VX_GUARD_END(FieldDataType_Invalid)
}

VexBoolean_t VexUtilDataValueIsLoaded(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    FieldSlot *slot = currentSlot(zone, var, __func__);
    return toBoolean(slot && slot->store()->hasValues());
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataValueIsPassive(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    // Every variable of this engine has values in every zone.
    currentSlot(zone, var, __func__);
    return FALSE;
    VX_GUARD_END(FALSE)
}

int32_t VexUtilVarGetStatus(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    FieldSlot *slot = currentSlot(zone, var, __func__);
    return slot ? slot->store()->status() : FieldStatus_NotLoaded;
    VX_GUARD_END(FieldStatus_NotLoaded)
}

VexBoolean_t VexUtilDataValueAlloc(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return toBoolean(loadedRef(zone, var, FieldData_s::Kind::Readable, __func__) != nullptr);
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataValueUnload(VexEntIndex_t zone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    FieldSlot *slot = currentSlot(zone, var, __func__);
    if (!slot)
        return FALSE;
    std::shared_ptr<FieldStore> store = slot->store();
    if (!unloadValues(store))
        return toBoolean(fail(__func__, lastError()));
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataValueCustomLOD(VexEntIndex_t zone, VexEntIndex_t var, VexLoadOnDemandLoad_pf loadCallback,
                                       VexLoadOnDemandUnload_pf unloadCallback,
                                       VexLoadOnDemandCleanup_pf cleanupCallback,
                                       VexFieldValueGetFunction_pf getValueFunction,
                                       VexFieldValueSetFunction_pf setValueFunction, VexArbParam_t clientData)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    FieldSlot *slot = currentSlot(zone, var, __func__);
    if (!slot)
        return FALSE;
    if (!loadCallback && !getValueFunction)
        return toBoolean(fail(__func__, "a load callback or a value getter is needed."));
    std::shared_ptr<FieldStore> store = slot->store();
    if (store->loading)
        return toBoolean(fail(__func__, "the values are being loaded."));
    // A registration replaced is cleaned up first.
    cleanUpStore(*store);
    LoadOnDemand lod;
    lod.load = loadCallback;
    lod.unload = unloadCallback;
    lod.cleanup = cleanupCallback;
    lod.get = getValueFunction;
    lod.set = setValueFunction;
    lod.client = clientData;
    store->registerLoadOnDemand(lod);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataValueIsSharingOk(VexEntIndex_t sourceZone, VexEntIndex_t destZone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    DataSet *ds = requireCurrentDataSet(__func__);
    return toBoolean(ds && sharingOk(*ds, sourceZone, destZone, var, __func__));
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataValueShare(VexEntIndex_t sourceZone, VexEntIndex_t destZone, VexEntIndex_t var)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    DataSet *ds = requireCurrentDataSet(__func__);
    return toBoolean(ds && shareValues(*ds, sourceZone, destZone, var, __func__));
    VX_GUARD_END(FALSE)
}

// ---- node maps ----

namespace {

NodeMap_s *nodeMapOf(VexEntIndex_t zone, bool writable, const char *functionName)
{
    Zone *z = requireZone(requireCurrentDataSet(functionName), zone, functionName);
    if (!z)
        return nullptr;
    if (!z->nodeMap) {
        fail(functionName, "zone " + std::to_string(zone) + " is ordered and has no node map.");
        return nullptr;
    }
    if (writable)
        z->dataSet->markChanged();
    return z->nodeMapRef(writable);
}

bool checkEntry(const Zone &z, LgIndex_t element, LgIndex_t corner, const char *functionName)
{
    const NodeMapStore &m = *z.nodeMap;
    if (element < 1 || element > m.elements)
        return fail(functionName, "element " + std::to_string(element) + " is outside 1 to " +
                                      std::to_string(m.elements) + ".");
    if (corner < 1 || corner > m.nodesPerElement)
        return fail(functionName, "corner " + std::to_string(corner) + " is outside 1 to " +
                                      std::to_string(m.nodesPerElement) + ".");
    return true;
}

bool checkNode(const Zone &z, LgIndex_t node, const char *functionName)
{
    if (node >= 1 && node <= z.nodeCount())
        return true;
    return fail(functionName, "node " + std::to_string(node) + " is outside 1 to " + std::to_string(z.nodeCount()) +
                                  ".");
}

} // namespace

NodeMap_s *VexUtilDataNodeGetReadableRef(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    return nodeMapOf(zone, false, __func__);
    VX_GUARD_END(nullptr)
}

NodeMap_s *VexUtilDataNodeGetWritableRef(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    return nodeMapOf(zone, true, __func__);
    VX_GUARD_END(nullptr)
}

LgIndex_t VexUtilDataNodeGetByRef(const NodeMap_s *nodeMap, LgIndex_t element, int32_t corner)
{
    VX_GUARD_BEGIN
    Zone *z = resolveNodeMapRef(nodeMap, __func__);
    if (!z || !checkEntry(*z, element, corner, __func__))
        return 0;
    const NodeMapStore &m = *z->nodeMap;
    return m.node((element - 1) * m.nodesPerElement + (corner - 1)) + 1;
    VX_GUARD_END(0)
}

void VexUtilDataNodeSetByRef(NodeMap_s *nodeMap, LgIndex_t element, int32_t corner, LgIndex_t node)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Zone *z = resolveNodeMapRef(nodeMap, __func__);
    if (!z || !checkEntry(*z, element, corner, __func__) || !checkNode(*z, node, __func__))
        return;
    NodeMapStore &m = *z->nodeMap;
    m.setNode((element - 1) * m.nodesPerElement + (corner - 1), node - 1);
    z->dataSet->markChanged();
    VX_GUARD_END_VOID
}

void VexUtilDataNodeArraySetByRef(NodeMap_s *nodeMap, LgIndex_t destOffset, LgIndex_t count, const LgIndex_t *nodes)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    Zone *z = resolveNodeMapRef(nodeMap, __func__);
    if (!z)
        return;
    NodeMapStore &m = *z->nodeMap;
    if (!nodes && count > 0) {
        fail(__func__, "the node array is null.");
        return;
    }
    if (!checkSpan(destOffset, count, m.entries(), __func__))
        return;
    for (LgIndex_t i = 0; i < count; ++i)
        if (!checkNode(*z, nodes[i], __func__))
            return;
    for (LgIndex_t i = 0; i < count; ++i)
        m.setNode(destOffset - 1 + i, nodes[i] - 1);
    z->dataSet->markChanged();
    VX_GUARD_END_VOID
}

void *VexUtilDataNodeGetRawPtrByRef(NodeMap_s *nodeMap, VexBoolean_t *is64Bit)
{
    VX_GUARD_BEGIN
    Zone *z = resolveNodeMapRef(nodeMap, __func__);
    if (!z)
        return nullptr;
    NodeMapStore &m = *z->nodeMap;
    if (is64Bit)
        *is64Bit = toBoolean(m.wide);
    if (nodeMap->writable) {
        ++m.version;
        z->dataSet->markChanged();
    }
    return m.buffer.data();
    VX_GUARD_END(nullptr)
}

// ---- face neighbours ----

FaceNeighbor_s *VexUtilDataFaceNbrGetReadableRef(VexEntIndex_t zone)
{
    VX_GUARD_BEGIN
    Zone *z = requireZone(requireCurrentDataSet(__func__), zone, __func__);
    return z ? z->faceNbrRef() : nullptr;
    VX_GUARD_END(nullptr)
}

int32_t VexUtilDataFaceNbrGetModeByRef(const FaceNeighbor_s *faceNeighbor)
{
    VX_GUARD_BEGIN
    Zone *z = resolveFaceNbrRef(faceNeighbor, __func__);
    return z ? z->faceNeighborMode : 0;
    VX_GUARD_END(0)
}

VexBoolean_t VexUtilDataFaceNbrBeginAssignX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    const auto zoneNumber = args.integer("Zone");
    const bool autoAssign = args.integer("AutoAssignFN").value_or(1) != 0;
    if (!zoneNumber)
        return toBoolean(fail(__func__, "\"Zone\" is missing."));
    Zone *z = requireZone(requireCurrentDataSet(__func__), static_cast<VexEntIndex_t>(*zoneNumber), __func__);
    if (!z)
        return FALSE;
    if (z->ordered() || z->facesPerElement() == 0)
        return toBoolean(fail(__func__, "zone " + std::to_string(*zoneNumber) +
                                            " has no face neighbours to assign (an ordered zone or one without faces)."));
    if (z->jMax > std::numeric_limits<int32_t>::max())
        return toBoolean(fail(__func__, "the zone has too many elements."));
    DataState &d = modelState().data;
    d.faceNbrZone = z->uid;
    d.faceNbrOpen = true;
    if (autoAssign) {
        const FaceNbrStore *found = z->neighbours();
        d.faceNbrPending = found ? found->neighbours : std::vector<int32_t>();
    } else {
        d.faceNbrPending.clear();
    }
    d.faceNbrPending.resize(static_cast<size_t>(z->jMax * z->facesPerElement()), 0);
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataFaceNbrArrayAssign(LgIndex_t firstElement, LgIndex_t numEntries, const int32_t *neighbors)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    DataState &d = modelState().data;
    Zone *z = d.faceNbrOpen ? findZone(d.faceNbrZone) : nullptr;
    if (!z)
        return toBoolean(fail(__func__, "no face-neighbour assignment is open."));
    if (!neighbors && numEntries > 0)
        return toBoolean(fail(__func__, "the neighbour list is null."));
    const LgIndex_t fpe = z->facesPerElement();
    if (numEntries < 0 || numEntries % fpe != 0)
        return toBoolean(fail(__func__, "the neighbour list must hold " + std::to_string(fpe) +
                                            " entries per element."));
    if (!checkSpan(firstElement, numEntries / fpe, z->jMax, __func__))
        return FALSE;
    for (LgIndex_t i = 0; i < numEntries; ++i)
        if (neighbors[i] < 0 || neighbors[i] > z->jMax)
            return toBoolean(fail(__func__, "neighbour " + std::to_string(neighbors[i]) +
                                                " is not an element of the zone (0 for none)."));
    std::memcpy(d.faceNbrPending.data() + (firstElement - 1) * fpe, neighbors,
                static_cast<size_t>(numEntries) * sizeof(int32_t));
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilDataFaceNbrEndAssign(void)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    DataState &d = modelState().data;
    if (!d.faceNbrOpen)
        return toBoolean(fail(__func__, "no face-neighbour assignment is open."));
    d.faceNbrOpen = false;
    Zone *z = findZone(d.faceNbrZone);
    if (!z)
        return toBoolean(fail(__func__, "the zone of the assignment was deleted."));
    auto store = std::make_shared<FaceNbrStore>();
    store->facesPerElement = z->facesPerElement();
    store->neighbours = std::move(d.faceNbrPending);
    d.faceNbrPending.clear();
    z->faceNbrs = std::move(store);
    ++z->version;
    z->dataSet->markChanged();
    return TRUE;
    VX_GUARD_END(FALSE)
}
