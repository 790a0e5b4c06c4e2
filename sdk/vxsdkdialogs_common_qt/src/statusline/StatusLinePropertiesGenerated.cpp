#include <vxsdkdialogs_common_qt/statusline/StatusLinePropertiesGenerated.h>

#include <vxtoolbox/StyleValue.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

namespace {

vantrex::toolbox::StyleValue styleValueOf(const vantrex::toolbox::StringList& prefix, const char* name)
{
    vantrex::toolbox::StringList path(prefix);
    path.append(vantrex::toolbox::StringList("Interface", name, nullptr));
    return vantrex::toolbox::StyleValue(path);
}

} // namespace

StatusLinePropertiesGenerated::StatusLinePropertiesGenerated(vantrex::toolbox::StringList prefix)
    : UIKernelStylePropsAbstract(false, nullptr), m_prefix(std::move(prefix))
{
    build();
}

StatusLinePropertiesGenerated::StatusLinePropertiesGenerated(UIKernelStylePropsAbstract* parent,
                                                             vantrex::toolbox::StringList prefix)
    : UIKernelStylePropsAbstract(modalOf(parent), parent), m_prefix(std::move(prefix))
{
    build();
}

StatusLinePropertiesGenerated::~StatusLinePropertiesGenerated() = default;

void StatusLinePropertiesGenerated::build()
{
    const bool modal = isModal();
    m_showStatusLine =
        boost::make_shared<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_prefix, "ShowStatusLine"), -1, -1);
    m_showStatusLineUI = m_showStatusLine;
    m_showContinuousStatus =
        boost::make_shared<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_prefix, "ShowContinuousStatus"), -1, -1);
    m_showContinuousStatusUI = m_showContinuousStatus;
    m_showCoordinates =
        boost::make_shared<UIKernelStyleProperty<bool>>(modal, styleValueOf(m_prefix, "ShowCoordinates"), -1, -1);
    m_showCoordinatesUI = m_showCoordinates;
}

void StatusLinePropertiesGenerated::submitProperties()
{
    m_showStatusLine->apply();
    m_showContinuousStatus->apply();
    m_showCoordinates->apply();
}

void StatusLinePropertiesGenerated::setOffset(int firstOffset, int secondOffset)
{
    m_showStatusLine->setOffsets(firstOffset, secondOffset);
    m_showContinuousStatus->setOffsets(firstOffset, secondOffset);
    m_showCoordinates->setOffsets(firstOffset, secondOffset);
}

StatusLinePropertiesGenerated::BoolPropertyPtr StatusLinePropertiesGenerated::getShowStatusLine() const
{
    return m_showStatusLineUI;
}
void StatusLinePropertiesGenerated::setShowStatusLine(BoolPropertyPtr property)
{
    m_showStatusLineUI = std::move(property);
}
StatusLinePropertiesGenerated::BoolPropertyPtr StatusLinePropertiesGenerated::getShowContinuousStatus() const
{
    return m_showContinuousStatusUI;
}
void StatusLinePropertiesGenerated::setShowContinuousStatus(BoolPropertyPtr property)
{
    m_showContinuousStatusUI = std::move(property);
}
StatusLinePropertiesGenerated::BoolPropertyPtr StatusLinePropertiesGenerated::getShowCoordinates() const
{
    return m_showCoordinatesUI;
}
void StatusLinePropertiesGenerated::setShowCoordinates(BoolPropertyPtr property)
{
    m_showCoordinatesUI = std::move(property);
}

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
