#include <sr3access/core/GridDefinition.h>

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/Hdf5Access.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/StructuralProperties.h>

#include "Format.h"
#include "GridDataChecks.h"

#include <boost/crc.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace SR3Core {

namespace {

uint32_t leadingInteger(const std::string& text)
{
    return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

uint32_t crc32(const std::vector<uint32_t>& values)
{
    boost::crc_32_type crc;
    for (uint32_t v : values) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        crc.process_bytes(bytes, 4);
    }
    return crc.checksum();
}

uint32_t mapKind(int32_t value)
{
    return value >= 1 && value <= 12 ? static_cast<uint32_t>(value) : 0u;
}

} // namespace

void requireGridEntries(const std::string& name, uint64_t held, uint64_t expected)
{
    if (held < expected)
        throw SR3Exception(format("Grid data set %s holds %llu entries where %llu were expected", name.c_str(),
                                  static_cast<unsigned long long>(held), static_cast<unsigned long long>(expected)));
}

GridDefinition::GridDefinition(const std::string& groupPath, std::shared_ptr<SR3DataFile> dataFile, uint32_t fileId)
    : groupPath_(withTrailingSlash(groupPath))
    , dataFile_(std::move(dataFile))
    , fileId_(fileId)
{
    std::vector<std::string> pieces = splitPath(groupPath_);
    pieces.pop_back();
    if (pieces.empty() || pieces.back() != "GRID")
        groupPath_ += "GRID/";
    completeSize_ = leadingInteger(GetGridProperty("NPTCS", true));
    packedSize_ = leadingInteger(GetGridProperty("NPTPS", true));
    spatialSize_ = leadingInteger(GetGridProperty("NPTSS", true));
    gridCount_ = leadingInteger(GetGridProperty("NPTGN", true));
    connectionCount_ = leadingInteger(GetGridProperty("NPTCN", true));
    storageChecksum_ = dataFile_->readDataSetCrc(fileId_, groupPath_ + "ICSTPS");
    const std::vector<int32_t> kinds = dataFile_->readOneDimDataSet<int32_t>(fileId_, groupPath_ + "IGNTGT");
    if (kinds.empty())
        throw SR3Exception("Unsupported grid type");
    const uint32_t fundamental = mapKind(kinds.front());
    if (fundamental != 1 && fundamental != 2 && fundamental != 12)
        throw SR3Exception("Unsupported grid type");
    for (size_t g = 1; g < kinds.size(); ++g) {
        const uint32_t kind = mapKind(kinds[g]);
        if (kind == 0 || kind == 7)
            throw SR3Exception("Unsupported refinement type");
    }
}

GridDefinition::~GridDefinition() = default;

std::string GridDefinition::GetGridProperty(const std::string& name, bool required) const
{
    std::string text = dataFile_->readGroupProperty(fileId_, groupPath_, name);
    if (text.empty() && required)
        throw SR3Exception(format("Expected grid property %s was not found", name.c_str()));
    return text;
}

std::vector<int32_t> GridDefinition::readInts(const std::string& name, std::vector<uint32_t>* crcs)
{
    std::vector<int32_t> values = dataFile_->readOneDimDataSet<int32_t>(fileId_, groupPath_ + name);
    if (crcs)
        crcs->push_back(dataFile_->readDataSetCrc(fileId_, groupPath_ + name));
    return values;
}

void GridDefinition::LoadDimensions()
{
    if (dimensionsLoaded_)
        return;
    nscgsz_ = static_cast<int32_t>(std::strtol(GetGridProperty("NSCGSZ", false).c_str(), nullptr, 10));
    kDirectionDown_ = GetGridProperty("KDIR", false) == "DOWN";
    hasSubgrids_ = gridCount_ > 1;
    ReadGridInfo();
    dimensionsLoaded_ = true;
}

