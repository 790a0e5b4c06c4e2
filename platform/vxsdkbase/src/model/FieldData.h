// The values of one zone variable: one contiguous, zero-filled buffer of the
// variable's field data type (no per-value objects), its value range, and
// its load-on-demand registration. Several zones may share one store
// (VexUtilDataValueShare).
//
// Layout of the buffer by field data type: 1 float, 2 double, 3 int32,
// 4 int16, 5 byte, 6 bit (packed eight to a byte, the first value in the
// least significant bit). Writing converts: to float by rounding to single
// precision, to the integer types by truncation toward zero (clamped to the
// type's range, NaN as 0), to a bit by setting it for values of at least 1.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace vx {
struct FieldSlot;
class FieldStore;
} // namespace vx

// A value reference handed to callers: a zone variable (readable, writable
// or derived), or, for the clean-up call, a store no zone uses any more.
// Handles are never freed: a handle whose variable or zone was deleted stays
// recognisable as dead.
struct FieldData_s {
    enum class Kind : uint8_t { Readable, Writable, Derived, Bound };
    Kind kind = Kind::Readable;
    vx::FieldSlot *slot = nullptr;   // zone variable handles
    vx::FieldStore *store = nullptr; // Bound handles
};

namespace vx {

FieldData_s *newFieldRef(FieldData_s::Kind kind, FieldSlot *slot, FieldStore *store);
// The handle stops naming anything; its address stays reserved.
void retireFieldRef(FieldData_s *ref);
bool fieldRefIsLive(const FieldData_s *ref);

bool validFieldDataType(LgIndex_t type);
bool validValueLocation(LgIndex_t location);
// Bytes of count values of the type.
size_t fieldBytes(FieldDataType_e type, LgIndex_t count);

double readValue(FieldDataType_e type, const void *data, LgIndex_t index0);
void writeValue(FieldDataType_e type, void *data, LgIndex_t index0, double value);

// A zero-filled block of memory (calloc), resizable with its prefix kept.
class ZeroBuffer {
public:
    ZeroBuffer() = default;
    explicit ZeroBuffer(size_t bytes);
    ~ZeroBuffer();
    ZeroBuffer(ZeroBuffer &&other) noexcept;
    ZeroBuffer &operator=(ZeroBuffer &&other) noexcept;
    ZeroBuffer(const ZeroBuffer &) = delete;
    ZeroBuffer &operator=(const ZeroBuffer &) = delete;

    void *data() const { return data_; }
    size_t size() const { return size_; }
    bool empty() const { return data_ == nullptr; }
    void reset();
    // New size; the prefix is kept and the rest is zero.
    void resize(size_t bytes);

private:
    void *data_ = nullptr;
    size_t size_ = 0;
};

struct LoadOnDemand {
    VexLoadOnDemandLoad_pf load = nullptr;
    VexLoadOnDemandUnload_pf unload = nullptr;
    VexLoadOnDemandCleanup_pf cleanup = nullptr;
    VexFieldValueGetFunction_pf get = nullptr;
    VexFieldValueSetFunction_pf set = nullptr;
    VexArbParam_t client = 0;
};

// Load status as VexUtilVarGetStatus answers it: 0 no values (deferred),
// 1 loaded, 4 values come on demand but are not loaded now (ours apart from
// 0 and 4).
enum FieldStatus : int32_t { FieldStatus_NotLoaded = 0, FieldStatus_Loaded = 1, FieldStatus_OnDemand = 4 };

class FieldStore {
public:
    FieldStore(FieldDataType_e type, ValueLocation_e location, LgIndex_t count);
    ~FieldStore();
    FieldStore(const FieldStore &) = delete;
    FieldStore &operator=(const FieldStore &) = delete;

    FieldDataType_e type() const { return type_; }
    ValueLocation_e location() const { return location_; }
    LgIndex_t count() const { return count_; }

    bool hasValues() const { return allocated_; }
    void *data() const { return buffer_.data(); }
    size_t bytes() const { return buffer_.size(); }
    // Zero-filled values (a no-op when present).
    void allocate();
    // Drops the values (the registration stays).
    void release();
    // New count; values present keep their prefix.
    void resize(LgIndex_t count);

    // Values computed by the registration's get function instead of a buffer.
    bool isVirtual() const { return lodRegistered_ && lod_.get != nullptr; }
    double value(const FieldData_s *ref, LgIndex_t index0) const;
    void setValue(FieldData_s *ref, LgIndex_t index0, double v);

    // Load on demand.
    bool lodRegistered() const { return lodRegistered_; }
    const LoadOnDemand &lod() const { return lod_; }
    void registerLoadOnDemand(const LoadOnDemand &lod);
    // Takes the registration away (for its clean-up call).
    LoadOnDemand takeLoadOnDemand();
    bool loading = false;
    int32_t status() const;

    // Value range. Explicit ranges (VexUtilDataValueSetMinMax...) stay until
    // the values are changed (loading values on demand does not count);
    // computed ranges are cached per version, and, while a writable raw
    // pointer is out or the values come from a get function, also per data
    // change epoch (core/StateBus.h): such values change unseen until a
    // change of data is announced.
    bool rangeKnown() const;
    bool range(double &minValue, double &maxValue);
    void setRange(double minValue, double maxValue);
    // Every change of the values goes through here.
    void changed();
    void rawWritableHandedOut();
    // True while a writable raw pointer may change the values unseen.
    bool rawWritable() const { return rawWritable_; }
    uint64_t version() const { return version_; }

    // The zone variables using this store, first the one that made it.
    std::vector<FieldSlot *> users;

    // Eviction bookkeeping of load-on-demand values.
    uint64_t lastUse = 0;
    bool pinned = false;

    // A handle naming this store alone, for calls made when no zone uses it
    // (clean-up). Made on first use; dies with the store.
    FieldData_s *boundRef();

private:
    FieldDataType_e type_;
    ValueLocation_e location_;
    LgIndex_t count_;
    ZeroBuffer buffer_;
    bool allocated_ = false;
    LoadOnDemand lod_;
    bool lodRegistered_ = false;
    enum class RangeState { Unknown, Computed, Explicit } rangeState_ = RangeState::Unknown;
    double min_ = 0.0;
    double max_ = 0.0;
    uint64_t rangeVersion_ = 0;
    uint64_t rangeEpoch_ = 0;
    uint64_t version_ = 1;
    bool rawWritable_ = false;
    FieldData_s *boundRef_ = nullptr;
};

// Makes the values of the store present: allocates deferred values, or calls
// the load callback (with the handle of the first zone variable using the
// store). False, with the last error set, when the load failed. May unload
// other load-on-demand values to stay within the memory budget
// (VXSDKBASE_LOD_BUDGET_BYTES). The store is held during the callbacks, so
// that a callback deleting its zone leaves nothing dangling.
bool ensureValues(std::shared_ptr<FieldStore> store);
// Calls the unload callback and drops the values when it agrees (or there is
// no unload callback). False when the store has no registration, or the
// callback refused.
bool unloadValues(std::shared_ptr<FieldStore> store);
// True while a load or unload callback runs: the data sets must not change
// shape then (zones, variables and data sets are neither added nor removed).
bool insideValueCallback();
// Marks the store as used now (for the eviction order).
void touch(FieldStore &store);
// Bytes of load-on-demand values loaded now.
size_t loadedOnDemandBytes();
// Calls the clean-up callback of a store that no zone uses any more.
void cleanUpStore(FieldStore &store);

} // namespace vx
