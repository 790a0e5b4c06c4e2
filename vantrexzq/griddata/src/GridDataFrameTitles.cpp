// The titles of the grid frames written into the title slots of the plot
// style options and from there into each frame's aux data, where the
// frames' title texts read them. The texts come from GridDataTitles.cpp.
#include <zqgriddata/GridData.h>

#include "CurrentFrameKeeper.h"

#include <zqgriddata/GridFrameOptionsInterface.h>

#include <zqgrid/GridDataRecord.h>
#include <zqgrid/OpGrid.h>

#include <zqcore/EngineLock.h>

namespace vantrexzq {

namespace {

enum TitleSlot : int {
    SlotFileName = 0,
    SlotFrameTitle = 1,
    SlotValueTitle = 2,
    SlotPlaneLabel = 3,
    SlotVariable = 4,
    SlotNnc = 5,
    SlotStreamlines = 6,
};

constexpr int kNncLegendOption = 52;
constexpr int kLongNncNames = 117;

} // namespace

void GridData::updateAllTitles()
{
    if (isCompareActive()) {
        updateComparisonTitles();
        for (int frame = 1; frame <= frameCount; ++frame)
            updateComparisonFrameTitle(frame);
    } else {
        updateSingleGridTitles();
        for (int frame = 1; frame <= frameCount; ++frame)
            updateFrameTitle(frame);
    }
    updateNncTitle();
}

void GridData::updateTitles(int kind, int frame)
{
    if (isCompareActive()) {
        if (kind == 3) {
            for (int n = 1; n <= frameCount; ++n)
                updateComparisonFrameTitle(n);
        } else if (kind == 1 || kind == 2 || kind == 4) {
            updateComparisonTitles();
        }
        return;
    }
    if (kind == 1)
        updateFrameTitle(frame);
    else if (kind >= 2 && kind <= 4)
        updateSingleGridTitles();
}

void GridData::updateComparisonTitles()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    ZQAppLock lock;
    CurrentFrameKeeper keeper(*frames);
    frames->setTitleSlot(SlotVariable, slotVariableTitle(showOWG ? "SATURATIONS" : frameVariables[0], true));
    frames->setTitleSlot(SlotPlaneLabel, appPlotKind() == kPlotKind2D ? getPlaneLabel() : std::string());
    frames->setTitleSlot(SlotValueTitle, getLegendTitle());
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!frames->activateFrame(frame))
            continue;
        for (int slot : {SlotVariable, SlotPlaneLabel, SlotValueTitle, SlotNnc, SlotStreamlines})
            frames->writeTitleSlot(slot);
    }
    const std::string* name = getActiveFileName();
    frames->setGridFileTitle(name ? *name : std::string());
    frames->setTitleSlot(SlotFileName, name ? *name : std::string());
    frames->writeGridFrameTitles();
}

void GridData::updateSingleGridTitles()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    ZQAppLock lock;
    CurrentFrameKeeper keeper(*frames);
    const std::string* name = getActiveFileName();
    frames->setGridFileTitle(name ? *name : std::string());
    frames->setTitleSlot(SlotPlaneLabel, appPlotKind() == kPlotKind2D ? getPlaneLabel() : std::string(" "));
    frames->setTitleSlot(SlotValueTitle, getValueTitle());
    for (int frame = 1; frame <= frameCount; ++frame) {
        if (!frames->activateFrame(frame))
            continue;
        for (int slot : {SlotPlaneLabel, SlotValueTitle, SlotFileName, SlotNnc, SlotStreamlines})
            frames->writeTitleSlot(slot);
    }
    frames->setTitleSlot(SlotVariable, slotVariableTitle(showOWG ? "SATURATIONS" : frameVariables[1], true));
    frames->writeGridFrameTitles();
}

void GridData::updateFrameTitle(int frame)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames || frame < 1 || frame > kMaxFrames)
        return;
    ZQAppLock lock;
    CurrentFrameKeeper keeper(*frames);
    if (!frames->activateFrame(frame))
        return;
    const bool bothPorosities = isDualPorosity() && porosityChoice() == 3;
    const std::string text = bothPorosities ? getPorosityVariableTitle(frame) : getFrameVariableTitle(frame);
    std::string variable = frameVariables[static_cast<std::size_t>(bothPorosities ? 1 : frame)];
    if (showOWG && (frame == 1 || bothPorosities))
        variable = "SATURATIONS";
    frames->setTitleSlot(SlotVariable, slotVariableTitle(variable, false));
    frames->setTitleSlot(SlotFrameTitle, text);
    frames->writeTitleSlot(SlotVariable);
    frames->writeTitleSlot(SlotFrameTitle);
    if (frame == 1)
        frames->writeGridFrameTitles();
}

void GridData::updateComparisonFrameTitle(int frame)
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames || frame < 1 || frame > kMaxFrames)
        return;
    ZQAppLock lock;
    CurrentFrameKeeper keeper(*frames);
    if (!frames->activateFrame(frame))
        return;
    frames->setTitleSlot(SlotFrameTitle, getFrameTitle(frame));
    frames->writeTitleSlot(SlotFrameTitle);
    if (frame == 1)
        frames->writeGridFrameTitles();
}

void GridData::updateNncTitle()
{
    GridFrameOptionsInterface* frames = gridFrameOptions();
    if (!frames)
        return;
    ZQAppLock lock;
    if (!frames->activateFrame(1))
        return;
    const int legendMode = plotContext->legendMode;
    if (appPlotKind() == kPlotKind3D && (legendMode == 0 || legendMode == 2)
        && frames->getOption(kNncLegendOption) > 2) {
        const std::string name = activeGrid ? activeGrid->getConnectionValueList().currentName : std::string();
        if (!name.empty()) {
            std::string longName;
            if (frames->getOption(kLongNncNames) > 0)
                longName = frames->getVariableLongName(name);
            frames->setTitleSlot(SlotNnc, "NNC: " + (longName.empty() ? name : longName));
        }
    } else {
        frames->setTitleSlot(SlotNnc, " ");
    }
    frames->writeTitleSlot(SlotNnc);
    frames->writeGridFrameTitles();
}

} // namespace vantrexzq
