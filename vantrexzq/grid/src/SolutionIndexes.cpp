#include <zqgrid/SolutionIndexes.h>

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/RunFiles.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cstdio>

namespace vantrexzq {

namespace {

using FileHandle = std::shared_ptr<FileAbstract>;

FileHandle openWith(const std::string& path, const char* mode, int byteOrder)
{
    auto file = std::make_shared<FileAbstract>(byteOrder == 255 ? nativeByteOrderCode() : byteOrder, false);
    if (!file->open(path, mode))
        return nullptr;
    return file;
}

// Julian day of a solution header's date and time.
double julianDayOf(const std::int32_t dateTime[6])
{
    return julianDayFromDate(dateTime[2], dateTime[1], dateTime[0])
           + (dateTime[3] + dateTime[4] / 60.0 + dateTime[5] / 3600.0) / 24.0;
}

// One record of a solution file after its name: a block per grid of the
// header. Each accepted block is handed to the consumer with its grid, its
// position in the record and its file position; the range covers the
// record's values so far. False for a short read or a block the shape
// refuses.
template <typename Consumer>
bool readRecordBlocks(FileAbstract& file, const SolutionGridShape& shape, int gridCount, std::vector<float>& buffer,
                      Consumer consume)
{
    double minimum = kEmptyRangeMinimum;
    double maximum = kEmptyRangeMaximum;
    for (int block = 0; block < gridCount; ++block) {
        std::int64_t position = 0;
        std::int32_t grid = 0;
        std::int32_t count = 0;
        if (!scanVariableValues(file, position, buffer, grid, count, minimum, maximum))
            return false;
        if (grid < 0 || grid >= gridCount)
            continue;
        if (!shape.accepts(grid, count))
            return false;
        if (!consume(grid, block, position, minimum, maximum))
            return false;
    }
    return true;
}

// Writes an index file through a new file renamed into place.
template <typename Write>
bool writeIndexFile(const std::string& path, Write write)
{
    FileAbstract file;
    if (!file.openReplacing(path))
        return false;
    if (!write(file)) {
        file.close();
        return false;
    }
    return file.commit();
}

// Reads the four header words after the magic; false when they are
// missing or negative.
bool readIndexHeader(FileAbstract& file, std::int32_t magic, std::int32_t words[4])
{
    if (file.readInt32() != magic || !file.readInt32Array(words, 4))
        return false;
    return words[1] >= 0 && words[2] >= 0 && words[3] >= 0;
}

} // namespace

// ---- SolutionGridShape ---------------------------------------------------------

bool SolutionGridShape::accepts(int grid, std::int64_t count) const
{
    if (grid < 0 || grid >= gridCount())
        return false;
    const std::int64_t cells = cellCounts[static_cast<std::size_t>(grid)];
    const std::int64_t active =
        static_cast<std::size_t>(grid) < activeCounts.size() ? activeCounts[static_cast<std::size_t>(grid)] : -1;
    return count == (dualPorosity ? 2 : 1) * cells || count == active;
}

std::int64_t SolutionGridShape::largestBlock() const
{
    std::int64_t largest = 0;
    for (std::int32_t cells : cellCounts)
        largest = std::max<std::int64_t>(largest, cells);
    for (std::int32_t active : activeCounts)
        largest = std::max<std::int64_t>(largest, active);
    return (dualPorosity ? 2 : 1) * largest;
}

// ---- SolutionIndexFiles --------------------------------------------------------

SolutionIndexFiles::SolutionIndexFiles(const std::string& sourcePath, bool initial)
    : m_source(sourcePath), m_initial(initial)
{
    std::string extension;
    splitFilePathExtension(sourcePath, m_folder, m_base, extension);
    if (!initial)
        stripStepSuffix(m_base);
}

std::string SolutionIndexFiles::indexPath() const
{
    return derivedFileLocation(m_folder + m_base + (m_initial ? ".zqinit" : ".zqrst"));
}

std::string SolutionIndexFiles::stepFilePath(int step) const
{
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "_%06d.vexrst", step);
    return m_folder + m_base + suffix;
}

bool SolutionIndexFiles::indexIsFresh(const std::string& reference) const
{
    return fileExists(indexPath()) && isUpToDate(indexPath(), reference);
}

// ---- FileGenericIndex ------------------------------------------------------------

FileGenericIndex::FileGenericIndex(const std::string& sourcePath, bool initial)
    : SolutionIndexFiles(sourcePath, initial)
{
    if (initial)
        markInitial();
}

FileGenericIndex::~FileGenericIndex() = default;