void GridDefinition::ReadGridInfo()
{
    std::vector<uint32_t> crcs;
    const std::vector<int32_t> ni = readInts("IGNTID", &crcs);
    const std::vector<int32_t> nj = readInts("IGNTJD", &crcs);
    const std::vector<int32_t> nk = readInts("IGNTKD", &crcs);
    const std::vector<int32_t> ns = readInts("IGNTNS", &crcs);
    const std::vector<int32_t> nc = readInts("IGNTNC", &crcs);
    const std::vector<int32_t> za = readInts("IGNTZA", &crcs);
    const std::vector<int32_t> fr = readInts("IGNTFR", &crcs);
    const std::vector<int32_t> gt = readInts("IGNTGT", &crcs);
    std::vector<int32_t> wn;
    try {
        wn = readInts("IGNTWN", &crcs);
    } catch (const SR3Exception&) {
        crcs.push_back(0);
    }
    std::vector<int32_t> parents;
    if (gridCount_ > 1)
        parents = readInts("ICSTPB", &crcs);
    std::vector<double> radius;
    try {
        radius = dataFile_->readOneDimDataSet<double>(fileId_, groupPath_ + "WELLRADIUS");
    } catch (const SR3Exception&) {
    }

    const size_t n = gridCount_;
    for (const auto& [name, values] : {std::pair<const char*, const std::vector<int32_t>*>{"IGNTID", &ni},
                                       {"IGNTJD", &nj}, {"IGNTKD", &nk}, {"IGNTZA", &za}, {"IGNTFR", &fr},
                                       {"IGNTGT", &gt}})
        requireGridEntries(name, values->size(), n);
    requireGridEntries("IGNTNS", ns.size(), n + 1);
    requireGridEntries("IGNTNC", nc.size(), n + 1);

    if (n > 1)
        hybridModel_ = mapKind(gt[1]) == 4 && mapKind(gt[0]) == 1;
    topologyChecksum_ = crc32(crcs);

    std::vector<GridInfo> grids(n);
    fractureSpatialCount_ = 0;
    size_t dropped = n;
    for (size_t g = 0; g < n; ++g) {
        GridInfo& info = grids[g];
        info.gridNumber = static_cast<uint32_t>(g + 1);
        info.ni = static_cast<uint32_t>(ni[g]);
        info.nj = static_cast<uint32_t>(nj[g]);
        info.nk = static_cast<uint32_t>(nk[g]);
        info.blockCount = info.ni * info.nj * info.nk;
        info.axisCode = static_cast<uint32_t>(za[g]);
        info.kind = mapKind(gt[g]);
        info.wellNumber = g < wn.size() ? static_cast<uint32_t>(wn[g]) : noIndex;
        info.wellRadius = g < radius.size() ? radius[g] : 0.0;
        info.firstCompleteIndex = static_cast<uint32_t>(nc[g]);
        info.fractureStart = static_cast<uint32_t>(fr[g] - 1);
        info.firstSpatialIndex = static_cast<uint32_t>(ns[g]);
        info.lastSpatialIndex = static_cast<uint32_t>(ns[g + 1] - 1);
        info.lastCompleteIndex = static_cast<uint32_t>(nc[g + 1] - 1);
        info.hasMatrixBlocks = info.fractureStart != info.firstCompleteIndex;
        info.hasFractureBlocks = info.fractureStart != info.lastCompleteIndex + 1;
        if (info.hasFractureBlocks)
            fractureSpatialCount_ += info.blockCount;
        if (info.kind == 8 && dropped == n) {
            dropped = g;
            hasDroppedGrids_ = true;
        }
    }
    refinedBlocks_.clear();
    for (size_t g = 1; g < n; ++g) {
        GridInfo& info = grids[g];
        requireGridEntries("ICSTPB", parents.size(), static_cast<size_t>(info.lastCompleteIndex) + 1);
        info.parentBlock = static_cast<uint32_t>(parents[info.lastCompleteIndex] - 1);
        size_t k = g - 1;
        for (size_t candidate = 0; candidate < g; ++candidate) {
            if (grids[candidate].firstCompleteIndex <= info.parentBlock
                && info.parentBlock <= grids[candidate].lastCompleteIndex) {
                k = candidate;
                break;
            }
        }
        const GridInfo& parent = grids[k];
        const uint32_t base = info.parentBlock < parent.fractureStart ? parent.firstCompleteIndex : parent.fractureStart;
        info.parentSpatialIndex = info.parentBlock - base + parent.firstSpatialIndex;
        info.parent = static_cast<int32_t>(k);
        grids[k].children[info.parentSpatialIndex] = static_cast<int32_t>(g);
        refinedBlocks_[info.parentSpatialIndex] = static_cast<uint32_t>(g);
    }
    if (hasDroppedGrids_) {
        grids.resize(dropped);
        gridCount_ = static_cast<uint32_t>(dropped);
        spatialSize_ = 0;
        fractureSpatialCount_ = 0;
        for (const GridInfo& info : grids) {
            spatialSize_ += info.blockCount;
            if (info.hasFractureBlocks)
                fractureSpatialCount_ += info.blockCount;
        }
        completeSize_ = grids.empty() ? 0 : grids.back().lastCompleteIndex + 1;
        for (GridInfo& info : grids)
            for (auto it = info.children.begin(); it != info.children.end();)
                it = static_cast<size_t>(it->second) >= dropped ? info.children.erase(it) : std::next(it);
        for (auto it = refinedBlocks_.begin(); it != refinedBlocks_.end();)
            it = it->second >= dropped ? refinedBlocks_.erase(it) : std::next(it);
    }
    grids_ = std::move(grids);
}

