#include <zqgridreaders/VipMapIndex.h>

#include <zqgridreaders/VipMapFile.h>

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/OpGrid.h>
#include <zqgrid/SolutionRecordMaps.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <stdexcept>

namespace vantrexzq {

namespace {

constexpr std::int32_t kLongestName = 64;

std::int64_t indexOf(const std::vector<std::string>& names, const std::string& name)
{
    const auto at = std::find(names.begin(), names.end(), name);
    return at == names.end() ? -1 : at - names.begin();
}

bool writeName(FileAbstract& file, const std::string& name)
{
    return file.writeInt32(static_cast<std::int32_t>(name.size())) && writeFileString(name, file) == name.size();
}

// A name of 1 to 64 bytes, cut at a zero byte, without trailing blanks,
// carriage returns and line feeds and without leading blanks.
bool readName(FileAbstract& file, std::string& name)
{
    std::int32_t length = 0;
    if (!file.readInt32Array(&length, 1) || length < 1 || length > kLongestName)
        return false;
    char bytes[kLongestName];
    if (!file.readBytes(bytes, static_cast<std::size_t>(length)))
        return false;
    name.assign(bytes, static_cast<std::size_t>(length));
    name = name.substr(0, name.find('\0'));
    trimRight(name, " \r\n");
    trimLeft(name, " ");
    return true;
}

} // namespace

FileVIPIndex::FileVIPIndex() = default;

FileVIPIndex::~FileVIPIndex() = default;

void FileVIPIndex::clear()
{
    m_variableNames.clear();
    m_minimums.clear();
    m_maximums.clear();
    m_thirds.clear();
    m_fourths.clear();
    m_gridNames.clear();
    m_gridDimensions.clear();
    m_steps.clear();
    m_wellNames.clear();
    m_wellDetails.clear();
    m_largestPerforationOrder = 0;
}

std::string FileVIPIndex::indexFileName(const std::string& mapPath, bool initialData)
{
    return derivedFileLocation(replaceExtension(mapPath, initialData ? "zqinit" : "zqrst"));
}

int FileVIPIndex::update(FileVIPGrid& map, const OpGrid* grid, bool initialData)
{
    if (isCurrent(initialData, map))
        return 0;
    setLoadCancelled(false);
    map.rewind();
    if (build(map, grid) != 0)
        return 2;
    return write(initialData, map);
}

bool FileVIPIndex::isCurrent(bool initialData, const FileVIPGrid& map)
{
    const std::string path = indexFileName(map.path(), initialData);
    return fileExists(path) && isUpToDate(path, map.path()) && hasMagic(path) && read(path) == 0;
}

bool FileVIPIndex::hasMagic(const std::string& indexPath)
{
    FileAbstract file;
    if (!file.open(indexPath, "rb"))
        return false;
    for (const int order : {ByteOrderLittleEndian, ByteOrderBigEndian}) {
        file.rewind();
        file.setByteOrder(order);
        std::int32_t magic = 0;
        if (file.readInt32Array(&magic, 1) && magic == kMagic)
            return true;
    }
    return false;
}

int FileVIPIndex::read(const std::string& indexPath)
{
    clear();
    FileAbstract file;
    if (!file.open(indexPath, "rb"))
        return 1;
    bool found = false;
    for (const int order : {ByteOrderLittleEndian, ByteOrderBigEndian}) {
        file.rewind();
        file.setByteOrder(order);
        std::int32_t magic = 0;
        if (file.readInt32Array(&magic, 1) && magic == kMagic) {
            found = true;
            break;
        }
    }
    if (!found)
        return 1;
    std::int32_t counts[5] = {0, 0, 0, 0, 0};
    if (!file.readInt32Array(counts, 5))
        return 2;
    const std::int32_t grids = counts[0], variables = counts[1], steps = counts[2], wells = counts[3];
    m_largestPerforationOrder = counts[4];
    if (grids == 0 || variables == 0)
        return 0;
    const auto fail = [this] {
        clear();
        return 2;
    };
    if (grids < 0 || variables < 0 || steps < 0 || wells < 0 || !file.fitsInRemaining(grids, 17)
        || !file.fitsInRemaining(variables, 37) || !file.fitsInRemaining(wells, 13))
        return fail();
    for (std::int32_t g = 0; g < grids; ++g) {
        std::string name;
        std::int32_t dimensions[3];
        if (!readName(file, name) || !file.readInt32Array(dimensions, 3))
            return fail();
        m_gridNames.push_back(name);
        m_gridDimensions.insert(m_gridDimensions.end(), dimensions, dimensions + 3);
    }
    for (std::int32_t v = 0; v < variables; ++v) {
        std::string name;
        double values[4];
        if (!readName(file, name) || !file.readDoubleArray(values, 4))
            return fail();
        m_variableNames.push_back(name);
        m_minimums.push_back(values[0]);
        m_maximums.push_back(values[1]);
        m_thirds.push_back(values[2]);
        m_fourths.push_back(values[3]);
    }
    for (std::int32_t s = 0; s < steps; ++s) {
        auto step = std::make_unique<MapGrids>();
        if (!step->read(file, grids, variables, 0))
            return fail();
        m_steps.push_back(std::move(step));
    }
    for (std::int32_t w = 0; w < wells; ++w) {
        std::string name;
        std::int32_t details[2];
        if (!readName(file, name) || !file.readInt32Array(details, 2))
            return fail();
        m_wellNames.push_back(name);
        m_wellDetails.insert(m_wellDetails.end(), details, details + 2);
    }
    return 0;
}

int FileVIPIndex::build(FileVIPGrid& map, const OpGrid* grid)
{
    clear();
    VipFileHeader fileHeader;
    int status = map.readFileHeader(fileHeader);
    // One record for the whole walk: headers that start at ARRAY keep the
    // grid of the one before.
    VipArrayHeader header;
    MapGrids* step = nullptr;
    while (status == 0) {
        const std::int64_t start = map.position();
        const VipRecordKind kind = map.peekRecordKind();
        if (kind == VipRecordKind::MapHeader) {
            status = map.readFileHeader(fileHeader);
        } else if (kind == VipRecordKind::Section) {
            VipSectionHeader section;
            status = map.readSectionHeader(section);
            if (status != 0)
                break;
            m_steps.push_back(std::make_unique<MapGrids>());
            step = m_steps.back().get();
            step->setStepInfo(section.time, julianDayFromDate(section.day, section.month, section.year),
                              static_cast<std::uint64_t>(start), 1);
            debugTrace("Indexing data at Date = %02d/%02d/%4d, Time = %f\n", section.month, section.day, section.year,
                       section.time);
        } else if (kind == VipRecordKind::Array || kind == VipRecordKind::Grid) {
            status = map.readArrayHeader(header);
            if (status != 0)
                break;
            const std::int64_t gridIndex = indexOf(m_gridNames, header.gridName);
            if (header.arrayName == "CORP") {
                status = map.skipCornerCells(header.cellCount());
            } else if (header.arrayName == "RCOR") {
                status = map.skipArrayRecords(header.size);
            } else if (header.arrayName == "WELL") {
                if (gridIndex >= 0 && step)
                    step->setFirstPosition(static_cast<int>(gridIndex), static_cast<std::uint64_t>(start));
            } else {
                int g = static_cast<int>(gridIndex);
                if (g < 0) {
                    g = gridCount();
                    m_gridNames.push_back(header.gridName);
                    m_gridDimensions.insert(m_gridDimensions.end(), {header.nx, header.ny, header.nz});
                }
                if (step)
                    step->setGridCode(g, header.active ? 1 : 0);
                double minimum = 0.0;
                double maximum = 0.0;
                status = map.readArrayRange(grid ? grid->getGeometry(g) : nullptr, minimum, maximum);
                if (status != 0)
                    break;
                std::int64_t v = indexOf(m_variableNames, header.arrayName);
                if (v < 0) {
                    v = variableCount();
                    m_variableNames.push_back(header.arrayName);
                    m_minimums.push_back(minimum);
                    m_maximums.push_back(maximum);
                    m_thirds.push_back(0.0);
                    m_fourths.push_back(0.0);
                } else {
                    const std::size_t at = static_cast<std::size_t>(v);
                    m_minimums[at] = std::min(m_minimums[at], minimum);
                    m_maximums[at] = std::max(m_maximums[at], maximum);
                }
                if (step)
                    step->setPosition(g, static_cast<int>(v), static_cast<std::uint64_t>(start));
            }
        } else if (kind == VipRecordKind::Well) {
            VipWellHeader well;
            map.readWellHeader(well);
            if (indexOf(m_wellNames, well.name) < 0) {
                m_wellNames.push_back(well.name);
                m_wellDetails.push_back(well.block);
                m_wellDetails.push_back(static_cast<std::int32_t>(indexOf(m_gridNames, header.gridName)));
            }
            m_largestPerforationOrder = std::max(m_largestPerforationOrder, well.perforationOrder);
        } else {
            // STOP or the end of the file ends the data; a record that is no
            // header where one must start is a broken file, not its end.
            if (kind != VipRecordKind::Stop)
                status = 2;
            break;
        }
    }
    debugTrace(status != 0 ? "Indexing failed." : "Indexing completed successfully.");
    return status;
}

int FileVIPIndex::write(bool initialData, const FileVIPGrid& map) const
{
    const std::string path = indexFileName(map.path(), initialData);
    FileAbstract file;
    if (!file.openReplacing(path)) {
        setUnwritableFileName(path);
        return 1;
    }
    const std::int32_t counts[6] = {kMagic, gridCount(), variableCount(), stepCount(), wellCount(),
                                    m_largestPerforationOrder};
    file.writeInt32Array(counts, 6);
    for (std::size_t g = 0; g < m_gridNames.size(); ++g) {
        writeName(file, m_gridNames[g]);
        file.writeInt32Array(&m_gridDimensions[3 * g], 3);
    }
    for (std::size_t v = 0; v < m_variableNames.size(); ++v) {
        writeName(file, m_variableNames[v]);
        const double values[4] = {m_minimums[v], m_maximums[v], m_thirds[v], m_fourths[v]};
        file.writeDoubleArray(values, 4);
    }
    for (const auto& step : m_steps)
        step->write(file, gridCount(), variableCount(), 0);
    for (std::size_t w = 0; w < m_wellNames.size(); ++w) {
        writeName(file, m_wellNames[w]);
        file.writeInt32Array(&m_wellDetails[2 * w], 2);
    }
    if (!file.commit()) {
        setUnwritableFileName(path);
        return 1;
    }
    return 0;
}

void FileVIPIndex::gridDimensions(int index, std::int32_t& nx, std::int32_t& ny, std::int32_t& nz) const
{
    const std::size_t at = 3 * static_cast<std::size_t>(index);
    nx = m_gridDimensions.at(at);
    ny = m_gridDimensions.at(at + 1);
    nz = m_gridDimensions.at(at + 2);
}

void FileVIPIndex::variableRange(int index, double& minimum, double& maximum, double& third, double& fourth) const
{
    const std::size_t at = static_cast<std::size_t>(index);
    minimum = m_minimums.at(at);
    maximum = m_maximums.at(at);
    third = m_thirds.at(at);
    fourth = m_fourths.at(at);
}

void FileVIPIndex::wellDetails(int index, std::int32_t& block, std::int32_t& gridIndex) const
{
    const std::size_t at = 2 * static_cast<std::size_t>(index);
    block = m_wellDetails.at(at);
    gridIndex = m_wellDetails.at(at + 1);
}

void FileVIPIndex::stepTime(int step, double& time, double& julianDay) const
{
    const MapGrids& map = *m_steps.at(static_cast<std::size_t>(step));
    time = map.getStepTime();
    julianDay = map.getStepDate();
}

bool FileVIPIndex::stepPosition(int step, std::uint64_t& position) const
{
    if (step < 0 || step >= stepCount())
        return false;
    position = m_steps[static_cast<std::size_t>(step)]->getStepPosition();
    return true;
}

bool FileVIPIndex::arrayPosition(int step, int grid, int variable, std::uint64_t& position) const
{
    position = 0;
    if (step < 0 || step >= stepCount() || grid < 0 || grid >= gridCount() || variable < 0
        || variable >= variableCount())
        return false;
    return m_steps[static_cast<std::size_t>(step)]->getPosition(grid, variable, position);
}

bool FileVIPIndex::wellSectionPosition(int step, int grid, std::uint64_t& position) const
{
    position = 0;
    if (step < 0 || step >= stepCount() || grid < 0 || grid >= gridCount())
        return false;
    position = m_steps[static_cast<std::size_t>(step)]->getFirstPosition(grid);
    return position != 0;
}

int FileVIPIndex::findGrid(const std::string& name) const
{
    return static_cast<int>(indexOf(m_gridNames, name));
}

int FileVIPIndex::findVariable(const std::string& name) const
{
    return static_cast<int>(indexOf(m_variableNames, name));
}

} // namespace vantrexzq
