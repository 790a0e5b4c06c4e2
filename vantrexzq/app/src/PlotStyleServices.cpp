#include <zqapp/PlotStyleServices.h>

#include <zqapp/AppServices.h>

#include <zqplot/PlotOptionsServices.h>
#include <zqplot/PlotServices.h>

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqxy/XYData.h>

namespace vantrexzq {

namespace {

class PlotStyleOptionsService : public PlotStyleOptionsInterface {
public:
    PlotStyleOptionsService(PlotOptionsXY& options, XYPlotLayout& layout) : m_options(options), m_layout(layout) {}

    void initialize() override { m_options.initialise(); }
    void release() override { m_options.release(); }
    bool usesSystemVariableList() const override { return m_options.usesBuiltInVariables(); }
    std::string variableListFile() const override { return m_options.getVariablesFilePath(); }
    std::string dateFormat() const override { return m_layout.timeAxes().getDateFormat(); }
    void onFrameDeleted() override { m_options.pruneDeletedFrames(); }
    void rereadLineMapStyles() override { m_layout.manual().captureMapStyles(); }
    void rereadAxisStyles() override { m_layout.manual().captureAxesOfCurrentFrame(); }
    int currentFrameKind() const override { return m_options.getCurrentFrameKind(); }
    void setCurrentWellSymbolType(int type) override { m_options.setCurrentWellKind(type); }
    void setCurrentXYStyleSet(int set) override { m_options.setCurrentStyleSet(set); }
    void setCurrentXYStyleVariable(const std::string& name) override { m_options.setCurrentXYStyleVariable(name); }
    void setCurrentScalingVariable(const std::string& name) override { m_options.setCurrentScalingVariable(name); }
    bool manualXyPageActive() const override { return m_layout.manual().isActive(); }

private:
    PlotOptionsXY& m_options;
    XYPlotLayout& m_layout;
};

} // namespace

struct PlotStyleServices::Parts {
    Parts(XYData& data, PlotOptionsXY& options)
        : plots(data), styles(options), appOptions(options, plots.layout())
    {
        Service<PlotStyleOptionsInterface>::setInstance(&appOptions);
    }
    ~Parts() { Service<PlotStyleOptionsInterface>::setInstance(nullptr); }

    PlotServices plots;
    PlotStyleRegistration styles;
    PlotStyleOptionsService appOptions;
};

PlotStyleServices::PlotStyleServices(XYData& data, PlotOptionsXY& options)
    : m_parts(std::make_unique<Parts>(data, options))
{
}

PlotStyleServices::~PlotStyleServices() = default;

std::unique_ptr<PlotStyleServices> PlotStyleServices::forProgram()
{
    return std::make_unique<PlotStyleServices>(XYData::getInstance(), PlotOptionsXY::getInstance());
}

} // namespace vantrexzq
