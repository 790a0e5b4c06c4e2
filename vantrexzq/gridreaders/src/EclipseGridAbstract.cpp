#include <zqgridreaders/EclipseGridAbstract.h>

#include <zqgridreaders/EclipseRestartIndex.h>

#include "EclipseRecordAccess.h"

#include <algorithm>

namespace vantrexzq {

EclipseGridAbstract::EclipseGridAbstract() = default;

EclipseGridAbstract::~EclipseGridAbstract() = default;

void EclipseGridAbstract::findPoreVolumeArrays(const SolutionFileData& index)
{
    rockvIndex = index.findVariable("ROCKV");
    porvIndex = index.findVariable("PORV");
}

std::int64_t EclipseGridAbstract::initArrayCount(int grid, int variable)
{
    int source = 0;
    std::uint64_t position = 0;
    if (!initIndex || variable < 0 || initIndex->stepCount() < 1
        || !initIndex->arrayPosition(0, grid, variable, source, position))
        return -1;
    FileEclipseRST reader;
    IndexedRecord record;
    std::string failure;
    if (!openIndexedRecord(reader, initFileName, true, initByteOrder, 0, position, record, failure))
        return -1;
    return record.count;
}

bool EclipseGridAbstract::readInitArray(int grid, int variable, std::vector<float>& values)
{
    int source = 0;
    std::uint64_t position = 0;
    if (!initIndex || variable < 0 || initIndex->stepCount() < 1
        || !initIndex->arrayPosition(0, grid, variable, source, position))
        return false;
    FileEclipseRST reader;
    IndexedRecord record;
    std::string failure;
    if (!openIndexedRecord(reader, initFileName, true, initByteOrder, 0, position, record, failure))
        return false;
    std::int64_t read = 0;
    if (values.empty()) {
        read = reader.readValuesAsFloat(values, record.count, record.type);
    } else {
        const auto wanted = static_cast<std::int32_t>(std::min<std::int64_t>(record.count, static_cast<std::int64_t>(values.size())));
        read = reader.readValuesAsFloat(values.data(), wanted, record.type);
    }
    return !values.empty() && read > 0;
}

bool EclipseGridAbstract::computeActivity(std::int64_t count, int grid, std::vector<bool>& bits)
{
    auto readExactly = [&](int variable, std::vector<float>& values) {
        values.clear();
        return variable != -1 && readInitArray(grid, variable, values)
               && static_cast<std::int64_t>(values.size()) == count;
    };
    std::vector<float> rockv;
    std::vector<float> porv;
    const bool haveRockv = readExactly(rockvIndex, rockv);
    const bool havePorv = readExactly(porvIndex, porv);
    if (!haveRockv && !havePorv)
        return false;
    bits.assign(static_cast<std::size_t>(count), false);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        const float sum = (haveRockv ? rockv[i] : 0.0f) + (havePorv ? porv[i] : 0.0f);
        bits[i] = sum > 0.0f;
    }
    return true;
}

} // namespace vantrexzq
