#pragma once
// The grid of a results file at one time step: the fundamental grid and the
// grids that refine its blocks, the three numberings of their blocks
// (complete, packed, spatial) and the tables between them, the sectors and the
// checksums that tell whether two grid definitions are alike.

#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace SR3Core {

class SR3DataFile;
class GridMetaInformation;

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
    std::vector<int32_t> GetSector(int32_t sector);
    // The spatial index of a complete block; fracture blocks share the one of
    // their matrix block.
    uint32_t CompleteToSpatialIndex(uint32_t completeIndex);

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
    // its keyword, from the structural block properties of the geometry; empty
    // for any other keyword and until the geometry has filled them.
    void GetStructuralProperty(const std::string& name, std::vector<float>& values) const;
    // The geometry code stores the structural properties it computes here.
    void setStructuralProperty(const std::string& name, std::vector<float> values);

private:
    void ReadGridInfo();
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
};

// Values of the destination grid's packed storage spread to spatial storage
// (zeros for cells without a packed block), and the other way round.
SR3ACCESS_EXPORT std::vector<float> packedToSpatial(GridDefinition& grid, const std::vector<float>& values);
SR3ACCESS_EXPORT std::vector<float> spatialToPacked(GridDefinition& grid, const std::vector<float>& values);

} // namespace SR3Core
