#include <zqgridreaders/EclipseRestartIndex.h>

#include <zqgridreaders/FileEclipseRST.h>

#include <zqgrid/DerivedFileLocation.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr int kCountWords = 7;

std::string trimmedKeyword(std::string name)
{
    trimCString(name);
    return name;
}

bool isNumberArray(int type)
{
    return type == EclInte || type == EclReal;
}

int readRange(FileEclipseRST& reader, std::int32_t count, int type, double& minimum, double& maximum)
{
    return type == EclReal ? reader.readFloatRange(count, minimum, maximum)
                           : reader.readIntRange(count, minimum, maximum);
}

} // namespace

FileRSTIndex::FileRSTIndex() = default;

FileRSTIndex::~FileRSTIndex() = default;

int FileRSTIndex::phaseCodeOf(std::int32_t phases)
{
    switch (phases) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 3;
    case 4: return 2;
    case 5: return 4;
    case 6: return 5;
    case 7: return 6;
    case 1001: return 7;
    default: return 6;
    }
}

std::string FileRSTIndex::indexPathFor(const std::string& sourcePath, bool init)
{
    return derivedFileLocation(replaceExtension(sourcePath, init ? "zqinit" : "zqrst"));
}

void FileRSTIndex::clearForIndexing()
{
    clearSteps();
    clearVariables();
    clearWells();
    m_loaded = false;
}

int FileRSTIndex::indexFile(FileEclipseRST& reader)
{
    clearForIndexing();
    if (loadIndex(reader))
        return 0;
    clearAll();
    setLoadCancelled(false);
    reader.rewind();
    const int result = scanRestartFile(reader);
    if (result == 0)
        writeIndex(reader);
    return result;
}

int FileRSTIndex::indexRestartSeries(FileEclipseRST& reader)
{
    clearForIndexing();
    if (loadIndex(reader))
        return 0;
    if (const int result = scanRun(reader))
        return result;
    return writeIndex(reader);
}

int FileRSTIndex::scanRun(FileEclipseRST& reader)
{
    clearForIndexing();
    clearAll();
    setLoadCancelled(false);
    reader.rewind();
    const std::string first = reader.getFileName();
    int result = scanRestartFile(reader);
    while (result == 0 && !reader.isUnified() && !reader.isInit()) {
        int step = reader.fileNumber() + 1;
        if (!reader.findFirstStepFile(step) || reader.selectReportStep(0, step) != 0)
            break;
        result = scanRestartFile(reader);
    }
    // The index is named after the file the walk started from.
    reader.setFileName(first);
    return result;
}

bool FileRSTIndex::seriesIsOlderThan(const FileEclipseRST& reader, const std::string& indexPath)
{
    int missing = 0;
    for (int step = reader.fileNumber() + 1; missing < kStepGap; ++step) {
        const std::string file = findFileIgnoringCase(FileEclipseRST::stepFileName(reader.getFileName(), step));
        if (file.empty()) {
            ++missing;
            continue;
        }
        missing = 0;
        if (!isUpToDate(indexPath, file))
            return false;
    }
    return true;
}

bool FileRSTIndex::loadIndex(const FileEclipseRST& reader)
{
    const std::string source = reader.getFileName();
    const std::string indexPath = indexPathFor(source, reader.isInit());
    if (!fileExists(indexPath) || !isUpToDate(indexPath, source) || !matchesRestartKind(indexPath, reader.isUnified()))
        return false;
    if (!reader.isUnified() && !reader.isInit() && !seriesIsOlderThan(reader, indexPath))
        return false;
    m_loaded = readIndex(indexPath);
    return m_loaded;
}

bool FileRSTIndex::matchesRestartKind(const std::string& indexPath, bool unified)
{
    FileHandle file = openIndexFile(indexPath, kMagic);
    if (!file || file->remainingBytes() < 8)
        return false;
    file->readInt32();
    return file->readInt32() == (unified ? 1 : 0);
}

