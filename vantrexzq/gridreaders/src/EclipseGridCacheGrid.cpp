// The grid cache of an Eclipse run from its GRID file, which gives every
// cell on its own (COORDS, then CORNERS): the main grid and each local grid
// (LGR, LGRILG) in file order, activity from the INIT pore volumes, the
// COORDS flags or (dual porosity) both halves of the COORDS records, and the
// flagged-cell file of the cells in coarsening groups.
#include <zqgridreaders/EclipseGrid.h>

#include <zqgridreaders/FileEclipseGrid.h>
#include <zqgridreaders/FileEclipseRST.h>

#include "EclipseCacheSupport.h"
#include "EclipseNncFile.h"

#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/GridCacheHeader.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>

#include <array>
#include <new>

namespace vantrexzq {

namespace {

struct GridFileSection {
    GridSectionSpec spec;
    // Where the section's cell records start.
    std::int64_t start = 0;
    // Natural numbers (1-based) of the cells of coarsening groups.
    std::vector<std::int32_t> flagged;
    // Bits per matrix cell from both halves of the COORDS records (dual
    // porosity of the first kind); empty otherwise.
    std::vector<std::int32_t> activity;
};

std::int64_t naturalPosition(const GridSectionSpec& spec, std::int32_t i, std::int32_t j, std::int32_t k)
{
    return (i - 1) + std::int64_t(j - 1) * spec.ni + std::int64_t(k - 1) * spec.ni * spec.nj;
}

bool inGrid(const GridSectionSpec& spec, std::int32_t i, std::int32_t j, std::int32_t k, std::int32_t layers)
{
    return i >= 1 && i <= spec.ni && j >= 1 && j <= spec.nj && k >= 1 && k <= layers;
}

// The dual-porosity kind of the run: 0 none, 1 (fracture cells below the
// matrix layers), 2 (simulator 5000).
int detectDualPorosity(const std::string& gridPath)
{
    FileEclipseRST reader;
    int order = 0;
    std::string init = gridPath;
    std::string restart = gridPath;
    const bool opened = (findInitFile(init) && reader.openInit(init, order) == 0)
                        || (findRestartFile(restart) >= 0 && reader.openRestart(restart, order) == 0);
    if (!opened)
        return 0;
    reader.rewind();
    bool seenHeader = false;
    bool seenLogical = false;
    bool dual = false;
    while (!(seenHeader && seenLogical)) {
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        if (reader.readRecordHeader(code, count, type) != 0 || code == EclNoHeader)
            break;
        int result = 0;
        if (code == EclINTEHEAD) {
            result = reader.readIntehead(count);
            seenHeader = true;
        } else if (code == EclLOGIHEAD) {
            bool radial = false;
            result = reader.readLogihead(count, radial, dual);
            seenLogical = true;
        } else {
            result = reader.skipData(count, type);
        }
        if (result != 0)
            break;
    }
    if (!dual)
        return 0;
    return simulatorIs5000(reader.header().simulator) ? 2 : 1;
}

// The sections of the GRID file with their flagged cells and, for dual
// porosity of the first kind, their activity; 0 or a reader code (11 a
// DIMENS that does not fit its grid).
int listGridFileSections(FileEclipseGrid& reader, int dualKind, std::vector<GridFileSection>& sections, bool& radial)
{
    sections.clear();
    radial = false;
    GridFileSection global;
    std::int32_t nz = 0;
    if (const int code = reader.readDimensions(global.spec.ni, global.spec.nj, nz))
        return code;
    global.spec.nk = dualKind == 1 ? nz / 2 : nz;
    // Every cell has its records in the file.
    if (global.spec.ni < 1 || global.spec.nj < 1 || global.spec.nk < 1
        || !reader.file()->fitsInRemaining(std::int64_t(global.spec.ni) * global.spec.nj * global.spec.nk, 1))
        return 2;
    global.start = reader.tell();
    sections.push_back(std::move(global));
    std::string lgrName;
    std::string parentName = "GLOBAL";
    auto prepareActivity = [&](GridFileSection& section) {
        if (dualKind == 1)
            section.activity.assign(static_cast<std::size_t>(std::int64_t(section.spec.ni) * section.spec.nj * section.spec.nk), 0);
    };
    try {
        prepareActivity(sections.back());
    } catch (const std::bad_alloc&) {
        return 15;
    }
    while (true) {
        if (isLoadCancelled())
            return 13;
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        if (const int header = reader.readRecordHeader(code, count, type))
            return header;
        if (code == EclNoHeader)
            break;
        GridFileSection& section = sections.back();
        int result = 0;
        switch (code) {
        case EclCOORD: {
            FileEclipseGrid::CellCoords cell;
            result = reader.readCoords(count, cell);
            if (result != 0)
                break;
            const GridSectionSpec& spec = section.spec;
            const bool fracture = dualKind == 1 && cell.k > spec.nk;
            const std::int32_t k = fracture ? cell.k - spec.nk : cell.k;
            if (!inGrid(spec, cell.i, cell.j, k, spec.nk))
                break;
            const std::int64_t position = naturalPosition(spec, cell.i, cell.j, k);
            if (!fracture && cell.further > 0)
                section.flagged.push_back(static_cast<std::int32_t>(position + 1));
            if (!section.activity.empty() && cell.activity != 0)
                section.activity[static_cast<std::size_t>(position)] |= fracture ? 2 : 1;
            break;
        }
        case EclDIMENS: {
            std::vector<std::int32_t> values;
            result = reader.readIntRecords(count, values);
            if (result == 0) {
                const std::int32_t k = values.size() >= 3 ? values[2] : -1;
                const GridSectionSpec& spec = section.spec;
                if (values.size() < 3 || values[0] != spec.ni || values[1] != spec.nj
                    || (k != spec.nk && k != 2 * spec.nk && k != spec.nk / 2))
                    result = 11;
            }
            break;
        }
        case EclLGR:
            result = reader.readLgrName(count, type, lgrName, parentName);
            break;
        case EclLGRILG: {
            std::array<std::int32_t, 10> items{};
            result = reader.readLgrHeader(count, items);
            if (result != 0)
                break;
            GridFileSection local;
            local.spec.name = lgrName;
            local.spec.parentName = parentName;
            const std::int32_t box[6] = {items[1], items[4], items[2], items[5], items[3], items[6]};
            std::copy(box, box + 6, local.spec.parentBox);
            local.spec.ni = items[7];
            local.spec.nj = items[8];
            local.spec.nk = dualKind == 1 ? items[9] / 2 : items[9];
            if (local.spec.ni < 1 || local.spec.nj < 1 || local.spec.nk < 1
                || !reader.file()->fitsInRemaining(std::int64_t(local.spec.ni) * local.spec.nj * local.spec.nk, 1))
                return 2;
            local.start = reader.tell();
            try {
                prepareActivity(local);
            } catch (const std::bad_alloc&) {
                return 15;
            }
            sections.push_back(std::move(local));
            break;
        }
        case EclRADIAL:
            result = reader.readRadialFlag(count, radial);
            break;
        default:
            result = reader.skipData(count, type);
            break;
        }
        if (result != 0)
            return result;
    }
    return 0;
}

// The cells of the GRID file's grids, one grid per section.
class GridFileCellSource : public GridCellSource {
public:
    GridFileCellSource(EclipseGrid& grid, FileEclipseGrid& reader, std::vector<GridFileSection>& sections,
                       bool usePoreVolume, int dualKind)
        : m_grid(grid), m_reader(reader), m_sections(sections), m_usePoreVolume(usePoreVolume), m_dualKind(dualKind)
    {
    }

