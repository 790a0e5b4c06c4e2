// Loading and unloading grid data sets: the kind of a file, the grid made
// for it, its load with the controller's settings, the checks after it, its
// registration in the data-set list, the load transform, file swaps, grid
// deltas, streamlines and survey wells, and the summary in the message log.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridInterfaceServices.h>

#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/GridFactoryInterface.h>
#include <zqgrid/GridLoadOptions.h>
#include <zqgrid/OpGrid.h>
#include <zqgrid/RunFiles.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>

#include <usagestats/MessageLog.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cctype>

namespace vantrexzq {

namespace {

bool isVdbKind(int kind)
{
    return kind == 4 || kind == 10 || kind == 11;
}

std::string upperExtension(const std::string& path)
{
    const std::string name = fileNameOf(path);
    const std::size_t dot = name.rfind('.');
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return extension;
}

// The load request with the controller's and the application's settings.
GridLoadOptions makeLoadOptions(const std::string& path, const std::vector<std::string>& files, int cornerPointMode,
                                 bool reload)
{
    const ApplicationOptions& options = ApplicationOptions::getInstance();
    GridLoadOptions request(path, files);
    request.cornerPointMode = cornerPointMode;
    if (options.m_mru_loadgrid_toleranceXY > 0.0)
        request.xyTolerance = options.m_mru_loadgrid_toleranceXY;
    if (options.m_mru_loadgrid_toleranceZ > 0.0)
        request.zTolerance = options.m_mru_loadgrid_toleranceZ;
    request.reload = reload;
    request.unitsOption = options.m_zrmUnits;
    return request;
}

} // namespace

std::unique_ptr<OpGrid> GridData::createGridOfKind(const std::string& path, int& kind) const
{
    kind = -1;
    if (!gridFactory)
        return nullptr;
    int eclipseRole = 255;
    kind = gridFactory->getGridFileType(path, eclipseRole);
    std::unique_ptr<OpGrid> grid = gridFactory->createGrid(kind);
    if (grid) {
        grid->setGridKind(kind);
        grid->setController(const_cast<GridData*>(this));
    }
    return grid;
}

OpGrid* GridData::loadGridData(std::string& path, std::vector<std::string>& files, bool asNew,
                               std::string& displayName)
{
    std::unique_ptr<OpGrid> made;
    OpGrid* grid = nullptr;
    int kind = -1;
    int code = 0;
    if (!asNew && activeGrid) {
        grid = activeGrid;
        kind = grid->getGridKind();
    } else {
        asNew = true;
        made = createGridOfKind(path, kind);
        grid = made.get();
        if (!grid)
            code = 5;
    }
    if (code == 0 && kind == 14) {
        if (files.empty() || upperExtension(files.front()) != "EPC")
            files.insert(files.begin(), path);
        while (files.size() < 3)
            files.emplace_back();
        path = files.front();
    }
    if (code == 0) {
        const GridLoadOptions options = makeLoadOptions(path, files, cornerPointMode, !asNew);
        if (asNew) {
            if (displayName.empty())
                displayName = isVdbKind(kind) && !files.empty() ? files.front() : fileNameOf(path);
            DataSourceInfo info;
            fillGridSourceInfo(info, kind, path, displayName, files);
            grid->setSourceInfo(info);
            grid->setGridKind(kind);
        } else {
            grid->saveStateFile();
        }
        code = grid->loadGrid(options);
        if (code == 0 && grid->getGeometryCount() > 0 && !grid->hasActiveCells())
            code = 35;
        if (code != 0 && asNew) {
            made.reset();
            grid = nullptr;
        }
    }
    if (code == 0) {
        completeLoadedGrid(*grid, path, asNew);
        if (asNew)
            addLoadedGrid(std::move(made));
    }
    resetLoadTransform();
    if (code != 0) {
        reportLoadError(code, path);
        return nullptr;
    }
    return grid;
}

void GridData::completeLoadedGrid(OpGrid& grid, const std::string& path, bool asNew)
{
    const int kind = grid.getGridKind();
    if (kind == 2 || isVdbKind(kind))
        grid.renameClashingStaticVariables();
    grid.finishLoad(path);
    if (!asNew) {
        timeStepCount = grid.getTimeStepCount();
        currentTimeStep = grid.getCurrentStep() + 1;
    }
    rememberLoadedGrid(grid, path);
    if (asNew)
        applyLoadTransform(grid);
    grid.loadStateFile();
}

void GridData::addLoadedGrid(std::unique_ptr<OpGrid> grid)
{
    OpGrid& added = *grid;
    const bool first = getDataSetCount() == 0;
    addDataSet(std::move(grid), first ? AppendActive : Append);
    activeGrid = getGrid(activeIndex);
    if (first)
        resetState();
    refreshGridSidebars();
    logDataSetSummary(added, added.getGridKind());
}

void GridData::rememberLoadedGrid(const OpGrid& grid, const std::string& path)
{
    ApplicationOptions& options = ApplicationOptions::getInstance();
    if (grid.isVdbSource()) {
        options.m_mru_vdb_path = grid.getSourcePath();
        return;
    }
    options.m_mru_loadgrid_ftype = grid.getGridKind();
    options.m_mru_load_path = directoryOf(path);
    options.m_mru_load_grid_fname = fileNameOf(path);
}

void GridData::applyLoadTransform(OpGrid& grid)
{
    if (transform.source != 3)
        grid.preloadStateTransform();
    grid.computeExtents();
    if (transform.orientation == 1 || transform.orientation == 2)
        grid.setDepthMode(transform.orientation);
    grid.applyElevationToGeometry(false);
    grid.computeExtents();
    grid.scale(transform.scaleX, transform.scaleY, transform.scaleZ);
    grid.rotate(transform.rotation);
    grid.translate(transform.offsetX, transform.offsetY, transform.offsetZ);
    grid.computeExtents();
    grid.prepareGeometry();
    grid.setZScale(transform.thickening);
    grid.setUserZScale(std::clamp(transform.userZScale, 0.0, 100.0));
    if (grid.getGeometryCount() > 0)
        grid.rebuildRefinementOrder();
    grid.computeExtents();
    grid.computeDisplayBox();
}

std::unique_ptr<OpGrid> GridData::loadGridFile(const std::string& path, bool withStreamlines)
{
    int kind = -1;
    std::unique_ptr<OpGrid> grid = createGridOfKind(path, kind);
    if (!grid)
        return nullptr;
    std::string streamlineSpec;
    if (withStreamlines) {
        const std::string spec = replaceExtension(path, "slnspec");
        if (fileExists(spec))
            streamlineSpec = spec;
    }
    std::vector<std::string> files;
    if (kind == 1)
        findRunResultFiles(path, files);
    else if (kind == 2)
        addCompanionFile(path, files);
    std::string source = path;
    std::string name = fileNameOf(path);
    if (isVdbKind(kind)) {
        const std::size_t split = path.rfind(".vdb");
        if (split != std::string::npos) {
            source = path.substr(0, split + 4);
            name = fileNameOf(path.substr(split + 4));
        }
        files.assign(1, name);
    }
    DataSourceInfo info;
    fillGridSourceInfo(info, kind, source, name, files);
    grid->setSourceInfo(info);
    grid->setGridKind(kind);
    if (grid->loadGrid(makeLoadOptions(source, files, cornerPointMode, false)) != 0)
        return nullptr;
    if (grid->getGeometryCount() > 0 && !grid->hasActiveCells())
        return nullptr;
    if (!streamlineSpec.empty())
        loadStreamlines(grid.get(), streamlineSpec, name);
    completeLoadedGrid(*grid, path, true);
    return grid;
}

bool GridData::replaceGridFile(const std::string& path, int index)
{
    if (index < 0 || index >= getDataSetCount() || !getGrid(index))
        return false;
    std::unique_ptr<OpGrid> grid = loadGridFile(path, false);
    if (!grid)
        return false;
    replaceDataSet(index, std::move(grid));
    if (GridProjectInterface* project = Service<GridProjectInterface>::find())
        project->markChanged();
    return true;
}

OpGrid* GridData::createGridDelta(const std::string& gridPath, const std::string& firstSolution,
                                  const std::string& secondSolution, const std::string& deltaName,
                                  int multiFileRule, bool magnitude)
{
    int kind = -1;
    std::unique_ptr<OpGrid> grid = createGridOfKind(gridPath, kind);
    if (kind == 15) {
        showMessageBox(std::string("Grid delta files are currently not supported for QDX"), MessageInformation);
        resetLoadTransform();
        return nullptr;
    }
    int code = grid ? 0 : 7;
    if (code == 0)
        code = grid->loadGrid(makeLoadOptions(gridPath, {firstSolution}, cornerPointMode, false));
    if (code == 0) {
        GridLoadOptions second = makeLoadOptions(gridPath, {secondSolution}, cornerPointMode, true);
        second.deltaPass = true;
        code = grid->loadGrid(second);
    }
    if (code == 0)
        code = grid->createPreprocessedGrid(deltaName, multiFileRule, magnitude);
    if (code == 0) {
        DataSourceInfo info;
        info.sourceKind = SourceKindGrid;
        info.sourcePath = gridPath;
        info.sourceName = fileNameOf(gridPath);
        info.companionFile1 = fileNameOf(deltaName);
        info.fileName = fileNameOf(gridPath);
        grid->setSourceInfo(info);
        code = grid->loadGrid(makeLoadOptions(gridPath, {deltaName}, cornerPointMode, true));
    }
    if (code == 0) {
        OpGrid* added = grid.get();
        completeLoadedGrid(*grid, gridPath, true);
        addLoadedGrid(std::move(grid));
        resetLoadTransform();
        return added;
    }
    resetLoadTransform();
    if (code != 13)
        reportLoadError(code, gridPath);
    return nullptr;
}

bool GridData::unloadDataSet(int index)
{
    if (GridInterfaceManagerInterface* manager = Service<GridInterfaceManagerInterface>::find())
        manager->closePlotTypeDialogs();
    if (index < 0)
        return false;
    {
        ZQAppLock lock;
        ScopedPleaseWait wait("Unloading data set...");
        const int kind = appPlotKind();
        if (getGrid(index) && (kind == kPlotKind2D || kind == kPlotKind3D)) {
            GridFrameOptionsInterface* frames = gridFrameOptions();
            if (isCompareActive()) {
                for (int frame = frameCount; frame >= 2 && frames; --frame)
                    if (getDataSetIndexForFrame(frame) == index) {
                        frames->deleteFrame(frame);
                        --frameCount;
                    }
            } else if (index == activeIndex) {
                VexUtilNewLayout();
                if (frames)
                    frames->clearGridFrames();
            }
        }
        removeDataSet(index);
        refreshGridSidebars();
    }
    activeGrid = getGrid(activeIndex);
    resetState();
    return true;
}

void GridData::unloadAllDataSets()
{
    unloadAll();
    activeGrid = nullptr;
    resetState();
}

void GridData::releaseGridMemory()
{
    ZQAppLock lock;
    ScopedPleaseWait wait("Releasing grid memory...");
    unloadAll();
    activeGrid = nullptr;
}

std::string GridData::loaderKindName(int kind)
{
    switch (kind) {
    case 0:
        return "ZQ";
    case 1:
    case 12:
        return "Eclipse";
    case 2:
        return "VIP";
    case 3:
        return "Extract";
    case 4:
    case 10:
    case 11:
        return "VDB";
    case 5:
        return "Sensor";
    case 6:
    case 16:
        return "ZRM";
    case 8:
        return "UTChem";
    case 9:
        return "Generic";
    case 13:
        return "GRDECL";
    case 14:
        return "RESQML";
    case 15:
        return "QDX";
    default:
        return "Unknown";
    }
}

void GridData::logDataSetSummary(const OpGrid& grid, int kind) const
{
    MessageLog& log = MessageLog::getInstance();
    log.logMessage(Optional, "Loader", "Grid", loaderKindName(kind));
    log.logMessage(Optional, "Dataset Grid", "LGRs", grid.getGeometryCount() - 1);
    log.logMessage(Optional, "Dataset Grid", "Cells Total", grid.getTotalCellCount());
    log.logMessage(Optional, "Dataset Grid", "Cells Active", grid.getTotalActiveCellCount());
    log.logMessage(Optional, "Dataset Grid", "Time Steps", grid.getTimeStepCount());
    log.logMessage(Optional, "Dataset Grid", "Wells", grid.getWellCount());
}

bool GridData::loadStreamlines(OpGrid* grid, const std::string& file, const std::string&)
{
    const std::string extension = upperExtension(file);
    const int kind = extension == "SLNSPEC" || extension.rfind("SLN", 0) == 0 ? 1 : extension == "VDB" ? 2 : 0;
    if (kind == 0) {
        showMessageBox(std::string("Unrecognized extension for streamline file,\nor file type not currently supported."),
                       MessageInformation);
        return false;
    }
    if (!grid) {
        showMessageBox(std::string("Grid file must be loaded prior to Streamlines."), MessageInformation);
        return false;
    }
    showMessageBox(std::string("Streamlines are not available in this version."), MessageInformation);
    return false;
}

bool GridData::loadSurveyWells(OpGrid* grid, const std::string& file)
{
    if (!grid) {
        showMessageBox(std::string("Grid file must be loaded prior to Survey Wells."), MessageInformation);
        return false;
    }
    if (grid->importSurveyWells(file) != 0) {
        showMessageBox(std::string("Failed to load Survey Wells."), MessageWarning);
        return false;
    }
    return true;
}

} // namespace vantrexzq
