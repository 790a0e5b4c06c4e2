#pragma once
// The common part of grid types whose values come from Eclipse INIT and
// restart files: the files attached (INIT, restart run, comparison set),
// the byte order found in each, their indexes, and the pore-volume arrays
// of the INIT file (ROCKV, else PORV) that decide cell activity.
//
// Every read reopens its file by name and positions it from the index; no
// file stays open between operations. Main thread.

#include <zqgridreaders/zqgridreaders_export.h>

#include <zqgrid/OpGrid.h>

#include <zqcorebase/LoaderErrors.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantrexzq {

class FileRSTIndex;
class SolutionFileData;

class ZQGRIDREADERS_EXPORT EclipseGridAbstract : public OpGrid {
public:
    EclipseGridAbstract();
    ~EclipseGridAbstract() override;

    // ROCKV and PORV among the variables of an INIT index (-1 when absent).
    void findPoreVolumeArrays(const SolutionFileData& index);
    // ROCKV when present, else PORV; -1 without either.
    int poreVolumeVariable() const { return rockvIndex != -1 ? rockvIndex : porvIndex; }
    bool poreVolumePresent() const { return rockvIndex != -1 || porvIndex != -1; }
    // The values of an INIT array of a grid as stored (values sized to the
    // record when it is empty, else at most its size read). True when at
    // least one value was read.
    bool readInitArray(int grid, int variable, std::vector<float>& values);
    bool readPoreVolumeArray(int grid, std::vector<float>& values)
    {
        return readInitArray(grid, poreVolumeVariable(), values);
    }
    // The value count of an INIT array's record; -1 when it cannot be found.
    std::int64_t initArrayCount(int grid, int variable);
    // Per value of a grid's pore-volume arrays (count values, matrix then
    // fracture): ROCKV + PORV > 0. False when neither array delivered
    // exactly count values.
    bool computeActivity(std::int64_t count, int grid, std::vector<bool>& bits);

    const std::shared_ptr<FileRSTIndex>& getInitIndex() const { return initIndex; }
    const std::shared_ptr<FileRSTIndex>& getRestartIndex() const { return restartIndex; }
    const std::shared_ptr<FileRSTIndex>& getComparisonIndex() const { return comparisonIndex; }
    const std::string& getInitFileName() const { return initFileName; }
    const std::string& getRestartFileName() const { return restartFileName; }
    const std::string& getComparisonFileName() const { return comparisonFileName; }

protected:
    int initByteOrder = ByteOrderLittleEndian;
    int restartByteOrder = ByteOrderLittleEndian;
    int comparisonByteOrder = ByteOrderLittleEndian;
    std::string initFileName;
    std::string restartFileName;
    std::string comparisonFileName;
    std::shared_ptr<FileRSTIndex> initIndex;
    std::shared_ptr<FileRSTIndex> restartIndex;
    std::shared_ptr<FileRSTIndex> comparisonIndex;
    int rockvIndex = -1;
    int porvIndex = -1;
};

} // namespace vantrexzq
