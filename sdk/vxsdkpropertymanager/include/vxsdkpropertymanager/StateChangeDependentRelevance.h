#pragma once
// Relevances whose answer a function computes over the engine, recomputed
// when the engine announces a state change that the filter lets through
// (this library's state-change observable delivers them) and on every query.
// They announce only real changes of their answer.
//
// A relevance listens from its construction and again whenever a watcher
// connects; it stops at the first state change after its last watcher left,
// and at a state change of kind 15. A watcher that connects first is not
// called back for what changed while nobody listened.

#include <vxsdkpropertymanager/RelevanceInterface.h>

#include <vxtoolbox/StateChangeEventInterface.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/function.hpp>

#include <memory>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

class VXSDKPROPERTYMANAGER_EXPORT StateChangeDependentRelevance : public virtual RelevanceInterface {
public:
    using Filter = boost::function<bool(const vantrex::toolbox::StateChangeEventInterface&)>;
    using RelevanceFunction = boost::function<bool()>;

    // An empty relevance function throws boost::bad_function_call.
    StateChangeDependentRelevance(const Filter& filter, const RelevanceFunction& relevanceFunction);
    StateChangeDependentRelevance(bool (*filter)(const vantrex::toolbox::StateChangeEventInterface&),
                                  bool (*relevanceFunction)());
    // Filters with defaultStateChangePredicate.
    explicit StateChangeDependentRelevance(const RelevanceFunction& relevanceFunction);
    ~StateChangeDependentRelevance() override;

    // Recomputes the answer, announcing a change to the watchers.
    bool isRelevant() const override;
    // Starts listening; runs after every connection of a watcher.
    void signalRelevanceChangedConnected() const override;

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

// A data set is available.
class VXSDKPROPERTYMANAGER_EXPORT DataSetExistsRelevance : public StateChangeDependentRelevance {
public:
    DataSetExistsRelevance();
    ~DataSetExistsRelevance() override;
};

// The frame manages transient data with more than one animation step.
class VXSDKPROPERTYMANAGER_EXPORT TransientDataSetExistsRelevance : public StateChangeDependentRelevance {
public:
    TransientDataSetExistsRelevance();
    ~TransientDataSetExistsRelevance() override;
};

// A frame exists.
class VXSDKPROPERTYMANAGER_EXPORT FrameExistsRelevance : public StateChangeDependentRelevance {
public:
    FrameExistsRelevance();
    ~FrameExistsRelevance() override;
};

// A frame exists and blanking is on (asked under the engine parent lock).
class VXSDKPROPERTYMANAGER_EXPORT BlankingActiveRelevance : public StateChangeDependentRelevance {
public:
    BlankingActiveRelevance();
    ~BlankingActiveRelevance() override;
};

// A data set is available and one of its active zones is ordered.
class VXSDKPROPERTYMANAGER_EXPORT ActiveOrderedZonesAvailableRelevance : public StateChangeDependentRelevance {
public:
    ActiveOrderedZonesAvailableRelevance();
    ~ActiveOrderedZonesAvailableRelevance() override;
};

// A frame exists and shows a field plot (plot type 1 or 2).
class VXSDKPROPERTYMANAGER_EXPORT FieldPlotTypeDependentRelevance : public StateChangeDependentRelevance {
public:
    FieldPlotTypeDependentRelevance();
    ~FieldPlotTypeDependentRelevance() override;
};

// A frame exists and shows a line plot (plot type 3 or 5).
class VXSDKPROPERTYMANAGER_EXPORT LinePlotTypeDependentRelevance : public StateChangeDependentRelevance {
public:
    LinePlotTypeDependentRelevance();
    ~LinePlotTypeDependentRelevance() override;
};

// A page and a frame exist and the current frame shows the given plot type.
// State changes count only while the active frame is the current frame.
class VXSDKPROPERTYMANAGER_EXPORT PlotTypeDependentRelevance : public StateChangeDependentRelevance {
public:
    explicit PlotTypeDependentRelevance(PlotType_e plotType);
    ~PlotTypeDependentRelevance() override;
};

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
