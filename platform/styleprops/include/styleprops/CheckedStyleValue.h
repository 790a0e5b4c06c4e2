#pragma once
// The style value every engine-bound property reads and writes through.
//
// A write is checked against the style schema (value type, range, allowed
// enumerators, object offset) before anything is stored; the check is the
// engine's own, made inside the engine's style set, so that there is one
// schema and one wording of its refusals. A refused write answers a set code
// of 2 or more, stores nothing and leaves the engine's text for
// VexUtilStyleGetLastErrorString; code 15 means accepted but not settled.

#include <styleprops/styleprops_export.h>

#include <vxtoolbox/StyleValue.h>

namespace vantrex {
namespace toolbox {

class STYLEPROPS_EXPORT CheckedStyleValue : public StyleValue {
public:
    CheckedStyleValue(const StyleValue& other);
    explicit CheckedStyleValue(const StringList& path);
    explicit CheckedStyleValue(const char* name1, const char* name2 = nullptr, const char* name3 = nullptr,
                      const char* name4 = nullptr, const char* name5 = nullptr, const char* name6 = nullptr,
                      const char* name7 = nullptr);
    CheckedStyleValue(const CheckedStyleValue&) = default;
    CheckedStyleValue& operator=(const CheckedStyleValue&) = default;
    ~CheckedStyleValue() override;

    SetValueReturnCode_e styleSetLowLevel(const ArgList& list) const override;
    GetValueReturnCode_e styleGetLowLevel(const ArgList& list) const override;
};

} // namespace toolbox
} // namespace vantrex
