#include "model/FieldData.h"

#include "core/Api.h"
#include "core/Messages.h"
#include "core/StateBus.h"
#include "core/Values.h"
#include "model/DataSet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <set>

namespace vx {
namespace {

LiveRegistry &liveFieldRefs()
{
    static LiveRegistry *r = new LiveRegistry;
    return *r;
}

// Retired handles keep their memory for ever, so that a stale handle is
// recognised instead of naming something newer.
std::vector<std::unique_ptr<FieldData_s>> &graveyard()
{
    static auto *g = new std::vector<std::unique_ptr<FieldData_s>>;
    return *g;
}

// Stores whose values were loaded through their registration, for the
// memory budget.
std::set<FieldStore *> &loadedOnDemand()
{
    static auto *s = new std::set<FieldStore *>;
    return *s;
}

uint64_t g_useClock = 0;
int g_callbackDepth = 0;

struct CallbackScope {
    CallbackScope() { ++g_callbackDepth; }
    ~CallbackScope() { --g_callbackDepth; }
    CallbackScope(const CallbackScope &) = delete;
    CallbackScope &operator=(const CallbackScope &) = delete;
};

template <typename T>
T clampTo(double v)
{
    if (std::isnan(v))
        return 0;
    v = std::trunc(v);
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    return static_cast<T>(std::min(std::max(v, lo), hi));
}

template <typename T>
void rangeOf(const T *p, LgIndex_t n, double &lo, double &hi)
{
    bool any = false;
    double mn = 0.0, mx = 0.0;
    for (LgIndex_t i = 0; i < n; ++i) {
        const double v = static_cast<double>(p[i]);
        if (std::isnan(v))
            continue;
        if (!any) {
            mn = mx = v;
            any = true;
        } else if (v < mn) {
            mn = v;
        } else if (v > mx) {
            mx = v;
        }
    }
    lo = mn;
    hi = mx;
}

size_t budgetBytes()
{
    const char *text = std::getenv("VXSDKBASE_LOD_BUDGET_BYTES");
    if (!text || !*text)
        return 0;
    char *end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 10);
    return end && *end == '\0' ? static_cast<size_t>(v) : 0;
}

FieldData_s *callbackRef(FieldStore &store)
{
    if (!store.users.empty())
        return store.users.front()->ref(FieldData_s::Kind::Writable);
    return store.boundRef();
}

// Unloads the least recently used load-on-demand values (other than keep)
// until the loaded bytes fit the budget.
void enforceBudget(FieldStore *keep)
{
    const size_t budget = budgetBytes();
    if (budget == 0 || loadedOnDemandBytes() <= budget)
        return;
    std::vector<FieldStore *> candidates;
    for (FieldStore *s : loadedOnDemand())
        if (s != keep && !s->pinned && !s->loading)
            candidates.push_back(s);
    std::sort(candidates.begin(), candidates.end(),
              [](const FieldStore *a, const FieldStore *b) { return a->lastUse < b->lastUse; });
    for (FieldStore *s : candidates) {
        if (loadedOnDemandBytes() <= budget)
            break;
        if (!loadedOnDemand().count(s))
            continue; // gone during an earlier callback
        std::shared_ptr<FieldStore> held;
        if (!s->users.empty())
            held = s->users.front()->store();
        if (!held)
            continue;
        unloadValues(held);
    }
}

} // namespace

// ---- handles ----

FieldData_s *newFieldRef(FieldData_s::Kind kind, FieldSlot *slot, FieldStore *store)
{
    auto *ref = new FieldData_s;
    ref->kind = kind;
    ref->slot = slot;
    ref->store = store;
    liveFieldRefs().add(ref);
    return ref;
}

void retireFieldRef(FieldData_s *ref)
{
    if (!ref || !liveFieldRefs().remove(ref))
        return;
    ref->slot = nullptr;
    ref->store = nullptr;
    graveyard().emplace_back(ref);
}

