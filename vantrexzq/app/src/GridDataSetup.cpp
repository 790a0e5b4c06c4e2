// The program's grid data controller, its grid factory and its services.
#include <zqapp/GridDataSetup.h>

#include <zqapp/AppServices.h>

#include <zqgriddata/GridData.h>
#include <zqgriddata/GridFrameOptionsInterface.h>
#include <zqgriddata/GridProjectXYSections.h>
#include <zqgriddata/PlotOptionsGridFrames.h>
#include <zqgriddata/XYBubbleData.h>
#include <zqgriddata/XYGridViewAdapter.h>

#include <zqgrid/BubbleDataInterface.h>
#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/GridLoaderFactory.h>

#include <zqgridreaders/EclipseGrid.h>
#include <zqgridreaders/EngineDataFileGrid.h>
#include <zqgridreaders/SensorGrid.h>
#include <zqgridreaders/UtchemGrid.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqplot/GridPlotServices.h>

#include <zqxy/XYData.h>

#include <memory>

namespace vantrexzq {

namespace {

// What the start-up and shutdown ask of the controller.
class GridDataSession : public GridDataSessionInterface {
public:
    void resetToDefaults() override { GridData::getInstance().initialize(); }
    void syncMouseMode() override { GridData::getInstance().syncMouseMode(); }
    void unloadAll() override { GridData::getInstance().releaseGridMemory(); }
    void updateLegendVisibility() override { GridData::getInstance().updateLegendMode(); }
    // The grid caches go to the user's private temporary folder.
    void setUseTemporaryCacheFiles(bool on, const std::string&) override { setDerivedFilesInTemp(on); }
    void deleteTemporaryFiles() override { removeDerivedFilesInTemp(); }
    bool showBubbles() const override { return GridData::getInstance().showBubbles; }
    std::string contourVariableName() const override { return GridData::getInstance().getCurrentFrameVariable(); }
    bool isTimeOfFlightVariable() const override { return contourVariableName() == "TOF"; }
};

// What the XY plot layout asks of the grid plots.
class GridPlotHost : public GridPlotHostInterface {
public:
    bool stampsShown() const override { return GridData::getInstance().showStamps; }
    void refreshPlotZones(int frameKind) override
    {
        if (frameKind == 1)
            GridData::getInstance().updateZoneVisibilityForPlot();
    }
};

// Every grid type the program links.
GridLoaderFactory& gridFactory()
{
    static GridLoaderFactory factory = [] {
        GridLoaderFactory made;
        registerGridLibraryTypes(made);
        registerEclipseGridTypes(made);
        registerSensorGridType(made);
        registerEngineDataFileGridType(made);
        registerUtChemGridType(made);
        return made;
    }();
    return factory;
}

std::unique_ptr<PlotOptionsGridFrames>& gridFrames()
{
    static std::unique_ptr<PlotOptionsGridFrames> frames;
    return frames;
}

GridDataSession& session()
{
    static GridDataSession instance;
    return instance;
}

GridPlotHost& plotHost()
{
    static GridPlotHost instance;
    return instance;
}

// The controller as the XY side reaches it.
XYGridViewAdapter& gridViewForXY()
{
    static XYGridViewAdapter instance(GridData::getInstance());
    return instance;
}

// The XY data manager's sections of the grid gallery files.
GridProjectXYSections& xySections()
{
    static GridProjectXYSections instance(XYData::getInstance());
    return instance;
}

// The XY data the grid's bubble plots draw.
XYBubbleData& bubbleData()
{
    static XYBubbleData instance(XYData::getInstance());
    return instance;
}

} // namespace

void registerGridDataServices()
{
    GridData& data = GridData::getInstance();
    data.setFactory(&gridFactory());
    gridFrames() = std::make_unique<PlotOptionsGridFrames>(PlotOptionsXY::getInstance());
    Service<GridFrameOptionsInterface>::setInstance(gridFrames().get());
    Service<GridDataInterface>::setInstance(&data);
    Service<GridDataSessionInterface>::setInstance(&session());
    Service<GridPlotHostInterface>::setInstance(&plotHost());
    Service<XYGridViewInterface>::setInstance(&gridViewForXY());
    // The XY data manager is made on first use, after the engine started.
    Service<GridProjectXYInterface>::setProvider([] { return &xySections(); });
    Service<BubbleDataInterface>::setProvider([] { return &bubbleData(); });
}

void releaseGridDataServices()
{
    GridData::getInstance().shutdown();
    Service<BubbleDataInterface>::setInstance(nullptr);
    Service<GridProjectXYInterface>::setInstance(nullptr);
    Service<XYGridViewInterface>::setInstance(nullptr);
    Service<GridPlotHostInterface>::setInstance(nullptr);
    Service<GridDataSessionInterface>::setInstance(nullptr);
    Service<GridDataInterface>::setInstance(nullptr);
    Service<GridFrameOptionsInterface>::setInstance(nullptr);
    gridFrames().reset();
}

} // namespace vantrexzq
