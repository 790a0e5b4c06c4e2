#pragma once
// Choosing and assigning the variables a plot layer needs (vectors, RGB
// coloring, contour groups, scatter symbols, error bars), and the questions
// that offer to switch on a layer or the surfaces it needs. A variable is an
// engine variable number; 0 and any number that does not name an enabled
// variable count as not enabled. Engine (main) thread only.

#include <vxsdkcommon/vxsdkcommon_export.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/function.hpp>

#include <string>

namespace vantrex {
namespace sdk {

// True when every vector component of the plot type's vector style names an
// enabled variable; components that do not are set to 0.
VXSDKCOMMON_EXPORT bool okToTurnOnVectorLayer(PlotType_e plotType);
VXSDKCOMMON_EXPORT bool okToTurnOnRGBColoring();
// The three channel variables beneath the path the style value names.
VXSDKCOMMON_EXPORT bool checkRGBChannelVars(const vantrex::toolbox::StyleValue& rgbStyle);
VXSDKCOMMON_EXPORT bool checkRGBChannelVars(int red, int green, int blue);

// Candidates by initial (R, G, B), then by position, then the last enabled
// variable; axis variables of the plot type are passed over.
VXSDKCOMMON_EXPORT void getValidRGBVarCandidates(PlotType_e plotType, int& red, int& green, int& blue);
// Vector components: the current ones, the other dimension's, auxiliary
// data, a name search, the variables after the axis variables, and the axis
// variables themselves. False when the style or the names cannot be read.
VXSDKCOMMON_EXPORT bool getValidVectorVarCandidates(PlotType_e plotType, int& u, int& v, int& w);
VXSDKCOMMON_EXPORT int getValidErrorVarCandidate();
VXSDKCOMMON_EXPORT int getValidScatterVarCandidate();
VXSDKCOMMON_EXPORT int getValidContourVarCandidate(int contourGroup);

VXSDKCOMMON_EXPORT bool autoAssignRGBVariables();
VXSDKCOMMON_EXPORT bool autoAssignVectorVariables(PlotType_e plotType);
VXSDKCOMMON_EXPORT bool autoAssignScatterVariable();
VXSDKCOMMON_EXPORT bool autoAssignErrorVariable();
VXSDKCOMMON_EXPORT bool autoAssignContourGroupVariable(int contourGroup, ContourLevelsInitializationMode_e mode);
VXSDKCOMMON_EXPORT bool autoAssignAllContourGroupVariables(ContourLevelsInitializationMode_e mode);
// False outside field plots; true when the group's variable is enabled or
// (with assign) was set to the candidate.
VXSDKCOMMON_EXPORT bool checkContourVarAssignment(bool assign, int contourGroup, ContourLevelsInitializationMode_e mode);

// 1 to 8, else -1.
VXSDKCOMMON_EXPORT int getContourGroupFromContourColoring(ContourColoring_e coloring);
VXSDKCOMMON_EXPORT int getContourGroupFromMultiColor(int colorValue);
VXSDKCOMMON_EXPORT bool autoAssignContourGroupOrRGBVars(ContourType_e contourType, ContourColoring_e coloring,
                                                        int contourGroup, int colorValue);

// Asks to turn on surfaces of the active zones for the layer (callers ask
// when every active zone is a volume zone without surfaces to plot).
VXSDKCOMMON_EXPORT void queryToEnableSurfacePlotLayer(const std::string& layerName);
// Asks to activate an inactive field layer ("Mesh", "Contour", "Vector",
// "Scatter", "Shade", "EdgeLayer"); canActivate, when given, decides for the
// current plot type whether the layer may be switched on.
VXSDKCOMMON_EXPORT bool queryToActivateSidebarLayer(const std::string& layerName,
                                                    boost::function<bool(PlotType_e)> canActivate);
VXSDKCOMMON_EXPORT bool interfaceEnableErrors();

} // namespace sdk
} // namespace vantrex
