// The grid cache of an Eclipse run from its EGRID file: every grid (the
// main grid and each local grid, in file order) streamed layer by layer into
// the cache writer, with activity from the INIT pore volumes or ACTNUM and
// the faces of the non-neighbour connections kept apart.
#include <zqgridreaders/EclipseGrid.h>

#include <zqgridreaders/CornerCellSink.h>
#include <zqgridreaders/EclipseRestartIndex.h>
#include <zqgridreaders/FileEclipseEGrid.h>

#include "EclipseCacheSupport.h"
#include "EclipseNncFile.h"

#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridFileKinds.h>
#include <zqgrid/GridSectionWriter.h>

#include <zqcorebase/FileMessages.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <map>
#include <new>

namespace vantrexzq {

namespace {

// One grid of the EGRID file.
struct EGridSection {
    GridSectionSpec spec;
    // The position of its GRIDHEAD record.
    std::int64_t start = 0;
    std::int32_t gridNumber = 0;
    // GRIDHEAD's layer count (both halves of a dual-porosity grid).
    std::int32_t fileLayers = 0;
    std::vector<std::int32_t> nnc1;
    std::vector<std::int32_t> nnc2;
};

std::string firstString(EclipseFileBase& file, std::int32_t count, int type, int& result)
{
    std::vector<std::string> strings;
    result = file.readStringsOfType(count, type, strings);
    std::string text = strings.empty() ? std::string() : trimmedCopy(strings.front(), " \t\r\n");
    return text;
}

// The grids of the file with their connections; 0 or a reader code.
int listEGridSections(FileEclipseEGrid& reader, bool dual, std::vector<EGridSection>& sections, bool& radial)
{
    sections.clear();
    radial = false;
    std::string lgrName;
    std::string parentName = "GLOBAL";
    std::map<std::int32_t, std::pair<std::vector<std::int32_t>, std::vector<std::int32_t>>> connections;
    std::int32_t nncGrid = -1;
    reader.rewind();
    while (true) {
        if (isLoadCancelled())
            return 13;
        const std::int64_t position = reader.tell();
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        if (const int header = reader.readRecordHeader(code, count, type))
            return header;
        if (code == EclNoHeader)
            break;
        int result = 0;
        switch (code) {
        case EclLGR: {
            lgrName = firstString(reader, count, type, result);
            if (lgrName.empty())
                lgrName = "GLOBAL";
            break;
        }
        case EclLGRPARNT:
        case EclLGRSGRID:
            parentName = firstString(reader, count, type, result);
            if (parentName.empty())
                parentName = "GLOBAL";
            break;
        case EclENDLGR:
            parentName = "GLOBAL";
            lgrName.clear();
            result = reader.skipData(count, type);
            break;
        case EclGRIDHEAD: {
            EGridSection section;
            std::array<std::int32_t, 6> host{};
            std::int32_t radialCount = 0;
            std::int32_t nx = 0, ny = 0, nz = 0;
            result = reader.readGridHead(count, nx, ny, nz, host, section.gridNumber, radialCount);
            if (result != 0)
                break;
            section.start = position;
            section.fileLayers = nz;
            section.spec.ni = nx;
            section.spec.nj = ny;
            section.spec.nk = dual ? nz / 2 : nz;
            if (section.gridNumber == 0) {
                section.spec.name = "GLOBAL";
                radial = radialCount > 0;
            } else {
                section.spec.name = lgrName;
                section.spec.parentName = parentName;
                const std::int32_t box[6] = {host[0], host[3], host[1], host[4], host[2], host[5]};
                std::copy(box, box + 6, section.spec.parentBox);
            }
            // Every cell has eight depths in the file.
            if (nx < 1 || ny < 1 || section.spec.nk < 1
                || !reader.file()->fitsInRemaining(std::int64_t(nx) * ny * std::max(nz, 1), 32))
                return 2;
            sections.push_back(std::move(section));
            break;
        }
        case EclNNCHEAD: {
            std::vector<std::int32_t> values;
            result = count >= 2 ? reader.readIntRecords(count, values) : reader.skipData(count, type);
            nncGrid = result == 0 && count >= 2 ? values[1] : -1;
            break;
        }
        case EclNNC1:
        case EclNNC2:
            if (nncGrid >= 0 && type == EclInte) {
                auto& pair = connections[nncGrid];
                result = reader.readIntRecords(count, code == EclNNC1 ? pair.first : pair.second);
            } else {
                result = reader.skipData(count, type);
            }
            break;
        default:
            result = reader.skipData(count, type);
            break;
        }
        if (result != 0)
            return result;
    }
    for (EGridSection& section : sections) {
        const auto found = connections.find(section.gridNumber);
        if (found != connections.end()) {
            section.nnc1 = std::move(found->second.first);
            section.nnc2 = std::move(found->second.second);
        }
    }
    return sections.empty() ? 2 : 0;
}

// The cells of the EGRID file's grids, one grid per section.
class EGridCellSource : public GridCellSource {
public:
    EGridCellSource(EclipseGrid& grid, FileEclipseEGrid& reader, std::vector<EGridSection>& sections,
                    bool usePoreVolume, bool dual)
        : m_grid(grid), m_reader(reader), m_sections(sections), m_usePoreVolume(usePoreVolume), m_dual(dual)
    {
    }

