#include <zqgridreaders/EclipseFaultsFile.h>

#include <zqgrid/FaultData.h>
#include <zqgrid/GridGeometry.h>
#include <zqgrid/OpGrid.h>

#include <zqcorebase/FileAscii.h>
#include <zqcorebase/StringUtils.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace vantrexzq {

namespace {

// The face index of FaultData of a face text: I+ 0, J+ 1, K+ 2, I- 3, J- 4,
// K- 5; -1 for another text.
int faceIndexOf(std::string face)
{
    face = toUpperCopy(face);
    const bool minus = !face.empty() && face.back() == '-';
    if (minus)
        face.pop_back();
    int axis = -1;
    if (face == "X" || face == "I")
        axis = 0;
    else if (face == "Y" || face == "J")
        axis = 1;
    else if (face == "Z" || face == "K")
        axis = 2;
    return axis < 0 ? -1 : axis + (minus ? 3 : 0);
}

// The tokens of a segment line without quotes, comment and the closing "/".
std::vector<std::string> segmentTokens(std::string line)
{
    const std::size_t comment = line.find("--");
    if (comment != std::string::npos)
        line.erase(comment);
    const std::size_t slash = line.find('/');
    if (slash != std::string::npos)
        line.erase(slash);
    std::replace(line.begin(), line.end(), '\'', ' ');
    std::replace(line.begin(), line.end(), '"', ' ');
    std::istringstream words(line);
    std::vector<std::string> tokens;
    std::string word;
    while (words >> word)
        tokens.push_back(word);
    return tokens;
}

bool toInteger(const std::string& text, std::int32_t& value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    value = static_cast<std::int32_t>(parsed);
    return end != text.c_str() && *end == '\0';
}

} // namespace

int readEclipseFaults(const std::string& path, OpGrid& grid)
{
    const GridGeometry* geometry = grid.getGeometry(0);
    if (!geometry)
        return -1;
    FaultData& faults = *grid.getFaultData();
    FileAscii file;
    if (!file.open(path) || !file.findLineStartingWith("FAULTS"))
        return -1;
    int segments = 0;
    std::string line;
    while (file.readLine(line, " \t\r\n")) {
        if (line.empty() || line.rfind("--", 0) == 0)
            continue;
        if (line[0] == '/')
            break;
        const std::vector<std::string> tokens = segmentTokens(line);
        std::int32_t box[6] = {0, 0, 0, 0, 0, 0};
        bool ok = tokens.size() >= 8;
        for (int n = 0; n < 6 && ok; ++n)
            ok = toInteger(tokens[static_cast<std::size_t>(n + 1)], box[n]) && box[n] >= 1;
        const int face = ok ? faceIndexOf(tokens[7]) : -1;
        if (face < 0 || box[0] > box[1] || box[2] > box[3] || box[4] > box[5])
            break;
        const int fault = faults.addFault(tokens[0]);
        // Cells outside the grid are passed over.
        const std::int32_t last[3] = {std::min(box[1], geometry->getDimension(1)),
                                      std::min(box[3], geometry->getDimension(2)),
                                      std::min(box[5], geometry->getDimension(3))};
        for (std::int32_t k = box[4]; k <= last[2]; ++k)
            for (std::int32_t j = box[2]; j <= last[1]; ++j)
                for (std::int32_t i = box[0]; i <= last[0]; ++i)
                    faults.addFaultFace(fault, i, j, k, face, 0);
        ++segments;
    }
    return segments;
}

} // namespace vantrexzq
