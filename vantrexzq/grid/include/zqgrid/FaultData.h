#pragma once
// Named faults of a grid: sets of cell faces that the readers find in the
// simulator files, per grid geometry, with one shown bit per fault name.
// Face codes: 1 I-, 2 J-, 4 K-, 8 I+, 16 J+, 32 K+ (64 a seventh code the
// readers' face index 6 gives). Readers call addFault (name) and then
// addFaultFace with the returned index for each face. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class GridGeometry;
class OpGrid;

// The face code of a reader's face index 0..6: 8, 16, 32, 1, 2, 4, 64.
ZQGRID_EXPORT std::uint16_t faceCodeOfIndex(int faceIndex);

struct FaultFace {
    // 0-based natural cell number (i - 1) + ni (j - 1) + ni nj (k - 1).
    std::int32_t cellIndex = 0;
    std::uint16_t faceCode = 0;
};

class ZQGRID_EXPORT Fault {
public:
    explicit Fault(std::int32_t id = 0) : id(id) {}
    virtual ~Fault();

    // The face index must be 0..6.
    void addFace(std::int32_t cellIndex, int faceIndex);
    bool getFace(int n, std::int32_t& cellIndex, std::int16_t& faceCode) const;
    int getFaceCount() const { return static_cast<int>(faces.size()); }
    const std::vector<FaultFace>& getFaces() const { return faces; }
    std::int32_t getId() const { return id; }

private:
    std::int32_t id;
    std::vector<FaultFace> faces;
};

// The faults of one grid geometry.
class ZQGRID_EXPORT Faults {
public:
    explicit Faults(GridGeometry* geometry = nullptr) : geometry(geometry) {}
    virtual ~Faults();

    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

    std::shared_ptr<Fault> findOrCreate(std::int32_t id);
    std::shared_ptr<Fault> find(std::int32_t id) const;
    // False when the cell lies outside the geometry.
    bool addFace(std::int32_t id, std::int32_t i, std::int32_t j, std::int32_t k, int faceIndex);
    GridGeometry* getGeometry() const { return geometry; }

private:
    GridGeometry* geometry;
    std::vector<std::shared_ptr<Fault>> faults;
    std::vector<std::int32_t> faultIds;
};

// The named faults of a grid (one Faults per geometry).
class ZQGRID_EXPORT FaultData {
public:
    explicit FaultData(OpGrid& grid);
    virtual ~FaultData();

    FaultData(const FaultData&) = delete;
    FaultData& operator=(const FaultData&) = delete;

    // The index of the name (exact comparison), -1 when none; a one-entry
    // cache answers a repeated name at once.
    int findFault(const std::string& name);
    // The index of a known name, else the name appended with its bit set.
    int addFault(const std::string& name);
    int getFaultCount() const { return static_cast<int>(names.size()); }
    const std::vector<std::string>& getFaultNames() const { return names; }
    bool isFaultActive(int index) const;
    // Index + 1 of every active fault; their count.
    int getActiveFaultIds(std::vector<int>& ids) const;
    int getActiveFaultNames(std::vector<std::string>& out) const;
    // Clears every bit, then sets those of the names found; their count.
    int activateFaults(const std::vector<std::string>& faultNames);
    // Faults::addFace on the geometry's faults; false outside the geometry.
    bool addFaultFace(int faultIndex, std::int32_t i, std::int32_t j, std::int32_t k, int faceIndex,
                      int geometryIndex);
    // The faults of a geometry; null for an index outside them.
    Faults* getFaults(int geometryIndex) const;

private:
    OpGrid& grid;
    std::vector<std::unique_ptr<Faults>> faultsByGeometry;
    std::vector<std::string> names;
    std::vector<bool> active;
    std::string lastName = "FaultNameThatWillNotBeUsedInRealData";
    int lastIndex = 0;
};

} // namespace vantrexzq
