// Grid sources of the cache tests: grids of listed box cells streamed into
// the cache builder, and a small two-grid cache (a 2 x 2 x 2 main grid with
// an inactive cell and a refinement of two of its cells).
#pragma once

#include "GridFileSupport.h"

#include <zqgrid/GridCacheBuilder.h>
#include <zqgrid/GridSectionWriter.h>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace gridtest {

struct SourceCell {
    int i, j, k, type;
    std::array<double, 24> corners;
};

// An axis-parallel box cell from its low corner and size.
inline SourceCell box(int i, int j, int k, int type, double x, double y, double z, double sx, double sy, double sz)
{
    static const int offsets[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    SourceCell cell{i, j, k, type, {}};
    for (int c = 0; c < 8; ++c) {
        cell.corners[3 * c] = x + offsets[c][0] * sx;
        cell.corners[3 * c + 1] = y + offsets[c][1] * sy;
        cell.corners[3 * c + 2] = z + offsets[c][2] * sz;
    }
    return cell;
}

struct SourceSection {
    vantrexzq::GridSectionSpec spec;
    std::vector<SourceCell> cells; // K ascending
};

// Grids of listed cells, streamed into the writer section by section.
class ListSource : public vantrexzq::GridCellSource {
public:
    std::vector<SourceSection> sections;
    int failWith = 0;
    int passes = 0;

    int sectionCount() const override { return static_cast<int>(sections.size()); }
    vantrexzq::GridSectionSpec sectionSpec(int index) const override { return sections.at(std::size_t(index)).spec; }
    int writeSectionCells(int index, vantrexzq::GridSectionWriter& writer) override
    {
        if (index == 0)
            ++passes;
        if (failWith)
            return failWith;
        for (const SourceCell& c : sections.at(std::size_t(index)).cells) {
            EXPECT_TRUE(writer.advanceTo(c.k));
            EXPECT_TRUE(writer.placeCell(c.i, c.j, c.k, c.type, c.corners.data()));
        }
        return writer.finishLayers() ? 0 : 18;
    }
};

inline SourceSection sectionOf(const char* name, const char* parent, int ni, int nj, int nk, std::vector<SourceCell> cells)
{
    SourceSection section;
    section.spec.name = name;
    section.spec.parentName = parent;
    section.spec.ni = ni;
    section.spec.nj = nj;
    section.spec.nk = nk;
    section.cells = std::move(cells);
    return section;
}

inline ListSource sourceOf(int ni, int nj, int nk, std::vector<SourceCell> cells)
{
    ListSource source;
    source.sections.push_back(sectionOf("GLOBAL", "", ni, nj, nk, std::move(cells)));
    return source;
}

// A 2 x 2 x 2 main grid of 10 x 10 x 1 cells at depth 1000 whose cell
// (2, 2, 2) is inactive, and "LGR1" refining cells (1, 1, 1)-(2, 1, 1)
// into 4 x 2 x 1.
inline ListSource twoGridSource()
{
    std::vector<SourceCell> main;
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= 2; ++j)
            for (int i = 1; i <= 2; ++i)
                main.push_back(box(i, j, k, (i == 2 && j == 2 && k == 2) ? 0 : 1, 10.0 * (i - 1), 10.0 * (j - 1),
                                   999.0 + k, 10, 10, 1));
    std::vector<SourceCell> refined;
    for (int j = 1; j <= 2; ++j)
        for (int i = 1; i <= 4; ++i)
            refined.push_back(box(i, j, 1, 1, 5.0 * (i - 1), 5.0 * (j - 1), 1000, 5, 5, 1));
    ListSource source;
    source.sections.push_back(sectionOf("GLOBAL", "", 2, 2, 2, main));
    source.sections.push_back(sectionOf("LGR1", "GLOBAL", 4, 2, 1, refined));
    const std::int32_t box[6] = {1, 2, 1, 1, 1, 1};
    std::copy(box, box + 6, source.sections[1].spec.parentBox);
    return source;
}

// Builds the source into a cache at path (and its companion).
inline void buildCache(const std::string& path, ListSource& source, int kind = 9, int mode = 1, bool big = false,
                       bool radial = false)
{
    vantrexzq::GridCacheHeader header;
    header.gridKind = kind;
    header.loadOption = mode;
    header.gridFlag1 = radial;
    vantrexzq::GridCacheBuildOptions options;
    options.byteOrder = byteOrderCode(big);
    ASSERT_EQ(0, vantrexzq::buildGridCache(path, header, source, options));
}

} // namespace gridtest
