// Stand-ins of the XY side's neighbours for the tests: the plot style options
// (integer options, a variable table with aliases, and frames, line maps and
// axes made through the engine), the grid view, the project, the macro
// recorder, the XY layout and the append question. Each records what it was
// asked; Registered<I> (zqcore_testsupport) registers one for a scope.
#pragma once

#include <zqxy/AnnotationService.h>
#include <zqxy/GridViewService.h>
#include <zqxy/LayoutServices.h>
#include <zqxy/MacroRecorderService.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/ProjectService.h>
#include <zqxy/UiServices.h>

#include <zqcore_testsupport/FakeServices.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace xytest {

using zqcoretest::Registered;

class TestPlotStyle : public vantrexzq::XYPlotStyleInterface {
public:
    std::map<int, int> options;
    std::map<int, int> changeFlags;
    std::string dataSetTitle;
    // Variable table: entry index by name (1-based), aliases per entry.
    std::vector<std::string> variables;
    std::map<std::string, vantrexzq::XYVariableStyle> styles;
    std::map<std::pair<int, int>, std::string> aliases;
    std::vector<std::string> colorNames{"Black", "Red", "Green", "Blue"};
    std::vector<std::string> fontNames{"Helvetica", "Times", "Courier"};
    std::array<std::string, 3> stamp;
    std::array<std::string, 9> titles;
    std::vector<std::string> calls;
    std::vector<VexUniqueID_t> frames;
    bool listsOutOfDate = false;

    // The engine's basic colour (1 red .. 6 purple) line maps of a style
    // name are drawn in: "ST<n>" by n, other names by order of first use.
    int lineColor(const std::string& name);
    std::map<std::string, int> lineColors;

    int option(int index) const override;
    void setOption(int index, int value) override;
    void storeOption(int index, int value) override { options[index] = value; }
    void markChanged(int flag) override { ++changeFlags[flag]; }
    void setDataSetTitle(const std::string& text) override { dataSetTitle = text; }
    int quickXYPreference() const override { return 1; }
    int findVariable(const std::string& name) const override;
    int variableSetting(int entry, int styleSet) const override { return entry * 10 + styleSet; }
    double variableScale(const std::string& name) const override;
    std::string variableLongName(const std::string& name) const override;
    vantrexzq::XYVariableStyle variableInfo(const std::string& name) override;
    void variableRange(const std::string& name, double& minimum, double& maximum, double& spacing,
                       bool convertDates) override;
    int addVariable(const std::string& name, int flag) override;
    bool variableListsOutOfDate() const override { return listsOutOfDate; }
    void updateVariableLists() override;
    std::string aliasOf(int table, int entry) override;
    int findColorIndex(const std::string& name) const override;
    int colorNameCount() const override { return static_cast<int>(colorNames.size()); }
    std::string colorName(int index) const override;
    int fontCount() const override { return static_cast<int>(fontNames.size()); }
    std::string fontNameAt(int position) const override;
    int fontPosition(const std::string& name) const override;
    std::string stampVariable(int number) const override { return stamp.at(number); }
    void setStampVariable(int number, const std::string& name) override { stamp.at(number) = name; }
    void writeStampOptions(vantrexzq::FileAbstract& file) override;
    bool readStampOptions(vantrexzq::XMLFile& file) override;
    bool activateFrame(int number) override;
    void deleteFrame(int number) override;
    bool activateSpecialFrame(int number) override;
    int rebuildFrames(bool multiFrame, int flags) override;
    int xyFrameCount() const override { return static_cast<int>(frames.size()); }
    VexUniqueID_t xyFrameId(int position) const override { return frames.at(position); }
    void forgetXYFrame(int position) override { frames.erase(frames.begin() + position); }
    void setCurrentPageIndex(int index) override { calls.push_back("page " + std::to_string(index)); }
    void setTitleText(int slot, const std::string& text) override { titles.at(slot) = text; }
    void setTitleAuxData(int slot) override { calls.push_back("titleAux " + std::to_string(slot)); }
    void updateTitleAuxData(bool) override { calls.push_back("updateTitles"); }
    void updateGridFrameTitleAuxData() override { calls.push_back("gridTitles"); }
    void restoreAnnotations(int kind, bool skip) override;
    bool isSavedAnnotationText(const std::string& text, int) const override;
    bool isSavedAnnotationGeometry(VexGeomID_t, int) const override { return false; }
    void clearLinePlot() override;
    bool applyLineMapStyle(const std::string& name, Set_s* lineMaps, int styleIndex) override;
    void applyXYGridAreaStyle() override { calls.push_back("gridArea"); }
    void applyLineSymbolLayers(bool) override { calls.push_back("layers"); }
    void applyXYAxisStyle(char direction, const std::array<double, 6>&, const std::array<double, 6>&) override;
    void setAxisRangeRounded(char direction, int axis, double minimum, double maximum, bool snap,
                             bool date) override;
    void setAxisRangeWithSpacing(char direction, int axis, double minimum, double maximum, double spacing,
                                 double anchor) override;
    void setAxisLogRange(char direction, int axis, double minimum, double maximum) override;
    void fitAxesAfterComparison(bool hideReference) override;
    void colorXAxisByVariable(const std::string& name, int axis) override;
    void addCompletionBarMap(const std::string& name, VexEntIndex_t variable, int axis, bool percentages,
                             int completions, int plottedVariables) override;
};

