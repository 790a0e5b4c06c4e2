// The engine's value objects behind the C handles, and the registries that
// tell a live handle from a freed or foreign one.
#pragma once

#include <vxsdkbase/VexTypes.h>

#include <atomic>
#include <cstddef>
#include <thread>
#include <mutex>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

struct Set_s {
    std::set<LgIndex_t> members;
};

struct StringList_s {
    std::vector<std::string> items;
};

struct ThreadMutex_s {
    std::recursive_mutex mutex;
    std::atomic<std::thread::id> owner{};
    int depth = 0; // changed only by the owner
};

namespace vx {

// Addresses of live engine objects of one kind. Guarded by its own mutex
// (never held while calling out), so handles may be used from any thread.
class LiveRegistry {
public:
    void add(const void *p);
    bool remove(const void *p);
    bool contains(const void *p) const;
    size_t size() const;

private:
    mutable std::mutex mutex_;
    std::unordered_set<const void *> live_;
};

LiveRegistry &liveSets();
LiveRegistry &liveStringLists();
LiveRegistry &liveArgLists();
LiveRegistry &liveStrings();
LiveRegistry &liveArrays();
LiveRegistry &liveMutexes();

// Engine texts: zero-filled buffers freed with VexUtilStringDealloc.
char *allocStringBuffer(size_t bytes);
char *allocString(const std::string &text);
bool freeString(char *text);

// Engine arrays: zero-filled buffers freed with VexUtilArrayDealloc.
void *allocArray(size_t bytes);
bool freeArray(void *array);

// Handle checks; each failure sets the last error message.
bool checkSet(const Set_s *set, const char *functionName);
bool checkStringList(const StringList_s *list, const char *functionName);

Set_s *newSet();
void deleteSet(Set_s *set);
Set_s *newSetFrom(const std::set<LgIndex_t> &members);
StringList_s *newStringList();
void deleteStringList(StringList_s *list);

// Answers a new set through the caller's out handle (which must be null).
bool storeNewSet(Set_s **out, const std::set<LgIndex_t> &members, const char *functionName);

} // namespace vx
