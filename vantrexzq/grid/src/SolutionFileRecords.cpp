#include <zqgrid/SolutionFileRecords.h>

#include <zqgrid/GenericGridRecords.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>

#include <algorithm>

namespace vantrexzq {

namespace {

// Bytes of one well record.
constexpr std::int64_t kWellRecordBytes = 64 + 4 * 6;

// Finds the magic at the start of the file, little-endian first; the file
// keeps the order that matched. The order found, 0 when none.
int findMagic(FileAbstract& file, std::int32_t magic)
{
    for (int order : {int(ByteOrderLittleEndian), int(ByteOrderBigEndian)}) {
        file.setByteOrder(order);
        file.rewind();
        if (file.remainingBytes() >= 4 && file.readInt32() == magic)
            return order;
    }
    return 0;
}

// Seeks to a record and reads its grid index and count; false when the
// position lies outside the file or the words are short.
bool readRecordHead(FileAbstract& file, std::int64_t position, std::int32_t& gridIndex, std::int32_t& count)
{
    if (position < 0 || position > file.getSize() - 8 || file.seek(position, FileAbstract::FromStart) != 0)
        return false;
    gridIndex = file.readInt32();
    count = file.readInt32();
    return true;
}

} // namespace

// ---- solution files ----------------------------------------------------------

bool writeSolutionHeader(FileAbstract& file, std::int32_t gridCount, const std::int32_t dateTime[6], double time)
{
    bool ok = file.writeInt32(kSolutionFileMagic);
    ok = file.writeInt32(gridCount) && ok;
    ok = file.writeInt32Array(dateTime, 6) && ok;
    return file.writeFloat(static_cast<float>(time)) && ok;
}

bool writeInitHeader(FileAbstract& file, std::int32_t gridCount)
{
    const std::int32_t date[6] = {1900, 1, 1, 0, 0, 0};
    return writeSolutionHeader(file, gridCount, date, 0.0);
}

bool readSolutionHeader(FileAbstract& file, std::int32_t& gridCount, std::int32_t dateTime[6], double& time,
                        int& byteOrder)
{
    const int order = findMagic(file, kSolutionFileMagic);
    byteOrder = order ? order : int(ByteOrderBigEndian);
    if (!order || file.remainingBytes() < 4 * 8)
        return false;
    gridCount = file.readInt32();
    file.readInt32Array(dateTime, 6);
    time = file.readFloat();
    return true;
}

bool probeSolutionFile(FileAbstract& file, std::int32_t& gridCount, int& byteOrder)
{
    std::int32_t dateTime[6];
    double time = 0.0;
    return readSolutionHeader(file, gridCount, dateTime, time, byteOrder);
}

bool writeVariableName(FileAbstract& file, const std::string& name, const std::string& units)
{
    const bool ok = writeFixedText(file, name, 64);
    return writeFixedText(file, units, 64) && ok;
}

bool readVariableName(FileAbstract& file, std::string& name, std::string& units)
{
    return readFixedText64(file, name) && readFixedText64(file, units);
}

bool writeVariableValues(FileAbstract& file, std::int32_t gridIndex, std::int32_t count, const float* values)
{
    bool ok = file.writeInt32(gridIndex);
    ok = file.writeInt32(count) && ok;
    return (count <= 0 || file.writeFloatArray(values, static_cast<std::size_t>(count))) && ok;
}

bool writeDualVariableValues(FileAbstract& file, std::int32_t gridIndex, std::int32_t matrixCount,
                             std::int32_t fractureCount, const float* matrixValues, const float* fractureValues)
{
    bool ok = file.writeInt32(gridIndex);
    ok = file.writeInt32(matrixCount + fractureCount) && ok;
    if (matrixCount > 0)
        ok = file.writeFloatArray(matrixValues, static_cast<std::size_t>(matrixCount)) && ok;
    if (fractureCount > 0)
        ok = file.writeFloatArray(fractureValues, static_cast<std::size_t>(fractureCount)) && ok;
    return ok;
}

bool scanVariableValues(FileAbstract& file, std::int64_t& recordPosition, std::vector<float>& buffer,
                        std::int32_t& gridIndex, std::int32_t& count, double& minimum, double& maximum)
{
    recordPosition = file.getPosition();
    if (file.remainingBytes() < 8)
        return false;
    gridIndex = file.readInt32();
    count = file.readInt32();
    if (count < 0 || static_cast<std::size_t>(count) > buffer.size() || !file.fitsInRemaining(count, 4))
        return false;
    if (!file.readFloatArray(buffer.data(), static_cast<std::size_t>(count)))
        return false;
    for (std::int32_t n = 0; n < count; ++n) {
        const double value = buffer[static_cast<std::size_t>(n)];
        if (value < minimum)
            minimum = value;
        if (value > maximum)
            maximum = value;
    }
    return true;
}

std::int64_t readVariableValuesAt(FileAbstract& file, std::int64_t position, std::int32_t gridIndex,
                                  std::int32_t cellCount, std::int32_t activeCount, int part, std::vector<float>& out)
{
    std::int32_t storedGrid = 0;
    std::int32_t n = 0;
    if (!readRecordHead(file, position, storedGrid, n))
        return 0;
    const std::int64_t c = cellCount;
    if (storedGrid != gridIndex || n < 0 || n > 2 * c)
        return 0;
    std::int64_t first = 0;
    std::int64_t count = 0;
    if (part == 2) {
        first = n == 2 * c ? c : activeCount;
        count = n - first;
    } else {
        count = (n == 2 * c || n == c) ? c : activeCount;
    }
    if (first < 0 || count <= 0 || first + count > n)
        return 0;
    if (file.seek(4 * first, FileAbstract::FromPosition) != 0 || !file.fitsInRemaining(count, 4))
        return 0;
    out.resize(static_cast<std::size_t>(count));
    if (!file.readFloatArray(out.data(), out.size())) {
        out.clear();
        return 0;
    }
    return count;
}

float readVariableValueAt(FileAbstract& file, bool singlePorosity, std::int64_t position, std::int32_t gridIndex,
                          std::int32_t cellNumber, std::int32_t activeNumber, std::int32_t cellCount,
                          std::int32_t activeMatrixCount, int part)
{
    const std::int64_t allowed = singlePorosity ? std::int64_t(cellCount) : 2 * std::int64_t(cellCount);
    std::int32_t storedGrid = 0;
    std::int32_t n = 0;
    if (!readRecordHead(file, position, storedGrid, n) || storedGrid != gridIndex || n < 0 || n > allowed)
        return 0.0f;
    std::int64_t index = 0;
    if (part == 2)
        index = n == allowed ? std::int64_t(cellNumber) - 1 + cellCount : std::int64_t(activeNumber) - 1 + activeMatrixCount;
    else
        index = n == allowed ? std::int64_t(cellNumber) - 1 : std::int64_t(activeNumber) - 1;
    if (index < 0 || index >= n || file.seek(4 * index, FileAbstract::FromPosition) != 0)
        return 0.0f;
    return file.remainingBytes() >= 4 ? file.readFloat() : 0.0f;
}

bool overwriteVariableValues(FileAbstract& file, std::int64_t position, std::int32_t gridIndex,
                             std::int32_t cellCount, std::int32_t activeCount, std::int32_t count, const float* values)
{
    std::int32_t storedGrid = 0;
    std::int32_t n = 0;
    const std::int64_t c = cellCount;
    if (!readRecordHead(file, position, storedGrid, n) || storedGrid != gridIndex || n < 0 || n > 2 * c)
        return false;
    const std::int64_t expected = (n == 2 * c || n == c) ? c : activeCount;
    if (count != expected || count > n || count < 0)
        return false;
    // Switch from reading to writing at the same spot.
    file.seek(position + 8, FileAbstract::FromStart);
    return count == 0 || file.writeFloatArray(values, static_cast<std::size_t>(count));
}

// ---- well files --------------------------------------------------------------------

bool writeWellFileHeader(FileAbstract& file, std::int32_t wellCount)
{
    const bool ok = file.writeInt32(kWellFileMagic);
    return file.writeInt32(wellCount) && ok;
}

bool readWellFileHeader(FileAbstract& file, std::int32_t& wellCount)
{
    wellCount = 0;
    if (!findMagic(file, kWellFileMagic) || file.remainingBytes() < 4)
        return false;
    const std::int32_t count = file.readInt32();
    if (count < 0 || !file.fitsInRemaining(count, kWellRecordBytes))
        return false;
    wellCount = count;
    return true;
}

bool writeWellRecord(FileAbstract& file, const std::string& name, std::int32_t wellType, const std::int32_t fields[4],
                     std::int32_t completionCount)
{
    const std::int32_t all[6] = {wellType, fields[0], fields[1], fields[2], fields[3], completionCount};
    return writeWellRecordFields(file, name, all);
}

bool writeWellRecordFields(FileAbstract& file, const std::string& name, const std::int32_t fields[6])
{
    const bool ok = writeFixedText(file, name, 64);
    return file.writeInt32Array(fields, 6) && ok;
}

bool readWellRecord(FileAbstract& file, std::string& name, std::int32_t fields[6])
{
    return readFixedText64(file, name) && file.readInt32Array(fields, 6);
}

bool writeCompletionRecord(FileAbstract& file, const std::int32_t cell[4], std::int32_t completionIndex)
{
    const std::int32_t fields[8] = {1, 1, cell[0], cell[1], cell[2], cell[3], 3, completionIndex};
    return writeCompletionFields(file, fields);
}

bool writeCompletionFields(FileAbstract& file, const std::int32_t fields[8])
{
    return file.writeInt32Array(fields, 8);
}

bool readCompletionRecord(FileAbstract& file, std::int32_t fields[8])
{
    return file.readInt32Array(fields, 8);
}

} // namespace vantrexzq
