#include <vxsdkpropertymanager/ShadePropertiesGenerated.h>

#include "StylePath.h"

#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

ShadePropertiesGenerated::ShadePropertiesGenerated(bool modal, vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modal, nullptr), m_path(std::move(path))
{
    build();
}

ShadePropertiesGenerated::ShadePropertiesGenerated(UIKernelStylePropsAbstract* const parent, vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modalOf(parent), parent), m_path(std::move(path))
{
    build();
}

void ShadePropertiesGenerated::build()
{
    const bool modal = isModal();
    m_show = std::make_unique<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_path, "Show"), -1, -1);
    m_color = std::make_unique<UIKernelStyleProperty<int>>(modal, styleValueOf(m_path, "Color"), -1, -1);
    m_useLightingEffect = std::make_unique<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_path, "UseLightingEffect"), -1, -1);
}

ShadePropertiesGenerated::~ShadePropertiesGenerated()
{
    m_show.reset();
    m_color.reset();
    m_useLightingEffect.reset();
}

void ShadePropertiesGenerated::submitProperties()
{
    m_show->apply();
    m_color->apply();
    m_useLightingEffect->apply();
}

void ShadePropertiesGenerated::setOffset(int firstOffset, int secondOffset)
{
    m_show->setOffsets(firstOffset, secondOffset);
    m_color->setOffsets(firstOffset, secondOffset);
    m_useLightingEffect->setOffsets(firstOffset, secondOffset);
}

UIStylePropertyAbstract<bool>& ShadePropertiesGenerated::getShow() const
{
    return *m_show;
}

UIStylePropertyAbstract<int>& ShadePropertiesGenerated::getColor() const
{
    return *m_color;
}

UIStylePropertyAbstract<bool>& ShadePropertiesGenerated::getUseLightingEffect() const
{
    return *m_useLightingEffect;
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
