#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

#include <new>

namespace vantrex {
namespace toolbox {

ArgList::ArgList() : m_list(VexUtilArgListAlloc())
{
    if (!m_list)
        throw std::bad_alloc();
}

ArgList::~ArgList()
{
    if (m_list)
        VexUtilArgListDealloc(&m_list);
}

bool ArgList::appendInt(const char* name, LgIndex_t value) const
{
    return VexUtilArgListAppendInt(m_list, name, value) == TRUE;
}

bool ArgList::appendDouble(const char* name, double value) const
{
    return VexUtilArgListAppendDouble(m_list, name, value) == TRUE;
}

bool ArgList::appendString(const char* name, const char* value) const
{
    return VexUtilArgListAppendString(m_list, name, value) == TRUE;
}

bool ArgList::appendString(const char* name, const std::string& value) const
{
    return appendString(name, value.c_str());
}

// The table has no entry of its own for pointer-sized values: they travel
// as 64-bit integers.
bool ArgList::appendArbParam(const char* name, VexArbParam_t value) const
{
    return VexUtilArgListAppendInt(m_list, name, value) == TRUE;
}

bool ArgList::appendArbParamPtr(const char* name, long* result) const
{
    static_assert(sizeof(long) == sizeof(VexArbParam_t), "64-bit long expected");
    return VexUtilArgListAppendArbParamPtr(m_list, name, reinterpret_cast<VexArbParam_t*>(result)) == TRUE;
}

bool ArgList::appendArbParamPtr(const char* name, long long* result) const
{
    static_assert(sizeof(long long) == sizeof(VexArbParam_t), "64-bit long long expected");
    return VexUtilArgListAppendArbParamPtr(m_list, name, reinterpret_cast<VexArbParam_t*>(result)) == TRUE;
}

bool ArgList::appendArgArray(const char* name, const void* firstElement) const
{
    return VexUtilArgListAppendArray(m_list, name, firstElement) == TRUE;
}

VexArbParam_t* ArgList::newIntResult() const
{
    m_intResults.push_back(0);
    return &m_intResults.back();
}

double* ArgList::newDoubleResult() const
{
    m_doubleResults.push_back(0.0);
    return &m_doubleResults.back();
}

} // namespace toolbox
} // namespace vantrex
