// Curve fits of XY line maps, checked by where the drawn line passes: on the
// fitted curve, and not where straight segments between the points would be.
#include "DrawHost.h"

#include <cmath>

using namespace drawtest;

namespace {

struct Probe {
    double x, y;
};

struct FitCase {
    const char *what;
    std::vector<double> x, y;
    std::vector<std::pair<const char *, double>> curves; // "LineMap" "Curves" <key> = value
    double xMax, yMax;                                   // the axis ranges, from 0
    std::vector<Probe> onCurve;
    std::vector<Probe> offCurve;
};

class CurveFitTest : public DrawTest {
protected:
    // One map of X against Y, blue and thick, with W as a third variable.
    void makeMap(const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &w)
    {
        ASSERT_NO_FATAL_FAILURE(makeXYFrame(x, y, w));
        ASSERT_EQ(setStyle({"GlobalLinePlot", "Legend", "Show"}, 0, 0), SetValueReturnCode_Ok);
        ASSERT_EQ(mapStyle({"LineMap", "Lines", "Color"}, 0, 3), SetValueReturnCode_Ok);
        ASSERT_EQ(mapStyle({"LineMap", "Lines", "LineThickness"}, 0.8, 0), SetValueReturnCode_Ok);
    }

    void setRanges(double xMax, double yMax)
    {
        for (const auto &axis : {std::make_pair("XDetail", xMax), std::make_pair("YDetail", yMax)}) {
            ASSERT_LE(setStyle({"XYLineAxis", axis.first, "RangeMin"}, 0.0, 0, 1), SetValueReturnCode_DuplicateValue);
            ASSERT_LE(setStyle({"XYLineAxis", axis.first, "RangeMax"}, axis.second, 0, 1),
                      SetValueReturnCode_DuplicateValue);
        }
    }

    static SetValueReturnCode_e mapStyle(std::vector<const char *> path, double d, VexArbParam_t i)
    {
        const testsupport::EngineSet maps{1};
        path.resize(6, nullptr);
        return VexUtilStyleSetLowLevel(nullptr, d, i, reinterpret_cast<VexArbParam_t>(maps.get()), AssignOp_Equals,
                                       path[0], path[1], path[2], path[3], path[4], path[5], FALSE);
    }

    // Doubles for the range and the end slopes, integers for the rest.
    static SetValueReturnCode_e curveStyle(const std::string &key, double value)
    {
        const bool isDouble = key == "IndVarMin" || key == "IndVarMax" || key.find("Derivative") != std::string::npos;
        return isDouble ? mapStyle({"LineMap", "Curves", key.c_str()}, value, 0)
                        : mapStyle({"LineMap", "Curves", key.c_str()}, 0, static_cast<VexArbParam_t>(value));
    }

    QImage draw()
    {
        EXPECT_EQ(VexUtilRedraw(TRUE), TRUE) << lastError();
        return host->pageImage();
    }

    // Whether the line's blue is within two pixels of a grid point.
    static bool blueNear(const QImage &image, const Probe &p)
    {
        const QPoint c = gridPixel(p.x, p.y);
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (distance(pixel(image, c + QPoint(dx, dy)), basic(3)) < 90)
                    return true;
        return false;
    }
};

} // namespace

