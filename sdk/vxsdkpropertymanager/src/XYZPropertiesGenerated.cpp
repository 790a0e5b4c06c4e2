#include <vxsdkpropertymanager/XYZPropertiesGenerated.h>

#include "StylePath.h"

#include <utility>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

XYZPropertiesGenerated::XYZPropertiesGenerated(bool modal, vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modal, nullptr), m_path(std::move(path))
{
    build();
}

XYZPropertiesGenerated::XYZPropertiesGenerated(UIKernelStylePropsAbstract* const parent, vantrex::toolbox::StringList path)
    : UIKernelStylePropsAbstract(modalOf(parent), parent), m_path(std::move(path))
{
    build();
}

void XYZPropertiesGenerated::build()
{
    const bool modal = isModal();
    m_x = std::make_unique<UIKernelStyleProperty<double>>(modal, styleValueOf(m_path, "X"), -1, -1);
    m_y = std::make_unique<UIKernelStyleProperty<double>>(modal, styleValueOf(m_path, "Y"), -1, -1);
    m_z = std::make_unique<UIKernelStyleProperty<double>>(modal, styleValueOf(m_path, "Z"), -1, -1);
}

XYZPropertiesGenerated::~XYZPropertiesGenerated()
{
    m_x.reset();
    m_y.reset();
    m_z.reset();
}

void XYZPropertiesGenerated::submitProperties()
{
    m_x->apply();
    m_y->apply();
    m_z->apply();
}

void XYZPropertiesGenerated::setOffset(int firstOffset, int secondOffset)
{
    m_x->setOffsets(firstOffset, secondOffset);
    m_y->setOffsets(firstOffset, secondOffset);
    m_z->setOffsets(firstOffset, secondOffset);
}

UIStylePropertyAbstract<double>& XYZPropertiesGenerated::getX() const
{
    return *m_x;
}

UIStylePropertyAbstract<double>& XYZPropertiesGenerated::getY() const
{
    return *m_y;
}

UIStylePropertyAbstract<double>& XYZPropertiesGenerated::getZ() const
{
    return *m_z;
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
