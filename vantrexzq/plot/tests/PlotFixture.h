// The engine fixture of the XY plot layout tests: a fresh engine with a page
// and a frame, the XY tests' own reader (zqxy_testsupport/TestLoader.h), an
// XY data manager whose state files go to a temporary folder, the time and
// date axes, and the plot style options played by a stand-in that keeps its
// XY frames in the engine.
#pragma once

#include <zqplot/LayoutStyleService.h>
#include <zqplot/TimeDateAxisManager.h>

#include <zqxy/PlotStyleService.h>
#include <zqxy/XYData.h>
#include <zqxy/XYLoaderFactory.h>

#include <zqxy_testsupport/EngineReadback.h>
#include <zqxy_testsupport/TestLoader.h>
#include <zqxy_testsupport/XYTestFiles.h>

#include <zqcore_testsupport/EngineFixture.h>
#include <zqcore_testsupport/FakeServices.h>

#include <vxsdkbase_testsupport/EngineFixture.h>

#include <QColor>
#include <QImage>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plottest {

using zqcoretest::Registered;
using xytest::wellsText;

// The plot style options as the layout asks them: XY frames kept in the
// engine, style sets coloured "ST<n>" by n (1 red .. 6 purple) and other
// names by first use, a variable table of divisors, range kinds and labels,
// and a record of the calls.
class TestStyle : public vantrexzq::XYPlotStyleInterface, public vantrexzq::PlotLayoutStyleInterface {
public:
    std::map<int, int> options;
    std::map<std::string, vantrexzq::XYVariableStyle> variables;
    std::map<std::string, std::string> labels;
    std::vector<VexUniqueID_t> frames;
    std::array<std::string, 9> titles;
    std::vector<std::string> calls;
    std::map<std::string, int> lineColors;
    int pageIndex = -1;

    int lineColor(const std::string& name);

    // XYPlotStyleInterface
    int option(int index) const override;
    void setOption(int index, int value) override { options[index] = value; }
    void storeOption(int index, int value) override { options[index] = value; }
    void markChanged(int) override {}
    void setDataSetTitle(const std::string&) override {}
    int quickXYPreference() const override { return 1; }
    int findVariable(const std::string& name) const override;
    int variableSetting(int, int) const override { return 0; }
    double variableScale(const std::string& name) const override;
    std::string variableLongName(const std::string& name) const override;
    vantrexzq::XYVariableStyle variableInfo(const std::string& name) override;
    void variableRange(const std::string& name, double& minimum, double& maximum, double& spacing,
                       bool convertDates) override;
    int addVariable(const std::string& name, int) override;
    bool variableListsOutOfDate() const override { return false; }
    void updateVariableLists() override {}
    std::string aliasOf(int, int) override { return ""; }
    int findColorIndex(const std::string&) const override { return 0; }
    int colorNameCount() const override { return 0; }
    std::string colorName(int) const override { return ""; }
    int fontCount() const override { return 0; }
    std::string fontNameAt(int) const override { return ""; }
    int fontPosition(const std::string&) const override { return -1; }
    std::string stampVariable(int) const override { return ""; }
    void setStampVariable(int, const std::string&) override {}
    void writeStampOptions(vantrexzq::FileAbstract&) override {}
    bool readStampOptions(vantrexzq::XMLFile&) override { return false; }
    bool activateFrame(int number) override;
    void deleteFrame(int number) override;
    bool activateSpecialFrame(int) override { return false; }
    int rebuildFrames(bool multiFrame, int flags) override;
    int xyFrameCount() const override { return static_cast<int>(frames.size()); }
    VexUniqueID_t xyFrameId(int position) const override { return frames.at(position); }
    void forgetXYFrame(int position) override;
    void setCurrentPageIndex(int index) override { pageIndex = index; }
    void setTitleText(int slot, const std::string& text) override { titles.at(slot) = text; }
    void setTitleAuxData(int) override {}
    void updateTitleAuxData(bool) override { calls.push_back("updateTitles"); }
    void updateGridFrameTitleAuxData() override { calls.push_back("gridTitles"); }
    void restoreAnnotations(int kind, bool skip) override;
    bool isSavedAnnotationText(const std::string&, int) const override { return false; }
    bool isSavedAnnotationGeometry(VexGeomID_t, int) const override { return false; }
    void clearLinePlot() override;
    bool applyLineMapStyle(const std::string& name, Set_s* lineMaps, int styleIndex) override;
    void applyXYGridAreaStyle() override { calls.push_back("gridArea"); }
    void applyLineSymbolLayers(bool) override { calls.push_back("layers"); }
    void applyXYAxisStyle(char direction, const std::array<double, 6>&, const std::array<double, 6>&) override;
    void setAxisRangeRounded(char direction, int axis, double minimum, double maximum, bool snap,
                             bool date) override;
    void setAxisRangeWithSpacing(char direction, int axis, double minimum, double maximum, double, double) override;
    void setAxisLogRange(char direction, int axis, double minimum, double maximum) override;
    void fitAxesAfterComparison(bool) override {}
    void colorXAxisByVariable(const std::string&, int) override {}
    void addCompletionBarMap(const std::string&, VexEntIndex_t, int, bool, int, int) override {}

