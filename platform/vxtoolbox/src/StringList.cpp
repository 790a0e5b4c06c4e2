#include <vxtoolbox/StringList.h>

#include <vxsdkbase/VexUtil.h>

#include <new>

namespace vantrex {
namespace toolbox {
namespace {

StringList_s* allocList()
{
    StringList_s* list = VexUtilStringListAlloc();
    if (!list)
        throw std::bad_alloc();
    return list;
}

} // namespace

StringList::StringList() : m_list(allocList()) {}

StringList::StringList(const StringList& other)
{
    m_list = VexUtilStringListCopy(other.m_list);
    if (!m_list)
        throw std::bad_alloc();
}

StringList& StringList::operator=(const StringList& other)
{
    if (this != &other) {
        StringList_s* copy = VexUtilStringListCopy(other.m_list);
        if (!copy)
            throw std::bad_alloc();
        VexUtilStringListDealloc(&m_list);
        m_list = copy;
    }
    return *this;
}

StringList::~StringList()
{
    if (m_list)
        VexUtilStringListDealloc(&m_list);
}

StringList StringList::fromStdList(const std::list<std::string>& texts)
{
    StringList list;
    for (const auto& text : texts)
        list.append(text);
    return list;
}

StringList StringList::fromStdList(const std::vector<std::string>& texts)
{
    StringList list;
    for (const auto& text : texts)
        list.append(text);
    return list;
}

bool StringList::append(const StringList& other)
{
    return VexUtilStringListAppend(m_list, other.m_list) == TRUE;
}

bool StringList::append(const char* text)
{
    return VexUtilStringListAppendString(m_list, text) == TRUE;
}

bool StringList::append(const std::string& text)
{
    return append(text.c_str());
}

LgIndex_t StringList::size() const
{
    return VexUtilStringListGetCount(m_list);
}

std::string StringList::get(LgIndex_t i) const
{
    const char* text = VexUtilStringListGetRawStringPtr(m_list, i);
    return text ? std::string(text) : std::string();
}

void StringList::appendUntilNull(std::initializer_list<const char*> texts)
{
    for (const char* text : texts) {
        if (!text)
            break;
        append(text);
    }
}

} // namespace toolbox
} // namespace vantrex
