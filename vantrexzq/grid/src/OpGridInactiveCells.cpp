// The geometries of a grid's inactive cells, read from the inactive-cells
// companion of its cache and brought into the grid's display state.
#include <zqgrid/OpGrid.h>

#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridGeometry.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/LoaderErrors.h>

namespace vantrexzq {

void OpGrid::releaseInactiveGeometry()
{
    for (auto& geometry : inactiveGeometries)
        if (geometry)
            geometry->releaseContents();
    inactiveGeometries.clear();
    inactiveLoaded = 0;
    showInactive = 0;
}

bool OpGrid::inactiveFileExists() const
{
    return !fileNames[5].empty() && fileExists(inactiveCacheFileName(fileNames[5]));
}

int OpGrid::loadInactiveCells()
{
    const std::string path = inactiveCacheFileName(fileNames[5]);
    ZQAppLock lock;
    ScopedPleaseWait wait("Loading inactive cells...");
    releaseInactiveGeometry();

    FileAbstract file(ByteOrderLittleEndian, true);
    if (fileNames[5].empty() || !file.open(path, "rb"))
        return 1;
    setLoadCancelled(false);
    GridCacheHeader header;
    int result = readGridFileHeader(file, header);
    if (result != 0)
        return result;
    if (header.isRadial() != (isRadial != 0) || header.isDualPorosity() != (dualPorosity != 0)
        || header.gridCount != geometryCount || header.gridKind != gridKind)
        return 19;

    inactiveGeometries.resize(static_cast<std::size_t>(std::max(geometryCapacity, geometryCount)));
    for (int g = 0; g < geometryCount; ++g) {
        auto geometry = std::make_unique<GridGeometry>();
        geometry->setInactive(true);
        result = geometry->read(file, g, header.lengthPrefixedNames, this);
        inactiveGeometries[static_cast<std::size_t>(g)] = std::move(geometry);
        if (result != 0) {
            releaseInactiveGeometry();
            return result;
        }
        GridGeometry& inactive = *inactiveGeometries[static_cast<std::size_t>(g)];
        GridGeometry* active = getGeometry(g);
        if (!active)
            continue;
        if (inactive.getLayerTable().empty() && !active->getLayerTable().empty()) {
            inactive.setLayerTable(active->getLayerTable());
            inactive.setTotalThickness(active->getTotalThickness());
            inactive.setLayerTableReady(true);
        }
        for (int axis = 1; axis <= 3; ++axis) {
            std::vector<std::int32_t> indices;
            if (active->collectCellIndices(axis, indices) > 0)
                inactive.setPlaneSelection(axis, indices);
        }
        std::int32_t box[6];
        active->getDisplayBox(box);
        inactive.setDisplayBox(box[0], box[1], box[2], box[3], box[4], box[5]);
    }
    file.close();
    inactiveLoaded = 1;

    if (!zIsDepth)
        for (int g = 0; g < geometryCount; ++g)
            getGeometry(g, true)->flipDepthSign();
    convertRadialNodes(true);
    applyScaleToInactive();
    rotateInactiveGeometries();
    applyTranslationToInactive();
    saveInactiveNodeDepths();
    applyZScaleToInactive();
    return 0;
}

} // namespace vantrexzq
