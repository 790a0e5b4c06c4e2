// The local grid refinements of a GRDECL grid: CARFIN blocks built onto the
// loaded main grid, the cache rewritten with every grid and their parent
// maps, and the refinements' property values.
#include <zqgrid/GrdeclGrid.h>

#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/FileLgrEcl.h>
#include <zqgrid/GrdeclKeywords.h>
#include <zqgrid/GridCacheHeader.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/SolutionFileRecords.h>
#include <zqgrid/SolutionIndexes.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileAscii.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/LoaderErrors.h>

#include <vector>

namespace vantrexzq {

namespace {

int refinementError(const std::string& text)
{
    setLoaderReaderMessage(text);
    return 24;
}

// Adds an empty section for every refinement to the inactive-cells
// companion of a main grid, so that its grid count matches the cache.
bool extendInactiveCompanion(const std::string& cacheName, const OpGrid& grid)
{
    const std::string path = inactiveCacheFileName(cacheName);
    FileAbstract in;
    if (!fileExists(path) || !in.open(path, "rb"))
        return true;
    GridCacheHeader header;
    if (readGridFileHeader(in, header) != 0 || header.gridCount != 1)
        return false;
    std::vector<char> body(static_cast<std::size_t>(in.remainingBytes()));
    if (!in.readBytes(body.data(), body.size()))
        return false;
    const int byteOrder = in.getByteOrder();
    in.close();
    FileAbstract out(byteOrder, false);
    if (!out.openReplacing(path))
        return false;
    header.gridCount = grid.getGeometryCount();
    bool ok = writeGridFileHeader(out, header) && out.writeBytes(body.data(), body.size());
    for (int g = 1; g < grid.getGeometryCount() && ok; ++g) {
        const GridGeometry* geometry = grid.getGeometry(g);
        std::int32_t counts[12] = {};
        geometry->getDimensions(counts[0], counts[1], counts[2]);
        geometry->getParentRange(1, counts[5], counts[6]);
        geometry->getParentRange(2, counts[7], counts[8]);
        geometry->getParentRange(3, counts[9], counts[10]);
        ok = writeGridNamePair(out, geometry->getName(), geometry->getParentName()) && out.writeInt32Array(counts, 12);
    }
    if (!ok) {
        out.close();
        return false;
    }
    return out.commit();
}

} // namespace

int GrdeclGrid::addRefinements(const std::string& cacheName, const std::vector<std::string>& files, int mergeMode)
{
    int result = loadPreprocessedGrid(cacheName);
    if (result != 0)
        return result;
    std::vector<LgrDefinition> definitions;
    for (const std::string& file : files) {
        FileLgrEcl reader;
        result = reader.readAll(file, definitions);
        if (result != 0)
            return result;
    }
    if (!canCreate(cacheName)) {
        setUnwritableFileName(cacheName);
        return 18;
    }
    for (const LgrDefinition& definition : definitions) {
        result = buildRefinement(definition);
        if (result != 0) {
            // The main-grid cache just built is no cache of this grid: the
            // next load builds it again and reports the refinement again.
            removeFile(cacheName);
            return result;
        }
    }
    result = savePreprocessedGrid(cacheName, mergeMode);
    if (result == 0 && !definitions.empty()) {
        writeParentMap(cacheName);
        if (!extendInactiveCompanion(cacheName, *this))
            removeFile(inactiveCacheFileName(cacheName));
    }
    return result;
}

int GrdeclGrid::buildRefinement(const LgrDefinition& d)
{
    if (findGeometryByName(d.name))
        return refinementError("LGR " + d.name + " was defined more than once.");
    GridGeometry* parent = findGeometryByName(d.parentName);
    if (!parent)
        return refinementError("LGR " + d.name + " references undefined parent grid " + d.parentName);
    std::int32_t pni, pnj, pnk;
    parent->getDimensions(pni, pnj, pnk);
    if (d.i2 > pni || d.j2 > pnj || d.k2 > pnk || d.i1 < 1 || d.j1 < 1 || d.k1 < 1 || d.nx < 1 || d.ny < 1
        || d.nz < 1)
        return refinementError("LGR " + d.name + " defines limits that are outside of parent grid " + d.parentName);

    auto refined = std::make_unique<GridGeometry>();
    refined->initializeLattice(d.nx, d.ny, d.nz, this);
    refined->setName(d.name);
    refined->setParentName(d.parentName);
    refined->setParent(parent);
    refined->setParentBox(d.i1, d.i2, d.j1, d.j2, d.k1, d.k2);
    std::vector<std::int32_t>& parents = refined->getParentCells();
    parents.reserve(static_cast<std::size_t>(d.nx) * d.ny * d.nz);
    // Each refined cell takes the corners of its part of the parent cell.
    // Lattice nodes are shared where neighbouring parts agree; a corner
    // that lies elsewhere (across a fault between parent cells) gets a node
    // of its own, and the two cells lose their link across that face.
    HexCellPool scratch;
    HexCell part = scratch.addCell(1, 1, 1);
    for (int c = 0; c < 8; ++c)
        part.setCorner(c, scratch.addNode());
    HexCellPool& pool = refined->cells();
    std::vector<bool> placed(pool.nodeCount(), false);
    bool dropped = false;
    for (std::int32_t k = 1; k <= d.nz; ++k)
        for (std::int32_t j = 1; j <= d.ny; ++j)
            for (std::int32_t i = 1; i <= d.nx; ++i) {
                std::int32_t at[3], counts[3], positions[3];
                if (!mapRefinedCell(d, i, j, k, at, counts, positions))
                    return refinementError("LGR " + d.name + " dimensions are incompatible with parent cell limits");
                const bool inside = at[0] >= 1 && at[1] >= 1 && at[2] >= 1 && at[0] <= pni && at[1] <= pnj
                                    && at[2] <= 2 * pnk;
                const HexCell source = inside ? parent->getCell(at[0], at[1], at[2]) : HexCell();
                HexCell cell = refined->getCell(i, j, k);
                if (!source) {
                    cell.setActivity(0);
                    parents.push_back(0);
                    dropped = true;
                    continue;
                }
                source.refineInto(counts[0], counts[1], counts[2], positions[0], positions[1], positions[2], part);
                for (int c = 0; c < 8; ++c) {
                    const HexNode value = part.getCorner(c);
                    const std::uint32_t node = cell.getCornerIndex(c);
                    HexNode target = pool.node(node);
                    if (!placed[node]) {
                        target.setStored(value.x(), value.y(), value.z());
                        placed[node] = true;
                    } else if (target.x() != value.x() || target.y() != value.y() || target.z() != value.z()) {
                        cell.setCorner(c, pool.addNode(value.x(), value.y(), value.z()));
                    }
                }
                const std::int32_t pk = at[2] > pnk ? at[2] - pnk : at[2];
                parents.push_back(at[0] + (at[1] - 1) * pni + (pk - 1) * pni * pnj);
            }
    // Faces whose nodes are no longer shared unlink their two cells.
    static const int faces[6][4] = {{0, 4, 7, 3}, {1, 5, 6, 2}, {0, 1, 5, 4}, {3, 2, 6, 7}, {0, 1, 2, 3}, {4, 5, 6, 7}};
    static const int across[6] = {1, 0, 3, 2, 5, 4};
    static const int offsets[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
    for (std::uint32_t c = 0; c < pool.cellCount(); ++c) {
        HexCell cell = pool.cell(c);
        const CellIJK at = cell.getIJK();
        for (int f = 0; f < 6; ++f) {
            if (!(cell.getLinkFlags() & (1 << f)))
                continue;
            HexCell other = refined->getCell(at.i + offsets[f][0], at.j + offsets[f][1], at.k + offsets[f][2]);
            if (!other)
                continue;
            // The face's corners as seen from the neighbour (I+ of one cell
            // is I- of the other, corner by corner).
            bool shared = true;
            for (int n = 0; n < 4 && shared; ++n)
                shared = cell.getCornerIndex(faces[f][n]) == other.getCornerIndex(faces[across[f]][n]);
            if (!shared) {
                cell.andLinkFlags(static_cast<std::uint8_t>(~(1 << f)));
                other.andLinkFlags(static_cast<std::uint8_t>(~(1 << across[f])));
            }
        }
    }
    if (dropped) {
        // Neighbours of dropped cells lose their links to them; the cell
        // list keeps the cells of non-zero type.
        static const int opposite[6] = {2, 1, 8, 4, 32, 16};
        static const int step[6][3] = {{-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}};
        auto kept = std::make_unique<GridGeometry>();
        kept->setName(d.name);
        kept->setParentName(d.parentName);
        kept->setParent(parent);
        kept->setParentBox(d.i1, d.i2, d.j1, d.j2, d.k1, d.k2);
        kept->setOwner(this);
        kept->setDimensions(d.nx, d.ny, d.nz);
        kept->initializeLayerMap();
        HexCellPool& from = refined->cells();
        HexCellPool& to = kept->cells();
        for (std::uint32_t n = 0; n < from.nodeCount(); ++n) {
            const HexNode node = from.node(n);
            to.addNode(node.x(), node.y(), node.z());
        }
        for (std::uint32_t c = 0; c < from.cellCount(); ++c) {
            HexCell cell = from.cell(c);
            if (cell.getActivity() != 0)
                continue;
            const CellIJK at = cell.getIJK();
            for (int f = 0; f < 6; ++f) {
                if (!(cell.getLinkFlags() & (1 << f)))
                    continue;
                HexCell other = refined->getCell(at.i + step[f][0], at.j + step[f][1], at.k + step[f][2]);
                if (other)
                    other.andLinkFlags(static_cast<std::uint8_t>(~opposite[f]));
            }
        }
        for (std::uint32_t c = 0; c < from.cellCount(); ++c) {
            const HexCell cell = from.cell(c);
            if (cell.getActivity() == 0)
                continue;
            const CellIJK at = cell.getIJK();
            HexCell copy = kept->addCell(at.i, at.j, at.k);
            for (int n = 0; n < 8; ++n)
                copy.setCorner(n, to.node(cell.getCornerIndex(n)));
            copy.setActivity(cell.getActivity());
            copy.setLinkFlags(cell.getLinkFlags());
        }
        kept->countCells();
        kept->getParentCells() = parents;
        refined = std::move(kept);
    }
    addGeometry(std::move(refined));
    setGeometryName(geometryCount - 1, d.name);
    return 0;
}

bool GrdeclGrid::inheritRefinementValues()
{
    if (!initIndex || initIndex->stepCount() < 1)
        return true;
    std::shared_ptr<FileAbstract> file = initIndex->openForUpdate();
    if (!file)
        return false;
    bool ok = true;
    std::vector<float> parentValues;
    std::vector<float> values;
    for (int b = 1; b < geometryCount; ++b) {
        const GridGeometry* refined = getGeometry(b);
        const GridGeometry* parent = refined->getParent();
        int p = -1;
        for (int g = 0; g < geometryCount; ++g)
            if (getGeometry(g) == parent)
                p = g;
        if (p < 0)
            continue;
        const std::vector<std::int32_t>& parents = refined->getParentCells();
        for (int v = 0; v < initIndex->variableCount(); ++v) {
            int source = 0;
            std::uint64_t parentPosition = 0;
            std::uint64_t position = 0;
            if (!initIndex->arrayPosition(0, p, v, source, parentPosition)
                || !initIndex->arrayPosition(0, b, v, source, position))
                continue;
            if (readVariableValuesAt(*file, static_cast<std::int64_t>(parentPosition), p, parent->getCellSlotCount(),
                                     parent->getMatrixCellCount(), 1, parentValues)
                == 0)
                continue;
            values.assign(static_cast<std::size_t>(refined->getCellSlotCount()), 0.0f);
            for (std::size_t s = 0; s < values.size() && s < parents.size(); ++s) {
                const std::int32_t entry = parents[s];
                if (entry > 0 && static_cast<std::size_t>(entry) <= parentValues.size())
                    values[s] = parentValues[static_cast<std::size_t>(entry - 1)];
            }
            ok = overwriteVariableValues(*file, static_cast<std::int64_t>(position), b, refined->getCellSlotCount(),
                                         refined->getCellSlotCount(), static_cast<std::int32_t>(values.size()),
                                         values.data());
        }
    }
    return ok && !file->hasWriteError();
}

void GrdeclGrid::readRefinementValues(const std::vector<std::string>& files)
{
    if (!initIndex)
        return;
    std::shared_ptr<FileAbstract> init = initIndex->openForUpdate();
    if (!init)
        return;
    for (const std::string& file : files) {
        FileAscii reader;
        if (reader.open(file))
            readRefinementProperties(*init, reader);
    }
}

void GrdeclGrid::readRefinementProperties(FileAbstract& init, FileAscii& reader)
{
    int grid = 0;
    std::int32_t cells = 0;
    std::int64_t lineStart = 0;
    std::string line;
    std::vector<std::string> tokens;
    std::vector<float> values;
    while (readSignificantLine(reader, lineStart, line)) {
        switch (classifyPropertyLine(line)) {
        case GrdeclRefine:
        case GrdeclCarfin: {
            reader.readKeywordStrings(tokens);
            grid = 0;
            cells = 0;
            if (!tokens.empty())
                for (int g = 1; g < geometryCount; ++g)
                    if (getGeometry(g)->getName() == tokens.front()) {
                        grid = g;
                        cells = getGeometry(g)->getCellSlotCount();
                    }
            break;
        }
        case GrdeclEndfin:
            grid = 0;
            cells = 0;
            break;
        case GrdeclSingleToken: {
            const int variable = cells >= 1 ? initIndex->findVariable(line) : -1;
            if (variable < 0)
                break;
            reader.setValueLimit(cells);
            const std::int64_t count = reader.readKeywordFloats(values);
            reader.setValueLimit(FileAscii::defaultValueLimit);
            int source = 0;
            std::uint64_t position = 0;
            if (count != cells || !initIndex->arrayPosition(0, grid, variable, source, position))
                break;
            if (!overwriteVariableValues(init, static_cast<std::int64_t>(position), grid, cells, cells, cells,
                                         values.data()))
                return;
            break;
        }
        default:
            break;
        }
    }
}

} // namespace vantrexzq
