// Where the maps meet the data: the grouping of zones into field maps, the
// notices of the data operations (model/DataLinks.h), the zones and value
// ranges the maps show, and the names of line maps.
#include "core/StateBus.h"
#include "model/Blanking.h"
#include "model/DataLinks.h"
#include "model/DataSet.h"
#include "model/Maps.h"
#include "model/ModelState.h"
#include "style/StyleRead.h"
#include "style/StyleSchema.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vx {
namespace {

std::vector<Frame *> framesShowing(const DataSet &ds)
{
    std::vector<Frame *> frames;
    for (const auto &page : model().pages)
        for (const auto &frame : page->frames)
            if (frame->dataSet.get() == &ds)
                frames.push_back(frame.get());
    return frames;
}

// Renumbers a line-map reference to a zone or variable after deletions;
// a reference to a deleted one becomes 0.
LgIndex_t renumbered(LgIndex_t n, const std::vector<VexEntIndex_t> &deleted)
{
    LgIndex_t below = 0;
    for (VexEntIndex_t d : deleted) {
        if (d == n)
            return 0;
        if (d < n)
            ++below;
    }
    return n - below;
}

void renumberLineMaps(Frame &frame, const char *const *paths, const std::vector<VexEntIndex_t> &deleted)
{
    for (auto &m : frame.maps.lineMaps)
        for (const char *const *p = paths; *p; ++p) {
            const LgIndex_t current = lineMapInt(*m, *p, 0);
            const LgIndex_t next = renumbered(current, deleted);
            if (next != current || bagHolds(m->styles, *p))
                putStyle(m->styles, *p, StyleDatum::ofInt(next));
        }
}

const char *const kZonePaths[] = {"LineMap/Assign/Zone", nullptr};
const char *const kVarPaths[] = {"LineMap/Assign/XAxisVar", "LineMap/Assign/YAxisVar", "LineMap/Assign/SortVar",
                                 "LineMap/Assign/ThetaAxisVar", "LineMap/Assign/RAxisVar", "LineMap/ErrorBars/Var",
                                 nullptr};

// The range of a variable over some zones (values loaded as needed).
bool rangeOver(const Frame &frame, const std::vector<VexUniqueID_t> &zones, VexEntIndex_t var, double &lo,
               double &hi)
{
    bool any = false;
    for (VexUniqueID_t uid : zones) {
        // Loading may call out: look the zone up again every time.
        Zone *z = findZone(uid);
        if (!z || frameDataSet(&frame) != z->dataSet)
            continue;
        FieldSlot *slot = z->slot(var);
        if (!slot || !slot->store())
            continue;
        std::shared_ptr<FieldStore> store = slot->store();
        if (!store->rangeKnown() && !ensureValues(store))
            continue;
        double a = 0.0, b = 0.0;
        if (!store->range(a, b) || !std::isfinite(a) || !std::isfinite(b))
            continue;
        lo = any ? std::min(lo, a) : a;
        hi = any ? std::max(hi, b) : b;
        any = true;
    }
    return any;
}

std::string varName(const DataSet *ds, LgIndex_t var)
{
    const std::string *name = ds ? ds->varName(static_cast<VexEntIndex_t>(var)) : nullptr;
    return name ? *name : "";
}

} // namespace

// ---- the grouping -------------------------------------------------------------------

