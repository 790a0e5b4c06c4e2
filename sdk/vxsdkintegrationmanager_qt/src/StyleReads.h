#pragma once
// Engine style values read and written by path: a read that fails leaves
// the value given.

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace integration {
namespace intern {

template <typename T>
T readStyle(T value, const char* n1, const char* n2 = nullptr, const char* n3 = nullptr, const char* n4 = nullptr,
            const char* n5 = nullptr)
{
    const toolbox::StyleValue style(n1, n2, n3, n4, n5);
    style.getValue(value);
    return value;
}

inline LgIndex_t readStyleInteger(LgIndex_t value, const char* n1, const char* n2 = nullptr,
                                  const char* n3 = nullptr, const char* n4 = nullptr, const char* n5 = nullptr)
{
    return readStyle<LgIndex_t>(value, n1, n2, n3, n4, n5);
}

template <typename T>
SetValueReturnCode_e writeStyle(const T& value, const char* n1, const char* n2 = nullptr, const char* n3 = nullptr,
                                const char* n4 = nullptr, const char* n5 = nullptr)
{
    const toolbox::StyleValue style(n1, n2, n3, n4, n5);
    return style.setValue(value);
}

} // namespace intern
} // namespace integration
} // namespace sdk
} // namespace vantrex
