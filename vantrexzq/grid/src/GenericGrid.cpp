#include <zqgrid/GenericGrid.h>

#include <zqgrid/GenericGridConversion.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/RunFiles.h>
#include <zqgrid/SolutionFileRecords.h>
#include <zqgrid/SolutionIndexes.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>

namespace vantrexzq {

GenericGrid::GenericGrid() = default;

GenericGrid::~GenericGrid() = default;

int GenericGrid::loadGrid(const GridLoadOptions& options)
{
    nodeToleranceXY = options.xyTolerance;
    nodeToleranceZ = options.zTolerance;
    int result = 0;
    if (!options.reload)
        result = fileExists(options.path) ? loadGenericGrid(options, options.cornerPointMode) : 1;
    for (std::size_t n = 0; n < options.files.size() && result == 0; ++n)
        result = loadCompanionFile(options.files[n]);
    return result;
}

int GenericGrid::createPreprocessedGrid(const std::string&, int, bool)
{
    return 7;
}

int GenericGrid::loadGenericGrid(const GridLoadOptions& options, int mergeMode)
{
    setLoadCancelled(false);
    const std::string cacheName = getPreprocessedGridFileName(options.path);
    int result = 0;
    if (!genericGridFileExists(options.path)) {
        result = 1;
    } else {
        // The cache is checked against the generic grid file it is made
        // from, so that a missing or older cache is built again.
        int storedMode = mergeMode;
        bool rebuild = false;
        if (!checkPreprocessedGrid(genericGridFileName(options.path), false, storedMode, rebuild, "zqgrid"))
            result = 13;
        if (result == 0) {
            releaseGeometry();
            if (rebuild)
                result = createGenericPreprocessedGrid(options.path, mergeMode);
        }
        if (result == 0)
            result = loadPreprocessedGrid(cacheName);
        if (result == 0) {
            fileNames[0] = cacheName;
            setDepthMode(1);
        }
    }
    getSaturation().setNames("SO", "SW", "SG", "");
    return result;
}

int GenericGrid::createGenericPreprocessedGrid(const std::string& path, int mergeMode)
{
    GenericGridConversion conversion;
    conversion.mergeMode = mergeMode;
    conversion.xyTolerance = nodeToleranceXY;
    conversion.zTolerance = nodeToleranceZ;
    const int result = convertGenericGridFile(path, getPreprocessedGridFileName(path), conversion);
    isRadial = conversion.radial ? 1 : 0;
    dualPorosity = conversion.dualPorosity ? 1 : 0;
    return result;
}

int GenericGrid::loadCompanionFile(const std::string& path)
{
    const std::string extension = toLowerCopy(fileExtension(path, false));
    int result = 19;
    int entry = -1;
    if (extension == "vexinit") {
        result = loadInitIndex(path);
        entry = 1;
    } else if (extension == "vexrst") {
        result = loadRestartIndex(path);
        entry = 2;
    } else if (extension == "vexwell") {
        result = loadWellList(path);
        entry = 6;
    }
    if (result == 0 && entry >= 0)
        fileNames[static_cast<std::size_t>(entry)] = path;
    return result;
}

SolutionGridShape gridShapeOf(const OpGrid& grid)
{
    SolutionGridShape shape;
    shape.dualPorosity = grid.isDualPorosity();
    for (int g = 0; g < grid.getGeometryCount(); ++g) {
        const GridGeometry* geometry = grid.getGeometry(g);
        shape.cellCounts.push_back(geometry ? geometry->getCellSlotCount() : 0);
        shape.activeCounts.push_back(geometry ? geometry->getPorosityCellCount(0) : 0);
    }
    return shape;
}

int GenericGrid::loadInitIndex(const std::string& path)
{
    auto index = std::make_shared<FileGenericIndex>(path, true);
    if (!index->buildInitial(gridShapeOf(*this), false))
        return 2;
    initIndex = index;
    clearStaticVariables();
    registerStaticVariables(*index, false);
    return 0;
}

int GenericGrid::loadRestartIndex(const std::string& path)
{
    SolutionFileData* index = nullptr;
    if (useSparseRestartIndex) {
        auto sparse = std::make_shared<FileVexIndex>(path);
        if (!sparse->buildSeries(gridShapeOf(*this)))
            return 0;
        sparseRestartIndex = sparse;
        index = sparse.get();
    } else {
        auto dense = std::make_shared<FileGenericIndex>(path, false);
        if (!dense->buildSeries(gridShapeOf(*this)))
            return 2;
        restartIndex = dense;
        index = dense.get();
    }
    clearDynamicVariables();
    clearTimeSteps();
    currentStep = -1;
    registerTimeSteps(*index, false);
    registerVariables(*index, false);
    return 0;
}

int GenericGrid::loadWellList(const std::string& path)
{
    clearSimWells();
    std::string folder;
    std::string stem;
    std::string extension;
    splitFilePathExtension(path, folder, stem, extension);
    stripStepSuffix(stem);
    wellFileBase = folder + stem;
    std::vector<std::string> names;
    listMatchingFiles(folder.empty() ? "./" : folder, "vexwell", names, false);
    for (const std::string& name : names) {
        if (!startsWith(name, stem + "_") || stepOfStepFileName(name) <= 0)
            continue;
        FileAbstract file;
        if (!file.open(folder + name, "rb"))
            continue;
        std::int32_t wells = 0;
        if (!readWellFileHeader(file, wells))
            return 2;
        for (std::int32_t w = 0; w < wells; ++w) {
            std::string wellName;
            std::int32_t fields[6];
            if (!readWellRecord(file, wellName, fields))
                return 2;
            addSimWell(wellName, fields[2], fields[3], fields[4], fields[1]);
            if (fields[5] < 0 || !file.fitsInRemaining(fields[5], 32))
                return 2;
            file.seek(32 * std::int64_t(fields[5]), FileAbstract::FromPosition);
        }
    }
    return 0;
}

int GenericGrid::readRecordValues(const std::shared_ptr<FileAbstract>& file, std::uint64_t position, int geometry,
                                  int porosity, std::vector<float>& values) const
{
    const GridGeometry* grid = getGeometry(geometry);
    if (!file || !grid)
        return 0;
    return static_cast<int>(readVariableValuesAt(*file, static_cast<std::int64_t>(position), geometry,
                                                 grid->getCellSlotCount(), grid->getMatrixCellCount(), porosity,
                                                 values));
}

int GenericGrid::readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values)
{
    if (!initIndex || initIndex->stepCount() < 1 || geometry < 0 || geometry >= geometryCount)
        return 0;
    int source = 0;
    std::uint64_t position = 0;
    if (!initIndex->arrayPosition(0, geometry, fileVariable, source, position))
        return 0;
    return readRecordValues(initIndex->openStepFile(source), position, geometry, porosity, values);
}