bool FileRSTIndex::readIndex(const std::string& indexPath)
{
    clearAll();
    m_phaseCode = 6;
    FileHandle file = openIndexFile(indexPath, kMagic);
    std::int32_t words[2 + kCountWords];
    if (!file || !file->readInt32Array(words, 2 + kCountWords)) {
        clearAll();
        return false;
    }
    const std::int32_t* counts = words + 2;
    const bool plausible = std::all_of(counts, counts + 6, [](std::int32_t n) { return n >= 0; });
    bool ok = plausible && readGrids(*file, counts[0]) && readVariables(*file, counts[1])
              && readNncVariables(*file, counts[2]) && (counts[3] == 0 || readSteps(*file, counts[3]))
              && readWells(*file, counts[4]) && file->remainingBytes() == 0;
    if (ok) {
        noteWellConnections(counts[5]);
        m_phaseCode = counts[6];
    } else {
        clearAll();
    }
    return ok;
}

int FileRSTIndex::writeIndex(const FileEclipseRST& reader) const
{
    const std::string indexPath = indexPathFor(reader.getFileName(), reader.isInit());
    FileAbstract file;
    bool ok = file.openReplacing(indexPath);
    if (ok) {
        int wells = 0;
        int connections = 0;
        wellSummary(wells, connections);
        const std::int32_t words[2 + kCountWords] = {
            kMagic,         reader.isUnified() ? 1 : 0, gridCount(), variableCount(), nncVariableCount(),
            stepCount(),    wells,                       connections, m_phaseCode};
        ok = file.writeInt32Array(words, 2 + kCountWords) && writeGrids(file) && writeVariables(file)
             && writeNncVariables(file) && writeSteps(file) && writeWells(file);
        ok = ok ? file.commit() : (file.close(), false);
    }
    if (ok)
        return 0;
    setUnwritableFileName(indexPath);
    return 18;
}

void FileRSTIndex::addWellsFromRestart(const std::vector<std::string>& names,
                                       const std::vector<std::int32_t>& wellRecords, int connectionsPerWell, int grid)
{
    noteWellConnections(connectionsPerWell);
    constexpr std::size_t recordSize = FileEclipseRST::wellRecordSize;
    for (std::size_t w = 0; w < names.size(); ++w) {
        if (startsWith(names[w], "DUMMY"))
            continue;
        std::int32_t head[3] = {0, 0, 0};
        if (wellRecords.size() >= (w + 1) * recordSize)
            std::copy_n(wellRecords.begin() + static_cast<std::ptrdiff_t>(w * recordSize), 3, head);
        const int known = findWell(names[w]);
        if (known < 0)
            addWell(names[w], head[0], head[1], head[2], grid);
        else if (head[0] > 0)
            setWellData(known, head[0], head[1], head[2], grid);
    }
}

