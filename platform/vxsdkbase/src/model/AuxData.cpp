#include "model/AuxData.h"

#include "core/Messages.h"
#include "core/StateBus.h"
#include "core/Values.h"
#include "model/DynamicText.h"
#include "model/Model.h"
#include "model/ModelState.h"

#include <memory>
#include <vector>

namespace vx {
namespace {

LiveRegistry &liveAuxData()
{
    static LiveRegistry *r = new LiveRegistry;
    return *r;
}

} // namespace

AuxData_s *newAuxData(AuxDataLocation_e location, VexUniqueID_t owner)
{
    auto *aux = new AuxData_s;
    aux->location = location;
    aux->owner = owner;
    liveAuxData().add(aux);
    return aux;
}

void deleteAuxData(AuxData_s *aux)
{
    // A dead handle keeps its address for ever, so that a stale reference is
    // recognised instead of naming the items of a newer object.
    static std::vector<std::unique_ptr<AuxData_s>> *graveyard = new std::vector<std::unique_ptr<AuxData_s>>;
    if (aux && liveAuxData().remove(aux)) {
        aux->items.clear();
        graveyard->emplace_back(aux);
    }
}

bool checkAuxData(const AuxData_s *aux, const char *functionName)
{
    if (!aux) {
        setLastError(std::string(functionName) + ": the auxiliary-data handle is null.");
        return false;
    }
    if (!liveAuxData().contains(aux)) {
        setLastError(std::string(functionName) + ": the auxiliary-data handle names no live object.");
        return false;
    }
    return true;
}

void auxDataChanged(const AuxData_s *aux)
{
    if (aux->location != AuxDataLocation_Frame)
        return;
    model().dirty = true;
    // Texts showing the frame's items change with them.
    if (Frame *frame = model().findFrame(aux->owner); frame && showsFrameAuxData(*frame))
        markDamaged(frame->page);
    if (modelState().auxAssignDepth > 0) {
        modelState().auxFramesChanged.insert(aux->owner);
        return;
    }
    emitStateChange(StateChange_AuxDataFrame, aux->owner);
}

} // namespace vx
