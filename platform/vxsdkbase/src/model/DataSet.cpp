#include "model/DataSet.h"

#include "core/Messages.h"
#include "core/Values.h"
#include "model/AuxData.h"
#include "model/Model.h"
#include "model/ModelState.h"

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <unordered_map>

namespace vx {
namespace {

// Identifiers of zones and variables, never handed out: a counter of their
// own, so that the public unique ids stay as they were.
VexUniqueID_t newInternalID()
{
    static VexUniqueID_t next = 1;
    return next++;
}

std::unordered_map<VexUniqueID_t, Zone *> &zoneRegistry()
{
    static auto *r = new std::unordered_map<VexUniqueID_t, Zone *>;
    return *r;
}

LiveRegistry &liveNodeMapRefs()
{
    static auto *r = new LiveRegistry;
    return *r;
}

LiveRegistry &liveFaceRefs()
{
    static auto *r = new LiveRegistry;
    return *r;
}

// Dead node-map and face-neighbour handles keep their memory for ever.
template <typename T>
void retire(T *&handle, LiveRegistry &registry)
{
    static auto *graveyard = new std::vector<std::unique_ptr<T>>;
    if (handle && registry.remove(handle)) {
        handle->zone = nullptr;
        graveyard->emplace_back(handle);
    }
    handle = nullptr;
}

std::string rangeText(LgIndex_t lo, LgIndex_t hi)
{
    return hi < lo ? "none exists" : "valid numbers are " + std::to_string(lo) + " to " + std::to_string(hi);
}

// Corner lists of the faces of one element, by zone type.
const std::vector<std::vector<int>> &faceCorners(ZoneType_e type)
{
    static const std::vector<std::vector<int>> brick = {{0, 3, 7, 4}, {1, 2, 6, 5}, {0, 1, 5, 4},
                                                        {3, 2, 6, 7}, {0, 1, 2, 3}, {4, 5, 6, 7}};
    static const std::vector<std::vector<int>> quad = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    static const std::vector<std::vector<int>> triangle = {{0, 1}, {1, 2}, {2, 0}};
    static const std::vector<std::vector<int>> tetra = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
    static const std::vector<std::vector<int>> line = {{0}, {1}};
    static const std::vector<std::vector<int>> none;
    switch (type) {
    case ZoneType_FEBrick:
        return brick;
    case ZoneType_FEQuad:
        return quad;
    case ZoneType_FETriangle:
        return triangle;
    case ZoneType_FETetra:
        return tetra;
    case ZoneType_FELineSeg:
        return line;
    default:
        return none;
    }
}

// Neighbours found by matching the corner sets of faces: two elements whose
// faces have the same distinct corners are neighbours across those faces.
std::shared_ptr<FaceNbrStore> matchFaces(const Zone &zone)
{
    auto result = std::make_shared<FaceNbrStore>();
    const auto &faces = faceCorners(zone.type);
    const int32_t fpe = static_cast<int32_t>(faces.size());
    result->facesPerElement = fpe;
    const LgIndex_t elements = zone.nodeMap ? zone.nodeMap->elements : 0;
    if (fpe == 0 || elements <= 0 || elements > std::numeric_limits<int32_t>::max())
        return result;
    result->neighbours.assign(static_cast<size_t>(elements * fpe), 0);
    const NodeMapStore &map = *zone.nodeMap;
    const int32_t npe = map.nodesPerElement;
    struct FaceKey {
        std::array<LgIndex_t, 4> nodes;
        LgIndex_t id; // element * faces + face
    };
    std::vector<FaceKey> keys;
    keys.reserve(static_cast<size_t>(elements * fpe));
    for (LgIndex_t e = 0; e < elements; ++e) {
        for (int32_t f = 0; f < fpe; ++f) {
            FaceKey key;
            key.nodes.fill(-1);
            int n = 0;
            for (int c : faces[static_cast<size_t>(f)]) {
                if (c >= npe)
                    continue;
                key.nodes[static_cast<size_t>(n++)] = map.node(e * npe + c);
            }
            // At most four corners: sorted in place, duplicates dropped.
            for (int a = 1; a < n; ++a)
                for (int b = a; b > 0 && key.nodes[static_cast<size_t>(b - 1)] > key.nodes[static_cast<size_t>(b)]; --b)
                    std::swap(key.nodes[static_cast<size_t>(b - 1)], key.nodes[static_cast<size_t>(b)]);
            int distinct = 0;
            for (int a = 0; a < n; ++a)
                if (distinct == 0 || key.nodes[static_cast<size_t>(distinct - 1)] != key.nodes[static_cast<size_t>(a)])
                    key.nodes[static_cast<size_t>(distinct++)] = key.nodes[static_cast<size_t>(a)];
            const int needed = zone.type == ZoneType_FELineSeg ? 1 : (zone.type == ZoneType_FEQuad ||
                                                                      zone.type == ZoneType_FETriangle)
                                                                         ? 2
                                                                         : 3;
            if (distinct < needed)
                continue; // a collapsed face touches nothing
            std::fill(key.nodes.begin() + distinct, key.nodes.end(), -1);
            key.id = e * fpe + f;
            keys.push_back(key);
        }
    }
    std::sort(keys.begin(), keys.end(), [](const FaceKey &a, const FaceKey &b) {
        return a.nodes != b.nodes ? a.nodes < b.nodes : a.id < b.id;
    });
    for (size_t k = 0; k + 1 < keys.size();) {
        size_t end = k + 1;
        while (end < keys.size() && keys[end].nodes == keys[k].nodes)
            ++end;
        if (end - k == 2) { // a face shared by exactly two elements
            const LgIndex_t a = keys[k].id, b = keys[k + 1].id;
            result->neighbours[static_cast<size_t>(a)] = static_cast<int32_t>(b / fpe + 1);
            result->neighbours[static_cast<size_t>(b)] = static_cast<int32_t>(a / fpe + 1);
        }
        k = end;
    }
    return result;
}

} // namespace

VexUniqueID_t newVariableID()
{
    return newInternalID();
}

// ---- NodeMapStore ----

LgIndex_t NodeMapStore::node(LgIndex_t entry) const
{
    return wide ? static_cast<const int64_t *>(buffer.data())[entry]
                : static_cast<const int32_t *>(buffer.data())[entry];
}

void NodeMapStore::setNode(LgIndex_t entry, LgIndex_t node0)
{
    if (wide)
        static_cast<int64_t *>(buffer.data())[entry] = node0;
    else
        static_cast<int32_t *>(buffer.data())[entry] = static_cast<int32_t>(node0);
    ++version;
}

void NodeMapStore::resize(LgIndex_t newElements, int32_t npe, bool newWide)
{
    if (newWide != wide || npe != nodesPerElement) {
        ZeroBuffer fresh(static_cast<size_t>(newElements * npe) * (newWide ? 8 : 4));
        const LgIndex_t keepElements = std::min(elements, newElements);
        const int32_t keepCorners = std::min(nodesPerElement, npe);
        for (LgIndex_t e = 0; e < keepElements; ++e)
            for (int32_t c = 0; c < keepCorners; ++c) {
                const LgIndex_t v = node(e * nodesPerElement + c);
                if (newWide)
                    static_cast<int64_t *>(fresh.data())[e * npe + c] = v;
                else
                    static_cast<int32_t *>(fresh.data())[e * npe + c] = static_cast<int32_t>(v);
            }
        buffer = std::move(fresh);
    } else {
        buffer.resize(static_cast<size_t>(newElements * npe) * (wide ? 8 : 4));
    }
    elements = newElements;
    nodesPerElement = npe;
    wide = newWide;
    ++version;
}

// ---- FieldSlot ----

FieldSlot::FieldSlot(Zone *owner, VexUniqueID_t variable, std::shared_ptr<FieldStore> values)
    : zone(owner), varUid(variable)
{
    setStore(std::move(values));
}

FieldSlot::~FieldSlot()
{
    setStore(nullptr);
    retireFieldRef(readable_);
    retireFieldRef(writable_);
    retireFieldRef(derivedRef_);
}

void FieldSlot::setStore(std::shared_ptr<FieldStore> values)
{
    if (store_) {
        auto &users = store_->users;
        users.erase(std::remove(users.begin(), users.end(), this), users.end());
    }
    store_ = std::move(values);
    if (store_)
        store_->users.push_back(this);
    derivedValid_ = false;
}

FieldData_s *FieldSlot::ref(FieldData_s::Kind kind)
{
    FieldData_s **p = kind == FieldData_s::Kind::Writable  ? &writable_
                      : kind == FieldData_s::Kind::Derived ? &derivedRef_
                                                           : &readable_;
    if (!*p)
        *p = newFieldRef(kind, this, nullptr);
    return *p;
}

const std::vector<double> *FieldSlot::derived()
{
    if (!store_ || !ensureValues(store_))
        return nullptr;
    const uint64_t zoneVersion = zone->version + (zone->nodeMap ? zone->nodeMap->version : 0);
    if (derivedValid_ && !store_->rawWritable() && derivedStore_ == store_.get() && derivedVersion_ == store_->version() &&
        derivedZoneVersion_ == zoneVersion)
        return &derivedValues_;
    const FieldStore &src = *store_;
    FieldData_s *self = ref(FieldData_s::Kind::Readable);
    const bool toCells = src.location() == ValueLocation_Nodal;
    const ValueLocation_e target = toCells ? ValueLocation_CellCentered : ValueLocation_Nodal;
    const LgIndex_t n = zone->valueCount(target);
    std::vector<double> out(static_cast<size_t>(std::max<LgIndex_t>(n, 0)), 0.0);
    auto at = [&](LgIndex_t i) { return i >= 0 && i < src.count() ? src.value(self, i) : 0.0; };
    if (zone->ordered()) {
        const LgIndex_t I = zone->iMax, J = zone->jMax, K = zone->kMax;
        const LgIndex_t ci = std::max<LgIndex_t>(I - 1, 1), cj = std::max<LgIndex_t>(J - 1, 1),
                        ck = std::max<LgIndex_t>(K - 1, 1);
        const int di = I > 1 ? 1 : 0, dj = J > 1 ? 1 : 0, dk = K > 1 ? 1 : 0;
        if (toCells) {
            for (LgIndex_t k = 0; k < ck; ++k)
                for (LgIndex_t j = 0; j < cj; ++j)
                    for (LgIndex_t i = 0; i < ci; ++i) {
                        double sum = 0.0;
                        int count = 0;
                        for (int c = 0; c <= dk; ++c)
                            for (int b = 0; b <= dj; ++b)
                                for (int a = 0; a <= di; ++a) {
                                    sum += at((i + a) + (j + b) * I + (k + c) * I * J);
                                    ++count;
                                }
                        out[static_cast<size_t>(i + j * I + k * I * J)] = sum / count;
                    }
        } else {
            for (LgIndex_t k = 0; k < K; ++k)
                for (LgIndex_t j = 0; j < J; ++j)
                    for (LgIndex_t i = 0; i < I; ++i) {
                        double sum = 0.0;
                        int count = 0;
                        for (LgIndex_t c = std::max<LgIndex_t>(k - dk, 0); c <= std::min(k, ck - 1); ++c)
                            for (LgIndex_t b = std::max<LgIndex_t>(j - dj, 0); b <= std::min(j, cj - 1); ++b)
                                for (LgIndex_t a = std::max<LgIndex_t>(i - di, 0); a <= std::min(i, ci - 1); ++a) {
                                    sum += at(a + b * I + c * I * J);
                                    ++count;
                                }
                        out[static_cast<size_t>(i + j * I + k * I * J)] = count ? sum / count : 0.0;
                    }
        }
    } else if (zone->nodeMap) {
        const NodeMapStore &map = *zone->nodeMap;
        const LgIndex_t nodes = zone->nodeCount();
        const int32_t npe = map.nodesPerElement;
        if (toCells) {
            for (LgIndex_t e = 0; e < map.elements && e < n; ++e) {
                double sum = 0.0;
                int count = 0;
                for (int32_t c = 0; c < npe; ++c) {
                    const LgIndex_t node = map.node(e * npe + c);
                    if (node >= 0 && node < nodes) {
                        sum += at(node);
                        ++count;
                    }
                }
                out[static_cast<size_t>(e)] = count ? sum / count : 0.0;
            }
        } else {
            std::vector<int32_t> counts(out.size(), 0);
            for (LgIndex_t e = 0; e < map.elements; ++e) {
                const double v = at(e);
                for (int32_t c = 0; c < npe; ++c) {
                    const LgIndex_t node = map.node(e * npe + c);
                    if (node >= 0 && node < n) {
                        out[static_cast<size_t>(node)] += v;
                        ++counts[static_cast<size_t>(node)];
                    }
                }
            }
            for (size_t k = 0; k < out.size(); ++k)
                if (counts[k] > 0)
                    out[k] /= counts[k];
        }
    }
    derivedValues_ = std::move(out);
    derivedStore_ = store_.get();
    derivedVersion_ = store_->version();
    derivedZoneVersion_ = zoneVersion;
    derivedValid_ = true;
    return &derivedValues_;
}

// ---- Zone ----

Zone::Zone(DataSet *owner, std::string zoneName, ZoneType_e zoneType, LgIndex_t i, LgIndex_t j, LgIndex_t k)
    : uid(newInternalID()), dataSet(owner), name(std::move(zoneName)), type(zoneType), iMax(i), jMax(j), kMax(k),
      aux(newAuxData(AuxDataLocation_Zone, 0))
{
    aux->owner = uid;
    zoneRegistry()[uid] = this;
    if (finiteElement()) {
        nodeMap = std::make_shared<NodeMapStore>();
        nodeMap->resize(jMax, nodesPerElement(), iMax > std::numeric_limits<int32_t>::max());
    }
}

Zone::~Zone()
{
    zoneRegistry().erase(uid);
    slots.clear();
    retire(readableMap_, liveNodeMapRefs());
    retire(writableMap_, liveNodeMapRefs());
    retire(faceRef_, liveFaceRefs());
    deleteAuxData(aux);
}

LgIndex_t Zone::nodeCount() const
{
    return ordered() ? iMax * jMax * kMax : iMax;
}

LgIndex_t Zone::elementCount() const
{
    if (finiteElement())
        return jMax;
    return std::max<LgIndex_t>(iMax - 1, 1) * std::max<LgIndex_t>(jMax - 1, 1) * std::max<LgIndex_t>(kMax - 1, 1);
}

LgIndex_t Zone::valueCount(ValueLocation_e location) const
{
    if (location == ValueLocation_Nodal || ordered())
        return nodeCount();
    return jMax;
}

int32_t nodesPerElementOf(ZoneType_e type, LgIndex_t kMax)
{
    switch (type) {
    case ZoneType_FETriangle:
        return 3;
    case ZoneType_FEQuad:
    case ZoneType_FETetra:
        return 4;
    case ZoneType_FEBrick:
        return 8;
    case ZoneType_FELineSeg:
        return 2;
    default:
        return static_cast<int32_t>(std::max<LgIndex_t>(std::min<LgIndex_t>(kMax, 1 << 16), 1));
    }
}

const std::vector<std::vector<int>> &elementFaceCorners(ZoneType_e type)
{
    return faceCorners(type);
}

int32_t facesPerElementOf(ZoneType_e type)
{
    return static_cast<int32_t>(faceCorners(type).size());
}

int32_t Zone::nodesPerElement() const
{
    if (ordered())
        return 1 << ((iMax > 1 ? 1 : 0) + (jMax > 1 ? 1 : 0) + (kMax > 1 ? 1 : 0));
    return nodesPerElementOf(type, kMax);
}

int32_t orderedFacesPerElement(LgIndex_t iMax, LgIndex_t jMax, LgIndex_t kMax)
{
    return 2 * ((iMax > 1 ? 1 : 0) + (jMax > 1 ? 1 : 0) + (kMax > 1 ? 1 : 0));
}

int32_t Zone::facesPerElement() const
{
    return ordered() ? orderedFacesPerElement(iMax, jMax, kMax) : facesPerElementOf(type);
}

int32_t Zone::rank() const
{
    switch (type) {
    case ZoneType_Ordered:
        return (iMax > 1 ? 1 : 0) + (jMax > 1 ? 1 : 0) + (kMax > 1 ? 1 : 0);
    case ZoneType_FETriangle:
    case ZoneType_FEQuad:
    case ZoneType_FEPolygon:
        return 2;
    case ZoneType_FETetra:
    case ZoneType_FEBrick:
    case ZoneType_FEPolyhedron:
        return 3;
    case ZoneType_FELineSeg:
        return 1;
    default:
        return 0;
    }
}

FieldSlot *Zone::slot(VexEntIndex_t var) const
{
    if (var < 1 || static_cast<size_t>(var) > slots.size())
        return nullptr;
    return slots[static_cast<size_t>(var - 1)].get();
}

NodeMap_s *Zone::nodeMapRef(bool writable)
{
    NodeMap_s *&p = writable ? writableMap_ : readableMap_;
    if (!p) {
        p = new NodeMap_s;
        p->zone = this;
        p->writable = writable;
        liveNodeMapRefs().add(p);
    }
    return p;
}

FaceNeighbor_s *Zone::faceNbrRef()
{
    if (!faceRef_) {
        faceRef_ = new FaceNeighbor_s;
        faceRef_->zone = this;
        liveFaceRefs().add(faceRef_);
    }
    return faceRef_;
}

const FaceNbrStore *Zone::neighbours()
{
    if (ordered())
        return nullptr;
    if (faceNbrs)
        return faceNbrs.get();
    const uint64_t key = version + (nodeMap ? nodeMap->version : 0);
    if (!autoNbrs_ || autoNbrsVersion_ != key) {
        autoNbrs_ = matchFaces(*this);
        autoNbrsVersion_ = key;
    }
    return autoNbrs_.get();
}

// ---- DataSet ----

namespace {

uint64_t nextZoneListStamp()
{
    static uint64_t stamp = 0;
    return ++stamp;
}

} // namespace

DataSet::DataSet(std::string dataSetTitle, std::vector<std::string> varNames)
    : id(newUniqueID()), title(std::move(dataSetTitle)), zoneListStamp(nextZoneListStamp()),
      aux(newAuxData(AuxDataLocation_DataSet, id))
{
    for (auto &n : varNames)
        vars.push_back({newVariableID(), std::move(n)});
}

DataSet::~DataSet()
{
    releaseZones(std::move(zones));
    deleteAuxData(aux);
}

Zone *DataSet::zone(VexEntIndex_t zone) const
{
    if (zone < 1 || static_cast<size_t>(zone) > zones.size())
        return nullptr;
    return zones[static_cast<size_t>(zone - 1)].get();
}

VexEntIndex_t DataSet::zoneNumber(const Zone *zone) const
{
    for (size_t k = 0; k < zones.size(); ++k)
        if (zones[k].get() == zone)
            return static_cast<VexEntIndex_t>(k + 1);
    return 0;
}

VexEntIndex_t DataSet::varNumber(VexUniqueID_t varUid) const
{
    for (size_t k = 0; k < vars.size(); ++k)
        if (vars[k].uid == varUid)
            return static_cast<VexEntIndex_t>(k + 1);
    return 0;
}

const std::string *DataSet::varName(VexEntIndex_t var) const
{
    if (var < 1 || static_cast<size_t>(var) > vars.size())
        return nullptr;
    return &vars[static_cast<size_t>(var - 1)].name;
}

VexEntIndex_t DataSet::varByName(const std::string &name) const
{
    for (size_t k = 0; k < vars.size(); ++k)
        if (vars[k].name == name)
            return static_cast<VexEntIndex_t>(k + 1);
    return 0;
}

void DataSet::zonesChanged()
{
    zoneListStamp = nextZoneListStamp();
}

void DataSet::markChanged()
{
    if (modelState().data.markingSuspended > 0)
        return;
    journalValid = false;
    model().dirty = true;
}

// ---- lookups ----

DataSet *frameDataSet(const Frame *frame)
{
    return frame ? frame->dataSet.get() : nullptr;
}

DataSet *currentDataSet()
{
    return frameDataSet(model().currentFrame());
}

Zone *findZone(VexUniqueID_t uid)
{
    auto it = zoneRegistry().find(uid);
    return it == zoneRegistry().end() ? nullptr : it->second;
}

DataSet *findDataSet(VexUniqueID_t id)
{
    for (const auto &page : model().pages)
        for (const auto &frame : page->frames)
            if (frame->dataSet && frame->dataSet->id == id)
                return frame->dataSet.get();
    return nullptr;
}

// ---- checks ----

Frame *requireCurrentFrame(const char *functionName)
{
    Frame *frame = model().currentFrame();
    if (!frame)
        setLastError(std::string(functionName) + ": there is no frame.");
    return frame;
}

Frame *requireFrameByID(VexUniqueID_t frameID, const char *functionName)
{
    Frame *frame = model().findFrame(frameID);
    if (!frame)
        setLastError(std::string(functionName) + ": there is no frame with unique id " + std::to_string(frameID) +
                     ".");
    return frame;
}

DataSet *requireDataSet(const Frame *frame, const char *functionName)
{
    if (!frame)
        return nullptr;
    DataSet *ds = frame->dataSet.get();
    if (!ds)
        setLastError(std::string(functionName) + ": the frame has no data set.");
    return ds;
}

DataSet *requireCurrentDataSet(const char *functionName)
{
    return requireDataSet(requireCurrentFrame(functionName), functionName);
}

Zone *requireZone(DataSet *dataSet, VexEntIndex_t zone, const char *functionName)
{
    if (!dataSet)
        return nullptr;
    Zone *z = dataSet->zone(zone);
    if (!z)
        setLastError(std::string(functionName) + ": there is no zone " + std::to_string(zone) + " (" +
                     rangeText(1, dataSet->zoneCount()) + ").");
    return z;
}

bool requireVar(const DataSet *dataSet, VexEntIndex_t var, const char *functionName)
{
    if (!dataSet)
        return false;
    if (var >= 1 && var <= dataSet->varCount())
        return true;
    setLastError(std::string(functionName) + ": there is no variable " + std::to_string(var) + " (" +
                 rangeText(1, dataSet->varCount()) + ").");
    return false;
}

FieldSlot *requireSlot(DataSet *dataSet, VexEntIndex_t zone, VexEntIndex_t var, const char *functionName)
{
    Zone *z = requireZone(dataSet, zone, functionName);
    if (!z || !requireVar(dataSet, var, functionName))
        return nullptr;
    return z->slot(var);
}

bool resolveRef(const FieldData_s *ref, RefTarget &target, const char *functionName)
{
    if (!ref) {
        setLastError(std::string(functionName) + ": the value reference is null.");
        return false;
    }
    if (!fieldRefIsLive(ref)) {
        setLastError(std::string(functionName) +
                     ": the value reference names nothing (its zone or variable was deleted).");
        return false;
    }
    target.kind = ref->kind;
    if (ref->kind == FieldData_s::Kind::Bound) {
        target.store = ref->store;
        return target.store != nullptr;
    }
    target.slot = ref->slot;
    target.keep = ref->slot->store();
    target.store = target.keep.get();
    if (!target.store) {
        setLastError(std::string(functionName) + ": the variable has no values.");
        return false;
    }
    return true;
}

Zone *resolveNodeMapRef(const NodeMap_s *ref, const char *functionName)
{
    if (!ref) {
        setLastError(std::string(functionName) + ": the node-map reference is null.");
        return nullptr;
    }
    if (!liveNodeMapRefs().contains(ref) || !ref->zone) {
        setLastError(std::string(functionName) + ": the node-map reference names nothing (its zone was deleted).");
        return nullptr;
    }
    return ref->zone;
}

Zone *resolveFaceNbrRef(const FaceNeighbor_s *ref, const char *functionName)
{
    if (!ref) {
        setLastError(std::string(functionName) + ": the face-neighbour reference is null.");
        return nullptr;
    }
    if (!liveFaceRefs().contains(ref) || !ref->zone) {
        setLastError(std::string(functionName) +
                     ": the face-neighbour reference names nothing (its zone was deleted).");
        return nullptr;
    }
    return ref->zone;
}

// ---- value ranges ----

bool zoneVarRange(Zone &zone, VexEntIndex_t var, double &minValue, double &maxValue)
{
    FieldSlot *slot = zone.slot(var);
    if (!slot) {
        setLastError("There is no variable " + std::to_string(var) + " in zone \"" + zone.name + "\".");
        return false;
    }
    std::shared_ptr<FieldStore> store = slot->store();
    if (!store->rangeKnown() && !ensureValues(store))
        return false;
    return store->range(minValue, maxValue);
}

bool varRange(DataSet &ds, VexEntIndex_t var, double &minValue, double &maxValue)
{
    if (var < 1 || var > ds.varCount()) {
        setLastError("There is no variable " + std::to_string(var) + ".");
        return false;
    }
    const VexUniqueID_t id = ds.id;
    const VexUniqueID_t varUid = ds.vars[static_cast<size_t>(var - 1)].uid;
    std::vector<VexUniqueID_t> zoneUids;
    for (const auto &z : ds.zones)
        zoneUids.push_back(z->uid);
    bool any = false;
    double lo = 0.0, hi = 0.0;
    // Load callbacks may change the data set: each zone is looked up afresh.
    for (VexUniqueID_t uid : zoneUids) {
        Zone *z = findZone(uid);
        if (!z || z->dataSet->id != id)
            continue;
        double a = 0.0, b = 0.0;
        if (!zoneVarRange(*z, z->dataSet->varNumber(varUid), a, b))
            return false;
        lo = any ? std::min(lo, a) : a;
        hi = any ? std::max(hi, b) : b;
        any = true;
    }
    if (!any) {
        setLastError("The data set has no zones.");
        return false;
    }
    minValue = lo;
    maxValue = hi;
    return true;
}

// ---- operations ----

void releaseZones(std::vector<std::unique_ptr<Zone>> doomed)
{
    std::vector<std::shared_ptr<FieldStore>> stores;
    std::set<const FieldStore *> seen;
    for (const auto &z : doomed)
        for (const auto &slot : z->slots)
            if (slot->store() && seen.insert(slot->store().get()).second)
                stores.push_back(slot->store());
    doomed.clear();
    for (const auto &store : stores)
        if (store.use_count() == 1)
            cleanUpStore(*store);
}

std::shared_ptr<FieldStore> makeStore(const Zone &zone, FieldDataType_e type, ValueLocation_e location,
                                      bool allocate)
{
    auto store = std::make_shared<FieldStore>(type, location, zone.valueCount(location));
    if (allocate)
        store->allocate();
    return store;
}

} // namespace vx
