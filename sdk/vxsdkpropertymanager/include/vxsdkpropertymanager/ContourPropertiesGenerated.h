#pragma once
// The engine style values of one contour style, under one style path:
// "Show", "ContourType", "LineContourGroup", "FloodColoring", "Color",
// "LinePattern", "PatternLength", "LineThickness", "UseLightingEffect".
// Built, submitted and re-addressed in that order.

#include <vxsdkpropertymanager/UIKernelStyleProperty.h>
#include <vxsdkpropertymanager/UIKernelStylePropsAbstract.h>

#include <vxtoolbox/StringList.h>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT ContourPropertiesGenerated : public UIKernelStylePropsAbstract {
public:
    ContourPropertiesGenerated(bool modal, vantrex::toolbox::StringList path);
    // Takes the parent's modal flag; throws InvalidArgumentException for a
    // null parent.
    ContourPropertiesGenerated(UIKernelStylePropsAbstract* const parent, vantrex::toolbox::StringList path);
    ~ContourPropertiesGenerated() override;

protected:
    void submitProperties() override;
    void setOffset(int firstOffset, int secondOffset) override;

public:
    virtual UIStylePropertyAbstract<bool>& getShow() const;
    virtual UIStylePropertyAbstract<ContourType_e>& getContourType() const;
    virtual UIStylePropertyAbstract<int>& getLineContourGroup() const;
    virtual UIStylePropertyAbstract<ContourColoring_e>& getFloodColoring() const;
    virtual UIStylePropertyAbstract<int>& getColor() const;
    virtual UIStylePropertyAbstract<LinePattern_e>& getLinePattern() const;
    virtual UIStylePropertyAbstract<double>& getPatternLength() const;
    virtual UIStylePropertyAbstract<double>& getLineThickness() const;
    virtual UIStylePropertyAbstract<bool>& getUseLightingEffect() const;

private:
    void build();

    std::unique_ptr<UIKernelStyleProperty<bool>> m_show;
    std::unique_ptr<UIKernelStyleProperty<ContourType_e>> m_contourType;
    std::unique_ptr<UIKernelStyleProperty<int>> m_lineContourGroup;
    std::unique_ptr<UIKernelStyleProperty<ContourColoring_e>> m_floodColoring;
    std::unique_ptr<UIKernelStyleProperty<int>> m_color;
    std::unique_ptr<UIKernelStyleProperty<LinePattern_e>> m_linePattern;
    std::unique_ptr<UIKernelStyleProperty<double>> m_patternLength;
    std::unique_ptr<UIKernelStyleProperty<double>> m_lineThickness;
    std::unique_ptr<UIKernelStyleProperty<bool>> m_useLightingEffect;
    vantrex::toolbox::StringList m_path;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
