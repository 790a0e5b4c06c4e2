#include <vxsdkbase/testing.h>

#include <map>

#include "api/Engine.h"
#include "core/CoreState.h"
#include "core/Defaults.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/StateBus.h"
#include "core/Status.h"
#include "core/Values.h"
#include "macro/MacroText.h"
#include "model/DataSet.h"
#include "model/Maps.h"
#include "model/Model.h"
#include "model/ModelState.h"
#include "model/StyleAccess.h"
#include "render/Probe.h"
#include "render/RenderState.h"
#include "style/StyleSchema.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <set>

namespace vxsdkbase {
namespace testing {

std::vector<FunctionInfo> functionTable()
{
    std::vector<FunctionInfo> result;
    for (const auto &entry : vx::functionTable())
        result.push_back({entry.name, entry.area, entry.real});
    return result;
}

bool isDefaultStub(const void *address)
{
    return vx::isDefaultStub(address);
}

std::vector<std::string> defaultsReported()
{
    return vx::defaultsReported();
}

void clearDefaultsReported()
{
    vx::clearDefaultsReported();
}

void resetEngine()
{
    vx::resetEngine();
}

int parentLockDepth()
{
    return vx::parentLock().depth();
}

bool implicitRecordingSuppressed()
{
    return vx::parentLock().implicitRecordingSuppressed();
}

std::string lastErrorMessage()
{
    return vx::lastError();
}

std::vector<double> contourLevels(VexUniqueID_t frameID, int group)
{
    const vx::Frame *frame = vx::model().findFrame(frameID);
    if (!frame || group < 1 || group > 8)
        return {};
    return frame->maps.contourLevels[group - 1];
}

bool pageIsDamaged(VexUniqueID_t pageID)
{
    const vx::Page *page = vx::model().findPage(pageID);
    return page && page->damaged;
}

void clearDamage()
{
    for (const auto &page : vx::model().pages) {
        page->damaged = false;
        page->fullRedraw = false;
    }
}

std::vector<VexUniqueID_t> frameOrder()
{
    std::vector<VexUniqueID_t> ids;
    if (const vx::Page *page = vx::model().current)
        for (const auto &frame : page->frames)
            ids.push_back(frame->id);
    return ids;
}

std::vector<std::string> unknownStylePaths()
{
    const auto &paths = vx::styleState().unknownStylePaths;
    return std::vector<std::string>(paths.begin(), paths.end());
}

LiveHandleCounts liveHandleCounts()
{
    LiveHandleCounts c;
    c.strings = vx::liveStrings().size();
    c.arrays = vx::liveArrays().size();
    c.sets = vx::liveSets().size();
    c.stringLists = vx::liveStringLists().size();
    c.argLists = vx::liveArgLists().size();
    c.mutexes = vx::liveMutexes().size();
    return c;
}

void beginBusy()
{
    vx::beginBusy();
}

void endBusy()
{
    vx::endBusy();
}

void busyTick()
{
    vx::busyTick();
}

bool pollInterrupt()
{
    return vx::pollInterrupt();
}

bool requestQuit()
{
    return vx::requestQuit();
}

size_t idleQueueSize()
{
    return vx::coreState().idleQueue.size();
}

namespace {

std::string datumText(const vx::StyleDatum &d)
{
    switch (d.kind) {
    case vx::StyleDatum::Kind::Int:
        return "int " + std::to_string(d.i);
    case vx::StyleDatum::Kind::Double:
        return "double " + vx::macroNumberText(d.d);
    case vx::StyleDatum::Kind::Text:
        return "text '" + d.s + "'";
    case vx::StyleDatum::Kind::Set:
        return "set " + vx::macroSetText(d.set);
    default:
        return "none";
    }
}

void addEntries(std::vector<std::string> &out, const std::string &owner, const vx::StyleBag &bag)
{
    for (const auto &entry : bag)
        out.push_back(owner + " " + entry.first + " = " + datumText(entry.second));
}

} // namespace

std::vector<std::string> duplicateSchemaPaths()
{
    std::map<std::string, int> seen;
    for (const vx::SchemaEntry &e : vx::schemaEntries())
        ++seen[e.path];
    std::vector<std::string> twice;
    for (const auto &entry : seen)
        if (entry.second > 1)
            twice.push_back(entry.first);
    return twice;
}

namespace {

// The style write log: a listener of the engine's style writes.
std::vector<std::string> &writeLog()
{
    static std::vector<std::string> log;
    return log;
}

void logWrite(const vx::StyleWrite &write, void *)
{
    const vx::StyleAddress &a = write.address;
    writeLog().push_back(vx::joinStylePath(a.path) +
                         (a.offset1 > 0 ? "#" + std::to_string(a.offset1) : std::string()));
}

} // namespace

void startStyleWriteLog()
{
    stopStyleWriteLog();
    vx::addStyleWriteListener(&logWrite, nullptr);
}

std::vector<std::string> styleWriteLog()
{
    return writeLog();
}

void stopStyleWriteLog()
{
    vx::removeStyleWriteListener(&logWrite, nullptr);
    writeLog().clear();
}

std::vector<std::string> styleStoreEntries()
{
    std::vector<std::string> out;
    addEntries(out, "engine", vx::styleState().globalStyles);
    for (size_t p = 0; p < vx::model().pages.size(); ++p) {
        const vx::Page &page = *vx::model().pages[p];
        const std::string pageName = "page" + std::to_string(p + 1);
        addEntries(out, pageName, page.styles);
        for (size_t f = 0; f < page.frames.size(); ++f)
            addEntries(out, pageName + "/frame" + std::to_string(f + 1), page.frames[f]->styles);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> mapEntries()
{
    std::vector<std::string> out;
    for (size_t p = 0; p < vx::model().pages.size(); ++p) {
        const vx::Page &page = *vx::model().pages[p];
        for (size_t f = 0; f < page.frames.size(); ++f) {
            const vx::Frame &frame = *page.frames[f];
            const std::string owner = "page" + std::to_string(p + 1) + "/frame" + std::to_string(f + 1);
            const VexEntIndex_t fieldMaps = vx::fieldMapCount(frame);
            for (VexEntIndex_t m = 1; m <= fieldMaps; ++m) {
                const vx::FieldMap *map = vx::fieldMapOf(frame, m);
                const auto zones = vx::zonesOfFieldMap(frame, m);
                const std::string name = owner + " fieldmap" + std::to_string(m);
                out.push_back(name + " zones " + vx::macroSetText(std::set<LgIndex_t>(zones.begin(), zones.end())) +
                              " strand " + std::to_string(map->strand) + " active " + (map->active ? "1" : "0"));
                addEntries(out, name, map->styles);
            }
            for (size_t m = 0; m < frame.maps.lineMaps.size(); ++m) {
                const vx::LineMap &map = *frame.maps.lineMaps[m];
                const std::string name = owner + " linemap" + std::to_string(m + 1);
                out.push_back(name + " active " + (map.active ? "1" : "0"));
                addEntries(out, name, map.styles);
                for (const auto &item : map.aux->items)
                    out.push_back(name + " aux " + item.first + " = '" + item.second.value + "'");
            }
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int32_t> faceNeighbours(VexEntIndex_t zone)
{
    vx::DataSet *ds = vx::currentDataSet();
    vx::Zone *z = ds ? ds->zone(zone) : nullptr;
    const vx::FaceNbrStore *n = z ? z->neighbours() : nullptr;
    return n ? n->neighbours : std::vector<int32_t>();
}

bool setProbe(VexEntIndex_t zone, LgIndex_t cell, LgIndex_t node)
{
    vx::ProbeState &probe = vx::renderState().probe;
    probe = vx::ProbeState();
    vx::DataSet *ds = vx::currentDataSet();
    const vx::Zone *z = ds ? ds->zone(zone) : nullptr;
    if (!z)
        return false;
    vx::ProbeResult &r = probe.last;
    r.frameID = vx::model().currentFrame() ? vx::model().currentFrame()->id : 0;
    r.dataSetID = ds->id;
    r.zoneUid = z->uid;
    r.cellIndex = cell;
    if (node > 0) {
        r.nearest = true;
        r.pointIndex = node;
        r.weights = {{node - 1, 1.0}};
    }
    r.valid = true;
    probe.haveLast = true;
    return true;
}

size_t loadedOnDemandBytes()
{
    return vx::loadedOnDemandBytes();
}

} // namespace testing
} // namespace vxsdkbase
