#pragma once
// The engine style values of one shade style, under one style path: "Show",
// "Color", "UseLightingEffect". Built, submitted and re-addressed in that
// order.

#include <vxsdkpropertymanager/UIKernelStyleProperty.h>
#include <vxsdkpropertymanager/UIKernelStylePropsAbstract.h>

#include <vxtoolbox/StringList.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT ShadePropertiesGenerated : public UIKernelStylePropsAbstract {
public:
    ShadePropertiesGenerated(bool modal, vantrex::toolbox::StringList path);
    // Takes the parent's modal flag; throws InvalidArgumentException for a
    // null parent.
    ShadePropertiesGenerated(UIKernelStylePropsAbstract* const parent, vantrex::toolbox::StringList path);
    ~ShadePropertiesGenerated() override;

protected:
    void submitProperties() override;
    void setOffset(int firstOffset, int secondOffset) override;

public:
    virtual UIStylePropertyAbstract<bool>& getShow() const;
    virtual UIStylePropertyAbstract<int>& getColor() const;
    virtual UIStylePropertyAbstract<bool>& getUseLightingEffect() const;

private:
    void build();

    std::unique_ptr<UIKernelStyleProperty<bool>> m_show;
    std::unique_ptr<UIKernelStyleProperty<int>> m_color;
    std::unique_ptr<UIKernelStyleProperty<bool>> m_useLightingEffect;
    vantrex::toolbox::StringList m_path;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