bool fieldRefIsLive(const FieldData_s *ref)
{
    return ref && liveFieldRefs().contains(ref);
}

// ---- types ----

bool validFieldDataType(LgIndex_t type)
{
    return type >= FieldDataType_Float && type <= FieldDataType_Bit;
}

bool validValueLocation(LgIndex_t location)
{
    return location == ValueLocation_CellCentered || location == ValueLocation_Nodal;
}

size_t fieldBytes(FieldDataType_e type, LgIndex_t count)
{
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    switch (type) {
    case FieldDataType_Float:
        return n * sizeof(float);
    case FieldDataType_Double:
        return n * sizeof(double);
    case FieldDataType_Int32:
        return n * sizeof(int32_t);
    case FieldDataType_Int16:
        return n * sizeof(int16_t);
    case FieldDataType_Byte:
        return n;
    case FieldDataType_Bit:
        return (n + 7) / 8;
    default:
        return 0;
    }
}

double readValue(FieldDataType_e type, const void *data, LgIndex_t i)
{
    switch (type) {
    case FieldDataType_Float:
        return static_cast<const float *>(data)[i];
    case FieldDataType_Double:
        return static_cast<const double *>(data)[i];
    case FieldDataType_Int32:
        return static_cast<const int32_t *>(data)[i];
    case FieldDataType_Int16:
        return static_cast<const int16_t *>(data)[i];
    case FieldDataType_Byte:
        return static_cast<const uint8_t *>(data)[i];
    case FieldDataType_Bit:
        return (static_cast<const uint8_t *>(data)[i / 8] >> (i % 8)) & 1u;
    default:
        return 0.0;
    }
}

void writeValue(FieldDataType_e type, void *data, LgIndex_t i, double v)
{
    switch (type) {
    case FieldDataType_Float:
        static_cast<float *>(data)[i] = static_cast<float>(v);
        break;
    case FieldDataType_Double:
        static_cast<double *>(data)[i] = v;
        break;
    case FieldDataType_Int32:
        static_cast<int32_t *>(data)[i] = clampTo<int32_t>(v);
        break;
    case FieldDataType_Int16:
        static_cast<int16_t *>(data)[i] = clampTo<int16_t>(v);
        break;
    case FieldDataType_Byte:
        static_cast<uint8_t *>(data)[i] = clampTo<uint8_t>(v);
        break;
    case FieldDataType_Bit: {
        uint8_t &byte = static_cast<uint8_t *>(data)[i / 8];
        const uint8_t bit = static_cast<uint8_t>(1u << (i % 8));
        if (v >= 1.0)
            byte |= bit;
        else
            byte &= static_cast<uint8_t>(~bit);
        break;
    }
    default:
        break;
    }
}

// ---- ZeroBuffer ----

ZeroBuffer::ZeroBuffer(size_t bytes)
{
    resize(bytes);
}

ZeroBuffer::~ZeroBuffer()
{
    reset();
}

ZeroBuffer::ZeroBuffer(ZeroBuffer &&other) noexcept : data_(other.data_), size_(other.size_)
{
    other.data_ = nullptr;
    other.size_ = 0;
}

