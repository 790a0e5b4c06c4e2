#include <zqgrid/FileGrdEcl.h>

#include <zqgrid/GrdeclKeywords.h>
#include <zqgrid/GridSectionWriter.h>

#include <cmath>
#include <limits>

namespace vantrexzq {

namespace {

// Values a repeat count may produce for a keyword read before the
// dimensions are known.
constexpr std::int64_t kValuesBeforeDimensions = std::int64_t(1) << 24;

} // namespace

FileGrdEcl::FileGrdEcl() = default;

FileGrdEcl::~FileGrdEcl() = default;

std::int64_t FileGrdEcl::getCellCount() const
{
    const std::int64_t n = std::int64_t(nx) * ny * nz;
    return nx > 0 && ny > 0 && nz > 0 && n <= std::numeric_limits<std::int32_t>::max() ? n : 0;
}

void FileGrdEcl::getDimensions(std::int32_t& outNx, std::int32_t& outNy, std::int32_t& outNz) const
{
    outNx = nx;
    outNy = ny;
    outNz = nz;
}

void FileGrdEcl::limitValues(std::int64_t expected)
{
    setValueLimit(expected > 0 ? expected : kValuesBeforeDimensions);
}

bool FileGrdEcl::parse(bool& hasRefinements, bool& dualPorosity)
{
    hasRefinements = false;
    dualPorosity = false;
    bool inRefinement = false;
    std::string line;
    std::vector<int> ints;
    while (readLine(line, "")) {
        switch (classifyGrdeclKeyword(line)) {
        case GrdeclSpecgrid:
        case GrdeclDimens:
            limitValues(64);
            readKeywordInts(ints);
            if (ints.size() >= 3) {
                nx = ints[0];
                ny = ints[1];
                nz = ints[2];
                reservoirCount = ints.size() > 3 ? ints[3] : 1;
                flags |= HasDimensions;
            }
            break;
        case GrdeclCoordsys:
            limitValues(reservoirCount > 0 ? 6 * std::int64_t(reservoirCount) : 0);
            readKeywordInts(reservoirLayers);
            flags |= HasCoordsys;
            break;
        case GrdeclCoord: {
            const std::int64_t n = getCellCount();
            limitValues(n ? 6 * std::int64_t(nx + 1) * (ny + 1) * std::max(reservoirCount, 1) : 0);
            readKeywordFloats(pillars);
            flags |= HasCoord;
            break;
        }
        case GrdeclZcorn:
            limitValues(8 * getCellCount());
            readKeywordFloats(depths);
            flags |= HasZcorn;
            break;
        case GrdeclActnum:
            limitValues(getCellCount());
            readKeywordInts(activity);
            flags |= HasActnum;
            break;
        case GrdeclPorv:
            if (!inRefinement) {
                limitValues(getCellCount());
                readKeywordFloats(poreVolumes);
                flags |= HasPorv;
            }
            break;
        case GrdeclDualPorosity:
            dualPorosity = true;
            break;
        case GrdeclRefine:
        case GrdeclCarfin:
            hasRefinements = true;
            inRefinement = true;
            break;
        case GrdeclEndfin:
            inRefinement = false;
            break;
        default:
            break;
        }
    }
    const int needed = HasDimensions | HasCoord | HasZcorn;
    return (flags & needed) == needed;
}

void FileGrdEcl::completeActnum()
{
    const std::int64_t n = getCellCount();
    if (n < 1)
        return;
    if ((flags & HasPorv) && static_cast<std::int64_t>(poreVolumes.size()) == n) {
        activity.resize(static_cast<std::size_t>(n));
        for (std::size_t c = 0; c < activity.size(); ++c)
            activity[c] = poreVolumes[c] > 0.0f ? 1 : 0;
    } else if (!(flags & HasActnum) && static_cast<std::int64_t>(depths.size()) >= 8 * n) {
        // Only cells with their depths are made active: the dimensions
        // alone allocate nothing.
        activity.assign(static_cast<std::size_t>(n), 1);
    }
}

bool FileGrdEcl::describesCells() const
{
    const std::int64_t n = getCellCount();
    if (n < 1 || reservoirCount < 0)
        return false;
    const std::int64_t pillarValues = std::int64_t(nx + 1) * (ny + 1) * 6;
    // Divided rather than multiplied: the reservoir count comes from the file.
    if (static_cast<std::int64_t>(pillars.size()) / pillarValues < reservoirCount
        || static_cast<std::int64_t>(depths.size()) < 8 * n)
        return false;
    return reservoirLayers.empty() || static_cast<std::int64_t>(reservoirLayers.size()) >= 6 * std::int64_t(reservoirCount);
}

int FileGrdEcl::buildCells(GridSectionWriter& writer) const
{
    if (!describesCells())
        return 2;
    const std::int64_t pillarValues = std::int64_t(nx + 1) * (ny + 1) * 6;

    std::size_t next = 0; // running position in the activity list
    std::int32_t first = 0;
    std::int32_t end = nz;
    bool ok = true;
    double corners[24];
    for (std::int32_t r = 0; r < reservoirCount; ++r) {
        if (!reservoirLayers.empty()) {
            first = reservoirLayers[6 * std::size_t(r)] - 1;
            end = reservoirLayers[6 * std::size_t(r) + 1];
        }
        if (first < 0 || end > nz || first > end)
            return 2;
        if (activity.size() < next + std::size_t(end - first) * std::size_t(nx) * std::size_t(ny))
            return 2;
        const float* pillar = pillars.data() + pillarValues * r;
        for (std::int32_t k = first; k < end; ++k) {
            if (k == first)
                writer.setFirstLayer(k);
            else
                ok = writer.writeLayer() && ok;
            for (std::int32_t j = 0; j < ny; ++j)
                for (std::int32_t i = 0; i < nx; ++i) {
                    for (int dk = 0; dk < 2; ++dk)
                        for (int dj = 0; dj < 2; ++dj)
                            for (int di = 0; di < 2; ++di) {
                                const float* p = pillar + (std::int64_t(j + dj) * (nx + 1) + (i + di)) * 6;
                                const double z = depths[static_cast<std::size_t>(
                                    2 * std::int64_t(i) + di + 2 * std::int64_t(nx) * (2 * j + dj)
                                    + 4 * std::int64_t(nx) * ny * (2 * std::int64_t(k) + dk))];
                                const double xt = p[0], yt = p[1], zt = p[2], xb = p[3], yb = p[4], zb = p[5];
                                const double t = std::fabs(zb - zt) > 5e-6 ? (z - zt) / (zb - zt) : 0.0;
                                static const int slot[2][2] = {{0, 3}, {1, 2}};
                                const int corner = slot[di][dj] + 4 * dk;
                                corners[3 * corner] = t * xb + (1.0 - t) * xt;
                                corners[3 * corner + 1] = t * yb + (1.0 - t) * yt;
                                corners[3 * corner + 2] = z;
                            }
                    writer.placeCell(i + 1, j + 1, k + 1, activity[next++], corners);
                }
        }
        ok = writer.writeLayer() && ok;
    }
    ok = writer.writeLayer() && ok;
    return ok ? 0 : 18;
}

} // namespace vantrexzq
