#include <styleprops/CheckedStyleValue.h>

namespace vantrex {
namespace toolbox {

CheckedStyleValue::CheckedStyleValue(const StyleValue& other) : StyleValue(other) {}

CheckedStyleValue::CheckedStyleValue(const StringList& path) : StyleValue(path) {}

CheckedStyleValue::CheckedStyleValue(const char* name1, const char* name2, const char* name3, const char* name4,
                                     const char* name5, const char* name6, const char* name7)
    : StyleValue(name1, name2, name3, name4, name5, name6, name7)
{
}

CheckedStyleValue::~CheckedStyleValue() = default;

SetValueReturnCode_e CheckedStyleValue::styleSetLowLevel(const ArgList& list) const
{
    return StyleValue::styleSetLowLevel(list);
}

GetValueReturnCode_e CheckedStyleValue::styleGetLowLevel(const ArgList& list) const
{
    return StyleValue::styleGetLowLevel(list);
}

} // namespace toolbox
} // namespace vantrex