ZeroBuffer &ZeroBuffer::operator=(ZeroBuffer &&other) noexcept
{
    if (this != &other) {
        reset();
        data_ = other.data_;
        size_ = other.size_;
        other.data_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

void ZeroBuffer::reset()
{
    std::free(data_);
    data_ = nullptr;
    size_ = 0;
}

void ZeroBuffer::resize(size_t bytes)
{
    if (bytes == size_ && data_)
        return;
    // calloc gives large blocks as untouched zero pages: no copy, no fill.
    void *fresh = std::calloc(bytes > 0 ? bytes : 1, 1);
    if (!fresh)
        throw std::bad_alloc();
    if (data_)
        std::memcpy(fresh, data_, std::min(bytes, size_));
    std::free(data_);
    data_ = fresh;
    size_ = bytes;
}

// ---- FieldStore ----

FieldStore::FieldStore(FieldDataType_e type, ValueLocation_e location, LgIndex_t count)
    : type_(type), location_(location), count_(count > 0 ? count : 0)
{
}

FieldStore::~FieldStore()
{
    loadedOnDemand().erase(this);
    retireFieldRef(boundRef_);
}

void FieldStore::allocate()
{
    if (allocated_)
        return;
    if (!isVirtual())
        buffer_.resize(fieldBytes(type_, count_));
    allocated_ = true;
    ++version_;
    if (rangeState_ == RangeState::Computed)
        rangeState_ = RangeState::Unknown;
}

void FieldStore::release()
{
    buffer_.reset();
    allocated_ = false;
    pinned = false;
    rawWritable_ = false;
    loadedOnDemand().erase(this);
    if (rangeState_ == RangeState::Computed)
        rangeState_ = RangeState::Unknown;
    ++version_;
}

void FieldStore::resize(LgIndex_t count)
{
    count_ = count > 0 ? count : 0;
    if (allocated_ && !isVirtual())
        buffer_.resize(fieldBytes(type_, count_));
    changed();
}

double FieldStore::value(const FieldData_s *ref, LgIndex_t index0) const
{
    if (isVirtual())
        return lod_.get(ref, index0);
    if (!allocated_ || !buffer_.data())
        return 0.0;
    return readValue(type_, buffer_.data(), index0);
}

void FieldStore::setValue(FieldData_s *ref, LgIndex_t index0, double v)
{
    if (isVirtual()) {
        if (lod_.set)
            lod_.set(ref, index0, v);
        return;
    }
    if (buffer_.data())
        writeValue(type_, buffer_.data(), index0, v);
}

void FieldStore::registerLoadOnDemand(const LoadOnDemand &lod)
{
    lod_ = lod;
    lodRegistered_ = true;
    // Values come from the registration from now on.
    release();
}

LoadOnDemand FieldStore::takeLoadOnDemand()
{
    LoadOnDemand lod = lod_;
    lod_ = LoadOnDemand();
    lodRegistered_ = false;
    return lod;
}

int32_t FieldStore::status() const
{
    if (allocated_)
        return FieldStatus_Loaded;
    return lodRegistered_ ? FieldStatus_OnDemand : FieldStatus_NotLoaded;
}

bool FieldStore::rangeKnown() const
{
    return rangeState_ == RangeState::Explicit || allocated_ || !lodRegistered_;
}

bool FieldStore::range(double &minValue, double &maxValue)
{
    const bool unseen = rawWritable_ || isVirtual();
    if (rangeState_ == RangeState::Explicit ||
        (rangeState_ == RangeState::Computed && rangeVersion_ == version_ &&
         (!unseen || rangeEpoch_ == dataChangeEpoch()))) {
        minValue = min_;
        maxValue = max_;
        return true;
    }
    double lo = 0.0, hi = 0.0;
    if (allocated_ && count_ > 0 && !isVirtual() && type_ != FieldDataType_Bit) {
        const void *p = buffer_.data();
        switch (type_) {
        case FieldDataType_Float:
            rangeOf(static_cast<const float *>(p), count_, lo, hi);
            break;
        case FieldDataType_Double:
            rangeOf(static_cast<const double *>(p), count_, lo, hi);
            break;
        case FieldDataType_Int32:
            rangeOf(static_cast<const int32_t *>(p), count_, lo, hi);
            break;
        case FieldDataType_Int16:
            rangeOf(static_cast<const int16_t *>(p), count_, lo, hi);
            break;
        default:
            rangeOf(static_cast<const uint8_t *>(p), count_, lo, hi);
            break;
        }
    } else if (allocated_ && count_ > 0) {
        bool any = false;
        FieldData_s *ref = isVirtual() ? callbackRef(*this) : nullptr;
        for (LgIndex_t i = 0; i < count_; ++i) {
            const double v = isVirtual() ? lod_.get(ref, i) : readValue(type_, buffer_.data(), i);
            if (std::isnan(v))
                continue;
            if (!any) {
                lo = hi = v;
                any = true;
            } else {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
    }
    min_ = lo;
    max_ = hi;
    rangeState_ = RangeState::Computed;
    rangeVersion_ = version_;
    rangeEpoch_ = dataChangeEpoch();
    minValue = lo;
    maxValue = hi;
    return true;
}

void FieldStore::setRange(double minValue, double maxValue)
{
    min_ = minValue;
    max_ = maxValue;
    rangeState_ = RangeState::Explicit;
}

void FieldStore::changed()
{
    ++version_;
    // A range given for values that come on demand describes them.
    if (rangeState_ != RangeState::Explicit || !loading)
        rangeState_ = RangeState::Unknown;
}

void FieldStore::rawWritableHandedOut()
{
    rawWritable_ = true;
    pinned = true;
    if (rangeState_ == RangeState::Computed)
        rangeState_ = RangeState::Unknown;
}

FieldData_s *FieldStore::boundRef()
{
    if (!boundRef_)
        boundRef_ = newFieldRef(FieldData_s::Kind::Bound, nullptr, this);
    return boundRef_;
}

// ---- loading ----

bool insideValueCallback()
{
    return g_callbackDepth > 0;
}

void touch(FieldStore &store)
{
    store.lastUse = ++g_useClock;
}

size_t loadedOnDemandBytes()
{
    size_t total = 0;
    for (const FieldStore *s : loadedOnDemand())
        total += s->bytes();
    return total;
}

bool ensureValues(std::shared_ptr<FieldStore> held)
{
    FieldStore &store = *held;
    touch(store);
    if (store.hasValues() || store.loading)
        return true;
    if (!store.lodRegistered()) {
        store.allocate();
        return true;
    }
    const LoadOnDemand lod = store.lod();
    store.allocate();
    bool loaded = true;
    if (lod.load) {
        store.loading = true;
        VexBoolean_t answer = FALSE;
        CallbackScope scope;
        try {
            answer = lod.load(callbackRef(store));
        } catch (...) {
            reportCurrentException("load-on-demand load callback");
            answer = FALSE;
        }
        store.loading = false;
        loaded = answer == TRUE;
    }
    if (!loaded) {
        store.release();
        setLastError("The values could not be loaded: the load callback failed.");
        return false;
    }
    if (!store.isVirtual()) {
        loadedOnDemand().insert(&store);
        enforceBudget(&store);
    }
    return true;
}

bool unloadValues(std::shared_ptr<FieldStore> held)
{
    FieldStore &store = *held;
    if (!store.lodRegistered()) {
        setLastError("The values have no load-on-demand registration; they cannot be unloaded.");
        return false;
    }
    if (!store.hasValues())
        return true;
    if (store.loading) {
        setLastError("The values are being loaded.");
        return false;
    }
    const LoadOnDemand lod = store.lod();
    if (lod.unload) {
        VexBoolean_t answer = FALSE;
        CallbackScope scope;
        try {
            answer = lod.unload(callbackRef(store));
        } catch (...) {
            reportCurrentException("load-on-demand unload callback");
            answer = FALSE;
        }
        if (answer != TRUE) {
            setLastError("The unload callback kept the values.");
            return false;
        }
    }
    store.release();
    return true;
}

void cleanUpStore(FieldStore &store)
{
    if (!store.lodRegistered())
        return;
    const LoadOnDemand lod = store.lod();
    if (lod.cleanup) {
        try {
            lod.cleanup(store.boundRef());
        } catch (...) {
            reportCurrentException("load-on-demand clean-up callback");
        }
    }
    store.takeLoadOnDemand();
}

} // namespace vx
