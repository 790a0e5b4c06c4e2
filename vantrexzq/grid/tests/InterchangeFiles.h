// Generic grid, solution and well files written for the grid-file tests.
#pragma once

#include "GridFileSupport.h"

#include <zqgrid/GenericGridRecords.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqcorebase/FileAbstract.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridtest {

struct VexCell {
    std::int32_t number;
    std::int32_t type;
};

// A generic grid file of one 2 x 1 x 2 grid of unit cells (boxes or corner
// records, lifted by zShift) with the listed records.
inline void writeVexgrid(const std::string& path, bool big, bool boxes, const std::vector<VexCell>& cells,
                         std::int32_t kind = 8, std::int32_t dual = 0, const char* name = "  MAIN \r\n",
                         float zShift = 0.0f)
{
    vantrexzq::FileAbstract file(byteOrderCode(big), false);
    ASSERT_TRUE(file.open(path, "wb"));
    const std::int32_t header[7] = {7001, kind, boxes ? 1 : 0, 0, dual, 1, 0};
    file.writeInt32Array(header, 7);
    vantrexzq::GenericGridRecord record;
    record.name = name;
    record.dimensions[0] = 2;
    record.dimensions[1] = 1;
    record.dimensions[2] = 2;
    const std::int32_t faults[2] = {0, 0};
    writeGenericGridRecord(file, record, faults);
    for (const VexCell& c : cells) {
        const int m = (c.number - 1) % 4;
        const float x = float(m % 2), z = float(m / 2) + zShift;
        if (boxes) {
            const float centre[3] = {x + 0.5f, 0.5f, z + 0.5f}, size[3] = {1, 1, 1};
            writeGenericBlockCell(file, c.number, c.type, centre, size);
        } else {
            float corners[24];
            static const int o[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
            for (int n = 0; n < 8; ++n) {
                corners[3 * n] = x + o[n][0];
                corners[3 * n + 1] = float(o[n][1]);
                corners[3 * n + 2] = z + o[n][2];
            }
            writeGenericCornerCell(file, c.number, c.type, corners);
        }
    }
    writeGenericGridEnd(file);
}

// A solution file: per variable one block per grid, values name-coded
// (value v * 10 + day, the first of each block -day).
inline void writeSolution(const std::string& path, const std::vector<std::string>& variables, int day,
                          bool big = false, std::vector<std::int32_t> blockGrids = {0, 1}, int firstCount = 4,
                          std::int32_t gridCount = 2)
{
    vantrexzq::FileAbstract file(byteOrderCode(big), false);
    ASSERT_TRUE(file.open(path, "wb"));
    const std::int32_t date[6] = {2000, 1, day, 12, 0, 0};
    writeSolutionHeader(file, gridCount, date, float(day));
    for (std::size_t v = 0; v < variables.size(); ++v) {
        writeVariableName(file, variables[v], "UNIT");
        for (std::int32_t grid : blockGrids) {
            const int count = grid == 0 ? firstCount : 2;
            std::vector<float> values(static_cast<std::size_t>(count), float(10 * v + day));
            values[0] = float(-day);
            writeVariableValues(file, grid, count, values.data());
        }
    }
}

} // namespace gridtest
