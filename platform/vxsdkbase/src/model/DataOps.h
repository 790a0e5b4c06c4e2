// Structural changes of data sets: creation, zones, variables, copies,
// resizing and sharing. Each failure sets the last error message (prefixed
// with the function name given) and leaves the data set as it was. The
// operations announce nothing by themselves, except deletions (zones: state
// change 2 with the zone list, variables: 44 with the variable list), which
// no caller could announce with the old numbers.
#pragma once

#include "model/DataSet.h"

#include <set>
#include <string>
#include <vector>

namespace vx {

struct ZoneSpec {
    std::string name;
    LgIndex_t type = ZoneType_Ordered;  // a zone type once addZone has checked it
    LgIndex_t iMax = 1, jMax = 1, kMax = 1;
    std::vector<LgIndex_t> types;       // per variable; empty: float
    std::vector<LgIndex_t> locations;   // per variable; empty: nodal
    std::vector<LgIndex_t> shareFrom;   // per variable: zone to share with, 0 none
    bool defer = false;                 // no values until first use
    VexEntIndex_t connectShareZone = 0; // finite-element zone whose node map is shared
    int32_t faceNeighborMode = 0;
    int32_t strandID = 0;
    double solutionTime = 0.0;
    VexEntIndex_t zone = 0; // 0 or the next number: append; an existing number: replace it
};

DataSet *createDataSet(Frame &frame, const std::string &title, std::vector<std::string> varNames,
                       bool resetStyles);
// Makes a data set built elsewhere the frame's (replacing any earlier one).
// Both answer null while a load or unload callback runs (the shape of the
// data must not change then).
DataSet *attachDataSet(Frame &frame, std::shared_ptr<DataSet> dataSet, bool resetStyles);
// The new (or replaced) zone, or null.
Zone *addZone(DataSet &dataSet, const ZoneSpec &spec, const char *functionName);
// Per-zone types and locations (empty: float, nodal for every zone).
bool addVariable(DataSet &dataSet, const std::string &name, const std::vector<LgIndex_t> &types,
                 const std::vector<LgIndex_t> &locations, bool defer, const char *functionName);
bool deleteZones(DataSet &dataSet, const std::set<LgIndex_t> &zones, const char *functionName);
bool deleteVariables(DataSet &dataSet, const std::set<LgIndex_t> &vars, const char *functionName);
// Index ranges of ordered zones: 0 or below counts from the maximum (0 is
// the maximum itself); finite-element zones are copied whole. A whole copy
// shares the values that come on demand and are not loaded yet.
bool copyZone(DataSet &dataSet, VexEntIndex_t zone, const LgIndex_t range[9], const char *functionName);
bool reallocZone(DataSet &dataSet, VexEntIndex_t zone, LgIndex_t iMax, LgIndex_t jMax, LgIndex_t kMax,
                 const char *functionName);
bool sharingOk(DataSet &dataSet, VexEntIndex_t source, VexEntIndex_t dest, VexEntIndex_t var,
               const char *functionName);
bool shareValues(DataSet &dataSet, VexEntIndex_t source, VexEntIndex_t dest, VexEntIndex_t var,
                 const char *functionName);

// Ends slots the model no longer refers to; stores no other zone uses get
// their clean-up calls.
void releaseSlots(std::vector<std::unique_ptr<FieldSlot>> doomed);

} // namespace vx
