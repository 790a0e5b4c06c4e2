#include <vxsdkpropertymanager/TextShapePropertiesGenerated.h>

#include "StylePath.h"

#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

TextShapePropertiesGenerated::TextShapePropertiesGenerated(bool modal, vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modal, nullptr), m_path(std::move(path))
{
    build();
}

TextShapePropertiesGenerated::TextShapePropertiesGenerated(UIKernelStylePropsAbstract* const parent, vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modalOf(parent), parent), m_path(std::move(path))
{
    build();
}

void TextShapePropertiesGenerated::build()
{
    const bool modal = isModal();
    m_font = std::make_unique<UIKernelStyleProperty<Font_e>>(modal, styleValueOf(m_path, "Font"), -1, -1);
    m_sizeUnits = std::make_unique<UIKernelStyleProperty<Units_e>>(modal, styleValueOf(m_path, "SizeUnits"), -1, -1);
    m_height = std::make_unique<UIKernelStyleProperty<double>>(modal, styleValueOf(m_path, "Height"), -1, -1);
    m_family = std::make_unique<UIKernelStyleProperty<std::string>>(modal, styleValueOf(m_path, "FontFamily"), -1, -1);
    m_isBold = std::make_unique<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_path, "IsBold"), -1, -1);
    m_isItalic = std::make_unique<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_path, "IsItalic"), -1, -1);
}

TextShapePropertiesGenerated::~TextShapePropertiesGenerated()
{
    m_font.reset();
    m_sizeUnits.reset();
    m_height.reset();
    m_family.reset();
    m_isBold.reset();
    m_isItalic.reset();
}

void TextShapePropertiesGenerated::submitProperties()
{
    m_font->apply();
    m_sizeUnits->apply();
    m_height->apply();
    m_family->apply();
    m_isBold->apply();
    m_isItalic->apply();
}

void TextShapePropertiesGenerated::setOffset(int firstOffset, int secondOffset)
{
    m_font->setOffsets(firstOffset, secondOffset);
    m_sizeUnits->setOffsets(firstOffset, secondOffset);
    m_height->setOffsets(firstOffset, secondOffset);
    m_family->setOffsets(firstOffset, secondOffset);
    m_isBold->setOffsets(firstOffset, secondOffset);
    m_isItalic->setOffsets(firstOffset, secondOffset);
}

UIStylePropertyAbstract<Font_e>& TextShapePropertiesGenerated::getFont() const
{
    return *m_font;
}

UIStylePropertyAbstract<Units_e>& TextShapePropertiesGenerated::getSizeUnits() const
{
    return *m_sizeUnits;
}

UIStylePropertyAbstract<double>& TextShapePropertiesGenerated::getHeight() const
{
    return *m_height;
}

UIStylePropertyAbstract<std::string>& TextShapePropertiesGenerated::getFamily() const
{
    return *m_family;
}

UIStylePropertyAbstract<bool>& TextShapePropertiesGenerated::getIsBold() const
{
    return *m_isBold;
}

UIStylePropertyAbstract<bool>& TextShapePropertiesGenerated::getIsItalic() const
{
    return *m_isItalic;
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
