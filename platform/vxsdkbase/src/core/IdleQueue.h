// The on-idle queue: first in, first out; each entry runs once.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <cstdint>
#include <deque>

namespace vx {

class IdleQueue {
public:
    void add(VexIdleCallback_pf callback, VexArbParam_t clientData);
    // Drops the first queued entry with this callback and client value.
    bool remove(VexIdleCallback_pf callback, VexArbParam_t clientData);
    // Runs the entries queued before the call; entries they queue wait for
    // the next call. An entry that throws is reported and the queue goes on.
    size_t runPending();
    size_t size() const { return entries_.size(); }
    void clear() { entries_.clear(); }

private:
    struct Entry {
        VexIdleCallback_pf fn;
        VexArbParam_t client;
        uint64_t serial;
    };
    std::deque<Entry> entries_;
    uint64_t nextSerial_ = 0;
};

} // namespace vx
