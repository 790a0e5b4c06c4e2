#pragma once
// A style value addressed in one given frame instead of the current frame:
// every low-level get and set carries the frame's unique id to the engine as
// the argument "UniqueID". The id is passed as given; an id that names no
// frame is answered by the engine's refusal code.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <styleprops/CheckedStyleValue.h>

namespace vantrex {
namespace toolbox {

class VXSDKPROPERTYMANAGER_EXPORT FrameStyleValue : public CheckedStyleValue {
public:
    // The path as up to seven names; trailing names may be null.
    FrameStyleValue(long long frameID, const char* name1, const char* name2 = nullptr, const char* name3 = nullptr,
                    const char* name4 = nullptr, const char* name5 = nullptr, const char* name6 = nullptr,
                    const char* name7 = nullptr);
    FrameStyleValue(long long frameID, const StringList& path);
    FrameStyleValue(long long frameID, const StyleValue& other);
    ~FrameStyleValue() override;

protected:
    // Append "UniqueID" to the given list (in place), then ask the engine.
    SetValueReturnCode_e styleSetLowLevel(const ArgList& list) const override;
    GetValueReturnCode_e styleGetLowLevel(const ArgList& list) const override;

private:
    long long m_frameID;
};

} // namespace toolbox
} // namespace vantrex
