#include <vxsdkpropertymanager/ContourPropertiesGenerated.h>

#include "StylePath.h"

#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

ContourPropertiesGenerated::ContourPropertiesGenerated(bool modal, vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modal, nullptr), m_path(std::move(path))
{
    build();
}

ContourPropertiesGenerated::ContourPropertiesGenerated(UIKernelStylePropsAbstract* const parent,
                                                       vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modalOf(parent), parent), m_path(std::move(path))
{
    build();
}

void ContourPropertiesGenerated::build()
{
    const bool modal = isModal();
    m_show = std::make_unique<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_path, "Show"), -1, -1);
    m_contourType =
        std::make_unique<UIKernelStyleProperty<ContourType_e>>(modal, styleValueOf(m_path, "ContourType"), -1, -1);
    m_lineContourGroup =
        std::make_unique<UIKernelStyleProperty<int>>(modal, styleValueOf(m_path, "LineContourGroup"), -1, -1);
    m_floodColoring = std::make_unique<UIKernelStyleProperty<ContourColoring_e>>(
        modal, styleValueOf(m_path, "FloodColoring"), -1, -1);
    m_color = std::make_unique<UIKernelStyleProperty<int>>(modal, styleValueOf(m_path, "Color"), -1, -1);
    m_linePattern =
        std::make_unique<UIKernelStyleProperty<LinePattern_e>>(modal, styleValueOf(m_path, "LinePattern"), -1, -1);
    m_patternLength =
        std::make_unique<UIKernelStyleProperty<double>>(modal, styleValueOf(m_path, "PatternLength"), -1, -1);
    m_lineThickness =
        std::make_unique<UIKernelStyleProperty<double>>(modal, styleValueOf(m_path, "LineThickness"), -1, -1);
    m_useLightingEffect =
        std::make_unique<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_path, "UseLightingEffect"), -1, -1);
}

ContourPropertiesGenerated::~ContourPropertiesGenerated()
{
    m_show.reset();
    m_contourType.reset();
    m_lineContourGroup.reset();
    m_floodColoring.reset();
    m_color.reset();
    m_linePattern.reset();
    m_patternLength.reset();
    m_lineThickness.reset();
    m_useLightingEffect.reset();
}

void ContourPropertiesGenerated::submitProperties()
{
    m_show->apply();
    m_contourType->apply();
    m_lineContourGroup->apply();
    m_floodColoring->apply();
    m_color->apply();
    m_linePattern->apply();
    m_patternLength->apply();
    m_lineThickness->apply();
    m_useLightingEffect->apply();
}

void ContourPropertiesGenerated::setOffset(int firstOffset, int secondOffset)
{
    m_show->setOffsets(firstOffset, secondOffset);
    m_contourType->setOffsets(firstOffset, secondOffset);
    m_lineContourGroup->setOffsets(firstOffset, secondOffset);
    m_floodColoring->setOffsets(firstOffset, secondOffset);
    m_color->setOffsets(firstOffset, secondOffset);
    m_linePattern->setOffsets(firstOffset, secondOffset);
    m_patternLength->setOffsets(firstOffset, secondOffset);
    m_lineThickness->setOffsets(firstOffset, secondOffset);
    m_useLightingEffect->setOffsets(firstOffset, secondOffset);
}

UIStylePropertyAbstract<bool>& ContourPropertiesGenerated::getShow() const { return *m_show; }
UIStylePropertyAbstract<ContourType_e>& ContourPropertiesGenerated::getContourType() const { return *m_contourType; }
UIStylePropertyAbstract<int>& ContourPropertiesGenerated::getLineContourGroup() const { return *m_lineContourGroup; }
UIStylePropertyAbstract<ContourColoring_e>& ContourPropertiesGenerated::getFloodColoring() const
{
    return *m_floodColoring;
}
UIStylePropertyAbstract<int>& ContourPropertiesGenerated::getColor() const { return *m_color; }
UIStylePropertyAbstract<LinePattern_e>& ContourPropertiesGenerated::getLinePattern() const { return *m_linePattern; }
UIStylePropertyAbstract<double>& ContourPropertiesGenerated::getPatternLength() const { return *m_patternLength; }
UIStylePropertyAbstract<double>& ContourPropertiesGenerated::getLineThickness() const { return *m_lineThickness; }
UIStylePropertyAbstract<bool>& ContourPropertiesGenerated::getUseLightingEffect() const
{
    return *m_useLightingEffect;
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
