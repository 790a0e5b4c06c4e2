#include <zqgridreaders/FileEclipseGrid.h>

#include <zqcorebase/GridPoint.h>

#include <algorithm>
#include <vector>

namespace vantrexzq {

namespace {

constexpr int cornerSlot[8] = {0, 1, 3, 2, 4, 5, 7, 6};
constexpr double emptyMinimum = 9.99e99;
constexpr double emptyMaximum = -9.99e99;

} // namespace

FileEclipseGrid::FileEclipseGrid()
{
    resetBox();
}

FileEclipseGrid::~FileEclipseGrid() = default;

void FileEclipseGrid::resetBox()
{
    m_box = {emptyMinimum, emptyMaximum, emptyMinimum, emptyMaximum, emptyMinimum, emptyMaximum};
}

int FileEclipseGrid::open(const std::string& path)
{
    resetBox();
    if (FileFortran::open(path, "rb", true) != Ok)
        return CannotOpen;
    detectByteOrder();
    if (!checkFileKind(EclKindGrid))
        return WrongKind;
    setFileName(path);
    resetTimer();
    rewind();
    return Ok;
}

int FileEclipseGrid::readDimensions(std::int32_t& nx, std::int32_t& ny, std::int32_t& nz)
{
    if (!file())
        return CannotOpen;
    rewind();
    int code = EclNoHeader;
    std::int32_t count = 0;
    int type = EclNoType;
    if (const int result = readRecordHeader(code, count, type))
        return result;
    if (code != EclDIMENS || count < 3)
        return BadRecord;
    std::vector<std::int32_t> items;
    if (const int result = readIntRecords(count, items))
        return result;
    nx = items[0];
    ny = items[1];
    nz = items[2];
    return Ok;
}

int FileEclipseGrid::readCoords(std::int32_t count, CellCoords& cell)
{
    if (count < 4)
        return BadRecord;
    std::vector<std::int32_t> items;
    if (const int result = readIntRecords(count, items))
        return result;
    cell.i = items[0];
    cell.j = items[1];
    cell.k = items[2];
    cell.position = items[3];
    cell.activity = count > 4 ? items[4] : 1;
    cell.further = count >= 7 && items[6] != 0 ? items[5] : 0;
    return Ok;
}

int FileEclipseGrid::readRadialFlag(std::int32_t count, bool& radial)
{
    radial = false;
    if (count != 1)
        return BadRecord;
    std::vector<std::string> strings;
    if (const int result = readStrings(1, 8, strings))
        return result;
    radial = strings[0].find("TRUE") != std::string::npos;
    return Ok;
}

int FileEclipseGrid::readCorners(float corners[24], int* keyword)
{
    int code = EclNoHeader;
    std::int32_t count = 0;
    int type = EclNoType;
    const int result = readRecordHeader(code, count, type);
    if (keyword)
        *keyword = code;
    if (result != Ok)
        return result;
    if (code != EclCORNERS)
        return skipData(count, type);
    if (count != 24)
        return BadRecord;
    float values[24];
    if (const int read = readFloatRecords(24, values))
        return read;
    for (int p = 0; p < 8; ++p) {
        float* corner = corners + 3 * cornerSlot[p];
        for (int axis = 0; axis < 3; ++axis)
            corner[axis] = sanitize(values[3 * p + axis]);
        m_box[0] = std::min<double>(m_box[0], corner[2]);
        m_box[1] = std::max<double>(m_box[1], corner[2]);
        m_box[2] = std::min<double>(m_box[2], corner[0]);
        m_box[3] = std::max<double>(m_box[3], corner[0]);
        m_box[4] = std::min<double>(m_box[4], corner[1]);
        m_box[5] = std::max<double>(m_box[5], corner[1]);
    }
    return Ok;
}

int FileEclipseGrid::readLgrHeader(std::int32_t count, std::array<std::int32_t, 10>& items)
{
    if (count != 11)
        return BadRecord;
    std::vector<std::int32_t> values;
    if (const int result = readIntRecords(count, values))
        return result;
    constexpr int order[10] = {0, 1, 2, 3, 6, 5, 4, 8, 9, 10};
    for (int n = 0; n < 10; ++n)
        items[static_cast<std::size_t>(n)] = values[static_cast<std::size_t>(order[n])];
    return Ok;
}

} // namespace vantrexzq
