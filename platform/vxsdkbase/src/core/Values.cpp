#include "core/Values.h"

#include "core/Messages.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace vx {

void LiveRegistry::add(const void *p)
{
    std::lock_guard<std::mutex> lock(mutex_);
    live_.insert(p);
}

bool LiveRegistry::remove(const void *p)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.erase(p) > 0;
}

bool LiveRegistry::contains(const void *p) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.count(p) > 0;
}

size_t LiveRegistry::size() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.size();
}

// The registries outlive every static object that may free a handle late.
#define VX_REGISTRY(fn)                             \
    LiveRegistry &fn()                              \
    {                                               \
        static LiveRegistry *r = new LiveRegistry; \
        return *r;                                  \
    }
VX_REGISTRY(liveSets)
VX_REGISTRY(liveStringLists)
VX_REGISTRY(liveArgLists)
VX_REGISTRY(liveStrings)
VX_REGISTRY(liveArrays)
VX_REGISTRY(liveMutexes)
#undef VX_REGISTRY

char *allocStringBuffer(size_t bytes)
{
    if (bytes == 0)
        bytes = 1;
    char *p = static_cast<char *>(std::calloc(bytes, 1));
    if (!p)
        throw std::bad_alloc();
    liveStrings().add(p);
    return p;
}

char *allocString(const std::string &text)
{
    char *p = allocStringBuffer(text.size() + 1);
    std::memcpy(p, text.c_str(), text.size() + 1);
    return p;
}

bool freeString(char *text)
{
    if (!liveStrings().remove(text))
        return false;
    std::free(text);
    return true;
}

void *allocArray(size_t bytes)
{
    if (bytes == 0)
        bytes = 1;
    void *p = std::calloc(bytes, 1);
    if (!p)
        throw std::bad_alloc();
    liveArrays().add(p);
    return p;
}

bool freeArray(void *array)
{
    if (!liveArrays().remove(array))
        return false;
    std::free(array);
    return true;
}

bool checkSet(const Set_s *set, const char *functionName)
{
    if (!set) {
        setLastError(std::string(functionName) + ": the set handle is null.");
        return false;
    }
    if (!liveSets().contains(set)) {
        setLastError(std::string(functionName) + ": the set handle does not name a live set.");
        return false;
    }
    return true;
}

bool checkStringList(const StringList_s *list, const char *functionName)
{
    if (!list) {
        setLastError(std::string(functionName) + ": the string list handle is null.");
        return false;
    }
    if (!liveStringLists().contains(list)) {
        setLastError(std::string(functionName) + ": the string list handle does not name a live list.");
        return false;
    }
    return true;
}

Set_s *newSet()
{
    Set_s *set = new Set_s;
    liveSets().add(set);
    return set;
}

void deleteSet(Set_s *set)
{
    if (liveSets().remove(set))
        delete set;
}

Set_s *newSetFrom(const std::set<LgIndex_t> &members)
{
    Set_s *set = newSet();
    set->members = members;
    return set;
}

StringList_s *newStringList()
{
    StringList_s *list = new StringList_s;
    liveStringLists().add(list);
    return list;
}

void deleteStringList(StringList_s *list)
{
    if (liveStringLists().remove(list))
        delete list;
}

bool storeNewSet(Set_s **out, const std::set<LgIndex_t> &members, const char *functionName)
{
    if (!out) {
        setLastError(std::string(functionName) + ": the address of the set handle is null.");
        return false;
    }
    if (*out) {
        setLastError(std::string(functionName) + ": the set handle must be null; it would be overwritten.");
        return false;
    }
    *out = newSetFrom(members);
    return true;
}

} // namespace vx