void GridDefinition::LoadCompleteToPackedStorageTable()
{
    if (!completeToPacked_.empty())
        return;
    std::vector<uint32_t> table = dataFile_->readOneDimDataSet<uint32_t>(fileId_, groupPath_ + "ICSTPS");
    requireGridEntries("ICSTPS", table.size(), completeSize_);
    table.resize(completeSize_);
    for (uint32_t& v : table)
        v -= 1; // 0 (not packed) becomes noIndex
    completeToPacked_ = std::move(table);
}

const std::vector<uint32_t>& GridDefinition::completeToPacked()
{
    LoadCompleteToPackedStorageTable();
    return completeToPacked_;
}

void GridDefinition::buildSpatialTables()
{
    if (!matrixSpatialToPacked_.empty() || !fractureSpatialToPacked_.empty())
        return;
    LoadDimensions();
    LoadCompleteToPackedStorageTable();
    matrixSpatialToPacked_.reserve(spatialSize_);
    fractureSpatialToPacked_.reserve(fractureSpatialCount_);
    size_t cursor = 0;
    auto copyBlocks = [&](std::vector<uint32_t>& target, uint32_t count) {
        for (uint32_t i = 0; i < count; ++i)
            target.push_back(cursor < completeToPacked_.size() ? completeToPacked_[cursor++] : noIndex);
    };
    for (const GridInfo& info : grids_) {
        if (info.kind == 8)
            break;
        if (info.hasMatrixBlocks)
            copyBlocks(matrixSpatialToPacked_, info.blockCount);
        if (info.hasFractureBlocks)
            copyBlocks(fractureSpatialToPacked_, info.blockCount);
    }
}

const std::vector<uint32_t>& GridDefinition::matrixSpatialToPacked()
{
    buildSpatialTables();
    return matrixSpatialToPacked_;
}

const std::vector<StorageRun>& GridDefinition::matrixStorageRuns()
{
    if (!matrixRuns_.empty())
        return matrixRuns_;
    const std::vector<uint32_t>& table = matrixSpatialToPacked();
    for (uint32_t i = 0; i < table.size(); ++i) {
        const uint32_t p = table[i];
        if (p == noIndex)
            continue;
        if (!matrixRuns_.empty()) {
            StorageRun& last = matrixRuns_.back();
            if (last.spatial + last.length == i && last.packed + last.length == p) {
                ++last.length;
                continue;
            }
        }
        matrixRuns_.push_back({i, p, 1});
    }
    runsSpreadInPlace_ = std::all_of(matrixRuns_.begin(), matrixRuns_.end(),
                                     [](const StorageRun& run) { return run.packed <= run.spatial; });
    return matrixRuns_;
}