    // PlotLayoutStyleInterface
    bool newPageLayout(int frameCount) override;
    int addXYFrame() override;
    int currentFrameIndex() const override;
    void layoutBest(int count) override;
    void layoutGrid(int rows, int columns) override;
    int createFrameLayout(int count, int mode, double fraction, bool flag, int flags) override;
    void applyLineLegendStyle() override { calls.push_back("lineLegend"); }
    std::string variableLabel(const std::string& name) override;
    void applyLegendStyles(bool) override { calls.push_back("legendStyles"); }
    bool setContourGroupStyle(int group, const std::string& variable, bool reverse, int, bool) override;
    void applyFieldAxisStyle(bool threeD) override { calls.push_back(threeD ? "axisStyle 3D" : "axisStyle 2D"); }
};

class PlotFixture : public zqcoretest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file in the temporary folder; its path.
    std::string writeData(const std::string& name, const std::string& text) const;
    // Loads a test data file into the manager; the new data set (a failure
    // added when it did not load).
    vantrexzq::Field* loadText(const std::string& name, const std::string& text);

    std::unique_ptr<testsupport::TempDir> m_dir;
    std::unique_ptr<xytest::ScopedUserFolder> m_user;
    std::unique_ptr<xytest::TestLoaders> m_loaders;
    TestStyle style;
    std::unique_ptr<Registered<vantrexzq::XYPlotStyleInterface>> styleRegistration;
    std::unique_ptr<Registered<vantrexzq::PlotLayoutStyleInterface>> layoutRegistration;
    std::unique_ptr<vantrexzq::XYData> data;
    vantrexzq::TimeDateAxisManager timeAxes;
};

// A quadrilateral zone of unit cells laid out in rows of `columns` cells in
// the current data set: variables 1 and 2 (X, Y) at the nodes, the others
// one value per cell (single precision) from the lists, by variable number.
// The caller holds the engine lock; the zone number, 0 when refused.
VexEntIndex_t addCellZone(const std::string& name, int cells, int columns,
                          const std::map<int, std::vector<double>>& cellValues);

// ---- engine read-back and pictures ----------------------------------------------------

using xytest::assignmentOf;
using xytest::axisMaximum;
using xytest::axisMinimum;
using xytest::basicColor;
using xytest::canExportPictures;
using xytest::ColorPixels;
using xytest::exportCurrentFrame;
using xytest::frameName;
using xytest::frameTexts;
using xytest::lineMapName;
using xytest::MapAssignment;
using xytest::pixelsOf;
using xytest::variableNameOf;
using xytest::zoneName;
using xytest::zoneValues;

} // namespace plottest
