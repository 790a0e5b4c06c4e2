#pragma once
// The concrete UI state: a set of relevances for visibility and one for
// sensitivity, each with a stored fallback flag used while its set is empty.
// The flag takes the answer of each relevance as it is added, which is how a
// property's visibility or sensitivity is set directly.
//
// Relevances are not owned. A relevance destroyed while still in a set no
// longer counts: its forwarding connection ended with its signal, and the
// set skips it from then on.

#include <vxsdkpropertymanager/UIPropertyInterface.h>

#include <boost/signals2/connection.hpp>

#include <map>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT UIProperty : public virtual UIPropertyInterface {
public:
    UIProperty();
    ~UIProperty() override;

    void addVisibilityRelevance(RelevanceInterface& relevance) override;
    void removeVisibilityRelevance(RelevanceInterface& relevance) override;
    bool isVisible() const override;
    void addSensitivityRelevance(RelevanceInterface& relevance) override;
    void removeSensitivityRelevance(RelevanceInterface& relevance) override;
    bool isSensitive() const override;

private:
    // Each relevance, in ascending address order, with its forward into the
    // matching signal of this property.
    using RelevanceSet = std::map<RelevanceInterface*, boost::signals2::scoped_connection>;

    static void forgetEnded(RelevanceSet& relevances);
    static bool hasLive(const RelevanceSet& relevances);
    bool isRelevant(const RelevanceSet& relevances) const;

    bool m_visible;
    bool m_sensitive;
    RelevanceSet m_visibilityRelevances;
    RelevanceSet m_sensitivityRelevances;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
