#include <vxsdkpropertymanager/EffectsPropertiesGenerated.h>

#include "KernelPropertyFactory.h"
#include "StylePath.h"

#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

EffectsPropertiesGenerated::EffectsPropertiesGenerated(bool modal, vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modal, nullptr), m_path(std::move(path))
{
    build();
}

EffectsPropertiesGenerated::EffectsPropertiesGenerated(UIKernelStylePropsAbstract* const parent,
                                                       vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modalOf(parent), parent), m_path(std::move(path))
{
    build();
}

void EffectsPropertiesGenerated::build()
{
    const bool modal = isModal();
    m_lightingEffectKernel = makeSharedKernelProperty<LightingEffect_e>(modal, styleValueOf(m_path, "LightingEffect"));
    m_lightingEffect = m_lightingEffectKernel;
    m_surfaceTranslucency =
        std::make_unique<UIKernelStyleProperty<int>>(modal, styleValueOf(m_path, "SurfaceTranslucency"), -1, -1);
    m_useTranslucency =
        std::make_unique<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_path, "UseTranslucency"), -1, -1);
    m_useValueBlanking =
        std::make_unique<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_path, "UseValueBlanking"), -1, -1);
}

EffectsPropertiesGenerated::~EffectsPropertiesGenerated()
{
    m_surfaceTranslucency.reset();
    m_useTranslucency.reset();
    m_useValueBlanking.reset();
}

void EffectsPropertiesGenerated::submitProperties()
{
    submitKernelProperty(isModal(), *m_lightingEffectKernel);
    m_surfaceTranslucency->apply();
    m_useTranslucency->apply();
    m_useValueBlanking->apply();
}

void EffectsPropertiesGenerated::setOffset(int firstOffset, int secondOffset)
{
    m_lightingEffectKernel->setOffsets(firstOffset, secondOffset);
    m_surfaceTranslucency->setOffsets(firstOffset, secondOffset);
    m_useTranslucency->setOffsets(firstOffset, secondOffset);
    m_useValueBlanking->setOffsets(firstOffset, secondOffset);
}

boost::shared_ptr<vantrex::PropertyAbstract<LightingEffect_e>> EffectsPropertiesGenerated::lightingEffect() const
{
    return m_lightingEffect;
}

void EffectsPropertiesGenerated::setLightingEffect(boost::shared_ptr<vantrex::PropertyAbstract<LightingEffect_e>> property)
{
    m_lightingEffect = std::move(property);
}

UIStylePropertyAbstract<int>& EffectsPropertiesGenerated::getSurfaceTranslucency() const
{
    return *m_surfaceTranslucency;
}

UIStylePropertyAbstract<bool>& EffectsPropertiesGenerated::getUseTranslucency() const
{
    return *m_useTranslucency;
}

UIStylePropertyAbstract<bool>& EffectsPropertiesGenerated::getUseValueBlanking() const
{
    return *m_useValueBlanking;
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