bool GridDefinition::matrixRunsSpreadInPlace()
{
    matrixStorageRuns();
    return runsSpreadInPlace_;
}

const std::vector<uint32_t>& GridDefinition::fractureSpatialToPacked()
{
    buildSpatialTables();
    return fractureSpatialToPacked_;
}

std::vector<int32_t> GridDefinition::GetSector(int32_t sector)
{
    if (!sectorsLoaded_) {
        sectors_ = dataFile_->readOneDimDataSet<int32_t>(fileId_, groupPath_ + "ISECTGEOM");
        for (int32_t& v : sectors_)
            if (v > 0)
                v -= 1;
        sectorsLoaded_ = true;
    }
    const int32_t marker = -(sector + 1);
    auto it = std::find(sectors_.begin(), sectors_.end(), marker);
    if (it == sectors_.end())
        throw SR3Exception(format("Sector number %d not found", sector));
    std::vector<int32_t> members;
    for (++it; it != sectors_.end() && *it >= 0; ++it)
        members.push_back(*it);
    return members;
}

size_t GridDefinition::gridOfCompleteIndex(uint32_t c)
{
    LoadDimensions();
    size_t g = 0;
    for (size_t k = 0; k < grids_.size(); ++k)
        if (grids_[k].firstCompleteIndex <= c)
            g = k;
    return g;
}

uint32_t GridDefinition::CompleteToSpatialIndex(uint32_t completeIndex)
{
    LoadDimensions();
    if (grids_.empty())
        return noIndex;
    const GridInfo& info = grids_[gridOfCompleteIndex(completeIndex)];
    if (completeIndex < info.fractureStart)
        return info.firstSpatialIndex + completeIndex - info.firstCompleteIndex;
    return info.firstSpatialIndex + completeIndex - info.fractureStart;
}

uint32_t GridDefinition::fractureSpatialCount()
{
    LoadDimensions();
    return fractureSpatialCount_;
}

uint32_t GridDefinition::gridCount()
{
    LoadDimensions();
    return gridCount_;
}

const GridInfo* GridDefinition::grid(size_t g)
{
    LoadDimensions();
    return g < grids_.size() ? &grids_[g] : nullptr;
}

const std::vector<GridInfo>& GridDefinition::grids()
{
    LoadDimensions();
    return grids_;
}

uint32_t GridDefinition::rootBlockOf(size_t g)
{
    LoadDimensions();
    if (g == 0 || g >= grids_.size())
        return noIndex;
    size_t current = g;
    // Follow the parents up to the refinement that lies in the fundamental grid.
    for (size_t guard = 0; guard < grids_.size() && grids_[current].parent > 0; ++guard)
        current = static_cast<size_t>(grids_[current].parent);
    return grids_[current].parentBlock;
}

bool GridDefinition::kDirectionDown()
{
    LoadDimensions();
    return kDirectionDown_;
}

bool GridDefinition::hybridModel()
{
    LoadDimensions();
    return hybridModel_;
}

uint32_t GridDefinition::GetGeometryChecksum()
{
    if (geometryChecksum_ != 0)
        return geometryChecksum_;
    std::vector<uint32_t> crcs;
    try {
        for (const char* name : {"XCORNCRCN", "YCORNCRCN", "ZCORNCRCN"}) {
            if (!dataFile_->hasDataSet(fileId_, groupPath_ + name))
                throw SR3Exception(name);
            crcs.push_back(dataFile_->readDataSetCrc(fileId_, groupPath_ + name));
        }
    } catch (const SR3Exception&) {
        crcs.clear();
        try {
            if (dataFile_->hasDataSet(fileId_, groupPath_ + "NODES"))
                crcs.push_back(dataFile_->readDataSetCrc(fileId_, groupPath_ + "NODES"));
        } catch (const SR3Exception&) {
            crcs.clear();
        }
    }
    geometryChecksum_ = crcs.empty() ? 0 : crc32(crcs);
    return geometryChecksum_;
}

uint32_t GridDefinition::GetGridChecksum()
{
    return crc32({topologyChecksum_, GetGeometryChecksum()});
}

