// The records a grid hands the engine with its load-on-demand registrations
// (client data of VexUtilDataValueCustomLOD); the engine owns each one from
// its registration until it calls the clean-up callback.
#pragma once

#include <cstdint>

namespace vantrexzq {

class OpGrid;

// The values of one grid variable on one zone.
struct VariableLoadRequest {
    OpGrid* grid = nullptr;
    std::int64_t gridSerial = 0;
    std::int32_t geometryIndex = 0;
    std::uint8_t inactive = 0;
    // A fault zone: values picked by cell number.
    std::uint8_t faultZone = 0;
    std::int32_t engineVariable = 0;
    // The index in the variable's own list.
    std::int32_t variableIndex = 0;
    // 0 dynamic, 1 static, 2 a dynamic variable's companion (no delta),
    // 3 dynamic at the step named in the engine name.
    std::int32_t kind = 0;
    std::int32_t porosity = 1;
};

// The records of the column-statistic block.
struct ColumnRequestBase {
    virtual ~ColumnRequestBase() = default;
    OpGrid* grid = nullptr;
    std::int64_t gridSerial = 0;
    std::int32_t geometryIndex = 0;
    std::int32_t porosity = 1;
};

// A K sum or K average of a grid variable already in the engine.
struct ColumnRequest : ColumnRequestBase {
    // The source is engine variable F + sourceIndex + 1; the weight
    // F + weightIndex + 1 (-1: none).
    std::int32_t sourceIndex = 0;
    std::int32_t weightIndex = -1;
    // The zone whose values a fault zone reads.
    std::int32_t sourceZone = 0;
    std::uint8_t faultZone = 0;
};

// The relative difference of a column statistic against its snapshot.
struct DifferenceRequest : ColumnRequestBase {
    std::int32_t statisticVariable = 0;
    std::int32_t baseVariable = 0;
};

} // namespace vantrexzq
