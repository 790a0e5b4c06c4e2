#pragma once
// The grid of a results file at one time step: the fundamental grid and the
// grids that refine its blocks, the three numberings of their blocks
// (complete, packed, spatial) and the tables between them, the sectors and the
// checksums that tell whether two grid definitions are alike.

#include <sr3access/core/BlockAddress.h>
#include <sr3access/sr3access_export.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SR3Core {

class SR3DataFile;
class GridMetaInformation;
class NodeTable;

inline constexpr uint32_t noIndex = 0xFFFFFFFFu;

// One grid of a grid definition; fundamental grid first.
struct GridInfo {
    uint32_t gridNumber = 0; // 1-based
    uint32_t ni = 0, nj = 0, nk = 0;
    uint32_t blockCount = 0;
    uint32_t axisCode = 0;
    uint32_t kind = 0;
    uint32_t wellNumber = noIndex;
    double wellRadius = 0.0;
    uint32_t parentBlock = noIndex;        // complete index of the refined block
    uint32_t parentSpatialIndex = noIndex; // spatial index of that block
    uint32_t firstCompleteIndex = noIndex;
    uint32_t fractureStart = noIndex; // complete index of the first fracture block
    uint32_t firstSpatialIndex = noIndex;
    uint32_t lastSpatialIndex = noIndex;
    uint32_t lastCompleteIndex = noIndex;
    bool hasMatrixBlocks = false;
    bool hasFractureBlocks = false;
    std::map<uint32_t, int32_t> children; // spatial index of a refined block -> grid index
    int32_t parent = -1;                  // grid index of the grid this one refines
    // Filled with the geometry: for a refinement, the cumulative fractions of
    // its parent block's I, J and K edges at the end of each of its blocks;
    // the positions (0 to 1) of its own block boundaries along each axis, and
    // those merged with the boundaries of its own refinements.
    std::array<std::vector<double>, 3> cumulativeFractions;
    std::array<std::vector<double>, 3> ownLines;
    std::array<std::vector<double>, 3> mergedLines;
};

// A run of consecutive spatial indexes whose packed indexes are consecutive too.
struct StorageRun {
    uint32_t spatial = 0;
    uint32_t packed = 0;
    uint32_t length = 0;
};

class SR3ACCESS_EXPORT GridDefinition {
public:
    // Reads the counts and checks the grid kinds ("Unsupported grid type",
    // "Unsupported refinement type", "Expected grid property %s was not found").
    GridDefinition(const std::string& groupPath, std::shared_ptr<SR3DataFile> dataFile, uint32_t fileId);
    virtual ~GridDefinition();

    const std::string& groupPath() const { return groupPath_; }

    void LoadDimensions();
    std::string GetGridProperty(const std::string& name, bool required) const;

    void LoadCompleteToPackedStorageTable();
    // The packed index of every complete block (noIndex: none).
    const std::vector<uint32_t>& completeToPacked();
    // The matrix (spatial-to-packed) and fracture parts of that table.
    const std::vector<uint32_t>& matrixSpatialToPacked();
    const std::vector<uint32_t>& fractureSpatialToPacked();
    // The matrix spatial-to-packed table as runs, for fast copies between storages.
    const std::vector<StorageRun>& matrixStorageRuns();
    // Whether no run's packed start lies beyond its spatial start (values can
    // then be spread from packed to spatial storage in place, last run first).
    bool matrixRunsSpreadInPlace();
    std::vector<int32_t> GetSector(int32_t sector);
    // The spatial index of a complete block; fracture blocks share the one of
    // their matrix block.
    uint32_t CompleteToSpatialIndex(uint32_t completeIndex);
    // The same, telling whether the block is a matrix block; -1 for -1.
    int32_t CompleteToSpatialIndexWithMatrixFlag(int32_t completeIndex, bool& matrix);
    // The complete index of the fracture block of a cell; -1 for -1.
    int32_t SpatialToCompleteIndex(int32_t spatialIndex);
    // A copy of grid record n; an empty record beyond the last.
    GridInfo GetGridInfoCopy(size_t n);

    // The 0-based complete index of the first `count` packed blocks; returns
    // how many the grid has.
    uint64_t GetPackedToCompleteStorageTable(uint64_t count, int32_t* buffer);
    // Copies the complete-to-packed table (-1: not packed) when `count` is its
    // size; copies nothing otherwise. Returns the table's size.
    uint64_t GetCompleteToPackedStorageTable(uint64_t count, int32_t* buffer);
    // The spatial-to-packed tables of the matrix and fracture parts; only the
    // part the fundamental grid has when it has one part. Buffers that cannot
    // hold their table are refused ("%s: buffer size incompatible. Given %d,
    // required %d") before anything is written.
    void GetSpatialToPackedStorageTables(int32_t* matrix, uint64_t matrixCount, int32_t* fracture,
                                         uint64_t fractureCount);
    // The two blocks of every connection as 0-based complete indexes; `count`
    // must be the connection count (std::length_error "Invalid buffer size
    // for connections").
    void GetConnections(uint64_t count, uint32_t* first, uint32_t* second);
    bool hasConnectionData();
    // The block type of every complete block (255: an inactive block).
    void GetBlockTypes(uint64_t count, uint8_t* buffer);
    // The pore volume of every packed block in the output volume unit.
    void GetBlockPoreVolume(uint64_t count, double* buffer);
    // The spatial index of the block the triples name; -1 when it has none.
    int32_t SpatialIndexFromUba(const std::vector<BlockTriple>& triples);

