#pragma once
// Combines relevances with and / or, strictly left to right without
// precedence and with short-circuit: a.aand(b).oor(c) answers (a and b) or c.
// Unlike the inverting relevance it announces a change only when its
// combined answer really changes. Create it with boost::make_shared, extend
// it, then hand it on as a shared pointer to a relevance.

#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <signals/SignalConnectionCollection.h>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include <utility>
#include <vector>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT RelevanceExpression
    : public virtual RelevanceInterface
    , public boost::enable_shared_from_this<RelevanceExpression> {
public:
    explicit RelevanceExpression(boost::shared_ptr<const RelevanceInterface> first);
    ~RelevanceExpression() override;

    RelevanceExpression& aand(boost::shared_ptr<const RelevanceInterface> relevance);
    RelevanceExpression& oor(boost::shared_ptr<const RelevanceInterface> relevance);

    bool isRelevant() const override;

    RelevanceExpression* operator->() { return this; }
    const RelevanceExpression* operator->() const { return this; }

    // Share ownership with the pointer that owns the expression; an
    // expression that no shared pointer owns raises boost::bad_weak_ptr.
    operator boost::shared_ptr<const RelevanceExpression>() const;
    operator boost::shared_ptr<RelevanceExpression>();
    operator boost::shared_ptr<const RelevanceInterface>() const;
    operator boost::shared_ptr<RelevanceInterface>();

private:
    enum BoolOp_e { First = 0, And = 1, Or = 2 };

    void childRelevanceChanged();
    void addExpressionPair(BoolOp_e op, boost::shared_ptr<const RelevanceInterface> relevance);

    std::vector<std::pair<BoolOp_e, boost::shared_ptr<const RelevanceInterface>>> m_terms;
    bool m_cachedAnswer;
    SignalConnectionCollection m_connections;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