namespace {

// Zones added after those the grouping knows, when the grouping is as the
// full one below leaves it (maps numbered in the order of their first
// zone, none without zones): the known zones keep their maps, each new one
// joins the map of its strand or gets a map of its own. False when it does
// not apply.
bool appendZones(const FrameMaps &maps, const DataSet &ds, std::vector<VexUniqueID_t> &keys)
{
    const size_t known = maps.zoneKeys.size();
    if (maps.zoneFieldMap.size() != known || keys.size() <= known ||
        !std::equal(maps.zoneKeys.begin(), maps.zoneKeys.end(), keys.begin()))
        return false;
    std::map<LgIndex_t, VexEntIndex_t> mapOfStrand;
    VexEntIndex_t next = 1;
    for (size_t k = 0; k < known; ++k) {
        const VexEntIndex_t number = maps.zoneFieldMap[k];
        if (number == next)
            ++next;
        else if (number < 1 || number > next)
            return false;
        const LgIndex_t strand = ds.zones[k]->strandID;
        if (strand > 0)
            mapOfStrand.emplace(strand, number);
    }
    if (static_cast<size_t>(next) != maps.fieldMaps.size() + 1)
        return false;
    for (size_t k = known; k < keys.size(); ++k) {
        const LgIndex_t strand = ds.zones[k]->strandID;
        auto found = strand > 0 ? mapOfStrand.find(strand) : mapOfStrand.end();
        VexEntIndex_t number = 0;
        if (found != mapOfStrand.end()) {
            number = found->second;
        } else {
            FieldMap m;
            m.strand = strand;
            maps.fieldMaps.push_back(std::move(m));
            number = static_cast<VexEntIndex_t>(maps.fieldMaps.size());
            if (strand > 0)
                mapOfStrand.emplace(strand, number);
        }
        maps.zoneFieldMap.push_back(number);
    }
    maps.zoneKeys = std::move(keys);
    return true;
}

} // namespace

void syncFieldMaps(const Frame &frame)
{
    const FrameMaps &maps = frame.maps;
    const DataSet *ds = frameDataSet(&frame);
    const size_t zoneCount = ds ? ds->zones.size() : 0;
    if (ds && maps.zoneListStamp == ds->zoneListStamp && maps.zoneKeys.size() == zoneCount &&
        maps.zoneFieldMap.size() == zoneCount)
        return;
    std::vector<VexUniqueID_t> keys;
    keys.reserve(zoneCount);
    if (ds)
        for (const auto &z : ds->zones)
            keys.push_back(z->uid);
    maps.zoneListStamp = ds ? ds->zoneListStamp : 0;
    if (keys == maps.zoneKeys && maps.zoneFieldMap.size() == keys.size())
        return;
    if (appendZones(maps, *ds, keys))
        return;

    // Zones seen before keep their field map; a new zone joins the map of
    // its strand or gets a map of its own. Maps are then numbered in the
    // order of their first zone, and maps left without zones go.
    std::map<VexUniqueID_t, VexEntIndex_t> oldMapOf;
    for (size_t k = 0; k < maps.zoneKeys.size() && k < maps.zoneFieldMap.size(); ++k)
        oldMapOf[maps.zoneKeys[k]] = maps.zoneFieldMap[k];
    std::vector<FieldMap> fresh;
    std::vector<VexEntIndex_t> mapOfZone;
    std::map<VexEntIndex_t, VexEntIndex_t> newNumberOfOld;
    std::map<LgIndex_t, VexEntIndex_t> mapOfStrand;
    for (size_t k = 0; k < keys.size(); ++k) {
        const Zone &z = *ds->zones[k];
        VexEntIndex_t number = 0;
        auto old = oldMapOf.find(keys[k]);
        if (old != oldMapOf.end() && old->second >= 1 &&
            static_cast<size_t>(old->second) <= maps.fieldMaps.size()) {
            auto done = newNumberOfOld.find(old->second);
            if (done != newNumberOfOld.end()) {
                number = done->second;
            } else {
                fresh.push_back(maps.fieldMaps[static_cast<size_t>(old->second) - 1]);
                number = static_cast<VexEntIndex_t>(fresh.size());
                newNumberOfOld[old->second] = number;
            }
        } else if (z.strandID > 0 && mapOfStrand.count(z.strandID)) {
            number = mapOfStrand[z.strandID];
        } else {
            FieldMap m;
            m.strand = z.strandID;
            fresh.push_back(m);
            number = static_cast<VexEntIndex_t>(fresh.size());
        }
        if (z.strandID > 0 && !mapOfStrand.count(z.strandID))
            mapOfStrand[z.strandID] = number;
        mapOfZone.push_back(number);
    }
    maps.fieldMaps = std::move(fresh);
    maps.zoneFieldMap = std::move(mapOfZone);
    maps.zoneKeys = std::move(keys);
}

VexEntIndex_t fieldMapOfZone(const Frame &frame, VexEntIndex_t zone)
{
    syncFieldMaps(frame);
    const auto &z = frame.maps.zoneFieldMap;
    if (zone < 1 || static_cast<size_t>(zone) > z.size())
        return 0;
    return z[static_cast<size_t>(zone) - 1];
}

