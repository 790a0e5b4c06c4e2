// One page of manual XY frames: building it from the frame layout, adding,
// deleting and tiling frames, and drawing it as a new engine layout.
#include <zqplot/ZqPage.h>

#include <zqplot/LayoutStyleService.h>

#include "LineMaps.h"

#include <zqxy/PlotStyleService.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

ZqPage::ZqPage(const XYPageContext& context) : m_context(context) {}

ZqPage::~ZqPage() = default;

ZqFrame* ZqPage::addFrame()
{
    frames.push_back(std::make_unique<ZqFrame>(m_context));
    currentFrame = getFrameCount();
    return frames.back().get();
}

int ZqPage::buildFromLayout()
{
    XYPlotStyleInterface* options = xyPlotStyle();
    const int count = options ? options->rebuildFrames(true, 0) : 0;
    frames.clear();
    currentFrame = 0;
    for (int i = 1; i <= count; ++i) {
        activateXYFrame(i);
        addFrame()->updatePosAndSize();
    }
    activateXYFrame(1);
    currentFrame = count > 0 ? 1 : 0;
    return count;
}

ZqFrame* ZqPage::getFrame(int n) const
{
    return n >= 1 && n <= getFrameCount() ? frames[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void ZqPage::setCurrentFrame(int n)
{
    activateXYFrame(n);
    currentFrame = n;
}

void ZqPage::addPlotFrame()
{
    ZQAppLock lock;
    ZqFrame* frame = addFrame();
    VexUtilFrameSetName(("Plot" + std::to_string(getFrameCount())).c_str());
    frame->updatePosAndSize();
    currentFrame = getFrameCount();
}

void ZqPage::deleteFrame(int n)
{
    if (getFrameCount() < 2 || n < 1 || n > getFrameCount())
        return;
    frames.erase(frames.begin() + (n - 1));
    currentFrame = std::min(currentFrame, getFrameCount());
    activateXYFrame(currentFrame);
}

void ZqPage::tileFrames(int kind)
{
    BusyLock busy;
    PlotLayoutStyleInterface* layout = plotLayoutStyle();
    if (!layout)
        return;
    const int count = getFrameCount();
    if (kind == 0)
        layout->layoutBest(count);
    else if (kind == 1)
        layout->layoutGrid(count, 1);
    else if (kind == 2)
        layout->layoutGrid(1, count);
    for (int i = 1; i <= count; ++i)
        if (activateXYFrame(i))
            frames[static_cast<std::size_t>(i - 1)]->updatePosAndSize();
}

void ZqPage::captureAxesStyles()
{
    BusyLock busy;
    for (int i = 1; i <= getFrameCount(); ++i)
        if (activateXYFrame(i) && VexUtilDataSetIsAvailable())
            frames[static_cast<std::size_t>(i - 1)]->axesStyles.captureFromEngine(false);
}

void ZqPage::removeInvalidMaps()
{
    for (auto& frame : frames)
        frame->removeInvalidMaps();
}

void ZqPage::refreshMapsFromIndex()
{
    for (auto& frame : frames)
        frame->refreshMapsFromIndex();
}

void ZqPage::draw(int styleMode)
{
    BusyLock busy;
    XYPlotStyleInterface* options = xyPlotStyle();
    PlotLayoutStyleInterface* layout = plotLayoutStyle();
    if (!options || !layout) {
        plotmaps::addFrameText("Manual XY plots are not available yet: the plot style options are missing.");
        return;
    }
    if (!layout->newPageLayout(getFrameCount()))
        return;
    for (int slot = 1; slot <= 6; ++slot)
        options->setTitleText(slot, " ");
    options->updateGridFrameTitleAuxData();
    for (int i = 1; i <= getFrameCount(); ++i)
        frames[static_cast<std::size_t>(i - 1)]->draw(i, styleMode);
    activateXYFrame(currentFrame);
}

} // namespace vantrexzq
