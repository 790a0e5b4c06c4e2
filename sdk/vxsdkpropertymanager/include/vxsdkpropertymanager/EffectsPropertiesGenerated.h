#pragma once
// The lighting effects of one surface, under one style path:
// "LightingEffect" (a plain engine-bound property, shared with the caller,
// whose handed-out reference can be replaced), then "SurfaceTranslucency",
// "UseTranslucency" and "UseValueBlanking" (UI engine-bound properties).
// Built, submitted and re-addressed in that order.

#include <vxsdkpropertymanager/UIKernelStyleProperty.h>
#include <vxsdkpropertymanager/UIKernelStylePropsAbstract.h>

#include <vxtoolbox/StringList.h>

#include <boost/shared_ptr.hpp>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT EffectsPropertiesGenerated : public UIKernelStylePropsAbstract {
public:
    EffectsPropertiesGenerated(bool modal, vantrex::toolbox::StringList path);
    // Takes the parent's modal flag; throws InvalidArgumentException for a
    // null parent.
    EffectsPropertiesGenerated(UIKernelStylePropsAbstract* const parent, vantrex::toolbox::StringList path);
    ~EffectsPropertiesGenerated() override;

protected:
    void submitProperties() override;
    void setOffset(int firstOffset, int secondOffset) override;

public:
    // The reference handed out; the caller shares the property.
    virtual boost::shared_ptr<vantrex::PropertyAbstract<LightingEffect_e>> lightingEffect() const;
    // Replaces only what lightingEffect hands out: submit and setOffset keep
    // acting on the engine-bound property built by the set.
    virtual void setLightingEffect(boost::shared_ptr<vantrex::PropertyAbstract<LightingEffect_e>> property);
    virtual UIStylePropertyAbstract<int>& getSurfaceTranslucency() const;
    virtual UIStylePropertyAbstract<bool>& getUseTranslucency() const;
    virtual UIStylePropertyAbstract<bool>& getUseValueBlanking() const;

private:
    void build();

    boost::shared_ptr<vantrex::sdk::styleprops::KernelPropertyAbstract<LightingEffect_e>> m_lightingEffectKernel;
    boost::shared_ptr<vantrex::PropertyAbstract<LightingEffect_e>> m_lightingEffect;
    std::unique_ptr<UIKernelStyleProperty<int>> m_surfaceTranslucency;
    std::unique_ptr<UIKernelStyleProperty<bool>> m_useTranslucency;
    std::unique_ptr<UIKernelStyleProperty<bool>> m_useValueBlanking;
    vantrex::toolbox::StringList m_path;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
