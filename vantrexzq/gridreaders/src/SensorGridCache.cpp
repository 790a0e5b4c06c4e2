// The grid cache of a SENSOR map file: block cells from DELX, DELY, H and
// DEPTH, read one layer at a time.
#include <zqgridreaders/SensorGrid.h>

#include <zqgridreaders/SensorMapFile.h>

#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridSectionWriter.h>

#include <zqcore/Messages.h>
#include <zqcore/Progress.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace vantrexzq {

namespace {

enum SensorArray { DelX = 0, DelY = 1, Thickness = 2, Depth = 3, ArrayCount = 4 };

// What the cache build needs of the map file after its cell arrays.
struct SensorGeometryLayout {
    SensorMapHeader header;
    std::int32_t layers = 0;
    // Per cell of the first NI x NJ x layers: 0 inactive, 1 matrix, 2
    // fracture only, 3 both.
    std::vector<std::uint8_t> cellTypes;
    std::array<std::int64_t, ArrayCount> arrayPositions{};
    // +1 when depth grows with the layer index, -1 when it falls.
    double depthSign = 1.0;
    // Per column: bit 1 no node sharing across its I+ face, bit 2 across J+.
    std::vector<std::int32_t> faultFlags;
};

// Reads the activity, the array positions, the depth direction and the
// fault columns. 0 or 2.
int readGeometryLayout(FileSensorGrid& map, SensorGeometryLayout& layout)
{
    const SensorMapHeader& header = layout.header;
    const std::int64_t columns = std::int64_t(header.ni) * header.nj;
    const std::int64_t cells = columns * layout.layers;
    const std::int64_t porosityCells = header.dualPorosity ? 2 * cells : cells;
    if (layout.layers < 1 || porosityCells > header.cellCount)
        return 2;
    std::vector<std::int32_t> activity;
    if (map.readIntRecords(header.cellCount, activity) != FileFortran::Success)
        return 2;
    layout.cellTypes.assign(static_cast<std::size_t>(cells), 0);
    for (std::int64_t n = 0; n < cells; ++n) {
        std::uint8_t type = activity[static_cast<std::size_t>(n)] > 0 ? 1 : 0;
        if (header.dualPorosity && activity[static_cast<std::size_t>(n + cells)] > 0)
            type |= 2;
        layout.cellTypes[static_cast<std::size_t>(n)] = type;
    }
    activity = std::vector<std::int32_t>();
    for (int array = 0; array < ArrayCount; ++array) {
        layout.arrayPositions[static_cast<std::size_t>(array)] = map.tell();
        if (map.skipRecords(8, header.cellCount) != FileFortran::Success)
            return 2;
    }
    if (map.skipRecords(8, header.cellCount) != FileFortran::Success)
        return 2;
    const std::int64_t faultSection = map.tell();
    if (layout.layers >= 2) {
        double first = 0.0;
        double below = 0.0;
        const std::int64_t depth = layout.arrayPositions[Depth];
        if (map.readDoubleRecordsAt(depth, 0, 1, &first) != FileFortran::Success
            || map.readDoubleRecordsAt(depth, columns, 1, &below) != FileFortran::Success)
            return 2;
        layout.depthSign = first > below ? -1.0 : 1.0;
    }
    map.seek(faultSection);
    layout.faultFlags.assign(static_cast<std::size_t>(columns), 0);
    std::int32_t faults = 0;
    if (map.readFaultCount(faults) != FileFortran::Success)
        return 0;
    for (std::int32_t f = 0; f < faults; ++f) {
        std::int32_t v[8];
        if (map.readIntRecords(8, v) != FileFortran::Success)
            break;
        // Columns outside the grid are not marked.
        const auto mark = [&](std::int64_t i, std::int64_t j, std::int32_t bit) {
            if (i >= 1 && i <= header.ni && j >= 1 && j <= header.nj)
                layout.faultFlags[static_cast<std::size_t>((i - 1) + (j - 1) * header.ni)] |= bit;
        };
        if (v[0] < 0) {
            for (std::int64_t j = std::max(v[2], 1); j <= std::min(v[3], header.nj); ++j)
                mark(-std::int64_t(v[0]), j, 1);
        } else if (v[2] < 0) {
            for (std::int64_t i = std::max(v[0], 1); i <= std::min(v[1], header.ni); ++i)
                mark(i, -std::int64_t(v[2]), 2);
        }
    }
    return 0;
}

// Streams the layers of the map file into the section writer.
class SensorCellSource : public GridCellSource {
public:
    SensorCellSource(FileSensorGrid& map, const SensorGeometryLayout& layout, ProgressMonitor& progress)
        : m_map(map), m_layout(layout), m_progress(progress)
    {
    }

    int sectionCount() const override { return 1; }

    GridSectionSpec sectionSpec(int) const override
    {
        GridSectionSpec spec;
        spec.ni = m_layout.header.ni;
        spec.nj = m_layout.header.nj;
        spec.nk = m_layout.layers;
        spec.faultFlags = m_layout.faultFlags;
        return spec;
    }

