#include <zqgridreaders/SensorGrid.h>

#include <zqgridreaders/SensorIndex.h>
#include <zqgridreaders/SensorMapFile.h>

#include <zqgrid/FaultData.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridLoaderFactory.h>
#include <zqgrid/WellStates.h>

#include <zqcore/Messages.h>
#include <zqcore/Services.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <cmath>
#include <limits>

namespace vantrexzq {

namespace {

constexpr float kMissing = std::numeric_limits<float>::quiet_NaN();

bool isReadingProject()
{
    const ProjectDataInterface* project = Service<ProjectDataInterface>::find();
    return project && project->isReadingProject();
}

// The node cells of the wells, looked up in the grid's geometry.
void resolveWellCells(OpGrid& grid, WellStates& states)
{
    GridGeometry* geometry = grid.getGeometry(0);
    if (!geometry)
        return;
    std::int32_t ni = 0, nj = 0, nk = 0;
    geometry->getDimensions(ni, nj, nk);
    for (const auto& well : states.wells()) {
        for (const auto& node : well->getNodes()) {
            const std::int32_t i = node->getI(), j = node->getJ(), k = node->getK();
            if (i >= 1 && i <= ni && j >= 1 && j <= nj && k >= 1 && k <= nk)
                node->setCellHandle(geometry->getCell(i, j, k));
        }
    }
}

} // namespace

SensorGrid::SensorGrid() = default;

SensorGrid::~SensorGrid() = default;

int SensorGrid::loadGrid(const GridLoadOptions& options)
{
    nodeToleranceXY = options.xyTolerance;
    nodeToleranceZ = options.zTolerance;
    int result = 0;
    if (!options.reload)
        result = fileExists(options.path) ? loadGridFile(options, options.cornerPointMode) : 1;
    if (result == 0 && !options.files.empty() && fileExists(options.files.front()))
        return loadSolutionFile(options.files.front(), options.deltaPass);
    return result;
}

std::string SensorGrid::getFileName2() const
{
    return fileNames[1];
}

int SensorGrid::loadGridFile(const GridLoadOptions& options, int mergeMode)
{
    setLoadCancelled(false);
    std::string map = replaceExtension(options.path, "zqgrid");
    int result = 0;
    if (!resolveSensorMapFile(map)) {
        result = 1;
    } else {
        bool rebuild = false;
        if (!checkPreprocessedGrid(map, false, mergeMode, rebuild, "zqgrid"))
            result = 13;
        if (result == 0) {
            releaseGeometry();
            faultData.reset();
            if (rebuild) {
                setLoadCancelled(false);
                result = buildCache(map, mergeMode);
                debugTrace(result == 0 ? "Successfully created ZQGRID file \n" : "Unable to save ZQGRID file \n");
            }
        }
        if (result == 0)
            result = loadPreprocessedGrid(getPreprocessedGridFileName(map));
        if (result == 0) {
            fileNames[0] = map;
            setDepthMode(1);
        }
    }
    setSaturationNames("SO", "SW", "SG", "");
    return result;
}

int SensorGrid::loadSolutionFile(const std::string& path, bool comparison)
{
    std::string resolved = path;
    if (!resolveSensorMapFile(resolved))
        return 1;
    if (const int result = indexSolutionFile(resolved, comparison))
        return result;
    fileNames[1] = resolved;
    std::string message;
    if (readFaultFile(resolved, message) != 0 && !message.empty() && !isReadingProject())
        showMessageBox(message, MessageWarning);
    return 0;
}

int SensorGrid::indexSolutionFile(const std::string& path, bool comparison)
{
    auto restart = std::make_shared<FileSensorIndex>(false);
    auto initial = std::make_shared<FileSensorIndex>(true);
    setLoadCancelled(false);
    FileSensorGrid map;
    int result = map.open(path, true);
    if (result == 0)
        result = restart->loadOrBuild(map, nullptr);
    if (result == 0)
        result = initial->loadOrBuild(map, restart.get());
    const int byteOrder = map.getByteOrder();
    map.close();
    if (result == 0 && isLoadCancelled())
        result = 13;
    if (result != 0)
        return result;

    if (restart->gridCount() != geometryCount)
        return 19;
    const std::vector<std::int32_t>& dimensions = restart->gridDimensions();
    for (int g = 0; g < geometryCount; ++g) {
        const GridGeometry* geometry = getGeometry(g);
        if (!geometry || dimensions.size() < 3 * std::size_t(g) + 3
            || dimensions[3 * std::size_t(g)] != geometry->getDimension(1)
            || dimensions[3 * std::size_t(g) + 1] != geometry->getDimension(2))
            return 19;
    }

    if (!comparison) {
        mapPath = path;
        mapByteOrder = byteOrder;
        initialIndex = initial;
        restartIndex = restart;
        clearStaticVariables();
        clearDynamicVariables();
        clearTimeSteps();
        clearSimWells();
        currentStep = -1;
        registerStaticVariables(*initial, false);
        registerTimeSteps(*restart, false);
        registerVariables(*restart, false);
    } else {
        comparisonMapPath = path;
        comparisonByteOrder = byteOrder;
        comparisonInitialIndex = initial;
        comparisonRestartIndex = restart;
        clearMatchedSource();
        registerStaticVariables(*initial, true);
        registerVariables(*restart, true);
        registerTimeSteps(*restart, true);
    }
    for (int w = 0; w < restart->wellCount(); ++w) {
        std::int32_t i = 0, j = 0, k = 0, grid = 0;
        restart->wellData(w, i, j, k, grid);
        addSimWell(restart->wellName(w), i, j, k, grid);
    }
    return 0;
}

int SensorGrid::readFaultFile(const std::string& path, std::string& message)
{
    FileSensorGrid map;
    if (const int result = map.open(path, false))
        return result;
    return map.readFaults(*getFaultData(), message) ? 0 : 2;
}

int SensorGrid::readIndexedValues(const FileSensorIndex* index, int step, int geometry, int fileVariable,
                                  int porosity, std::vector<float>& values)
{
    values.clear();
    const GridGeometry* grid = getGeometry(geometry);
    if (!index || !grid || step < 0 || step >= index->stepCount() || geometry >= index->gridCount())
        return 0;
    int source = 0;
    std::uint64_t position = 0;
    if (!index->arrayPosition(step, geometry, fileVariable, source, position) || position == 0)
        return 0;
    FileSensorGrid map;
    if (map.reopenAt(mapPath, static_cast<std::int64_t>(position), mapByteOrder) != 0)
        return 0;
    const std::int64_t cells = grid->getCellSlotCount();
    std::int64_t stored = 0;
    if (dualPorosity && porosity != 3) {
        values.resize(static_cast<std::size_t>(cells));
        stored = map.readPorosityValues(values.data(), cells, porosity);
    } else {
        const std::int64_t count = dualPorosity ? 2 * cells : cells;
        values.resize(static_cast<std::size_t>(count));
        stored = map.readValues(values.data(), count);
    }
    // A short array is reported by its count, never padded.
    values.resize(static_cast<std::size_t>(stored));
    return static_cast<int>(stored);
}

float SensorGrid::readIndexedValue(const FileSensorIndex* index, int step, int geometry, int i, int j, int k,
                                   int fileVariable, int porosity)
{
    GridGeometry* grid = getGeometry(geometry);
    if (!index || !grid || step < 0 || step >= index->stepCount() || geometry >= index->gridCount())
        return kMissing;
    std::int32_t ni = 0, nj = 0, nk = 0;
    grid->getDimensions(ni, nj, nk);
    std::int64_t cell = i + std::int64_t(j - 1) * ni + std::int64_t(k - 1) * ni * nj;
    if (cell <= 0 || i < 1 || i > ni || j < 1 || j > nj || k < 1 || k > nk)
        return kMissing;
    if (dualPorosity && porosity == 2)
        cell += grid->getCellSlotCount();
    int source = 0;
    std::uint64_t position = 0;
    if (!index->arrayPosition(step, geometry, fileVariable, source, position) || position == 0)
        return kMissing;
    FileSensorGrid map;
    double value = 0.0;
    if (map.reopenAt(mapPath, 0, mapByteOrder) != 0
        || map.readDoubleRecordsAt(static_cast<std::int64_t>(position), cell - 1, 1, &value) != 0)
        return kMissing;
    return static_cast<float>(value);
}

int SensorGrid::readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values)
{
    return readIndexedValues(initialIndex.get(), 0, geometry, fileVariable, porosity, values);
}