namespace {

// The candidate of a strand so far (zones taken in ascending order): the
// zone of the latest solution time not after the frame's, the first of
// equal times.
struct StrandCandidate {
    VexEntIndex_t zone = 0;
    double time = 0.0;

    void consider(const Frame &frame, const Zone &z, VexEntIndex_t number)
    {
        const double t = z.solutionTime;
        if (t <= frame.solutionTime && (zone == 0 || t > time)) {
            zone = number;
            time = t;
        }
    }
};

} // namespace

VexEntIndex_t candidateZone(const Frame &frame, VexEntIndex_t map)
{
    const DataSet *ds = frameDataSet(&frame);
    const FieldMap *m = fieldMapOf(frame, map);
    if (!ds || !m)
        return 0;
    const std::vector<VexEntIndex_t> zones = zonesOfFieldMap(frame, map);
    if (m->strand <= 0)
        return zones.empty() ? 0 : zones.front();
    StrandCandidate best;
    for (VexEntIndex_t z : zones)
        best.consider(frame, *ds->zone(z), z);
    return best.zone;
}

std::set<LgIndex_t> activeZones(const Frame &frame)
{
    // One pass over the zones: every zone of an active map, and of each
    // active strand map its candidate.
    std::set<LgIndex_t> zones;
    syncFieldMaps(frame);
    const DataSet *ds = frameDataSet(&frame);
    if (!ds)
        return zones;
    const auto &list = frame.maps.fieldMaps;
    const auto &mapOfZone = frame.maps.zoneFieldMap;
    std::vector<StrandCandidate> strands(list.size());
    for (size_t k = 0; k < mapOfZone.size(); ++k) {
        const VexEntIndex_t map = mapOfZone[k];
        if (map < 1 || static_cast<size_t>(map) > list.size() || !list[static_cast<size_t>(map) - 1].active)
            continue;
        const auto zone = static_cast<VexEntIndex_t>(k + 1);
        if (list[static_cast<size_t>(map) - 1].strand > 0)
            strands[static_cast<size_t>(map) - 1].consider(frame, *ds->zones[k], zone);
        else
            zones.insert(zones.end(), zone);
    }
    for (const StrandCandidate &c : strands)
        if (c.zone)
            zones.insert(c.zone);
    return zones;
}

// ---- the notices of the data operations --------------------------------------------

void dataSetAttached(Frame &frame, bool resetStyles)
{
    frame.maps.fieldMaps.clear();
    frame.maps.zoneFieldMap.clear();
    frame.maps.zoneKeys.clear();
    if (resetStyles)
        frame.maps.lineMaps.clear();
    syncFieldMaps(frame);
    markDamaged(frame.page);
}

void zonesAdded(DataSet &ds, VexEntIndex_t, VexEntIndex_t)
{
    for (Frame *f : framesShowing(ds)) {
        syncFieldMaps(*f);
        markDamaged(f->page);
    }
}

void zoneReplaced(DataSet &ds, VexEntIndex_t zone)
{
    // The zone keeps its number and with it its field map.
    const Zone *z = ds.zone(zone);
    for (Frame *f : framesShowing(ds)) {
        auto &keys = f->maps.zoneKeys;
        if (z && zone >= 1 && static_cast<size_t>(zone) <= keys.size())
            keys[static_cast<size_t>(zone) - 1] = z->uid;
        syncFieldMaps(*f);
        markDamaged(f->page);
    }
}

void zonesDeleted(DataSet &ds, const std::vector<VexEntIndex_t> &deleted)
{
    for (Frame *f : framesShowing(ds)) {
        syncFieldMaps(*f);
        // Line maps of deleted zones go; the others follow their zone's new
        // number.
        std::set<LgIndex_t> orphans;
        for (size_t k = 0; k < f->maps.lineMaps.size(); ++k) {
            const LgIndex_t zone = lineMapInt(*f->maps.lineMaps[k], "LineMap/Assign/Zone", 1);
            if (std::find(deleted.begin(), deleted.end(), zone) != deleted.end())
                orphans.insert(static_cast<LgIndex_t>(k + 1));
        }
        renumberLineMaps(*f, kZonePaths, deleted);
        if (!orphans.empty())
            deleteLineMaps(*f, orphans);
        markDamaged(f->page);
    }
}

