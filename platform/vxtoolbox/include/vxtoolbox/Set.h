#pragma once
// An engine set: an ordered set of positive 64-bit members (zones, variables,
// maps, numbered from 1) held in an engine Set_s handle that the object owns.

#include <vxtoolbox/vxtoolbox_export.h>

#include <vxsdkbase/VexTypes.h>

#include <set>

namespace vantrex {
namespace toolbox {

class VXTOOLBOX_EXPORT Set {
public:
    // An empty set. Throws std::bad_alloc when the engine cannot make one.
    Set();
    Set(const Set& other);
    explicit Set(LgIndex_t member);
    explicit Set(const std::set<int>& members);
    Set& operator=(const Set& other);
    ~Set();

    // Adopts a raw engine set (the caller gives up ownership); the members
    // held before are dropped. A null raw set leaves this set empty.
    void Take(Set_s* raw);

    // True when the member was added or was already there.
    bool add(LgIndex_t member);
    // Removes one member; nothing happens when it is absent.
    void remove(LgIndex_t member);
    bool isEmpty() const;
    LgIndex_t size() const;
    // The i-th member in ascending order, i from 1; 0 when there is none.
    LgIndex_t get(LgIndex_t i) const;
    // The smallest member above previous; 0 starts the walk, 0 ends it.
    LgIndex_t getNext(LgIndex_t previous) const;
    // The largest member below next; of 0 the last member; 0 when none.
    LgIndex_t getPrevious(LgIndex_t next) const;
    bool contains(LgIndex_t member) const;

    // The handle to pass to engine functions; it stays owned by this set.
    Set_s* getRef() const { return m_set; }
    std::set<int> toStdSet() const;

private:
    Set_s* m_set = nullptr;
};

} // namespace toolbox
} // namespace vantrex
