// The benchmarks run under an application object that main owns, so that it
// goes before Qt's own static objects do; the manager's engine is stopped
// before it.
#include <vxsdkintegrationmanager_qt/Manager.h>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!std::getenv("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vantrex::sdk::integration::Manager::getInstance().stop();
    return 0;
}
