#include <zqgrid/GrdeclGrid.h>

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/FileGrdEcl.h>
#include <zqgrid/GenericGrid.h>
#include <zqgrid/GrdeclKeywords.h>
#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/GridSectionWriter.h>
#include <zqgrid/SolutionFileRecords.h>
#include <zqgrid/SolutionIndexes.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileAscii.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <new>

namespace vantrexzq {

namespace {

// The main grid of parsed GRDECL keywords, streamed into the cache.
class GrdeclCellSource : public GridCellSource {
public:
    explicit GrdeclCellSource(const FileGrdEcl& reader) : m_reader(reader) {}
    int sectionCount() const override { return 1; }
    GridSectionSpec sectionSpec(int) const override
    {
        GridSectionSpec spec;
        m_reader.getDimensions(spec.ni, spec.nj, spec.nk);
        return spec;
    }
    int writeSectionCells(int, GridSectionWriter& writer) override { return m_reader.buildCells(writer); }

private:
    const FileGrdEcl& m_reader;
};

// A file newer than the reference (equal times count as not newer; a file
// whose time cannot be read never counts).
bool isNewer(const std::string& file, const std::string& reference)
{
    return fileExists(file) && !isUpToDate(reference, file);
}

} // namespace

GrdeclGrid::GrdeclGrid() = default;

GrdeclGrid::~GrdeclGrid() = default;

std::string GrdeclGrid::initFileName(const std::string& path) const
{
    return derivedFileLocation(replaceExtension(path, "vexinit"));
}

int GrdeclGrid::loadGrid(const GridLoadOptions& options)
{
    // Repeat counts may describe far more values than the text holds; a
    // deck whose grid does not fit in memory fails the load.
    try {
        return loadKeywordGrid(options);
    } catch (const std::bad_alloc&) {
        releaseGeometry();
        return 15;
    }
}

int GrdeclGrid::loadKeywordGrid(const GridLoadOptions& options)
{
    nodeToleranceXY = options.xyTolerance;
    nodeToleranceZ = options.zTolerance;
    if (options.reload)
        return 7;
    if (!fileExists(options.path))
        return 1;
    std::vector<std::string> files = options.files;
    if (std::find(files.begin(), files.end(), options.path) == files.end())
        files.insert(files.begin(), options.path);
    bool rebuilt = false;
    int result = loadGeometry(options.path, files, options.cornerPointMode, rebuilt);
    if (result == 0)
        result = loadProperties(options.path, files, rebuilt);
    return result;
}

int GrdeclGrid::loadGeometry(const std::string& path, const std::vector<std::string>& files, int mergeMode,
                             bool& rebuilt)
{
    setLoadCancelled(false);
    rebuilt = false;
    bool rebuild = false;
    int result = checkGeometryCache(path, files, mergeMode, rebuild);
    if (result == 0) {
        releaseGeometry();
        if (rebuild) {
            result = buildGeometryCache(path, files, mergeMode);
            rebuilt = result == 0;
        }
    }
    if (result == 0) {
        const std::string cacheName = getPreprocessedGridFileName(path);
        result = loadPreprocessedGrid(cacheName);
        if (result == 0 && geometryCount > 1)
            result = readParentMap(cacheName);
        if (result == 0)
            fileNames[0] = path;
    }
    setDepthMode(2);
    return result;
}

int GrdeclGrid::checkGeometryCache(const std::string& path, const std::vector<std::string>& files, int& mergeMode,
                                   bool& rebuild)
{
    rebuild = false;
    if (!fileExists(path))
        return 1;
    const std::string cacheName = getPreprocessedGridFileName(path);
    if (!fileExists(cacheName)) {
        rebuild = true;
        return 0;
    }
    if (!checkPreprocessedGrid(path, false, mergeMode, rebuild, "zqgrid"))
        return 13;
    for (std::size_t n = 0; n < files.size() && !rebuild; ++n)
        rebuild = isNewer(files[n], cacheName);
    return 0;
}

bool GrdeclGrid::readGeometryKeywords(FileGrdEcl& reader, const std::vector<std::string>& files,
                                      std::vector<std::string>& refinementFiles)
{
    setLoadCancelled(false);
    refinementFiles.clear();
    dualPorosity = 0;
    bool complete = false;
    for (const std::string& file : files) {
        if (!reader.open(file))
            continue;
        bool refinements = false;
        bool dual = false;
        complete = reader.parse(refinements, dual);
        reader.close();
        if (refinements)
            refinementFiles.push_back(file);
        if (dual) {
            dualPorosity = 1;
            break;
        }
    }
    reader.completeActnum();
    return complete;
}

int GrdeclGrid::buildGeometryCache(const std::string& path, const std::vector<std::string>& files, int mergeMode)
{
    const std::string cacheName = getPreprocessedGridFileName(path);
    if (!canCreate(cacheName)) {
        setUnwritableFileName(cacheName);
        return 18;
    }
    ZQAppLock lock;
    ScopedPleaseWait wait("Working...");
    FileGrdEcl reader;
    std::vector<std::string> refinementFiles;
    if (!readGeometryKeywords(reader, files, refinementFiles))
        return 2;
    if (dualPorosity)
        return 30;
    // The cache's layers are sized by the dimensions: only once the values
    // are there for every cell.
    if (!reader.describesCells())
        return 2;
    isRadial = 0;
    GridCacheHeader header;
    header.gridKind = 13;
    header.loadOption = mergeMode;
    GridCacheBuildOptions options;
    options.xyTolerance = nodeToleranceXY;
    options.zTolerance = nodeToleranceZ;
    options.byteOrder = nativeByteOrderCode();
    GrdeclCellSource source(reader);
    int result = buildGridCache(cacheName, header, source, options);
    releaseGeometry();
    if (result == 0 && !refinementFiles.empty())
        result = addRefinements(cacheName, refinementFiles, mergeMode);
    return result;
}

int GrdeclGrid::loadProperties(const std::string& path, const std::vector<std::string>& files, bool rebuilt)
{
    const std::string initName = initFileName(path);
    bool rebuild = rebuilt || !fileExists(initName) || isNewer(path, initName);
    for (std::size_t n = 0; n < files.size() && !rebuild; ++n)
        rebuild = isNewer(files[n], initName);
    if (rebuild) {
        const int result = buildInitFile(path, files);
        if (result != 0)
            return result;
    }
    auto index = std::make_shared<FileGenericIndex>(initName, true);
    if (!index->buildInitial(gridShapeOf(*this), rebuild))
        return 2;
    initIndex = index;
    clearStaticVariables();
    clearDynamicVariables();
    clearTimeSteps();
    clearSimWells();
    registerStaticVariables(*index, false);
    getSaturation().setNames("SOIL", "SWAT", "SGAS", "MSAT");
    return 0;
}

int GrdeclGrid::buildInitFile(const std::string& path, const std::vector<std::string>& files)
{
    initIndex.reset();
    const std::string initName = initFileName(path);
    if (!canCreate(initName)) {
        setUnwritableFileName(initName);
        return 18;
    }
    int result = writeInitFile(initName, files);
    if (result != 0)
        return result;
    if (geometryCount > 1) {
        initIndex = std::make_shared<FileGenericIndex>(initName, true);
        if (!initIndex->buildInitial(gridShapeOf(*this), true))
            return 2;
        if (!inheritRefinementValues())
            return 2;
        readRefinementValues(files);
    }
    return 0;
}

int GrdeclGrid::writeInitFile(const std::string& initName, const std::vector<std::string>& files)
{
    if (files.empty())
        return 25;
    FileAbstract out;
    if (!out.openReplacing(initName)) {
        setUnwritableFileName(initName);
        return 18;
    }
    bool ok = writeInitHeader(out, geometryCount);
    const std::int64_t mainCells = geometryCount > 0 ? getGeometry(0)->getCellSlotCount() : 0;
    std::int64_t largest = 0;
    for (int g = 1; g < geometryCount; ++g)
        largest = std::max<std::int64_t>(largest, getGeometry(g)->getCellSlotCount());
    const std::vector<float> zeros(static_cast<std::size_t>(largest), 0.0f);
    std::vector<std::string> names;
    for (const std::string& file : files)
        if (ok)
            appendProperties(out, file, mainCells, zeros, names);
    ok = ok && !out.hasWriteError();
    if (!ok || !out.commit()) {
        out.close();
        setUnwritableFileName(initName);
        return 28;
    }
    return 0;
}

bool GrdeclGrid::appendProperties(FileAbstract& out, const std::string& path, std::int64_t mainCells,
                                  const std::vector<float>& zeros, std::vector<std::string>& names)
{
    const std::string extension = upperCaseExtension(path);
    if (extension != "GRDECL" && extension != "DATA")
        return false;
    FileAscii reader;
    if (!reader.open(path))
        return false;
    std::string keyword;
    bool inRefinement = false;
    std::int64_t lineStart = 0;
    std::string line;
    std::vector<float> values;
    while (readSignificantLine(reader, lineStart, line)) {
        switch (classifyPropertyLine(line)) {
        case GrdeclRefine:
        case GrdeclCarfin:
            inRefinement = true;
            keyword.clear();
            break;
        case GrdeclEndfin:
            inRefinement = false;
            break;
        case GrdeclSingleToken:
            keyword = equalsIgnoreCase(line, "ACTNUM") ? std::string() : line;
            break;
        case GrdeclDataLine: {
            if (keyword.empty() || inRefinement)
                break;
            reader.seek(lineStart);
            reader.setValueLimit(std::max<std::int64_t>(mainCells, 1));
            const std::int64_t count = reader.readKeywordFloats(values);
            reader.setValueLimit(FileAscii::defaultValueLimit);
            if (count != mainCells)
                break;
            if (std::find(names.begin(), names.end(), keyword) == names.end()) {
                names.push_back(keyword);
                writeVariableName(out, keyword, " ");
                writeVariableValues(out, 0, static_cast<std::int32_t>(count), values.data());
                for (int g = 1; g < geometryCount; ++g)
                    writeVariableValues(out, g, getGeometry(g)->getCellSlotCount(), zeros.data());
            }
            keyword.clear();
            break;
        }
        default:
            break;
        }
    }
    return true;
}

int GrdeclGrid::createPreprocessedGrid(const std::string&, int, bool)
{
    return 7;
}

int GrdeclGrid::readStaticValues(int geometry, int fileVariable, int porosity, std::vector<float>& values)
{
    const GridGeometry* grid = getGeometry(geometry);
    if (!initIndex || initIndex->stepCount() < 1 || !grid)
        return 0;
    int source = 0;
    std::uint64_t position = 0;
    if (!initIndex->arrayPosition(0, geometry, fileVariable, source, position))
        return 0;
    const std::shared_ptr<FileAbstract> file = initIndex->openStepFile(source);
    if (!file)
        return 0;
    return static_cast<int>(readVariableValuesAt(*file, static_cast<std::int64_t>(position), geometry,
                                                 grid->getCellSlotCount(), grid->getMatrixCellCount(), porosity,
                                                 values));
}

int GrdeclGrid::readDynamicValues(int, int, int, int, std::vector<float>&)
{
    return 0;
}

int GrdeclGrid::readValues35(int, int, std::vector<float>&)
{
    return 0;
}

bool GrdeclGrid::loadWellStates(int, const std::shared_ptr<WellStates>&)
{
    return false;
}

float GrdeclGrid::getCellValue(int, int, int, int, int, int, int)
{
    return 0.0f;
}

float GrdeclGrid::getCellValue2(int, int, int, int, int)
{
    return 0.0f;
}

void GrdeclGrid::loadTimeStep(int) {}

} // namespace vantrexzq