bool GenericGrid::locateDynamic(int step, int geometry, int fileVariable, std::shared_ptr<FileAbstract>& file,
                                std::uint64_t& position) const
{
    int source = 0;
    position = 0;
    if (geometry < 0 || geometry >= geometryCount)
        return false;
    if (useSparseRestartIndex) {
        if (!sparseRestartIndex || !sparseRestartIndex->arrayPosition(step, geometry, fileVariable, source, position)
            || source < 1 || position == 0)
            return false;
        file = sparseRestartIndex->openStepFile(source);
    } else {
        if (!restartIndex || step < 0 || step >= restartIndex->stepCount()
            || !restartIndex->arrayPosition(step, geometry, fileVariable, source, position))
            return false;
        file = restartIndex->openStepFile(source);
    }
    return file != nullptr;
}

int GenericGrid::readDynamicValues(int step, int geometry, int fileVariable, int porosity,
                                   std::vector<float>& values)
{
    std::shared_ptr<FileAbstract> file;
    std::uint64_t position = 0;
    if (!locateDynamic(step, geometry, fileVariable, file, position))
        return 0;
    return readRecordValues(file, position, geometry, porosity, values);
}

float GenericGrid::getCellValue(int step, int geometry, int i, int j, int k, int fileVariable, int porosity)
{
    std::shared_ptr<FileAbstract> file;
    std::uint64_t position = 0;
    GridGeometry* grid = getGeometry(geometry);
    if (!grid || !locateDynamic(step, geometry, fileVariable, file, position))
        return 0.0f;
    std::int32_t ni, nj, nk;
    grid->getDimensions(ni, nj, nk);
    const std::int32_t natural = i + (j - 1) * ni + (k - 1) * ni * nj;
    return readVariableValueAt(*file, dualPorosity == 0, static_cast<std::int64_t>(position), geometry, natural,
                               grid->getCellNumber(i, j, k, porosity), grid->getCellSlotCount(),
                               grid->getMatrixCellCount(), porosity);
}

int GenericGrid::readValues35(int, int, std::vector<float>&)
{
    return 0;
}

bool GenericGrid::loadWellStates(int, const std::shared_ptr<WellStates>&)
{
    return false;
}

float GenericGrid::getCellValue2(int, int, int, int, int)
{
    return 0.0f;
}

void GenericGrid::loadTimeStep(int) {}

} // namespace vantrexzq
