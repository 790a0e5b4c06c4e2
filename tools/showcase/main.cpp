// zqshowcase FOLDER CASE.EGRID: what the main program cannot show yet. Opens
// the Eclipse run of CASE.EGRID (with its .INIT and .UNRST) through the
// program's grid data controller, builds its 3D grid plot at the last report
// step and exports it to FOLDER/gridplot.png. Needs a display (the engine
// draws with OpenGL).

#include <zqapp/ApplicationData.h>
#include <zqapp/GridDataSetup.h>

#include <zqgriddata/GridData.h>

#include <zqgrid/OpGrid.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>

#include <vxsdkintegrationmanager_qt/Manager.h>

#include <vxsdkbase/VexUtil.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using vantrex::sdk::integration::Manager;

// The run's file with the same base name and another suffix.
std::string sibling(const QFileInfo& grid, const char* suffix)
{
    return (grid.path() + "/" + grid.completeBaseName() + suffix).toStdString();
}

bool exportPicture(const std::string& path)
{
    vantrexzq::ZQAppLock lock;
    VexUtilExportSetup("ExportFormat", nullptr, 0, ExportFormat_PNG);
    VexUtilExportSetup("ExportRegion", nullptr, 0, ExportRegion_CurrentFrame);
    VexUtilExportSetup("ImageWidth", nullptr, 0, 1200);
    VexUtilExportSetup("UseSuperSampleAntiAliasing", nullptr, 0, 1);
    VexUtilExportSetup("ExportFName", nullptr, 0, reinterpret_cast<VexArbParam_t>(path.c_str()));
    return VexUtilExport(FALSE) == TRUE;
}

// The 3D plot of the run at its last report step, exported; false after a
// message on the standard error stream.
bool showGridPlot(const QFileInfo& grid, const std::string& picture)
{
    vantrexzq::GridData& data = vantrexzq::GridData::getInstance();
    std::string path = grid.absoluteFilePath().toStdString();
    std::vector<std::string> files{sibling(grid, ".INIT"), sibling(grid, ".UNRST")};
    std::string displayName;
    vantrexzq::OpGrid* loaded = data.loadGridData(path, files, true, displayName);
    if (!loaded) {
        std::fprintf(stderr, "Could not open %s as a grid\n", path.c_str());
        return false;
    }
    data.setTimeStep(loaded->getTimeStepCount() - 1);
    data.create3DPlot();
    if (!exportPicture(picture)) {
        std::fprintf(stderr, "Could not export %s\n", picture.c_str());
        return false;
    }
    std::printf("Wrote %s (%s in 3D)\n", picture.c_str(), data.getCurrentFrameVariable().c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER CASE.EGRID\n", argv[0]);
        return 2;
    }
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QFileInfo grid(QString::fromLocal8Bit(argv[2]));
    if (!folder.exists() && !QDir().mkpath(folder.absolutePath())) {
        std::fprintf(stderr, "Could not create %s\n", qPrintable(folder.absolutePath()));
        return 1;
    }
    // The engine's home: nothing of the user's is read or written.
    const QTemporaryDir home;
    const char* engineArguments[] = {argv[0], "-b"};
    Manager& manager = Manager::getInstance();
    if (!home.isValid() || manager.init(2, engineArguments, home.path().toStdString(),
                                        static_cast<StateModernizationLevel_e>(2)) != 0) {
        std::fprintf(stderr, "Could not start the plotting engine\n");
        return 1;
    }
    vantrexzq::registerGridDataServices();
    bool ok = manager.start() == 0;
    if (ok) {
        vantrexzq::createFirstPageAndFrame();
        vantrexzq::initializeApplicationData(true, true, false);
        vantrexzq::applyEngineDefaults();
        ok = showGridPlot(grid, folder.filePath("gridplot.png").toStdString());
        vantrexzq::releaseApplicationData(true);
    } else {
        std::fprintf(stderr, "Could not start the plotting engine\n");
    }
    vantrexzq::releaseGridDataServices();
    vantrexzq::ApplicationOptions::getInstance().quitting = true;
    manager.stop();
    return ok ? 0 : 1;
}
