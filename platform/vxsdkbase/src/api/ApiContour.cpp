// The basic colours and the contour groups' variables and levels (colours
// in render/ColorMaps).
#include "core/Api.h"
#include "core/ArgList.h"
#include "core/Messages.h"
#include "core/ParentLock.h"
#include "core/StateBus.h"
#include "core/Values.h"
#include "model/Maps.h"
#include "model/ModelState.h"
#include "model/StyleAccess.h"
#include "render/ColorMaps.h"
#include "style/StyleState.h"
#include "style/StyleStore.h"

#include <algorithm>
#include <cmath>

using namespace vx;

namespace {

SetValueReturnCode_e refuse(SetValueReturnCode_e code, const std::string &text)
{
    styleState().lastError = text;
    setLastError(text);
    return code;
}

double niceStep(double span, int count)
{
    const double raw = span / std::max(count, 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double f = raw / magnitude;
    return (f <= 1.0 ? 1.0 : f <= 2.0 ? 2.0 : f <= 5.0 ? 5.0 : 10.0) * magnitude;
}

// About count levels at nice values inside the variable's range.
std::vector<double> niceLevels(Frame &frame, VexEntIndex_t var, int count)
{
    std::vector<double> levels;
    double lo = 0.0, hi = 0.0;
    if (!fieldDataRange(frame, var, lo, hi) || !(hi > lo))
        return levels;
    const double step = niceStep(hi - lo, count + 1);
    for (double v = std::ceil(lo / step) * step; v < hi && levels.size() < 1000; v += step)
        if (v > lo)
            levels.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    return levels;
}


} // namespace

void VexUtilColorMapGetBasicColorRGB(VexColorIndex_t basicColor, unsigned char *red, unsigned char *green,
                                     unsigned char *blue)
{
    VX_GUARD_BEGIN
    Rgb8 c;
    if (!vx::basicColor(basicColor, c)) {
        setLastError("VexUtilColorMapGetBasicColorRGB: " + std::to_string(basicColor) +
                     " is not a basic colour (0 to 63).");
        return;
    }
    if (red)
        *red = c.r;
    if (green)
        *green = c.g;
    if (blue)
        *blue = c.b;
    VX_GUARD_END_VOID
}

SetValueReturnCode_e VexUtilContourSetVariableX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    styleState().lastError.clear();
    if (!checkArgList(argList, __func__))
        return refuse(SetValueReturnCode_InvalidCommandOption, lastError());
    ArgReader args(argList, __func__);
    const LgIndex_t group = args.integer("ContourGroup").value_or(1);
    const auto var = args.integer("Var");
    const LgIndex_t mode = args.integer("LevelInitMode").value_or(ContourLevelsInitializationMode_ResetLevelsForNewVar);
    if (group < 1 || group > 8)
        return refuse(SetValueReturnCode_InvalidOffset, "The contour group must be from 1 to 8.");
    if (!var)
        return refuse(SetValueReturnCode_InvalidCommandOption, "No variable (\"Var\").");
    if (mode < ContourLevelsInitializationMode_DontResetLevels ||
        mode > ContourLevelsInitializationMode_ResetLevelsForNewVar)
        return refuse(SetValueReturnCode_InvalidValue, "Unknown level initialisation mode " + std::to_string(mode) + ".");
    Frame *frame = model().currentFrame();
    if (!frame)
        return refuse(SetValueReturnCode_NoAttachedFrameError, "There is no frame.");
    if (!frameHasDataSet(*frame))
        return refuse(SetValueReturnCode_NoAttachedDatasetError, "The frame has no data set.");
    if (*var < 1 || *var > frameVarCount(*frame))
        return refuse(SetValueReturnCode_InvalidVarOrZone, "There is no variable " + std::to_string(*var) + ".");
    const VexUniqueID_t frameID = frame->id;
    StyleInput in;
    in.i = *var;
    const SetValueReturnCode_e code = styleSetPath({"GlobalContour", "Var"}, in, group);
    if (code > SetValueReturnCode_DuplicateValue)
        return code;
    const bool reset = mode == ContourLevelsInitializationMode_ResetToNice ||
                       (mode == ContourLevelsInitializationMode_ResetLevelsForNewVar && code == SetValueReturnCode_Ok);
    frame = model().findFrame(frameID);
    if (reset && frame)
        setContourLevels(*frame, static_cast<int>(group), niceLevels(*frame, static_cast<VexEntIndex_t>(*var), 10));
    return code;
    VX_GUARD_END(SetValueReturnCode_ContextError)
}

