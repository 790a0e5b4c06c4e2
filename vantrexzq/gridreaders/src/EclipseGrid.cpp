// Opening an Eclipse run as a grid: the geometry file, the cache decision,
// the INIT inspection and the INIT and restart files of the run.
#include <zqgridreaders/EclipseGrid.h>

#include <zqgridreaders/EclipseCoarsening.h>
#include <zqgridreaders/EclipseFaultsFile.h>
#include <zqgridreaders/EclipseRestartIndex.h>
#include <zqgridreaders/FileEclipseRST.h>

#include "EclipseNncFile.h"

#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridFileKinds.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridLoaderFactory.h>

#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <array>

namespace vantrexzq {

namespace {

constexpr std::array<const char*, 5> kGeometryExtensions = {"grid", "grd", "egrid", "egr", "epc"};

bool isGeometryExtension(const std::string& path)
{
    const std::string extension = toLowerCopy(fileExtension(path, false));
    for (const char* known : kGeometryExtensions)
        if (extension == known)
            return true;
    return false;
}

} // namespace

bool findEclipseGeometryFile(std::string& path)
{
    if (isGeometryExtension(path))
        return fileExists(path);
    // Runs written on Windows mix the letter case of their names.
    for (const char* extension : kGeometryExtensions) {
        const std::string found = findFileIgnoringCase(replaceExtension(path, extension));
        if (!found.empty()) {
            path = found;
            return true;
        }
    }
    return false;
}

bool resolveEclipseGridFile(std::string& path)
{
    if (isGeometryExtension(path))
        return fileExists(path);
    if (findEclipseGeometryFile(path))
        return true;
    path = replaceExtension(path, "zqgrid");
    return fileExists(path);
}

bool isEGridFile(const std::string& path)
{
    const std::string extension = toLowerCopy(fileExtension(path, false));
    return extension == "egrid" || extension == "egr";
}

void registerEclipseGridTypes(GridLoaderFactory& factory)
{
    factory.registerGridType(GridFileEclipse, [] { return std::make_unique<EclipseGrid>(); });
}

EclipseGrid::EclipseGrid() = default;

EclipseGrid::~EclipseGrid() = default;

bool EclipseGrid::flag14() const
{
    return true;
}

const CoarseningMap* EclipseGrid::coarseningOf(int grid) const
{
    const auto found = coarsening.find(grid);
    return found == coarsening.end() ? nullptr : found->second.get();
}

int EclipseGrid::loadGrid(const GridLoadOptions& options)
{
    nodeToleranceXY = options.xyTolerance;
    nodeToleranceZ = options.zTolerance;
    int result = 0;
    if (!options.reload) {
        getSaturation().setNames("SOIL", "SWAT", "SGAS", "MSAT");
        result = fileExists(options.path) ? loadGridFile(options, options.cornerPointMode) : 1;
    }
    for (std::size_t n = 0; n < options.files.size() && result == 0; ++n)
        result = fileExists(options.files[n]) ? loadSolutionFile(options.files[n], options.deltaPass) : 1;
    // The faults of the run, when it has them; their reading changes no
    // result.
    std::string faults = options.path;
    if (result == 0 && findCompanionFile(faults, "FAULTS"))
        readEclipseFaults(faults, *this);
    return result;
}

int EclipseGrid::loadGridFile(const GridLoadOptions& options, int loadOption)
{
    setLoadCancelled(false);
    std::string initPath;
    for (const std::string& file : options.files) {
        if (fileExtensionUpper(file, true) == ".INIT") {
            initPath = file;
            break;
        }
    }
    int result = 0;
    std::string path = options.path;
    if (!resolveEclipseGridFile(path)) {
        result = 1;
    } else {
        bool rebuild = false;
        int version = 0;
        if (!checkPreprocessedGrid(path, false, loadOption, rebuild, "zqgrid", &version)) {
            result = 13;
        } else {
            bool usePoreVolume = false;
            bool nncWritten = false;
            scanInitFile(path, initPath, rebuild, usePoreVolume, nncWritten);
            if (!rebuild && hasCorsnum && version != GridCacheHeader::kCoarsenedVersion)
                rebuild = true;
            releaseGeometry();
            if (rebuild)
                result = createCache(path, loadOption, usePoreVolume);
            if (result == 0)
                result = loadPreprocessedGrid(getPreprocessedGridFileName(path));
            if (result == 0) {
                readGridUnits(path);
                fileNames[0] = path;
            }
        }
    }
    getSaturation().setNames("SOIL", "SWAT", "SGAS", "MSAT");
    return result;
}

void EclipseGrid::scanInitFile(const std::string& gridPath, const std::string& initPath, bool& rebuild,
                               bool& usePoreVolume, bool& nncWritten)
{
    usePoreVolume = false;
    nncWritten = false;
    if (initPath.empty() || !fileExists(initPath))
        return;
    auto index = std::make_shared<FileRSTIndex>();
    index->markInitial();
    setLoadCancelled(false);
    FileEclipseRST reader;
    int order = ByteOrderLittleEndian;
    if (reader.openInit(initPath, order) != 0 || index->indexFile(reader) != 0)
        return;

    // The pore volumes are read through the grid's INIT members; they stay
    // only when the pore volumes decide activity.
    const std::shared_ptr<FileRSTIndex> previousIndex = initIndex;
    const std::string previousName = initFileName;
    const int previousOrder = initByteOrder;
    initIndex = index;
    initFileName = initPath;
    initByteOrder = order;
    findPoreVolumeArrays(*index);

    dualGrids.assign(static_cast<std::size_t>(index->gridCount()), 0);
    if (poreVolumePresent()) {
        usePoreVolume = true;
        const std::vector<std::int32_t>& dimensions = index->gridDimensions();
        for (int g = 0; g < index->gridCount() && usePoreVolume; ++g) {
            const std::int64_t cells = std::int64_t(dimensions[3 * std::size_t(g)]) * dimensions[3 * std::size_t(g) + 1]
                                       * dimensions[3 * std::size_t(g) + 2];
            const std::int64_t count = initArrayCount(g, poreVolumeVariable());
            if (count == 2 * cells && cells > 0)
                dualGrids[static_cast<std::size_t>(g)] = 1;
            else if (count != cells || cells <= 0)
                usePoreVolume = false;
        }
    }
    const std::string cacheName = getPreprocessedGridFileName(gridPath);
    // An INIT file newer than the cache may change the activity (equal
    // times keep the cache, as everywhere).
    if (usePoreVolume && !rebuild)
        rebuild = fileExists(cacheName) && !isUpToDate(cacheName, initPath);
    if (rebuild)
        nncWritten = writeNncFile(reader, replaceExtension(cacheName, "zqnnc")) == 0;
    reader.close();

    if (!usePoreVolume) {
        initIndex = previousIndex;
        initFileName = previousName;
        initByteOrder = previousOrder;
        if (initIndex)
            findPoreVolumeArrays(*initIndex);
        else
            rockvIndex = porvIndex = -1;
        return;
    }
    corsnumIndex = index->findVariable("CORSNUM");
    coarsening.clear();
    if (corsnumIndex == -1)
        return;
    const std::vector<std::int32_t>& dimensions = index->gridDimensions();
    for (int g = 0; g < index->gridCount(); ++g) {
        const auto cells = static_cast<std::size_t>(std::int64_t(dimensions[3 * std::size_t(g)])
                                                    * dimensions[3 * std::size_t(g) + 1]
                                                    * dimensions[3 * std::size_t(g) + 2]);
        std::vector<float> poreVolume;
        std::vector<float> corsnum;
        if (!readPoreVolumeArray(g, poreVolume) || !readInitArray(g, corsnumIndex, corsnum)
            || poreVolume.size() != cells || corsnum.size() != cells || dualGrids[static_cast<std::size_t>(g)])
            continue;
        hasCorsnum = true;
        auto map = std::make_unique<CoarseningMap>(poreVolume, corsnum);
        if (map->hasGroups())
            coarsening[g] = std::move(map);
    }
}

void EclipseGrid::readGridUnits(const std::string& gridPath)
{
    const bool egrid = isEGridFile(gridPath);
    setDepthMode(egrid ? 2 : 1);
    EclipseFileBase file;
    if (file.openForReading(gridPath, egrid ? EclKindEGrid : EclKindGrid, false) != 0)
        return;
    while (true) {
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        if (file.readRecordHeader(code, count, type) != 0 || code == EclNoHeader || code == EclCOORD
            || code == EclGRIDHEAD)
            return;
        if (code == EclGRIDUNIT) {
            std::vector<std::string> items;
            if (file.readStringsOfType(count, type, items) != 0)
                return;
            const bool elevation = items.size() >= 2 && !trimmedCopy(items[1], " \t\r\n").empty();
            setDepthMode(elevation ? 2 : 1);
        } else if (code == EclMAPAXES) {
            std::vector<float> values;
            if (count != 6 || file.readFloatRecords(count, values) != 0)
                return;
            for (int p = 0; p < 3; ++p)
                referenceAxes.points[static_cast<std::size_t>(p)] = {values[2 * std::size_t(p)],
                                                                      values[2 * std::size_t(p) + 1]};
            referenceAxes.present = true;
        } else if (file.skipData(count, type) != 0) {
            return;
        }
    }
}

int EclipseGrid::loadSolutionFile(const std::string& path, bool comparison)
{
    int role = EclipseRoleNone;
    if (getGridFileType(path, role) != GridFileEclipse)
        return 19;
    int result = 19;
    switch (role) {
    case EclipseRoleRestart:
        result = loadRestartFile(path, comparison);
        if (result == 0)
            fileNames[2] = path;
        break;
    case EclipseRoleInit:
        result = loadInitFile(path, comparison);
        if (result == 0)
            fileNames[1] = path;
        break;
    case EclipseRoleFaults:
        return 0;
    default:
        return 19;
    }
    if (comparison)
        comparisonFileName = path;
    else if (role == EclipseRoleRestart)
        restartFileName = path;
    else
        initFileName = path;
    return result;
}

namespace {

// The index describes the grids of the grid object: as many grids, each
// with the same NX and NY (NZ differs for dual porosity).
bool fitsGrids(const FileRSTIndex& index, const OpGrid& grid)
{
    if (index.gridCount() != grid.getGeometryCount())
        return false;
    const std::vector<std::int32_t>& dimensions = index.gridDimensions();
    for (int g = 0; g < grid.getGeometryCount(); ++g) {
        const GridGeometry* geometry = grid.getGeometry(g);
        if (!geometry || geometry->getDimension(1) != dimensions[3 * std::size_t(g)]
            || geometry->getDimension(2) != dimensions[3 * std::size_t(g) + 1])
            return false;
    }
    return true;
}

} // namespace

int EclipseGrid::loadInitFile(const std::string& path, bool comparison)
{
    auto index = std::make_shared<FileRSTIndex>();
    index->markInitial();
    setLoadCancelled(false);
    FileEclipseRST reader;
    int order = ByteOrderLittleEndian;
    if (const int code = reader.openInit(path, order))
        return code;
    if (const int code = index->indexFile(reader))
        return code;
    reader.close();
    if (!fitsGrids(*index, *this))
        return 19;
    getSaturation().setMode(index->phaseCode());
    if (comparison) {
        comparisonIndex = index;
        comparisonByteOrder = order;
        clearMatchedSource();
        registerStaticVariables(*index, true);
        matchedStepIndices.push_back(0);
        matchedSourceSteps.push_back(0);
        ++matchedStepCount;
        return 0;
    }
    initIndex = index;
    initByteOrder = order;
    findPoreVolumeArrays(*index);
    corsnumIndex = index->findVariable("CORSNUM");
    clearStaticVariables();
    registerStaticVariables(*index, false);
    recordVariableRanges(*index);
    return 0;
}

int EclipseGrid::loadRestartFile(const std::string& path, bool comparison)
{
    setLoadCancelled(false);
    FileEclipseRST reader;
    int order = ByteOrderLittleEndian;
    if (reader.openRestart(path, order) != 0)
        return 20;
    auto index = std::make_shared<FileRSTIndex>();
    const int indexed = index->indexRestartSeries(reader);
    reader.close();
    // An index that could not be written is still complete in memory.
    if (indexed == 13)
        return 13;
    if ((indexed != 0 && indexed != 18) || !fitsGrids(*index, *this))
        return 20;
    if (comparison) {
        comparisonIndex = index;
        comparisonByteOrder = order;
        clearMatchedSource();
        registerVariables(*index, true);
        registerTimeSteps(*index, true);
        return 0;
    }
    restartIndex = index;
    restartByteOrder = order;
    clearDynamicVariables();
    clearTimeSteps();
    currentStep = -1;
    registerTimeSteps(*index, false);
    registerVariables(*index, false);
    clearSimWells();
    for (int w = 0; w < index->wellCount(); ++w) {
        std::int32_t i = 0, j = 0, k = 0, grid = 0;
        index->wellData(w, i, j, k, grid);
        addSimWell(index->wellName(w), i, j, k, grid);
    }
    gridPresence.clear();
    return 0;
}

} // namespace vantrexzq
