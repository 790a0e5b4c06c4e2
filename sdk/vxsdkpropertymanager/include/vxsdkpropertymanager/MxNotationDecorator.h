#pragma once
// Presents a whole-number index as text in Mx notation: 0 reads "Mx", a
// negative index counts back from the maximum ("Mx-3"), a positive one reads
// as its digits. A text is accepted in the same forms, in either case and
// with blanks around its parts; anything else is refused with "Invalid
// integer value." before the index is touched.

#include <vxsdkpropertymanager/vxsdkpropertymanager_export.h>

#include <property/PropertyDecoratorAbstract.h>

#include <boost/shared_ptr.hpp>

#include <string>

namespace vantrex {

// Built and exported by this library.
extern template class PropertyAbstract<std::string>;
extern template class PropertyDecoratorAbstract<std::string>;

namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT MxNotationDecorator : public virtual vantrex::PropertyDecoratorAbstract<std::string> {
public:
    using vantrex::PropertyDecoratorAbstract<std::string>::operator=;

    // Shares the index property.
    explicit MxNotationDecorator(boost::shared_ptr<vantrex::PropertyAbstract<long long>> index);
    ~MxNotationDecorator() override;

private:
    void storeValue(const std::string& text) override;
    std::string retrieveValue() const override;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
