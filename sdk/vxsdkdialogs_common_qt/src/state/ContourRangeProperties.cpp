#include <vxsdkdialogs_common_qt/state/ContourRangeProperties.h>

#include <vxsdkcommon/AppLock.h>
#include <vxsdkcommon/EngineQueries.h>
#include <vxsdkcommon/VariableAssignment.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <boost/bind/bind.hpp>

namespace vantrex {
namespace dialogs {
namespace common {

namespace {

vantrex::sdk::AppLock::ImplicitMacroRecording withoutRecording()
{
    return vantrex::sdk::AppLock::ImplicitMacroRecording::Allow;
}

} // namespace

bool variableMinMaxStateFilter(const vantrex::toolbox::StateChangeEventInterface& event)
{
    switch (event.stateChange()) {
    case 0:
    case 8:
    case 22:
    case 44:
    case 51:
        return true;
    case 7:
        return event.hasStyleParameters() && event.styleParameter(1) == "ThreeDAxis"
               && event.styleParameter(2) == "ZDetail" && event.styleParameter(3) == "VarNum";
    default:
        return false;
    }
}

int contourVariableNumber(ContourColoring_e coloring)
{
    const int group = vantrex::sdk::getContourGroupFromContourColoring(coloring);
    int variable = 0;
    vantrex::toolbox::StyleValue("GlobalContour", "Var").getValue(variable, group, -1);
    return variable;
}

ContourGroupMinMaxLabelProperty::ContourGroupMinMaxLabelProperty(bool isMin, ColoringPtr coloring)
    : m_coloring(std::move(coloring)), m_isMin(isMin)
{
    m_connections.add(m_coloring->connectSignalValueChanged(
        boost::bind(&ContourGroupMinMaxLabelProperty::resetValue, this, boost::placeholders::_1)));
}

ContourGroupMinMaxLabelProperty::~ContourGroupMinMaxLabelProperty() = default;

void ContourGroupMinMaxLabelProperty::resetValue(const ContourColoring_e&)
{
    m_signalValueChanged(std::string());
}

std::string ContourGroupMinMaxLabelProperty::retrieveValueInSubclass() const
{
    vantrex::sdk::AppLock lock(withoutRecording());
    const int variable = contourVariableNumber(m_coloring->value());
    std::string label = m_isMin ? "Min" : "Max";
    if (vantrex::sdk::okToQueryForVarInfo(variable))
        label += vantrex::sdk::isVarRangeEstimatedForAnyActiveZones(variable) ? " (est):" : ":";
    return label;
}

ContourGroupMinLabelProperty::ContourGroupMinLabelProperty(ColoringPtr coloring)
    : ContourGroupMinMaxLabelProperty(true, std::move(coloring))
{
}
ContourGroupMinLabelProperty::~ContourGroupMinLabelProperty() = default;

ContourGroupMaxLabelProperty::ContourGroupMaxLabelProperty(ColoringPtr coloring)
    : ContourGroupMinMaxLabelProperty(false, std::move(coloring))
{
}
ContourGroupMaxLabelProperty::~ContourGroupMaxLabelProperty() = default;

VariableMinMaxValueProperty::VariableMinMaxValueProperty(MinOrMax which, const std::function<int()>& variable)
    : StateChangeDependentPropertyAbstract<double>(&variableMinMaxStateFilter), m_isMin(which == Min),
      m_variable(variable)
{
}

VariableMinMaxValueProperty::~VariableMinMaxValueProperty() = default;

double VariableMinMaxValueProperty::retrieveValueInSubclass() const
{
    vantrex::sdk::AppLock lock(withoutRecording());
    const int variable = m_variable();
    if (variable == 0 || VexUtilVarIsEnabled(variable) != TRUE)
        return 0.0;
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    if ((plotType == PlotType_XYLine || plotType == PlotType_PolarLine) && VexUtilLineMapGetCount() < 1)
        return 0.0;
    double minimum = 0.0;
    double maximum = 0.0;
    if (VexUtilVarGetMinMax(variable, &minimum, &maximum) != TRUE)
        return 0.0;
    return m_isMin ? minimum : maximum;
}

ContourMinMaxValueProperty::ContourMinMaxValueProperty(MinOrMax which, const ColoringPtr& coloring)
    : VariableMinMaxValueProperty(which, [coloring] { return contourVariableNumber(coloring->value()); }),
      m_coloring(coloring)
{
    m_connections.add(m_coloring->connectSignalValueChanged(
        boost::bind(&ContourMinMaxValueProperty::resetValue, this, boost::placeholders::_1)));
}

ContourMinMaxValueProperty::~ContourMinMaxValueProperty() = default;

void ContourMinMaxValueProperty::resetValue(const ContourColoring_e&)
{
    m_signalValueChanged(0.0);
}

ContourMinValueProperty::ContourMinValueProperty(const ColoringPtr& coloring) : ContourMinMaxValueProperty(Min, coloring) {}
ContourMinValueProperty::~ContourMinValueProperty() = default;

ContourMaxValueProperty::ContourMaxValueProperty(const ColoringPtr& coloring) : ContourMinMaxValueProperty(Max, coloring) {}
ContourMaxValueProperty::~ContourMaxValueProperty() = default;

} // namespace common
} // namespace dialogs
} // namespace vantrex
