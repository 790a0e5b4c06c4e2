#pragma once
// Answers the opposite of another relevance and passes on every change
// announcement of it, whether or not its answer changed.

#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <signals/SignalConnectionCollection.h>

#include <boost/shared_ptr.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT InvertingRelevance : public virtual RelevanceInterface {
public:
    // The caller keeps the inner relevance alive while this one lives.
    explicit InvertingRelevance(const RelevanceInterface* const inner);
    // Shares ownership of the inner relevance.
    explicit InvertingRelevance(boost::shared_ptr<const RelevanceInterface> inner);
    ~InvertingRelevance() override;

    bool isRelevant() const override;

private:
    void connectToInner();

    const RelevanceInterface* m_inner;
    boost::shared_ptr<const RelevanceInterface> m_innerOwner;
    SignalConnectionCollection m_connections;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
