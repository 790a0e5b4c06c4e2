#include <zqgridreaders/FileEclipseEGrid.h>

#include <zqgridreaders/CornerCellSink.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/GridPoint.h>

#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>

namespace vantrexzq {

namespace {

constexpr std::int32_t fileHeadItems = 6;
constexpr std::int32_t gridHeadItems = 33;
constexpr float flatPillar = 5e-6f;
// Cell corner slot of file corner p (di fastest, then dj, then dk).
constexpr int cornerSlot[8] = {0, 1, 3, 2, 4, 5, 7, 6};

template <typename T>
bool growTo(std::vector<T>& values, std::int64_t count)
{
    if (count <= 0)
        return false;
    if (static_cast<std::int64_t>(values.size()) >= count)
        return true;
    try {
        values.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

// The product of positive factors; 0 when a factor is not positive, the
// largest 64-bit value when the product does not fit.
std::int64_t positiveProduct(std::initializer_list<std::int64_t> factors)
{
    std::int64_t product = 1;
    for (const std::int64_t factor : factors) {
        if (factor <= 0)
            return 0;
        if (__builtin_mul_overflow(product, factor, &product))
            return std::numeric_limits<std::int64_t>::max();
    }
    return product;
}

// A pillar as a line: its top point and the change of x and y per unit of
// depth.
struct PillarLine {
    float x;
    float y;
    float z;
    float dxdz;
    float dydz;
};

float finite(float value)
{
    return std::isfinite(value) ? value : sanitize(value);
}

} // namespace

FileEclipseEGrid::FileEclipseEGrid() = default;

FileEclipseEGrid::~FileEclipseEGrid() = default;

int FileEclipseEGrid::open(const std::string& path, bool& dualPorosity)
{
    dualPorosity = false;
    if (FileFortran::open(path, "rb", true) != Ok)
        return CannotOpen;
    detectByteOrder();
    if (!checkFileKind(EclKindEGrid))
        return WrongKind;
    setFileName(path);
    rewind();
    resetTimer();
    int code = EclNoHeader;
    std::int32_t count = 0;
    int type = EclNoType;
    int result = readRecordHeader(code, count, type);
    if (result == Ok) {
        std::int32_t item5 = 0;
        result = code == EclFILEHEAD ? readFileHead(count, item5) : BadRecord;
    }
    rewind();
    dualPorosity = m_dualPorosity != 0;
    return result;
}

int FileEclipseEGrid::readFileHead(std::int32_t count, std::int32_t& item5)
{
    if (count < fileHeadItems)
        return BadRecord;
    std::vector<std::int32_t> items;
    if (const int code = readIntRecords(count, items))
        return code;
    item5 = items[4];
    m_dualPorosity = items[5];
    return Ok;
}

int FileEclipseEGrid::readGridHead(std::int32_t count, std::int32_t& nx, std::int32_t& ny, std::int32_t& nz,
                                   std::array<std::int32_t, 6>& hostBounds, std::int32_t& gridIndex,
                                   std::int32_t& item27)
{
    m_hasCoordsys = false;
    if (count < gridHeadItems)
        return BadRecord;
    std::vector<std::int32_t> items;
    if (const int code = readIntRecords(count, items))
        return code;
    m_nx = nx = items[1];
    m_ny = ny = items[2];
    m_nz = nz = items[3];
    gridIndex = items[4];
    m_coordRead = 0;
    m_zcornRead = 0;
    if (items[0] != 1)
        return NotCornerPoint;
    m_numres = items[24];
    item27 = items[26];
    for (int n = 0; n < 6; ++n)
        hostBounds[static_cast<std::size_t>(n)] = items[static_cast<std::size_t>(27 + n)];
    return Ok;
}

std::int64_t FileEclipseEGrid::coordCount() const
{
    if (m_nx <= 0 || m_ny <= 0)
        return 0;
    return positiveProduct({6, std::int64_t(m_nx) + 1, std::int64_t(m_ny) + 1, m_numres});
}

std::int64_t FileEclipseEGrid::zcornCount() const
{
    return positiveProduct({8, m_nx, m_ny, m_nz});
}

std::int64_t FileEclipseEGrid::coordsysCount() const
{
    return positiveProduct({6, m_numres});
}

bool FileEclipseEGrid::reserveCoord()
{
    return growTo(m_coord, coordCount());
}

bool FileEclipseEGrid::reserveZcorn()
{
    return growTo(m_zcorn, zcornCount());
}

bool FileEclipseEGrid::reserveCoordsys()
{
    return growTo(m_coordsys, coordsysCount());
}

int FileEclipseEGrid::readCoord(std::int32_t count)
{
    const std::int64_t expected = coordCount();
    if (expected == 0 || count != expected || !file() || !file()->fitsInRemaining(count, 4))
        return BadRecord;
    if (!reserveCoord())
        return NoMemory;
    m_coordRead = 0;
    if (const int code = readFloatRecords(count, m_coord.data()))
        return code;
    m_coordRead = count;
    return Ok;
}

int FileEclipseEGrid::readZcorn(std::int32_t count)
{
    const std::int64_t expected = zcornCount();
    if (expected == 0 || count != expected || !file() || !file()->fitsInRemaining(count, 4))
        return BadRecord;
    if (!reserveZcorn())
        return NoMemory;
    m_zcornRead = 0;
    if (const int code = readFloatRecords(count, m_zcorn.data()))
        return code;
    m_zcornRead = count;
    return Ok;
}

int FileEclipseEGrid::readCoordSys(std::int32_t count)
{
    const std::int64_t expected = coordsysCount();
    if (expected == 0 || count != expected || !file() || !file()->fitsInRemaining(count, 4))
        return BadRecord;
    if (!reserveCoordsys())
        return NoMemory;
    if (const int code = readIntRecords(count, m_coordsys.data()))
        return code;
    m_hasCoordsys = true;
    return Ok;
}

int FileEclipseEGrid::readActnum(std::int32_t count, std::vector<std::int32_t>& values)
{
    if (count != positiveProduct({m_nx, m_ny, m_nz}))
        return BadRecord;
    return readIntRecords(count, values);
}

int FileEclipseEGrid::buildCells(CornerCellSink& sink, const std::vector<std::int32_t>& activity)
{
    const std::int64_t nx = m_nx;
    const std::int64_t ny = m_ny;
    const std::int64_t nz = m_nz;
    if (m_coordRead == 0 || m_coordRead != coordCount() || m_zcornRead == 0 || m_zcornRead != zcornCount())
        return BadRecord;
    // Layer ranges per reservoir, checked before any cell is made.
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    std::int64_t cells = 0;
    for (std::int64_t r = 0; r < m_numres; ++r) {
        std::int64_t first = 0;
        std::int64_t last = nz - 1;
        if (m_hasCoordsys) {
            first = m_coordsys[static_cast<std::size_t>(6 * r)] - 1;
            last = m_coordsys[static_cast<std::size_t>(6 * r + 1)] - 1;
            if (first < 0 || last >= nz || first > last)
                return BadRecord;
        }
        ranges.emplace_back(first, last);
        cells += (last - first + 1) * nx * ny;
    }
    if (static_cast<std::int64_t>(activity.size()) < cells)
        return BadRecord;

    // Per pillar: the top point and the change of x and y per unit of depth
    // (0 for a pillar whose ends lie at one depth, so its corners keep the
    // top point's x and y).
    const std::int64_t pillarsPerReservoir = (nx + 1) * (ny + 1);
    std::vector<PillarLine> lines(static_cast<std::size_t>(pillarsPerReservoir * m_numres));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const float* pillar = m_coord.data() + 6 * n;
        const float height = pillar[5] - pillar[2];
        const bool flat = !(std::fabs(height) > flatPillar);
        lines[n] = {pillar[0], pillar[1], pillar[2], flat ? 0.0f : (pillar[3] - pillar[0]) / height,
                    flat ? 0.0f : (pillar[4] - pillar[1]) / height};
    }
    const float* zcorn = m_zcorn.data();
    const std::int32_t* nextActivity = activity.data();
    const std::int64_t rowLength = 2 * nx;
    float corners[24];
    for (std::int64_t r = 0; r < m_numres; ++r) {
        const PillarLine* reservoir = lines.data() + pillarsPerReservoir * r;
        for (std::int64_t k = ranges[static_cast<std::size_t>(r)].first; k <= ranges[static_cast<std::size_t>(r)].second;
             ++k) {
            if (const int code = sink.beginLayer(static_cast<std::int32_t>(k + 1)))
                return code;
            for (std::int64_t j = 0; j < ny; ++j) {
                // The depth rows of this cell row: (dj, dk) = (0,0), (1,0), (0,1), (1,1).
                const float* rows[4];
                for (int q = 0; q < 4; ++q)
                    rows[q] = zcorn + rowLength * ((2 * j + (q & 1)) + 2 * ny * (2 * k + (q >> 1)));
                const PillarLine* front = reservoir + j * (nx + 1);
                const PillarLine* back = front + (nx + 1);
                for (std::int64_t i = 0; i < nx; ++i) {
                    for (int p = 0; p < 8; ++p) {
                        const int di = p & 1;
                        const int q = p >> 1;
                        const PillarLine& line = ((q & 1) ? back : front)[i + di];
                        const float z = rows[q][2 * i + di];
                        float* corner = corners + 3 * cornerSlot[p];
                        const float depth = z - line.z;
                        corner[0] = line.x + depth * line.dxdz;
                        corner[1] = line.y + depth * line.dydz;
                        corner[2] = z;
                    }
                    bool allFinite = true;
                    for (const float value : corners)
                        allFinite = allFinite && std::isfinite(value);
                    if (!allFinite) {
                        for (float& value : corners)
                            value = finite(value);
                    }
                    if (const int code = sink.placeCell(static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(j + 1),
                                                        static_cast<std::int32_t>(k + 1), *nextActivity++, corners))
                        return code;
                }
            }
        }
    }
    return sink.endLayers();
}

} // namespace vantrexzq
