// Well-cell flagging: the well tags of the cells every well touches, and the
// well-cell file that keeps them between loads.
#include <zqgrid/OpGrid.h>

#include <zqgrid/GridGeometry.h>
#include <zqgrid/WellStates.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>
#include <zqcore/Progress.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace vantrexzq {

namespace {

constexpr std::int32_t kWellCellMagic = 6847;

std::int32_t swapped(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>((u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24));
}

// Reads 32-bit integers of the file's byte order, bounded by the file size.
class IntReader {
public:
    IntReader(std::ifstream& in, std::uintmax_t size) : m_in(in), m_left(size) {}
    void setSwap(bool swap) { m_swap = swap; }
    bool read(std::int32_t& value)
    {
        if (m_left < 4 || !m_in.read(reinterpret_cast<char*>(&value), 4))
            return false;
        m_left -= 4;
        if (m_swap)
            value = swapped(value);
        return true;
    }
    // Whether count more values can be in the file.
    bool fits(std::int64_t count) const { return count >= 0 && static_cast<std::uintmax_t>(count) <= m_left / 4; }
    void rewind(std::uintmax_t size)
    {
        m_in.clear();
        m_in.seekg(0);
        m_left = size;
    }

private:
    std::ifstream& m_in;
    std::uintmax_t m_left;
    bool m_swap = false;
};

void reportWellCellFile(const char* problem, const std::string& path)
{
    showMessageBox("The well-cell file \"%s\" %s. The well cells are flagged again when the grid is next opened.",
                   MessageWarning, path, problem);
}

} // namespace

bool OpGrid::flagWellCells(const WellStates& states, int firstTag)
{
    if (states.isEmpty())
        return false;
    const double step = getAverageCellSize();
    buildCellSearchIndex();
    const WellNodesList& wells = states.wells();
    bool cancelled = false;
    {
        ZQAppLock lock;
        auto monitor = makeProgressMonitor("Flagging well cells", static_cast<std::int64_t>(wells.size()), true);
        for (std::size_t k = 1; k <= wells.size(); ++k) {
            if (isCancelRequested() || monitor->update(static_cast<std::int64_t>(k))) {
                cancelled = true;
                break;
            }
            const int tag = firstTag + static_cast<int>(k) - 1;
            const std::string& name = wells[k - 1]->getName();
            if (name.empty())
                continue;
            const std::shared_ptr<WellNodes> well = states.findWell(name);
            if (!well)
                continue;
            if (well->getNodeCount() > 1) {
                const bool coordinateWell = well->allNodesHavePosition();
                for (const auto& node : well->getNodes())
                    if (HexCell cell = node->getCellHandle())
                        cell.addWellTag(tag, coordinateWell);
            }
            tagWellPathCells(well, tag, step);
        }
    }
    releaseCellSearchIndex();
    return cancelled;
}

void OpGrid::restoreOrFlagWellCells(const std::string& sourcePath)
{
    if (readWellCellFile(sourcePath))
        return;
    auto states = WellStates::create();
    if (!loadWellStates(timeStepCount - 1, states))
        return;
    const bool cancelled = flagWellCells(*states, 1);
    if (sourcePath.empty())
        return;
    if (!cancelled) {
        writeWellCellFile(sourcePath);
        return;
    }
    if (showMessageBox("You have aborted the operation that\nassigns well numbers to intersected cells.\nThis "
                       "may make the Inside View:Well Blanking\ndisplay incomplete, but won't hurt "
                       "otherwise.\n\nDo you want to skip this operation in the future?",
                       MessageQuestion))
        writeWellCellFile(sourcePath);
}

bool OpGrid::readWellCellFile(const std::string& sourcePath)
{
    namespace fs = std::filesystem;
    const std::string path = getPreprocessedWellFileName(sourcePath);
    std::error_code error;
    const auto fileTime = fs::last_write_time(path, error);
    if (error)
        return false;
    const auto sourceTime = fs::last_write_time(sourcePath, error);
    if (error || fileTime < sourceTime)
        return false;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        reportWellCellFile("could not be opened", path);
        return false;
    }
    IntReader reader(in, size);
    std::int32_t magic = 0;
    if (!reader.read(magic)) {
        reportWellCellFile("is too short", path);
        return false;
    }
    if (magic != kWellCellMagic) {
        reader.rewind(size);
        reader.setSwap(true);
        if (!reader.read(magic) || magic != kWellCellMagic) {
            reportWellCellFile("is not a well-cell file", path);
            return false;
        }
    }
    std::int32_t count = 0;
    if (!reader.read(count)) {
        reportWellCellFile("is too short", path);
        return false;
    }
    if (count != geometryCount)
        return false;
    for (int g = 0; g < geometryCount; ++g) {
        std::int32_t flagged = 0;
        if (!reader.read(flagged) || !reader.fits(2 * static_cast<std::int64_t>(flagged))) {
            reportWellCellFile("is damaged", path);
            return false;
        }
        GridGeometry* geometry = getGeometry(g);
        for (std::int32_t n = 0; n < flagged; ++n) {
            std::int32_t cellNumber = 0, tag = 0;
            reader.read(cellNumber);
            reader.read(tag);
            if (!geometry || cellNumber < 0 || static_cast<std::uint32_t>(cellNumber) >= geometry->cells().cellCount())
                continue;
            geometry->cells().cell(static_cast<std::uint32_t>(cellNumber)).addWellTag(tag, false);
        }
    }
    return true;
}

bool OpGrid::writeWellCellFile(const std::string& sourcePath)
{
    const std::string path = getPreprocessedWellFileName(sourcePath);
    const std::string temporary = path + ".tmp";
    std::vector<std::int32_t> data{kWellCellMagic, geometryCount};
    for (int g = 0; g < geometryCount; ++g) {
        GridGeometry* geometry = getGeometry(g);
        const std::size_t countAt = data.size();
        data.push_back(0);
        if (!geometry)
            continue;
        HexCellPool& pool = geometry->cells();
        std::int32_t flagged = 0;
        for (std::uint32_t n = 0; n < pool.cellCount(); ++n) {
            const std::int32_t tag = pool.cell(n).getPrimaryWellTag();
            if (tag == 0)
                continue;
            data.push_back(static_cast<std::int32_t>(n));
            data.push_back(tag);
            ++flagged;
        }
        data[countAt] = flagged;
    }
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(reinterpret_cast<const char*>(data.data()),
                       static_cast<std::streamsize>(data.size() * sizeof(std::int32_t)))
            || !out.flush()) {
            out.close();
            std::remove(temporary.c_str());
            reportWellCellFile("could not be written", path);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        reportWellCellFile("could not be written", path);
        return false;
    }
    return true;
}

} // namespace vantrexzq
