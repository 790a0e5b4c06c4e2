// Line-art scatter symbols of XY line maps, drawn by the provider the frame
// names through the extended scatter-symbol manager.
#include "DrawHost.h"

#include <vxsdkbase/ScatterSymbolManager.h>

#include <algorithm>
#include <stdexcept>

using namespace drawtest;

namespace {

std::vector<std::pair<VexEntIndex_t, LgIndex_t>> g_asked;
bool g_throw = false;

// A red box over the unit square with a blue outline.
LineArtList &boxProvider(LineArtList &art, VexEntIndex_t zone, LgIndex_t point)
{
    g_asked.emplace_back(zone, point);
    if (g_throw)
        throw std::runtime_error("no stamp today");
    LineArtElement box;
    box.filled = TRUE;
    box.color = 2; // red
    box.thickness = 0.0;
    box.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    art.push_back(box);
    LineArtElement outline;
    outline.color = 3; // blue
    outline.thickness = 0.05;
    outline.points = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    art.push_back(outline);
    return art;
}

class LineArtSymbolTest : public DrawTest {
protected:
    void SetUp() override
    {
        DrawTest::SetUp();
        if (HasFatalFailure())
            return;
        g_asked.clear();
        g_throw = false;
        makeXYFrame({0, 1, 2}, {1, 1, 1});
        if (HasFatalFailure())
            return;
        for (const char *axis : {"XDetail", "YDetail"}) {
            ASSERT_LE(setStyle({"XYLineAxis", axis, "RangeMin"}, 0.0, 0, 1), SetValueReturnCode_DuplicateValue);
            ASSERT_LE(setStyle({"XYLineAxis", axis, "RangeMax"}, 2.0, 0, 1), SetValueReturnCode_DuplicateValue);
        }
        ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowLines", FALSE), SetValueReturnCode_Ok);
        ASSERT_EQ(VexUtilLinePlotLayerSetIsActive("ShowSymbols", TRUE), SetValueReturnCode_Ok);
        ASSERT_EQ(mapStyle({"LineMap", "Symbols", "SymbolShape", "GeomShape"}, GeomShape_LineArt),
                  SetValueReturnCode_Ok);
        ASSERT_EQ(mapStyle({"LineMap", "Symbols", "Color"}, 4), SetValueReturnCode_Ok);
        ASSERT_EQ(mapStyle({"LineMap", "Symbols", "Size"}, 0, 10.0), SetValueReturnCode_Ok);
        manager = VexUtilExtendedScatterSymbolGetManager();
        ASSERT_NE(manager, nullptr);
    }

    static SetValueReturnCode_e mapStyle(std::vector<const char *> path, VexArbParam_t i, double d = 0.0)
    {
        const testsupport::EngineSet maps{1};
        path.resize(6, nullptr);
        return VexUtilStyleSetLowLevel(nullptr, d, i, reinterpret_cast<VexArbParam_t>(maps.get()), AssignOp_Equals,
                                       path[0], path[1], path[2], path[3], path[4], path[5], FALSE);
    }

    QImage draw()
    {
        EXPECT_EQ(VexUtilRedraw(TRUE), TRUE) << lastError();
        return host->pageImage();
    }

    // Symbol sizes are percent of the frame height.
    static double symbolPixels() { return 0.10 * framePixel(0, 0).y() - 0.10 * framePixel(0, 100).y(); }

    ScatterSymbolManager_s *manager = nullptr;
};

} // namespace

