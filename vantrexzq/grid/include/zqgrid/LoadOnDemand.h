#pragma once
// Values of an engine variable that a grid reads only when the engine first
// needs them (and again after the engine dropped them): the record handed
// to the engine with the registration, and the registration.

#include <zqgrid/zqgrid_export.h>

#include <vxsdkbase/VexTypes.h>

#include <cstdint>

namespace vantrexzq {

class OpGrid;

// The client data of one registration. The engine owns it from a
// successful registration until it calls the clean-up callback (when the
// variable or the zone goes, or the registration is replaced).
struct ZQGRID_EXPORT LoadOnDemandClient {
    // Which connection side the zone draws: 1 the first side of the
    // geometry's connection faces, 2 the second.
    std::int32_t zoneKind = 0;
    // Not owned; the values are read from it only while it lives.
    OpGrid* grid = nullptr;
    std::int64_t gridSerial = 0;
    // The geometry of the grid (0 the main grid) and its array to read.
    std::int32_t gridIndex = 0;
    std::int32_t arrayIndex = 0;

    // Reads the array (OpGrid::readValues35) and writes, at positions 1,
    // 2, ... of the field, the value of each entry whose face flag of the
    // zone kind has the drawn bit (0x40), in entry order, up to the field's
    // value count; true. Another zone kind writes nothing and is true too.
    // False when the values cannot be had (the grid is gone, it has no
    // such geometry or read nothing): the engine then has no values rather
    // than zeros.
    bool load(FieldData_s* fieldData) const;
};

// Registers the grid's array arrayIndex of geometry gridIndex as the values
// of (zone, variable), read on demand for the connection side zoneKind.
// When the engine refuses, the record is discarded and std::bad_alloc is
// thrown. The caller holds the engine lock.
ZQGRID_EXPORT void registerCustomLoadOnDemand(int zone, int variable, int zoneKind, OpGrid& grid, int gridIndex,
                                              int arrayIndex);

} // namespace vantrexzq