class TestGridView : public vantrexzq::XYGridViewInterface {
public:
    bool hasGrid = false;
    int firstElementCount = 0;
    bool displayFlag = false;
    double time = 0.0;
    double date = 2415021.0;
    std::map<std::string, int> wellStates;
    std::array<int, 5> cell{0, 0, 0, 0, 0};
    bool stampPlots = false;
    std::vector<std::string> calls;
    std::map<std::string, vantrexzq::WellPathGridData> wellPaths;

    bool hasCurrentGrid() const override { return hasGrid; }
    int currentGridFirstElementCount() const override { return firstElementCount; }
    bool currentGridDisplayFlag() const override { return displayFlag; }
    void currentStepTimeAndDate(double& t, double& d) const override
    {
        t = time;
        d = date;
    }
    std::optional<int> wellStateType(const std::string& well) const override;
    std::array<int, 5> quickCellId() const override { return cell; }
    void setQuickCellId(const std::array<int, 5>& id) override { cell = id; }
    bool showsStampPlots() const override { return stampPlots; }
    void setShowBubbles(bool on, bool redraw) override;
    void setShowStamps(bool on, bool redraw) override;
    bool wellPathData(const std::string& well, vantrexzq::WellPathGridData& data) override;
};

class TestProject : public vantrexzq::XYProjectInterface {
public:
    std::string folder;
    int modified = 0;
    bool reading = false;
    std::map<std::string, std::vector<vantrexzq::SelectionMember>> sets;
    int patternSets = 0;

    std::string projectFolder() const override { return folder; }
    void markModified() override { ++modified; }
    bool isReadingProject() const override { return reading; }
    std::optional<std::vector<vantrexzq::SelectionMember>> selectionSet(const std::string& name) const override;
    void createSelectionSetsFromWellPatterns(const vantrexzq::Collection&) override { ++patternSets; }
};

// Records "COMMAND ATTRIBUTE=value ..." lines.
class TestMacroRecorder : public vantrexzq::XYMacroRecorderInterface {
public:
    bool recording = true;
    std::vector<std::string> commands;

    bool isRecording() const override { return recording; }
    void recordCommand(const std::string& command, const std::string& attribute,
                       const vantrexzq::MacroValue& value) override;
    void beginCommand(const std::string& command) override { m_pending.push_back(command); }
    void addParameter(const std::string& attribute, const vantrexzq::MacroValue& value) override;
    void flushCommands() override;

    static std::string text(const vantrexzq::MacroValue& value);

private:
    std::vector<std::string> m_pending;
};

class TestLayout : public vantrexzq::XYLayoutInterface {
public:
    std::vector<vantrexzq::CustomPlotDefinition> customPlots;
    int currentCustomPlot = 0;
    std::vector<std::string> loaded;
    bool manual = false;
    int pages = 0;
    int page = 0;
    std::vector<std::string> calls;
    std::array<std::string, 3> historyVariables;
    std::vector<std::string> historyNames;
    std::vector<vantrexzq::HistoryMatchRecord> historyRecords;

    int customPlotCount() const override { return static_cast<int>(customPlots.size()); }
    void setCurrentCustomPlot(int number) override { currentCustomPlot = number; }
    vantrexzq::CustomPlotDefinition customPlot(int number) const override;
    int loadCustomPlots(const std::string& path) override;
    bool manualMode() const override { return manual; }
    void setManualMode(bool on) override { manual = on; }
    int manualPageCount() const override { return pages; }
    int currentManualPage() const override { return page; }
    void setCurrentManualPage(int p) override { page = p; }
    void activateCurrentManualPage() override { calls.push_back("activate " + std::to_string(page)); }
    void setManualPageFrame(int frame) override { calls.push_back("pageFrame " + std::to_string(frame)); }
    void revalidateManualPages() override { calls.push_back("revalidate"); }
    void resetManualPages(vantrexzq::Field*) override { calls.push_back("reset"); }
    int manualPageFrameCount() const override { return 0; }
    int manualPageCurrentFrame() const override { return 1; }
    void setManualPageCurrentFrame(int) override {}
    bool manualFrameMoved(int) const override { return false; }
    void redrawManualFrame(int) override {}
    void drawCurrentManualPage() override { calls.push_back("draw " + std::to_string(page)); }
    void captureManualFrameAxes() override { calls.push_back("captureAxes"); }
    void buildHistoryMatch(const std::vector<vantrexzq::XYEntity*>& entities, const std::vector<std::string>& names,
                           const vantrexzq::XYDataSetCompareOptions&) override;
    void buildHistoryMatchForEntities(const std::vector<vantrexzq::HistoryMatchRecord>& records,
                                      const std::vector<std::string>& names, int, int,
                                      const vantrexzq::XYDataSetCompareOptions&) override;
    std::array<std::string, 3> historyMatchVariables() const override { return historyVariables; }
    void setHistoryMatchVariables(const std::array<std::string, 3>& names) override { historyVariables = names; }
    void clearHistoryMatchTransient() override { calls.push_back("clearTransient"); }
    void writeHistoryMatch(vantrexzq::FileAbstract& file) override;
    bool readHistoryMatch(vantrexzq::XMLFile& file) override;
    void writeCurrentFrameAxisStyle(vantrexzq::FileAbstract& file) override;
    bool readAxisStyle(vantrexzq::XMLFile& file, bool apply) override;
    void refreshTimeAxisFormats() override { calls.push_back("timeAxes"); }
};

class TestAppendQuestion : public vantrexzq::XYAppendQuestionInterface {
public:
    Answer answer = No;
    std::vector<std::string> asked;
    Answer ask(const std::string& text, const std::string&) override
    {
        asked.push_back(text);
        return answer;
    }
};

} // namespace xytest
