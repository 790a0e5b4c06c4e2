#include "style/StyleRead.h"

#include "style/StyleSchema.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

namespace vx {

double bagNumber(const StyleBag &bag, const std::string &path, LgIndex_t offset, double fallback)
{
    const std::optional<StyleDatum> d = readStyle(bag, path, offset);
    if (d && d->isNumber())
        return d->number();
    const SchemaEntry *entry = findSchemaEntry(path);
    return entry && entry->type != StyleType::Text && entry->type != StyleType::Set ? entry->defaultNumber : fallback;
}

bool bagFlag(const StyleBag &bag, const std::string &path, LgIndex_t offset, bool fallback)
{
    return bagNumber(bag, path, offset, fallback ? 1.0 : 0.0) != 0.0;
}

std::string bagText(const StyleBag &bag, const std::string &path, LgIndex_t offset, const std::string &fallback)
{
    const std::optional<StyleDatum> d = readStyle(bag, path, offset);
    if (d && d->kind == StyleDatum::Kind::Text)
        return d->s;
    const SchemaEntry *entry = findSchemaEntry(path);
    return entry && entry->type == StyleType::Text && entry->defaultText ? entry->defaultText : fallback;
}

bool bagHolds(const StyleBag &bag, const std::string &path, LgIndex_t offset)
{
    return bag.count(styleKey(path, offset)) > 0;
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
