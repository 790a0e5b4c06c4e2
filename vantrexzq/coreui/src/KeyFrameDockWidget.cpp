#include <zqcoreui/KeyFrameDockWidget.h>

#include <zqcore/RuntimeValues.h>
#include <zqcore/Services.h>

#include <signals/SignalConnectionCollection.h>

namespace vantrexzq {

namespace {

constexpr int k3DGridPlotType = 11;
constexpr int kKeyFramePanel = 1;

} // namespace

KeyFrameAnimationPanelInterface::~KeyFrameAnimationPanelInterface() = default;
KeyFrameAnimationFactoryInterface::~KeyFrameAnimationFactoryInterface() = default;

class KeyFrameDockWidget::Impl {
public:
    explicit Impl(KeyFrameDockWidget& dock) : dock(dock)
    {
        QWidget* contents = nullptr;
        if (KeyFrameAnimationFactoryInterface* factory = Service<KeyFrameAnimationFactoryInterface>::find()) {
            panel = factory->createPanel(dock);
            if (panel)
                contents = panel->widget();
        }
        if (!contents)
            contents = new QWidget(&dock);
        contents->setObjectName(QStringLiteral("keyFrameDocWidgetContents"));
        contents->setMinimumSize(0, 0);
        dock.setWidget(contents);
        connectNotifications();
    }

    ~Impl() { connections.clear(); }

    void connectNotifications()
    {
        if (PlotFrameModesInterface* modes = Service<PlotFrameModesInterface>::find())
            connections.add(modes->connectFrameModesChanged([this](int first, int second) {
                if (first == 0 && second != 2)
                    dock.hide();
            }));
        if (GridDataInterface* grids = Service<GridDataInterface>::find()) {
            connections.add(grids->connectMultipleGridsChanged([this](bool multiple) {
                if (multiple)
                    dock.hide();
            }));
            connections.add(grids->connectKeyFrameCollectionChanged(
                [this](const std::shared_ptr<KeyFrameCollection>& collection) {
                    if (panel)
                        panel->setKeyFrameCollection(collection);
                }));
            connections.add(grids->connectGridChanged([this] {
                if (panel)
                    panel->storeTimelineTimes();
            }));
        }
        if (GuiManagerEventsInterface* gui = Service<GuiManagerEventsInterface>::find()) {
            connections.add(gui->connectPlotTypeChanged([this](int plotType) {
                if (plotType != k3DGridPlotType)
                    dock.hide();
            }));
            connections.add(gui->connectPlotTypeDialogsClosed([this] { dock.hide(); }));
        }
        if (panel) {
            connections.add(panel->connectPlaybackStarted([] { setMainWindowBusy(true); }));
            connections.add(panel->connectPlaybackEnded([] { setMainWindowBusy(false); }));
        }
    }

    static void setMainWindowBusy(bool busy)
    {
        if (GuiManagerEventsInterface* gui = Service<GuiManagerEventsInterface>::find())
            gui->setMainWindowBusy(busy, kKeyFramePanel);
    }

    KeyFrameDockWidget& dock;
    std::unique_ptr<KeyFrameAnimationPanelInterface> panel;
    SignalConnectionCollection connections;
};

KeyFrameDockWidget::KeyFrameDockWidget(QWidget* parent) : QDockWidget(parent), m_impl(std::make_unique<Impl>(*this)) {}

KeyFrameDockWidget::~KeyFrameDockWidget() = default;

KeyFrameAnimationPanelInterface* KeyFrameDockWidget::panel() const
{
    return m_impl->panel.get();
}

bool KeyFrameDockWidget::isKeyFrameAnimationAvailable()
{
    const PlotFrameModesInterface* modes = Service<PlotFrameModesInterface>::find();
    const GridDataInterface* grids = Service<GridDataInterface>::find();
    if (!modes || !grids)
        return false;
    const int special = modes->specialFrameMode();
    return modes->frameLayoutMode() == 2 && special != 1 && special != 2 && !grids->isShowingMultipleGrids()
           && grids->hasCurrentGrid() && currentPlotKind() == k3DGridPlotType;
}

} // namespace vantrexzq