    int sectionCount() const override { return static_cast<int>(m_sections.size()); }
    GridSectionSpec sectionSpec(int index) const override { return m_sections[static_cast<std::size_t>(index)].spec; }

    int writeSectionCells(int index, GridSectionWriter& writer) override
    {
        const EGridSection& section = m_sections[static_cast<std::size_t>(index)];
        writer.markFaultColumns(section.nnc1, section.nnc2);
        m_reader.seek(section.start);
        const std::int64_t matrixCells = std::int64_t(section.spec.ni) * section.spec.nj * section.spec.nk;
        const std::int64_t fileCells = std::int64_t(section.spec.ni) * section.spec.nj * section.fileLayers;
        try {
            m_activity.assign(static_cast<std::size_t>(std::max(fileCells, matrixCells)), 3);
        } catch (const std::bad_alloc&) {
            return 15;
        }
        bool fromPoreVolume = false;
        if (m_usePoreVolume) {
            std::fill(m_activity.begin(), m_activity.end(), 0);
            fromPoreVolume = m_grid.activityFromPoreVolume(section.spec.name, matrixCells, m_activity);
            if (!fromPoreVolume)
                std::fill(m_activity.begin(), m_activity.end(), 3);
        }
        while (true) {
            int code = EclNoHeader;
            std::int32_t count = 0;
            int type = EclNoType;
            if (const int header = m_reader.readRecordHeader(code, count, type))
                return header;
            if (code == EclNoHeader)
                return 2;
            int result = 0;
            switch (code) {
            case EclGRIDHEAD: {
                std::array<std::int32_t, 6> host{};
                std::int32_t nx = 0, ny = 0, nz = 0, number = 0, radialCount = 0;
                result = m_reader.readGridHead(count, nx, ny, nz, host, number, radialCount);
                break;
            }
            case EclCOORDSYS: result = m_reader.readCoordSys(count); break;
            case EclCOORD: result = m_reader.readCoord(count); break;
            case EclZCORN: result = m_reader.readZcorn(count); break;
            case EclACTNUM:
                if (m_usePoreVolume) {
                    result = m_reader.skipData(count, type);
                } else {
                    result = m_reader.readActnum(count, m_actnum);
                    if (result == 0)
                        applyActnum(matrixCells);
                }
                break;
            case EclENDGRID: {
                ActivityCellSink sink(writer, m_activity, section.spec.ni, section.spec.nj, section.spec.nk, m_dual);
                return m_reader.buildCells(sink, m_activity);
            }
            default: result = m_reader.skipData(count, type); break;
            }
            if (result != 0)
                return result;
            if (isLoadCancelled())
                return 13;
        }
    }

private:
    // ACTNUM as the activity of the matrix cells: their own value, and on a
    // dual-porosity grid the fracture half's value as bit 2.
    void applyActnum(std::int64_t matrixCells)
    {
        for (std::int64_t c = 0; c < matrixCells; ++c) {
            std::int32_t bits = m_actnum[static_cast<std::size_t>(c)] != 0 ? 1 : 0;
            if (m_dual && static_cast<std::size_t>(c + matrixCells) < m_actnum.size())
                bits |= m_actnum[static_cast<std::size_t>(c + matrixCells)] != 0 ? 2 : 0;
            m_activity[static_cast<std::size_t>(c)] = bits;
        }
    }

    EclipseGrid& m_grid;
    FileEclipseEGrid& m_reader;
    std::vector<EGridSection>& m_sections;
    bool m_usePoreVolume;
    bool m_dual;
    std::vector<std::int32_t> m_activity;
    std::vector<std::int32_t> m_actnum;
};

} // namespace

int EclipseGrid::createCache(const std::string& path, int loadOption, bool usePoreVolume)
{
    setLoadCancelled(false);
    std::string geometry = path;
    if (!findEclipseGeometryFile(geometry))
        return 0;
    return isEGridFile(geometry) ? buildCacheFromEGrid(geometry, loadOption, usePoreVolume)
                                 : buildCacheFromGrid(geometry, loadOption, usePoreVolume);
}

int EclipseGrid::buildCacheFromEGrid(const std::string& path, int loadOption, bool usePoreVolume)
{
    const std::string cacheName = getPreprocessedGridFileName(path);
    FileEclipseEGrid reader;
    bool dual = false;
    if (const int code = reader.open(path, dual))
        return code;
    dualPorosity = dual ? 1 : 0;
    if (!canCreate(cacheName)) {
        setUnwritableFileName(cacheName);
        return 18;
    }
    const int nnc = writeNncFile(reader, replaceExtension(cacheName, "zqnnc"));
    if (nnc == 13)
        return 13;
    releaseGeometry();
    std::vector<EGridSection> sections;
    bool radial = false;
    if (const int code = listEGridSections(reader, dual, sections, radial))
        return code;
    isRadial = radial ? 1 : 0;
    EGridCellSource source(*this, reader, sections, usePoreVolume, dual);
    const int result = writeEclipseCache(cacheName, source, hasCorsnum, loadOption, *this);
    releaseGeometry();
    return result;
}

bool EclipseGrid::activityFromPoreVolume(const std::string& gridName, std::int64_t cellCount,
                                         std::vector<std::int32_t>& buffer)
{
    if (!initIndex)
        return false;
    const int grid = initIndex->findGrid(gridName);
    const int variable = poreVolumeVariable();
    if (grid < 0 || variable < 0 || cellCount < 1 || static_cast<std::int64_t>(buffer.size()) < cellCount)
        return false;
    const std::int64_t n = initArrayCount(grid, variable);
    std::vector<bool> bits;
    if (n < 1 || !computeActivity(n, grid, bits))
        return false;
    hasCorsnum = corsnumIndex != -1;
    if (hasCorsnum && n != cellCount) {
        if (!corsnumWarned)
            showFileMessage(FileMessageWarning, "CORSNUM is not supported for dual porosity grids.");
        corsnumWarned = true;
        hasCorsnum = false;
    }
    std::vector<float> corsnum;
    if (hasCorsnum && (!readInitArray(grid, corsnumIndex, corsnum) || static_cast<std::int64_t>(corsnum.size()) != n))
        corsnum.clear();
    for (std::int64_t v = 0; v < n && v < 2 * cellCount; ++v) {
        const bool grouped = !corsnum.empty() && corsnum[static_cast<std::size_t>(v)] > 0.0f;
        if (!bits[static_cast<std::size_t>(v)] && !grouped)
            continue;
        if (v < cellCount)
            buffer[static_cast<std::size_t>(v)] |= 1;
        else
            buffer[static_cast<std::size_t>(v - cellCount)] |= 2;
    }
    return true;
}

} // namespace vantrexzq
