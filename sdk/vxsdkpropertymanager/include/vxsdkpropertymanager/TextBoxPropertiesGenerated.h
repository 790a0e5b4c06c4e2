#pragma once
// The engine style values of a text box, under one style path: "BoxType",
// "Margin", "LineThickness", "Color", "FillColor". Each is a plain
// engine-bound property shared with the caller; a setter replaces only the
// reference its accessor hands out, while submit and setOffset keep acting
// on the property the set built. Built, submitted and re-addressed in that
// order.

#include <vxsdkpropertymanager/KernelPropertyInstances.h>
#include <vxsdkpropertymanager/UIKernelStylePropsAbstract.h>

#include <vxtoolbox/StringList.h>

#include <boost/shared_ptr.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT TextBoxPropertiesGenerated : public UIKernelStylePropsAbstract {
public:
    TextBoxPropertiesGenerated(bool modal, vantrex::toolbox::StringList path);
    // Takes the parent's modal flag; throws InvalidArgumentException for a
    // null parent.
    TextBoxPropertiesGenerated(UIKernelStylePropsAbstract* const parent, vantrex::toolbox::StringList path);
    ~TextBoxPropertiesGenerated() override;

protected:
    void submitProperties() override;
    void setOffset(int firstOffset, int secondOffset) override;

public:
    virtual boost::shared_ptr<vantrex::PropertyAbstract<TextBox_e>> boxType() const;
    virtual void setBoxType(boost::shared_ptr<vantrex::PropertyAbstract<TextBox_e>> property);
    virtual boost::shared_ptr<vantrex::PropertyAbstract<double>> margin() const;
    virtual void setMargin(boost::shared_ptr<vantrex::PropertyAbstract<double>> property);
    virtual boost::shared_ptr<vantrex::PropertyAbstract<double>> linethickness() const;
    virtual void setLinethickness(boost::shared_ptr<vantrex::PropertyAbstract<double>> property);
    virtual boost::shared_ptr<vantrex::PropertyAbstract<int>> color() const;
    virtual void setColor(boost::shared_ptr<vantrex::PropertyAbstract<int>> property);
    virtual boost::shared_ptr<vantrex::PropertyAbstract<int>> fillColor() const;
    virtual void setFillColor(boost::shared_ptr<vantrex::PropertyAbstract<int>> property);

private:
    void build();

    boost::shared_ptr<vantrex::sdk::styleprops::KernelPropertyAbstract<TextBox_e>> m_boxTypeKernel;
    boost::shared_ptr<vantrex::PropertyAbstract<TextBox_e>> m_boxType;
    boost::shared_ptr<vantrex::sdk::styleprops::KernelPropertyAbstract<double>> m_marginKernel;
    boost::shared_ptr<vantrex::PropertyAbstract<double>> m_margin;
    boost::shared_ptr<vantrex::sdk::styleprops::KernelPropertyAbstract<double>> m_linethicknessKernel;
    boost::shared_ptr<vantrex::PropertyAbstract<double>> m_linethickness;
    boost::shared_ptr<vantrex::sdk::styleprops::KernelPropertyAbstract<int>> m_colorKernel;
    boost::shared_ptr<vantrex::PropertyAbstract<int>> m_color;
    boost::shared_ptr<vantrex::sdk::styleprops::KernelPropertyAbstract<int>> m_fillColorKernel;
    boost::shared_ptr<vantrex::PropertyAbstract<int>> m_fillColor;
    vantrex::toolbox::StringList m_path;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