uint32_t GridDefinition::structureKey()
{
    LoadDimensions();
    return crc32({topologyChecksum_, storageChecksum_, completeSize_, packedSize_});
}

void GridDefinition::GetStructuralProperty(const std::string& name, std::vector<float>& values)
{
    const std::vector<DerivedGridProperty>& table = derivedGridPropertyTable();
    if (std::none_of(table.begin(), table.end(), [&name](const DerivedGridProperty& p) { return name == p.keyword; }))
        return;
    if (structuralProperties_.find(name) == structuralProperties_.end()) {
        uint64_t nodesSize = 0;
        uint64_t octetsSize = 0;
        GetGridBufferSizes(nodesSize, octetsSize);
        std::vector<double> nodes(nodesSize);
        std::vector<uint32_t> octets(octetsSize);
        LoadGeometry(nodesSize, nodes.data(), octetsSize, octets.data());
    }
    auto it = structuralProperties_.find(name);
    if (it != structuralProperties_.end())
        values = it->second;
}

std::vector<float> packedToSpatial(GridDefinition& grid, const std::vector<float>& values)
{
    // Built front to back so that every value is written once.
    const size_t n = grid.spatialSize();
    std::vector<float> spatial;
    spatial.reserve(n);
    for (const StorageRun& run : grid.matrixStorageRuns()) {
        if (run.spatial >= n || run.spatial < spatial.size())
            break;
        spatial.insert(spatial.end(), run.spatial - spatial.size(), 0.0f);
        const size_t available = run.packed < values.size() ? values.size() - run.packed : 0;
        const size_t length = std::min<size_t>({run.length, n - run.spatial, available});
        spatial.insert(spatial.end(), values.data() + run.packed, values.data() + run.packed + length);
        spatial.insert(spatial.end(), run.length - length, 0.0f);
    }
    spatial.resize(n, 0.0f);
    return spatial;
}

std::vector<float> packedToSpatial(GridDefinition& grid, std::vector<float>&& values)
{
    const size_t n = grid.spatialSize();
    const std::vector<StorageRun>& runs = grid.matrixStorageRuns();
    const bool whole = runs.empty() || (runs.back().spatial + static_cast<size_t>(runs.back().length) <= n
                                        && runs.back().packed + static_cast<size_t>(runs.back().length) <= values.size());
    if (values.capacity() < n || !whole || !grid.matrixRunsSpreadInPlace())
        return packedToSpatial(grid, static_cast<const std::vector<float>&>(values));
    std::vector<float> spatial = std::move(values);
    spatial.resize(n, 0.0f);
    float* data = spatial.data();
    // Last run first: a run's destination never overlaps an earlier run's source.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        std::memmove(data + run->spatial, data + run->packed, run->length * sizeof(float));
    size_t filled = 0;
    for (const StorageRun& run : runs) {
        std::fill(data + filled, data + run.spatial, 0.0f);
        filled = static_cast<size_t>(run.spatial) + run.length;
    }
    std::fill(data + filled, data + n, 0.0f);
    return spatial;
}

std::vector<float> spatialToPacked(GridDefinition& grid, const std::vector<float>& values)
{
    const std::vector<uint32_t>& table = grid.completeToPacked();
    std::vector<float> packed(grid.packedSize(), 0.0f);
    for (const GridInfo& info : grid.grids()) {
        const uint32_t last = std::min<uint32_t>(info.lastCompleteIndex, static_cast<uint32_t>(table.size()) - 1);
        for (uint32_t c = info.firstCompleteIndex; !table.empty() && c <= last; ++c) {
            const uint32_t p = table[c];
            if (p == noIndex || p >= packed.size())
                continue;
            // Matrix and fracture blocks of a cell share its spatial index.
            const uint32_t s = info.firstSpatialIndex + c
                               - (c < info.fractureStart ? info.firstCompleteIndex : info.fractureStart);
            if (s < values.size())
                packed[p] = values[s];
        }
    }
    return packed;
}

} // namespace SR3Core
