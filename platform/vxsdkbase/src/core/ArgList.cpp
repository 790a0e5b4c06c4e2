#include "core/ArgList.h"

#include "core/Messages.h"
#include "core/Values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vx {

bool checkArgList(const ArgList_s *list, const char *functionName)
{
    if (!list) {
        setLastError(std::string(functionName) + ": the argument list handle is null.");
        return false;
    }
    if (!liveArgLists().contains(list)) {
        setLastError(std::string(functionName) + ": the argument list handle names no live list.");
        return false;
    }
    return true;
}

ArgList_s *newArgList()
{
    auto *list = new ArgList_s;
    liveArgLists().add(list);
    return list;
}

void deleteArgList(ArgList_s *list)
{
    if (liveArgLists().remove(list))
        delete list;
}

ArgReader::ArgReader(const ArgList_s *list, const char *functionName)
    : list_(list), function_(functionName), used_(list ? list->entries.size() : 0, false)
{
}

ArgReader::~ArgReader()
{
    const char *debug = std::getenv("VXSDKBASE_DEBUG");
    if (!list_ || !debug || std::strcmp(debug, "1") != 0)
        return;
    for (size_t k = 0; k < used_.size(); ++k)
        if (!used_[k])
            std::fprintf(stderr, "vxsdkbase: %s: argument \"%s\" not used\n", function_,
                         list_->entries[k].name.c_str());
}

bool ArgReader::has(const char *name) const
{
    if (!list_)
        return false;
    for (const auto &e : list_->entries)
        if (e.name == name)
            return true;
    return false;
}

const ArgList_s::Entry *ArgReader::find(const char *name)
{
    if (!list_)
        return nullptr;
    for (size_t k = 0; k < list_->entries.size(); ++k) {
        if (list_->entries[k].name == name) {
            used_[k] = true;
            return &list_->entries[k];
        }
    }
    return nullptr;
}

std::optional<LgIndex_t> ArgReader::integer(const char *name)
{
    const auto *e = find(name);
    if (!e)
        return std::nullopt;
    using K = ArgList_s::Entry::Kind;
    if (e->kind == K::Int)
        return e->i;
    if (e->kind == K::Double && std::isfinite(e->d) && std::floor(e->d) == e->d)
        return static_cast<LgIndex_t>(e->d);
    return std::nullopt;
}

std::optional<double> ArgReader::real(const char *name)
{
    const auto *e = find(name);
    if (!e)
        return std::nullopt;
    using K = ArgList_s::Entry::Kind;
    if (e->kind == K::Double)
        return e->d;
    if (e->kind == K::Int)
        return static_cast<double>(e->i);
    return std::nullopt;
}

std::optional<std::string> ArgReader::text(const char *name)
{
    const auto *e = find(name);
    if (!e || e->kind != ArgList_s::Entry::Kind::String)
        return std::nullopt;
    return e->s;
}

std::optional<void *> ArgReader::pointer(const char *name)
{
    const auto *e = find(name);
    if (!e)
        return std::nullopt;
    using K = ArgList_s::Entry::Kind;
    if (e->kind == K::Int)
        return reinterpret_cast<void *>(static_cast<intptr_t>(e->i));
    if (e->kind == K::Array)
        return e->p;
    return std::nullopt;
}

std::optional<std::vector<std::string>> ArgReader::stringList(const char *name)
{
    const auto *e = find(name);
    if (!e || e->kind != ArgList_s::Entry::Kind::StringList)
        return std::nullopt;
    return e->list;
}

LgIndex_t *ArgReader::integerResult(const char *name)
{
    const auto *e = find(name);
    if (!e || e->kind != ArgList_s::Entry::Kind::IntPtr)
        return nullptr;
    return static_cast<LgIndex_t *>(e->p);
}

double *ArgReader::realResult(const char *name)
{
    const auto *e = find(name);
    if (!e || e->kind != ArgList_s::Entry::Kind::DoublePtr)
        return nullptr;
    return static_cast<double *>(e->p);
}

} // namespace vx
