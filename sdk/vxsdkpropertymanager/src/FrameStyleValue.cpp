#include <vxsdkpropertymanager/FrameStyleValue.h>

namespace vantrex {
namespace toolbox {

FrameStyleValue::FrameStyleValue(long long frameID, const char* name1, const char* name2, const char* name3,
                                 const char* name4, const char* name5, const char* name6, const char* name7)
    : CheckedStyleValue(name1, name2, name3, name4, name5, name6, name7), m_frameID(frameID)
{
}

FrameStyleValue::FrameStyleValue(long long frameID, const StringList& path)
    : CheckedStyleValue(path), m_frameID(frameID)
{
}

FrameStyleValue::FrameStyleValue(long long frameID, const StyleValue& other)
    : CheckedStyleValue(other), m_frameID(frameID)
{
}

FrameStyleValue::~FrameStyleValue() = default;

SetValueReturnCode_e FrameStyleValue::styleSetLowLevel(const ArgList& list) const
{
    list.appendInt("UniqueID", m_frameID);
    return CheckedStyleValue::styleSetLowLevel(list);
}

GetValueReturnCode_e FrameStyleValue::styleGetLowLevel(const ArgList& list) const
{
    list.appendInt("UniqueID", m_frameID);
    return CheckedStyleValue::styleGetLowLevel(list);
}

} // namespace toolbox
} // namespace vantrex
