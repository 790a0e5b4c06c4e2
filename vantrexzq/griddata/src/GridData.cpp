// The controller object: construction, start-up defaults, the reset to a
// fresh data set, the change of the active data set, the small queries over
// the active grid, and the services the core reads.
#include <zqgriddata/GridData.h>

#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridInterfaceServices.h>

#include <zqgrid/OpGrid.h>

#include <zqdatacore/DataSetCompareManager.h>

#include <zqcore/ActionPerformer.h>
#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/Zones.h>

#include <zqcorebase/XmlKeywords.h>

#include <vxsdkpropertymanager/KernelPropertyInstances.h>

#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <QString>
#include <QXmlStreamWriter>

namespace vantrexzq {

using vantrex::sdk::styleprops::KernelProperty;
using vantrex::toolbox::StyleValue;

// The five vector variables of the engine and the groups that keep the 3D
// and 2D U (and V) on one variable.
class GridData::VectorProperties {
public:
    VectorProperties()
        : u3D(StyleValue("GlobalThreeDVector", "UVar")), v3D(StyleValue("GlobalThreeDVector", "VVar")),
          w3D(StyleValue("GlobalThreeDVector", "WVar")), u2D(StyleValue("GlobalTwoDVector", "UVar")),
          v2D(StyleValue("GlobalTwoDVector", "VVar")), groupU(u3D, u2D), groupV(v3D, v2D), groupW(w3D)
    {
    }

