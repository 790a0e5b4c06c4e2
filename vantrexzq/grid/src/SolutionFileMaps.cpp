#include <zqgrid/SolutionFileMaps.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vantrexzq {

namespace {

const char* const kBadSubscript = "invalid vector subscript";

template <typename T>
const T& checkedAt(const std::vector<T>& list, int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw std::out_of_range(kBadSubscript);
    return list[static_cast<std::size_t>(index)];
}

int indexOfName(const std::vector<std::string>& names, const std::string& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

bool writeName(FileAbstract& file, const std::string& name)
{
    const bool ok = file.writeInt32(static_cast<std::int32_t>(name.size()));
    return (name.empty() || file.writeBytes(name.data(), name.size())) && ok;
}

// A name of minLength..maxLength bytes, trimmed as the index files keep
// names; false for another length or a short read.
bool readName(FileAbstract& file, int minLength, int maxLength, std::string& name)
{
    if (file.remainingBytes() < 4)
        return false;
    const std::int32_t length = file.readInt32();
    if (length < minLength || length > maxLength)
        return false;
    std::string text(static_cast<std::size_t>(length), '\0');
    if (length > 0 && !file.readBytes(text.data(), text.size()))
        return false;
    text.resize(std::strlen(text.c_str()));
    trimCString(text);
    name = text;
    return true;
}

// count records of at least minBytes each fit in the rest of the file.
bool countFits(const FileAbstract& file, int count, std::int64_t minBytes)
{
    return count >= 0 && file.fitsInRemaining(count, minBytes);
}

} // namespace

// ---- SolutionFileData ------------------------------------------------------------

SolutionFileData::SolutionFileData() = default;

SolutionFileData::~SolutionFileData() = default;

int SolutionFileData::stepCount() const
{
    return 0;
}

void SolutionFileData::stepTime(int, double&, double&) const {}

int SolutionFileData::timeStepCount(bool) const
{
    return stepCount();
}

const std::string& SolutionFileData::gridName(int index) const
{
    return checkedAt(gridNames, index);
}

const std::string& SolutionFileData::variableName(int index) const
{
    return checkedAt(variableNames_, index);
}

const std::string& SolutionFileData::wellName(int index) const
{
    return checkedAt(wellNames, index);
}

const std::string& SolutionFileData::nncVariableName(int index) const
{
    return checkedAt(nncNames, index);
}

int SolutionFileData::findGrid(const std::string& name) const
{
    return indexOfName(gridNames, name);
}

int SolutionFileData::findVariable(const std::string& name) const
{
    return indexOfName(variableNames_, name);
}

int SolutionFileData::findWell(const std::string& name) const
{
    return indexOfName(wellNames, name);
}

int SolutionFileData::findGridCells(const std::string& name, std::int32_t& active, std::int32_t& cells) const
{
    const int index = findGrid(name);
    if (index >= 0) {
        active = gridActiveCells[static_cast<std::size_t>(index)];
        cells = gridCells[static_cast<std::size_t>(index)];
    }
    return index;
}

void SolutionFileData::wellSummary(int& count, int& largestConnectionCount) const
{
    count = wellCount();
    largestConnectionCount = largestConnections;
}

void SolutionFileData::wellData(int index, std::int32_t& i, std::int32_t& j, std::int32_t& k,
                                std::int32_t& grid) const
{
    const WellRecord& well = checkedAt(wells, index);
    i = well.i;
    j = well.j;
    k = well.k;
    grid = well.grid;
}

void SolutionFileData::variableRange(int index, double& minimum, double& maximum, double& lowerExcursion,
                                     double& upperExcursion) const
{
    const VariableRecord& record = checkedAt(variables, index);
    minimum = record.minimum;
    maximum = record.maximum;
    lowerExcursion = record.lowerExcursion;
    upperExcursion = record.upperExcursion;
}

void SolutionFileData::nncVariableRange(int index, double& minimum, double& maximum) const
{
    checkedAt(nncNames, index);
    minimum = nncRanges[2 * static_cast<std::size_t>(index)];
    maximum = nncRanges[2 * static_cast<std::size_t>(index) + 1];
}

int SolutionFileData::addGrid(const std::string& name, std::int32_t nx, std::int32_t ny, std::int32_t nz,
                              std::int32_t active)
{
    const int known = findGrid(name);
    if (known >= 0)
        return known;
    gridNames.push_back(name);
    dimensions.insert(dimensions.end(), {nx, ny, nz});
    gridCells.push_back(static_cast<std::int32_t>(std::int64_t(nx) * ny * nz));
    gridActiveCells.push_back(active);
    return gridCount() - 1;
}

int SolutionFileData::addVariableRange(const std::string& name, double minimum, double maximum)
{
    int index = findVariable(name);
    if (index < 0) {
        variableNames_.push_back(name);
        variables.push_back(VariableRecord{minimum, maximum, 0.0, 0.0});
        index = variableCount() - 1;
    }
    VariableRecord& record = variables[static_cast<std::size_t>(index)];
    const double m = record.minimum;
    const double M = record.maximum;
    record.minimum = std::min(minimum, m);
    record.maximum = std::max(maximum, M);
    if (m < kEmptyRangeMinimum) {
        const double dM = maximum - M;
        if (dM > 0.0)
            record.upperExcursion += dM;
        else
            record.lowerExcursion = std::min(dM, record.lowerExcursion);
        const double dm = minimum - m;
        if (dm < 0.0)
            record.lowerExcursion += dm;
        else
            record.upperExcursion = std::max(dm, record.upperExcursion);
    }
    return index;
}

int SolutionFileData::addNncVariableRange(const std::string& name, double minimum, double maximum)
{
    int index = indexOfName(nncNames, name);
    if (index < 0) {
        nncNames.push_back(name);
        nncRanges.insert(nncRanges.end(), {minimum, maximum});
        index = nncVariableCount() - 1;
    }
    double& low = nncRanges[2 * static_cast<std::size_t>(index)];
    double& high = nncRanges[2 * static_cast<std::size_t>(index) + 1];
    low = std::min(low, minimum);
    high = std::max(high, maximum);
    return index;
}

int SolutionFileData::addWell(const std::string& name, std::int32_t i, std::int32_t j, std::int32_t k,
                              std::int32_t grid)
{
    const int known = findWell(name);
    if (known >= 0)
        return known;
    wellNames.push_back(name);
    wells.push_back(WellRecord{i, j, k, grid});
    return wellCount() - 1;
}

void SolutionFileData::setWellData(int index, std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t grid)
{
    checkedAt(wells, index);
    wells[static_cast<std::size_t>(index)] = WellRecord{i, j, k, grid};
}

void SolutionFileData::noteWellConnections(int count)
{
    largestConnections = std::max(largestConnections, count);
}

void SolutionFileData::clearGrids()
{
    gridNames.clear();
    unnamedGridCount = 0;
    dimensions.clear();
    gridCells.clear();
    gridActiveCells.clear();
}

void SolutionFileData::clearWells()
{
    wellNames.clear();
    wells.clear();
    largestConnections = 0;
}

void SolutionFileData::clearVariables()
{
    variableNames_.clear();
    variables.clear();
    nncNames.clear();
    nncRanges.clear();
}

std::shared_ptr<FileAbstract> SolutionFileData::openIndexFile(const std::string& path, std::int32_t magic)
{
    auto file = std::make_shared<FileAbstract>(ByteOrderBigEndian, false);
    if (!file->open(path, "rb"))
        return nullptr;
    for (int order : {int(ByteOrderBigEndian), int(ByteOrderLittleEndian)}) {
        file->setByteOrder(order);
        file->rewind();
        if (file->remainingBytes() >= 4 && file->readInt32() == magic) {
            file->rewind();
            return file;
        }
    }
    file->close();
    return nullptr;
}

bool SolutionFileData::writeGrids(FileAbstract& file) const
{
    bool ok = true;
    for (std::size_t g = 0; g < gridNames.size(); ++g) {
        ok = writeName(file, gridNames[g]) && ok;
        ok = file.writeInt32Array(&dimensions[3 * g], 3) && ok;
    }
    return ok;
}

bool SolutionFileData::writeVariables(FileAbstract& file) const
{
    bool ok = true;
    for (std::size_t v = 0; v < variables.size(); ++v) {
        const VariableRecord& r = variables[v];
        const double values[4] = {r.minimum, r.maximum, r.lowerExcursion, r.upperExcursion};
        ok = writeName(file, variableNames_[v]) && ok;
        ok = file.writeDoubleArray(values, 4) && ok;
    }
    return ok;
}

bool SolutionFileData::writeNncVariables(FileAbstract& file) const
{
    bool ok = true;
    for (std::size_t v = 0; v < nncNames.size(); ++v) {
        ok = writeName(file, nncNames[v]) && ok;
        ok = file.writeDoubleArray(&nncRanges[2 * v], 2) && ok;
    }
    return ok;
}

bool SolutionFileData::writeWells(FileAbstract& file) const
{
    bool ok = true;
    for (std::size_t w = 0; w < wells.size(); ++w) {
        const WellRecord& r = wells[w];
        const std::int32_t values[4] = {r.i, r.j, r.k, r.grid};
        ok = writeName(file, wellNames[w]) && ok;
        ok = file.writeInt32Array(values, 4) && ok;
    }
    return ok;
}

bool SolutionFileData::readGrids(FileAbstract& file, int count)
{
    clearGrids();
    if (count == 0 || !countFits(file, count, 16))
        return false;
    gridNames.reserve(static_cast<std::size_t>(count));
    for (int g = 0; g < count; ++g) {
        std::string name;
        std::int32_t values[3];
        if (!readName(file, 0, 99, name) || !file.readInt32Array(values, 3))
            return false;
        gridNames.push_back(name);
        dimensions.insert(dimensions.end(), values, values + 3);
        gridCells.push_back(0);
        gridActiveCells.push_back(0);
    }
    return true;
}

bool SolutionFileData::readVariables(FileAbstract& file, int count)
{
    variableNames_.clear();
    variables.clear();
    if (!countFits(file, count, 4 + 1 + 32))
        return false;
    variables.reserve(static_cast<std::size_t>(count));
    for (int v = 0; v < count; ++v) {
        std::string name;
        double values[4];
        if (!readName(file, 1, 63, name) || !file.readDoubleArray(values, 4))
            return false;
        variableNames_.push_back(name);
        variables.push_back(VariableRecord{values[0], values[1], values[2], values[3]});
    }
    return true;
}

bool SolutionFileData::readNncVariables(FileAbstract& file, int count)
{
    nncNames.clear();
    nncRanges.clear();
    if (!countFits(file, count, 4 + 1 + 16))
        return false;
    for (int v = 0; v < count; ++v) {
        std::string name;
        double values[2];
        if (!readName(file, 1, 63, name) || !file.readDoubleArray(values, 2))
            return false;
        nncNames.push_back(name);
        nncRanges.insert(nncRanges.end(), values, values + 2);
    }
    return true;
}

bool SolutionFileData::readWells(FileAbstract& file, int count)
{
    clearWells();
    if (!countFits(file, count, 4 + 1 + 16))
        return false;
    for (int w = 0; w < count; ++w) {
        std::string name;
        std::int32_t values[4];
        if (!readName(file, 1, 63, name) || !file.readInt32Array(values, 4))
            return false;
        wellNames.push_back(name);
        wells.push_back(WellRecord{values[0], values[1], values[2], values[3]});
    }
    return true;
}

// ---- SolutionFileMap --------------------------------------------------------------

SolutionFileMap::SolutionFileMap() = default;

SolutionFileMap::~SolutionFileMap() = default;

int SolutionFileMap::stepCount() const
{
    return static_cast<int>(steps.size());
}

void SolutionFileMap::stepTime(int step, double& time, double& julianDay) const
{
    const MapGrids& map = *checkedAt(steps, step);
    time = map.getStepTime();
    julianDay = map.getStepDate();
}

MapGrids& SolutionFileMap::addStep()
{
    steps.push_back(std::make_unique<MapGrids>());
    return *steps.back();
}

MapGrids& SolutionFileMap::step(int index)
{
    return *checkedAt(steps, index);
}

void SolutionFileMap::clearSteps()
{
    steps.clear();
}

void SolutionFileMap::clearStepData()
{
    clearSteps();
    clearVariables();
    clearWells();
}

void SolutionFileMap::clearAll()
{
    clearStepData();
    clearGrids();
}

bool SolutionFileMap::arrayPosition(int step, int grid, int variable, int& source, std::uint64_t& position) const
{
    const MapGrids& map = *checkedAt(steps, step);
    source = map.getStepNumber();
    return map.getPosition(grid, variable, position);
}

bool SolutionFileMap::nncArrayPosition(int grid, int nncVariable, std::uint64_t& position) const
{
    return checkedAt(steps, 0)->getSecondPosition(grid, nncVariable, position);
}

int SolutionFileMap::stepPosition(int step, std::uint64_t& position, int& source) const
{
    position = 0;
    source = 0;
    if (step < 0 || static_cast<std::size_t>(step) >= steps.size())
        return -1;
    position = steps[static_cast<std::size_t>(step)]->getStepPosition();
    source = steps[static_cast<std::size_t>(step)]->getStepNumber();
    return 0;
}

bool SolutionFileMap::wellPosition(int step, int grid, int& source, std::uint64_t& position) const
{
    const MapGrids& map = *checkedAt(steps, step);
    source = map.getStepNumber();
    position = map.getFirstPosition(grid);
    return true;
}

void SolutionFileMap::gridPresenceMask(int step, int count, std::uint32_t* bits)
{
    MapGrids& map = *checkedAt(steps, step);
    for (int grid = 0; grid < count; ++grid) {
        const std::uint32_t bit = 1u << (grid % 32);
        if (map.getGridCode(grid) < 0)
            bits[grid / 32] &= ~bit;
        else
            bits[grid / 32] |= bit;
    }
}

bool SolutionFileMap::writeSteps(FileAbstract& file) const
{
    bool ok = true;
    for (const auto& map : steps)
        ok = map->write(file, gridCount(), variableCount(), nncVariableCount()) && ok;
    return ok;
}

bool SolutionFileMap::readSteps(FileAbstract& file, int count)
{
    const double stepBytes = 28.0 + 8.0 * gridCount() * (2.0 + variableCount() + nncVariableCount());
    if (count < 1 || double(count) * stepBytes > double(file.remainingBytes()))
        return false;
    for (int n = 0; n < count; ++n)
        if (!addStep().read(file, gridCount(), variableCount(), nncVariableCount()))
            return false;
    return true;
}

// ---- SolutionFileMapSparse ------------------------------------------------------

SolutionFileMapSparse::SolutionFileMapSparse() = default;

SolutionFileMapSparse::~SolutionFileMapSparse() = default;

void SolutionFileMapSparse::stepTime(int step, double& time, double& julianDay) const
{
    if (!table)
        return;
    if (step < 0 || step >= table->getRowCount())
        throw std::out_of_range(kBadSubscript);
    table->getStepValues(step, julianDay, time);
}

MapVexZqGrids& SolutionFileMapSparse::createStepTable(int variables, int grids, int stepsInTable)
{
    table = std::make_unique<MapVexZqGrids>(variables, grids, stepsInTable);
    return *table;
}

bool SolutionFileMapSparse::arrayPosition(int step, int grid, int variable, int& source, std::uint64_t& position)
{
    if (!table || variable < 0 || variable >= table->getColumnCount() || step < 0 || step >= table->getRowCount())
        return false;
    const VexMap* map = table->getMap(variable, step);
    if (map->getRow() != step || map->getColumn() != variable)
        return false;
    if (grid < 0 || static_cast<std::uint64_t>(grid) >= map->getEntryCount())
        throw std::out_of_range(kBadSubscript);
    position = map->getPosition(static_cast<std::uint64_t>(grid));
    source = map->getStepNumber();
    return true;
}

bool SolutionFileMapSparse::nncArrayPosition(int, int, std::uint64_t&) const
{
    return false;
}

void SolutionFileMapSparse::clearSteps()
{
    table.reset();
    sparseStepCount = 0;
}

void SolutionFileMapSparse::clearStepData()
{
    clearSteps();
    clearVariables();
    clearWells();
}

void SolutionFileMapSparse::clearAll()
{
    clearStepData();
    clearGrids();
}

bool SolutionFileMapSparse::writeSteps(FileAbstract& file)
{
    return !table || table->write(file);
}

bool SolutionFileMapSparse::readSteps(FileAbstract& file)
{
    return table && table->read(file);
}

// ---- GRDECL property maps ---------------------------------------------------------

GrdEclMap::GrdEclMap(std::uint64_t entryCount)
    : tags(static_cast<std::size_t>(entryCount), -1), values(static_cast<std::size_t>(entryCount), 0)
{
}

GrdEclMap::~GrdEclMap() = default;

void GrdEclMap::set(std::uint64_t index, std::int32_t tag, std::uint64_t value)
{
    tags.at(static_cast<std::size_t>(index)) = tag;
    values.at(static_cast<std::size_t>(index)) = value;
}

bool GrdEclMap::get(std::int64_t index, std::int32_t& tag, std::uint64_t& value) const
{
    if (index < 0 || static_cast<std::uint64_t>(index) >= tags.size())
        return false;
    tag = tags[static_cast<std::size_t>(index)];
    value = values[static_cast<std::size_t>(index)];
    return tag >= 0;
}

bool GrdEclMap::write(FileAbstract& file) const
{
    const bool ok = file.writeInt32Array(tags.data(), tags.size());
    return file.writeInt64Array(reinterpret_cast<const std::int64_t*>(values.data()), values.size()) && ok;
}

bool GrdEclMap::read(FileAbstract& file)
{
    return file.readInt32Array(tags.data(), tags.size())
           && file.readInt64Array(reinterpret_cast<std::int64_t*>(values.data()), values.size());
}

MapGrdEclGrids::MapGrdEclGrids(std::int64_t grids) : gridCount(std::max<std::int64_t>(grids, 0)) {}

MapGrdEclGrids::~MapGrdEclGrids() = default;

GrdEclMap& MapGrdEclGrids::getOrAppend(std::uint64_t index)
{
    if (index < maps.size())
        return *maps[static_cast<std::size_t>(index)];
    maps.push_back(std::make_unique<GrdEclMap>(static_cast<std::uint64_t>(gridCount)));
    return *maps.back();
}

GrdEclMap* MapGrdEclGrids::get(int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < maps.size() ? maps[static_cast<std::size_t>(index)].get()
                                                                        : nullptr;
}

bool MapGrdEclGrids::lookup(int mapIndex, std::int64_t grid, std::int32_t& fileIndex, std::uint64_t& offset) const
{
    if (mapIndex < 0 || static_cast<std::size_t>(mapIndex) >= maps.size() || grid < 0 || grid >= gridCount)
        return false;
    return maps[static_cast<std::size_t>(mapIndex)]->get(grid, fileIndex, offset);
}

SolutionFileMapGrdEcl::SolutionFileMapGrdEcl()
{
    markInitial();
}

SolutionFileMapGrdEcl::~SolutionFileMapGrdEcl() = default;

MapGrdEclGrids& SolutionFileMapGrdEcl::createGridMaps(std::int64_t gridCount)
{
    maps = std::make_unique<MapGrdEclGrids>(gridCount);
    return *maps;
}

bool SolutionFileMapGrdEcl::locate(int grid, int variable, std::string& path, std::uint64_t& offset) const
{
    path.clear();
    offset = 0;
    if (!maps || variable < 0 || static_cast<std::uint64_t>(variable) >= maps->count())
        return false;
    std::int32_t fileIndex = -1;
    std::uint64_t stored = 0;
    if (!maps->lookup(variable, grid, fileIndex, stored) || static_cast<std::size_t>(fileIndex) >= files.size())
        return false;
    path = folder + files[static_cast<std::size_t>(fileIndex)];
    offset = stored;
    return true;
}

void SolutionFileMapGrdEcl::clearAll()
{
    maps.reset();
    clearGrids();
    clearVariables();
}

void SolutionFileMapGrdEcl::clearFiles()
{
    clearVariables();
    files.clear();
}

bool SolutionFileMapGrdEcl::writeGridMaps(FileAbstract& file) const
{
    const std::uint64_t count = maps ? maps->count() : 0;
    bool ok = file.writeInt32(static_cast<std::int32_t>(count));
    for (std::uint64_t m = 0; m < count; ++m) {
        ok = const_cast<MapGrdEclGrids&>(*maps).getOrAppend(m).write(file) && ok;
    }
    return ok;
}

bool SolutionFileMapGrdEcl::readGridMaps(FileAbstract& file)
{
    if (!maps || file.remainingBytes() < 4)
        return false;
    const std::int32_t count = file.readInt32();
    if (count < 0 || !file.fitsInRemaining(count, 12 * maps->getGridCount()))
        return false;
    for (std::int32_t m = 0; m < count; ++m) {
        if (!maps->getOrAppend(static_cast<std::uint64_t>(m)).read(file))
            return false;
    }
    return true;
}

} // namespace vantrexzq
