#pragma once
// The stream type new 3D streamtraces get: the engine style value
// "FrameSetup", "Default3DStreamtrace", "StreamType". Built for the first
// time, it chooses a type that suits the plot: in a 3D Cartesian frame a
// volume type (2 unless it holds 3 or 4 already) when volume streamtraces
// can be plotted, else 0.

#include <vxsdkproperty/SmartDefaultPropertyDecoratorAbstract.h>

namespace vantrex {
namespace sdk {
namespace common {
namespace property {

class VXSDKPROPERTY_EXPORT Streamtrace3DTypeProperty : public SmartDefaultPropertyDecoratorAbstract<Streamtrace_e> {
public:
    using SmartDefaultPropertyDecoratorAbstract<Streamtrace_e>::operator=;

    // May throw InvalidPropertyValueException when the engine refuses the
    // smart default.
    Streamtrace3DTypeProperty();
    ~Streamtrace3DTypeProperty() override;

private:
    Streamtrace_e smartDefault() const override;
};

} // namespace property
} // namespace common
} // namespace sdk
} // namespace vantrex
