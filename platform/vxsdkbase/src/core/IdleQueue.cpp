#include "core/IdleQueue.h"

#include "core/Api.h"

#include <algorithm>

namespace vx {

void IdleQueue::add(VexIdleCallback_pf callback, VexArbParam_t clientData)
{
    entries_.push_back({callback, clientData, nextSerial_++});
}

bool IdleQueue::remove(VexIdleCallback_pf callback, VexArbParam_t clientData)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry &e) {
        return e.fn == callback && e.client == clientData;
    });
    if (it == entries_.end())
        return false;
    entries_.erase(it);
    return true;
}

size_t IdleQueue::runPending()
{
    const uint64_t cutoff = nextSerial_;
    size_t ran = 0;
    while (!entries_.empty() && entries_.front().serial < cutoff) {
        const Entry entry = entries_.front();
        entries_.pop_front();
        ++ran;
        try {
            entry.fn(entry.client);
        } catch (...) {
            reportCurrentException("on-idle callback");
        }
    }
    return ran;
}

} // namespace vx
