#include <vxsdkpropertymanager/TextBoxPropertiesGenerated.h>

#include "KernelPropertyFactory.h"
#include "StylePath.h"

#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

TextBoxPropertiesGenerated::TextBoxPropertiesGenerated(bool modal, vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modal, nullptr), m_path(std::move(path))
{
    build();
}

TextBoxPropertiesGenerated::TextBoxPropertiesGenerated(UIKernelStylePropsAbstract* const parent,
                                                       vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modalOf(parent), parent), m_path(std::move(path))
{
    build();
}

void TextBoxPropertiesGenerated::build()
{
    const bool modal = isModal();
    m_boxTypeKernel = makeSharedKernelProperty<TextBox_e>(modal, styleValueOf(m_path, "BoxType"));
    m_boxType = m_boxTypeKernel;
    m_marginKernel = makeSharedKernelProperty<double>(modal, styleValueOf(m_path, "Margin"));
    m_margin = m_marginKernel;
    m_linethicknessKernel = makeSharedKernelProperty<double>(modal, styleValueOf(m_path, "LineThickness"));
    m_linethickness = m_linethicknessKernel;
    m_colorKernel = makeSharedKernelProperty<int>(modal, styleValueOf(m_path, "Color"));
    m_color = m_colorKernel;
    m_fillColorKernel = makeSharedKernelProperty<int>(modal, styleValueOf(m_path, "FillColor"));
    m_fillColor = m_fillColorKernel;
}

TextBoxPropertiesGenerated::~TextBoxPropertiesGenerated() = default;

void TextBoxPropertiesGenerated::submitProperties()
{
    const bool modal = isModal();
    submitKernelProperty(modal, *m_boxTypeKernel);
    submitKernelProperty(modal, *m_marginKernel);
    submitKernelProperty(modal, *m_linethicknessKernel);
    submitKernelProperty(modal, *m_colorKernel);
    submitKernelProperty(modal, *m_fillColorKernel);
}

void TextBoxPropertiesGenerated::setOffset(int firstOffset, int secondOffset)
{
    m_boxTypeKernel->setOffsets(firstOffset, secondOffset);
    m_marginKernel->setOffsets(firstOffset, secondOffset);
    m_linethicknessKernel->setOffsets(firstOffset, secondOffset);
    m_colorKernel->setOffsets(firstOffset, secondOffset);
    m_fillColorKernel->setOffsets(firstOffset, secondOffset);
}

boost::shared_ptr<vantrex::PropertyAbstract<TextBox_e>> TextBoxPropertiesGenerated::boxType() const
{
    return m_boxType;
}

void TextBoxPropertiesGenerated::setBoxType(boost::shared_ptr<vantrex::PropertyAbstract<TextBox_e>> property)
{
    m_boxType = std::move(property);
}

boost::shared_ptr<vantrex::PropertyAbstract<double>> TextBoxPropertiesGenerated::margin() const
{
    return m_margin;
}

void TextBoxPropertiesGenerated::setMargin(boost::shared_ptr<vantrex::PropertyAbstract<double>> property)
{
    m_margin = std::move(property);
}

boost::shared_ptr<vantrex::PropertyAbstract<double>> TextBoxPropertiesGenerated::linethickness() const
{
    return m_linethickness;
}

void TextBoxPropertiesGenerated::setLinethickness(boost::shared_ptr<vantrex::PropertyAbstract<double>> property)
{
    m_linethickness = std::move(property);
}

boost::shared_ptr<vantrex::PropertyAbstract<int>> TextBoxPropertiesGenerated::color() const
{
    return m_color;
}

void TextBoxPropertiesGenerated::setColor(boost::shared_ptr<vantrex::PropertyAbstract<int>> property)
{
    m_color = std::move(property);
}

boost::shared_ptr<vantrex::PropertyAbstract<int>> TextBoxPropertiesGenerated::fillColor() const
{
    return m_fillColor;
}

void TextBoxPropertiesGenerated::setFillColor(boost::shared_ptr<vantrex::PropertyAbstract<int>> property)
{
    m_fillColor = std::move(property);
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
