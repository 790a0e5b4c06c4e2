#pragma once
// The X, Y and Z components of one engine point or vector, under one style
// path: "X", "Y", "Z". Built, submitted and re-addressed in that order.

#include <vxsdkpropertymanager/UIKernelStyleProperty.h>
#include <vxsdkpropertymanager/UIKernelStylePropsAbstract.h>

#include <vxtoolbox/StringList.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT XYZPropertiesGenerated : public UIKernelStylePropsAbstract {
public:
    XYZPropertiesGenerated(bool modal, vantrex::toolbox::StringList path);
    // Takes the parent's modal flag; throws InvalidArgumentException for a
    // null parent.
    XYZPropertiesGenerated(UIKernelStylePropsAbstract* const parent, vantrex::toolbox::StringList path);
    ~XYZPropertiesGenerated() override;

protected:
    void submitProperties() override;
    void setOffset(int firstOffset, int secondOffset) override;

public:
    virtual UIStylePropertyAbstract<double>& getX() const;
    virtual UIStylePropertyAbstract<double>& getY() const;
    virtual UIStylePropertyAbstract<double>& getZ() const;

private:
    void build();

    std::unique_ptr<UIKernelStyleProperty<double>> m_x;
    std::unique_ptr<UIKernelStyleProperty<double>> m_y;
    std::unique_ptr<UIKernelStyleProperty<double>> m_z;
    vantrex::toolbox::StringList m_path;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
