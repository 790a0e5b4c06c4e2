// The manual XY plot: pages, frames and lines as the sidebar and the XY
// manager change them.
#include <zqplot/XyManual.h>

#include <zqplot/LayoutStyleService.h>
#include <zqplot/ManualSidebarService.h>

#include <zqplotoptions/PlotXml.h>

#include <zqxy/Collection.h>
#include <zqxy/Field.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYData.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>

#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>

namespace vantrexzq {

namespace {

constexpr int kDefaultOriginMask = 0xFFBFD;
constexpr int kOptionApplyToEveryFrame = 149;

// The working lists of the data set, built for the default origin kinds when
// they are not built yet.
void ensureWorkingLists(Field& store)
{
    if (store.getWorkingEntityCount() == 0)
        store.selectOriginTypes(kDefaultOriginMask);
}

} // namespace

XyManual::XyManual(XYData& data, TimeDateAxisManager& timeAxes) : m_context{data, timeAxes} {}

XyManual::~XyManual() = default;

// ---- state -------------------------------------------------------------------

void XyManual::init(Field* store)
{
    clearPages();
    dataSet = store;
    currentMap = nullptr;
    styleMode = 1;
    active = true;
}

void XyManual::clearPages()
{
    pages.clear();
    currentPage = 0;
    currentMap = nullptr;
}

int XyManual::getPageCount() const
{
    return active ? static_cast<int>(pages.size()) : 0;
}

ZqPage* XyManual::getPage(int n) const
{
    if (!active || n < 1 || n > static_cast<int>(pages.size()))
        return nullptr;
    return pages[static_cast<std::size_t>(n - 1)].get();
}

ZqPage* XyManual::getCurrentPage() const
{
    return getPage(currentPage);
}

ZqFrame* XyManual::currentFrameOrNull() const
{
    ZqPage* page = getCurrentPage();
    return page ? page->getCurrentFrame() : nullptr;
}

ZqFrame* XyManual::getCurrentFrame(int* number) const
{
    ZqPage* page = getCurrentPage();
    if (number)
        *number = page ? page->currentFrame : 0;
    return page ? page->getCurrentFrame() : nullptr;
}

ZqFrame* XyManual::getFrameOfCurrentPage(int n) const
{
    ZqPage* page = getCurrentPage();
    return page ? page->getFrame(n) : nullptr;
}

int XyManual::getFrameCount() const
{
    ZqPage* page = getCurrentPage();
    return page ? page->getFrameCount() : 0;
}

int XyManual::getMapCount() const
{
    ZqFrame* frame = currentFrameOrNull();
    return frame ? frame->getMapCount() : 0;
}

ZqMap* XyManual::getCurrentMap(int* number) const
{
    ZqFrame* frame = currentFrameOrNull();
    if (!frame) {
        if (number)
            *number = 0;
        return nullptr;
    }
    return frame->getCurrentMap(number);
}

// ---- pages and frames ----------------------------------------------------------

void XyManual::setCurrentPage(int n)
{
    if (!active || n < 1 || n > getPageCount() || n == currentPage)
        return;
    currentPage = n;
    if (currentPlotKind() == PlotKindFreestyle) {
        activateCurrentPage();
        setPageFrame(1);
    }
}

void XyManual::selectPage(int n)
{
    if (n >= 1 && n <= getPageCount())
        currentPage = n;
}

void XyManual::activateCurrentPage()
{
    ZqPage* page = getCurrentPage();
    if (!page)
        return;
    if (XYPlotStyleInterface* options = xyPlotStyle())
        options->setCurrentPageIndex(currentPage - 1);
    page->draw(styleMode);
}

void XyManual::redrawCurrentPage()
{
    if (XYPlotStyleInterface* options = xyPlotStyle()) {
        ZQAppLock lock;
        for (int position = 0; position < options->xyFrameCount(); ++position)
            if (VexUtilFramePopByUniqueID(options->xyFrameId(position)) != TRUE) {
                options->forgetXYFrame(position);
                break;
            }
    }
    activateCurrentPage();
}

void XyManual::setPageFrame(int n)
{
    ZqPage* page = getCurrentPage();
    if (!page)
        return;
    activateXYFrame(n);
    page->currentFrame = n;
}

ZqPage* XyManual::addPage()
{
    if (!active)
        return nullptr;
    pages.push_back(std::make_unique<ZqPage>(m_context));
    currentPage = static_cast<int>(pages.size());
    return pages.back().get();
}

void XyManual::newPage()
{
    if (!active)
        return;
    refreshCurrentPage();
    ZqPage* page = addPage();
    page->buildFromLayout();
    page->currentFrame = 1;
    activateCurrentPage();
    activateXYFrame(1);
    page->currentFrame = 1;
}

void XyManual::deleteCurrentPage()
{
    ZqPage* page = getCurrentPage();
    if (!page)
        return;
    const int count = getPageCount();
    pages.erase(pages.begin() + (currentPage - 1));
    currentMap = nullptr;
    currentPage = std::min(currentPage, count - 1);
    if (count == 1) {
        newPage();
        return;
    }
    activateCurrentPage();
}

void XyManual::clearCurrentPage()
{
    ZqPage* page = getCurrentPage();
    if (!page)
        return;
    for (int i = 1; i <= page->getFrameCount(); ++i) {
        ZqFrame* frame = page->getFrame(i);
        frame->clearMaps();
        frame->draw(i, styleMode);
    }
    currentMap = nullptr;
    activateXYFrame(1);
    page->currentFrame = 1;
}

void XyManual::addFrame()
{
    ZqPage* page = getCurrentPage();
    PlotLayoutStyleInterface* layout = plotLayoutStyle();
    if (!page || !layout)
        return;
    const int stored = layout->addXYFrame();
    if (stored == 0)
        return;
    {
        ZQAppLock lock;
        ZqFrame* frame = page->addFrame();
        VexUtilFrameSetName(("Plot" + std::to_string(page->getFrameCount())).c_str());
        frame->updatePosAndSize();
    }
    activateXYFrame(stored);
    page->currentFrame = stored;
}

void XyManual::replaceCurrentEngineFrame()
{
    if (!getCurrentPage())
        return;
    BusyLock busy;
    double x = 0.0, y = 0.0, width = 0.0, height = 0.0;
    VexUtilFrameGetPosAndSize(&x, &y, &width, &height);
    VexUtilFrameDeleteTop();
    addFrame();
    VexUtilFrameSetPosAndSize(x, y, width, height);
    if (ZqFrame* frame = currentFrameOrNull())
        frame->updatePosAndSize();
}

void XyManual::deleteCurrentFrame()
{
    ZqPage* page = getCurrentPage();
    if (!page || page->getFrameCount() < 2)
        return;
    const int b = page->currentFrame;
    if (!activateXYFrame(b))
        return;
    const int count = page->getFrameCount();
    {
        ZQAppLock lock;
        VexUtilFrameDeleteTop();
    }
    if (XYPlotStyleInterface* options = xyPlotStyle())
        options->forgetXYFrame(b - 1);
    if (std::min(b, count - 1) > 0) {
        page->deleteFrame(b);
        currentMap = nullptr;
    }
}

void XyManual::clearCurrentFrame()
{
    ZqPage* page = getCurrentPage();
    if (ZqFrame* frame = page ? page->getCurrentFrame() : nullptr) {
        frame->clearMaps();
        frame->draw(page->currentFrame, styleMode);
    }
    currentMap = nullptr;
}

void XyManual::tileCurrentPage(int kind)
{
    ZqPage* page = getCurrentPage();
    if (!page)
        return;
    page->tileFrames(kind);
    activateCurrentPage();
}

void XyManual::redrawCurrentFrame()
{
    ZqPage* page = getCurrentPage();
    ZqFrame* frame = page ? page->getCurrentFrame() : nullptr;
    if (!frame)
        return;
    BusyLock busy;
    frame->draw(page->currentFrame, styleMode);
    if (!ApplicationOptions::getInstance().isUiIdle())
        return;
    ManualSidebarInterface* sidebar = Service<ManualSidebarInterface>::find();
    if (!sidebar)
        return;
    const PlotType_e type = VexUtilFrameGetPlotType();
    for (ManualSidebarControl toggle : {ManualSidebarControl::ShowLines, ManualSidebarControl::ShowSymbols}) {
        if (!sidebar->hasControl(toggle))
            continue;
        if (type == PlotType_Sketch) {
            sidebar->setSensitive(toggle, false);
        } else if (type == PlotType_XYLine) {
            sidebar->setSensitive(toggle, true);
            const char* layer = toggle == ManualSidebarControl::ShowLines ? "ShowLines" : "ShowSymbols";
            sidebar->setToggle(toggle, VexUtilLinePlotLayerIsActive(layer) == TRUE);
        }
    }
    sidebar->endUpdate();
}

void XyManual::redrawMovedFrames()
{
    ZqPage* page = getCurrentPage();
    if (!page)
        return;
    for (int i = 1; i <= page->getFrameCount(); ++i) {
        activateXYFrame(i);
        ZqFrame* frame = page->getFrame(i);
        if (frame->updatePosAndSize())
            frame->draw(i, styleMode);
    }
    activateXYFrame(page->currentFrame);
}

bool XyManual::onFrameChanged(bool ignore)
{
    if (ignore)
        return true;
    int n = 0;
    {
        ZQAppLock lock;
        PlotLayoutStyleInterface* layout = plotLayoutStyle();
        n = layout ? layout->currentFrameIndex() : 0;
    }
    ZqPage* page = active ? getCurrentPage() : nullptr;
    if (n < 0 || (n == 0 && !page))
        return true;
    if (n == 0) {
        replaceCurrentEngineFrame();
    } else {
        activateXYFrame(n);
        if (page)
            page->currentFrame = n;
    }
    updateDialog(false);
    return true;
}

void XyManual::refreshCurrentPage()
{
    if (ZqPage* page = getCurrentPage())
        page->captureAxesStyles();
}

void XyManual::captureAxesOfCurrentFrame()
{
    if (ZqFrame* frame = currentFrameOrNull())
        frame->axesStyles.captureFromEngine(false);
}

void XyManual::setLayerShown(const std::string& layer, bool shown)
{
    ZqPage* page = getCurrentPage();
    if (!page)
        return;
    const auto set = [&layer, shown](ZqFrame& frame) {
        (layer == "ShowLines" ? frame.lineLayer : frame.symbolLayer) = shown;
    };
    if (xyStyleOption(kOptionApplyToEveryFrame) != 0) {
        for (auto& frame : page->frames)
            set(*frame);
    } else if (ZqFrame* frame = page->getCurrentFrame()) {
        set(*frame);
    }
}

// ---- lines ---------------------------------------------------------------------

ZqMap* XyManual::addMap()
{
    ZqFrame* frame = active ? currentFrameOrNull() : nullptr;
    if (!frame)
        return nullptr;
    ZqMap* previous = currentMap;
    ZqMap* map = frame->addMap();
    map->setDataSet(dataSet);
    if (previous) {
        map->entity = previous->entity;
        map->entityName = previous->entityName;
        map->entityLevel = previous->entityLevel;
        map->xVariable = previous->xVariable;
    } else if (Collection* first = dataSet ? dataSet->getFirstCollection() : nullptr) {
        const bool dates = xyStyleOption(OptionTimesAsDays) == 0 && first->hasDateVariable();
        map->xVariable = first->getVariableNameAt(dates ? 1 : 0);
    }
    currentMap = map;
    return map;
}

void XyManual::selectMap(int n)
{
    ZqFrame* frame = active ? currentFrameOrNull() : nullptr;
    if (!frame)
        return;
    ZqMap* map = frame->selectMap(n);
    if (!map)
        return;
    currentMap = map;
    dataSet = map->dataSet;
}

void XyManual::deleteCurrentMap()
{
    ZqFrame* frame = active ? currentFrameOrNull() : nullptr;
    if (!frame || frame->currentMap < 1)
        return;
    currentMap = frame->deleteMap(frame->currentMap - 1);
}

void XyManual::setMapXAxis(int n)
{
    if (ZqMap* map = getCurrentMap())
        map->setXAxis(n);
}

void XyManual::setMapYAxis(int n)
{
    if (ZqMap* map = getCurrentMap())
        map->setYAxis(n);
}

void XyManual::setMapXVariable(const std::string& name)
{
    if (ZqMap* map = getCurrentMap())
        map->setXVariable(name);
}

void XyManual::setMapYVariable(const std::string& name)
{
    ZqMap* map = getCurrentMap();
    if (!map)
        return;
    map->setYVariable(name);
    if (styleMode == 1)
        map->needsDefaultStyle = true;
}

void XyManual::setMapDataSet(int n)
{
    ZqMap* map = getCurrentMap();
    if (!map)
        return;
    map->setDataSetByIndex(n);
    dataSet = map->dataSet;
}

void XyManual::setMapEntity(int n)
{
    ZqMap* map = getCurrentMap();
    if (!map || !map->dataSet)
        return;
    Field& store = *map->dataSet;
    ensureWorkingLists(store);
    if (n < 1 || n > store.getSelectedEntityCount())
        return;
    if (store.getSelectedEntityIndex(n) > 0)
        map->setEntity(store.getSelectedEntity(n));
}

void XyManual::restyleCurrentMap()
{
    ZqMap* map = getCurrentMap();
    if (!map)
        return;
    map->needsDefaultStyle = true;
    redrawCurrentFrame();
}

void XyManual::restyleCurrentFrame()
{
    ZqFrame* frame = active ? currentFrameOrNull() : nullptr;
    if (frame && frame->requestDefaultStyles() > 0)
        redrawCurrentFrame();
}

void XyManual::restyleCurrentPage()
{
    ZqPage* page = getCurrentPage();
    if (!page)
        return;
    BusyLock busy;
    const int former = page->currentFrame;
    for (int i = 1; i <= page->getFrameCount(); ++i) {
        activateXYFrame(i);
        page->currentFrame = i;
        if (page->getFrame(i)->requestDefaultStyles() > 0)
            redrawCurrentFrame();
    }
    page->currentFrame = former;
    activateXYFrame(former);
}

void XyManual::captureMapStyles()
{
    if (ZqFrame* frame = active ? currentFrameOrNull() : nullptr)
        frame->captureMapStyles();
}

void XyManual::validate()
{
    XYData& data = m_context.data;
    if (data.getDataSetCount() == 0) {
        clearPages();
        active = false;
        dataSet = nullptr;
        currentMap = nullptr;
        styleMode = 1;
        return;
    }
    if (!active)
        return;
    for (auto& page : pages)
        page->removeInvalidMaps();
    currentMap = nullptr;
    if (data.indexOfDataSet(dataSet) < 0)
        dataSet = data.getActiveDataSet();
}

void XyManual::refreshAllFromIndex()
{
    for (auto& page : pages)
        page->refreshMapsFromIndex();
}

void XyManual::updateDialog(bool force)
{
    ManualSidebarInterface* sidebar = Service<ManualSidebarInterface>::find();
    if (!sidebar)
        return;
    using Control = ManualSidebarControl;
    if (active) {
        if (!getCurrentPage())
            newPage();
        if (getFrameCount() == 0)
            addFrame();
        if (getMapCount() == 0)
            addMap();
        int frameNumber = 0;
        getCurrentFrame(&frameNumber);
        sidebar->setNumber(Control::FrameNumber, frameNumber);
        sidebar->setNumber(Control::PageNumber, currentPage);
    } else {
        sidebar->clearItems(Control::Entities);
        sidebar->clearItems(Control::XVariable);
        sidebar->clearItems(Control::YVariables);
    }
    for (Control control : {Control::PageNumber, Control::NewPage, Control::DeletePage, Control::ClearPage,
                            Control::FrameNumber, Control::NewFrame, Control::DeleteFrame, Control::ClearFrame,
                            Control::TileHorizontal, Control::TileVertical, Control::TileBest, Control::NewLine,
                            Control::DataSets, Control::Style})
        sidebar->setSensitive(control, active);

    int lineNumber = 0;
    ZqMap* map = active ? getCurrentMap(&lineNumber) : nullptr;
    if (map) {
        sidebar->setNumber(Control::LineNumber, lineNumber);
        sidebar->selectItem(Control::YAxis, map->yAxis);
        Field* store = map->dataSet;
        if (store)
            ensureWorkingLists(*store);
        const int entities = store ? store->getSelectedEntityCount() : 0;
        const bool dataSetChanged = store != shownDataSet;
        if (dataSetChanged || entities != shownEntityCount || force) {
            if (map->dataSetIndex >= 1 && map->dataSetIndex <= sidebar->itemCount(Control::DataSets))
                sidebar->selectItem(Control::DataSets, map->dataSetIndex);
            sidebar->clearItems(Control::Entities);
            for (int n = 1; n <= entities; ++n)
                sidebar->appendItem(Control::Entities, store->getSelectedEntityName(n));
        }
        const Collection* collection = nullptr;
        int position = 0;
        for (int n = 1; n <= entities && map->entity; ++n)
            if (store->getSelectedEntity(n) == map->entity) {
                position = n;
                break;
            }
        if (position > 0) {
            sidebar->selectItem(Control::Entities, position);
            collection = map->entity->getOwner();
        } else {
            sidebar->selectItem(Control::Entities, 0);
        }
        if (collection != shownCollection || dataSetChanged || force) {
            sidebar->clearItems(Control::XVariable);
            sidebar->clearItems(Control::YVariables);
            if (collection)
                for (const std::string& name : collection->getVariableNames()) {
                    sidebar->appendItem(Control::XVariable, name);
                    sidebar->appendItem(Control::YVariables, name);
                }
            shownCollection = collection;
        }
        const std::vector<std::string> names =
            collection ? collection->getVariableNames() : std::vector<std::string>();
        const auto positionOf = [&names](const std::string& name) {
            const auto found = std::find(names.begin(), names.end(), name);
            return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
        };
        if (const int x = positionOf(map->xVariable); x > 0)
            sidebar->selectItem(Control::XVariable, x);
        sidebar->selectItem(Control::YVariables, positionOf(map->yVariable));
        shownDataSet = store;
        shownEntityCount = entities;
    } else {
        sidebar->selectItem(Control::YAxis, 1);
        sidebar->setNumber(Control::LineNumber, 0);
    }
    sidebar->selectItem(Control::Style, styleMode);
    for (Control control : {Control::LineNumber, Control::Entities, Control::XVariable, Control::YVariables,
                            Control::YAxis, Control::DeleteLine})
        sidebar->setSensitive(control, map != nullptr);
    sidebar->endUpdate();
}

// ---- project section --------------------------------------------------------------

void XyManual::writeXML(FileAbstract& file) const
{
    if (!active || pages.empty())
        return;
    writeXMLOpenTag(file, XmlXYFreestyle);
    for (const auto& page : pages)
        page->writeXML(file);
    writeXMLCloseTag(file, XmlXYFreestyle);
}

bool XyManual::readXML(XMLFile& file)
{
    XmlSectionHandlers handlers;
    handlers.open = [this, &file](int id) { return id != XmlPage || !active || addPage()->readXML(file); };
    const bool ok = readXmlSection(file, XmlXYFreestyle, handlers);
    if (active)
        validate();
    return ok;
}

} // namespace vantrexzq