    int sectionCount() const override { return static_cast<int>(m_sections.size()); }
    GridSectionSpec sectionSpec(int index) const override { return m_sections[static_cast<std::size_t>(index)].spec; }

    int writeSectionCells(int index, GridSectionWriter& writer) override
    {
        const GridFileSection& section = m_sections[static_cast<std::size_t>(index)];
        const GridSectionSpec& spec = section.spec;
        const std::int64_t cells = std::int64_t(spec.ni) * spec.nj * spec.nk;
        const std::vector<std::int32_t>* activity = nullptr;
        if (m_usePoreVolume) {
            try {
                m_activity.assign(static_cast<std::size_t>(cells), 0);
            } catch (const std::bad_alloc&) {
                return 15;
            }
            if (m_grid.activityFromPoreVolume(spec.name, cells, m_activity))
                activity = &m_activity;
        } else if (!section.activity.empty()) {
            activity = &section.activity;
        }
        const bool dual = m_dualKind != 0;
        m_reader.seek(section.start);
        while (true) {
            int code = EclNoHeader;
            std::int32_t count = 0;
            int type = EclNoType;
            if (const int header = m_reader.readRecordHeader(code, count, type))
                return header;
            if (code == EclNoHeader || code == EclLGR || code == EclLGRILG)
                break;
            if (code != EclCOORD) {
                if (const int skipped = m_reader.skipData(count, type))
                    return skipped;
                continue;
            }
            FileEclipseGrid::CellCoords cell;
            if (const int result = m_reader.readCoords(count, cell))
                return result;
            float corners[24];
            int keyword = EclNoHeader;
            if (const int result = m_reader.readCorners(corners, &keyword))
                return result;
            if (keyword != EclCORNERS)
                return 2;
            // The fracture half repeats the matrix cells' geometry.
            if (m_dualKind == 1 && cell.k > spec.nk)
                continue;
            if (!inGrid(spec, cell.i, cell.j, cell.k, spec.nk) || !writer.advanceTo(cell.k))
                return 2;
            const std::int32_t value =
                activity ? (*activity)[static_cast<std::size_t>(naturalPosition(spec, cell.i, cell.j, cell.k))]
                         : cell.activity;
            const int cellType = dual ? (activity ? (value & 3) : (value != 0 ? 3 : 0)) : (value != 0 ? 1 : 0);
            if (!writer.placeCell(cell.i, cell.j, cell.k, cellType, corners))
                return 2;
            if (isLoadCancelled())
                return 13;
        }
        return writer.finishLayers() ? 0 : 18;
    }

private:
    EclipseGrid& m_grid;
    FileEclipseGrid& m_reader;
    std::vector<GridFileSection>& m_sections;
    bool m_usePoreVolume;
    int m_dualKind;
    std::vector<std::int32_t> m_activity;
};

// The flagged cells beside the cache ("zqcrs"): 2715, then per grid with
// such cells its name (length-prefixed), their numbers and a 0; no file
// (and an older one removed) when there are none.
int writeFlaggedCells(const std::string& cacheName, const std::vector<GridFileSection>& sections)
{
    const std::string path = replaceExtension(cacheName, "zqcrs");
    bool any = false;
    for (const GridFileSection& section : sections)
        any = any || !section.flagged.empty();
    if (!any) {
        removeFile(path);
        return 0;
    }
    FileAbstract file(nativeByteOrderCode(), false);
    if (!file.openReplacing(path)) {
        setUnwritableFileName(path);
        return 18;
    }
    bool ok = file.writeInt32(GridCacheHeader::kVersion);
    for (const GridFileSection& section : sections) {
        if (section.flagged.empty())
            continue;
        const std::string& name = section.spec.name;
        ok = ok && file.writeInt32(static_cast<std::int32_t>(name.size()))
             && (name.empty() || file.writeBytes(name.data(), name.size()))
             && file.writeInt32Array(section.flagged.data(), section.flagged.size()) && file.writeInt32(0);
    }
    if (ok && file.commit())
        return 0;
    file.close();
    setUnwritableFileName(path);
    return 18;
}

} // namespace

int EclipseGrid::buildCacheFromGrid(const std::string& path, int loadOption, bool usePoreVolume)
{
    const std::string cacheName = getPreprocessedGridFileName(path);
    FileEclipseGrid reader;
    if (const int code = reader.open(path))
        return code;
    if (!canCreate(cacheName)) {
        setUnwritableFileName(cacheName);
        return 18;
    }
    const int dualKind = detectDualPorosity(path);
    dualPorosity = dualKind > 0 ? 1 : 0;
    if (writeNncFile(reader, replaceExtension(cacheName, "zqnnc")) == 13)
        return 13;
    releaseGeometry();
    std::vector<GridFileSection> sections;
    bool radial = false;
    if (const int code = listGridFileSections(reader, dualKind, sections, radial))
        return code;
    isRadial = radial ? 1 : 0;
    GridFileCellSource source(*this, reader, sections, usePoreVolume, dualKind);
    int result = writeEclipseCache(cacheName, source, hasCorsnum, loadOption, *this);
    if (result == 0)
        result = writeFlaggedCells(cacheName, sections);
    releaseGeometry();
    return result;
}

} // namespace vantrexzq
