#include <zqgridreaders/FileEclipseRST.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace vantrexzq {

namespace {

constexpr int stepsSearched = 100;

// The extension after the last dot of the file name (empty without one).
std::string extensionOf(const std::string& path)
{
    const std::string name = fileNameOf(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

// The existing file of the name, looked up ignoring case; empty when none.
std::string existingStepFile(const std::string& path)
{
    return findFileIgnoringCase(path);
}

// Reads one value of the type as a float; false when it cannot be read.
bool readOneAsFloat(FileAbstract& file, int type, float& value)
{
    switch (type) {
    case EclReal:
        return file.readFloatArray(&value, 1);
    case EclDoub: {
        double wide = 0.0;
        if (!file.readDoubleArray(&wide, 1))
            return false;
        value = static_cast<float>(wide);
        return true;
    }
    case EclInte:
    case EclLogi: {
        std::int32_t whole = 0;
        if (!file.readInt32Array(&whole, 1))
            return false;
        value = static_cast<float>(whole);
        return true;
    }
    default:
        return false;
    }
}

// Buffers of the values that are converted to float.
struct Scratch {
    std::vector<double> wide;
    std::vector<std::int32_t> whole;
};

// Reads n values of the type into values (converted to float).
bool readAsFloat(FileAbstract& file, int type, float* values, std::size_t n, Scratch& scratch)
{
    switch (type) {
    case EclReal:
        return file.readFloatArray(values, n);
    case EclDoub:
        scratch.wide.resize(n);
        if (!file.readDoubleArray(scratch.wide.data(), n))
            return false;
        std::transform(scratch.wide.begin(), scratch.wide.end(), values, [](double v) { return static_cast<float>(v); });
        return true;
    case EclInte:
    case EclLogi:
        scratch.whole.resize(n);
        if (!file.readInt32Array(scratch.whole.data(), n))
            return false;
        std::transform(scratch.whole.begin(), scratch.whole.end(), values,
                       [](std::int32_t v) { return static_cast<float>(v); });
        return true;
    default:
        return false;
    }
}

std::int64_t floatElementSize(int type)
{
    switch (type) {
    case EclReal:
    case EclInte:
    case EclLogi:
        return 4;
    case EclDoub:
        return 8;
    default:
        return 0;
    }
}

} // namespace

bool simulatorIs100(int code)
{
    return code == 100;
}

bool simulatorIs300Or500(int code)
{
    return code == 300 || code == 500;
}

bool simulatorIs100Or300Or500(int code)
{
    return code == 100 || simulatorIs300Or500(code);
}

bool simulatorIs700(int code)
{
    return code == 700;
}

bool simulatorIs5000(int code)
{
    return code == 5000;
}

FileEclipseRST::FileEclipseRST() = default;

FileEclipseRST::~FileEclipseRST() = default;

// ---- naming ----------------------------------------------------------------------------

bool FileEclipseRST::detectUnified(const std::string& path)
{
    const std::string extension = extensionOf(path);
    return !extension.empty() && (extension[0] == 'U' || extension[0] == 'u');
}

int FileEclipseRST::stepFromFileName(const std::string& path)
{
    const std::string extension = toLowerCopy(extensionOf(path));
    if (extension.size() < 3)
        return -1;
    int number = 0;
    std::from_chars(extension.data() + 1, extension.data() + extension.size(), number);
    if (extension.size() == 3) {
        if (extension[0] == 'y')
            number += 100;
        else if (extension[0] == 'z')
            number += 200;
    }
    return number;
}

std::string FileEclipseRST::stepFileName(const std::string& path, int step)
{
    const std::size_t length = extensionOf(path).size();
    char extension[32];
    if (length == 3) {
        if (step >= 0 && step < 100)
            std::snprintf(extension, sizeof extension, "x%02d", step);
        else if (step >= 100 && step < 200)
            std::snprintf(extension, sizeof extension, "y%02d", step - 100);
        else if (step >= 200 && step < 300)
            std::snprintf(extension, sizeof extension, "z%02d", step - 200);
        else
            std::snprintf(extension, sizeof extension, "000");
    } else {
        std::snprintf(extension, sizeof extension, length > 5 ? "x%06d" : "x%04d", step);
    }
    return replaceExtension(path, extension);
}

// ---- opening and positioning ----------------------------------------------------------------

bool FileEclipseRST::openFile(const std::string& path, bool showProgress)
{
    return FileFortran::open(path, "rb", showProgress) == Ok;
}

int FileEclipseRST::openFirst(const std::string& path, int kind, int& byteOrder)
{
    if (!openFile(path, true))
        return CannotOpen;
    setFileName(path);
    detectByteOrder();
    if (!checkFileKind(kind)) {
        close();
        return WrongKind;
    }
    m_byteOrder = getByteOrder();
    byteOrder = m_byteOrder;
    return Ok;
}

int FileEclipseRST::openRestart(const std::string& path, int& byteOrder)
{
    m_fileNumber = -1;
    m_isInit = false;
    m_unified = detectUnified(path);
    if (const int code = openFirst(path, EclKindRestart, byteOrder))
        return code;
    m_fileNumber = m_unified ? 0 : stepFromFileName(path);
    readFirstIntehead();
    rewind();
    return Ok;
}

int FileEclipseRST::openInit(const std::string& path, int& byteOrder)
{
    m_fileNumber = -1;
    m_unified = true;
    m_isInit = true;
    if (const int code = openFirst(path, EclKindInit, byteOrder))
        return code;
    m_fileNumber = 0;
    rewind();
    return Ok;
}

int FileEclipseRST::reopenAt(const std::string& path, std::int64_t position, int byteOrder, bool init, int step)
{
    setFileName(path);
    m_isInit = init;
    if (!init)
        m_unified = detectUnified(path);
    m_byteOrder = byteOrder;
    const int code = selectReportStep(position, step);
    if (code == Ok)
        setByteOrder(byteOrder);
    return code;
}

int FileEclipseRST::selectReportStep(std::int64_t position, int step)
{
    if (!m_isInit && !m_unified)
        setStepFileName(step);
    if (step != m_fileNumber || !isOpen()) {
        closeFile();
        std::string name = getFileName();
        const std::string existing = existingStepFile(name);
        if (!existing.empty())
            name = existing;
        if (!openFile(name, false))
            return CannotOpen;
        setFileName(name);
        setByteOrder(m_byteOrder);
    }
    m_fileNumber = step;
    return moveTo(position) ? Ok : BadRecord;
}

bool FileEclipseRST::moveTo(std::int64_t position)
{
    if (!file() || position < 0 || position > file()->getSize())
        return false;
    return file()->seek(position, FileAbstract::FromStart) == 0;
}

void FileEclipseRST::closeFile()
{
    close();
    m_fileNumber = -1;
}

void FileEclipseRST::setStepFileName(int step)
{
    if (!m_isInit && !m_unified)
        setFileName(stepFileName(getFileName(), step));
}

bool FileEclipseRST::findFirstStepFile(int& step)
{
    for (int n = step; n < step + stepsSearched; ++n) {
        const std::string existing = existingStepFile(stepFileName(getFileName(), n));
        if (!existing.empty()) {
            setFileName(existing);
            step = n;
            return true;
        }
    }
    return false;
}

int FileEclipseRST::openNextStepFile()
{
    int step = std::max(m_fileNumber, 0) + 1;
    if (!findFirstStepFile(step))
        return CannotOpen;
    return selectReportStep(0, step);
}

int FileEclipseRST::openStepFile(int step)
{
    const std::string existing = existingStepFile(stepFileName(getFileName(), step));
    if (existing.empty())
        return CannotOpen;
    setFileName(existing);
    return selectReportStep(0, step);
}

// ---- header arrays ------------------------------------------------------------------------

void FileEclipseRST::clearStepCounts()
{
    m_wellNames.clear();
    m_header.itemsPerWell = 0;
    m_header.wordsPerWell = 0;
    m_header.itemsPerConnection = 0;
    m_header.itemsPerGroup = 0;
    m_header.wordsPerGroup = 0;
    m_header.wellsPerGroup = 0;
    m_header.groupCount = 0;
    m_header.segmentedWells = 0;
    m_header.segmentsPerWell = 0;
    m_header.itemsPerSegment = 0;
}

int FileEclipseRST::readIntehead(std::int32_t count)
{
    clearStepCounts();
    if (count < 12)
        return BadRecord;
    std::vector<std::int32_t> items;
    if (const int code = readIntRecords(count, items))
        return code;
    auto item = [&](int n) { return items[static_cast<std::size_t>(n - 1)]; };
    RestartHeader& h = m_header;
    h.nx = item(9);
    h.ny = item(10);
    h.nz = item(11);
    h.activeCells = item(12);
    if (count > 32) {
        h.phases = item(15);
        h.wellCount = item(17);
        h.connectionsPerWell = item(18);
        h.wellsPerGroup = item(20);
        h.groupCount = item(21);
        h.itemsPerWell = item(25);
        h.wordsPerWell = item(28);
        h.itemsPerConnection = item(33);
    }
    if (count > 36)
        h.itemsPerGroup = item(37);
    if (count >= 40)
        h.wordsPerGroup = item(40);
    if (count > 66 && item(65) > 0 && item(66) > 0 && item(67) > 0) {
        h.date = julianDayFromDate(item(65), item(66), item(67));
        if (count >= 208)
            h.date += item(207) / 24.0 + item(208) / 1440.0;
    }
    if (count > 94)
        h.simulator = item(95);
    if (count > 178) {
        h.segmentedWells = item(176);
        h.segmentsPerWell = item(177);
        h.itemsPerSegment = item(179);
    }
    return Ok;
}

int FileEclipseRST::readHeaderSummary(std::int32_t count, std::int64_t& cells, std::int32_t& active, std::int32_t& nx,
                                      std::int32_t& ny, std::int32_t& nz, std::int32_t& connectionsPerWell,
                                      double& date, std::int32_t& phases)
{
    const int code = readIntehead(count);
    const RestartHeader& h = m_header;
    cells = std::int64_t(h.nx) * h.ny * h.nz;
    active = h.activeCells;
    nx = h.nx;
    ny = h.ny;
    nz = h.nz;
    connectionsPerWell = h.connectionsPerWell;
    date = h.date;
    phases = h.phases;
    return code;
}

bool FileEclipseRST::readFirstIntehead()
{
    rewind();
    bool read = false;
    int code = EclNoHeader;
    std::int32_t count = 0;
    int type = EclNoType;
    if (readRecordHeader(code, count, type) == Ok) {
        std::int32_t step = 0;
        if (code == EclSEQNUM && readSeqnum(count, step) == Ok && readRecordHeader(code, count, type) != Ok)
            code = EclNoHeader;
        read = code == EclINTEHEAD && readIntehead(count) == Ok;
    }
    rewind();
    return read;
}

int FileEclipseRST::readLogihead(std::int32_t count, bool& radial, bool& dualPorosity)
{
    radial = false;
    dualPorosity = false;
    if (count < 15)
        return BadRecord;
    std::vector<std::int32_t> items;
    if (const int code = readIntRecords(count, items))
        return code;
    dualPorosity = items[14] != 0;
    radial = (m_header.simulator == 100 ? items[4] : items[3]) != 0;
    if (dualPorosity && m_header.simulator != 5000)
        m_header.nz /= 2;
    return Ok;
}

int FileEclipseRST::readDoubhead(std::int32_t count, double& first)
{
    if (count <= 0)
        return BadRecord;
    std::vector<double> items;
    if (const int code = readDoubleRecords(count, items))
        return code;
    first = items[0];
    return Ok;
}

int FileEclipseRST::readSeqnum(std::int32_t count, std::int32_t& value)
{
    if (count != 1 || recordMarkerDiffers(4) || !file())
        return BadRecord;
    std::int32_t read = 0;
    if (!file()->readInt32Array(&read, 1) || recordMarkerDiffers(4))
        return BadRecord;
    value = read;
    return Ok;
}

int FileEclipseRST::fractureLayer(std::int32_t& k) const
{
    if (k <= m_header.nz)
        return 1;
    k -= m_header.nz;
    return 2;
}

// ---- property values -----------------------------------------------------------------------

std::int64_t FileEclipseRST::readValuesAsFloat(std::vector<float>& values, std::int32_t count, int type)
{
    const std::int64_t size = floatElementSize(type);
    values.clear();
    if (count <= 0 || size == 0 || !file())
        return 0;
    values.resize(static_cast<std::size_t>(std::min<std::int64_t>(count, file()->remainingBytes() / size)));
    const std::int64_t read = readValuesAsFloat(values.data(), static_cast<std::int32_t>(values.size()), type);
    values.resize(static_cast<std::size_t>(read));
    return read;
}

std::int64_t FileEclipseRST::readValuesAsFloat(float* values, std::int32_t count, int type)
{
    const std::int64_t size = floatElementSize(type);
    if (count <= 0 || size == 0 || !file())
        return 0;
    FileAbstract& in = *file();
    Scratch scratch;
    std::int64_t read = 0;
    while (read < count) {
        const std::int32_t length = readRecordMarker();
        if (length <= 0 || length % size != 0 || length / size > count - read || length + 4 > in.remainingBytes())
            break;
        const auto n = static_cast<std::size_t>(length / size);
        if (!readAsFloat(in, type, values + read, n, scratch))
            break;
        read += static_cast<std::int64_t>(n);
        if (recordMarkerDiffers(length))
            break;
    }
    return read;
}

std::int64_t FileEclipseRST::readPorositySlice(std::vector<float>& values, std::int64_t matrixCells,
                                               std::int64_t splitWhenShort, std::int32_t count, int type, int part)
{
    values.clear();
    const std::int64_t size = floatElementSize(type);
    if (count <= 0 || size == 0 || !file())
        return 0;
    const std::int64_t split = std::clamp<std::int64_t>(count < 2 * matrixCells ? splitWhenShort : matrixCells, 0, count);
    const std::int64_t first = part == 1 ? 0 : split;
    const std::int64_t last = part == 1 ? split : count;
    FileAbstract& in = *file();
    values.reserve(static_cast<std::size_t>(std::min<std::int64_t>(last - first, in.remainingBytes() / size)));
    std::vector<float> record;
    Scratch scratch;
    std::int64_t position = 0;
    while (position < count && position < last) {
        const std::int32_t length = readRecordMarker();
        if (length <= 0 || length % size != 0 || length / size > count - position || length + 4 > in.remainingBytes())
            break;
        const std::int64_t n = length / size;
        if (position + n <= first) {
            if (in.seek(length, FileAbstract::FromPosition) != 0)
                break;
        } else {
            record.resize(static_cast<std::size_t>(n));
            if (!readAsFloat(in, type, record.data(), record.size(), scratch))
                break;
            const std::int64_t from = std::max(first, position) - position;
            const std::int64_t to = std::min(last, position + n) - position;
            values.insert(values.end(), record.begin() + from, record.begin() + to);
        }
        position += n;
        if (recordMarkerDiffers(length))
            break;
    }
    return static_cast<std::int64_t>(values.size());
}

float FileEclipseRST::readValueAt(std::int64_t position, std::int32_t count, int type)
{
    float value = 0.0f;
    return readValueAt(position, count, type, value) ? value : 0.0f;
}

bool FileEclipseRST::readValueAt(std::int64_t position, std::int32_t count, int type, float& value)
{
    const std::int64_t size = floatElementSize(type);
    if (position < 1 || position > count || size == 0 || !file())
        return false;
    FileAbstract& in = *file();
    std::int64_t before = 0;
    while (before < count) {
        const std::int32_t length = readRecordMarker();
        if (length <= 0 || length % size != 0 || length / size > count - before || length + 4 > in.remainingBytes())
            return false;
        const std::int64_t n = length / size;
        if (position <= before + n) {
            float read = 0.0f;
            if (in.seek((position - 1 - before) * size, FileAbstract::FromPosition) != 0
                || !readOneAsFloat(in, type, read))
                return false;
            value = read;
            return true;
        }
        if (in.seek(length, FileAbstract::FromPosition) != 0 || recordMarkerDiffers(length))
            return false;
        before += n;
    }
    return false;
}

} // namespace vantrexzq
