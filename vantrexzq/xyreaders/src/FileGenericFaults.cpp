// Fault definition files: FAULTS sections of simulator decks and FAULTDEF
// blocks of CELL and WINDOW records, read into a grid's named faults.
#include <zqxyreaders/FileGeneric.h>

#include "TextNumbers.h"

#include <zqgrid/FaultData.h>
#include <zqgrid/GridGeometry.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <algorithm>

namespace vantrexzq {

namespace {

using xyreaders::leadingInt;

// Keeps the first problem and counts every record skipped.
void skip(int& skipped, std::string& first, const std::string& problem)
{
    if (skipped++ == 0)
        first = problem;
}

std::string withoutQuotes(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), '\''), text.end());
    return text;
}

} // namespace

void FileGeneric::addFaultBox(FaultData& faults, const std::string& name, const int (&box)[6], int face)
{
    const Faults* root = faults.getFaults(0);
    const GridGeometry* geometry = root ? root->getGeometry() : nullptr;
    const int index = faults.addFault(name);
    if (!geometry)
        return;
    // Cells outside the grid hold no faces: the loops stay inside it.
    const int limits[3] = {geometry->getDimension(1), geometry->getDimension(2), geometry->getDimension(3)};
    int low[3];
    int high[3];
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::max(box[2 * axis], 1);
        high[axis] = std::min(box[2 * axis + 1], limits[axis]);
    }
    for (int k = low[2]; k <= high[2]; ++k)
        for (int j = low[1]; j <= high[1]; ++j)
            for (int i = low[0]; i <= high[0]; ++i)
                faults.addFaultFace(index, i, j, k, face, 0);
}

bool FileGeneric::readFaults(FaultData& faults, std::string& message)
{
    rewind();
    int layout = 0;
    std::string line;
    std::vector<std::string> tokens;
    while (layout == 0 && nextLine(line, '*')) {
        splitString(line, tokens, " \t");
        const std::string first = tokens.empty() ? std::string() : toUpperCopy(tokens[0]);
        layout = first == "FAULTS" ? 1 : first == "FAULTDEF" ? 2 : 0;
    }
    if (layout == 0) {
        message = "No faults found.";
        return false;
    }
    int skipped = 0;
    std::string problem;
    if (layout == 1)
        readFaultsSection(faults, skipped, problem);
    else
        readFaultDefBlocks(faults, skipped, problem);
    if (faults.getFaultCount() == 0) {
        message = "No faults found.";
        return false;
    }
    if (skipped > 0) {
        message = problem + "\n\n" + std::to_string(skipped) + " fault(s) skipped due to error.";
        return false;
    }
    return true;
}

bool FileGeneric::readFaultsSection(FaultData& faults, int& skipped, std::string& message)
{
    rewind();
    const int before = skipped;
    bool inSection = false;
    std::string line;
    std::vector<std::string> tokens;
    while (nextDeckLine(line)) {
        splitString(line, tokens, " \t");
        if (tokens.empty())
            continue;
        if (equalsIgnoreCase(tokens[0], "FAULTS")) {
            inSection = true;
            continue;
        }
        if (!inSection)
            continue;
        if (tokens[0] == "/") {
            inSection = false;
            continue;
        }
        if (tokens.size() != 9 || tokens[8] != "/") {
            skip(skipped, message, "Incomplete data for fault '" + tokens[0] + "'.");
            continue;
        }
        const std::string face = withoutQuotes(tokens[7]);
        const int index = faceIndex(face);
        if (index == kNoFace) {
            skip(skipped, message, "Invalid cell face '" + face + "'.");
            continue;
        }
        int box[6];
        for (int n = 0; n < 6; ++n)
            box[n] = leadingInt(tokens[1 + n]);
        addFaultBox(faults, withoutQuotes(tokens[0]), box, index);
    }
    return skipped > before;
}

bool FileGeneric::readFaultDefBlocks(FaultData& faults, int& skipped, std::string& message)
{
    rewind();
    const int before = skipped;
    int oneTokenLines = 0;
    bool inBlock = false;
    std::string fault;
    std::string line;
    std::vector<std::string> tokens;
    while (nextLine(line, '*')) {
        splitString(line, tokens, " \t");
        if (tokens.empty())
            continue;
        const std::string second =
            tokens.size() > 1 ? tokens[1] : "Unnamed" + std::to_string(++oneTokenLines);
        if (!inBlock) {
            if (equalsIgnoreCase(tokens[0], "FAULTDEF")) {
                inBlock = true;
                fault = second;
            }
            continue;
        }
        if (equalsIgnoreCase(tokens[0], "END") && equalsIgnoreCase(second, "FAULTDEF")) {
            inBlock = false;
            continue;
        }
        const bool cell = equalsIgnoreCase(second, "CELL");
        const bool window = equalsIgnoreCase(second, "WINDOW");
        if (!cell && !window)
            continue;
        if (tokens.size() < (cell ? 5u : 8u)) {
            skip(skipped, message, "Incomplete data for fault '" + fault + "'.");
            continue;
        }
        const int index = faceIndex(tokens[0]);
        if (index == kNoFace) {
            skip(skipped, message, "Invalid cell face '" + tokens[0] + "'.");
            continue;
        }
        int box[6];
        if (cell) {
            for (int axis = 0; axis < 3; ++axis)
                box[2 * axis] = box[2 * axis + 1] = leadingInt(tokens[2 + axis]);
        } else {
            for (int n = 0; n < 6; ++n)
                box[n] = leadingInt(tokens[2 + n]);
        }
        addFaultBox(faults, fault, box, index);
    }
    return skipped > before;
}

} // namespace vantrexzq
