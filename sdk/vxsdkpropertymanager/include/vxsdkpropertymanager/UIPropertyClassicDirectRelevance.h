#pragma once
// A relevance whose answer its owner sets, and the two operations that set
// a UI property's visibility or sensitivity directly through one.

#include <vxsdkpropertymanager/RelevanceInterface.h>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class UIPropertyInterface;

class VXSDKPROPERTYMANAGER_EXPORT UIPropertyClassicDirectRelevance : public virtual RelevanceInterface {
public:
    UIPropertyClassicDirectRelevance();
    ~UIPropertyClassicDirectRelevance() override;

    // Announces a change only when the answer differs from the stored one.
    void setRelevant(bool relevant);
    bool isRelevant() const override;

    // Attach and at once detach a temporary relevance answering the wanted
    // value: on a UIProperty this stores the value as its fallback flag (the
    // change signal fires twice); while the property has other relevances of
    // that kind, those keep deciding.
    static void directSetPropertySensitivity(UIPropertyInterface& property, bool sensitive);
    static void directSetPropertyVisibility(UIPropertyInterface& property, bool visible);

private:
    bool m_value;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
