// The main window under a display after the start-up loads a summary named
// on the command line: the loader lays out the XY plot while the welcome
// page still covers the plot area, then the plot area shows the plot fitted
// to its size.

#include "TestSupport.h"

#include <zqplotoptions/PlotOptionsXY.h>

#include <zqxyreaders/XYReaders.h>

#include <zqxy/XYData.h>

#include <zqapp/ApplicationData.h>
#include <zqapp/AppServices.h>
#include <zqapp/MainWindow.h>
#include <zqapp/PlotStyleServices.h>
#include <zqapp/StartupFiles.h>
#include <zqapp/StartupOptions.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/RuntimeValues.h>

#include <vxsdkbase/VexUtil.h>

#include <SampleCase.h>

#include <QOpenGLWidget>
#include <QSettings>
#include <QStackedWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace vantrexzq;

// The program's XY data manager over the test's XY data: a load draws the
// current plot.
struct XYDataLoads : XYDataManagerInterface {
    explicit XYDataLoads(XYData& d) : data(d) {}
    int loadFolder(const std::string&) override { return 0; }
    int loadFileList(const std::vector<std::string>& names, const std::string& prefix, bool append) override
    {
        const int loaded = data.loadFileList(names, prefix, append);
        if (loaded > 0) {
            ZQAppLock lock;
            data.redrawCurrentPlot();
        }
        return loaded;
    }
    int loadVdbPlotData(const std::string&, const std::string&, int) override { return 1; }
    void release() override { data.releaseAll(); }
    void onPickListStyleChanged() override {}
    XYData& data;
};

// Where the picture differs from the work area around the paper.
struct PaperExtent {
    QRect box;
    int curvePixels = 0;
};

PaperExtent paperExtent(const QImage& picture)
{
    const QRgb workArea = picture.pixel(0, 0);
    PaperExtent extent;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (pixel != workArea)
                extent.box |= QRect(x, y, 1, 1);
            // The curve and its symbols are drawn in blue.
            if (qBlue(pixel) > 200 && qRed(pixel) < 90 && qGreen(pixel) < 90)
                ++extent.curvePixels;
        }
    }
    return extent;
}

class StartupPlotTest : public zqapptest::ManagerTest {
protected:
    void SetUp() override
    {
        zqapptest::ManagerTest::SetUp();
        QSettings().clear();
        if (const char* user = std::getenv("ZQ_USER"))
            m_previousUser = user;
        m_hadUser = std::getenv("ZQ_USER") != nullptr;
        setenv("ZQ_USER", m_dir.path().c_str(), 1);
        window = std::make_unique<MainWindow>(options, &ApplicationOptions::getInstance().quitting, &runner);
        window->setMacroRunner(&runner);
    }
    void TearDown() override
    {
        data.releaseAll();
        setCurrentPlotKind(0);
        {
            ZQAppLock lock;
            while (VexUtilPageGetCount() > 0 && VexUtilPageDelete() == TRUE) {
            }
        }
        window.reset();
        if (m_hadUser)
            setenv("ZQ_USER", m_previousUser.c_str(), 1);
        else
            unsetenv("ZQ_USER");
        zqapptest::ManagerTest::TearDown();
    }

    testsupport::TempDir m_dir{"zqstartupplot"};
    StartupOptions options;
    zqapptest::FakeRunner runner;
    zqapptest::FakeProject project;
    zqapptest::Registered<ProjectSessionInterface> r1{&project};
    XYData data;
    PlotOptionsXY plotOptions;
    ScopedXYReaders readers;
    XYDataLoads loads{data};
    zqapptest::Registered<XYDataManagerInterface> r2{&loads};
    std::unique_ptr<MainWindow> window;

private:
    std::string m_previousUser;
    bool m_hadUser = false;
};

TEST_F(StartupPlotTest, TheSummaryLoadedAtStartUpIsDrawnFittedToThePlotArea)
{
    std::string failed;
    ASSERT_EQ(samplecase::writeSampleCase(m_dir.path(), "ZQSAMPLE", failed), 0) << failed;
    PlotStyleServices services(data, plotOptions);

    // The interactive start-up: the window opens on the welcome page, then
    // loads the files named on the command line.
    createFirstPageAndFrame();
    plotStyleOptions().initialize();
    window->showWelcomeScreen();
    window->restoreWindowState();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    setCurrentPlotKind(PlotKindXYVariables);
    std::vector<std::string> files{m_dir.file("ZQSAMPLE.UNSMRY")};
    ASSERT_TRUE(loadStartupFiles(files, &runner, false));

    QWidget* plotArea = window->plotAreaWidget();
    ASSERT_EQ(window->centralStack()->currentWidget(), plotArea);
    auto* glArea = qobject_cast<QOpenGLWidget*>(plotArea);
    ASSERT_NE(glArea, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return plotArea->isVisible(); }, 5000));
    EXPECT_EQ(plotArea->size(), window->centralStack()->contentsRect().size());
    EXPECT_GT(plotArea->width(), 200);
    EXPECT_GT(plotArea->height(), 200);

    // Drawn at idle once shown; the paper fills 90 % of the area's limiting
    // side.
    PaperExtent extent;
    const auto fitted = [&] {
        runIdle();
        extent = paperExtent(glArea->grabFramebuffer());
        return extent.box.width() >= 0.85 * plotArea->width() || extent.box.height() >= 0.85 * plotArea->height();
    };
    EXPECT_TRUE(QTest::qWaitFor(fitted, 10000))
        << "paper " << extent.box.width() << "x" << extent.box.height() << " in " << plotArea->width() << "x"
        << plotArea->height();
    EXPECT_GT(extent.curvePixels, 300) << "the curve of the summary";
}

} // namespace
