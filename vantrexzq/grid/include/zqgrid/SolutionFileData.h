#pragma once
// What a reader's solution-file index offers a grid: its time-dependent and
// static variables with their ranges, a list of further value ranges, its
// wells and its time steps. The readers fill the lists and supply the step
// operations; the grid registers them (OpGrid::registerVariables and the
// others).

#include <zqgrid/zqgrid_export.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrexzq {

class ZQGRID_EXPORT SolutionFileData {
public:
    struct Variable {
        std::string name;
        double minimum = 0.0;
        double maximum = 0.0;
        // Time-dependent variables only.
        double deltaMinimum = 0.0;
        double deltaMaximum = 0.0;
    };
    struct Well {
        std::string name;
        std::int32_t i = 0;
        std::int32_t j = 0;
        std::int32_t k = 0;
        std::int32_t geometry = 0;
    };

    virtual ~SolutionFileData();

    // The steps offered when the index is matched onto a grid (match) or
    // added to it.
    virtual int getTimeStepCount(bool match) const = 0;
    // Time and Julian day of a 0-based step; false outside.
    virtual bool getTimeStep(int step, double& time, double& date) const = 0;

    std::vector<Variable> dynamicVariables;
    std::vector<Variable> staticVariables;
    std::vector<Variable> ranges;
    std::vector<Well> wells;
};

} // namespace vantrexzq
