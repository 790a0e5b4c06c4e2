// The values of an Eclipse grid, read on request straight from the record
// positions of the INIT and restart indexes: whole arrays (one porosity
// half of a dual-porosity grid, expanded over the cells of coarse blocks),
// NNC arrays, single cells, and which grids a report step holds.
#include <zqgridreaders/EclipseGrid.h>

#include <zqgridreaders/EclipseCoarsening.h>
#include <zqgridreaders/EclipseRestartIndex.h>

#include "EclipseRecordAccess.h"

#include <zqgrid/GridGeometry.h>

#include <zqcorebase/FileMessages.h>

#include <algorithm>
#include <limits>

namespace vantrexzq {

namespace {

constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();

std::string variableLabel(const SolutionFileData* index, int variable, bool init, int step)
{
    std::string label = "array";
    if (index && variable >= 0 && variable < index->variableCount())
        label = index->variableName(variable);
    if (!init)
        label += " of report step " + std::to_string(step + 1);
    return label;
}

} // namespace

void EclipseGrid::reportReadFailure(const std::string& file, const std::string& what)
{
    const std::string text = "The values of " + what + " could not be read from\n" + file + ".";
    if (reportedFailures.insert(text).second)
        showFileMessage(FileMessageWarning, text);
}

bool EclipseGrid::locateRecord(bool init, int step, int grid, int variable, int& source, std::uint64_t& position) const
{
    const std::shared_ptr<FileRSTIndex>& index = init ? initIndex : restartIndex;
    const int entry = init ? 0 : step;
    if (!index || grid < 0 || variable < 0 || entry < 0 || entry >= index->stepCount())
        return false;
    return index->arrayPosition(entry, grid, variable, source, position);
}

int EclipseGrid::readRecord(bool init, int step, int grid, int variable, int porosity, std::vector<float>& values)
{
    int source = 0;
    std::uint64_t position = 0;
    GridGeometry* geometry = getGeometry(grid);
    if (!geometry || !locateRecord(init, step, grid, variable, source, position))
        return 0;
    const std::string& file = init ? initFileName : restartFileName;
    const std::string label = variableLabel(init ? initIndex.get() : restartIndex.get(), variable, init, step);
    FileEclipseRST reader;
    IndexedRecord record;
    std::string failure;
    if (!openIndexedRecord(reader, file, init, init ? initByteOrder : restartByteOrder, init ? 0 : source, position,
                           record, failure)) {
        reportReadFailure(file, label + " (" + failure + ")");
        return 0;
    }
    std::int64_t wanted = 0;
    std::int64_t read = 0;
    if (dualPorosity && porosity < 3) {
        const std::int64_t slots = geometry->getCellSlotCount();
        const std::int64_t split = record.count < 2 * slots ? geometry->getMatrixCellCount() : slots;
        wanted = porosity == 1 ? std::min<std::int64_t>(split, record.count) : record.count - std::min<std::int64_t>(split, record.count);
        read = reader.readPorositySlice(values, slots, geometry->getMatrixCellCount(), record.count, record.type,
                                        porosity == 1 ? 1 : 2);
    } else {
        if (values.empty())
            values.resize(static_cast<std::size_t>(
                std::min<std::int64_t>(record.count, reader.file() ? reader.file()->remainingBytes() / 4 : 0)));
        wanted = std::min<std::int64_t>(record.count, static_cast<std::int64_t>(values.size()));
        read = reader.readValuesAsFloat(values.data(), static_cast<std::int32_t>(wanted), record.type);
    }
    if (read < wanted || read <= 0) {
        reportReadFailure(file, label + " (the record is damaged or not numbers)");
        return 0;
    }
    return static_cast<int>(read);
}

int EclipseGrid::coarsenValues(bool check, int grid, int variable, int readCount, std::vector<float>& values) const
{
    const CoarseningMap* map = coarseningOf(grid);
    if (!map || readCount <= 0 || (check && (variable == poreVolumeVariable() || variable == corsnumIndex)))
        return readCount;
    return static_cast<int>(map->expand(values, readCount));
}

int EclipseGrid::readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values)
{
    return coarsenValues(true, geometry, fileVariable, readRecord(true, 0, geometry, fileVariable, porosity, values),
                         values);
}

int EclipseGrid::readDynamicValues(int step, int geometry, int fileVariable, int porosity, std::vector<float>& values)
{
    return coarsenValues(false, geometry, fileVariable,
                         readRecord(false, step, geometry, fileVariable, porosity, values), values);
}

