#include <zqgridreaders/SensorIndex.h>

#include <zqgridreaders/SensorMapFile.h>

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/SolutionRecordMaps.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

namespace vantrexzq {

namespace {

const char* const kGeometryArrays[] = {"DELX", "DELY", "H", "DEPTH", "PV"};
const char* const kSaturationArrays[] = {"SW", "SO"};

bool isLabel(const std::string& label, const char* name)
{
    return equalsIgnoreCase(label, name);
}

// The map file's header and grid: -1 when the index is to stay empty (an
// invalid header or no cells), else the code of the header read with the
// grid added.
int startBuild(FileSensorGrid& map, FileSensorIndex& index, SensorMapHeader& header)
{
    setLoadCancelled(false);
    map.rewind();
    const int result = map.readHeader(header);
    if (!header.isValid() || header.cellCount < 1)
        return -1;
    if (result != FileFortran::Success)
        return result;
    index.setDualPorosity(header.dualPorosity);
    index.setRadial(false);
    index.addGrid("GLOBAL", header.ni, header.nj, header.layerCount(), header.activeCount);
    return FileFortran::Success;
}

// Scans one array at the current position for its range and records it as
// the variable's array of grid 0 in the step.
int indexArray(FileSensorGrid& map, SolutionFileMap& index, MapGrids& step, const std::string& name,
               std::int32_t cellCount)
{
    const std::int64_t position = map.tell();
    double minimum = 0.0;
    double maximum = 0.0;
    const int result = map.readDoubleRange(cellCount, minimum, maximum);
    if (result == FileFortran::Success)
        step.setPosition(0, index.addVariableRange(name, minimum, maximum), static_cast<std::uint64_t>(position));
    return result;
}

// A section header could not be read: the regular end of the map file when
// nothing of it was left, else a broken file.
bool atEndOfMap(FileSensorGrid& map)
{
    return map.file()->remainingBytes() == 0;
}

} // namespace

FileSensorIndex::FileSensorIndex(bool initial)
{
    if (initial)
        markInitial();
}

FileSensorIndex::~FileSensorIndex() = default;

int FileSensorIndex::buildRestartIndex(FileSensorGrid& map)
{
    SensorMapHeader header;
    const int start = startBuild(map, *this, header);
    if (start != FileFortran::Success)
        return start < 0 ? 0 : start;
    if (map.skipCellArrays(header) != FileFortran::Success)
        return 2;
    const int faults = map.skipFaults();
    if (faults == FileSensorGrid::NoFaultSection)
        return 0;
    if (faults != FileFortran::Success)
        return 2;

    std::vector<std::string> wellNames;
    std::vector<std::int32_t> wellCells;
    std::int32_t largestCompletions = 0;
    std::int32_t lastStep = -1;
    int result = 0;
    while (result == 0) {
        if (atEndOfMap(map))
            break;
        std::string label;
        double time = 0.0;
        std::int32_t step = 0, day = 0, month = 0, year = 0;
        if (map.readSectionHeader(label, time, step, day, month, year) != FileFortran::Success) {
            result = 2;
            break;
        }
        map.file()->updateReadProgress();
        if (isLoadCancelled())
            return 13;
        if (step > 0 && step > lastStep) {
            MapGrids& entry = addStep();
            entry.setStepInfo(time, sensorJulianDay(day, month, year), static_cast<std::uint64_t>(map.tell()), 0);
            entry.setGridCode(0, 1);
            lastStep = step;
        } else if (step < lastStep) {
            result = 2;
            break;
        }
        if (step > 0) {
            MapGrids& entry = this->step(stepCount() - 1);
            if (isLabel(label, "WELL")) {
                entry.setFirstPosition(0, static_cast<std::uint64_t>(map.tell()));
                if (map.readWellList(wellNames, wellCells, largestCompletions) != 0)
                    break;
            } else if (isLabel(label, "SAT")) {
                for (const char* name : kSaturationArrays)
                    result = indexArray(map, *this, entry, name, header.cellCount);
            } else {
                result = indexArray(map, *this, entry, label, header.cellCount);
            }
        } else if (isLabel(label, "SAT")) {
            result = map.skipRecords(8, header.cellCount);
            if (result == 0)
                result = map.skipRecords(8, header.cellCount);
        } else if (isLabel(label, "WELL")) {
            result = map.skipWells();
        } else {
            result = map.skipRecords(8, header.cellCount);
        }
        if (result != 0)
            result = 2;
    }
    clearWells();
    for (std::size_t w = 0; w < wellNames.size(); ++w)
        addWell(wellNames[w], wellCells[4 * w], wellCells[4 * w + 1], wellCells[4 * w + 2], 0);
    noteWellConnections(largestCompletions);
    return result;
}

int FileSensorIndex::buildInitialIndex(FileSensorGrid& map, const FileSensorIndex& restart)
{
    SensorMapHeader header;
    const int start = startBuild(map, *this, header);
    if (start != FileFortran::Success)
        return start < 0 ? 0 : start;
    MapGrids& entry = addStep();
    entry.setStepInfo(0.0, 1900.0, 0, 0);
    if (map.skipRecords(4, header.cellCount) != FileFortran::Success)
        return 2;
    for (const char* name : kGeometryArrays) {
        if (indexArray(map, *this, entry, name, header.cellCount) != FileFortran::Success)
            return 2;
    }
    if (map.skipFaults() != FileFortran::Success)
        return 0;
    const auto known = [&](const std::string& name) {
        return findVariable(name) >= 0 || restart.findVariable(name) >= 0;
    };
    while (true) {
        if (atEndOfMap(map))
            return 0;
        std::string label;
        double time = 0.0;
        std::int32_t step = 0, day = 0, month = 0, year = 0;
        if (map.readSectionHeader(label, time, step, day, month, year) != FileFortran::Success)
            return 2;
        map.file()->updateReadProgress();
        if (isLoadCancelled())
            return 13;
        if (step > 0)
            return 0;
        int result = 0;
        if (isLabel(label, "WELL")) {
            result = map.skipWells();
        } else if (isLabel(label, "SAT")) {
            for (const char* name : kSaturationArrays) {
                if (restart.findVariable(name) >= 0) {
                    result = map.skipRecords(8, header.cellCount);
                } else {
                    result = indexArray(map, *this, this->step(0), name, header.cellCount);
                }
                if (result != 0)
                    break;
            }
        } else if (known(label)) {
            result = map.skipRecords(8, header.cellCount);
        } else {
            result = indexArray(map, *this, this->step(0), label, header.cellCount);
        }
        if (result != 0)
            return 2;
    }
}

std::string FileSensorIndex::indexFileName(const std::string& mapPath) const
{
    return derivedFileLocation(replaceExtension(mapPath, isInitial() ? "zqmap71i" : "zqmap71r"));
}

bool FileSensorIndex::loadIfCurrent(const std::string& mapPath)
{
    const std::string path = indexFileName(mapPath);
    if (!fileExists(path) || !isUpToDate(path, mapPath))
        return false;
    return readIndexFile(path);
}

bool FileSensorIndex::readIndexFile(const std::string& path)
{
    clearAll();
    const std::shared_ptr<FileAbstract> file = openIndexFile(path, kMagic);
    if (!file)
        return false;
    std::int32_t words[7] = {0, 0, 0, 0, 0, 0, 0};
    if (!file->readInt32Array(words, 7))
        return false;
    const int grids = words[2];
    const int variables = words[3];
    const int steps = words[4];
    const int wells = words[5];
    bool complete = readGrids(*file, grids) && readVariables(*file, variables);
    if (complete && steps > 0)
        complete = readSteps(*file, steps);
    complete = complete && readWells(*file, wells);
    if (complete)
        noteWellConnections(words[6]);
    else
        clearAll();
    return complete;
}

int FileSensorIndex::writeIndexFile(const std::string& mapPath) const
{
    const std::string path = indexFileName(mapPath);
    FileAbstract file;
    if (!file.openReplacing(path)) {
        setUnwritableFileName(path);
        return 18;
    }
    int wells = 0;
    int largest = 0;
    wellSummary(wells, largest);
    const std::int32_t words[7] = {kMagic, 1, gridCount(), variableCount(), stepCount(), wells, largest};
    file.writeInt32Array(words, 7);
    writeGrids(file);
    writeVariables(file);
    writeSteps(file);
    writeWells(file);
    if (!file.commit()) {
        setUnwritableFileName(path);
        return 18;
    }
    return 0;
}

bool FileSensorIndex::isIndexFile(const std::string& path)
{
    return openIndexFile(path, kMagic) != nullptr;
}

int FileSensorIndex::loadOrBuild(FileSensorGrid& map, const FileSensorIndex* restart)
{
    clearAll();
    const std::string& mapPath = map.getFileName();
    if (loadIfCurrent(mapPath))
        return 0;
    clearAll();
    int result = 0;
    if (isInitial()) {
        const FileSensorIndex empty(false);
        result = buildInitialIndex(map, restart ? *restart : empty);
    } else {
        result = buildRestartIndex(map);
    }
    return result == 0 ? writeIndexFile(mapPath) : result;
}

} // namespace vantrexzq
