#pragma once
// The source of the slices of one slice group: the engine style value
// "SliceAttributes", "SliceSource" at the given slice-group offset.
//
// Built for the slice group the engine's interface shows, for the first
// time, it chooses a source that suits the data: 1 (volume zones) when the
// plot holds volume zones and the slice layer is off, 0 when it holds
// surface zones only. Changing the source away from 1 remembers the slices'
// edge-layer setting for the slice group shown and switches the edge layer
// on; changing it back to 1 restores the remembered setting.

#include <vxsdkproperty/SmartDefaultPropertyDecoratorAbstract.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace common {
namespace property {

class VXSDKPROPERTY_EXPORT SliceSourceProperty : public SmartDefaultPropertyDecoratorAbstract<SliceSource_e> {
public:
    using SmartDefaultPropertyDecoratorAbstract<SliceSource_e>::operator=;

    // May throw InvalidPropertyValueException when the engine refuses the
    // smart default.
    explicit SliceSourceProperty(long long offset);
    ~SliceSourceProperty() override;

private:
    SliceSourceProperty(long long offset, const std::string& flagName);
    SliceSource_e smartDefault() const override;

    std::unique_ptr<vantrex::PropertyAbstract<bool>> m_sliceLayerShown;
};

} // namespace property
} // namespace common
} // namespace sdk
} // namespace vantrex
