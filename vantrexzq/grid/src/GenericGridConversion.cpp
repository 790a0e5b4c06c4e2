#include <zqgrid/GenericGridConversion.h>

#include <zqgrid/GenericGridRecords.h>
#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridSectionWriter.h>

#include <zqcore/Progress.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>

#include <boost/format.hpp>

namespace vantrexzq {

namespace {

// The grid blocks of an open generic grid file, read block by block; a
// second pass starts again after the header.
class GenericGridSource : public GridCellSource {
public:
    GenericGridSource(FileAbstract& file, const GenericGridHeader& header)
        : m_file(file), m_header(header), m_headerEnd(file.getPosition())
    {
    }

    int sectionCount() const override { return m_header.gridCount; }

    GridSectionSpec sectionSpec(int index) const override
    {
        if (index == 0)
            m_file.seek(m_headerEnd, FileAbstract::FromStart);
        GridSectionSpec spec;
        m_blockOk = false;
        GenericGridRecord record;
        if (!readGenericGridRecord(m_file, record))
            return spec;
        const std::int64_t columns = std::int64_t(record.dimensions[0]) * record.dimensions[1];
        if (record.dimensions[0] < 1 || record.dimensions[1] < 1 || record.dimensions[2] < 1
            || !m_file.fitsInRemaining(columns, 4))
            return spec;
        spec.name = record.name.empty() ? "GLOBAL" : record.name;
        spec.parentName = record.parentName;
        spec.ni = record.dimensions[0];
        spec.nj = record.dimensions[1];
        spec.nk = record.dimensions[2];
        std::copy(record.parentRange, record.parentRange + 6, spec.parentBox);
        spec.faultFlags.resize(static_cast<std::size_t>(columns));
        m_blockOk = m_file.readInt32Array(spec.faultFlags.data(), spec.faultFlags.size());
        m_spec = spec;
        return spec;
    }

    int writeSectionCells(int index, GridSectionWriter& writer) override
    {
        if (!m_blockOk)
            return 2;
        const std::int64_t layer = std::int64_t(m_spec.ni) * m_spec.nj;
        const std::int64_t cells = layer * m_spec.nk;
        auto progress = makeProgressMonitor(
            (boost::format("Creating generic .zqgrid for \"%1%\" (%2% of %3%)") % m_spec.name % (index + 1)
             % m_header.gridCount)
                .str(),
            cells, false);
        std::int32_t number = 0;
        std::int32_t type = 0;
        float values[24];
        std::int64_t read = 0;
        std::int32_t previousLayer = 0;
        for (;;) {
            const GenericCellRead result = m_header.blockCentred
                                               ? readGenericBlockCell(m_file, number, type, values, values + 3)
                                               : readGenericCornerCell(m_file, number, type, values);
            if (result == GenericCellRead::EndOfCells)
                break;
            if (result == GenericCellRead::ShortRead || number < 1 || number > 2 * cells)
                return 2;
            const std::int64_t m = number - 1;
            const std::int64_t l = m / layer;
            const std::int64_t r = m % layer;
            const std::int32_t i = static_cast<std::int32_t>(r % m_spec.ni + 1);
            const std::int32_t j = static_cast<std::int32_t>(r / m_spec.ni + 1);
            const std::int32_t k = static_cast<std::int32_t>(l < m_spec.nk ? l + 1 : l - m_spec.nk + 1);
            if (k < previousLayer)
                return 2;
            previousLayer = k;
            double corners[24];
            if (m_header.blockCentred)
                boxCorners(values, corners);
            else
                std::copy(values, values + 24, corners);
            if (!writer.advanceTo(k) || !writer.placeCell(i, j, k, static_cast<std::int16_t>(type), corners))
                return 2;
            if (!isCancelRequested())
                progress->update(++read);
        }
        return writer.finishLayers() ? 0 : 18;
    }

private:
    static void boxCorners(const float* box, double corners[24])
    {
        static const int offsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                          {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
        for (int c = 0; c < 8; ++c)
            for (int a = 0; a < 3; ++a)
                corners[3 * c + a] = double(box[a]) - double(box[3 + a]) / 2.0 + offsets[c][a] * double(box[3 + a]);
    }

    FileAbstract& m_file;
    GenericGridHeader m_header;
    std::int64_t m_headerEnd;
    mutable GridSectionSpec m_spec;
    mutable bool m_blockOk = false;
};

} // namespace

std::string genericGridFileName(const std::string& path)
{
    return upperCaseExtension(path) == "VEXGRID" ? path : replaceExtension(path, "vexgrid");
}

bool genericGridFileExists(const std::string& path)
{
    return fileExists(genericGridFileName(path));
}

int convertGenericGridFile(const std::string& path, const std::string& cachePath, GenericGridConversion& conversion)
{
    FileAbstract file(ByteOrderLittleEndian, false);
    if (!file.open(genericGridFileName(path), "rb"))
        return 1;
    setLoadCancelled(false);
    GenericGridHeader header;
    if (readGenericGridHeader(file, header) != 0 || header.gridCount < 1)
        return 2;
    conversion.gridKind = header.gridKind;
    conversion.radial = header.flag1 != 0;
    conversion.dualPorosity = header.flag2 != 0;

    GridCacheHeader cacheHeader;
    cacheHeader.gridKind = header.gridKind;
    cacheHeader.loadOption = conversion.mergeMode;
    cacheHeader.gridFlag1 = conversion.radial;
    cacheHeader.gridFlag2 = conversion.dualPorosity;
    GridCacheBuildOptions options;
    options.xyTolerance = conversion.xyTolerance;
    options.zTolerance = conversion.zTolerance;
    options.byteOrder = nativeByteOrderCode();
    GenericGridSource source(file, header);
    return buildGridCache(cachePath, cacheHeader, source, options);
}

} // namespace vantrexzq
