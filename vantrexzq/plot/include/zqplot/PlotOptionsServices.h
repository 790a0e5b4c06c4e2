#pragma once
// The plot style options (zqplotoptions/PlotOptionsXY.h) as the XY side and
// the plot layout reach them: XYPlotStyleInterface and
// PlotLayoutStyleInterface over one PlotOptionsXY. A PlotStyleRegistration
// registers those two and the options' own PlotOptionsInterface and
// PlotFrameModesInterface for its lifetime. Main thread; the engine calls
// take the engine lock as the options do.

#include <zqplot/zqplot_export.h>

#include <zqplot/LayoutStyleService.h>

#include <zqxy/PlotStyleService.h>

#include <memory>

namespace vantrexzq {

class PlotOptionsXY;

class ZQPLOT_EXPORT PlotOptionsServices : public XYPlotStyleInterface, public PlotLayoutStyleInterface {
public:
    explicit PlotOptionsServices(PlotOptionsXY& options);
    ~PlotOptionsServices() override;

    // ---- XYPlotStyleInterface ----
    int option(int index) const override;
    void setOption(int index, int value) override;
    void storeOption(int index, int value) override;
    void markChanged(int flag) override;
    void setDataSetTitle(const std::string& text) override;
    int quickXYPreference() const override;
    int findVariable(const std::string& name) const override;
    // The entry's line colour in the style set.
    int variableSetting(int entry, int styleSet) const override;
    double variableScale(const std::string& name) const override;
    std::string variableLongName(const std::string& name) const override;
    XYVariableStyle variableInfo(const std::string& name) override;
    void variableRange(const std::string& name, double& minimum, double& maximum, double& spacing,
                       bool convertDates) override;
    int addVariable(const std::string& name, int flag) override;
    bool variableListsOutOfDate() const override;
    void updateVariableLists() override;
    std::string aliasOf(int table, int entry) override;
    int findColorIndex(const std::string& name) const override;
    int colorNameCount() const override;
    std::string colorName(int index) const override;
    int fontCount() const override;
    std::string fontNameAt(int position) const override;
    int fontPosition(const std::string& name) const override;
    std::string stampVariable(int number) const override;
    void setStampVariable(int number, const std::string& name) override;
    void writeStampOptions(FileAbstract& file) override;
    bool readStampOptions(XMLFile& file) override;
    bool activateFrame(int number) override;
    void deleteFrame(int number) override;
    bool activateSpecialFrame(int number) override;
    int rebuildFrames(bool multiFrame, int flags) override;
    int xyFrameCount() const override;
    VexUniqueID_t xyFrameId(int position) const override;
    void forgetXYFrame(int position) override;
    // The page number shown is the index + 1.
    void setCurrentPageIndex(int index) override;
    void setTitleText(int slot, const std::string& text) override;
    void setTitleAuxData(int slot) override;
    void updateTitleAuxData(bool notify) override;
    void updateGridFrameTitleAuxData() override;
    void restoreAnnotations(int frameKind, bool skipGenerated) override;
    bool isSavedAnnotationText(const std::string& text, int frameKind) const override;
    bool isSavedAnnotationGeometry(VexGeomID_t geometry, int frameKind) const override;
    void clearLinePlot() override;
    bool applyLineMapStyle(const std::string& name, Set_s* lineMaps, int styleIndex) override;
    void applyXYGridAreaStyle() override;
    void applyLineSymbolLayers(bool restore) override;
    void applyXYAxisStyle(char direction, const std::array<double, 6>& minima,
                          const std::array<double, 6>& maxima) override;
    void setAxisRangeRounded(char direction, int axis, double minimum, double maximum, bool snap,
                             bool date) override;
    void setAxisRangeWithSpacing(char direction, int axis, double minimum, double maximum, double spacing,
                                 double anchor) override;
    void setAxisLogRange(char direction, int axis, double minimum, double maximum) override;
    void fitAxesAfterComparison(bool hideReference) override;
    void colorXAxisByVariable(const std::string& name, int axis) override;
    void addCompletionBarMap(const std::string& name, VexEntIndex_t variable, int axis, bool percentages,
                             int completions, int plottedVariables) override;

    // ---- PlotLayoutStyleInterface ----
    bool newPageLayout(int frameCount) override;
    int addXYFrame() override;
    int currentFrameIndex() const override;
    void layoutBest(int count) override;
    void layoutGrid(int rows, int columns) override;
    int createFrameLayout(int count, int mode, double fraction, bool flag, int flags) override;
    void applyLineLegendStyle() override;
    // The range entry's text.
    std::string variableLabel(const std::string& name) override;
    // The contour legends of groups 1, 5, 2 and 3 from their stored marker
    // texts (the flag changes nothing), and the variable's range-entry
    // style on a contour group.
    void applyLegendStyles(bool flag) override;
    bool setContourGroupStyle(int group, const std::string& variable, bool reverseDefault, int labelSkip,
                              bool showHeader) override;
    // The 3D axes and the orientation axis, or the 2D axes.
    void applyFieldAxisStyle(bool threeD) override;

private:
    PlotOptionsXY& m_options;
};

// Registers the four services of the options while it lives.
class ZQPLOT_EXPORT PlotStyleRegistration {
public:
    explicit PlotStyleRegistration(PlotOptionsXY& options);
    ~PlotStyleRegistration();
    PlotStyleRegistration(const PlotStyleRegistration&) = delete;
    PlotStyleRegistration& operator=(const PlotStyleRegistration&) = delete;

    PlotOptionsServices& services() { return m_services; }

private:
    PlotOptionsServices m_services;
};

} // namespace vantrexzq
