#include "app/VarNameList.h"

#include <algorithm>

namespace vx {

std::vector<std::string> entryNames(const std::string &entry)
{
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= entry.size()) {
        const size_t end = std::min(entry.find('\n', start), entry.size());
        if (end > start)
            names.push_back(entry.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

LgIndex_t varNameOffset(const VarNameList &list, const std::string &text)
{
    const std::vector<std::string> wanted = entryNames(text);
    if (wanted.empty())
        return -1;
    for (size_t k = 0; k < list.size(); ++k) {
        const std::vector<std::string> names = entryNames(list[k]);
        for (const auto &w : wanted)
            if (std::find(names.begin(), names.end(), w) != names.end())
                return static_cast<LgIndex_t>(k);
    }
    return -1;
}

bool addVarName(VarNameList &list, LgIndex_t offset, const std::string &name, std::string &error)
{
    if (offset < 0 || offset >= static_cast<LgIndex_t>(list.size())) {
        error = "offset " + std::to_string(offset) + " names no variable of the list of " +
                std::to_string(list.size()) + ".";
        return false;
    }
    if (name.empty()) {
        error = "the name is empty.";
        return false;
    }
    if (name.find('\n') != std::string::npos) {
        error = "a name cannot hold a line break.";
        return false;
    }
    std::string &entry = list[static_cast<size_t>(offset)];
    const std::vector<std::string> names = entryNames(entry);
    if (std::find(names.begin(), names.end(), name) != names.end())
        return true;
    entry = names.empty() ? name : entry + "\n" + name;
    return true;
}

VarNameList defaultVarNameList(const VarNameList &existing, const std::vector<const VarNameList *> &incoming,
                               bool appendNewNames)
{
    VarNameList result = existing;
    if (!appendNewNames)
        return result;
    for (const VarNameList *file : incoming) {
        if (!file)
            continue;
        for (const auto &entry : *file)
            if (!entryNames(entry).empty() && varNameOffset(result, entry) < 0)
                result.push_back(entry);
    }
    return result;
}

} // namespace vx
