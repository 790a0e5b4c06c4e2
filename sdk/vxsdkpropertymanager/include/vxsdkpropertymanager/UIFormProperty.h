#pragma once
// The UI property that stands for one form of a group: widgets bound to it
// show or hide the form through its visibility. A new form is hidden.

#include <vxsdkpropertymanager/UIProperty.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class UIFormPropertyGroup;

class VXSDKPROPERTYMANAGER_EXPORT UIFormProperty : public virtual UIProperty {
public:
    explicit UIFormProperty(UIFormPropertyGroup& group);
    ~UIFormProperty() override;

    // Showing the form hides the other forms of the group. Once the group is
    // gone, the form's visibility is set directly.
    void setVisible(bool visible);

private:
    friend class UIFormPropertyGroup;

    UIFormPropertyGroup* m_group;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
