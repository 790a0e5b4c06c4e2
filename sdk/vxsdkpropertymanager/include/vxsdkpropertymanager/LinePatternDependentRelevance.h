#pragma once
// Relevant while a line pattern other than the solid one (value 0) is
// chosen. Announces every change of the watched pattern.

#include <vxsdkpropertymanager/PropertyDependentRelevance.h>

#include <vxsdkbase/VexTypes.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

extern template class PropertyDependentRelevanceAbstract<LinePattern_e>;

class VXSDKPROPERTYMANAGER_EXPORT LinePatternDependentRelevance
    : public virtual PropertyDependentRelevanceAbstract<LinePattern_e>
    , public virtual RelevanceInterface {
public:
    // Shares ownership of the watched property.
    explicit LinePatternDependentRelevance(boost::shared_ptr<const vantrex::PropertyAbstract<LinePattern_e>> property);
    ~LinePatternDependentRelevance() override;

protected:
    bool isRelevantValue(const LinePattern_e& pattern) const override;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