bool FileGenericIndex::scanFile(const SolutionGridShape& shape, FileAbstract& file, int sourceNumber)
{
    std::int32_t grids = 0;
    std::int32_t dateTime[6] = {0, 0, 0, 0, 0, 0};
    double time = 0.0;
    double julianDay = 0.0;
    int order = 0;
    if (m_initial) {
        if (!probeSolutionFile(file, grids, order))
            return false;
    } else {
        if (!readSolutionHeader(file, grids, dateTime, time, order))
            return false;
        julianDay = julianDayOf(dateTime);
    }
    if (grids != shape.gridCount())
        return false;
    setGridCount(grids);
    m_byteOrder = order;
    MapGrids& step = addStep();
    step.setStepInfo(time, julianDay, static_cast<std::uint64_t>(file.getPosition()), sourceNumber);

    std::vector<float> buffer(static_cast<std::size_t>(std::min<std::int64_t>(shape.largestBlock(), file.getSize() / 4)));
    std::string name;
    std::string units;
    while (file.remainingBytes() > 0) {
        if (!readVariableName(file, name, units))
            return false;
        const bool ok = readRecordBlocks(file, shape, grids, buffer,
                                         [&](int grid, int, std::int64_t position, double minimum, double maximum) {
                                             const int variable = addVariableRange(name, minimum, maximum);
                                             step.setPosition(grid, variable, static_cast<std::uint64_t>(position));
                                             return true;
                                         });
        if (!ok)
            return false;
    }
    return true;
}

bool FileGenericIndex::buildInitial(const SolutionGridShape& shape, bool force)
{
    clearAll();
    if (!force && isCurrent())
        return true;
    clearAll();
    FileHandle file = openWith(m_source, "rb", 255);
    if (!file)
        return true;
    const bool scanned = scanFile(shape, *file, 0);
    file->close();
    return scanned && writeIndex();
}

bool FileGenericIndex::buildSeries(const SolutionGridShape& shape)
{
    clearAll();
    if (isCurrent())
        return true;
    clearAll();
    std::vector<std::string> names;
    listMatchingFiles(m_folder.empty() ? "./" : m_folder, "vexrst", names, false);
    for (const std::string& name : names) {
        const int step = stepOfStepFileName(name);
        if (!startsWith(name, m_base) || step <= 0)
            continue;
        FileHandle file = openWith(m_folder + name, "rb", 255);
        if (!file)
            continue;
        const bool scanned = scanFile(shape, *file, step);
        file->close();
        if (!scanned)
            return false;
    }
    return writeIndex();
}

bool FileGenericIndex::isCurrent()
{
    return indexIsFresh(m_initial ? m_source : stepFilePath(1)) && readIndex();
}

bool FileGenericIndex::readIndex()
{
    clearAll();
    FileHandle file = openIndexFile(indexPath(), kMagic);
    std::int32_t words[4];
    if (!file || !readIndexHeader(*file, kMagic, words)) {
        clearAll();
        return false;
    }
    m_byteOrder = words[0];
    setGridCount(words[1]);
    bool ok = readVariables(*file, words[2]);
    if (ok && words[3] > 0)
        ok = readSteps(*file, words[3]);
    if (!ok)
        clearAll();
    return ok;
}

bool FileGenericIndex::writeIndex()
{
    return writeIndexFile(indexPath(), [this](FileAbstract& file) {
        const std::int32_t words[5] = {kMagic, m_byteOrder, gridCount(), variableCount(), stepCount()};
        return file.writeInt32Array(words, 5) && writeVariables(file) && writeSteps(file);
    });
}

std::shared_ptr<FileAbstract> FileGenericIndex::openStepFile(int step) const
{
    return openWith(m_initial ? m_source : stepFilePath(step), "rb", m_byteOrder);
}

std::shared_ptr<FileAbstract> FileGenericIndex::createStepFile(int step) const
{
    return openWith(m_initial ? m_source : stepFilePath(step), "wb", m_byteOrder);
}

std::shared_ptr<FileAbstract> FileGenericIndex::openForUpdate() const
{
    return openWith(m_initial ? m_source : stepFilePath(0), "r+b", m_byteOrder);
}

// ---- FileVexIndex -----------------------------------------------------------------

FileVexIndex::FileVexIndex(const std::string& sourcePath) : SolutionIndexFiles(sourcePath, false) {}

FileVexIndex::~FileVexIndex() = default;

int FileVexIndex::listSeriesFiles(const std::string& word, std::vector<std::string>& names) const
{
    names.clear();
    listMatchingFiles(m_folder.empty() ? "./" : m_folder, word, names, false);
    for (std::size_t n = names.size(); n-- > 0;)
        if (!startsWith(names[n], m_base) || stepOfStepFileName(names[n]) <= 0)
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(n));
    return static_cast<int>(names.size());
}

