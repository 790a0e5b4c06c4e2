#include "style/StyleNames.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace vx {
namespace {

struct NameTable {
    std::mutex mutex;
    std::deque<std::string> names; // index + 1 is the identifier
    std::unordered_map<std::string, LgIndex_t> ids;
};

NameTable &table()
{
    static NameTable *t = new NameTable;
    return *t;
}

} // namespace

LgIndex_t styleNameId(const std::string &name)
{
    NameTable &t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    auto it = t.ids.find(name);
    if (it != t.ids.end())
        return it->second;
    t.names.push_back(name);
    const LgIndex_t id = static_cast<LgIndex_t>(t.names.size());
    t.ids.emplace(name, id);
    return id;
}

const char *styleNameOf(LgIndex_t id)
{
    NameTable &t = table();
    std::lock_guard<std::mutex> lock(t.mutex);
    if (id < 1 || id > static_cast<LgIndex_t>(t.names.size()))
        return nullptr;
    return t.names[static_cast<size_t>(id - 1)].c_str();
}

} // namespace vx
