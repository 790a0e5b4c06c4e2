// The storage tables of a grid definition handed to callers' buffers, its
// connections, block types and pore volumes, block addresses and the
// conversions between complete and spatial indexes.

#include <sr3access/core/GridDefinition.h>

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/GridMetaInformation.h>
#include <sr3access/core/SR3DataFile.h>

#include "Format.h"
#include "GridDataChecks.h"

#include <algorithm>
#include <stdexcept>

namespace SR3Core {

namespace {

void requireBufferSize(const char* operation, uint64_t given, uint64_t required)
{
    if (given < required)
        throw SR3Exception(format("%s: buffer size incompatible. Given %llu, required %llu", operation,
                                  static_cast<unsigned long long>(given), static_cast<unsigned long long>(required)));
}

} // namespace

int32_t GridDefinition::CompleteToSpatialIndexWithMatrixFlag(int32_t completeIndex, bool& matrix)
{
    if (completeIndex == -1)
        return -1;
    LoadDimensions();
    if (grids_.empty())
        return -1;
    const uint32_t c = static_cast<uint32_t>(completeIndex);
    const GridInfo info = grids_[gridOfCompleteIndex(c)];
    matrix = c < info.fractureStart;
    return static_cast<int32_t>(info.firstSpatialIndex + c - (matrix ? info.firstCompleteIndex : info.fractureStart));
}

int32_t GridDefinition::SpatialToCompleteIndex(int32_t spatialIndex)
{
    if (spatialIndex == -1)
        return -1;
    LoadDimensions();
    if (grids_.empty())
        return -1;
    const uint32_t s = static_cast<uint32_t>(spatialIndex);
    size_t g = 0;
    for (size_t k = 0; k < grids_.size(); ++k)
        if (grids_[k].firstSpatialIndex <= s)
            g = k;
    const GridInfo info = grids_[g];
    return static_cast<int32_t>(s - info.firstSpatialIndex + info.fractureStart);
}

GridInfo GridDefinition::GetGridInfoCopy(size_t n)
{
    LoadDimensions();
    return n < grids_.size() ? grids_[n] : GridInfo();
}

uint64_t GridDefinition::GetPackedToCompleteStorageTable(uint64_t count, int32_t* buffer)
{
    const uint64_t held =
        dataFile_->readOneDimDataSet<uint32_t>(fileId_, groupPath_ + "IPSTCS", reinterpret_cast<uint32_t*>(buffer), count);
    const uint64_t written = std::min(held, count);
    for (uint64_t i = 0; i < written; ++i)
        buffer[i] -= 1;
    return held;
}

uint64_t GridDefinition::GetCompleteToPackedStorageTable(uint64_t count, int32_t* buffer)
{
    LoadCompleteToPackedStorageTable();
    if (buffer && count == completeToPacked_.size())
        std::copy(completeToPacked_.begin(), completeToPacked_.end(), reinterpret_cast<uint32_t*>(buffer));
    return completeToPacked_.size();
}

void GridDefinition::GetSpatialToPackedStorageTables(int32_t* matrix, uint64_t matrixCount, int32_t* fracture,
                                                     uint64_t fractureCount)
{
    LoadDimensions();
    if (grids_.empty())
        return;
    const bool m = grids_.front().hasMatrixBlocks;
    const bool f = grids_.front().hasFractureBlocks;
    if (!(m && f)) {
        LoadCompleteToPackedStorageTable();
        int32_t* target = m ? matrix : fracture;
        requireBufferSize("GetSpatialToPackedStorageTables", m ? matrixCount : fractureCount,
                          completeToPacked_.size());
        if (target)
            std::copy(completeToPacked_.begin(), completeToPacked_.end(), reinterpret_cast<uint32_t*>(target));
        return;
    }
    buildSpatialTables();
    requireBufferSize("GetSpatialToPackedStorageTables", matrixCount, matrixSpatialToPacked_.size());
    requireBufferSize("GetSpatialToPackedStorageTables", fractureCount, fractureSpatialToPacked_.size());
    if (matrix)
        std::copy(matrixSpatialToPacked_.begin(), matrixSpatialToPacked_.end(), reinterpret_cast<uint32_t*>(matrix));
    if (fracture)
        std::copy(fractureSpatialToPacked_.begin(), fractureSpatialToPacked_.end(),
                  reinterpret_cast<uint32_t*>(fracture));
}

bool GridDefinition::hasConnectionData()
{
    return dataFile_->hasDataSet(fileId_, groupPath_ + "ICTPS1");
}

void GridDefinition::GetConnections(uint64_t count, uint32_t* first, uint32_t* second)
{
    if (count != connectionCount_)
        throw std::length_error("Invalid buffer size for connections");
    if (count == 0)
        return;
    const std::vector<uint32_t> packedToComplete = dataFile_->readOneDimDataSet<uint32_t>(fileId_, groupPath_ + "IPSTCS");
    for (const char* name : {"ICTPS1", "ICTPS2"}) {
        uint32_t* target = name[5] == '1' ? first : second;
        const uint64_t held = dataFile_->readOneDimDataSet<uint32_t>(fileId_, groupPath_ + name, target, count);
        requireGridEntries(name, held, count);
        for (uint64_t i = 0; i < count; ++i) {
            const uint32_t packed = target[i];
            if (packed == 0 || packed > packedToComplete.size())
                throw SR3Exception(format("Connection %llu names the packed block %u, which the grid does not have",
                                          static_cast<unsigned long long>(i + 1), packed));
            target[i] = packedToComplete[packed - 1] - 1;
        }
    }
}

void GridDefinition::GetBlockTypes(uint64_t count, uint8_t* buffer)
{
    LoadDimensions();
    if (count != completeSize_)
        throw SR3Exception(format("GetBlockTypes: buffer size incompatible. Given %d, required %d",
                                  static_cast<int>(count), static_cast<int>(completeSize_)));
    const std::vector<int32_t> codes = readInts("ICSTBC", nullptr);
    requireGridEntries("ICSTBC", codes.size(), count);
    if (!dataFile_->hasDataSet(fileId_, groupPath_ + "IPSTBT")) {
        for (uint64_t i = 0; i < count; ++i)
            buffer[i] = static_cast<uint8_t>(codes[i] & 0xFF);
        return;
    }
    const std::vector<int32_t> packedTypes = readInts("IPSTBT", nullptr);
    LoadCompleteToPackedStorageTable();
    for (uint64_t i = 0; i < count; ++i) {
        if (codes[i] != 0) {
            buffer[i] = static_cast<uint8_t>(codes[i] & 0xFF);
            continue;
        }
        const uint32_t p = completeToPacked_[i];
        buffer[i] = p == noIndex || p >= packedTypes.size() ? 255 : static_cast<uint8_t>(packedTypes[p] & 0xFF);
    }
}

void GridDefinition::GetBlockPoreVolume(uint64_t count, double* buffer)
{
    LoadDimensions();
    if (count != packedSize_)
        throw SR3Exception(format("GetBlockPoreVolume: buffer size incompatible. Given %d, required %d",
                                  static_cast<int>(count), static_cast<int>(packedSize_)));
    const uint64_t held = dataFile_->readOneDimDataSet<double>(fileId_, groupPath_ + "BLOCKPVOL", buffer, count);
    requireGridEntries("BLOCKPVOL", held, count);
    const double factor = meta_ ? meta_->volumeGain() : 1.0;
    if (factor != 1.0)
        for (uint64_t i = 0; i < count; ++i)
            buffer[i] *= factor;
}

int32_t GridDefinition::SpatialIndexFromUba(const std::vector<BlockTriple>& triples)
{
    if (triples.empty())
        return -1;
    LoadDimensions();
    if (grids_.empty())
        return -1;
    size_t g = 0;
    uint32_t s = 0;
    for (const BlockTriple& t : triples) {
        const GridInfo& info = grids_[g];
        // Addresses are 1-based: 0 names no block either.
        if (t[0] < 1 || t[1] < 1 || t[2] < 1 || static_cast<uint32_t>(t[0]) > info.ni
            || static_cast<uint32_t>(t[1]) > info.nj || static_cast<uint32_t>(t[2]) > info.nk)
            return -1;
        const uint32_t i = static_cast<uint32_t>(t[0]) - 1;
        const uint32_t j = static_cast<uint32_t>(t[1]) - 1;
        const uint32_t k = static_cast<uint32_t>(t[2]) - 1;
        s = i + info.ni * j + info.ni * info.nj * k + info.firstSpatialIndex;
        auto refined = refinedBlocks_.find(s);
        g = refined != refinedBlocks_.end() && refined->second < grids_.size() ? refined->second : 0;
    }
    return static_cast<int32_t>(s);
}

void GridDefinition::GetGridBufferSizes(uint64_t& nodesSize, uint64_t& octetsSize)
{
    LoadDimensions();
    octetsSize = 8ull * spatialSize_;
    uint64_t nodes = 8ull * spatialSize_;
    if (!grids_.empty() && grids_.front().kind == 12) {
        const std::vector<std::string> members = dataFile_->getGroupContents(fileId_, groupPath_);
        auto has = [&members](const char* name) { return std::find(members.begin(), members.end(), name) != members.end(); };
        if (has("XCORNCRCN"))
            nodes = dataFile_->readOneDimDataSetSize(fileId_, groupPath_ + "XCORNCRCN");
        else if (has("BLOCKS"))
            nodes = dataFile_->readOneDimDataSetSize(fileId_, groupPath_ + "NODES") / 3;
    }
    nodesSize = 3 * nodes;
}

} // namespace SR3Core
