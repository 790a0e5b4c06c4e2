// The summary reader: finding the files, reading the SMSPEC file and the
// values of every step into the entities' rows.
#include <zqxyreaders/FileEclipseSummary.h>

#include "SummaryVectorTable.h"
#include "TextNumbers.h"

#include <zqxy/Field.h>
#include <zqxy/XYData.h>

#include <zqcore/EngineLock.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/FileMessages.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <unordered_map>

namespace vantrexzq {

namespace {

constexpr double kDayNumberStart = 1721119.0;

bool hasLowerCase(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The existing file of that name ignoring case, else the name itself.
std::string existingOr(const std::string& path)
{
    const std::string found = findFileIgnoringCase(path);
    return found.empty() ? path : found;
}

bool isNumberedExtension(const std::string& extension, char letter)
{
    return extension.size() == 5 && std::toupper(static_cast<unsigned char>(extension[0])) == letter &&
           std::all_of(extension.begin() + 1, extension.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The numbered files base.S0001 ... (formatted: .A0001 ...) of the folder in
// number order, names compared ignoring case.
std::vector<std::string> numberedFiles(const std::string& folder, const std::string& base, bool formatted)
{
    const char letter = formatted ? 'A' : 'S';
    std::map<int, std::string> byNumber;
    std::error_code error;
    const std::filesystem::path where = folder.empty() ? std::filesystem::path(".") : std::filesystem::path(folder);
    for (std::filesystem::directory_iterator it(where, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() != base.size() + 6 || name[base.size()] != '.' ||
            !equalsIgnoreCase(std::string_view(name).substr(0, base.size()), base))
            continue;
        const std::string extension = name.substr(base.size() + 1);
        if (!isNumberedExtension(extension, letter) || isDirectory(it->path().string()))
            continue;
        const int number = std::stoi(extension.substr(1));
        if (!byNumber.count(number))
            byNumber[number] = folder.empty() ? name : folder + "/" + name;
    }
    std::vector<std::string> files;
    for (const auto& entry : byNumber)
        files.push_back(entry.second);
    return files;
}

std::string smspecForBase(const std::string& stem, bool formatted, bool lowerCase)
{
    std::string extension = formatted ? "FSMSPEC" : "SMSPEC";
    if (lowerCase)
        toLowerInPlace(extension);
    return existingOr(stem + "." + extension);
}

} // namespace

FileEclipseSummary::FileEclipseSummary() = default;

FileEclipseSummary::~FileEclipseSummary()
{
    close();
}

// ---- files ------------------------------------------------------------------------------

std::string FileEclipseSummary::smspecPathFor(const std::string& dataPath)
{
    const std::string name = fileNameOf(dataPath);
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    const std::string upper = toUpperCopy(extension);
    std::string replacement;
    if (upper == "FUNSMRY")
        replacement = "FSMSPEC";
    else if (upper == "USY")
        replacement = "SMS";
    else
        replacement = "SMSPEC";
    if (hasLowerCase(extension))
        toLowerInPlace(replacement);
    return existingOr(replaceExtension(dataPath, replacement));
}

FileEclipseSummary::Files FileEclipseSummary::locateFiles(const std::string& path)
{
    Files files;
    std::string folder;
    std::string name;
    splitPath(path, folder, name);
    if (!folder.empty())
        folder.pop_back();
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string stem = folder.empty() ? base : folder + "/" + base;
    const std::string upper = toUpperCopy(extension);
    const bool lowerCase = hasLowerCase(extension);

    const auto takeNumbered = [&](bool formatted) {
        files.formatted = formatted;
        files.separate = true;
        files.data = numberedFiles(folder, base, formatted);
    };
    if (isNumberedExtension(extension, 'S') || isNumberedExtension(extension, 'A')) {
        const bool formatted = upper[0] == 'A';
        files.smspec = smspecForBase(stem, formatted, lowerCase);
        takeNumbered(formatted);
        return files;
    }
    if (upper == "SMSPEC" || upper == "FSMSPEC" || upper == "SMS") {
        files.smspec = path;
        files.formatted = upper == "FSMSPEC";
        std::string data = upper == "SMS" ? "USY" : files.formatted ? "FUNSMRY" : "UNSMRY";
        if (lowerCase)
            toLowerInPlace(data);
        const std::string unified = findFileIgnoringCase(replaceExtension(path, data));
        if (!unified.empty())
            files.data = {unified};
        else
            takeNumbered(files.formatted);
        return files;
    }
    files.formatted = upper == "FUNSMRY";
    files.smspec = smspecPathFor(path);
    if (fileExists(path) || !fileExists(files.smspec))
        files.data = {path};
    else
        takeNumbered(files.formatted);
    if (files.data.empty())
        files.data = {path};
    return files;
}

// ---- typed reads of either form ------------------------------------------------------------

int FileEclipseSummary::openFile(const std::string& path, int kind, bool showProgress)
{
    if (!m_formatted)
        return openForReading(path, kind, showProgress);
    if (open(path, "r", showProgress) != 0)
        return CannotOpen;
    int code = EclNoHeader;
    std::int32_t count = 0;
    int type = EclNoType;
    std::string name;
    const int result = readFormattedHeader(code, count, type, &name);
    rewind();
    if (result == Ok && code != EclNoHeader &&
        (isPerformanceKeyword(name) || eclipseKindAccepts(kind, code, count) == 0))
        return Ok;
    close();
    return WrongKind;
}

int FileEclipseSummary::readHeader(int& code, std::int32_t& count, int& type, std::string& name)
{
    return m_formatted ? readFormattedHeader(code, count, type, &name) : readRecordHeader(code, count, type, &name);
}

int FileEclipseSummary::skipItems(std::int32_t count, int type)
{
    return m_formatted ? discardFormattedData(count, type) : skipData(count, type);
}

int FileEclipseSummary::readInts(std::int32_t count, std::vector<std::int32_t>& values)
{
    return m_formatted ? readFormattedInts(count, values) : readIntRecords(count, values);
}

int FileEclipseSummary::readFloats(std::int32_t count, std::vector<float>& values)
{
    if (m_formatted)
        return readFormattedFloats(count, values);
    // The buffer keeps its size between steps: only its items are read.
    if (static_cast<std::int32_t>(values.size()) != count)
        return readFloatRecords(count, values);
    return readFloatRecords(count, values.data());
}

int FileEclipseSummary::readTexts(std::int32_t count, int type, std::vector<std::string>& texts)
{
    const int code =
        m_formatted ? readFormattedStringsOfType(count, type, texts) : readStringsOfType(count, type, texts);
    if (code == Ok && static_cast<std::int32_t>(texts.size()) != count) {
        if (static_cast<std::int32_t>(texts.size()) < count)
            return BadRecord;
        texts.resize(static_cast<std::size_t>(count));
    }
    return code;
}

// ---- SMSPEC -----------------------------------------------------------------------------

int FileEclipseSummary::readSmspec(const Files& files, Smspec& spec)
{
    m_formatted = files.formatted;
    const int opened = openFile(files.smspec, EclKindSummarySpec, false);
    if (opened == CannotOpen)
        return 3;
    if (opened != Ok)
        return opened;
    const int code = readSmspecRecords(spec);
    close();
    return code;
}

int FileEclipseSummary::readSmspecRecords(Smspec& spec)
{
    m_vectorCount = 0;
    spec.dimensRead = false;
    const std::int64_t fileSize = file() ? file()->getSize() : 0;
    const auto isText = [](int type) { return type == EclChar || type == EclCharN; };
    for (;;) {
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        std::string name;
        if (readHeader(code, count, type, name) != Ok)
            return BadRecord;
        if (code == EclNoHeader)
            // The keywords are the one list every SMSPEC file needs.
            return spec.dimensRead && spec.keywords.size() == static_cast<std::size_t>(m_vectorCount) ? Ok
                                                                                                      : BadRecord;
        // Lists of one entry per vector come after DIMENS with that length.
        const bool perVector = spec.dimensRead && count == m_vectorCount;
        int result = Ok;
        switch (code) {
        case EclDIMENS: {
            m_vectorCount = 0;
            spec.dimensRead = false;
            if (count != 6 || type != EclInte) {
                result = skipItems(count, type);
                break;
            }
            std::vector<std::int32_t> dimens;
            result = readInts(count, dimens);
            // Every vector takes at least one byte of the keyword list.
            if (result == Ok && (dimens[0] < 0 || dimens[0] > fileSize))
                result = BadRecord;
            if (result == Ok) {
                m_vectorCount = dimens[0];
                m_nx = dimens[1];
                m_ny = dimens[2];
                m_nz = dimens[3];
                spec.dimensRead = true;
            }
            break;
        }
        case EclKEYWORDS:
            result = perVector && isText(type) ? readTexts(count, type, spec.keywords) : BadRecord;
            break;
        case EclWGNAMES:
        case EclNAMES:
            result = perVector && isText(type) ? readTexts(count, type, spec.names) : BadRecord;
            break;
        case EclUNITS:
            result = perVector && isText(type) ? readTexts(count, type, spec.units) : BadRecord;
            break;
        case EclLGRS:
            result = perVector && isText(type) ? readTexts(count, type, spec.lgrs) : BadRecord;
            break;
        case EclNUMS:
            result = perVector && type == EclInte ? readInts(count, spec.nums) : BadRecord;
            spec.hasNums = result == Ok;
            break;
        case EclNUMLX:
            result = perVector && type == EclInte ? readInts(count, spec.numlx) : BadRecord;
            break;
        case EclNUMLY:
            result = perVector && type == EclInte ? readInts(count, spec.numly) : BadRecord;
            break;
        case EclNUMLZ:
            result = perVector && type == EclInte ? readInts(count, spec.numlz) : BadRecord;
            break;
        case EclLENGTHS:
            if (perVector && type == EclReal) {
                result = readFloats(count, spec.lengths);
                spec.hasLengths = result == Ok;
            } else {
                result = skipItems(count, type);
            }
            break;
        case EclSTARTDAT: {
            m_startDay = 0.0;
            if (type != EclInte || count < 3) {
                result = skipItems(count, type);
                break;
            }
            std::vector<std::int32_t> date;
            result = readInts(count, date);
            if (result != Ok)
                break;
            m_startDay = julianDayFromDate(date[0], date[1], date[2]);
            if (date.size() >= 6)
                m_startDay += (date[4] / 60.0 + date[3] + date[5] / 1000000.0 / 3600.0) / 24.0;
            break;
        }
        default:
            result = skipItems(count, type);
            break;
        }
        if (result != Ok)
            return BadRecord;
        if (isLoadCancelled())
            return 13;
    }
}

// ---- data -------------------------------------------------------------------------------------

void FileEclipseSummary::prepareRows(std::int64_t bytesOfData)
{
    m_rowEntities.clear();
    m_rowEntityOf.assign(m_vectors.size(), -1);
    std::unordered_map<XYEntity*, int> positions;
    for (std::size_t v = 0; v < m_vectors.size(); ++v) {
        XYEntity* entity = m_vectors[v].entity;
        if (!entity || m_vectors[v].variable < 0)
            continue;
        const auto inserted = positions.emplace(entity, static_cast<int>(m_rowEntities.size()));
        if (inserted.second)
            m_rowEntities.push_back(entity);
        m_rowEntityOf[v] = inserted.first->second;
    }
    m_rowData.assign(m_rowEntities.size(), nullptr);
    // Room for the steps the data can hold (a step takes at least the bytes
    // of its values), so that rows grow without copying.
    const std::int64_t bytesPerStep = 4 * static_cast<std::int64_t>(std::max(m_vectorCount, 1)) + 48;
    const std::int64_t steps = std::min<std::int64_t>(bytesOfData / bytesPerStep + 1, 100000);
    for (XYEntity* entity : m_rowEntities)
        entity->reserveRows(static_cast<int>(steps));
}

bool FileEclipseSummary::storeStep(const std::vector<float>& values)
{
    const double time = m_timeIndex >= 0 ? values[m_timeIndex] : 0.0;
    if (time < m_lastTime) {
        m_dataWarning = "TIME goes back from " + std::to_string(m_lastTime) + " to " + std::to_string(time) +
                        " days after step " + std::to_string(m_stepCount) + " of \"" + m_path +
                        "\": the steps from there on were not loaded.";
        return false;
    }
    m_lastTime = time;
    double date = 0.0;
    if (m_startDay > kDayNumberStart) {
        date = m_startDay + time;
    } else if (m_yearsIndex >= 0) {
        date = values[m_yearsIndex];
        if (date < kDayNumberStart)
            date = julianDayFromDecimalYear(date);
    } else if (m_dayIndex >= 0 && m_monthIndex >= 0 && m_yearIndex >= 0) {
        date = julianDayFromDate(static_cast<int>(values[m_dayIndex]), static_cast<int>(values[m_monthIndex]),
                                 static_cast<int>(values[m_yearIndex]));
    }
    for (std::size_t e = 0; e < m_rowEntities.size(); ++e) {
        XYEntity* entity = m_rowEntities[e];
        XYValueRow row = entity->rowCount() > m_stepCount ? entity->getRowAt(m_stepCount) : entity->appendRow();
        double* data = row.data();
        data[0] = time;
        data[1] = date;
        m_rowData[e] = data;
    }
    const std::size_t count = m_vectors.size();
    for (std::size_t v = 0; v < count; ++v) {
        const int e = m_rowEntityOf[v];
        if (e >= 0)
            m_rowData[e][m_vectors[v].variable] = values[v];
    }
    ++m_stepCount;
    return true;
}

int FileEclipseSummary::readDataFile(const Smspec&, std::vector<float>& buffer)
{
    for (;;) {
        int code = EclNoHeader;
        std::int32_t count = 0;
        int type = EclNoType;
        std::string name;
        if (readHeader(code, count, type, name) != Ok)
            return BadRecord;
        if (code == EclNoHeader)
            return Ok;
        if (code == EclPARAMS && count == m_vectorCount && type == EclReal) {
            if (readFloats(count, buffer) != Ok)
                return BadRecord;
            if (!storeStep(buffer))
                return BadRecord;
        } else if (skipItems(count, type) != Ok) {
            return BadRecord;
        }
        if (isLoadCancelled())
            return 13;
    }
}

int FileEclipseSummary::readSummaryData(const Files& files, const Smspec& spec, Field&)
{
    setLoadCancelled(false);
    m_stepCount = 0;
    m_lastTime = -1.0;
    std::vector<float> buffer(static_cast<std::size_t>(m_vectorCount));
    std::int64_t bytes = 0;
    for (const std::string& path : files.data) {
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (!error)
            bytes += static_cast<std::int64_t>(size);
    }
    prepareRows(m_formatted ? bytes / 4 : bytes);
    for (const std::string& path : files.data) {
        const int opened = openFile(path, EclKindSummaryData, true);
        if (opened != Ok)
            return opened == CannotOpen ? 1 : opened;
        const int code = readDataFile(spec, buffer);
        close();
        if (code != Ok)
            return code;
    }
    return Ok;
}

// ---- the load ---------------------------------------------------------------------------------

void FileEclipseSummary::load(const XYLoadOptions& options, Field* store)
{
    m_path = options.path;
    m_manager = store->getManager();
    ZQAppLock lock;
    ScopedPleaseWait wait("Reading SMSPEC and UNSMRY Files...");
    setLoadCancelled(false);
    const Files files = locateFiles(m_path);
    Smspec spec;
    int code = readSmspec(files, spec);
    if (code == Ok) {
        m_vectors.assign(static_cast<std::size_t>(m_vectorCount), VectorEntry());
        code = buildCollections(spec, *store);
        if (code == Ok)
            code = assignNamedEntities(spec, *store);
        if (code == Ok && spec.hasNums)
            code = assignNumberedEntities(spec, *store);
        if (code == Ok)
            code = assignCellEntities(spec, *store);
        if (code == Ok)
            setCompletionPositions(spec);
    }
    if (code == Ok) {
        code = readSummaryData(files, spec, *store);
        if (m_stepCount > 0 && code != 13) {
            if (!m_dataWarning.empty())
                showFileMessage(FileMessageWarning, m_dataWarning);
            else if (code != Ok)
                showFileMessage(FileMessageWarning, "The summary data of \"" + m_path +
                                                        "\" ends early or is damaged: the first " +
                                                        std::to_string(m_stepCount) + " steps were loaded.");
            code = Ok;
        }
        if (code == Ok) {
            store->countOnlineWells("OPR");
            store->prepareWorkingLists();
        }
    }
    close();
    if (code != Ok)
        throw FileIOError(code);
}

void FileEclipseSummary::reload()
{
    // The manager replaces the store, and with it this loader: nothing of
    // this object is touched after the call.
    const std::string path = m_path;
    XYData* manager = m_manager ? m_manager : &XYData::getInstance();
    manager->reloadDataSetFile(path);
}

} // namespace vantrexzq
