// The preprocessing step of an Eclipse run: the grid cache built again from
// the geometry file (with the INIT file's activity, as a load builds it),
// then the restart and INIT indexes written again.
#include <zqgridreaders/EclipseGrid.h>

#include <zqgridreaders/EclipseRestartIndex.h>
#include <zqgridreaders/FileEclipseRST.h>

#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/PreprocessReport.h>

#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/LoaderErrors.h>

namespace vantrexzq {

int EclipseGrid::preprocess(const GridLoadOptions& options)
{
    nodeToleranceXY = options.xyTolerance;
    nodeToleranceZ = options.zTolerance;
    setLoadCancelled(false);
    std::string geometry = options.path;
    const bool hasGeometry = findEclipseGeometryFile(geometry);
    if (hasGeometry) {
        std::string initPath = geometry;
        if (!findInitFile(initPath))
            initPath.clear();
        bool rebuild = true;
        bool usePoreVolume = false;
        bool nncWritten = false;
        scanInitFile(geometry, initPath, rebuild, usePoreVolume, nncWritten);
        releaseGeometry();
        const int result = createCache(geometry, options.cornerPointMode, usePoreVolume);
        preprocessReport(result != 0 ? "Unable to save ZQGRID file \n" : "Successfully created ZQGRID file \n");
        if (result != 0) {
            preprocessReport("Unable to locate file %s\n", options.path.c_str());
            return result;
        }
    } else if (!fileExists(getPreprocessedGridFileName(options.path))) {
        // Neither a geometry file nor a cache made before: nothing of the
        // grid can be opened later.
        preprocessReport("Unable to locate file %s\n", options.path.c_str());
        return 1;
    }
    loadPreprocessedGrid(getPreprocessedGridFileName(hasGeometry ? geometry : options.path));

    bool restartFound = false;
    bool initFound = false;
    const int restartResult = writeRestartCache(options.path, restartFound);
    const int initResult = writeInitCache(options.path, initFound);
    return restartResult != 0 ? restartResult : initResult;
}

int EclipseGrid::writeRestartCache(const std::string& path, bool& found)
{
    restartIndex = std::make_shared<FileRSTIndex>();
    std::string restart = path;
    found = findRestartFile(restart) >= 0;
    if (!found)
        return 0;
    setLoadCancelled(false);
    FileEclipseRST reader;
    int order = ByteOrderLittleEndian;
    int result = reader.openRestart(restart, order);
    if (result == 0)
        result = restartIndex->scanRun(reader);
    if (result == 0) {
        restartFileName = restart;
        restartByteOrder = order;
        result = restartIndex->writeIndex(reader);
    }
    preprocessReport(result == 0 ? "Successfully created ZQRST file \n" : "Unable to save ZQRST file \n");
    return result;
}

int EclipseGrid::writeInitCache(const std::string& path, bool& found)
{
    initIndex = std::make_shared<FileRSTIndex>();
    initIndex->markInitial();
    std::string init = path;
    found = findInitFile(init);
    if (!found)
        return 0;
    setLoadCancelled(false);
    FileEclipseRST reader;
    int order = ByteOrderLittleEndian;
    int result = reader.openInit(init, order);
    if (result == 0)
        result = initIndex->scanRun(reader);
    if (result == 0) {
        initFileName = init;
        initByteOrder = order;
        result = initIndex->writeIndex(reader);
    }
    preprocessReport(result == 0 ? "Successfully created ZQINIT file \n" : "Unable to save ZQINIT file \n");
    return result;
}

} // namespace vantrexzq
