#include <zqgridreaders/SensorMapFile.h>

#include <zqgrid/FaultData.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/WellNode.h>
#include <zqgrid/WellNodes.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>

#include <algorithm>
#include <memory>

namespace vantrexzq {

namespace {

constexpr std::int64_t kBufferValues = 1000;
constexpr std::int32_t kSectionHeaderBytes = 34;
constexpr std::int32_t kWellHeaderBytes = 16;
constexpr std::int32_t kLabelBytes = 10;
constexpr std::int32_t kWellNameBytes = 8;
// The smallest number of data bytes per cell: the activity value and five
// reals.
constexpr std::int64_t kCellArrayBytes = 4 + 5 * 8;

bool isHeaderLength(std::int32_t length)
{
    return length == 20 || length == 24 || length == 28;
}

// The leading length of a record that lies within the file; false when it
// cannot be read, is negative or the record (with its trailing length)
// reaches past the end.
bool readLength(FileAbstract& file, std::int32_t& length)
{
    length = 0;
    if (!file.readInt32Array(&length, 1))
        return false;
    return length >= 0 && static_cast<std::int64_t>(length) + 4 <= file.remainingBytes();
}

bool trailingMatches(FileAbstract& file, std::int32_t length)
{
    std::int32_t trailing = 0;
    return file.readInt32Array(&trailing, 1) && trailing == length;
}

std::string faultRangeText(const std::int32_t values[6])
{
    return "I = " + std::to_string(values[0]) + " to " + std::to_string(values[1]) + ", J = "
        + std::to_string(values[2]) + " to " + std::to_string(values[3]) + ", K = " + std::to_string(values[4])
        + " to " + std::to_string(values[5]);
}

} // namespace

FileSensorGrid::FileSensorGrid() = default;

FileSensorGrid::~FileSensorGrid() = default;

int FileSensorGrid::open(const std::string& path, bool showProgress)
{
    if (const int result = FileFortran::open(path, "rb", showProgress))
        return result;
    FileAbstract& file = *this->file();
    for (const int order : {ByteOrderLittleEndian, ByteOrderBigEndian}) {
        file.rewind();
        file.setByteOrder(order);
        std::int32_t length = 0;
        if (file.readInt32Array(&length, 1) && isHeaderLength(length)) {
            file.rewind();
            return Success;
        }
    }
    close();
    return BrokenRecord;
}

int FileSensorGrid::reopenAt(const std::string& path, std::int64_t position, int byteOrder)
{
    if (const int result = FileFortran::open(path, "rb", false))
        return result;
    FileAbstract& file = *this->file();
    file.setByteOrder(byteOrder);
    if (position < 0 || position > file.getSize() || file.seek(position, FileAbstract::FromStart) != 0)
        return BrokenRecord;
    return Success;
}

int FileSensorGrid::readHeader(SensorMapHeader& header)
{
    header = SensorMapHeader();
    if (!file())
        return BrokenRecord;
    FileAbstract& file = *this->file();
    std::int32_t length = 0;
    std::int32_t words[7] = {0, 0, 0, 0, 0, 0, 0};
    if (!readLength(file, length) || !isHeaderLength(length)
        || !file.readInt32Array(words, static_cast<std::size_t>(length / 4)) || !trailingMatches(file, length))
        return BrokenRecord;
    header.ni = words[0];
    header.nj = words[1];
    header.nk = words[2];
    header.cellCount = words[3];
    header.activeCount = words[4];
    header.dualPorosity = length >= 24 && words[5] != 0;
    header.lastFlag = length == 28 ? words[6] : 0;
    header.length = length;
    if (header.ni < 0 || header.nj < 0 || header.nk < 0 || header.cellCount < 0
        || header.cellCount > file.remainingBytes() / kCellArrayBytes)
        return BrokenRecord;
    return Success;
}

int FileSensorGrid::skipCellArrays(const SensorMapHeader& header)
{
    int result = skipRecords(4, header.cellCount);
    for (int array = 0; array < 5 && result == Success; ++array)
        result = skipRecords(8, header.cellCount);
    return result;
}

std::int64_t FileSensorGrid::readValues(float* out, std::int64_t count)
{
    if (!file() || count <= 0)
        return 0;
    FileAbstract& file = *this->file();
    std::vector<double> buffer(static_cast<std::size_t>(std::min(count, kBufferValues)));
    std::int64_t stored = 0;
    while (stored < count) {
        std::int32_t length = 0;
        if (!readLength(file, length))
            break;
        const std::int64_t values = length / 8;
        if (values > count - stored)
            break;
        for (std::int64_t done = 0; done < values;) {
            const std::int64_t chunk = std::min<std::int64_t>(values - done, static_cast<std::int64_t>(buffer.size()));
            if (!file.readDoubleArray(buffer.data(), static_cast<std::size_t>(chunk)))
                return stored;
            for (std::int64_t n = 0; n < chunk; ++n)
                out[stored++] = static_cast<float>(buffer[static_cast<std::size_t>(n)]);
            done += chunk;
        }
        if (!trailingMatches(file, length))
            break;
    }
    return stored;
}

std::int64_t FileSensorGrid::readPorosityValues(float* out, std::int64_t count, int porosity)
{
    if (!file() || count <= 0)
        return 0;
    FileAbstract& file = *this->file();
    const std::int64_t first = porosity == 1 ? 0 : count;
    const std::int64_t end = first + count;
    std::vector<double> buffer(static_cast<std::size_t>(std::min(count, kBufferValues)));
    std::int64_t stored = 0;
    std::int64_t index = 0;
    while (index < 2 * count) {
        std::int32_t length = 0;
        if (!readLength(file, length))
            break;
        const std::int64_t values = length / 8;
        if (values > 2 * count - index)
            break;
        if (index + values <= first || index >= end) {
            if (file.seek(length, FileAbstract::FromPosition) != 0)
                break;
        } else {
            for (std::int64_t done = 0; done < values;) {
                const std::int64_t chunk =
                    std::min<std::int64_t>(values - done, static_cast<std::int64_t>(buffer.size()));
                if (!file.readDoubleArray(buffer.data(), static_cast<std::size_t>(chunk)))
                    return stored;
                for (std::int64_t n = 0; n < chunk; ++n) {
                    const std::int64_t at = index + done + n;
                    if (at >= first && at < end)
                        out[stored++] = static_cast<float>(buffer[static_cast<std::size_t>(n)]);
                }
                done += chunk;
            }
            if (length % 8 != 0 && file.seek(length % 8, FileAbstract::FromPosition) != 0)
                break;
        }
        index += values;
        if (!trailingMatches(file, length))
            break;
    }
    return stored;
}

int FileSensorGrid::readDoublesFrom(SensorArrayCursor& cursor, std::int64_t count, double* out)
{
    if (!file() || count < 0)
        return BrokenRecord;
    FileAbstract& file = *this->file();
    std::int64_t read = 0;
    while (read < count) {
        if (file.seek(cursor.recordPosition, FileAbstract::FromStart) != 0)
            return BrokenRecord;
        std::int32_t length = 0;
        if (!readLength(file, length) || length % 8 != 0)
            return BrokenRecord;
        const std::int64_t values = length / 8;
        const std::int64_t offset = cursor.nextValue - cursor.valuesBefore;
        if (offset < values) {
            const std::int64_t n = std::min(count - read, values - offset);
            if (file.seek(offset * 8, FileAbstract::FromPosition) != 0
                || !file.readDoubleArray(out + read, static_cast<std::size_t>(n)))
                return BrokenRecord;
            read += n;
            cursor.nextValue += n;
            // The record holds further values: the next read starts in it.
            if (offset + n < values)
                break;
        } else if (file.seek(length, FileAbstract::FromPosition) != 0) {
            return BrokenRecord;
        }
        if (!trailingMatches(file, length))
            return BrokenRecord;
        cursor.recordPosition += static_cast<std::int64_t>(length) + 8;
        cursor.valuesBefore += values;
    }
    return Success;
}

int FileSensorGrid::readSectionHeader(std::string& label, double& time, std::int32_t& step, std::int32_t& day,
                                      std::int32_t& month, std::int32_t& year)
{
    if (!file())
        return BrokenRecord;
    FileAbstract& file = *this->file();
    std::int32_t length = 0;
    char text[kLabelBytes];
    std::int32_t words[4] = {0, 0, 0, 0};
    if (!readLength(file, length) || length != kSectionHeaderBytes || !file.readBytes(text, kLabelBytes)
        || !file.readDoubleArray(&time, 1) || !file.readInt32Array(words, 4) || !trailingMatches(file, length))
        return BrokenRecord;
    label = trimmedField(text, kLabelBytes);
    step = words[0];
    day = words[1];
    month = words[2];
    year = words[3];
    return Success;
}

int FileSensorGrid::readFaultCount(std::int32_t& count)
{
    count = 0;
    if (!file())
        return NoFaultSection;
    FileAbstract& file = *this->file();
    const std::int64_t start = file.getPosition();
    std::int32_t length = 0;
    if (readLength(file, length) && length == 4 && file.readInt32Array(&count, 1) && trailingMatches(file, 4))
        return Success;
    count = 0;
    file.seek(start, FileAbstract::FromStart);
    return NoFaultSection;
}

int FileSensorGrid::skipFaults()
{
    std::int32_t count = 0;
    if (const int result = readFaultCount(count))
        return result;
    return count > 0 ? skipRecords(4, 8 * static_cast<std::int64_t>(count)) : Success;
}

int FileSensorGrid::skipWells()
{
    std::int32_t wells = 0;
    if (!readOneInt(wells))
        return BrokenRecord;
    for (std::int32_t w = 0; w < wells; ++w) {
        std::string name;
        std::int32_t status = 0;
        std::int32_t completions = 0;
        if (readWellHeader(name, status, completions) != Success || completions < 0)
            return BrokenRecord;
        if (skipRecords(4, 3 * static_cast<std::int64_t>(completions)) != Success)
            return BrokenRecord;
    }
    return Success;
}

int FileSensorGrid::readWellHeader(std::string& name, std::int32_t& status, std::int32_t& completionCount)
{
    if (!file())
        return BrokenRecord;
    FileAbstract& file = *this->file();
    std::int32_t length = 0;
    char text[kWellNameBytes];
    std::int32_t words[2] = {0, 0};
    if (!readLength(file, length) || length != kWellHeaderBytes || !file.readBytes(text, kWellNameBytes)
        || !file.readInt32Array(words, 2) || !trailingMatches(file, length))
        return BrokenRecord;
    name = trimmedField(text, kWellNameBytes);
    status = words[0];
    completionCount = words[1];
    return Success;
}

int FileSensorGrid::readWellList(std::vector<std::string>& names, std::vector<std::int32_t>& wellCells,
                                 std::int32_t& maxCompletions)
{
    std::int32_t wells = 0;
    if (!readOneInt(wells))
        return 1;
    for (std::int32_t w = 0; w < wells; ++w) {
        std::string name;
        std::int32_t status = 0;
        std::int32_t completions = 0;
        if (readWellHeader(name, status, completions) != Success || completions < 0)
            return 1;
        std::size_t index = static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
        if (index == names.size()) {
            names.push_back(name);
            wellCells.insert(wellCells.end(), {0, 0, 0, 0});
        }
        for (std::int32_t c = 0; c < completions; ++c) {
            std::int32_t cell[3] = {0, 0, 0};
            if (readIntRecords(3, cell) != Success)
                return 1;
            if (c == 0)
                std::copy(cell, cell + 3, wellCells.begin() + static_cast<std::ptrdiff_t>(4 * index));
        }
        maxCompletions = std::max(maxCompletions, completions);
    }
    return 0;
}

int FileSensorGrid::readCompletions(WellNodes& well, std::int32_t count, std::int32_t layerCount)
{
    if (count <= 0)
        return Success;
    if (!file() || !file()->fitsInRemaining(count, 12))
        return BrokenRecord;
    bool failed = false;
    for (std::int32_t c = 0; c < count; ++c) {
        std::int32_t cell[3] = {0, 0, 0};
        if (readIntRecords(3, cell) != Success) {
            failed = true;
            continue;
        }
        auto node = std::make_shared<WellNode>();
        well.appendNode(node);
        std::int32_t k = cell[2];
        if (k > layerCount) {
            k -= layerCount;
            node->addKind(WellNode::kFracture);
            node->setFractureState(WellStateOpenNode);
        } else {
            node->addKind(WellNode::kMatrix);
            node->setMatrixState(WellStateOpenNode);
        }
        node->setIJK(cell[0], cell[1], k);
        if (c == 0 && well.getNodeCount() > 0) {
            const std::shared_ptr<WellNode> head = well.nodeAt(0);
            head->setIJK(cell[0], cell[1], cell[2]);
            head->setGrid(0);
        }
    }
    return failed ? BrokenRecord : Success;
}

bool FileSensorGrid::readFaults(FaultData& faults, std::string& message)
{
    if (!file())
        return true;
    rewind();
    SensorMapHeader header;
    if (readHeader(header) != Success && !header.isValid())
        header = SensorMapHeader();
    skipCellArrays(header);
    std::int32_t count = 0;
    if (readFaultCount(count) != Success || count < 1)
        return true;
    std::int32_t limits[3] = {0, 0, 0};
    if (const Faults* grid = faults.getFaults(0); grid && grid->getGeometry())
        grid->getGeometry()->getDimensions(limits[0], limits[1], limits[2]);
    bool written = false;
    std::int64_t skipped = 0;
    const auto note = [&](const std::string& text) {
        if (!written)
            message = text;
        written = true;
        ++skipped;
    };
    for (std::int32_t record = 1; record <= count; ++record) {
        std::int32_t v[8] = {0, 0, 0, 0, 0, 0, 0, 0};
        if (readIntRecords(8, v) != Success) {
            // The file ends inside the section: what is left is skipped, not
            // dropped without a word.
            note("Incomplete fault data in record '" + std::to_string(record) + "'.");
            skipped += count - record;
            break;
        }
        int direction = -1;
        for (int axis = 0; axis < 3 && direction < 0; ++axis) {
            if (v[2 * axis] < 0) {
                direction = axis;
                v[2 * axis] = v[2 * axis] == INT32_MIN ? INT32_MAX : -v[2 * axis];
                v[2 * axis + 1] = v[2 * axis];
            }
        }
        if (v[0] == 0 || v[2] == 0 || v[4] == 0) {
            note("Incomplete fault data in record '" + std::to_string(record) + "'.");
            continue;
        }
        if (direction < 0) {
            const std::int32_t range[6] = {v[0], v[1], v[2], v[3], v[4], v[5]};
            note("Cell face undefined for faults at the following cells:\n" + faultRangeText(range));
            continue;
        }
        const int fault = faults.addFault("Fault" + std::to_string(v[7]));
        // Cells outside the grid add nothing, so the ranges stop at its edges.
        std::int32_t from[3];
        std::int32_t to[3];
        for (int axis = 0; axis < 3; ++axis) {
            from[axis] = std::max(v[2 * axis], 1);
            to[axis] = std::min(v[2 * axis + 1], limits[axis]);
        }
        for (std::int32_t k = from[2]; k <= to[2]; ++k)
            for (std::int32_t j = from[1]; j <= to[1]; ++j)
                for (std::int32_t i = from[0]; i <= to[0]; ++i)
                    faults.addFaultFace(fault, i, j, k, direction, 0);
    }
    if (skipped == 0)
        return true;
    message += "\n\n" + std::to_string(skipped) + " fault(s) skipped due to error.";
    return false;
}

std::string FileSensorGrid::trimmedField(const char* bytes, std::size_t width)
{
    std::size_t length = 0;
    while (length < width && bytes[length] != '\0')
        ++length;
    while (length > 0 && (bytes[length - 1] == ' ' || bytes[length - 1] == '\n' || bytes[length - 1] == '\r'))
        --length;
    std::size_t start = 0;
    while (start < length && bytes[start] == ' ')
        ++start;
    return std::string(bytes + start, length - start);
}

bool FileSensorGrid::readOneInt(std::int32_t& value)
{
    value = 0;
    return readIntRecords(1, &value) == Success;
}

std::int32_t sensorJulianDay(std::int32_t day, std::int32_t month, std::int32_t year)
{
    if (day == 0 || month == 0)
        return 2415021;
    return julianDayFromDate(day, month, year);
}

} // namespace vantrexzq
