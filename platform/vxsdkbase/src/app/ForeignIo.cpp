#include "app/ForeignIo.h"

#include <algorithm>

namespace vx {
namespace {

template <typename Entries>
bool nameTaken(const Entries &entries, const std::string &name)
{
    return std::any_of(entries.begin(), entries.end(), [&name](const auto &e) { return e.name == name; });
}

template <typename Entries>
auto *entryAt(Entries &entries, int32_t index)
{
    return index >= 1 && static_cast<size_t>(index) <= entries.size() ? &entries[static_cast<size_t>(index - 1)]
                                                                       : nullptr;
}

} // namespace

int32_t registerLoader(ForeignRegistry &registry, ForeignLoader loader, std::string &error)
{
    if (loader.name.empty()) {
        error = "an add-on loader needs a name.";
        return 0;
    }
    if (nameTaken(registry.loaders, loader.name)) {
        error = "an add-on loader named \"" + loader.name + "\" is registered already.";
        return 0;
    }
    if (loader.callbackVersion < 0 || loader.callbackVersion > 2) {
        error = "the callback version of \"" + loader.name + "\" is " + std::to_string(loader.callbackVersion) +
                "; it must be 0, 1 or 2.";
        return 0;
    }
    registry.loaders.push_back(std::move(loader));
    return static_cast<int32_t>(registry.loaders.size());
}

int32_t registerWriter(ForeignRegistry &registry, ForeignWriter writer, std::string &error)
{
    if (writer.name.empty()) {
        error = "an add-on writer needs a name.";
        return 0;
    }
    if (nameTaken(registry.writers, writer.name)) {
        error = "an add-on writer named \"" + writer.name + "\" is registered already.";
        return 0;
    }
    if (!writer.selectedCallback) {
        error = "the add-on writer \"" + writer.name + "\" has no callback.";
        return 0;
    }
    registry.writers.push_back(std::move(writer));
    return static_cast<int32_t>(registry.writers.size());
}

ForeignLoader *findLoader(ForeignRegistry &registry, int32_t index)
{
    return entryAt(registry.loaders, index);
}

ForeignWriter *findWriter(ForeignRegistry &registry, int32_t index)
{
    return entryAt(registry.writers, index);
}

} // namespace vx
