// Field maps and line maps of a frame.
//
// Line maps: an ordered list per frame, numbered from 1. Each map keeps its
// style values (assignment, name, lines, symbols, ...) in a bag under the
// paths below "LineMap" ("LineMap/Assign/Zone", "LineMap/Name", ...), its
// active flag and its auxiliary data. Names may hold the placeholders
// "&ZN&" (zone name), "&Z#&" (zone number), "&DV&" / "&D#&" (dependent
// variable name / number), "&IV&" / "&I#&" (independent variable), "&M#&"
// (map number), "&X#&" and "&Y#&" (axis numbers); they are resolved for
// display only, the stored name keeps them.
//
// Field maps: a frame's zones are grouped into field maps; a zone gets a
// field map of its own unless an earlier zone of the same strand (strand id
// above 0) has one, which it then shares. The grouping follows the frame's
// data set: it is brought up to date whenever it is asked for. Each field
// map keeps its style values under the paths below "FieldMap" and its
// active flag.
#pragma once

#include "model/AuxData.h"
#include "style/StyleDatum.h"

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace vx {

struct Frame;

struct LineMap {
    LineMap();
    ~LineMap();
    LineMap(const LineMap &) = delete;
    LineMap &operator=(const LineMap &) = delete;

    VexUniqueID_t id; // owner of the auxiliary data
    StyleBag styles;  // keys are full style paths ("LineMap/Assign/Zone")
    bool active = false;
    AuxData_s *aux;
};

struct FieldMap {
    LgIndex_t strand = 0;
    StyleBag styles;
    bool active = true;
};

struct FrameMaps {
    std::vector<std::unique_ptr<LineMap>> lineMaps;
    // Contour levels of the contour groups 1 to 8 (ascending).
    std::vector<double> contourLevels[8];
    // The grouping of the data set's zones into field maps, kept up to date
    // by syncFieldMaps (also from const queries, hence mutable).
    mutable std::vector<FieldMap> fieldMaps;
    // Field map of each zone of the frame's data set (zone k at k - 1).
    mutable std::vector<VexEntIndex_t> zoneFieldMap;
    // The unique ids of the zones the grouping was made for.
    mutable std::vector<VexUniqueID_t> zoneKeys;
    // The zone-list stamp of the data set when the grouping was last found
    // up to date.
    mutable uint64_t zoneListStamp = 0;
};

// ---- contour levels -----------------------------------------------------

// Replaces the levels of contour group 1..8 of the frame (ascending, no
// repeats): the page is damaged, the frame announces state change 7
// ("GlobalContour" "Levels", the group) and the frames linked to its levels
// take them (model/FrameLinks.h). False when the levels were the same.
bool setContourLevels(Frame &frame, int group, std::vector<double> levels);

// ---- line maps ----------------------------------------------------------

LineMap *lineMapOf(Frame &frame, VexEntIndex_t map); // null when out of range
// Appends a new map with the default assignment; announces state change 19.
bool createLineMap(Frame &frame);
// Copies every style value and the auxiliary data of source onto dest.
bool copyLineMap(Frame &frame, VexEntIndex_t source, VexEntIndex_t dest);
bool deleteLineMaps(Frame &frame, const std::set<LgIndex_t> &maps);
bool shiftLineMaps(Frame &frame, const std::set<LgIndex_t> &maps, bool toTop);
std::set<LgIndex_t> activeLineMaps(const Frame &frame);
SetValueReturnCode_e setActiveLineMaps(Frame &frame, const std::set<LgIndex_t> &maps, AssignOp_e op);
// The stored name with its placeholders resolved for map number map.
std::string resolveLineMapName(const Frame &frame, VexEntIndex_t map, const std::string &rawName);
std::string lineMapRawName(const LineMap &m);
LgIndex_t lineMapInt(const LineMap &m, const char *path, LgIndex_t fallback);

// ---- field maps ---------------------------------------------------------
// (fieldMapOfZone and activeZones are declared in model/DataLinks.h.)

// Brings the grouping of the frame's zones up to date.
void syncFieldMaps(const Frame &frame);
VexEntIndex_t fieldMapCount(const Frame &frame);
FieldMap *fieldMapOf(const Frame &frame, VexEntIndex_t map);
std::vector<VexEntIndex_t> zonesOfFieldMap(const Frame &frame, VexEntIndex_t map);
std::set<LgIndex_t> activeFieldMaps(const Frame &frame);
SetValueReturnCode_e setActiveFieldMaps(Frame &frame, const std::set<LgIndex_t> &maps, AssignOp_e op);
// The zone that stands for a field map at the frame's solution time: the
// map's only zone, or for a strand the zone of the latest solution time not
// after the frame's; 0 when none.
VexEntIndex_t candidateZone(const Frame &frame, VexEntIndex_t map);

// ---- data of the maps ---------------------------------------------------

// Whether the frame has a data set with at least one zone.
bool frameHasZones(const Frame &frame);
bool frameHasDataSet(const Frame &frame);
VexEntIndex_t frameZoneCount(const Frame &frame);
VexEntIndex_t frameVarCount(const Frame &frame);
// The value range of a variable over the zones the frame shows: the zones
// of its active field maps; with considerBlanking only over the elements
// value blanking leaves shown. False when nothing has values.
bool fieldDataRange(Frame &frame, VexEntIndex_t var, double &minValue, double &maxValue,
                    bool considerBlanking = false);
// The value range of a variable in one zone of the frame's data set.
bool zoneVarRange(const Frame &frame, VexEntIndex_t zone, VexEntIndex_t var, double &minValue, double &maxValue);
// The value range of what the active line maps put on an XY axis.
bool lineDataRange(Frame &frame, char axis, int32_t axisNumber, double &minValue, double &maxValue);
// Refuses map style values that name no zone or variable of the data set.
bool checkMapValue(const Frame &frame, bool lineMaps, const std::string &path, const StyleDatum &value,
                   std::string &error);

// ---- the style scopes "FieldMap" and "LineMap" ---------------------------

// The style bags of the maps a style address selects: the object set when
// one is given, else the map numbered by offset1. Empty with error set when
// the frame has no such maps.
std::vector<StyleBag *> mapStyleBags(Frame &frame, bool lineMaps, bool hasObjects,
                                     const std::set<LgIndex_t> &objects, LgIndex_t offset1, std::string &error);

} // namespace vx