int EclipseGrid::readValues35(int geometry, int entry, std::vector<float>& values)
{
    std::uint64_t position = 0;
    if (!initIndex || initIndex->stepCount() < 1 || !initIndex->nncArrayPosition(geometry, entry, position))
        return 0;
    FileEclipseRST reader;
    IndexedRecord record;
    std::string failure;
    const std::string label =
        entry >= 0 && entry < initIndex->nncVariableCount() ? initIndex->nncVariableName(entry) : "NNC array";
    if (!openIndexedRecord(reader, initFileName, true, initByteOrder, 0, position, record, failure)) {
        reportReadFailure(initFileName, label + " (" + failure + ")");
        return 0;
    }
    // One value per connection: never spread over coarse blocks.
    const std::int64_t read = reader.readValuesAsFloat(values, record.count, record.type);
    if (read < record.count) {
        values.clear();
        reportReadFailure(initFileName, label + " (the record is damaged or not numbers)");
        return 0;
    }
    return static_cast<int>(read);
}

std::int64_t EclipseGrid::cellPosition(int grid, std::int64_t n, int i, int j, int k, int porosity)
{
    GridGeometry* geometry = getGeometry(grid);
    if (!geometry)
        return 0;
    std::int32_t ni = 0, nj = 0, nk = 0;
    geometry->getDimensions(ni, nj, nk);
    if (i < 1 || i > ni || j < 1 || j > nj || k < 1 || k > nk)
        return 0;
    const std::int64_t cells = std::int64_t(ni) * nj * nk;
    const std::int64_t natural = i + std::int64_t(k - 1) * ni * nj + std::int64_t(j - 1) * ni;
    if (n == cells || (dualPorosity && n == 2 * cells))
        return natural + (porosity == 2 ? cells : 0);
    if (const CoarseningMap* map = coarseningOf(grid)) {
        if (map->listedCount() != geometry->getCellCount() || n != map->activeCount())
            return 0;
        const std::int64_t listed = map->listedPosition(natural - 1);
        return listed < 0 ? 0 : map->expandedToActive()[static_cast<std::size_t>(listed)] + 1;
    }
    const std::int64_t active =
        dualPorosity ? std::int64_t(geometry->getMatrixCellCount()) + geometry->getFractureCellCount()
                     : geometry->getCellCount();
    if (n != active)
        return 0;
    const std::int64_t number = geometry->getCellNumber(i, j, k, porosity == 2 ? 2 : 1);
    if (number <= 0)
        return 0;
    return number + (dualPorosity && porosity == 2 ? geometry->getMatrixCellCount() : 0);
}

float EclipseGrid::readCellValue(bool init, int step, int grid, int i, int j, int k, int variable, int porosity)
{
    int source = 0;
    std::uint64_t position = 0;
    if (!locateRecord(init, step, grid, variable, source, position))
        return kMissing;
    const std::string& file = init ? initFileName : restartFileName;
    FileEclipseRST reader;
    IndexedRecord record;
    std::string failure;
    if (!openIndexedRecord(reader, file, init, init ? initByteOrder : restartByteOrder, init ? 0 : source, position,
                           record, failure)) {
        reportReadFailure(file, variableLabel(init ? initIndex.get() : restartIndex.get(), variable, init, step) + " ("
                                    + failure + ")");
        return kMissing;
    }
    const std::int64_t at = cellPosition(grid, record.count, i, j, k, porosity);
    float value = 0.0f;
    if (at < 1)
        return kMissing;
    if (!reader.readValueAt(at, record.count, record.type, value)) {
        reportReadFailure(file, variableLabel(init ? initIndex.get() : restartIndex.get(), variable, init, step)
                                    + " (the record is damaged or not numbers)");
        return kMissing;
    }
    return value;
}

float EclipseGrid::getCellValue(int step, int geometry, int i, int j, int k, int fileVariable, int porosity)
{
    return readCellValue(false, step, geometry, i, j, k, fileVariable, porosity);
}

float EclipseGrid::getCellValue2(int geometry, int i, int j, int k, int fileVariable)
{
    return readCellValue(true, 0, geometry, i, j, k, fileVariable, 1);
}

void EclipseGrid::loadTimeStep(int index)
{
    if (!restartIndex)
        return;
    gridPresence.assign(static_cast<std::size_t>(std::max(geometryCount, 0)), false);
    if (index < 0 || index >= restartIndex->stepCount())
        return;
    MapGrids& step = restartIndex->step(index);
    for (int g = 0; g < geometryCount; ++g) {
        bool present = step.getGridCode(g) >= 0;
        if (present && g > 0) {
            present = false;
            std::uint64_t position = 0;
            for (int v = 0; v < restartIndex->variableCount() && !present; ++v)
                present = step.getPosition(g, v, position);
        }
        gridPresence[static_cast<std::size_t>(g)] = present;
    }
}

bool EclipseGrid::isGridPresent(int geometry) const
{
    if (geometry < 0 || geometry >= geometryCount)
        return false;
    return gridPresence.empty() || gridPresence[static_cast<std::size_t>(geometry)];
}

} // namespace vantrexzq
