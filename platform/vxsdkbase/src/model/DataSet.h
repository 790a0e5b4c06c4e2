// Data sets, zones and variables. A frame holds its data set through a shared
// pointer (several frames may show one data set); zones and variables are
// numbered from 1 in their data set and renumber down when one before them
// is deleted.
//
// Zones: type 0 ordered (IMax x JMax x KMax nodes), or a finite-element type
// (IMax nodes, JMax elements, nodes per element from the type: 1 triangle 3,
// 2 quadrilateral 4, 3 tetrahedron 4, 4 brick 8, 5 line segment 2; 6 and 7
// take KMax). Nodal values: one per node. Cell-centred values: one per
// element; for ordered zones one per node position (IMax x JMax x KMax, the
// cell (i, j, k) kept at the index of its lowest corner, the last index
// planes unused), so that callers sizing arrays either way stay inside.
//
// The node map of a finite-element zone holds 0-based node numbers, nodes
// per element to an element, 32-bit (64-bit when the zone has more than
// 2^31 nodes). Face neighbours: per element one entry per face (bricks
// I-, I+, J-, J+, K-, K+ as corners 0 3 7 4, 1 2 6 5, 0 1 5 4, 3 2 6 7,
// 0 1 2 3, 4 5 6 7), the 1-based neighbour element or 0.
#pragma once

#include "model/FieldData.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vx {

struct DataSet;
struct Frame;
struct Zone;

struct NodeMapStore {
    LgIndex_t elements = 0;
    int32_t nodesPerElement = 0;
    bool wide = false; // 64-bit entries
    ZeroBuffer buffer;
    uint64_t version = 1;

    LgIndex_t entries() const { return elements * nodesPerElement; }
    // 0-based node of a 0-based entry.
    LgIndex_t node(LgIndex_t entry) const;
    void setNode(LgIndex_t entry, LgIndex_t node0);
    void resize(LgIndex_t elements, int32_t nodesPerElement, bool wide);
};

struct FaceNbrStore {
    int32_t facesPerElement = 0;
    std::vector<int32_t> neighbours; // elements x faces, 1-based, 0 none
};

// One variable of one zone. The handles live as long as the slot; a deleted
// slot's handles stay recognisable as dead.
struct FieldSlot {
    FieldSlot(Zone *owner, VexUniqueID_t variable, std::shared_ptr<FieldStore> values);
    ~FieldSlot();
    FieldSlot(const FieldSlot &) = delete;
    FieldSlot &operator=(const FieldSlot &) = delete;

    Zone *zone;
    VexUniqueID_t varUid;
    const std::shared_ptr<FieldStore> &store() const { return store_; }
    void setStore(std::shared_ptr<FieldStore> values);

    FieldData_s *ref(FieldData_s::Kind kind);

    // Values at the other location (nodal <-> cell-centred), as doubles.
    // Recomputed when the values or the zone's connectivity changed.
    const std::vector<double> *derived();

private:
    std::shared_ptr<FieldStore> store_;
    FieldData_s *readable_ = nullptr;
    FieldData_s *writable_ = nullptr;
    FieldData_s *derivedRef_ = nullptr;
    std::vector<double> derivedValues_;
    uint64_t derivedVersion_ = 0;
    uint64_t derivedZoneVersion_ = 0;
    const FieldStore *derivedStore_ = nullptr;
    bool derivedValid_ = false;
};

struct Zone {
    Zone(DataSet *owner, std::string zoneName, ZoneType_e zoneType, LgIndex_t i, LgIndex_t j, LgIndex_t k);
    ~Zone();
    Zone(const Zone &) = delete;
    Zone &operator=(const Zone &) = delete;

    VexUniqueID_t uid;
    DataSet *dataSet;
    std::string name;
    ZoneType_e type;
    LgIndex_t iMax, jMax, kMax;
    int32_t strandID = 0;
    double solutionTime = 0.0;
    int32_t faceNeighborMode = 0;
    std::vector<std::unique_ptr<FieldSlot>> slots; // one per variable
    std::shared_ptr<NodeMapStore> nodeMap;         // finite-element zones
    std::shared_ptr<FaceNbrStore> faceNbrs;        // assigned; null: found from the node map
    AuxData_s *aux;
    uint64_t version = 1; // grows with every change of size or connectivity

    bool ordered() const { return type == ZoneType_Ordered; }
    bool finiteElement() const { return !ordered(); }
    LgIndex_t nodeCount() const;
    LgIndex_t elementCount() const; // ordered: cells (at least one per dimension)
    LgIndex_t valueCount(ValueLocation_e location) const;
    int32_t nodesPerElement() const; // ordered: 2^dimensions
    int32_t facesPerElement() const;
    // 2 surface, 3 volume, 1 line (ours), 0 a single point (ours).
    int32_t rank() const;
    FieldSlot *slot(VexEntIndex_t var) const; // 1-based, null when out of range

    NodeMap_s *nodeMapRef(bool writable);
    FaceNeighbor_s *faceNbrRef();

