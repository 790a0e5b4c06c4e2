#include <vxsdkuicommon/StateChangePredicates.h>

#include <algorithm>
#include <initializer_list>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

namespace {

unsigned kindOf(const StateChangeEventInterface& event)
{
    return static_cast<unsigned>(event.stateChange());
}

bool kindIn(const StateChangeEventInterface& event, std::initializer_list<unsigned> kinds)
{
    const unsigned kind = kindOf(event);
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool isStyleChange(const StateChangeEventInterface& event)
{
    return kindOf(event) == 7u;
}

// The first style parameter, empty when the change carries none.
std::string firstStyleParameter(const StateChangeEventInterface& event)
{
    return event.hasStyleParameters() ? event.styleParameter(1) : std::string();
}

int integerArgumentOr255(const StateChangeEventInterface& event)
{
    return event.hasIntegerArgument() ? event.integerArgument() : 255;
}

} // namespace

bool engineStateChanged(const StateChangeEventInterface& event)
{
    return !kindIn(event, {13, 14, 15, 38, 39, 40, 45, 46});
}

bool defaultStateChangePredicate(const StateChangeEventInterface& event)
{
    return engineStateChanged(event);
}

bool isVariableStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {0, 1, 44});
}

bool isZoneStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {2, 3});
}

bool isPageOrFrameStructureStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {5, 9, 49, 50, 51, 52});
}

bool isDataRelatedStateChange(const StateChangeEventInterface& event)
{
    return isPageOrFrameStructureStateChange(event) || kindIn(event, {0, 1, 2, 3, 8, 10, 44});
}

bool isNewActiveFrameStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {8, 51});
}

bool isVarOrActiveFrameStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {0, 1, 8, 44, 51});
}

bool isZoneOrActiveFrameStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {2, 3, 8, 51});
}

bool isZoneOrVarOrActiveFrameStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {0, 1, 2, 3, 8, 44, 51});
}

bool isPlotTypeStateChange(const StateChangeEventInterface& event)
{
    return isStyleChange(event) && event.hasStyleParameters() && event.styleParameter(1) == "PlotType";
}

bool isPlotTypeOrPageOrFrameStructureRelatedStateChange(const StateChangeEventInterface& event)
{
    return isPlotTypeStateChange(event) || isPageOrFrameStructureStateChange(event);
}

bool isPlotTypeOrDataRelatedStateChange(const StateChangeEventInterface& event)
{
    return isPlotTypeStateChange(event) || isDataRelatedStateChange(event);
}

bool isActiveMapsStateChange(const StateChangeEventInterface& event)
{
    if (isStyleChange(event)) {
        const std::string group = firstStyleParameter(event);
        if (group == "ActiveFieldMaps" || group == "ActiveFieldZones" || group == "ActiveLineMaps")
            return true;
    }
    return kindIn(event, {2, 3, 8, 10, 51});
}

bool isLineMapStateChange(const StateChangeEventInterface& event)
{
    return kindOf(event) == 19u || isDataRelatedStateChange(event);
}

bool isFieldStyleStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {5, 6, 7, 9, 10, 11, 12, 22, 23, 26, 29, 52});
}

bool isFieldOrDataRelatedStateChange(const StateChangeEventInterface& event)
{
    return isFieldStyleStateChange(event) || isDataRelatedStateChange(event);
}

bool isPickListStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {26, 27, 28, 29});
}

bool isAnimationTimeStartPredicate(const StateChangeEventInterface& event)
{
    return kindOf(event) == 55u && integerArgumentOr255(event) == 1;
}

bool isAnimationTimeEndPredicate(const StateChangeEventInterface& event)
{
    return kindOf(event) == 56u && integerArgumentOr255(event) == 1;
}

bool isMacroRecordingStateChange(const StateChangeEventInterface& event)
{
    return kindIn(event, {57, 58, 59});
}

bool isSolutionTimeRangeRelatedStateChange(const StateChangeEventInterface& event)
{
    return isDataRelatedStateChange(event) || kindIn(event, {60, 68, 69});
}

bool isSolutionTimeRelatedStateChange(const StateChangeEventInterface& event)
{
    return isDataRelatedStateChange(event) || isActiveMapsStateChange(event) || isPlotTypeStateChange(event) ||
           kindIn(event, {60, 68, 69});
}

StyleStateChangePredicate::StyleStateChangePredicate(const std::vector<std::string>& n) : names(n) {}

StyleStateChangePredicate::StyleStateChangePredicate(const StyleStateChangePredicate& other) : names(other.names) {}

StyleStateChangePredicate::StyleStateChangePredicate(StyleStateChangePredicate&& other) : names(other.names) {}

StyleStateChangePredicate::~StyleStateChangePredicate() = default;

bool StyleStateChangePredicate::operator()(const StateChangeEventInterface& event) const
{
    if (!isStyleChange(event))
        return false;
    if (!event.hasStyleParameters())
        return names.empty();
    for (size_t i = 0; i < names.size(); ++i) {
        if (event.styleParameter(static_cast<int>(i) + 1) != names[i])
            return false;
    }
    return true;
}

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
