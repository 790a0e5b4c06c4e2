// Loading a grid from its cache files and writing the cache and the
// refinement parent maps; emptying a grid before a load.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridDataRecord.h>
#include <zqgrid/GridGeometry.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileMessages.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>

namespace vantrexzq {

namespace {

constexpr std::int32_t kParentMapMarker = 5501;
constexpr std::int32_t kNncMarker = 2741;
// The smallest grid section: two empty length-prefixed names and 12 counts.
constexpr std::int64_t kSmallestSection = 8 + 48;

void warnCompanion(const std::string& path, const std::string& what)
{
    showFileMessage(FileMessageWarning, "The grid opens without the " + what + " of\n" + path + "\n(the file is damaged or cannot be read).");
}

// Opens a companion with its marker read little-endian, else big-endian;
// the marker found (the second one read when neither matched).
bool openCompanion(FileAbstract& file, const std::string& path, std::int32_t expected, std::int32_t& marker)
{
    file.setByteOrder(ByteOrderLittleEndian);
    if (!file.open(path, "rb"))
        return false;
    marker = file.readInt32();
    if (marker != expected) {
        file.setByteOrder(ByteOrderBigEndian);
        file.rewind();
        marker = file.readInt32();
    }
    return true;
}

} // namespace

void OpGrid::releasePlaneStates()
{
    for (auto& map : planeStates)
        map.reset();
}

void OpGrid::releaseGeometry()
{
    releaseInactiveGeometry();
    for (auto& geometry : geometries) {
        if (geometry)
            geometry->releaseContents();
        geometry.reset();
    }
    geometryCount = 0;
    geometryOrder.clear();
    geometryDepth.clear();
    geometryDisplayPosition.clear();
    releasePlaneStates();
    clearDynamicVariables();
    clearStaticVariables();
    gridVariableCount = 0;
    dataRecord->nncProperties = NncPropertyRecord();
    clearTimeSteps();
    clearMatchedSource();
    fileNames.assign(kFileNameCount, std::string());
    wellShown.clear();
    wellSelected.clear();
    derivedVariableNames.clear();
    derivedVariableCount = 0;
    pendingVariableSet.clear();
    dataRecord->geometryReleased = 1;
}

int OpGrid::loadPreprocessedGrid(const std::string& path)
{
    ZQAppLock lock;
    ScopedPleaseWait wait("Loading ZQ Grid");
    releaseGeometry();
    dualPorosity = 0;
    isRadial = 0;
    gridKind = -1;

    FileAbstract file(ByteOrderLittleEndian, true);
    if (!file.open(path, "rb"))
        return 1;
    setLoadCancelled(false);
    GridCacheHeader header;
    int result = readGridFileHeader(file, header);
    if (result != 0)
        return result;
    gridKind = header.gridKind;
    isRadial = header.isRadial() ? 1 : 0;
    dualPorosity = header.isDualPorosity() ? 1 : 0;
    if (header.gridCount < 1 || !file.fitsInRemaining(header.gridCount, kSmallestSection))
        return 2;
    for (int g = 0; g < header.gridCount && result == 0; ++g) {
        GridGeometry* geometry = getOrCreateGeometry(g);
        result = geometry->read(file, g, header.lengthPrefixedNames, this);
        if (!geometry->getName().empty())
            setGeometryName(g, geometry->getName());
    }
    file.close();
    if (result != 0)
        return result;

    loadFlaggedCells(path);
    loadNncFile(path);
    convertRadialNodes(false);
    initPlaneStates();
    fileNames[5] = path;
    if (gridKind == 10)
        getGeometry(0)->setParentGrid(true);
    dataRecord->geometryReleased = 0;
    return 0;
}

int OpGrid::savePreprocessedGrid(const std::string& path, int mergeMode)
{
    FileAbstract file(ByteOrderBigEndian, false);
    if (!file.openReplacing(path)) {
        setUnwritableFileName(path);
        return 18;
    }
    setLoadCancelled(false);
    GridCacheHeader header;
    header.gridKind = gridKind;
    header.loadOption = mergeMode;
    header.gridFlag1 = isRadial != 0;
    header.gridFlag2 = dualPorosity != 0;
    header.selectionName = "DUMMY";
    header.gridCount = geometryCount;
    bool ok = writeGridFileHeader(file, header);
    for (int g = 0; g < geometryCount && ok; ++g)
        ok = getGeometry(g)->write(file);
    if (!ok || !file.commit()) {
        file.close();
        setUnwritableFileName(path);
        return 18;
    }
    return 0;
}

int OpGrid::writeParentMap(const std::string& path)
{
    const std::string mapPath = replaceExtension(path, "zqparent");
    FileAbstract file(ByteOrderBigEndian, false);
    if (!file.openReplacing(mapPath)) {
        setUnwritableFileName(mapPath);
        return 18;
    }
    bool ok = file.writeInt32(kParentMapMarker) && file.writeInt32(geometryCount);
    for (int g = 1; g < geometryCount && ok; ++g) {
        const GridGeometry* geometry = getGeometry(g);
        const std::vector<std::int32_t>& parents = geometry->getParentCells();
        // One entry per cell slot (a refinement's dropped cells keep theirs,
        // 0); a shorter map is padded with 0.
        ok = file.writeInt32(geometry->getCellSlotCount());
        for (std::int32_t c = 0; c < geometry->getCellSlotCount() && ok; ++c)
            ok = file.writeInt32(static_cast<std::size_t>(c) < parents.size() ? parents[static_cast<std::size_t>(c)] : 0);
    }
    if (!ok || !file.commit()) {
        file.close();
        setUnwritableFileName(mapPath);
        return 18;
    }
    return 0;
}

int OpGrid::readParentMap(const std::string& path)
{
    FileAbstract file;
    std::int32_t marker = 0;
    if (!openCompanion(file, replaceExtension(path, "zqparent"), kParentMapMarker, marker))
        return 1;
    if (marker != kParentMapMarker)
        return 27;
    if (file.remainingBytes() < 4 || file.readInt32() != geometryCount)
        return 2;
    for (int g = 1; g < geometryCount; ++g) {
        if (file.remainingBytes() < 4)
            return 2;
        const std::int32_t stored = file.readInt32();
        GridGeometry* geometry = getGeometry(g);
        if (stored < 0 || !file.fitsInRemaining(stored, 4))
            return 2;
        if (stored != geometry->getCellSlotCount()) {
            // Another refinement's map: skip its entries.
            file.seek(4 * std::int64_t(stored), FileAbstract::FromPosition);
            continue;
        }
        std::vector<std::int32_t>& parents = geometry->getParentCells();
        parents.assign(static_cast<std::size_t>(stored), 0);
        if (!file.readInt32Array(parents.data(), parents.size()))
            return 2;
    }
    return 0;
}

void OpGrid::loadFlaggedCells(const std::string& path)
{
    const std::string flaggedPath = replaceExtension(path, "zqcrs");
    if (!fileExists(flaggedPath))
        return;
    FileAbstract file(ByteOrderLittleEndian, false);
    if (!file.open(flaggedPath, "rb")) {
        warnCompanion(flaggedPath, "flagged cells");
        return;
    }
    std::int32_t marker = file.readInt32();
    bool fixedNames = marker == GridCacheHeader::kFixedNameVersion;
    if (!fixedNames && !usesLengthPrefixedNames(marker)) {
        file.setByteOrder(ByteOrderBigEndian);
        file.rewind();
        fixedNames = file.readInt32() == GridCacheHeader::kFixedNameVersion;
    }
    bool damaged = false;
    while (file.remainingBytes() > 0) {
        if (fixedNames && (file.remainingBytes() < GridCacheHeader::kFixedNameBytes || isLoadCancelled()))
            break;
        std::string name;
        if (!readGridName(file, !fixedNames, name)) {
            damaged = true;
            break;
        }
        int index = -1;
        int porosity = 1;
        bool inactive = false;
        GridGeometry* geometry = findInactiveZone(name, 1, index, porosity, inactive);
        if (!geometry) {
            damaged = true;
            break;
        }
        const std::vector<std::int32_t>& cellMap = geometry->getLayerMap();
        while (file.remainingBytes() >= 4) {
            const std::int32_t number = file.readInt32();
            if (number < 1)
                break;
            hasFlaggedCells = 1;
            const bool outside = static_cast<std::size_t>(number) > cellMap.size();
            const std::int32_t active = outside ? 0 : cellMap[static_cast<std::size_t>(number - 1)];
            HexCell cell = geometry->getCellByNumber(active);
            if (fixedNames && (outside || active < 1 || !cell))
                break;
            if (cell)
                cell.setFlagged();
        }
    }
    if (damaged)
        warnCompanion(flaggedPath, "flagged cells");
}

int OpGrid::loadNncFile(const std::string& path)
{
    const std::string nncPath = replaceExtension(path, "zqnnc");
    if (!fileExists(nncPath))
        return 0;
    FileAbstract file;
    std::int32_t marker = 0;
    if (!openCompanion(file, nncPath, kNncMarker, marker)) {
        warnCompanion(nncPath, "non-neighbour connections");
        return 0;
    }
    int result = 0;
    GridGeometry* geometry = nullptr;
    std::int64_t connections = 0;
    while (result == 0 && file.remainingBytes() >= 8) {
        const std::int32_t tag = file.readInt32();
        const std::int32_t count = file.readInt32();
        if (tag == 1) {
            if (count < 2 || !file.fitsInRemaining(count, 4)) {
                result = 2;
                break;
            }
            const std::int32_t n = file.readInt32();
            const std::int32_t index = file.readInt32();
            file.seek(4 * std::int64_t(count - 2), FileAbstract::FromPosition);
            connections = n;
            if (n > 0) {
                geometry = index >= 0 ? getOrCreateGeometry(index) : nullptr;
                if (!geometry || !file.fitsInRemaining(2 * std::int64_t(n), 4) || !geometry->allocateFaces(n))
                    result = 4;
            }
        } else if (tag == 2 || tag == 3) {
            if (!geometry || count != connections || count != geometry->getFaceCount()
                || !file.fitsInRemaining(count, 4)) {
                result = 4;
                break;
            }
            std::vector<std::int32_t>& cells = geometry->getFaceCells(tag == 2);
            if (!file.readInt32Array(cells.data(), static_cast<std::size_t>(count))) {
                result = 4;
                break;
            }
            if (tag == 3) {
                geometry->classifyFaces();
                dataRecord->hasNncData = 1;
            }
        } else {
            result = 2;
        }
    }
    if (result == 0 && file.remainingBytes() > 0)
        result = 2;
    if (result != 0)
        warnCompanion(nncPath, "non-neighbour connections");
    return result;
}

} // namespace vantrexzq
