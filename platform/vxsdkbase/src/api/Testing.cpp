#include <vxsdkbase/testing.h>

#include "core/Defaults.h"
#include "core/Engine.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/Status.h"
#include "core/Values.h"
#include "model/DataSet.h"
#include "model/Model.h"
#include "state/StateBus.h"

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

bool pageIsDamaged(VexUniqueID_t pageID)
{
    const vx::Page *page = vx::engine().model.findPage(pageID);
    return page && page->damaged;
}

void clearDamage()
{
    for (const auto &page : vx::engine().model.pages) {
        page->damaged = false;
        page->fullRedraw = false;
    }
}

std::vector<VexUniqueID_t> frameOrder()
{
    std::vector<VexUniqueID_t> ids;
    if (const vx::Page *page = vx::engine().model.current)
        for (const auto &frame : page->frames)
            ids.push_back(frame->id);
    return ids;
}

std::vector<std::string> unknownStylePaths()
{
    const auto &paths = vx::engine().unknownStylePaths;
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
    return vx::engine().idleQueue.size();
}

std::vector<int32_t> faceNeighbours(VexEntIndex_t zone)
{
    vx::DataSet *ds = vx::currentDataSet();
    vx::Zone *z = ds ? ds->zone(zone) : nullptr;
    const vx::FaceNbrStore *n = z ? z->neighbours() : nullptr;
    return n ? n->neighbours : std::vector<int32_t>();
}

size_t loadedOnDemandBytes()
{
    return vx::loadedOnDemandBytes();
}

} // namespace testing
} // namespace vxsdkbase
