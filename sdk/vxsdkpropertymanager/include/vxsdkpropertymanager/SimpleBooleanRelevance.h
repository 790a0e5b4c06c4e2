#pragma once
// A relevance with a fixed answer; it never announces a change.

#include <vxsdkpropertymanager/RelevanceInterface.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT SimpleBooleanRelevance : public virtual RelevanceInterface {
public:
    explicit SimpleBooleanRelevance(bool value);
    ~SimpleBooleanRelevance() override;

    bool isRelevant() const override;

private:
    const bool m_value;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
