#include <vxsdkpropertymanager/StateChangeDependentRelevance.h>
#include <vxsdkpropertymanager/StateChangeEventObservable.h>

#include <signals/SignalConnectionCollection.h>

#include <vxsdkcommon/AppLock.h>
#include <vxsdkcommon/EngineQueries.h>

#include <vxsdkuicommon/StateChangePredicates.h>

#include <vxsdkbase/VexApp.h>
#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>
#include <boost/function/function_base.hpp>

namespace vantrex {
namespace sdk {
namespace ui {
namespace propertymanager {

using vantrex::toolbox::StateChangeEventInterface;

class StateChangeDependentRelevance::Impl {
public:
    Impl(const StateChangeDependentRelevance* owner, const Filter& filter, const RelevanceFunction& relevanceFunction)
        : m_owner(owner), m_filter(filter), m_relevanceFunction(relevanceFunction)
    {
        if (m_relevanceFunction.empty())
            throw boost::bad_function_call();
        m_value = m_relevanceFunction();
        startListening();
    }

    void startListening()
    {
        if (m_owner->relevanceChanged.num_slots() == 1) {
            // The first watcher starts from a fresh answer without a call back.
            const bool enabled = m_emissionEnabled;
            m_emissionEnabled = false;
            update();
            m_emissionEnabled = enabled;
        }
        m_connections.add(vantrex::sdk::integration::StateChangeEventObservable::getInstance().connectStateChanged(
            boost::bind(&Impl::stateChanged, this, boost::placeholders::_1)));
    }

    void update()
    {
        const bool value = m_relevanceFunction();
        if (value == m_value)
            return;
        m_value = value;
        if (m_emissionEnabled)
            m_owner->relevanceChanged();
    }

    bool value() const { return m_value; }

private:
    void stateChanged(const StateChangeEventInterface& event)
    {
        if (m_owner->relevanceChanged.num_slots() == 0 || event.stateChange() == StateChange_QuitEngine) {
            m_connections.clear();
            return;
        }
        if (m_filter(event))
            update();
    }

