#include <zqgrid/GenericGridRecords.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vantrexzq {

namespace {

template <int N>
GenericCellRead readCell(FileAbstract& file, std::int32_t& cellNumber, std::int32_t& value, float* values)
{
    if (file.remainingBytes() < 4)
        return GenericCellRead::ShortRead;
    const std::int32_t number = file.readInt32();
    if (number == 0)
        return GenericCellRead::EndOfCells;
    std::int32_t cellValue = 0;
    float read[N];
    if (file.remainingBytes() < 4 + 4 * N)
        return GenericCellRead::ShortRead;
    cellValue = file.readInt32();
    if (!file.readFloatArray(read, N))
        return GenericCellRead::ShortRead;
    cellNumber = number;
    value = cellValue;
    std::copy(read, read + N, values);
    return GenericCellRead::Cell;
}

} // namespace

bool writeFixedText(FileAbstract& file, const std::string& text, std::size_t width)
{
    std::vector<char> field(width, '\0');
    std::memcpy(field.data(), text.data(), std::min(text.size(), width));
    return file.writeBytes(field.data(), width);
}

bool readFixedName16(FileAbstract& file, std::string& text)
{
    char buffer[17] = {};
    if (!file.readBytes(buffer, 16))
        return false;
    std::string value(buffer);
    trimCString(value);
    text = value;
    return true;
}

bool readFixedText64(FileAbstract& file, std::string& text)
{
    char buffer[64];
    if (!file.readBytes(buffer, sizeof buffer))
        return false;
    text = trimmedCopy(std::string_view(buffer, strnlen(buffer, sizeof buffer)), " \t\r\n");
    return true;
}

bool writeGenericGridHeader(FileAbstract& file, std::int32_t gridKind, bool blockCentred, std::int32_t gridCount)
{
    const std::int32_t words[7] = {GenericGridHeader::kMagic, gridKind, blockCentred ? 1 : 0, 0, 0, gridCount, 0};
    return file.writeInt32Array(words, 7);
}

int readGenericGridHeader(FileAbstract& file, GenericGridHeader& header)
{
    header.gridCount = 0;
    file.setByteOrder(ByteOrderLittleEndian);
    file.rewind();
    if (file.readInt32() != GenericGridHeader::kMagic) {
        file.setByteOrder(ByteOrderBigEndian);
        file.rewind();
        if (file.readInt32() != GenericGridHeader::kMagic)
            return 2;
    }
    std::int32_t words[6];
    if (!file.readInt32Array(words, 6))
        return 2;
    header.gridKind = words[0];
    header.blockCentred = words[1] != 0;
    header.flag1 = words[2];
    header.flag2 = words[3];
    header.gridCount = words[4];
    return 0;
}

bool writeGenericGridRecord(FileAbstract& file, const GenericGridRecord& record, const std::int32_t* columnValues)
{
    bool ok = writeFixedText(file, record.name, 16);
    ok = writeFixedText(file, record.parentName, 16) && ok;
    ok = file.writeInt32Array(record.dimensions, 3) && ok;
    ok = file.writeInt32Array(record.parentRange, 6) && ok;
    const std::int64_t columns = std::int64_t(record.dimensions[0]) * record.dimensions[1];
    if (columns > 0)
        ok = file.writeInt32Array(columnValues, static_cast<std::size_t>(columns)) && ok;
    return ok;
}

bool readGenericGridRecord(FileAbstract& file, GenericGridRecord& record)
{
    return readFixedName16(file, record.name) && readFixedName16(file, record.parentName)
           && file.readInt32Array(record.dimensions, 3) && file.readInt32Array(record.parentRange, 6);
}

bool writeGenericBlockCell(FileAbstract& file, std::int32_t cellNumber, std::int32_t value, const float centre[3],
                           const float size[3])
{
    bool ok = file.writeInt32(cellNumber);
    ok = file.writeInt32(value) && ok;
    ok = file.writeFloatArray(centre, 3) && ok;
    return file.writeFloatArray(size, 3) && ok;
}

GenericCellRead readGenericBlockCell(FileAbstract& file, std::int32_t& cellNumber, std::int32_t& value,
                                     float centre[3], float size[3])
{
    float values[6];
    const GenericCellRead result = readCell<6>(file, cellNumber, value, values);
    if (result == GenericCellRead::Cell) {
        std::copy(values, values + 3, centre);
        std::copy(values + 3, values + 6, size);
    }
    return result;
}

bool writeGenericCornerCell(FileAbstract& file, std::int32_t cellNumber, std::int32_t value, const float corners[24])
{
    bool ok = file.writeInt32(cellNumber);
    ok = file.writeInt32(value) && ok;
    return file.writeFloatArray(corners, 24) && ok;
}

GenericCellRead readGenericCornerCell(FileAbstract& file, std::int32_t& cellNumber, std::int32_t& value,
                                      float corners[24])
{
    return readCell<24>(file, cellNumber, value, corners);
}

bool writeGenericGridEnd(FileAbstract& file)
{
    return file.writeInt32(0);
}

} // namespace vantrexzq