void varsAdded(DataSet &, VexEntIndex_t, VexEntIndex_t)
{
}

void varsDeleted(DataSet &ds, const std::vector<VexEntIndex_t> &deleted)
{
    for (Frame *f : framesShowing(ds)) {
        renumberLineMaps(*f, kVarPaths, deleted);
        markDamaged(f->page);
    }
}

void solutionTimeChanged(Frame &frame)
{
    markDamaged(frame.page);
}

// ---- what the frames show --------------------------------------------------------------

bool frameHasDataSet(const Frame &frame)
{
    return frameDataSet(&frame) != nullptr;
}

bool frameHasZones(const Frame &frame)
{
    const DataSet *ds = frameDataSet(&frame);
    return ds && ds->zoneCount() > 0;
}

VexEntIndex_t frameZoneCount(const Frame &frame)
{
    const DataSet *ds = frameDataSet(&frame);
    return ds ? ds->zoneCount() : 0;
}

VexEntIndex_t frameVarCount(const Frame &frame)
{
    const DataSet *ds = frameDataSet(&frame);
    return ds ? ds->varCount() : 0;
}

namespace {

// The range over the elements of the zone that value blanking leaves shown.
bool shownRange(const Frame &frame, VexUniqueID_t uid, VexEntIndex_t var, double &lo, double &hi, bool &any)
{
    Zone *z = findZone(uid);
    FieldSlot *slot = z ? z->slot(var) : nullptr;
    if (!slot || !slot->store())
        return false;
    std::shared_ptr<FieldStore> store = slot->store();
    if (!ensureValues(store))
        return false;
    z = findZone(uid); // loading may call out
    if (!z || !(slot = z->slot(var)) || slot->store() != store)
        return false;
    BlankingTest &blanking = frameBlanking(frame);
    const FieldData_s *ref = slot->ref(FieldData_s::Kind::Readable);
    const bool nodal = store->location() == ValueLocation_Nodal;
    std::vector<LgIndex_t> nodes;
    LgIndex_t cell = 0;
    for (LgIndex_t e = 1; e <= z->elementCount(); ++e) {
        if (!blanking.shown(*z, e) || !elementNodes(*z, e, nodes, cell))
            continue;
        auto take = [&](LgIndex_t index) {
            if (index < 0 || index >= store->count())
                return;
            const double v = store->value(ref, index);
            if (!std::isfinite(v))
                return;
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        };
        if (nodal)
            for (LgIndex_t n : nodes)
                take(n);
        else
            take(cell);
    }
    return true;
}

} // namespace

bool fieldDataRange(Frame &frame, VexEntIndex_t var, double &minValue, double &maxValue, bool considerBlanking)
{
    const DataSet *ds = frameDataSet(&frame);
    if (!ds || var < 1 || var > ds->varCount())
        return false;
    std::vector<VexUniqueID_t> zones;
    for (LgIndex_t z : activeZones(frame))
        zones.push_back(ds->zone(static_cast<VexEntIndex_t>(z))->uid);
    if (!considerBlanking || !frameBlanking(frame).active())
        return rangeOver(frame, zones, var, minValue, maxValue);
    bool any = false;
    for (VexUniqueID_t uid : zones)
        shownRange(frame, uid, var, minValue, maxValue, any);
    return any;
}

bool zoneVarRange(const Frame &frame, VexEntIndex_t zone, VexEntIndex_t var, double &minValue, double &maxValue)
{
    const DataSet *ds = frameDataSet(&frame);
    const Zone *z = ds ? ds->zone(zone) : nullptr;
    return z && rangeOver(frame, {z->uid}, var, minValue, maxValue);
}

