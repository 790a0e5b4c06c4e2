#pragma once
// The engine style values that shape a text, under one style path: "Font",
// "SizeUnits", "Height", "FontFamily", "IsBold", "IsItalic". Built,
// submitted and re-addressed in that order.

#include <vxsdkpropertymanager/UIKernelStyleProperty.h>
#include <vxsdkpropertymanager/UIKernelStylePropsAbstract.h>

#include <vxtoolbox/StringList.h>

#include <memory>
#include <string>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT TextShapePropertiesGenerated : public UIKernelStylePropsAbstract {
public:
    TextShapePropertiesGenerated(bool modal, vantrex::toolbox::StringList path);
    // Takes the parent's modal flag; throws InvalidArgumentException for a
    // null parent.
    TextShapePropertiesGenerated(UIKernelStylePropsAbstract* const parent, vantrex::toolbox::StringList path);
    ~TextShapePropertiesGenerated() override;

protected:
    void submitProperties() override;
    void setOffset(int firstOffset, int secondOffset) override;

public:
    UIStylePropertyAbstract<Font_e>& getFont() const;
    UIStylePropertyAbstract<Units_e>& getSizeUnits() const;
    UIStylePropertyAbstract<double>& getHeight() const;
    UIStylePropertyAbstract<std::string>& getFamily() const;
    UIStylePropertyAbstract<bool>& getIsBold() const;
    UIStylePropertyAbstract<bool>& getIsItalic() const;

private:
    void build();

    std::unique_ptr<UIKernelStyleProperty<Font_e>> m_font;
    std::unique_ptr<UIKernelStyleProperty<Units_e>> m_sizeUnits;
    std::unique_ptr<UIKernelStyleProperty<double>> m_height;
    std::unique_ptr<UIKernelStyleProperty<std::string>> m_family;
    std::unique_ptr<UIKernelStyleProperty<bool>> m_isBold;
    std::unique_ptr<UIKernelStyleProperty<bool>> m_isItalic;
    vantrex::toolbox::StringList m_path;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
