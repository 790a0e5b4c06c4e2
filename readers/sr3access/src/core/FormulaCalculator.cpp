#include <sr3access/core/FormulaCalculator.h>

#include <sr3access/core/Exceptions.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/UnitTable.h>

#include "Format.h"

namespace SR3Core {

template <class T>
std::vector<T> SumCalculator<T>::calculate()
{
    const UnitConversion out = this->unitTable ? this->unitTable->getConversion(this->outputUnits) : UnitConversion();
    for (size_t k = 0; k < this->inputs.size(); ++k) {
        const UnitConversion in = this->unitTable ? this->unitTable->getConversion(this->inputUnits[k]) : UnitConversion();
        if (in.gain == out.gain && in.offset == out.offset)
            continue;
        for (T& v : this->inputs[k])
            v = static_cast<T>((in.gain * static_cast<double>(v) + in.offset - out.offset) / out.gain);
    }
    if (this->inputs.empty())
        return {};
    std::vector<T> result = this->inputs.front();
    for (size_t k = 1; k < this->inputs.size(); ++k) {
        const std::vector<T>& input = this->inputs[k];
        const size_t n = std::min(result.size(), input.size());
        for (size_t i = 0; i < n; ++i)
            result[i] = result[i] + input[i];
    }
    return result;
}

template <class T>
std::vector<T> ProductCalculator<T>::calculate()
{
    if (this->inputs.empty())
        return {};
    std::vector<T> result = this->inputs.front();
    const size_t n = this->inputs.size();
    for (size_t k = 1; k < n; ++k) {
        const std::vector<T>& input = this->inputs[k];
        const size_t m = std::min(result.size(), input.size());
        if (divideByLast && k == n - 1) {
            for (size_t i = 0; i < m; ++i)
                result[i] = result[i] / input[i];
        } else {
            for (size_t i = 0; i < m; ++i)
                result[i] = result[i] * input[i];
        }
    }
    return result;
}

template class SumCalculator<double>;
template class SumCalculator<float>;
template class ProductCalculator<double>;
template class ProductCalculator<float>;

void TimeSeriesFormulaCalculator::calculateTimeSeries(TimeValues& result)
{
    result.values = calculate();
    result.timesteps = timesteps;
    result.masterTimeTable = timeTable;
}

void TimeSeriesFormulaCalculator::alignInputUnits()
{
    if (inputs.empty() || !unitTable)
        return;
    const UnitConversion first = unitTable->getConversion(inputUnits[0]);
    for (size_t k = 1; k < inputs.size(); ++k) {
        const UnitConversion c = unitTable->getConversion(inputUnits[k]);
        if (c.gain == first.gain && c.offset == first.offset)
            continue;
        for (double& v : inputs[k])
            v = (c.gain * v + c.offset - first.offset) / first.gain;
    }
}

SpatialPropertyFormulaCalculator::SpatialPropertyFormulaCalculator(size_t inputCount)
    : FormulaCalculator<float>(inputCount)
    , inputStorage(inputCount, 0)
    , inputGridDefinitions(inputCount)
{
}

void SpatialPropertyFormulaCalculator::addInput(uint32_t index, std::vector<float> values, UnitVector units,
                                                int32_t storage, std::shared_ptr<GridDefinition> grid)
{
    FormulaCalculator<float>::addInput(index, std::move(values), std::move(units));
    if (inputStorage.size() <= index) {
        inputStorage.resize(index + 1, 0);
        inputGridDefinitions.resize(index + 1);
    }
    inputStorage[index] = storage;
    inputGridDefinitions[index] = std::move(grid);
}

void SpatialPropertyFormulaCalculator::clearInputs()
{
    FormulaCalculator<float>::clearInputs();
    inputStorage.assign(inputCount, 0);
    inputGridDefinitions.assign(inputCount, nullptr);
}

uint32_t SpatialPropertyFormulaCalculator::getCompleteSize() const
{
    return gridDefinition ? gridDefinition->completeSize() : 0;
}

uint32_t SpatialPropertyFormulaCalculator::getPackedSize() const
{
    return gridDefinition ? gridDefinition->packedSize() : 0;
}

uint32_t SpatialPropertyFormulaCalculator::getSpatialSize() const
{
    return gridDefinition ? gridDefinition->spatialSize() : 0;
}

std::vector<float> SpatialPropertyFormulaCalculator::calculateProperty()
{
    std::vector<float> output = calculate();
    switch (resultStorage) {
    case 1:
        if (output.size() >= getSpatialSize())
            return output;
        return packedToSpatial(*gridDefinition, output);
    case 2:
        if (output.size() <= getPackedSize())
            return output;
        return spatialToPacked(*gridDefinition, output);
    case 3:
        return output;
    default:
        throw SR3Exception("Invalid 'packing' format");
    }
}

const std::vector<uint32_t>& SpatialPropertyFormulaCalculator::blockMap(size_t input,
                                                                       const std::shared_ptr<GridDefinition>& grid)
{
    const auto key = std::make_pair(gridDefinition.get(), grid.get());
    auto cached = blockMapCache_.find(key);
    if (cached != blockMapCache_.end())
        return cached->second;
    GridDefinition& destination = *gridDefinition;
    GridDefinition& source = *grid;
    const GridInfo* destinationRoot = destination.grid(0);
    const GridInfo* sourceRoot = source.grid(0);
    if (!destinationRoot || !sourceRoot || destinationRoot->blockCount != sourceRoot->blockCount)
        throw SR3Exception(format("Fundamental grid for parameter [%d] has different number of block than destination grid",
                                  static_cast<int>(input)));
    std::vector<uint32_t> map(destination.completeSize(), noIndex);
    for (uint32_t c = 0; c <= destinationRoot->lastCompleteIndex && c < map.size(); ++c)
        map[c] = c;
    const size_t destinationGrids = destination.gridCount();
    const size_t sourceGrids = source.gridCount();
    for (size_t b = 1; b < destinationGrids; ++b) {
        const GridInfo& refined = *destination.grid(b);
        const uint32_t root = destination.rootBlockOf(b);
        bool matched = false;
        for (size_t s = 1; s < sourceGrids && !matched; ++s) {
            const GridInfo& candidate = *source.grid(s);
            if (candidate.parent != refined.parent || source.rootBlockOf(s) != root
                || candidate.blockCount != refined.blockCount)
                continue;
            for (uint32_t c = refined.firstCompleteIndex; c <= refined.lastCompleteIndex && c < map.size(); ++c)
                map[c] = candidate.firstCompleteIndex + (c - refined.firstCompleteIndex);
            matched = true;
        }
        if (matched)
            continue;
        uint32_t c = refined.firstCompleteIndex;
        for (uint32_t i = 0; i < refined.blockCount && c < map.size(); ++i, ++c)
            map[c] = root;
        if (refined.hasFractureBlocks) {
            const uint32_t rootFracture = root - sourceRoot->firstCompleteIndex + sourceRoot->fractureStart;
            for (uint32_t i = 0; i < refined.blockCount && c < map.size(); ++i, ++c)
                map[c] = rootFracture;
        }
    }
    return blockMapCache_.emplace(key, std::move(map)).first->second;
}

void SpatialPropertyFormulaCalculator::normaliseInputs()
{
    GridDefinition& destination = *gridDefinition;
    destination.matrixSpatialToPacked();
    for (size_t k = 0; k < inputs.size(); ++k) {
        std::shared_ptr<GridDefinition> grid = k < inputGridDefinitions.size() && inputGridDefinitions[k]
                                                   ? inputGridDefinitions[k]
                                                   : gridDefinition;
        std::vector<float>& values = inputs[k];
        int32_t& storage = inputStorage[k];
        if (storage == 1) {
            const GridInfo* root = grid->grid(0);
            if (root && root->hasFractureBlocks) {
                std::vector<float> complete(destination.completeSize(), 0.0f);
                size_t cursor = 0;
                for (const GridInfo& info : grid->grids()) {
                    for (int part = 0; part < 2; ++part) {
                        if ((part == 0 && !info.hasMatrixBlocks) || (part == 1 && !info.hasFractureBlocks))
                            continue;
                        for (uint32_t i = 0; i < info.blockCount && cursor < complete.size(); ++i, ++cursor) {
                            const size_t s = static_cast<size_t>(info.firstSpatialIndex) + i;
                            complete[cursor] = s < values.size() ? values[s] : 0.0f;
                        }
                    }
                }
                values = std::move(complete);
            }
            storage = 3;
        }
        if (storage == 3) {
            const std::vector<uint32_t>& table = grid->completeToPacked();
            std::vector<float> packed(destination.packedSize(), 0.0f);
            const size_t n = std::min(table.size(), values.size());
            for (size_t i = 0; i < n; ++i)
                if (table[i] != noIndex && table[i] < packed.size())
                    packed[table[i]] = values[i];
            values = std::move(packed);
            storage = 2;
        }
        if (grid.get() != gridDefinition.get() && grid->structureKey() != destination.structureKey()) {
            const std::vector<uint32_t>& map = blockMap(k, grid);
            const std::vector<uint32_t>& destinationTable = destination.completeToPacked();
            const std::vector<uint32_t>& sourceTable = grid->completeToPacked();
            std::vector<float> remapped(destination.packedSize(), 0.0f);
            for (size_t i = 0; i < destinationTable.size() && i < map.size(); ++i) {
                const uint32_t p = destinationTable[i];
                if (p == noIndex || p >= remapped.size())
                    continue;
                const uint32_t source = map[i];
                const uint32_t q = source < sourceTable.size() ? sourceTable[source] : noIndex;
                remapped[p] = q == noIndex || q >= values.size() ? 0.0f : values[q];
            }
            values = std::move(remapped);
        }
    }
}

} // namespace SR3Core