bool lineDataRange(Frame &frame, char axis, int32_t axisNumber, double &minValue, double &maxValue)
{
    const DataSet *ds = frameDataSet(&frame);
    if (!ds)
        return false;
    const bool x = axis == 'X' || axis == 'x';
    bool any = false;
    for (const auto &m : frame.maps.lineMaps) {
        if (!m->active || lineMapInt(*m, x ? "LineMap/Assign/XAxis" : "LineMap/Assign/YAxis", 1) != axisNumber)
            continue;
        const Zone *z = ds->zone(static_cast<VexEntIndex_t>(lineMapInt(*m, "LineMap/Assign/Zone", 1)));
        const auto var =
            static_cast<VexEntIndex_t>(lineMapInt(*m, x ? "LineMap/Assign/XAxisVar" : "LineMap/Assign/YAxisVar", 1));
        double lo = 0.0, hi = 0.0;
        if (!z || !rangeOver(frame, {z->uid}, var, lo, hi))
            continue;
        minValue = any ? std::min(minValue, lo) : lo;
        maxValue = any ? std::max(maxValue, hi) : hi;
        any = true;
        ds = frameDataSet(&frame); // loading may have changed the model
        if (!ds)
            break;
    }
    return any;
}

bool checkMapValue(const Frame &frame, bool lineMaps, const std::string &path, const StyleDatum &value,
                   std::string &error)
{
    if (!lineMaps || !value.isNumber())
        return true;
    const LgIndex_t n = static_cast<LgIndex_t>(value.number());
    if (path == "LineMap/Assign/Zone") {
        if (n < 1 || n > frameZoneCount(frame)) {
            error = "There is no zone " + std::to_string(n) + ".";
            return false;
        }
        return true;
    }
    for (const char *const *p = kVarPaths; *p; ++p)
        if (path == *p) {
            // A sort or error variable of 0 means none.
            const bool optional = path == "LineMap/Assign/SortVar" || path == "LineMap/ErrorBars/Var";
            if ((n == 0 && optional) || (n >= 1 && n <= frameVarCount(frame)))
                return true;
            error = "There is no variable " + std::to_string(n) + ".";
            return false;
        }
    return true;
}

// ---- names ---------------------------------------------------------------------------------

std::string resolveLineMapName(const Frame &frame, VexEntIndex_t map, const std::string &raw)
{
    const LineMap *m = map >= 1 && static_cast<size_t>(map) <= frame.maps.lineMaps.size()
                           ? frame.maps.lineMaps[static_cast<size_t>(map) - 1].get()
                           : nullptr;
    if (!m)
        return raw;
    const DataSet *ds = frameDataSet(&frame);
    const LgIndex_t zone = lineMapInt(*m, "LineMap/Assign/Zone", 1);
    const LgIndex_t xVar = lineMapInt(*m, "LineMap/Assign/XAxisVar", 1);
    const LgIndex_t yVar = lineMapInt(*m, "LineMap/Assign/YAxisVar", 2);
    const bool yIndependent = lineMapInt(*m, "LineMap/Assign/FunctionDependency", 0) == FunctionDependency_YIndependent;
    const LgIndex_t dependent = yIndependent ? xVar : yVar;
    const LgIndex_t independent = yIndependent ? yVar : xVar;
    const Zone *z = ds ? ds->zone(static_cast<VexEntIndex_t>(zone)) : nullptr;
    const std::pair<const char *, std::string> placeholders[] = {
        {"&ZN&", z ? z->name : ""},
        {"&Z#&", std::to_string(zone)},
        {"&DV&", varName(ds, dependent)},
        {"&D#&", std::to_string(dependent)},
        {"&IV&", varName(ds, independent)},
        {"&I#&", std::to_string(independent)},
        {"&M#&", std::to_string(map)},
        {"&X#&", std::to_string(lineMapInt(*m, "LineMap/Assign/XAxis", 1))},
        {"&Y#&", std::to_string(lineMapInt(*m, "LineMap/Assign/YAxis", 1))},
    };
    std::string out;
    for (size_t k = 0; k < raw.size();) {
        bool replaced = false;
        if (raw[k] == '&' && k + 4 <= raw.size())
            for (const auto &p : placeholders)
                if (raw.compare(k, 4, p.first) == 0) {
                    out += p.second;
                    k += 4;
                    replaced = true;
                    break;
                }
        if (!replaced)
            out += raw[k++];
    }
    return out;
}

} // namespace vx