    const StateChangeDependentRelevance* m_owner;
    Filter m_filter;
    RelevanceFunction m_relevanceFunction;
    bool m_value = false;
    bool m_emissionEnabled = true;
    SignalConnectionCollection m_connections;
};

StateChangeDependentRelevance::StateChangeDependentRelevance(const Filter& filter,
                                                             const RelevanceFunction& relevanceFunction)
    : m_impl(std::make_unique<Impl>(this, filter, relevanceFunction))
{
}

StateChangeDependentRelevance::StateChangeDependentRelevance(bool (*filter)(const StateChangeEventInterface&),
                                                             bool (*relevanceFunction)())
    : StateChangeDependentRelevance(filter ? Filter(filter) : Filter(),
                                    relevanceFunction ? RelevanceFunction(relevanceFunction) : RelevanceFunction())
{
}

StateChangeDependentRelevance::StateChangeDependentRelevance(const RelevanceFunction& relevanceFunction)
    : StateChangeDependentRelevance(Filter(&vantrex::sdk::ui::common::defaultStateChangePredicate), relevanceFunction)
{
}

StateChangeDependentRelevance::~StateChangeDependentRelevance() = default;

bool StateChangeDependentRelevance::isRelevant() const
{
    m_impl->update();
    return m_impl->value();
}

void StateChangeDependentRelevance::signalRelevanceChangedConnected() const
{
    m_impl->startListening();
}

namespace {

bool dataSetExists()
{
    return vantrex::sdk::dataSetAndFrameAreAvailable();
}

bool transientDataSetExists()
{
    return VexUtilFrameManagesTransientData() && VexAppAnimationGetNumSteps() > 1;
}

bool frameExists()
{
    return VexUtilFrameGetCount() > 0;
}

bool blankingActive()
{
    vantrex::sdk::AppLock lock(vantrex::sdk::AppLock::ImplicitMacroRecording::Suppress);
    return VexUtilFrameGetCount() > 0 && VexUtilBlankingIsActive();
}

bool activeOrderedZonesAvailable()
{
    return VexUtilDataSetIsAvailable() &&
           !vantrex::sdk::getOrderedZones(VexUtilDataSetGetUniqueID(), vantrex::sdk::getActiveZones()).isEmpty();
}

bool fieldPlotShown()
{
    if (VexUtilFrameGetCount() <= 0)
        return false;
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    return plotType == PlotType_Cartesian3D || plotType == PlotType_Cartesian2D;
}

bool linePlotShown()
{
    if (VexUtilFrameGetCount() <= 0)
        return false;
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    return plotType == PlotType_XYLine || plotType == PlotType_PolarLine;
}

bool plotTypeShown(PlotType_e plotType)
{
    return VexUtilPageGetCount() >= 1 && VexUtilFrameGetCount() >= 1 && VexUtilFrameGetPlotType() == plotType;
}

bool activeFrameIsCurrentAndChanged(const StateChangeEventInterface& event)
{
    return VexUtilFrameGetCount() > 0 && VexUtilFrameGetActiveID() == VexUtilFrameGetUniqueID() &&
           vantrex::sdk::ui::common::defaultStateChangePredicate(event);
}

} // namespace

DataSetExistsRelevance::DataSetExistsRelevance()
    : StateChangeDependentRelevance(&vantrex::sdk::ui::common::engineStateChanged, &dataSetExists)
{
}
DataSetExistsRelevance::~DataSetExistsRelevance() = default;

TransientDataSetExistsRelevance::TransientDataSetExistsRelevance()
    : StateChangeDependentRelevance(&vantrex::sdk::ui::common::isSolutionTimeRelatedStateChange, &transientDataSetExists)
{
}
TransientDataSetExistsRelevance::~TransientDataSetExistsRelevance() = default;

FrameExistsRelevance::FrameExistsRelevance()
    : StateChangeDependentRelevance(&vantrex::sdk::ui::common::engineStateChanged, &frameExists)
{
}
FrameExistsRelevance::~FrameExistsRelevance() = default;

BlankingActiveRelevance::BlankingActiveRelevance()
    : StateChangeDependentRelevance(&vantrex::sdk::ui::common::engineStateChanged, &blankingActive)
{
}
BlankingActiveRelevance::~BlankingActiveRelevance() = default;

ActiveOrderedZonesAvailableRelevance::ActiveOrderedZonesAvailableRelevance()
    : StateChangeDependentRelevance(&vantrex::sdk::ui::common::isActiveMapsStateChange, &activeOrderedZonesAvailable)
{
}
ActiveOrderedZonesAvailableRelevance::~ActiveOrderedZonesAvailableRelevance() = default;

FieldPlotTypeDependentRelevance::FieldPlotTypeDependentRelevance()
    : StateChangeDependentRelevance(&vantrex::sdk::ui::common::defaultStateChangePredicate, &fieldPlotShown)
{
}
FieldPlotTypeDependentRelevance::~FieldPlotTypeDependentRelevance() = default;

LinePlotTypeDependentRelevance::LinePlotTypeDependentRelevance()
    : StateChangeDependentRelevance(&vantrex::sdk::ui::common::defaultStateChangePredicate, &linePlotShown)
{
}
LinePlotTypeDependentRelevance::~LinePlotTypeDependentRelevance() = default;

PlotTypeDependentRelevance::PlotTypeDependentRelevance(PlotType_e plotType)
    : StateChangeDependentRelevance(Filter(&activeFrameIsCurrentAndChanged),
                                    RelevanceFunction(boost::bind(&plotTypeShown, plotType)))
{
}
PlotTypeDependentRelevance::~PlotTypeDependentRelevance() = default;

} // namespace propertymanager
} // namespace ui
} // namespace sdk
} // namespace vantrex