TEST_F(LineArtSymbolTest, TheNamedProviderDrawsEachPointsSymbol)
{
    ASSERT_EQ(manager->registerLineArtProvider("Stamps", &boxProvider), TRUE);
    ASSERT_EQ(setText({"GlobalScatter", "LineArtProvider"}, "Stamps"), SetValueReturnCode_Ok);
    // The unit square 1.5 symbols wide, centred over the point.
    ASSERT_EQ(manager->setLineArtOrigin("Stamps", 0, 0.5), TRUE);
    ASSERT_EQ(manager->setLineArtSizeFactor("Stamps", 1.5), TRUE);
    const QImage image = draw();
    const double side = 1.5 * symbolPixels();
    const QPoint p = gridPixel(1, 1);
    EXPECT_LT(distance(pixel(image, p + QPoint(0, -static_cast<int>(side / 2))), basic(2)), 30) << "inside the box";
    EXPECT_LT(distance(pixel(image, p + QPoint(static_cast<int>(side * 0.3), -static_cast<int>(side * 0.3))), basic(2)),
              30);
    EXPECT_LT(distance(pixel(image, p + QPoint(0, static_cast<int>(side / 3))), Qt::white), 30) << "below the point";
    EXPECT_LT(distance(pixel(image, p + QPoint(static_cast<int>(side * 0.6), -static_cast<int>(side / 2))),
                       Qt::white),
              30)
        << "beyond its right side";
    int blue = 0;
    for (int dx = -static_cast<int>(side); dx <= static_cast<int>(side); ++dx)
        blue += distance(pixel(image, p + QPoint(dx, -static_cast<int>(side / 2))), basic(3)) < 60;
    EXPECT_GE(blue, 2) << "the outline on both sides";

    // Every point asked for once, with its zone; the legend asks for the
    // sample.
    std::vector<std::pair<VexEntIndex_t, LgIndex_t>> points;
    for (const auto &a : g_asked)
        if (a.second > 0)
            points.push_back(a);
    EXPECT_EQ(points, (std::vector<std::pair<VexEntIndex_t, LgIndex_t>>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_NE(std::find(g_asked.begin(), g_asked.end(), std::make_pair<VexEntIndex_t, LgIndex_t>(1, 0)),
              g_asked.end());
}

TEST_F(LineArtSymbolTest, WithoutAUsableProviderTheSymbolIsACircle)
{
    ASSERT_EQ(manager->registerLineArtProvider("Stamps", &boxProvider), TRUE);
    const QPoint centre = gridPixel(1, 1);
    const int r = static_cast<int>(symbolPixels() / 2);
    auto outlineAt = [&](const QImage &image) {
        int green = 0;
        for (int dx = -r - 2; dx <= r + 2; ++dx)
            green += distance(pixel(image, centre + QPoint(dx, 0)), basic(4)) < 90;
        return green;
    };
    const struct {
        const char *what;
        const char *providerName;
        bool throws;
    } cases[] = {
        {"no provider named", "", false},
        {"a name nobody registered", "Elsewhere", false},
        {"a provider that throws", "Stamps", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        g_throw = c.throws;
        ASSERT_LE(setText({"GlobalScatter", "LineArtProvider"}, c.providerName), SetValueReturnCode_DuplicateValue);
        testing::internal::CaptureStderr();
        const QImage image = draw();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_GE(outlineAt(image), 2) << "the circle's outline in the symbol colour";
        EXPECT_GT(distance(pixel(image, centre + QPoint(0, -r / 2)), basic(2)), 30) << "no box";
        if (c.throws) {
            EXPECT_NE(err.find("no stamp today"), std::string::npos) << err;
        }
    }
}

TEST_F(LineArtSymbolTest, ManagerRefusesWhatItCannotKeep)
{
    ScatterSymbolManager_s &m = *manager;
    EXPECT_EQ(VexUtilExtendedScatterSymbolGetManager(), manager) << "one manager";
    EXPECT_EQ(m.registerLineArtProvider("", &boxProvider), FALSE);
    EXPECT_EQ(m.registerLineArtProvider(nullptr, &boxProvider), FALSE);
    EXPECT_EQ(m.registerLineArtProvider("Stamps", nullptr), FALSE);
    EXPECT_EQ(m.setLineArtSizeFactor("Stamps", 2.0), FALSE) << "not registered";
    EXPECT_NE(lastError().find("Stamps"), std::string::npos);
    ASSERT_EQ(m.registerLineArtProvider("Stamps", &boxProvider), TRUE);
    EXPECT_EQ(m.setLineArtSizeFactor("Stamps", 0.0), FALSE);
    EXPECT_EQ(m.setLineArtSizeFactor("Stamps", -1.0), FALSE);
    EXPECT_EQ(m.setLineArtOrigin("Stamps", 2, 0.5), FALSE);
    EXPECT_EQ(m.setLineArtOrigin("Stamps", 1, 0.25), TRUE);
    EXPECT_EQ(m.unregisterLineArtProvider("Stamps"), TRUE);
    EXPECT_EQ(m.unregisterLineArtProvider("Stamps"), FALSE);
    EXPECT_EQ(m.unregisterLineArtProvider(nullptr), FALSE);

    // Registrations end with the engine.
    ASSERT_EQ(m.registerLineArtProvider("Stamps", &boxProvider), TRUE);
    vxsdkbase::testing::resetEngine();
    EXPECT_EQ(m.unregisterLineArtProvider("Stamps"), FALSE);
}
