// Whether a grid's cache must be built again before it is read.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridControllerInterface.h>

#include <zqcore/Services.h>

#include <zqcorebase/FileSystem.h>

#include <cmath>

namespace vantrexzq {

bool OpGrid::checkPreprocessedGrid(const std::string& sourcePath, bool skipHeaderCheck, int& mergeMode,
                                   bool& rebuild, const std::string& cacheWord, int* version)
{
    rebuild = false;
    const PreprocessSettings& settings = getController().getPreprocessSettings();
    const bool vdb = isVdbSource();
    if (sourcePath.find(".zqgrid") != std::string::npos) {
        if (gridKind == 2)
            setFilter(std::string(), 0.0, 0);
        return true;
    }
    const std::string cachePath = getPreprocessedGridFileName(sourcePath);
    GridCacheHeader header;
    bool headerRead = false;
    if (settings.mode == 3) {
        rebuild = true;
    } else if (!vdb && !isUpToDate(cachePath, sourcePath)) {
        rebuild = true;
    } else if (!skipHeaderCheck) {
        headerRead = readCacheHeaderFor(cachePath, cacheWord, header);
        if (version)
            *version = header.version;
        if (!headerRead) {
            rebuild = true;
        } else {
            if (settings.mode == 2 && gridKind == 2) {
                const float requested = static_cast<float>(settings.inactiveThreshold);
                const float stored = static_cast<float>(header.selectionValue);
                rebuild = header.selectionName != settings.inactiveVariable || std::isnan(requested)
                          || std::isnan(stored) || stored != requested
                          || header.selectionIndex != settings.inactiveComparison;
            }
            if (!rebuild && settings.mode == 2 && header.loadOption != mergeMode)
                rebuild = true;
            if (!rebuild && (header.gridKind == 1 || header.gridKind == 12) && !header.notPlainGlobal)
                rebuild = true;
            if (!rebuild && !isPreprocessedGridValid(GridLoadOptions(sourcePath, {}), header.selectionIndex))
                rebuild = true;
        }
    }
    if (rebuild) {
        setFilter(settings.inactiveVariable, settings.inactiveThreshold, settings.inactiveComparison);
        const MacroRunnerInterface* macros = Service<MacroRunnerInterface>::find();
        if (macros && macros->isRunning() && headerRead && header.loadOption < 4)
            mergeMode = header.loadOption;
    } else if (gridKind == 2) {
        if (headerRead)
            setFilter(header.selectionName, header.selectionValue, header.selectionIndex);
        else
            setFilter(std::string(), 0.0, 0);
    }
    return true;
}

} // namespace vantrexzq