TEST_F(CurveFitTest, EachFitDrawsItsCurve)
{
    const double e4 = std::exp(4.0);
    const std::vector<FitCase> cases = {
        {"straight segments", {0, 2, 4}, {0, 4, 0}, {}, 4, 4, {{1, 2}, {3, 2}}, {{1, 3}}},
        {"polynomial of order 2 through a parabola",
         {0, 2, 4},
         {0, 4, 0},
         {{"CurveType", CurveType_PolynomialFit}, {"PolyOrder", 2}},
         4,
         4,
         {{1, 3}, {3, 3}, {0.5, 1.75}},
         {{1, 2}, {3, 2}}},
        {"straight line of least squares",
         {0, 1, 2},
         {1, 3, 1},
         {{"CurveType", CurveType_PolynomialFit}, {"PolyOrder", 1}},
         2,
         4,
         {{0.5, 5.0 / 3}, {1.5, 5.0 / 3}},
         {{0.5, 2}, {1, 3}}},
        {"exponential", {0, 2}, {1, e4}, {{"CurveType", CurveType_EToRFit}}, 2, 60, {{1, std::exp(2.0)}},
         {{1, (1 + e4) / 2}}},
        {"power", {1, 3}, {1, 27}, {{"CurveType", CurveType_PowerFit}}, 3, 28, {{2, 8}}, {{2, 14}}},
        {"natural spline", {0, 2, 4}, {0, 4, 0}, {{"CurveType", CurveType_Spline}}, 4, 4, {{1, 2.75}, {3, 2.75}},
         {{1, 2}}},
        {"clamped spline, flat at both ends",
         {0, 2, 4},
         {0, 4, 0},
         {{"CurveType", CurveType_Spline}, {"ClampSpline", 1}},
         4,
         4,
         {{0.5, 0.625}, {3.5, 0.625}},
         {{0.5, 1.46875}, {0.5, 1}}},
        {"parametric spline through points that turn back",
         {0, 2, 0},
         {0, 2, 4},
         {{"CurveType", CurveType_ParaSpline}},
         4,
         4,
         {{1.375, 1}, {1.375, 3}},
         {{1, 1}}},
        {"further fits of add-ons draw segments", {0, 2, 4}, {0, 4, 0}, {{"CurveType", CurveType_Extended}}, 4, 4,
         {{1, 2}}, {{1, 3}}},
    };
    for (const FitCase &c : cases) {
        SCOPED_TRACE(c.what);
        vxsdkbase::testing::resetEngine();
        ASSERT_NO_FATAL_FAILURE(testsupport::initEngine("drawtest", {}, dir.string()));
        host->registerPage();
        ASSERT_EQ(VexUtilPageCreateNew(), TRUE);
        ASSERT_EQ(VexUtilFrameCreateNew(FALSE, 0, 0, 0, 0), TRUE);
        ASSERT_NO_FATAL_FAILURE(makeMap(c.x, c.y, std::vector<double>(c.x.size(), 1.0)));
        ASSERT_NO_FATAL_FAILURE(setRanges(c.xMax, c.yMax));
        for (const auto &kv : c.curves)
            ASSERT_EQ(curveStyle(kv.first, kv.second), SetValueReturnCode_Ok) << kv.first;
        const QImage image = draw();
        for (const Probe &p : c.onCurve)
            EXPECT_TRUE(blueNear(image, p)) << "on the curve at " << p.x << ", " << p.y;
        for (const Probe &p : c.offCurve)
            EXPECT_FALSE(blueNear(image, p)) << "nothing at " << p.x << ", " << p.y;
    }
}

TEST_F(CurveFitTest, RangeAndWeightsChooseThePointsOfTheFit)
{
    // A straight line through (0, 1), (1, 3), (2, 1): 5/3 everywhere; the
    // middle point weighted 0 leaves y = 1; the range [0, 1] leaves the
    // line through the first two points, drawn over them only.
    ASSERT_NO_FATAL_FAILURE(makeMap({0, 1, 2}, {1, 3, 1}, {1, 0, 1}));
    ASSERT_NO_FATAL_FAILURE(setRanges(2, 4));
    ASSERT_EQ(curveStyle("CurveType", CurveType_PolynomialFit), SetValueReturnCode_Ok);
    ASSERT_EQ(curveStyle("PolyOrder", 1), SetValueReturnCode_Ok);
    QImage image = draw();
    EXPECT_TRUE(blueNear(image, {1, 5.0 / 3}));
    EXPECT_FALSE(blueNear(image, {1, 1.25}));

    ASSERT_EQ(curveStyle("UseWeightVar", 1), SetValueReturnCode_Ok);
    ASSERT_EQ(curveStyle("WeightVar", 3), SetValueReturnCode_Ok);
    image = draw();
    EXPECT_TRUE(blueNear(image, {1, 1}));
    EXPECT_FALSE(blueNear(image, {1, 5.0 / 3}));

    ASSERT_EQ(curveStyle("UseWeightVar", 0), SetValueReturnCode_Ok);
    ASSERT_EQ(curveStyle("UseIndVarRange", 1), SetValueReturnCode_Ok);
    ASSERT_EQ(curveStyle("IndVarMin", 0.0), SetValueReturnCode_Ok);
    ASSERT_EQ(curveStyle("IndVarMax", 1.0), SetValueReturnCode_Ok);
    image = draw();
    EXPECT_TRUE(blueNear(image, {0.5, 2}));
    EXPECT_FALSE(blueNear(image, {1.5, 2})) << "the segment to the third point";
    EXPECT_FALSE(blueNear(image, {1.5, 4})) << "the line goes no further than the points it fits";
}

TEST_F(CurveFitTest, TheIndependentVariableCanBeY)
{
    // x = y^2 through (0, 0), (1, 1), (4, 2) with Y independent.
    ASSERT_NO_FATAL_FAILURE(makeMap({0, 1, 4}, {0, 1, 2}, {1, 1, 1}));
    ASSERT_NO_FATAL_FAILURE(setRanges(4, 2));
    ASSERT_EQ(mapStyle({"LineMap", "Assign", "FunctionDependency"}, 0, FunctionDependency_YIndependent),
              SetValueReturnCode_Ok);
    ASSERT_EQ(curveStyle("CurveType", CurveType_PolynomialFit), SetValueReturnCode_Ok);
    ASSERT_EQ(curveStyle("PolyOrder", 2), SetValueReturnCode_Ok);
    const QImage image = draw();
    EXPECT_TRUE(blueNear(image, {2.25, 1.5}));
    EXPECT_FALSE(blueNear(image, {2.5, 1.5})) << "the segment from (1, 1) to (4, 2)";
}
