// Paging of the custom plots and the manual pages, page animations, and the
// manual pages kept in step with their frames.
#include <zqxy/XYData.h>

#include <zqxy/LayoutServices.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/UiServices.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

int XYData::showNextManualPage()
{
    XYLayoutInterface* layout = xyLayout();
    if (!layout || !layout->manualMode())
        return 0;
    const int pages = layout->manualPageCount();
    const int next = std::min(layout->currentManualPage() + 1, pages);
    if (next >= 1 && next <= pages && next != layout->currentManualPage()) {
        layout->setCurrentManualPage(next);
        if (currentPlotKind() == PlotKindFreestyle) {
            layout->activateCurrentManualPage();
            layout->setManualPageFrame(1);
        }
    }
    return next;
}

void XYData::showManualPage(int n)
{
    XYLayoutInterface* layout = xyLayout();
    if (!layout || !layout->manualMode() || n < 1 || n > layout->manualPageCount() ||
        n == layout->currentManualPage())
        return;
    layout->setCurrentManualPage(n);
    if (currentPlotKind() == PlotKindFreestyle) {
        layout->activateCurrentManualPage();
        layout->setManualPageFrame(1);
    }
}

bool XYData::advanceCustomPage(int& entityIndex, int& definitionIndex)
{
    entityIndex = 0;
    definitionIndex = 0;
    if (!m_activeDataSet)
        return false;
    const XYLayoutInterface* layout = xyLayout();
    const int definitions = layout ? layout->customPlotCount() : 0;
    const int start = m_firstEntityIndex == 0 ? m_activeDataSet->getCurrentEntity() : m_firstEntityIndex;
    m_firstEntityIndex = std::min(std::max(start, 1), m_activeDataSet->getSelectedEntityCount());
    bool advanced = true;
    if (m_lastCustomPlotIndex < definitions) {
        m_firstCustomPlotIndex = m_lastCustomPlotIndex + 1;
    } else if (m_firstEntityIndex >= m_activeDataSet->getSelectedEntityCount()) {
        advanced = false;
    } else {
        m_firstCustomPlotIndex = 1;
        ++m_firstEntityIndex;
    }
    entityIndex = m_firstEntityIndex;
    definitionIndex = m_firstCustomPlotIndex;
    return advanced;
}

int XYData::showNextCustomPage()
{
    int entity = 0;
    int definition = 0;
    if (!advanceCustomPage(entity, definition))
        return 0;
    plotCustom();
    return entity;
}

