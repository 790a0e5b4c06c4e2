// The registry of the engine frames the program made, and the title slots
// written into the aux data of frames.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/RuntimeValues.h>

#include <vxsdkbase/VexUtil.h>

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