    // Doubles for the nodes and entries for the octets of the geometry.
    void GetGridBufferSizes(uint64_t& nodesSize, uint64_t& octetsSize);
    // Builds the geometry: nodes (x, y, z) and eight node indexes per spatial
    // block; fills the structural properties. Returns the doubles written.
    uint64_t LoadGeometry(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity, uint32_t* octets);
    bool geometryLoaded() const { return geometryLoaded_; }
    // The bounding box of the nodes after centring, and the centre taken off.
    const std::array<double, 3>& minimum() const { return minimum_; }
    const std::array<double, 3>& maximum() const { return maximum_; }
    const std::array<double, 3>& centre() const { return centre_; }

    uint32_t completeSize() const { return completeSize_; }
    uint32_t packedSize() const { return packedSize_; }
    uint32_t spatialSize() const { return spatialSize_; }
    uint32_t fractureSpatialCount();
    uint32_t connectionCount() const { return connectionCount_; }
    uint32_t gridCount();
    // Grid g (0 is the fundamental grid); null beyond the last.
    const GridInfo* grid(size_t g);
    const std::vector<GridInfo>& grids();
    // The block of the fundamental grid that holds grid g (noIndex for grid 0).
    uint32_t rootBlockOf(size_t g);
    // The grid that holds complete index c: the last whose first complete
    // index is not above c.
    size_t gridOfCompleteIndex(uint32_t c);
    bool kDirectionDown();
    bool hybridModel();

    uint32_t storageChecksum() const { return storageChecksum_; }
    uint32_t topologyChecksum() const { return topologyChecksum_; }
    uint32_t GetGeometryChecksum();
    uint32_t GetGridChecksum();
    // Differs between grid definitions of different block structure.
    uint32_t structureKey();

    void setMetaInformation(std::shared_ptr<GridMetaInformation> info) { meta_ = std::move(info); }
    const std::shared_ptr<GridMetaInformation>& metaInformation() const { return meta_; }

    // The values of a derived grid property (one float per spatial block) for
    // its keyword; the geometry is built once when they are not known yet.
    // Nothing for any other keyword.
    void GetStructuralProperty(const std::string& name, std::vector<float>& values);

private:
    void ReadGridInfo();
    bool readQuietly(const std::string& name, std::vector<double>& values);
    uint64_t copyNodes(const NodeTable& table, uint64_t capacity, double* nodes);
    void checkOctets(const GridInfo& info, uint64_t capacity) const;
    void readBlockSizesAndDepths(std::vector<double>& sizes, std::vector<double>& depths);
    uint64_t CalculateCartesianCoords(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                      uint32_t* octets);
    uint64_t HandleRefinedHybridGrid(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                     uint32_t* octets);
    uint64_t HandleCornerPointGrid(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                   uint32_t* octets);
    uint64_t ReadNodeBasedGrid(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity, uint32_t* octets);
    uint64_t ReadNodeTableFromCorners(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                      uint32_t* octets);
    uint64_t HandleCartesianConnectCornerPoint(uint64_t nodesCapacity, double* nodes, uint64_t octetsCapacity,
                                               uint32_t* octets);
    void TransformCoordinates(uint64_t nodeCount, double* nodes);
    void CalculateStructuralProperties(uint64_t nodeCount, const double* nodes, const uint32_t* octets);
    void DetermineGridPercentages(uint64_t nodeCount, const double* nodes, const uint32_t* octets);
    void TranslateToCenter(uint64_t nodeCount, double* nodes, bool radial);
    void placeLines(size_t g, int axis, double start, double width);
    std::vector<int32_t> readInts(const std::string& name, std::vector<uint32_t>* crcs);
    void buildSpatialTables();

    std::string groupPath_;
    std::shared_ptr<SR3DataFile> dataFile_;
    uint32_t fileId_;
    bool hasSubgrids_ = false;
    bool hybridModel_ = false;
    bool hasDroppedGrids_ = false;
    std::vector<uint32_t> completeToPacked_;
    std::vector<uint32_t> matrixSpatialToPacked_;
    std::vector<uint32_t> fractureSpatialToPacked_;
    std::vector<StorageRun> matrixRuns_;
    bool runsSpreadInPlace_ = false;
    uint32_t completeSize_ = 0, packedSize_ = 0, spatialSize_ = 0;
    uint32_t fractureSpatialCount_ = 0;
    uint32_t connectionCount_ = 0;
    uint32_t gridCount_ = 0;
    int32_t nscgsz_ = 0;
    std::map<uint32_t, uint32_t> refinedBlocks_;
    std::vector<GridInfo> grids_;
    std::shared_ptr<GridMetaInformation> meta_;
    bool dimensionsLoaded_ = false;
    bool kDirectionDown_ = false;
    std::map<std::string, std::vector<float>> structuralProperties_;
    std::vector<int32_t> sectors_;
    bool sectorsLoaded_ = false;
    uint32_t storageChecksum_ = 0;
    uint32_t topologyChecksum_ = 0;
    uint32_t geometryChecksum_ = 0;
    bool geometryLoaded_ = false;
    std::array<double, 3> centre_{0, 0, 0};
    std::array<double, 3> minimum_{0, 0, 0};
    std::array<double, 3> maximum_{0, 0, 0};
};

// Values of the destination grid's packed storage spread to spatial storage
// (zeros for cells without a packed block), and the other way round.
SR3ACCESS_EXPORT std::vector<float> packedToSpatial(GridDefinition& grid, const std::vector<float>& values);
// The same reusing the values' own room when it holds the spatial storage.
SR3ACCESS_EXPORT std::vector<float> packedToSpatial(GridDefinition& grid, std::vector<float>&& values);
SR3ACCESS_EXPORT std::vector<float> spatialToPacked(GridDefinition& grid, const std::vector<float>& values);

} // namespace SR3Core
