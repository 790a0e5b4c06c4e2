#pragma once
// What the grid model asks of the restart-file reader: the index of a
// restart run (one unified file, or the files of one report step each,
// followed through gaps of fewer than 100 step numbers), with its time
// steps, variables with their ranges, wells and one NI, NJ, NK triple per
// grid. The Eclipse reader library implements it and registers it with
// Service<RestartIndexScannerInterface>; without one no restart file opens
// as a solution source. Main thread.

#include <zqgrid/zqgrid_export.h>

#include <zqcore/Services.h>

#include <memory>
#include <string>

namespace vantrexzq {

class SolutionFileData;

class ZQGRID_EXPORT RestartIndexScannerInterface {
public:
    static constexpr const char* serviceName = "The restart-file reader";
    virtual ~RestartIndexScannerInterface();

    // The index of the run whose file is at path; empty when the file cannot
    // be opened or its scan fails. unitSystem receives the unit system the
    // file reports, 255 when none.
    virtual std::shared_ptr<SolutionFileData> indexRestartRun(const std::string& path, int& unitSystem) = 0;
};

} // namespace vantrexzq