    // Face neighbours, assigned or found by matching face corners (cached).
    const FaceNbrStore *neighbours();

private:
    NodeMap_s *readableMap_ = nullptr;
    NodeMap_s *writableMap_ = nullptr;
    FaceNeighbor_s *faceRef_ = nullptr;
    std::shared_ptr<FaceNbrStore> autoNbrs_;
    uint64_t autoNbrsVersion_ = 0;
};

struct Variable {
    VexUniqueID_t uid;
    std::string name;
};

struct DataSet {
    DataSet(std::string dataSetTitle, std::vector<std::string> varNames);
    ~DataSet();
    DataSet(const DataSet &) = delete;
    DataSet &operator=(const DataSet &) = delete;

    VexUniqueID_t id;
    std::string title;
    std::vector<Variable> vars;
    std::vector<std::unique_ptr<Zone>> zones;
    // Changes, unique over all data sets, whenever zones are added, replaced
    // or deleted (zonesChanged), so that what follows the zone list can tell
    // at once that it is up to date.
    uint64_t zoneListStamp;
    AuxData_s *aux;
    bool journalValid = false; // re-creatable from fileName
    std::string fileName;

    VexEntIndex_t zoneCount() const { return static_cast<VexEntIndex_t>(zones.size()); }
    VexEntIndex_t varCount() const { return static_cast<VexEntIndex_t>(vars.size()); }
    Zone *zone(VexEntIndex_t zone) const; // 1-based, null when out of range
    VexEntIndex_t zoneNumber(const Zone *zone) const; // 0 when not here
    VexEntIndex_t varNumber(VexUniqueID_t varUid) const;
    const std::string *varName(VexEntIndex_t var) const;
    // The first variable of the name, 0 when none.
    VexEntIndex_t varByName(const std::string &name) const;
    // A change of data (not of style) while marking is not suspended.
    void markChanged();
    // The zone list changed.
    void zonesChanged();
};

} // namespace vx

// Handles of a zone's node map and face neighbours; dead once the zone is.
struct NodeMap_s {
    vx::Zone *zone = nullptr;
    bool writable = false;
};

struct FaceNeighbor_s {
    vx::Zone *zone = nullptr;
};

namespace vx {

// Identifier of a new variable (internal; not a public unique id).
VexUniqueID_t newVariableID();

// Nodes and faces per element of a finite-element zone type (polygon and
// polyhedron zones: KMax nodes, no faces).
int32_t nodesPerElementOf(ZoneType_e type, LgIndex_t kMax);
int32_t facesPerElementOf(ZoneType_e type);
// Faces of a cell of an ordered zone: two for each dimension above 1.
int32_t orderedFacesPerElement(LgIndex_t iMax, LgIndex_t jMax, LgIndex_t kMax);
// The corners (0-based within an element) of each face of a finite-element
// zone type, in the face order of the face neighbours.
const std::vector<std::vector<int>> &elementFaceCorners(ZoneType_e type);

// ---- lookups (no failure text) ----

DataSet *frameDataSet(const Frame *frame);
DataSet *currentDataSet();
// A live zone by its unique id.
Zone *findZone(VexUniqueID_t uid);
// A data set shown in some frame, by its unique id.
DataSet *findDataSet(VexUniqueID_t id);

// ---- checks with the last error set on failure ----

Frame *requireCurrentFrame(const char *functionName);
Frame *requireFrameByID(VexUniqueID_t frameID, const char *functionName);
DataSet *requireDataSet(const Frame *frame, const char *functionName);
DataSet *requireCurrentDataSet(const char *functionName);
Zone *requireZone(DataSet *dataSet, VexEntIndex_t zone, const char *functionName);
FieldSlot *requireSlot(DataSet *dataSet, VexEntIndex_t zone, VexEntIndex_t var, const char *functionName);
bool requireVar(const DataSet *dataSet, VexEntIndex_t var, const char *functionName);
// The slot a value handle names (or the store of a bound handle).
struct RefTarget {
    FieldSlot *slot = nullptr;
    FieldStore *store = nullptr;
    std::shared_ptr<FieldStore> keep; // holds the store during the call
    FieldData_s::Kind kind = FieldData_s::Kind::Readable;
};
bool resolveRef(const FieldData_s *ref, RefTarget &target, const char *functionName);
Zone *resolveNodeMapRef(const NodeMap_s *ref, const char *functionName);
Zone *resolveFaceNbrRef(const FaceNeighbor_s *ref, const char *functionName);

// ---- value ranges (values loaded on demand when the range is not known) ----

// Range of a variable in one zone; false (last error set) when the values
// could not be loaded.
bool zoneVarRange(Zone &zone, VexEntIndex_t var, double &minValue, double &maxValue);
// Range of a variable over every zone of the data set; false without zones.
bool varRange(DataSet &dataSet, VexEntIndex_t var, double &minValue, double &maxValue);

// ---- operations ----

// Ends the zones after the model no longer refers to them: their handles die,
// then stores no other zone uses get their clean-up calls.
void releaseZones(std::vector<std::unique_ptr<Zone>> doomed);

// A new store for a variable of a zone, with the zone's value count.
std::shared_ptr<FieldStore> makeStore(const Zone &zone, FieldDataType_e type, ValueLocation_e location,
                                      bool allocate);

} // namespace vx
