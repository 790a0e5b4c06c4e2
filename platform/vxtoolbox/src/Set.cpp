#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <new>

namespace vantrex {
namespace toolbox {
namespace {

Set_s* allocSet()
{
    Set_s* set = VexUtilSetAlloc(FALSE);
    if (!set)
        throw std::bad_alloc();
    return set;
}

} // namespace

Set::Set() : m_set(allocSet()) {}

Set::Set(const Set& other) : m_set(allocSet())
{
    if (!VexUtilSetCopy(m_set, other.m_set, FALSE)) {
        VexUtilSetDealloc(&m_set);
        throw std::bad_alloc();
    }
}

Set::Set(LgIndex_t member) : Set()
{
    add(member);
}

Set::Set(const std::set<int>& members) : Set()
{
    for (int member : members)
        add(member);
}

Set& Set::operator=(const Set& other)
{
    if (this != &other && !VexUtilSetCopy(m_set, other.m_set, FALSE))
        throw std::bad_alloc();
    return *this;
}

Set::~Set()
{
    if (m_set)
        VexUtilSetDealloc(&m_set);
}

void Set::Take(Set_s* raw)
{
    if (raw == m_set)
        return;
    if (!raw)
        raw = allocSet();
    VexUtilSetDealloc(&m_set);
    m_set = raw;
}

bool Set::add(LgIndex_t member)
{
    return VexUtilSetAddMember(m_set, member, FALSE) == TRUE;
}

void Set::remove(LgIndex_t member)
{
    if (!contains(member))
        return;
    // The engine has no removal: copy the other members into a new set and
    // copy that back, so that the handle given out by getRef stays valid.
    Set_s* rest = allocSet();
    for (LgIndex_t m = getNext(0); m != 0; m = getNext(m)) {
        if (m != member)
            VexUtilSetAddMember(rest, m, FALSE);
    }
    const bool copied = VexUtilSetCopy(m_set, rest, FALSE) == TRUE;
    VexUtilSetDealloc(&rest);
    if (!copied)
        throw std::bad_alloc();
}

bool Set::isEmpty() const
{
    return VexUtilSetIsEmpty(m_set) == TRUE;
}

LgIndex_t Set::size() const
{
    LgIndex_t count = 0;
    for (LgIndex_t m = getNext(0); m != 0; m = getNext(m))
        ++count;
    return count;
}

LgIndex_t Set::get(LgIndex_t i) const
{
    if (i < 1)
        return 0;
    LgIndex_t m = getNext(0);
    for (LgIndex_t k = 1; k < i && m != 0; ++k)
        m = getNext(m);
    return m;
}

LgIndex_t Set::getNext(LgIndex_t previous) const
{
    return VexUtilSetGetNextMember(m_set, previous);
}

LgIndex_t Set::getPrevious(LgIndex_t next) const
{
    LgIndex_t found = 0;
    for (LgIndex_t m = getNext(0); m != 0; m = getNext(m)) {
        if (next != 0 && m >= next)
            break;
        found = m;
    }
    return found;
}

bool Set::contains(LgIndex_t member) const
{
    if (member < 1)
        return false;
    return getNext(member - 1) == member;
}

std::set<int> Set::toStdSet() const
{
    std::set<int> result;
    for (LgIndex_t m = getNext(0); m != 0; m = getNext(m))
        result.insert(static_cast<int>(m));
    return result;
}

} // namespace toolbox
} // namespace vantrex
