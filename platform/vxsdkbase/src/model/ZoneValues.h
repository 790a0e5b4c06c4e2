// Reading the values of a zone variable for drawing, probing and the
// surfaces and traces computed from them.
#pragma once

#include "model/FieldData.h"

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <memory>

namespace vx {

struct Zone;

class ZoneValues {
public:
    ZoneValues() = default;
    // Opens variable var (1-based) of the zone, loading its values on demand.
    // False (and not valid) when the zone has no such variable or its values
    // cannot be had.
    bool open(Zone &zone, VexEntIndex_t var);
    bool valid() const { return store_ != nullptr; }
    ValueLocation_e location() const { return location_; }
    bool nodal() const { return location_ == ValueLocation_Nodal; }
    LgIndex_t count() const { return count_; }
    // The value at a 0-based index; 0 outside the values.
    double operator()(LgIndex_t index0) const
    {
        if (index0 < 0 || index0 >= count_)
            return 0.0;
        return virtual_ ? store_->value(ref_, index0) : readValue(type_, data_, index0);
    }

private:
    std::shared_ptr<FieldStore> store_;
    const FieldData_s *ref_ = nullptr;
    FieldDataType_e type_ = FieldDataType_Float;
    ValueLocation_e location_ = ValueLocation_Nodal;
    const void *data_ = nullptr;
    LgIndex_t count_ = 0;
    bool virtual_ = false;
};

// A number that changes whenever the values of the variable in the zone may
// have changed (its store, the store's version, and for values a caller may
// write through a raw pointer the announced data changes); 0 for none.
uint64_t valuesVersion(const Zone &zone, VexEntIndex_t var);

// A number that changes whenever the data set's zones, their connectivity or
// any of their values may have changed.
struct DataSet;
uint64_t dataSetVersion(const DataSet &dataSet);

} // namespace vx