VexBoolean_t VexUtilContourLevelX(ArgList_s *argList)
{
    VX_GUARD_BEGIN
    checkParentLock(__func__);
    if (!checkArgList(argList, __func__))
        return FALSE;
    ArgReader args(argList, __func__);
    const LgIndex_t action = args.integer("ContourLevelAction").value_or(ContourLevelAction_New);
    const LgIndex_t group = args.integer("ContourGroup").value_or(1);
    const LgIndex_t count = args.integer("NumValues").value_or(0);
    const auto raw = args.pointer("RawData");
    if (group < 1 || group > 8) {
        setLastError("VexUtilContourLevelX: the contour group must be from 1 to 8.");
        return FALSE;
    }
    Frame *frame = model().currentFrame();
    if (!frame) {
        setLastError("VexUtilContourLevelX: there is no frame.");
        return FALSE;
    }
    std::vector<double> next = frame->maps.contourLevels[group - 1];
    auto values = [&](std::vector<double> &out) {
        if (count < 0 || count > 100000 || (count > 0 && (!raw || !*raw))) {
            setLastError("VexUtilContourLevelX: \"NumValues\" values are needed in \"RawData\".");
            return false;
        }
        const double *data = count > 0 ? static_cast<const double *>(*raw) : nullptr;
        for (LgIndex_t k = 0; k < count; ++k)
            if (std::isfinite(data[k]))
                out.push_back(data[k]);
        return true;
    };
    switch (action) {
    case ContourLevelAction_New:
        next.clear();
        if (!values(next))
            return FALSE;
        break;
    case ContourLevelAction_Add:
        if (!values(next))
            return FALSE;
        break;
    case ContourLevelAction_DeleteRange: {
        const double lo = args.real("RangeMin").value_or(-HUGE_VAL);
        const double hi = args.real("RangeMax").value_or(HUGE_VAL);
        next.erase(std::remove_if(next.begin(), next.end(), [&](double v) { return v >= lo && v <= hi; }),
                   next.end());
        break;
    }
    case ContourLevelAction_Reset: {
        StyleAddress a;
        a.path = {"GlobalContour", "Var"};
        a.offset1 = group;
        StyleDatum var;
        if (styleGet(a, var) != GetValueReturnCode_Ok || !var.isNumber())
            return FALSE;
        next = niceLevels(*frame, static_cast<VexEntIndex_t>(var.number()), count > 0 ? static_cast<int>(count) : 10);
        break;
    }
    default:
        setLastError("VexUtilContourLevelX: unknown level action " + std::to_string(action) + ".");
        return FALSE;
    }
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    setContourLevels(*frame, static_cast<int>(group), std::move(next));
    return TRUE;
    VX_GUARD_END(FALSE)
}

VexBoolean_t VexUtilContourGetLevels(LgIndex_t contourGroup, LgIndex_t *numLevels, double **levelValues)
{
    VX_GUARD_BEGIN
    if (!numLevels || !levelValues) {
        setLastError("VexUtilContourGetLevels: the addresses of the results are null.");
        return FALSE;
    }
    if (contourGroup < 1 || contourGroup > 8) {
        setLastError("VexUtilContourGetLevels: the contour group must be from 1 to 8.");
        return FALSE;
    }
    const Frame *frame = model().currentFrame();
    if (!frame) {
        setLastError("VexUtilContourGetLevels: there is no frame.");
        return FALSE;
    }
    const std::vector<double> &levels = frame->maps.contourLevels[contourGroup - 1];
    double *copy = nullptr;
    if (!levels.empty()) {
        copy = static_cast<double *>(allocArray(levels.size() * sizeof(double)));
        std::copy(levels.begin(), levels.end(), copy);
    }
    *numLevels = static_cast<LgIndex_t>(levels.size());
    *levelValues = copy;
    return TRUE;
    VX_GUARD_END(FALSE)
}