bool XYData::animatePages(int plotKind, bool exportFrames, int exportTarget, const std::string& fileName,
                          const std::set<int>& pages)
{
    Field* store = m_activeDataSet;
    if (!store)
        return true;
    std::unique_ptr<PageAnimatorInterface> animator;
    if (exportFrames) {
        XYAnimationExportInterface* exporter = Service<XYAnimationExportInterface>::find();
        if (!exporter) {
            showMessageBox("Exporting page animations is not available yet.", MessageError);
            return false;
        }
        animator = exporter->makeAnimator(exportTarget, fileName, animationKindForPlotKind(plotKind));
        if (!animator)
            return false;
    }
    const int firstPage = pages.empty() ? 1 : *pages.begin();
    const int lastPage = pages.empty() ? 1 : *pages.rbegin();
    auto inPages = [&pages](int page) { return pages.empty() || pages.count(page) > 0; };
    auto redraw = [] { VexUtilRedrawAll(TRUE); };
    bool ok = true;
    auto start = [&]() {
        redraw();
        if (animator && !animator->start(pages)) {
            animator->finishExport();
            return false;
        }
        return true;
    };

    const int framesStep = framesPerPage();
    switch (plotKind) {
    case PlotKindXYVariables:
    case PlotKindXYEntities:
    case PlotKindXYSubsets: {
        int count = 0;
        if (plotKind == PlotKindXYVariables) {
            if (firstPage >= 1 && firstPage <= store->getSelectedEntityCount())
                m_firstEntityIndex = firstPage;
            plotXYVariables();
            count = store->getSelectedEntityCount();
        } else if (plotKind == PlotKindXYEntities) {
            setFirstVariableIndex(firstPage);
            plotXYEntities();
            count = store->getWorkingVariableCount();
        } else {
            setFirstVariableIndex(firstPage);
            plotXYSubsets();
            count = store->getSubEntityVariableCount();
        }
        if (!start())
            return false;
        int page = 0;
        do {
            page = plotKind == PlotKindXYVariables ? showNextEntities()
                   : plotKind == PlotKindXYEntities ? showNextVariables()
                                                    : showNextSubEntityVariables();
            if (!animator || inPages(page))
                redraw();
            if (animator && inPages(page))
                ok = animator->exportNextFrame(page);
        } while (ok && page > 0 && std::min(count, lastPage) >= page + framesStep);
        break;
    }
    case PlotKindCustom: {
        if (firstPage >= 1 && firstPage <= store->getSelectedEntityCount())
            m_firstEntityIndex = firstPage;
        const XYLayoutInterface* layout = xyLayout();
        const int definitions = layout ? layout->customPlotCount() : 0;
        m_firstCustomPlotIndex = definitions > 0 ? 1 : 0;
        m_lastCustomPlotIndex = 0;
        plotCustom();
        if (!start())
            return false;
        int entity = 0;
        do {
            int definition = 0;
            if (advanceCustomPage(entity, definition))
                plotCustom();
            else
                entity = 0;
            if (!animator || inPages(entity))
                redraw();
            if (animator && inPages(entity))
                ok = animator->exportNextFrame(entity);
            if (entity == std::min(store->getSelectedEntityCount(), lastPage) && m_lastCustomPlotIndex == definitions)
                break;
        } while (ok && entity >= 1);
        break;
    }
    case PlotKindFreestyle: {
        XYLayoutInterface* layout = xyLayout();
        if (layout && layout->manualMode() && layout->manualPageCount() > 0 && layout->currentManualPage() != 1) {
            layout->setCurrentManualPage(1);
            if (currentPlotKind() == PlotKindFreestyle) {
                layout->activateCurrentManualPage();
                if (XYPlotStyleInterface* style = xyPlotStyle())
                    style->activateFrame(1);
                layout->setManualPageCurrentFrame(1);
            }
        }
        if (layout && layout->manualMode())
            layout->activateCurrentManualPage();
        if (!start())
            return false;
        while (ok && layout) {
            const int page = showNextManualPage();
            if (!animator || inPages(page))
                redraw();
            if (page >= std::min(layout->manualPageCount(), lastPage))
                break;
            if (animator && inPages(page))
                ok = animator->exportNextFrame(page);
        }
        break;
    }
    default:
        return true;
    }
    if (animator)
        animator->finishExport();
    return ok;
}

void XYData::syncManualFrames()
{
    if (currentPlotKind() != PlotKindFreestyle)
        return;
    XYLayoutInterface* layout = xyLayout();
    XYPlotStyleInterface* style = xyPlotStyle();
    if (!layout || !style)
        return;
    ZQAppLock lock;
    bool picked = false;
    const int32_t items = VexUtilPickListGetCount();
    for (int32_t item = 1; item <= items && !picked; ++item)
        picked = VexUtilPickListGetType(item) == 1;
    if (!picked || !layout->manualMode() || layout->currentManualPage() < 1)
        return;
    const int current = layout->manualPageCurrentFrame();
    for (int frame = 1; frame <= layout->manualPageFrameCount(); ++frame)
        if (style->activateFrame(frame) && layout->manualFrameMoved(frame))
            layout->redrawManualFrame(frame);
    if (layout->manualMode()) {
        style->activateFrame(current);
        layout->setManualPageCurrentFrame(current);
    }
}

void XYData::refreshManualPage()
{
    XYLayoutInterface* layout = xyLayout();
    XYPlotStyleInterface* style = xyPlotStyle();
    if (currentPlotKind() != PlotKindFreestyle || !layout || !style || !layout->manualMode() ||
        layout->currentManualPage() < 1)
        return;
    ZQAppLock lock;
    for (int position = 0; position < style->xyFrameCount(); ++position) {
        if (VexUtilFramePopByUniqueID(style->xyFrameId(position)) != TRUE) {
            style->forgetXYFrame(position);
            break;
        }
    }
    style->setCurrentPageIndex(layout->currentManualPage() - 1);
    layout->drawCurrentManualPage();
}

void XYData::refreshAxisSettings()
{
    ZQAppLock lock;
    if (currentPlotKind() != PlotKindFreestyle) {
        setXYAxisAutoGrid('X', 1, true);
        for (int axis = 1; axis <= 5; ++axis)
            setXYAxisAutoGrid('Y', axis, true);
        return;
    }
    XYLayoutInterface* layout = xyLayout();
    if (layout && layout->manualMode() && layout->currentManualPage() >= 1)
        layout->captureManualFrameAxes();
}

} // namespace vantrexzq
