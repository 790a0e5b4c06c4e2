#include "model/Maps.h"

#include "core/Messages.h"
#include "core/StateBus.h"
#include "model/FrameLinks.h"
#include "model/ModelState.h"
#include "style/StyleRead.h"
#include "style/StyleSchema.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

#include <algorithm>

namespace vx {
namespace {

// Line and symbol colours of new maps, in turn: red, green, blue, purple,
// cyan, black, then the custom colours.
const VexColorIndex_t kMapColors[] = {1, 2, 3, 6, 4, 0, 8, 9, 10, 11, 12, 13};
const LgIndex_t kMapShapes[] = {0, 1, 2, 5, 6, 3, 4};

void structureChanged(Frame &frame)
{
    model().dirty = true;
    markDamaged(frame.page);
    emitStateChange(StateChange_LineMapAssignment, frame.id);
}

bool validMaps(const Frame &frame, const std::set<LgIndex_t> &maps, const char *what)
{
    const LgIndex_t count = static_cast<LgIndex_t>(frame.maps.lineMaps.size());
    for (LgIndex_t m : maps)
        if (m < 1 || m > count) {
            setLastError(std::string(what) + ": there is no line map " + std::to_string(m) + ".");
            return false;
        }
    return true;
}

} // namespace

// ---- contour levels -----------------------------------------------------------------

bool setContourLevels(Frame &frame, int group, std::vector<double> levels)
{
    if (group < 1 || group > 8 || levels == frame.maps.contourLevels[group - 1])
        return false;
    frame.maps.contourLevels[group - 1] = std::move(levels);
    model().dirty = true;
    markDamaged(frame.page);
    const VexUniqueID_t id = frame.id;
    StateEvent event = makeEvent(StateChange_Style, id);
    event.styleParameters = {"GlobalContour", "Levels"};
    event.hasIntegerArgument = true;
    event.integerArgument = group;
    emitStateChange(event);
    if (Frame *f = model().findFrame(id))
        shareLinkedValues(*f, FrameLink_ContourLevels);
    return true;
}

LineMap::LineMap() : id(newUniqueID()), aux(newAuxData(AuxDataLocation_LineMap, 0))
{
    aux->owner = id;
}

LineMap::~LineMap()
{
    deleteAuxData(aux);
}

LineMap *lineMapOf(Frame &frame, VexEntIndex_t map)
{
    if (map < 1 || static_cast<size_t>(map) > frame.maps.lineMaps.size())
        return nullptr;
    return frame.maps.lineMaps[static_cast<size_t>(map) - 1].get();
}

LgIndex_t lineMapInt(const LineMap &m, const char *path, LgIndex_t fallback)
{
    return static_cast<LgIndex_t>(bagNumber(m.styles, path, -1, static_cast<double>(fallback)));
}

std::string lineMapRawName(const LineMap &m)
{
    return bagText(m.styles, "LineMap/Name");
}

bool createLineMap(Frame &frame)
{
    if (!frameHasZones(frame)) {
        setLastError("VexUtilLineMapCreate: the frame has no data set with zones.");
        return false;
    }
    auto map = std::make_unique<LineMap>();
    const size_t n = frame.maps.lineMaps.size();
    const VexColorIndex_t color = kMapColors[n % (sizeof kMapColors / sizeof kMapColors[0])];
    putStyle(map->styles, "LineMap/Lines/Color", StyleDatum::ofInt(color));
    putStyle(map->styles, "LineMap/Symbols/Color", StyleDatum::ofInt(color));
    putStyle(map->styles, "LineMap/Symbols/FillColor", StyleDatum::ofInt(color));
    putStyle(map->styles, "LineMap/Symbols/SymbolShape/GeomShape",
             StyleDatum::ofInt(kMapShapes[n % (sizeof kMapShapes / sizeof kMapShapes[0])]));
    frame.maps.lineMaps.push_back(std::move(map));
    structureChanged(frame);
    return true;
}

bool copyLineMap(Frame &frame, VexEntIndex_t source, VexEntIndex_t dest)
{
    LineMap *from = lineMapOf(frame, source);
    LineMap *to = lineMapOf(frame, dest);
    if (!from || !to) {
        setLastError("VexUtilLineMapCopy: there is no line map " + std::to_string(from ? dest : source) + ".");
        return false;
    }
    if (from == to)
        return true;
    to->styles = from->styles;
    to->aux->items = from->aux->items;
    structureChanged(frame);
    return true;
}

bool deleteLineMaps(Frame &frame, const std::set<LgIndex_t> &maps)
{
    if (!validMaps(frame, maps, "VexUtilLineMapDelete"))
        return false;
    if (maps.empty())
        return true;
    auto &list = frame.maps.lineMaps;
    for (auto it = maps.rbegin(); it != maps.rend(); ++it)
        list.erase(list.begin() + (*it - 1));
    // Picked maps of this frame are numbered anew: drop them.
    for (LgIndex_t m : maps)
        forgetPickedObject(PickObject_LineMap, m);
    structureChanged(frame);
    return true;
}

bool shiftLineMaps(Frame &frame, const std::set<LgIndex_t> &maps, bool toTop)
{
    const char *what = toTop ? "VexUtilLineMapShiftToTop" : "VexUtilLineMapShiftToBottom";
    if (!validMaps(frame, maps, what))
        return false;
    auto &list = frame.maps.lineMaps;
    std::vector<std::unique_ptr<LineMap>> moved, rest;
    for (size_t k = 0; k < list.size(); ++k)
        (maps.count(static_cast<LgIndex_t>(k + 1)) ? moved : rest).push_back(std::move(list[k]));
    list.clear();
    auto append = [&list](std::vector<std::unique_ptr<LineMap>> &part) {
        for (auto &m : part)
            list.push_back(std::move(m));
    };
    if (toTop) {
        append(moved);
        append(rest);
    } else {
        append(rest);
        append(moved);
    }
    if (!maps.empty())
        structureChanged(frame);
    return true;
}

std::set<LgIndex_t> activeLineMaps(const Frame &frame)
{
    std::set<LgIndex_t> active;
    for (size_t k = 0; k < frame.maps.lineMaps.size(); ++k)
        if (frame.maps.lineMaps[k]->active)
            active.insert(static_cast<LgIndex_t>(k + 1));
    return active;
}

SetValueReturnCode_e setActiveLineMaps(Frame &frame, const std::set<LgIndex_t> &maps, AssignOp_e op)
{
    if (!frameHasZones(frame)) {
        styleState().lastError = "The frame has no data set with zones.";
        return SetValueReturnCode_NoAttachedDatasetError;
    }
    if (!validMaps(frame, maps, "Active line maps")) {
        styleState().lastError = lastError();
        return SetValueReturnCode_InvalidVarOrZone;
    }
    bool changed = false;
    for (size_t k = 0; k < frame.maps.lineMaps.size(); ++k) {
        LineMap &m = *frame.maps.lineMaps[k];
        const bool named = maps.count(static_cast<LgIndex_t>(k + 1)) > 0;
        bool active = m.active;
        if (op == AssignOp_PlusEquals)
            active = active || named;
        else if (op == AssignOp_MinusEquals)
            active = active && !named;
        else
            active = named;
        changed = changed || active != m.active;
        m.active = active;
    }
    return changed ? SetValueReturnCode_Ok : SetValueReturnCode_DuplicateValue;
}

// ---- field maps ---------------------------------------------------------

VexEntIndex_t fieldMapCount(const Frame &frame)
{
    syncFieldMaps(frame);
    return static_cast<VexEntIndex_t>(frame.maps.fieldMaps.size());
}

FieldMap *fieldMapOf(const Frame &frame, VexEntIndex_t map)
{
    syncFieldMaps(frame);
    if (map < 1 || static_cast<size_t>(map) > frame.maps.fieldMaps.size())
        return nullptr;
    return &frame.maps.fieldMaps[static_cast<size_t>(map) - 1];
}

std::vector<VexEntIndex_t> zonesOfFieldMap(const Frame &frame, VexEntIndex_t map)
{
    syncFieldMaps(frame);
    std::vector<VexEntIndex_t> zones;
    const auto &z = frame.maps.zoneFieldMap;
    for (size_t k = 0; k < z.size(); ++k)
        if (z[k] == map)
            zones.push_back(static_cast<VexEntIndex_t>(k + 1));
    return zones;
}

std::set<LgIndex_t> activeFieldMaps(const Frame &frame)
{
    syncFieldMaps(frame);
    std::set<LgIndex_t> active;
    for (size_t k = 0; k < frame.maps.fieldMaps.size(); ++k)
        if (frame.maps.fieldMaps[k].active)
            active.insert(static_cast<LgIndex_t>(k + 1));
    return active;
}

SetValueReturnCode_e setActiveFieldMaps(Frame &frame, const std::set<LgIndex_t> &maps, AssignOp_e op)
{
    syncFieldMaps(frame);
    auto &list = frame.maps.fieldMaps;
    if (list.empty()) {
        styleState().lastError = "The frame has no data set with zones.";
        return SetValueReturnCode_NoAttachedDatasetError;
    }
    for (LgIndex_t m : maps)
        if (m < 1 || static_cast<size_t>(m) > list.size()) {
            styleState().lastError = "There is no field map " + std::to_string(m) + ".";
            return SetValueReturnCode_InvalidVarOrZone;
        }
    bool changed = false;
    for (size_t k = 0; k < list.size(); ++k) {
        const bool named = maps.count(static_cast<LgIndex_t>(k + 1)) > 0;
        bool active = list[k].active;
        if (op == AssignOp_PlusEquals)
            active = active || named;
        else if (op == AssignOp_MinusEquals)
            active = active && !named;
        else
            active = named;
        changed = changed || active != list[k].active;
        list[k].active = active;
    }
    return changed ? SetValueReturnCode_Ok : SetValueReturnCode_DuplicateValue;
}

std::vector<StyleBag *> mapStyleBags(Frame &frame, bool lineMaps, bool hasObjects, const std::set<LgIndex_t> &objects,
                                     LgIndex_t offset1, std::string &error)
{
    std::vector<StyleBag *> bags;
    std::set<LgIndex_t> wanted;
    if (hasObjects)
        wanted = objects;
    else if (offset1 >= 1)
        wanted.insert(offset1);
    const size_t count = lineMaps ? frame.maps.lineMaps.size() : static_cast<size_t>(fieldMapCount(frame));
    const char *kind = lineMaps ? "line map" : "field map";
    if (count == 0) {
        error = std::string("The frame has no ") + kind + "s.";
        return bags;
    }
    if (wanted.empty()) {
        error = std::string("No ") + kind + " is named (object set or offset 1).";
        return bags;
    }
    for (LgIndex_t m : wanted) {
        if (m < 1 || static_cast<size_t>(m) > count) {
            error = std::string("There is no ") + kind + " " + std::to_string(m) + ".";
            bags.clear();
            return bags;
        }
        bags.push_back(lineMaps ? &frame.maps.lineMaps[static_cast<size_t>(m) - 1]->styles
                                : &frame.maps.fieldMaps[static_cast<size_t>(m) - 1].styles);
    }
    return bags;
}

} // namespace vx