int SensorGrid::readDynamicValues(int step, int geometry, int fileVariable, int porosity,
                                  std::vector<float>& values)
{
    return readIndexedValues(restartIndex.get(), step, geometry, fileVariable, porosity, values);
}

int SensorGrid::readValues35(int, int, std::vector<float>& values)
{
    values.clear();
    return 0;
}

float SensorGrid::getCellValue(int step, int geometry, int i, int j, int k, int fileVariable, int porosity)
{
    return readIndexedValue(restartIndex.get(), step, geometry, i, j, k, fileVariable, porosity);
}

float SensorGrid::getCellValue2(int geometry, int i, int j, int k, int fileVariable)
{
    return readIndexedValue(initialIndex.get(), 0, geometry, i, j, k, fileVariable, 1);
}

void SensorGrid::loadTimeStep(int) {}

bool SensorGrid::loadWellStates(int step, const std::shared_ptr<WellStates>& states)
{
    if (!restartIndex || !states || restartIndex->wellCount() == 0 || step < 0 || step >= restartIndex->stepCount())
        return false;
    int source = 0;
    std::uint64_t position = 0;
    restartIndex->wellPosition(step, 0, source, position);
    // A step without a well section has no wells.
    if (position == 0)
        return false;
    FileSensorGrid map;
    if (map.reopenAt(mapPath, static_cast<std::int64_t>(position), mapByteOrder) != 0)
        return false;
    std::int32_t wells = 0;
    if (map.readIntRecords(1, &wells) != 0)
        return false;
    const GridGeometry* grid = getGeometry(0);
    const std::int32_t layers = grid ? grid->getDimension(3) : 0;
    bool taken = false;
    for (std::int32_t w = 0; w < wells; ++w) {
        std::string name;
        std::int32_t code = 0;
        std::int32_t completions = 0;
        if (map.readWellHeader(name, code, completions) != 0 || completions < 0)
            break;
        if (restartIndex->findWell(name) < 0) {
            if (map.skipRecords(4, 3 * std::int64_t(completions)) != 0)
                break;
            continue;
        }
        const int status = sensorWellStatus(code);
        const std::shared_ptr<WellNodes> well = states->findOrCreateWell(name, completions);
        well->setType(status);
        well->setOpen(status != WellStateShutIn ? 1 : 0);
        taken = true;
        if (map.readCompletions(*well, completions, layers) != 0)
            break;
    }
    if (taken)
        resolveWellCells(*this, *states);
    return taken;
}

bool resolveSensorMapFile(std::string& path)
{
    const std::string extension = fileExtension(fileNameOf(path), false);
    if (equalsIgnoreCase(extension, "71") || equalsIgnoreCase(extension, "f71"))
        return fileExists(path);
    for (const char* candidate : {"71", "f71", "F71"}) {
        path = replaceExtension(path, candidate);
        if (fileExists(path))
            return true;
    }
    return false;
}

int sensorWellStatus(int code)
{
    if (code > 0)
        return WellStateProducer;
    if (code < -4)
        return WellStateInjector;
    if (code <= -3)
        return WellStateWaterInjector;
    if (code <= -1)
        return WellStateGasInjector;
    return WellStateShutIn;
}

void registerSensorGridType(GridLoaderFactory& factory)
{
    factory.registerGridType(5, [] { return std::make_unique<SensorGrid>(); });
}

} // namespace vantrexzq