int FileRSTIndex::scanRestartFile(FileEclipseRST& reader)
{
    const int source = reader.fileNumber();
    std::string gridName = "GLOBAL";
    int grid = 0;
    bool local = false;
    MapGrids* current = nullptr;
    // A step appended for a separate file, or by a SEQNUM, that has not met
    // its main grid's INTEHEAD yet: a SEQNUM then names it instead of adding
    // an empty one.
    bool fresh = false;
    if (!reader.isUnified()) {
        current = &addStep();
        fresh = true;
    }
    double time = 0.0;
    double julianDay = 0.0;
    std::uint64_t inteheadPosition = 0;
    std::int64_t cells = 0;
    std::int64_t active = 0;
    std::int32_t connections = 0;
    // LGRHEADI of a local grid whose INTEHEAD has not been met yet.
    int pendingStatus = -1;
    int result = 0;

    auto fitsGrid = [&](std::int64_t n) {
        return n > 0 && (n == cells || n == active || n == 2 * cells || n == 2 * active);
    };
    auto makeCurrent = [&](const std::string& name) {
        std::int32_t gridActive = 0;
        std::int32_t gridCells = 0;
        const int found = findGridCells(name, gridActive, gridCells);
        grid = found;
        if (found >= 0) {
            cells = gridCells;
            active = gridActive;
        }
    };

    while (result == 0) {
        if (isLoadCancelled())
            return 13;
        const std::int64_t position = reader.tell();
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        std::string name;
        if (reader.readRecordHeader(code, count, type, &name) != 0 || code == EclNoHeader)
            break;
        const auto P = static_cast<std::uint64_t>(position);
        switch (code) {
        case EclSEQNUM: {
            std::int32_t value = 0;
            result = reader.readSeqnum(count, value);
            local = false;
            gridName = "GLOBAL";
            grid = 0;
            if (!current || !fresh)
                current = &addStep();
            fresh = true;
            break;
        }
        case EclINTEHEAD: {
            inteheadPosition = P;
            std::int32_t nx = 0, ny = 0, nz = 0, activeCells = 0, phases = 0;
            result = reader.readHeaderSummary(count, cells, activeCells, nx, ny, nz, connections, julianDay, phases);
            if (result != 0)
                break;
            active = activeCells;
            grid = addGrid(gridName, nx, ny, nz, activeCells);
            m_phaseCode = phaseCodeOf(phases);
            if (!local)
                fresh = false;
            if (pendingStatus >= 0 && current)
                current->setGridCode(grid, pendingStatus);
            pendingStatus = -1;
            break;
        }
        case EclLOGIHEAD: {
            bool radial = false;
            bool dual = false;
            result = reader.readLogihead(count, radial, dual);
            if (result == 0) {
                setRadial(radial);
                setDualPorosity(dual);
            }
            break;
        }
        case EclDOUBHEAD:
            if (count > 0) {
                std::vector<double> values;
                result = reader.readDoubleRecords(count, values);
                if (result == 0)
                    time = values[0];
            }
            if (result == 0 && !local) {
                if (!current)
                    current = &addStep();
                current->setStepInfo(time, julianDay, inteheadPosition, source);
            }
            break;
        case EclLGR: {
            std::string parent;
            result = reader.readLgrName(count, type, gridName, parent);
            local = true;
            makeCurrent(gridName);
            break;
        }
        case EclLGRHEADI:
            if (count > 1) {
                std::vector<std::int32_t> values;
                result = reader.readIntRecords(count, values);
                if (result == 0) {
                    const int status = values[1] > 0 ? 1 : 0;
                    if (grid >= 0 && current)
                        current->setGridCode(grid, status);
                    else
                        pendingStatus = status;
                }
            } else {
                result = reader.skipData(count, type);
            }
            break;
        case EclLGRSGONE:
            local = false;
            gridName = "GLOBAL";
            makeCurrent(gridName);
            result = reader.skipData(count, type);
            break;
        case EclIWEL:
            if (current && grid >= 0)
                current->setFirstPosition(grid, inteheadPosition);
            result = count > 0 ? reader.readIwel(count) : reader.skipData(count, type);
            break;
        case EclISEG:
        case EclICON:
            if (current && grid >= 0)
                current->setFirstPosition(grid, inteheadPosition);
            result = reader.skipData(count, type);
            break;
        case EclZWEL:
            if (count > 0) {
                result = reader.readZwel(count, type);
                if (result == 0)
                    addWellsFromRestart(reader.wellNames(), reader.wellData(), connections, std::max(grid, 0));
            }
            break;
        case EclENDLGR:
        case EclHIDDEN:
        case EclIGRP:
        case EclLGRNAMES:
        case EclLGRHEADQ:
        case EclLGRHEADD:
        case EclLGRJOIN:
        case EclZGRP:
        case EclZTRACER:
            result = reader.skipData(count, type);
            break;
        case EclTRANNNC:
        case EclDIFFNNC:
        case EclHEATNNC:
            if (!isNumberArray(type) || !current || grid < 0) {
                result = reader.skipData(count, type);
            } else {
                double minimum = 0.0, maximum = 0.0;
                result = readRange(reader, count, type, minimum, maximum);
                if (result == 0)
                    current->setSecondPosition(grid, addNncVariableRange(trimmedKeyword(name), minimum, maximum), P);
            }
            break;
        default:
            // Arrays met before any step, or in a local grid not yet
            // described by an INTEHEAD, have nowhere to go.
            if (isNumberArray(type) && fitsGrid(count) && current && grid >= 0) {
                double minimum = 0.0, maximum = 0.0;
                result = readRange(reader, count, type, minimum, maximum);
                if (result == 0)
                    current->setPosition(grid, addVariableRange(trimmedKeyword(name), minimum, maximum), P);
            } else {
                result = reader.skipData(count, type);
            }
            break;
        }
    }
    return result == 2 ? 0 : result;
}

} // namespace vantrexzq
