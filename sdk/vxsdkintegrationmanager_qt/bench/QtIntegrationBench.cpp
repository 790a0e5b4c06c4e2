// Figures of the Qt side: events per second through the application event
// filter, and an off-screen image drawn and read back row by row (under
// Xvfb with Mesa; without a display only the filter is measured). The
// application object is main's (main.cpp).
#include <vxsdkintegrationmanager/intern/PageManager.h>
#include <vxsdkintegrationmanager/intern/RenderDestinationManager.h>
#include <vxsdkintegrationmanager_qt/Manager.h>
#include <vxsdkintegrationmanager_qt/intern/ApplicationEventMonitor.h>
#include <vxsdkintegrationmanager_qt/intern/OpenGLSupport.h>
#include <vxsdkintegrationmanager_qt/services/OffscreenImageService.h>

#include <vxsdkbase/VexEng.h>

#include <QCoreApplication>
#include <QEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace vsi = vantrex::sdk::integration;

namespace {

vsi::Manager& initialisedManager()
{
    static QTemporaryDir home;
    static bool done = false;
    if (!done) {
        const char* argv[] = {"vantrexzq", "-b"};
        vsi::Manager::getInstance().init(2, argv, home.path().toStdString());
        done = true;
    }
    return vsi::Manager::getInstance();
}

void eventsThroughTheFilter(benchmark::State& state, bool monitored)
{
    std::unique_ptr<vsi::intern::ApplicationEventMonitor> monitor;
    if (monitored) {
        monitor.reset(new vsi::intern::ApplicationEventMonitor(initialisedManager()));
        monitor->startMonitoring();
    }
    QObject receiver;
    QEvent event(QEvent::User);
    for (auto _ : state)
        QCoreApplication::sendEvent(&receiver, &event);
    state.SetItemsProcessed(state.iterations());
    if (monitor)
        monitor->stopMonitoring();
}

void BM_EventsWithoutTheFilter(benchmark::State& state)
{
    eventsThroughTheFilter(state, false);
}
BENCHMARK(BM_EventsWithoutTheFilter);

void BM_EventsThroughTheFilter(benchmark::State& state)
{
    eventsThroughTheFilter(state, true);
}
BENCHMARK(BM_EventsThroughTheFilter);

// An image of side x side cleared through the render callbacks and read
// back row by row, as an export does.
void BM_OffscreenImageDrawnAndReadBack(benchmark::State& state)
{
    if (!vsi::intern::isFramebufferRenderingSupported()) {
        state.SkipWithError("no OpenGL frame buffer objects (run under Xvfb)");
        return;
    }
    vsi::Manager& manager = initialisedManager();
    auto& rdm = dynamic_cast<vsi::intern::PageManager&>(manager.getPageManager()).renderDestinationManager();
    const auto client = reinterpret_cast<VexArbParam_t>(&rdm);
    const int side = static_cast<int>(state.range(0));
    vsi::services::OffscreenImageService service;
    vsi::services::OffscreenImageServiceInterface& images = service;
    std::vector<unsigned char> r(static_cast<size_t>(side)), g(r.size()), b(r.size());
    for (auto _ : state) {
        vsi::OffscreenImageInterface* image = images.imageCreate(side, side, ImageRenderingStrategy_OpenGL);
        const auto handle = reinterpret_cast<VexArbParam_t>(image);
        vsi::intern::RenderDestinationManager::renderDestCallback(3, handle, client);
        QOpenGLFunctions* f = QOpenGLContext::currentContext()->functions();
        f->glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
        f->glClear(GL_COLOR_BUFFER_BIT);
        vsi::intern::RenderDestinationManager::renderDestCallback(0, handle, client);
        for (int row = 0; row < side; ++row)
            images.imageGetRGBRow(image, row, r.data(), g.data(), b.data());
        images.imageDestroy(image);
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_OffscreenImageDrawnAndReadBack)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace
