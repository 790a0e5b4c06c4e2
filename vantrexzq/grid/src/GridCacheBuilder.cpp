#include <zqgrid/GridCacheBuilder.h>

#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/GridSectionWriter.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/LoaderErrors.h>

namespace vantrexzq {

GridCellSource::~GridCellSource() = default;

namespace {

struct PassResult {
    int code = 0;
    bool complete = true;
};

// Writes one file of the cache: every section of the source, active or
// inactive cells.
PassResult writePass(FileAbstract& cache, const GridCacheHeader& header, GridCellSource& source,
                     const GridCacheBuildOptions& options, bool activePass)
{
    PassResult result;
    FileAbstract nodes;
    FileAbstract cells;
    if (!nodes.openTemporary(true) || !cells.openTemporary(true)) {
        result.code = 18;
        return result;
    }
    if (!writeGridFileHeader(cache, header)) {
        result.code = 18;
        return result;
    }
    GridSectionWriter writer;
    writer.setRadial(header.isRadial());
    for (int index = 0; index < header.gridCount; ++index) {
        const GridSectionSpec spec = source.sectionSpec(index);
        if (!writer.initialize(spec.ni, spec.nj, spec.nk, options.xyTolerance, options.zTolerance,
                               header.isDualPorosity(), activePass)) {
            result.code = 2;
            return result;
        }
        writer.setName(spec.name);
        writer.setParentName(spec.parentName);
        writer.setParentBox(spec.parentBox);
        writer.setFaultFlags(spec.faultFlags);
        writer.attach(nodes, cells, header.loadOption);
        result.code = source.writeSectionCells(index, writer);
        if (result.code == 0 && isLoadCancelled())
            result.code = 13;
        if (result.code != 0)
            return result;
        switch (writer.writeGridFile(nodes, cells, cache)) {
        case GridSectionWriter::SectionResult::Complete:
            break;
        case GridSectionWriter::SectionResult::MissingCells:
            result.complete = false;
            break;
        case GridSectionWriter::SectionResult::WriteFailed:
            result.code = 18;
            return result;
        }
    }
    return result;
}

int cannotWrite(const std::string& path)
{
    setUnwritableFileName(path);
    return 18;
}

} // namespace

int buildGridCache(const std::string& cachePath, const GridCacheHeader& header, GridCellSource& source,
                   const GridCacheBuildOptions& options)
{
    GridCacheHeader written = header;
    written.gridCount = source.sectionCount();
    if (written.gridCount < 1)
        return 2;

    FileAbstract cache(options.byteOrder, false);
    if (!cache.openReplacing(cachePath))
        return cannotWrite(cachePath);
    const PassResult active = writePass(cache, written, source, options, true);
    if (active.code != 0)
        return active.code == 18 ? cannotWrite(cachePath) : active.code;

    const std::string companionPath = inactiveCacheFileName(cachePath);
    FileAbstract companion(options.byteOrder, false);
    if (!active.complete) {
        if (!companion.openReplacing(companionPath))
            return cannotWrite(companionPath);
        const PassResult inactive = writePass(companion, written, source, options, false);
        if (inactive.code != 0)
            return inactive.code == 18 ? cannotWrite(companionPath) : inactive.code;
        if (!companion.commit())
            return cannotWrite(companionPath);
    }
    if (!cache.commit())
        return cannotWrite(cachePath);
    if (active.complete)
        removeFile(companionPath);
    return 0;
}

} // namespace vantrexzq