    int writeSectionCells(int, GridSectionWriter& writer) override
    {
        const std::int32_t ni = m_layout.header.ni;
        const std::int32_t nj = m_layout.header.nj;
        const std::int64_t columns = std::int64_t(ni) * nj;
        std::array<std::vector<double>, ArrayCount> layer;
        std::array<SensorArrayCursor, ArrayCount> cursors;
        for (int array = 0; array < ArrayCount; ++array) {
            layer[static_cast<std::size_t>(array)].resize(static_cast<std::size_t>(columns));
            cursors[static_cast<std::size_t>(array)] = SensorArrayCursor(m_layout.arrayPositions[static_cast<std::size_t>(array)]);
        }
        std::vector<double> x(static_cast<std::size_t>(columns));
        std::vector<double> y(static_cast<std::size_t>(columns));
        const double s = m_layout.depthSign;
        for (std::int32_t k = 1; k <= m_layout.layers; ++k) {
            for (int array = 0; array < ArrayCount; ++array) {
                const std::size_t a = static_cast<std::size_t>(array);
                if (m_map.readDoublesFrom(cursors[a], columns, layer[a].data()) != FileFortran::Success)
                    return 2;
            }
            const auto at = [&](int array, std::int32_t i, std::int32_t j) {
                return layer[static_cast<std::size_t>(array)][static_cast<std::size_t>((i - 1) + std::int64_t(j - 1) * ni)];
            };
            for (std::int32_t j = 1; j <= nj; ++j) {
                double sum = 0.0;
                for (std::int32_t i = 1; i <= ni; ++i) {
                    const std::size_t n = static_cast<std::size_t>((i - 1) + std::int64_t(j - 1) * ni);
                    x[n] = sum + at(DelX, i, j) / 2;
                    sum += at(DelX, i, j);
                    y[n] = j == 1 ? at(DelY, i, 1) / 2
                                  : y[n - static_cast<std::size_t>(ni)] + at(DelY, i, j - 1) / 2 + at(DelY, i, j) / 2;
                }
            }
            if (!writer.advanceTo(k))
                return 2;
            for (std::int32_t j = 1; j <= nj; ++j) {
                for (std::int32_t i = 1; i <= ni; ++i) {
                    const std::size_t n = static_cast<std::size_t>((i - 1) + std::int64_t(j - 1) * ni);
                    const double dx = at(DelX, i, j);
                    const double dy = at(DelY, i, j);
                    const double h = at(Thickness, i, j);
                    const double x0 = x[n] - dx / 2;
                    const double y0 = y[n] - dy / 2;
                    const double z0 = at(Depth, i, j) - s * h / 2;
                    const double z1 = z0 + s * h;
                    const double corners[24] = {
                        x0,      y0,      z0, //
                        x0 + dx, y0,      z0, //
                        x0 + dx, y0 + dy, z0, //
                        x0,      y0 + dy, z0, //
                        x0,      y0,      z1, //
                        x0 + dx, y0,      z1, //
                        x0 + dx, y0 + dy, z1, //
                        x0,      y0 + dy, z1,
                    };
                    const std::size_t cell = static_cast<std::size_t>(n + std::int64_t(k - 1) * columns);
                    if (!writer.placeCell(i, j, k, m_layout.cellTypes[cell], corners))
                        return 2;
                }
            }
            if (m_progress.setProgressChecked(m_progress.current() + 1) || isLoadCancelled())
                return 13;
        }
        return writer.finishLayers() ? 0 : 18;
    }

private:
    FileSensorGrid& m_map;
    const SensorGeometryLayout& m_layout;
    ProgressMonitor& m_progress;
};

} // namespace

int SensorGrid::buildCache(const std::string& path, int mergeMode)
{
    std::string resolved = path;
    if (!resolveSensorMapFile(resolved))
        return 1;
    setLoadCancelled(false);
    FileSensorGrid map;
    if (const int opened = map.open(resolved, false))
        return opened;
    const std::string cacheName = getPreprocessedGridFileName(resolved);
    if (!canCreate(cacheName)) {
        setUnwritableFileName(cacheName);
        return 18;
    }
    SensorGeometryLayout layout;
    const int headerResult = map.readHeader(layout.header);
    if (!layout.header.isValid())
        layout.header = SensorMapHeader();
    else if (headerResult != FileFortran::Success)
        return 2;
    if (std::int64_t(layout.header.ni) * layout.header.nj <= 1) {
        showMessageBox(std::string("This file has defined only one cell and cannot be loaded."), MessageError);
        return 16;
    }
    if (layout.header.lastFlag != 0)
        return 10;
    layout.layers = layout.header.layerCount();
    if (const int result = readGeometryLayout(map, layout))
        return result;

    const std::unique_ptr<ProgressMonitor> progress = makeProgressMonitor("Solving ZQGRID file", 2 * std::int64_t(layout.layers), true);
    GridCacheHeader header;
    header.version = GridCacheHeader::kVersion;
    header.gridKind = 5;
    header.loadOption = mergeMode;
    header.selectionIndex = 2;
    header.gridFlag1 = false;
    header.gridFlag2 = layout.header.dualPorosity;
    header.selectionName = "KID";
    header.selectionValue = 0.0;
    GridCacheBuildOptions options;
    options.xyTolerance = nodeToleranceXY;
    options.zTolerance = nodeToleranceZ;
    options.byteOrder = nativeByteOrderCode();
    SensorCellSource source(map, layout, *progress);
    return buildGridCache(cacheName, header, source, options);
}

} // namespace vantrexzq
