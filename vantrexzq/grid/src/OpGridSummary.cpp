// The plain-text summary of a loaded grid: files, steps, wells, the size of
// each geometry, streamline sets, faults and the state file.
#include <zqgrid/OpGrid.h>

#include <zqgrid/FaultData.h>
#include <zqgrid/GridGeometry.h>

#include <zqcorebase/PathUtils.h>

#include <string>

namespace vantrexzq {

void OpGrid::getSummaryText(std::string& out) const
{
    out.clear();
    const auto line = [&out](const std::string& label, const std::string& value) {
        out += label;
        out += value;
        out += '\n';
    };
    const std::string& caseName = fileNames.size() > 1 ? fileNames[1] : std::string();
    if (isVdbSource()) {
        if (!caseName.empty())
            line("CASE NAME : ", caseName);
    } else {
        line("FILE NAME : ", getFileName());
        for (std::size_t entry : {1u, 2u})
            if (entry < fileNames.size() && !fileNames[entry].empty())
                line("SOLUTION  : ", fileNameOf(fileNames[entry]));
    }
    line("TIME STEPS : ", std::to_string(timeStepCount));
    if (wellCount != 0) {
        if (surveyWellCount > 0) {
            line("WELLS - SIM  : ", std::to_string(simWellCount));
            line("WELLS - SURV : ", std::to_string(surveyWellCount));
        } else {
            line("WELLS : ", std::to_string(wellCount));
        }
    }
    long long totalCells = 0;
    long long activeCells = 0;
    for (int g = 0; g < geometryCount; ++g) {
        const GridGeometry* geometry = getGeometry(g);
        const std::string alias =
            static_cast<std::size_t>(g) < geometryAliases.size() ? geometryAliases[static_cast<std::size_t>(g)] : "";
        const int cells = geometry ? geometry->getCellCount() : 0;
        const int active = geometry ? geometry->getActiveCellCount() : 0;
        line(alias, ":");
        line("  I,J,K planes : ", geometry ? std::to_string(geometry->getDimension(1)) + ", "
                                                 + std::to_string(geometry->getDimension(2)) + ", "
                                                 + std::to_string(geometry->getDimension(3))
                                           : "0, 0, 0");
        line("  Total cells : ", std::to_string(cells));
        line("  Active cells : ", std::to_string(active));
        totalCells += cells;
        activeCells += active;
    }
    if (geometryCount > 1) {
        line("TOTAL", ":");
        line("  Total cells : ", std::to_string(totalCells));
        line("  Active cells : ", std::to_string(activeCells));
    }
    // The grid keeps no streamline sets yet.
    line("STREAM SETS : ", "0");
    line("FAULTS : ", std::to_string(faultData ? faultData->getFaultCount() : 0));
    if (!stateFileName.empty())
        line("STATE FILE : ", stateFileName);
}

} // namespace vantrexzq
