#include <vxsdkproperty/SliceSourceProperty.h>

#include <vxsdkpropertymanager/KernelProperty.h>

#include <vxsdkcommon/AppLock.h>

#include <vxtoolbox/StringList.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/make_shared.hpp>

#include <string>

namespace vantrex {
namespace sdk {
namespace common {
namespace property {

namespace {

const SliceSource_e kVolumeZones = static_cast<SliceSource_e>(1);
const SliceSource_e kSurfaceZones = static_cast<SliceSource_e>(0);

// The name followed by "_SliceGroup" and the slice group the interface shows.
std::string sliceGroupKey(const std::string& name)
{
    return name + "_SliceGroup" + std::to_string(static_cast<long long>(VexAppUISliceGroupGet()) + 1);
}

vantrex::toolbox::StyleValue styleValue(const vantrex::toolbox::StringList& path)
{
    return vantrex::toolbox::StyleValue(path);
}

// Remembers the slices' edge layer while the source is not volume zones.
class AuxDataSliceSourcePropertyDecorator : public vantrex::PropertyDecoratorAbstract<SliceSource_e> {
public:
    AuxDataSliceSourcePropertyDecorator(boost::shared_ptr<vantrex::PropertyAbstract<SliceSource_e>> decorated,
                                        long long offset)
        : vantrex::PropertyDecoratorAbstract<SliceSource_e>(std::move(decorated))
        , m_edgeLayerShown(boost::make_shared<styleprops::KernelProperty<bool>>(
              styleValue(vantrex::toolbox::StringList("SliceAttributes", "EdgeLayer", "Show", nullptr)), offset))
        , m_edgeKeyStem("Internal.VolumeSliceUsesEdge")
    {
    }

    ~AuxDataSliceSourcePropertyDecorator() override = default;

private:
    void storeValue(const SliceSource_e& source) override
    {
        vantrex::sdk::UndoState undo(UndoStateCategory_MultiValueWrite, false, true,
                                     vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress);
        vantrex::toolbox::AuxData auxData(AuxDataLocation_Frame, 1);
        const SliceSource_e current = decoratedProperty().value();
        if (vantrex::sameValue(current, kVolumeZones)) {
            auxData.set(sliceGroupKey(m_edgeKeyStem), m_edgeLayerShown->value(), false);
            m_edgeLayerShown->setValue(true);
        } else if (vantrex::sameValue(source, kVolumeZones)) {
            LgIndex_t index = 0;
            bool remembered = false;
            if (auxData.findItemByName(sliceGroupKey(m_edgeKeyStem), &index) &&
                auxData.getItemAsBoolean(index, &remembered))
                m_edgeLayerShown->setValue(remembered);
        }
        decoratedProperty().setValue(source);
    }

    SliceSource_e retrieveValue() const override { return decoratedProperty().value(); }

    boost::shared_ptr<vantrex::PropertyAbstract<bool>> m_edgeLayerShown;
    const std::string m_edgeKeyStem;
};

boost::shared_ptr<vantrex::PropertyAbstract<SliceSource_e>> makeLayers(long long offset)
{
    auto engineValue = boost::make_shared<styleprops::KernelProperty<SliceSource_e>>(
        styleValue(vantrex::toolbox::StringList("SliceAttributes", "SliceSource", nullptr)), offset);
    return boost::make_shared<AuxDataSliceSourcePropertyDecorator>(engineValue, offset);
}

} // namespace

SliceSourceProperty::SliceSourceProperty(long long offset)
    : SliceSourceProperty(offset, sliceGroupKey("SliceSourceWasSetOnInteractivePlacement"))
{
}

SliceSourceProperty::SliceSourceProperty(long long offset, const std::string& flagName)
    : SmartDefaultPropertyDecoratorAbstract<SliceSource_e>(makeLayers(offset), AuxDataLocation_Frame, flagName)
    , m_sliceLayerShown(std::make_unique<styleprops::KernelProperty<bool>>(
          styleValue(vantrex::toolbox::StringList("SliceLayers", "Show", nullptr)), -1))
{
    initialize();
}

SliceSourceProperty::~SliceSourceProperty() = default;

SliceSource_e SliceSourceProperty::smartDefault() const
{
    const SliceSource_e current = decoratedProperty().value();
    if (!VexUtilDataSetIsAvailable())
        return current;
    if (m_sliceLayerShown->value())
        return current;
    if (VexUtilQueryPlotContainsSurfaceZones() || VexUtilQueryPlotContainsVolumeZones())
        return VexUtilQueryPlotContainsVolumeZones() ? kVolumeZones : kSurfaceZones;
    return current;
}

} // namespace property
} // namespace common
} // namespace sdk
} // namespace vantrex
