#pragma once
// Questions about the engine's current state, answered as sets of member
// numbers (zones, variables, field maps, line maps; 1-based) or as values.
// A missing page, frame or data set is never an error: set queries give an
// empty set and predicates false. A failed engine name query throws
// std::bad_alloc. Engine (main) thread only; the engine lock nests, so
// these may be called with the lock held.

#include <vxsdkcommon/vxsdkcommon_export.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/function.hpp>

#include <cstdint>
#include <string>

namespace vantrex {
namespace sdk {

using vantrex::toolbox::Set;

// Which of a zone's I, J and K dimensions are greater than 1.
enum ZoneOrder_e {
    ZoneOrder_I = 0,
    ZoneOrder_J = 1,
    ZoneOrder_K = 2,
    ZoneOrder_IJ = 3,
    ZoneOrder_IK = 4,
    ZoneOrder_JK = 5,
    ZoneOrder_IJK = 6,
};

// An engine query that stores a new set at the given address and answers
// TRUE; the set then belongs to the caller.
using SetQueryFunction = boost::function<VexBoolean_t(Set_s**)>;
using SetMemberFilter = boost::function<bool(LgIndex_t)>;
using NameFunction = boost::function<VexBoolean_t(VexEntIndex_t, char**)>;
using NameForFrameFunction = boost::function<VexBoolean_t(VexUniqueID_t, VexEntIndex_t, char**)>;

// ---- sets ----

// Runs the query under the engine lock and keeps the members the filter
// accepts (all when there is no filter). An empty query throws
// boost::bad_function_call.
VXSDKCOMMON_EXPORT Set getSet(const SetQueryFunction& query, const SetMemberFilter& filter = SetMemberFilter());
VXSDKCOMMON_EXPORT Set getEnabledZones();
VXSDKCOMMON_EXPORT Set getEnabledVars();
VXSDKCOMMON_EXPORT Set getActiveZones();
VXSDKCOMMON_EXPORT Set getActiveFieldMaps();
VXSDKCOMMON_EXPORT Set getActiveLineMaps();
VXSDKCOMMON_EXPORT Set getEnabledZonesForFrame(VexUniqueID_t frameID);
VXSDKCOMMON_EXPORT Set getEnabledVarsForFrame(VexUniqueID_t frameID);
VXSDKCOMMON_EXPORT Set getActiveZonesForFrame(VexUniqueID_t frameID);
// 1 to the frame's line-map count, when the frame's data set has a zone.
VXSDKCOMMON_EXPORT Set getEnabledLineMapsForFrame(VexUniqueID_t frameID);
VXSDKCOMMON_EXPORT Set getEnabledLineMaps();
VXSDKCOMMON_EXPORT Set getActiveFieldVolumeZones();
VXSDKCOMMON_EXPORT Set getActiveFieldZonesWithVisibleStyle();
// The zone of each active line map.
VXSDKCOMMON_EXPORT Set getZonesFromActiveLineMaps();
// Empty unless the frame shows a field plot (plot type 1 or 2).
VXSDKCOMMON_EXPORT Set getNonSpatialEnabledVarsForFrame(VexUniqueID_t frameID);
VXSDKCOMMON_EXPORT Set getNonSpatialEnabledVars();
VXSDKCOMMON_EXPORT Set getNonLinearEnabledZonesForFrame(VexUniqueID_t frameID);
VXSDKCOMMON_EXPORT Set getNonLinearEnabledZones();
// The frame's enabled zones that are ordered and linear (asked of the
// current frame).
VXSDKCOMMON_EXPORT Set getOrderedLinearZonesForFrame(VexUniqueID_t frameID);
VXSDKCOMMON_EXPORT Set getNotLoadedVariablesForZone(VexEntIndex_t zone);
// The given zones whose field map is relevant.
VXSDKCOMMON_EXPORT Set getRelevantZones(const Set& zones);
VXSDKCOMMON_EXPORT Set getOrderedZones(VexUniqueID_t dataSetID, const Set& zones);

// ---- zones, frames, variables ----

VXSDKCOMMON_EXPORT bool isSurfaceZone(VexEntIndex_t zone);
VXSDKCOMMON_EXPORT bool isVolumeZone(VexEntIndex_t zone);
VXSDKCOMMON_EXPORT bool isOrderedVolumeZone(VexEntIndex_t zone);
VXSDKCOMMON_EXPORT bool anyZoneIsVolume(const Set& zones);
// Neither ordered nor linear.
VXSDKCOMMON_EXPORT bool isProblematicZoneForXYPlotting(VexEntIndex_t zone);
VXSDKCOMMON_EXPORT bool zoneVariablesAreNotLoaded(VexEntIndex_t zone);
VXSDKCOMMON_EXPORT ZoneOrder_e getZoneOrder(VexEntIndex_t zone);
// The largest I, J and (over ordered zones) K of the zones; 1 each for none.
VXSDKCOMMON_EXPORT void getZoneSetIJK(const Set& zones, LgIndex_t& iMax, LgIndex_t& jMax, LgIndex_t& kMax);
VXSDKCOMMON_EXPORT void getDataSetIJK(LgIndex_t& iMax, LgIndex_t& jMax, LgIndex_t& kMax);
// The zone count plus 1 when no zone is enabled.
VXSDKCOMMON_EXPORT VexEntIndex_t GetFirstEnabledZone();
VXSDKCOMMON_EXPORT void GetActiveZoneDataExtents(double& xMin, double& yMin, double& zMin, double& xMax, double& yMax,
                                                 double& zMax);
VXSDKCOMMON_EXPORT void GetDataExtents(double& xMin, double& yMin, double& zMin, double& xMax, double& yMax,
                                       double& zMax);
// askStatus4 lets the engine be asked for a variable of status 4.
VXSDKCOMMON_EXPORT bool getVarMinMaxForZone(VexEntIndex_t zone, VexEntIndex_t var, bool askStatus4, double& minValue,
                                            double& maxValue);
// The range over the non-passive zones of the set (0 and 0 when none
// contributes); false when an engine range query failed.
VXSDKCOMMON_EXPORT bool getVarMinMaxForZoneSet(VexEntIndex_t var, const Set& zones, bool askStatus4, double& minValue,
                                               double& maxValue);
VXSDKCOMMON_EXPORT bool isVarRangeEstimatedForAnyActiveZones(VexEntIndex_t var);
VXSDKCOMMON_EXPORT bool okToQueryForVarInfo(VexEntIndex_t var);
VXSDKCOMMON_EXPORT bool okToProbe();
VXSDKCOMMON_EXPORT bool isOkToInterpolate();
VXSDKCOMMON_EXPORT bool IsOkToMake3DZone();
VXSDKCOMMON_EXPORT bool frameIsAvailable();
VXSDKCOMMON_EXPORT bool dataSetAndFrameAreAvailable();
VXSDKCOMMON_EXPORT bool frameHasGeom();
VXSDKCOMMON_EXPORT bool frameHasText();
VXSDKCOMMON_EXPORT bool frameHasNonImageGeom();
VXSDKCOMMON_EXPORT bool isValidLinePlotType(PlotType_e plotType);
// The lower-cased text after the last '.' of the whole name; empty without
// one.
VXSDKCOMMON_EXPORT std::string getFileNameExtension(const std::string& fileName);

// ---- line maps ----

// 'X' and 'T' mean the X axes, every other letter the Y axes. 1 outside
// plot type 3; 5 when no active line map uses axis 1 to 4.
VXSDKCOMMON_EXPORT int16_t getLowestNumberedActiveAxis(char axis);
VXSDKCOMMON_EXPORT bool lineMapAxisIsActive(char axis, int16_t axisNumber);
// Copies each line map onto a new one, in one undo step; stops at the first
// failure (a new map whose copy failed is deleted again). False for an
// empty set.
VXSDKCOMMON_EXPORT bool copyLineMaps(Set lineMaps);
// Asks the user before a zone that is neither ordered nor linear is used.
VXSDKCOMMON_EXPORT bool confirmLineMapZoneSelection(VexEntIndex_t zone);

// ---- names ----

VXSDKCOMMON_EXPORT std::string nameFromVexUtil(VexEntIndex_t number, const NameFunction& nameFunction);
VXSDKCOMMON_EXPORT std::string nameFromVexUtilForFrame(VexUniqueID_t frameID, VexEntIndex_t number,
                                                       const NameForFrameFunction& nameFunction);
// Line feeds replaced by ';'.
VXSDKCOMMON_EXPORT std::string variableNameFormattedForAliases(VexEntIndex_t var);
VXSDKCOMMON_EXPORT std::string variableNameFormattedForAliasesForFrame(VexUniqueID_t frameID, VexEntIndex_t var);
// "<number>: <name>".
VXSDKCOMMON_EXPORT std::string variableNameWithIndexFormattedForAliasesForFrame(VexUniqueID_t frameID,
                                                                                VexEntIndex_t var);
VXSDKCOMMON_EXPORT std::string zoneNameWithIndexFormattedForFrame(VexUniqueID_t frameID, VexEntIndex_t zone);

} // namespace sdk
} // namespace vantrex