    // Each group takes the variable of its remembered name again (0 when
    // the data set has none).
    void refresh()
    {
        groupU.refresh();
        groupV.refresh();
        groupW.refresh();
    }

private:
    // Declared before the groups, which refer to them.
    KernelProperty<int> u3D;
    KernelProperty<int> v3D;
    KernelProperty<int> w3D;
    KernelProperty<int> u2D;
    KernelProperty<int> v2D;
    VariableSelectionCache groupU;
    VariableSelectionCache groupV;
    VariableSelectionCache groupW;
};

GridInterfaceManagerInterface::~GridInterfaceManagerInterface() = default;
GridMacroInterface::~GridMacroInterface() = default;
GridProjectInterface::~GridProjectInterface() = default;

GridData& GridData::getInstance()
{
    static GridData instance;
    return instance;
}

GridData::GridData()
    : plotContext(std::make_unique<GridPlotContext>(*this)),
      frameRefreshAction(std::make_unique<ActionPerformer>([this] { refreshInsideView(); })),
      idleAction(std::make_unique<ActionPerformer>())
{
    // Made first so that it goes after the controller: the destructor clears
    // the plot requests it records.
    ApplicationOptions::getInstance();
    compareModeConnection = connectCompareModeChanged([this](bool) { multipleGridsChanged(isCompareActive()); });
    Service<EquationGridLookup>::setInstance(this);
}

GridData::~GridData()
{
    if (Service<EquationGridLookup>::find() == this)
        Service<EquationGridLookup>::setInstance(nullptr);
    cancelPlotRequests();
    unloadAll();
}

GridData::SynchronousPlotScope::SynchronousPlotScope(GridData& data) : data(data)
{
    ++data.synchronousPlotDepth;
}

GridData::SynchronousPlotScope::~SynchronousPlotScope()
{
    --data.synchronousPlotDepth;
}

// --- start-up and reset ------------------------------------------------------------------

void GridData::initialize()
{
    quickXYLink = 0;
    quickRftLink = 0;
    linkedWellName.clear();
    probeI = probeJ = probeK = 0;
    probeGridNumber = 0;
    probeCellKind = 1;

    const ApplicationOptions& options = ApplicationOptions::getInstance();
    cornerPointMode = options.m_mru_loadgrid_optimize_corners >= 1 && options.m_mru_loadgrid_optimize_corners <= 3
                          ? options.m_mru_loadgrid_optimize_corners
                          : 1;
    preprocess = PreprocessSettings();
    resetLoadTransform();

    equationCount = 0;
    equationFileName.clear();

    valueBlankingActive = false;
    pickBlanking = false;
    autoApplyBlanking = false;
    polygonSelectLayers = 1;
    polygonSelectSide = 2;

    OpBlank& blank = blankingConditions[7];
    blank.variable1 = "BLANK";
    blank.relativeOperator = 3;
    blank.mode = 1;
    blank.compare = 0.0;
    blank.isActive = false;
    OpBlank& child = blankingConditions[6];
    child.variable1 = "CHILD";
    child.relativeOperator = 4;
    child.mode = 1;
    child.compare = 1.0;
    child.isActive = false;
    if (autoApplyBlanking)
        applyValueBlanking();

    hasCustomView = false;

    ZQAppLock lock;
    vectorProperties.reset();
    vectorProperties = std::make_unique<VectorProperties>();
}

void GridData::shutdown()
{
    cancelPlotRequests();
    unloadAll();
    activeGrid = nullptr;
    ZQAppLock lock;
    vectorProperties.reset();
}

void GridData::refreshVectorVariables()
{
    if (vectorProperties)
        vectorProperties->refresh();
}

void GridData::resetLoadTransform()
{
    transform = PendingGridTransform();
}

void GridData::resetState()
{
    currentTimeStep = 1;
    insideViewMode = 0;
    persistentOverlays = 0;
    showRMap = showGhost = showQuick3D = showNNCs = showBubbles = showStamps = false;
    showQuickXY = showQuickRFT = showCrossPlot = showHistogram = showQuickWellPath = false;
    showCellLabels = wellBlankingOption = showOWG = showDelta = false;
    quickXYLink = quickRftLink = 0;
    sidePlotMask = 0;

    if (GridFrameOptionsInterface* frames = gridFrameOptions()) {
        ZQAppLock lock;
        frames->releaseSavedViews(0);
    }
    timeStepCount = 0;
    if (!activeGrid)
        return;
    OpGrid& grid = *activeGrid;
    blankingConditions[6].isActive = grid.getGeometryCount() > 1;
    for (int index = 0; index <= kMaxFrames; ++index) {
        std::string& name = frameVariables[static_cast<std::size_t>(index)];
        if (!name.empty())
            continue;
        name = grid.getVariableName(index == 0 ? 1 : index);
        if (name.empty())
            name = grid.getVariableName(1);
    }
    grid.setTimeStep(currentTimeStep);
    timeStepCount = grid.getTimeStepCount();
    if (!grid.isRadialGrid())
        viewPlane = planeAxis;
    if (GridFrameOptionsInterface* frames = gridFrameOptions())
        frames->setGridFileTitle(grid.getFileName());
}

void GridData::activeDataSetChanged()
{
    OpGrid* old = activeGrid;
    activeGrid = nullptr;
    if (activeIndex < 0)
        return;
    activeGrid = getGrid(activeIndex);
    resetState();
    if (activeGrid && activeGrid != old) {
        activeGridChanged(*activeGrid);
        keyFramesChanged(activeGrid->getKeyFrameAnimation()->collection);
    }
}

int GridData::getComparedDataSetCount() const
{
    return getCompareManager()->getIncludedCount();
}

void GridData::setIgnoreDivideByZero(bool) {}

bool GridData::getIgnoreDivideByZero() const
{
    return false;
}

int GridData::equationProjectSection() const
{
    return XmlGridData;
}

// --- queries -------------------------------------------------------------------------------

OpGrid* GridData::getGrid(int index) const
{
    return dynamic_cast<OpGrid*>(getDataSet(index));
}

std::vector<OpGrid*> GridData::getLoadedGrids() const
{
    std::vector<OpGrid*> grids;
    for (int index = 0; index < getDataSetCount(); ++index)
        if (OpGrid* grid = getGrid(index))
            grids.push_back(grid);
    return grids;
}

bool GridData::hasStaticVariables() const
{
    return activeGrid && activeGrid->getStaticVariableCount() > 0;
}

bool GridData::hasSeveralTimeSteps() const
{
    return activeGrid && activeGrid->getTimeStepCount() > 1;
}

int GridData::getTimeStepCount() const
{
    return activeGrid ? activeGrid->getTimeStepCount() : 0;
}

void GridData::resetGridDateRange()
{
    // The grid computes its first and last date from its steps each time.
}

std::string GridData::getDataSetSummaryText() const
{
    if (!activeGrid)
        return "No data set loaded";
    std::string text;
    activeGrid->getSummaryText(text);
    return text;
}

void GridData::setCurrentTimeStepRaw(int step)
{
    currentTimeStep = step;
    if (activeGrid)
        activeGrid->setTimeStep(step);
}

std::string GridData::writeKeyFrameAnimations(int dataSet) const
{
    const PrimaryData* data = getDataSet(dataSet);
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    writer.writeStartElement("KeyFrameAnimations");
    writer.writeTextElement("Version", "1");
    writer.writeStartElement("KeyFrameAnimation");
    const std::string title = data ? data->getKeyFrameAnimation()->name : std::string();
    writer.writeTextElement("Title", QString::fromStdString(title));
    writer.writeEndElement();
    writer.writeEndElement();
    std::string result = text.toStdString();
    // The writer starts a formatted element without a document on a new
    // line.
    if (!result.empty() && result.front() == '\n')
        result.erase(0, 1);
    if (result.empty() || result.back() != '\n')
        result += '\n';
    return result;
}

// --- side plots ------------------------------------------------------------------------------

void GridData::recomputeSidePlotMask()
{
    sidePlotMask = (showQuickXY ? 1 : 0) + (showQuickRFT ? 2 : 0) + (showHistogram ? 4 : 0) + (showCrossPlot ? 8 : 0)
                 + (showQuickWellPath ? 16 : 0);
}

void GridData::setShowQuickXY(bool on)
{
    showQuickXY = on;
    recomputeSidePlotMask();
}

void GridData::setShowQuickRFT(bool on)
{
    showQuickRFT = on;
    recomputeSidePlotMask();
}

void GridData::setShowHistogram(bool on)
{
    showHistogram = on;
    recomputeSidePlotMask();
}

void GridData::setShowCrossPlot(bool on)
{
    showCrossPlot = on;
    recomputeSidePlotMask();
}

void GridData::setShowQuickWellPath(bool on)
{
    showQuickWellPath = on;
    recomputeSidePlotMask();
}

bool GridData::isSidePlotShown(int kind) const
{
    switch (kind) {
    case 3:
        return showQuickXY;
    case 4:
        return showQuickRFT;
    case 5:
        return showHistogram;
    case 6:
        return showCrossPlot;
    case 7:
        return showQuickWellPath;
    default:
        return false;
    }
}

boost::signals2::connection GridData::connectMultipleGridsChanged(const std::function<void(bool)>& slot)
{
    return multipleGridsChanged.connect(slot);
}

boost::signals2::connection GridData::connectKeyFrameCollectionChanged(
    const std::function<void(const std::shared_ptr<::KeyFrameCollection>&)>& slot)
{
    return keyFramesChanged.connect(slot);
}

boost::signals2::connection GridData::connectGridChanged(const std::function<void()>& slot)
{
    return activeGridChanged.connect([slot](OpGrid&) { slot(); });
}

// --- helpers of the operations ---------------------------------------------------------------

int GridData::appPlotKind()
{
    return ::vantrexzq::currentPlotKind();
}

bool GridData::isProbeLive() const
{
    ZQAppLock lock;
    return VexUtilMouseGetCurrentMode() == MouseMode_Probe && isProbeDialogVisible();
}

void GridData::setFrameRefreshAction(const boost::function<void()>& action)
{
    frameRefreshEmpty = action.empty();
    frameRefreshAction->setAction(action);
}

void GridData::runFrameRefresh()
{
    // An empty refresh function has nothing to run (it would raise the
    // function wrapper's empty-call error, which no caller handles).
    if (!frameRefreshEmpty)
        frameRefreshAction->performNow();
}

void GridData::redrawForMacro()
{
    if (VexUtilMacroIsRecordingActive() == TRUE || macroFileRunning() || programMacroCommandRunning()) {
        ZQAppLock lock;
        VexUtilRedraw(TRUE);
    }
}

bool GridData::plotsBuildAtOnce() const
{
    return macroFileRunning() || programMacroCommandRunning() || synchronousPlotDepth > 0;
}

void GridData::changePlotType(int kind, bool force)
{
    if (GridInterfaceManagerInterface* manager = Service<GridInterfaceManagerInterface>::find()) {
        manager->changePlotType(kind, force);
        return;
    }
    if (kind == kPlotKind2D || kind == kPlotKind3D)
        recreateGridPlot();
}

void GridData::refreshGridSidebars()
{
    if (GridInterfaceManagerInterface* manager = Service<GridInterfaceManagerInterface>::find())
        manager->refreshGridSidebars();
}

bool GridData::isProbeDialogVisible() const
{
    const GridInterfaceManagerInterface* manager = Service<GridInterfaceManagerInterface>::find();
    return manager && manager->isProbeDialogVisible();
}

void GridData::syncMouseMode()
{
    int mode = 0;
    {
        ZQAppLock lock;
        if (GridFrameOptionsInterface* frames = gridFrameOptions())
            frames->activateFrame(1);
        mode = VexUtilMouseGetCurrentMode();
    }
    if (mode == 13)
        mode = 1;
    if (GuiManagerInterface* manager = Service<GuiManagerInterface>::find())
        manager->setMouseMode(mode);
}

} // namespace vantrexzq
