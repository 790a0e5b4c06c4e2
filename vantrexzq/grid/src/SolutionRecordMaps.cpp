#include <zqgrid/SolutionRecordMaps.h>

#include <zqcorebase/FileAbstract.h>

#include <limits>
#include <stdexcept>

namespace vantrexzq {

namespace {

std::int64_t asSigned(std::uint64_t value)
{
    return static_cast<std::int64_t>(value);
}

} // namespace

// ---- MapGrids --------------------------------------------------------------------

MapGrids::MapGrids() = default;

MapGrids::~MapGrids() = default;

void MapGrids::setStepInfo(double time, double date, std::uint64_t position, int number)
{
    stepTime = time;
    stepDate = date;
    stepPosition = position;
    stepNumber = number;
}

void MapGrids::getStepInfo(double& time, double& date, std::uint64_t& position, int& number) const
{
    time = stepTime;
    date = stepDate;
    position = stepPosition;
    number = stepNumber;
}

void MapGrids::setGridCode(int grid, int code)
{
    if (grid < 0)
        return;
    if (static_cast<std::size_t>(grid) >= gridCodes.size())
        gridCodes.resize(static_cast<std::size_t>(grid) + 1, 0);
    gridCodes[static_cast<std::size_t>(grid)] = code;
}

int MapGrids::getGridCode(int grid)
{
    if (grid < 0)
        return 0;
    if (static_cast<std::size_t>(grid) >= gridCodes.size())
        gridCodes.resize(static_cast<std::size_t>(grid) + 1, 0);
    return gridCodes[static_cast<std::size_t>(grid)];
}

void MapGrids::setFirstPosition(int grid, std::uint64_t position)
{
    if (grid < 0)
        return;
    if (static_cast<std::size_t>(grid) >= firstPositions.size())
        firstPositions.resize(static_cast<std::size_t>(grid) + 1, 0);
    std::uint64_t& stored = firstPositions[static_cast<std::size_t>(grid)];
    if (position == 0 || stored == 0 || position < stored)
        stored = position;
}

std::uint64_t MapGrids::getFirstPosition(int grid) const
{
    return grid >= 0 && static_cast<std::size_t>(grid) < firstPositions.size()
               ? firstPositions[static_cast<std::size_t>(grid)]
               : 0;
}

void MapGrids::store(std::vector<std::vector<std::uint64_t>>& lists, int grid, int variable, std::uint64_t position)
{
    if (grid < 0 || variable < 0)
        return;
    if (static_cast<std::size_t>(grid) >= lists.size())
        lists.resize(static_cast<std::size_t>(grid) + 1);
    std::vector<std::uint64_t>& list = lists[static_cast<std::size_t>(grid)];
    if (static_cast<std::size_t>(variable) >= list.size())
        list.resize(static_cast<std::size_t>(variable) + 1, 0);
    list[static_cast<std::size_t>(variable)] = position;
}

bool MapGrids::fetch(const std::vector<std::vector<std::uint64_t>>& lists, int grid, int variable,
                     std::uint64_t& position)
{
    position = 0;
    if (grid < 0 || variable < 0 || static_cast<std::size_t>(grid) >= lists.size())
        return false;
    const std::vector<std::uint64_t>& list = lists[static_cast<std::size_t>(grid)];
    if (static_cast<std::size_t>(variable) >= list.size())
        return false;
    position = list[static_cast<std::size_t>(variable)];
    return position != 0;
}

void MapGrids::setPosition(int grid, int variable, std::uint64_t position)
{
    store(positions, grid, variable, position);
}

void MapGrids::setSecondPosition(int grid, int variable, std::uint64_t position)
{
    store(secondPositions, grid, variable, position);
}

bool MapGrids::getPosition(int grid, int variable, std::uint64_t& position) const
{
    return fetch(positions, grid, variable, position);
}

bool MapGrids::getSecondPosition(int grid, int variable, std::uint64_t& position) const
{
    return fetch(secondPositions, grid, variable, position);
}

bool MapGrids::write(FileAbstract& file, int gridCount, int positionsPerGrid, int secondPositionsPerGrid) const
{
    bool ok = file.writeDouble(stepTime);
    ok = file.writeDouble(stepDate) && ok;
    ok = file.writeInt64(asSigned(stepPosition)) && ok;
    ok = file.writeInt32(stepNumber) && ok;
    std::vector<std::int64_t> values;
    for (int grid = 0; grid < gridCount; ++grid) {
        values.clear();
        const std::size_t g = static_cast<std::size_t>(grid);
        values.push_back(g < gridCodes.size() ? gridCodes[g] : 0);
        values.push_back(asSigned(getFirstPosition(grid)));
        for (int variable = 0; variable < positionsPerGrid; ++variable) {
            std::uint64_t position = 0;
            getPosition(grid, variable, position);
            values.push_back(asSigned(position));
        }
        for (int variable = 0; variable < secondPositionsPerGrid; ++variable) {
            std::uint64_t position = 0;
            getSecondPosition(grid, variable, position);
            values.push_back(asSigned(position));
        }
        ok = file.writeInt64Array(values.data(), values.size()) && ok;
    }
    return ok;
}

bool MapGrids::read(FileAbstract& file, int gridCount, int positionsPerGrid, int secondPositionsPerGrid)
{
    if (!file.fitsInRemaining(28, 1))
        return false;
    stepTime = file.readDouble();
    stepDate = file.readDouble();
    stepPosition = static_cast<std::uint64_t>(file.readInt64());
    stepNumber = file.readInt32();
    if (gridCount < 0 || positionsPerGrid < 0 || secondPositionsPerGrid < 0)
        return false;
    const std::int64_t perGrid = 2 + std::int64_t(positionsPerGrid) + secondPositionsPerGrid;
    const std::int64_t total = perGrid * gridCount;
    if (!file.fitsInRemaining(total, 8))
        return false;
    std::vector<std::int64_t> values(static_cast<std::size_t>(total));
    if (!file.readInt64Array(values.data(), values.size()))
        return false;
    std::size_t at = 0;
    for (int grid = 0; grid < gridCount; ++grid) {
        setGridCode(grid, static_cast<std::int32_t>(values[at++] & 0xFFFFFFFF));
        setFirstPosition(grid, static_cast<std::uint64_t>(values[at++]));
        for (int variable = 0; variable < positionsPerGrid; ++variable)
            setPosition(grid, variable, static_cast<std::uint64_t>(values[at++]));
        for (int variable = 0; variable < secondPositionsPerGrid; ++variable)
            setSecondPosition(grid, variable, static_cast<std::uint64_t>(values[at++]));
    }
    return true;
}

// ---- VexMap ----------------------------------------------------------------------

VexMap::VexMap(std::uint64_t entryCount) : positions(static_cast<std::size_t>(entryCount), 0) {}

VexMap::~VexMap() = default;

void VexMap::setPosition(std::uint64_t entry, std::uint64_t value)
{
    positions.at(static_cast<std::size_t>(entry)) = value;
}

std::uint64_t VexMap::getPosition(std::uint64_t entry) const
{
    return positions.at(static_cast<std::size_t>(entry));
}

bool VexMap::write(FileAbstract& file) const
{
    bool ok = file.writeInt32(stepNumber);
    for (std::uint64_t position : positions)
        ok = file.writeInt64(asSigned(position)) && ok;
    return ok;
}

bool VexMap::read(FileAbstract& file)
{
    if (!file.fitsInRemaining(4 + 8 * std::int64_t(positions.size()), 1))
        return false;
    stepNumber = file.readInt32();
    return file.readInt64Array(reinterpret_cast<std::int64_t*>(positions.data()), positions.size());
}

// ---- MapVexZqGrids -------------------------------------------------------------

MapVexZqGrids::MapVexZqGrids(int columnCount, int entries, int rowCount)
    : columns(columnCount), entriesPerMap(entries), rows(rowCount)
{
    if (columns < 0 || entries < 0 || rows < 0)
        throw std::length_error("a step table needs non-negative sizes");
    const std::uint64_t count = std::uint64_t(columns) * std::uint64_t(rows);
    if (count > std::numeric_limits<std::int32_t>::max())
        throw std::length_error("a step table of that many variables and steps is too large");
    maps.resize(static_cast<std::size_t>(count));
    stepDates.assign(static_cast<std::size_t>(rows), 0.0);
    stepTimes.assign(static_cast<std::size_t>(rows), 0.0);
}

MapVexZqGrids::~MapVexZqGrids() = default;

std::size_t MapVexZqGrids::indexOf(int column, int row) const
{
    const std::int64_t index = std::int64_t(row) * columns + column;
    if (column < 0 || row < 0 || column >= columns || index >= static_cast<std::int64_t>(maps.size()))
        throw std::out_of_range("invalid vector subscript");
    return static_cast<std::size_t>(index);
}

VexMap* MapVexZqGrids::getMap(int column, int row)
{
    std::unique_ptr<VexMap>& slot = maps[indexOf(column, row)];
    if (!slot) {
        slot = std::make_unique<VexMap>(static_cast<std::uint64_t>(entriesPerMap));
        slot->setColumn(column);
        slot->setRow(row);
    }
    return slot.get();
}

VexMap* MapVexZqGrids::getOrInheritMap(int column, int row)
{
    const std::size_t index = indexOf(column, row);
    if (maps[index])
        return maps[index].get();
    for (int earlier = row - 1; earlier >= 0; --earlier) {
        const VexMap* found = maps[indexOf(column, earlier)].get();
        if (found) {
            maps[index] = std::make_unique<VexMap>(*found);
            maps[index]->setRow(row);
            return maps[index].get();
        }
    }
    return nullptr;
}

void MapVexZqGrids::setStepValues(double time, double date, int row)
{
    stepTimes.at(static_cast<std::size_t>(row)) = time;
    stepDates.at(static_cast<std::size_t>(row)) = date;
}

void MapVexZqGrids::getStepValues(int row, double& date, double& time) const
{
    date = stepDates.at(static_cast<std::size_t>(row));
    time = stepTimes.at(static_cast<std::size_t>(row));
}

void MapVexZqGrids::setEntry(int column, int row, std::uint64_t entry, int stepNumber, std::uint64_t position)
{
    VexMap* map = getMap(column, row);
    map->setStepNumber(stepNumber);
    map->setPosition(entry, position);
}

bool MapVexZqGrids::getEntry(int column, int row, std::uint64_t entry, int& stepNumber, std::uint64_t& position)
{
    const VexMap* map = getMap(column, row);
    stepNumber = map->getStepNumber();
    position = map->getPosition(entry);
    return stepNumber > 0;
}

bool MapVexZqGrids::write(FileAbstract& file)
{
    const VexMap empty(static_cast<std::uint64_t>(entriesPerMap));
    bool ok = true;
    for (int row = 0; row < rows; ++row) {
        ok = file.writeDouble(stepDates[static_cast<std::size_t>(row)]) && ok;
        ok = file.writeDouble(stepTimes[static_cast<std::size_t>(row)]) && ok;
        for (int column = 0; column < columns; ++column) {
            const VexMap* map = getOrInheritMap(column, row);
            ok = (map ? map : &empty)->write(file) && ok;
        }
    }
    return ok;
}

bool MapVexZqGrids::read(FileAbstract& file)
{
    const double mapBytes = 4.0 + 8.0 * entriesPerMap;
    if (double(rows) * (16.0 + mapBytes * columns) > double(file.remainingBytes()))
        return false;
    for (int row = 0; row < rows; ++row) {
        stepDates[static_cast<std::size_t>(row)] = file.readDouble();
        stepTimes[static_cast<std::size_t>(row)] = file.readDouble();
        for (int column = 0; column < columns; ++column)
            if (!getMap(column, row)->read(file))
                return false;
    }
    return true;
}

} // namespace vantrexzq
