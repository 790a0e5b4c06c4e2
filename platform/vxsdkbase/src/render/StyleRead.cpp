#include "render/StyleRead.h"

#include "model/Model.h"
#include "style/StyleSchema.h"
#include "style/StyleState.h"


namespace vx {
namespace {

// The stored value of path at offset. Values the schema does not know may
// have been written for object 1 without an offset.
const StyleDatum *find(const StyleBag &bag, const std::string &path, LgIndex_t offset, const SchemaEntry *&entry)
{
    entry = findSchemaEntry(path);
    if (entry) {
        const std::string key = entry->maxOffset > 0 ? path + "#" + std::to_string(offset) : path;
        auto it = bag.find(key);
        return it != bag.end() ? &it->second : nullptr;
    }
    if (offset >= 1) {
        auto it = bag.find(path + "#" + std::to_string(offset));
        if (it != bag.end())
            return &it->second;
        if (offset > 1)
            return nullptr;
    }
    auto it = bag.find(path);
    return it != bag.end() ? &it->second : nullptr;
}

} // namespace

double bagNumber(const StyleBag &bag, const std::string &path, LgIndex_t offset, double fallback)
{
    const SchemaEntry *entry = nullptr;
    const StyleDatum *d = find(bag, path, offset, entry);
    if (d && d->isNumber())
        return d->number();
    return entry && entry->type != StyleType::Text && entry->type != StyleType::Set ? entry->defaultNumber : fallback;
}

std::string bagText(const StyleBag &bag, const std::string &path, LgIndex_t offset, const std::string &fallback)
{
    const SchemaEntry *entry = nullptr;
    const StyleDatum *d = find(bag, path, offset, entry);
    if (d && d->kind == StyleDatum::Kind::Text)
        return d->s;
    return entry && entry->type == StyleType::Text && entry->defaultText ? entry->defaultText : fallback;
}

double frameNumber(const Frame &frame, const std::string &path, LgIndex_t offset, double fallback)
{
    return bagNumber(frame.styles, path, offset, fallback);
}

bool frameFlag(const Frame &frame, const std::string &path, LgIndex_t offset, bool fallback)
{
    return bagNumber(frame.styles, path, offset, fallback ? 1.0 : 0.0) != 0.0;
}

std::string frameText(const Frame &frame, const std::string &path, LgIndex_t offset, const std::string &fallback)
{
    return bagText(frame.styles, path, offset, fallback);
}

double pageNumber(const Page &page, const std::string &path, double fallback)
{
    return bagNumber(page.styles, path, -1, fallback);
}

double globalNumber(const std::string &path, double fallback)
{
    return bagNumber(styleState().globalStyles, path, -1, fallback);
}

std::string globalText(const std::string &path, const std::string &fallback)
{
    return bagText(styleState().globalStyles, path, -1, fallback);
}

} // namespace vx