bool FileVexIndex::registerVariables(const SolutionGridShape& shape, FileAbstract& file)
{
    std::int32_t grids = 0;
    std::int32_t dateTime[6];
    double time = 0.0;
    int order = 0;
    if (!readSolutionHeader(file, grids, dateTime, time, order) || grids != shape.gridCount())
        return false;
    setGridCount(grids);
    m_byteOrder = order;
    std::vector<float> buffer(static_cast<std::size_t>(std::min<std::int64_t>(shape.largestBlock(), file.getSize() / 4)));
    std::string name;
    std::string units;
    while (file.remainingBytes() > 0) {
        if (!readVariableName(file, name, units))
            return false;
        if (!readRecordBlocks(file, shape, grids, buffer, [&](int, int, std::int64_t, double minimum, double maximum) {
                addVariableRange(name, minimum, maximum);
                return true;
            }))
            return false;
    }
    return true;
}

bool FileVexIndex::scanStep(const SolutionGridShape& shape, FileAbstract& file, int step)
{
    std::int32_t grids = 0;
    std::int32_t dateTime[6];
    double time = 0.0;
    int order = 0;
    MapVexZqGrids* table = stepTable();
    if (!table || !readSolutionHeader(file, grids, dateTime, time, order) || grids != gridCount()
        || order != m_byteOrder || step < 1 || step > table->getRowCount())
        return false;
    table->setStepValues(time, julianDayOf(dateTime), step - 1);
    std::vector<float> buffer(static_cast<std::size_t>(std::min<std::int64_t>(shape.largestBlock(), file.getSize() / 4)));
    std::string name;
    std::string units;
    while (file.remainingBytes() > 0) {
        if (!readVariableName(file, name, units))
            return false;
        const int variable = findVariable(name);
        if (variable < 0)
            return false;
        VexMap* map = table->getMap(variable, step - 1);
        map->setStepNumber(step);
        if (!readRecordBlocks(file, shape, grids, buffer,
                              [&](int, int block, std::int64_t position, double minimum, double maximum) {
                                  if (static_cast<std::uint64_t>(block) >= map->getEntryCount())
                                      return false;
                                  map->setPosition(static_cast<std::uint64_t>(block),
                                                   static_cast<std::uint64_t>(position));
                                  addVariableRange(name, minimum, maximum);
                                  return true;
                              }))
            return false;
    }
    return true;
}

bool FileVexIndex::buildSeries(const SolutionGridShape& shape)
{
    clearAll();
    if (isCurrent())
        return true;
    clearAll();
    std::vector<std::string> names;
    const int count = listSeriesFiles("vexrst", names);
    if (count == 0)
        return false;
    setStepCount(count);
    FileHandle first = openWith(m_folder + names.front(), "rb", 255);
    const bool registered = first && registerVariables(shape, *first);
    if (first)
        first->close();
    createStepTable(variableCount(), gridCount(), count);
    if (!registered)
        return false;
    for (int k = 1; k <= count; ++k) {
        const std::string& name = names[static_cast<std::size_t>(k - 1)];
        if (stepOfStepFileName(name) != k)
            return false;
        FileHandle file = openWith(m_folder + name, "rb", 255);
        if (!file)
            continue;
        const bool scanned = scanStep(shape, *file, k);
        file->close();
        if (!scanned)
            return false;
    }
    writeIndex();
    clearAll();
    return isCurrent();
}

bool FileVexIndex::isCurrent()
{
    return indexIsFresh(stepFilePath(1)) && readIndex();
}

bool FileVexIndex::readIndex()
{
    clearAll();
    FileHandle file = openIndexFile(indexPath(), kMagic);
    std::int32_t words[4];
    if (!file || !readIndexHeader(*file, kMagic, words)) {
        clearAll();
        return false;
    }
    m_byteOrder = words[0];
    setGridCount(words[1]);
    setStepCount(words[3]);
    bool ok = readVariables(*file, words[2]);
    if (ok && words[3] > 0) {
        const double tableBytes = double(words[3]) * (16.0 + double(words[2]) * (4.0 + 8.0 * words[1]));
        ok = tableBytes <= double(file->remainingBytes());
        if (ok) {
            createStepTable(words[2], words[1], words[3]);
            ok = readSteps(*file);
        }
    }
    if (!ok)
        clearAll();
    return ok;
}

bool FileVexIndex::writeIndex()
{
    return writeIndexFile(indexPath(), [this](FileAbstract& file) {
        const std::int32_t words[5] = {kMagic, m_byteOrder, gridCount(), variableCount(), stepCount()};
        return file.writeInt32Array(words, 5) && writeVariables(file) && writeSteps(file);
    });
}

std::shared_ptr<FileAbstract> FileVexIndex::openStepFile(int step) const
{
    return openWith(stepFilePath(step), "rb", m_byteOrder);
}

} // namespace vantrexzq
