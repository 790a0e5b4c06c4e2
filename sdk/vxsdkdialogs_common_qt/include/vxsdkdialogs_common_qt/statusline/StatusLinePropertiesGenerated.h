#pragma once
// The engine style values that decide which parts of the status line show:
// "Interface" "ShowStatusLine", "ShowContinuousStatus" and "ShowCoordinates"
// (each after the path prefix).

#include <vxsdkdialogs_common_qt/vxsdkdialogs_common_qt_export.h>

#include <vxsdkpropertymanager/UIKernelStyleProperty.h>
#include <vxsdkpropertymanager/UIKernelStylePropsAbstract.h>

#include <vxtoolbox/StringList.h>

#include <boost/shared_ptr.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKDIALOGS_COMMON_QT_EXPORT StatusLinePropertiesGenerated : public UIKernelStylePropsAbstract {
public:
    using BoolPropertyPtr = boost::shared_ptr<UIStylePropertyAbstract<bool>>;

    // Not modal, without a parent.
    explicit StatusLinePropertiesGenerated(vantrex::toolbox::StringList prefix);
    // Modal when the parent is; throws InvalidArgumentException for a null
    // parent.
    StatusLinePropertiesGenerated(UIKernelStylePropsAbstract* parent, vantrex::toolbox::StringList prefix);
    ~StatusLinePropertiesGenerated() override;

protected:
    void submitProperties() override;
    void setOffset(int firstOffset, int secondOffset) override;

public:
    virtual BoolPropertyPtr getShowStatusLine() const;
    virtual void setShowStatusLine(BoolPropertyPtr property);
    virtual BoolPropertyPtr getShowContinuousStatus() const;
    virtual void setShowContinuousStatus(BoolPropertyPtr property);
    virtual BoolPropertyPtr getShowCoordinates() const;
    virtual void setShowCoordinates(BoolPropertyPtr property);

private:
    void build();

    boost::shared_ptr<UIKernelStyleProperty<bool>> m_showStatusLine;
    BoolPropertyPtr m_showStatusLineUI;
    boost::shared_ptr<UIKernelStyleProperty<bool>> m_showContinuousStatus;
    BoolPropertyPtr m_showContinuousStatusUI;
    boost::shared_ptr<UIKernelStyleProperty<bool>> m_showCoordinates;
    BoolPropertyPtr m_showCoordinatesUI;
    vantrex::toolbox::StringList m_prefix;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
