#pragma once
// Predicates that sort engine state changes into the groups UI code reacts
// to; each can be handed to a performer as its predicate. They depend only
// on the notification. Kinds are tested as unsigned numbers: a negative kind
// belongs to no group (engineStateChanged accepts it).

#include <vxsdkuicommon/vxsdkuicommon_export.h>

#include <vxtoolbox/StateChangeEventInterface.h>

#include <string>
#include <vector>

namespace vantrex {
namespace sdk {
namespace ui {
namespace common {

using vantrex::toolbox::StateChangeEventInterface;

// Every kind except 13, 14, 15, 38, 39, 40, 45 and 46.
VXSDKUICOMMON_EXPORT bool engineStateChanged(const StateChangeEventInterface& event);
VXSDKUICOMMON_EXPORT bool defaultStateChangePredicate(const StateChangeEventInterface& event);
// 0, 1, 44.
VXSDKUICOMMON_EXPORT bool isVariableStateChange(const StateChangeEventInterface& event);
// 2, 3.
VXSDKUICOMMON_EXPORT bool isZoneStateChange(const StateChangeEventInterface& event);
// 5, 9, 49, 50, 51, 52.
VXSDKUICOMMON_EXPORT bool isPageOrFrameStructureStateChange(const StateChangeEventInterface& event);
// The page/frame-structure kinds and 0, 1, 2, 3, 8, 10, 44.
VXSDKUICOMMON_EXPORT bool isDataRelatedStateChange(const StateChangeEventInterface& event);
// 8, 51.
VXSDKUICOMMON_EXPORT bool isNewActiveFrameStateChange(const StateChangeEventInterface& event);
VXSDKUICOMMON_EXPORT bool isVarOrActiveFrameStateChange(const StateChangeEventInterface& event);
VXSDKUICOMMON_EXPORT bool isZoneOrActiveFrameStateChange(const StateChangeEventInterface& event);
VXSDKUICOMMON_EXPORT bool isZoneOrVarOrActiveFrameStateChange(const StateChangeEventInterface& event);
// A style change (7) whose first style parameter is exactly "PlotType".
VXSDKUICOMMON_EXPORT bool isPlotTypeStateChange(const StateChangeEventInterface& event);
VXSDKUICOMMON_EXPORT bool isPlotTypeOrPageOrFrameStructureRelatedStateChange(const StateChangeEventInterface& event);
VXSDKUICOMMON_EXPORT bool isPlotTypeOrDataRelatedStateChange(const StateChangeEventInterface& event);
// A style change on "ActiveFieldMaps", "ActiveFieldZones" or
// "ActiveLineMaps", or kind 2, 3, 8, 10 or 51.
VXSDKUICOMMON_EXPORT bool isActiveMapsStateChange(const StateChangeEventInterface& event);
// 19 or a data-related kind.
VXSDKUICOMMON_EXPORT bool isLineMapStateChange(const StateChangeEventInterface& event);
// 5, 6, 7, 9, 10, 11, 12, 22, 23, 26, 29, 52.
VXSDKUICOMMON_EXPORT bool isFieldStyleStateChange(const StateChangeEventInterface& event);
VXSDKUICOMMON_EXPORT bool isFieldOrDataRelatedStateChange(const StateChangeEventInterface& event);
// 26 to 29.
VXSDKUICOMMON_EXPORT bool isPickListStateChange(const StateChangeEventInterface& event);
// 55 / 56 with integer argument 1 (the time animation).
VXSDKUICOMMON_EXPORT bool isAnimationTimeStartPredicate(const StateChangeEventInterface& event);
VXSDKUICOMMON_EXPORT bool isAnimationTimeEndPredicate(const StateChangeEventInterface& event);
// 57, 58, 59.
VXSDKUICOMMON_EXPORT bool isMacroRecordingStateChange(const StateChangeEventInterface& event);
// A data-related kind or 60, 68, 69.
VXSDKUICOMMON_EXPORT bool isSolutionTimeRangeRelatedStateChange(const StateChangeEventInterface& event);
// Also active-maps and plot-type changes.
VXSDKUICOMMON_EXPORT bool isSolutionTimeRelatedStateChange(const StateChangeEventInterface& event);

// Accepts a style change (kind 7) whose style path begins with the given
// names, outermost first, compared byte for byte. No names accept every
// style change.
class VXSDKUICOMMON_EXPORT StyleStateChangePredicate {
public:
    explicit StyleStateChangePredicate(const std::vector<std::string>& names);
    StyleStateChangePredicate(const StyleStateChangePredicate& other);
    // Copies: the names are constant, so the source keeps them.
    StyleStateChangePredicate(StyleStateChangePredicate&& other);
    ~StyleStateChangePredicate();
    StyleStateChangePredicate& operator=(const StyleStateChangePredicate&) = delete;

    bool operator()(const StateChangeEventInterface& event) const;

private:
    const std::vector<std::string> names;
};

} // namespace common
} // namespace ui
} // namespace sdk
} // namespace vantrex
