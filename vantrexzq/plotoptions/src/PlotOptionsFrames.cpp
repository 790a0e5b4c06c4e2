// The registry of the engine frames the program made, and the title slots
// written into the aux data of frames.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/RuntimeValues.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <string>

namespace vantrexzq {

namespace {

constexpr int kSpecialSlotOffset = 98;

const char* const kTitleAuxNames[PlotOptionsXY::kTitleSlotCount] = {
    "ZQ_FILENAME", "ZQ_FRAMETITLE", "ZQ_PLOTTITLE",  "ZQ_ENTITY",      "ZQ_VARIABLE",       "ZQ_NNCVAR",
    "ZQ_STREAMVAR", "ZQ_PAGENUM",   "ZQ_LEGEND",     "ZQ_NNCLEGEND",   "ZQ_STREAMLEGEND",   "ZQ_BUBBLELEGEND",
    "ZQ_INACTIVELEGEND", "ZQ_ORIENTAXIS", "DATE", "TIME"};

void setFrameAuxText(const char* name, const std::string& value)
{
    if (AuxData_s* aux = VexUtilAuxDataFrameGetRef())
        VexUtilAuxDataSetItem(aux, name, reinterpret_cast<VexArbParam_t>(value.c_str()), AuxDataType_String, TRUE);
}

void deleteFrameAuxText(const char* name)
{
    if (AuxData_s* aux = VexUtilAuxDataFrameGetRef())
        VexUtilAuxDataDeleteItemByName(aux, name);
}

} // namespace

// --- registry ------------------------------------------------------------------

void PlotOptionsXY::clearFrameIds()
{
    headerFrameId = 0;
    footerFrameId = 0;
    frameIds.fill(0);
    frameCount = 0;
}

VexUniqueID_t PlotOptionsXY::getFrameId(int slot) const
{
    return slot >= 0 && slot < kFrameSlotCount ? frameIds[static_cast<std::size_t>(slot)] : 0;
}

bool PlotOptionsXY::activateFrame(int n)
{
    if (n < 0 || n > frameCount || n >= kFrameSlotCount)
        return false;
    ZQAppLock lock;
    const VexUniqueID_t id = frameIds[static_cast<std::size_t>(n)];
    if (id != 0 && VexUtilFramePopByUniqueID(id))
        return true;
    if (n == 1) {
        frameIds[1] = VexUtilFrameGetUniqueID();
        return true;
    }
    return false;
}

bool PlotOptionsXY::activateFrameOfKind(int kind)
{
    const int plotKind = currentPlotKind();
    VexUniqueID_t id = 0;
    if (kind >= 3 && kind <= 7) {
        if (plotKind != 10 && plotKind != 11)
            return false;
        id = frameIds[static_cast<std::size_t>(kSpecialSlotOffset + kind)];
    } else if (kind == 8) {
        if (plotKind != 10)
            return false;
        id = frameIds[static_cast<std::size_t>(frameCount)];
    } else {
        return false;
    }
    if (id == 0)
        return false;
    ZQAppLock lock;
    return VexUtilFramePopByUniqueID(id) == TRUE;
}

void PlotOptionsXY::activateMainFrame()
{
    if (getOption(OptionSpecialFrameMode) != 1 && getOption(OptionSpecialFrameMode) != 2
        && getOption(OptionFrameMode) == 1)
        return;
    ZQAppLock lock;
    const VexUniqueID_t current = VexUtilFrameGetUniqueID();
    bool special = current != 0 && (current == headerFrameId || current == footerFrameId);
    for (int kind = 3; kind <= 7 && !special; ++kind)
        special = current != 0 && frameIds[static_cast<std::size_t>(kSpecialSlotOffset + kind)] == current;
    if (special)
        activateFrame(1);
}

bool PlotOptionsXY::ensureSpecialFrame(int kind)
{
    if (kind < 3 || kind > 7)
        return false;
    BusyLock lock;
    if (activateFrameOfKind(kind))
        return true;
    frameIds[static_cast<std::size_t>(kSpecialSlotOffset + kind)] = 0;
    if (!createFrame(false, 0.0, 0.0, 0.0, 0.0))
        return false;
    VexUtilFrameSetName("Quick");
    frameIds[static_cast<std::size_t>(kSpecialSlotOffset + kind)] = VexUtilFrameGetUniqueID();
    restoreAnnotations(0, true);
    for (int slot = 0; slot < kTitleAuxSlotCount; ++slot)
        setFrameAuxText(kTitleAuxNames[slot], " ");
    VexUtilStateChanged(StateChange_AuxDataFrame, 0);
    activateFrame(1);
    return true;
}

int PlotOptionsXY::addFrame()
{
    if (frameCount >= kMaxPlotFrames)
        return 0;
    ZQAppLock lock;
    if (!createFrame(false, 0.0, 0.0, 0.0, 0.0))
        return 0;
    ++frameCount;
    frameIds[static_cast<std::size_t>(frameCount)] = VexUtilFrameGetUniqueID();
    return frameCount;
}

bool PlotOptionsXY::activateLayoutFrame(int kind)
{
    switch (kind) {
    case 1:
    case 2: {
        const VexUniqueID_t id = kind == 1 ? headerFrameId : footerFrameId;
        if (id == 0)
            return false;
        ZQAppLock lock;
        return VexUtilFramePopByUniqueID(id) == TRUE;
    }
    case 3:
    case 4:
    case 7:
    case 8:
        return activateFrameOfKind(kind);
    default:
        return false;
    }
}

void PlotOptionsXY::recreateFrame(int n)
{
    ZQAppLock lock;
    if (n == 0)
        n = getCurrentFrameIndex();
    if (n >= -5 && n <= -1) {
        auto& id = frameIds[static_cast<std::size_t>(100 - n)];
        if (id != 0 && VexUtilFramePopByUniqueID(id)) {
            replaceTopFrame();
            id = VexUtilFrameGetUniqueID();
        }
        return;
    }
    // The paper header and footer (-11, -12) have no slot to refresh.
    if (n < 0 || !activateFrame(n))
        return;
    replaceTopFrame();
    frameIds[static_cast<std::size_t>(n)] = VexUtilFrameGetUniqueID();
    VexUtilFrameSetName(("Plot" + std::to_string(n)).c_str());
}

void PlotOptionsXY::deleteFrame(int n)
{
    if (n < 0 || n >= kFrameSlotCount)
        return;
    auto& id = frameIds[static_cast<std::size_t>(n)];
    if (id == 0)
        return;
    ZQAppLock lock;
    if (VexUtilFramePopByUniqueID(id))
        VexUtilFrameDeleteTop();
    id = 0;
}

void PlotOptionsXY::deleteSpecialFrame(int kind)
{
    if (kind < 3 || kind > 7)
        return;
    const int special = getOption(OptionSpecialFrameMode);
    if (special != 1 && special != 2 && getOption(OptionFrameMode) == 1)
        return;
    auto& id = frameIds[static_cast<std::size_t>(kSpecialSlotOffset + kind)];
    if (id == 0)
        return;
    ZQAppLock lock;
    VexUtilFrameDeleteByUniqueID(id);
    id = 0;
}

void PlotOptionsXY::deleteSpecialFrames()
{
    for (int kind = 3; kind <= 7; ++kind)
        deleteSpecialFrame(kind);
}

int PlotOptionsXY::removeFrame(int n)
{
    if (n < 1 || n > frameCount)
        return 0;
    ZQAppLock lock;
    const VexUniqueID_t id = frameIds[static_cast<std::size_t>(n)];
    if (id == 0 || !VexUtilFramePopByUniqueID(id))
        return 0;
    VexUtilFrameDeleteTop();
    forgetXYFrame(n - 1);
    return std::min(n, frameCount);
}

void PlotOptionsXY::forgetXYFrame(int position)
{
    const int n = position + 1;
    if (n < 1 || n > frameCount)
        return;
    for (int slot = n; slot < frameCount; ++slot)
        frameIds[static_cast<std::size_t>(slot)] = frameIds[static_cast<std::size_t>(slot + 1)];
    frameIds[static_cast<std::size_t>(frameCount)] = 0;
    --frameCount;
}

void PlotOptionsXY::pruneDeletedFrames()
{
    ZQAppLock lock;
    for (int n = 1; n <= frameCount; ++n) {
        const VexUniqueID_t id = frameIds[static_cast<std::size_t>(n)];
        if (id == 0 || !VexUtilFramePopByUniqueID(id)) {
            forgetXYFrame(n - 1);
            return;
        }
    }
}

int PlotOptionsXY::findFrameIndex(VexUniqueID_t frame) const
{
    for (int n = 0; n <= frameCount; ++n)
        if (frameIds[static_cast<std::size_t>(n)] == frame)
            return n;
    return -1;
}

int PlotOptionsXY::framesInLayout() const
{
    const int special = getOption(OptionSpecialFrameMode);
    if (special == 1)
        return 2;
    if (special == 2)
        return 1;
    switch (getOption(OptionFrameMode)) {
    case 3:
        return getOption(OptionFrameRows) * getOption(OptionFrameColumns);
    case 4:
        return 2;
    default:
        return 1;
    }
}

void PlotOptionsXY::setSpecialFrameMode(int mode)
{
    if (getOption(OptionSpecialFrameMode) == mode)
        return;
    storeOption(OptionSpecialFrameMode, mode);
    multiFrameOptionChanged(OptionSpecialFrameMode - OptionFrameMode, mode);
}

int PlotOptionsXY::getCurrentFrameKind(int* slot) const
{
    ZQAppLock lock;
    const VexUniqueID_t current = VexUtilFrameGetUniqueID();
    if (current == 0)
        return -1;
    if (current == headerFrameId)
        return 1;
    if (current == footerFrameId)
        return 2;
    for (int kind = 3; kind <= 7; ++kind)
        if (frameIds[static_cast<std::size_t>(kSpecialSlotOffset + kind)] == current)
            return kind;
    for (int n = 0; n <= frameCount; ++n)
        if (frameIds[static_cast<std::size_t>(n)] == current) {
            if (slot)
                *slot = n;
            return 0;
        }
    return -1;
}

int PlotOptionsXY::getCurrentFrameIndex() const
{
    ZQAppLock lock;
    const VexUniqueID_t current = VexUtilFrameGetUniqueID();
    if (current == 0)
        return 0;
    for (int n = 1; n <= frameCount; ++n)
        if (frameIds[static_cast<std::size_t>(n)] == current)
            return n;
    for (int kind = 3; kind <= 7; ++kind)
        if (frameIds[static_cast<std::size_t>(kSpecialSlotOffset + kind)] == current)
            return 2 - kind;
    if (current == headerFrameId)
        return -11;
    if (current == footerFrameId)
        return -12;
    return 0;
}

void PlotOptionsXY::selectPlotFrame(int index)
{
    ZQAppLock lock;
    if (index == 0)
        index = getCurrentFrameIndex();
    if (index >= -5 && index <= -1) {
        const std::size_t slot = static_cast<std::size_t>(kSpecialSlotOffset + 2 - index);
        if (frameIds[slot] != 0 && VexUtilFramePopByUniqueID(frameIds[slot]) == TRUE)
            frameIds[slot] = VexUtilFrameGetUniqueID();
        return;
    }
    if (index < 0 || index > kMaxPlotFrames)
        return;
    activateFrame(index);
    frameIds[static_cast<std::size_t>(index)] = VexUtilFrameGetUniqueID();
    VexUtilFrameSetName(("Plot" + std::to_string(index)).c_str());
}

// --- title slots --------------------------------------------------------------------

const char* PlotOptionsXY::titleAuxName(int slot)
{
    return slot >= 0 && slot < kTitleSlotCount ? kTitleAuxNames[slot] : "";
}

void PlotOptionsXY::setTitleText(int slot, const std::string& text)
{
    if (slot < 0 || slot >= kTitleSlotCount)
        return;
    auto& stored = titleTexts[static_cast<std::size_t>(slot)];
    if (text.empty()) {
        stored.reset();
        return;
    }
    std::string value = text;
    if (slot == 0 && getOption(123) <= 0) {
        const std::size_t dot = value.rfind('.');
        if (dot != std::string::npos)
            value.erase(dot);
    }
    stored = std::make_unique<std::string>(value);
}

const std::string* PlotOptionsXY::getTitleText(int slot)
{
    if (slot < 0 || slot >= kTitleSlotCount)
        return nullptr;
    titleTexts[7] = std::make_unique<std::string>(std::to_string(pageNumber));
    if (slot == 0) {
        const int plotKind = currentPlotKind();
        setTitleText(0, plotKind == 10 || plotKind == 11 ? gridFileName
                        : plotKind == 12                 ? flowTableFileName
                                                         : xyFileName);
    }
    return titleTexts[static_cast<std::size_t>(slot)].get();
}

void PlotOptionsXY::setSourceFileName(const std::string& name, int which)
{
    (which == 0 ? gridFileName : which == 1 ? xyFileName : flowTableFileName) = name;
}

void PlotOptionsXY::setTitleAuxData(int slot)
{
    if (slot < 0 || slot >= kTitleAuxSlotCount)
        return;
    ZQAppLock lock;
    const std::string* text = getTitleText(slot);
    if (!text)
        deleteFrameAuxText(kTitleAuxNames[slot]);
    else
        setFrameAuxText(kTitleAuxNames[slot], *text);
}

void PlotOptionsXY::updateGridFrameTitleAuxData()
{
    ZQAppLock lock;
    for (int kind = 1; kind <= 2; ++kind)
        if (activateLayoutFrame(kind))
            updateTitleAuxData(true);
    activateFrame(1);
}

void PlotOptionsXY::updateTitleAuxData(bool withValues)
{
    ZQAppLock lock;
    for (int slot = 0; slot < kTitleAuxSlotCount; ++slot) {
        if (!withValues) {
            setFrameAuxText(kTitleAuxNames[slot], kTitleAuxNames[slot]);
            continue;
        }
        const std::string* text = getTitleText(slot);
        if (text)
            setFrameAuxText(kTitleAuxNames[slot], *text);
        else
            deleteFrameAuxText(kTitleAuxNames[slot]);
    }
    VexUtilStateChanged(StateChange_AuxDataFrame, 0);
}

} // namespace vantrexzq
