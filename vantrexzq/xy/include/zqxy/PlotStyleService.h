#pragma once
// What the XY store and manager ask of the plot style options of grid and XY
// frames: integer options, the variable table with its styles and aliases,
// colours and fonts, the stamp options, the XY frame table with its title
// slots and saved annotations, and the line-map and axis styling of the
// current XY frame. The plot style options implement it and register it with
// Service<XYPlotStyleInterface>. Without a registered provider the helpers
// below answer the options' defaults (every option 0, no alias, no long name,
// divisor 1), and the plot builders say that XY plots are not available yet.
// Engine calls are made under the engine lock the caller holds.

#include <zqxy/zqxy_export.h>

#include <zqplotoptions/PlotOptionNumbers.h>

#include <vxsdkbase/VexTypes.h>

#include <array>
#include <string>

namespace vantrexzq {

class FileAbstract;
class XMLFile;

// The frame title slots, written to a frame's auxiliary data under
// "ZQ_FILENAME" .. "ZQ_LEGEND".
enum XYTitleSlot : int {
    TitleFileName = 0,
    TitleFrame = 1,
    TitlePlot = 2,
    TitleEntity = 3,
    TitleVariable = 4,
    TitleNncVariable = 5,
    TitleStreamVariable = 6,
    TitlePageNumber = 7,
    TitleLegend = 8,
};

// What the variable table keeps for one variable.
struct XYVariableStyle {
    double divisor = 1.0; // 0 marks a logarithmic axis
    int rangeMode = 1;    // 1 entity data, 2 collection data, 3 stored range
    double rangeMin = 0.0;
    double rangeMax = 1000.0;
    double gridSpacing = 0.0;
    int minorTicks = 1;
    int reversed = 0;
    bool unitsOverride = false;
    std::string units;
    std::string longName;
};

// One axis of the axis-range layout: slot 0 is X axis 1, slots 1..5 the Y
// axes 1..5.
struct XYAxisSlot {
    double minimum = 9.99e99;
    double maximum = -9.99e99;
    double spacing = 0.0;
    int minorTicks = 0;
    bool fromData = false;
    bool logarithmic = false;
};
using XYAxisSlots = std::array<XYAxisSlot, 6>;

class ZQXY_EXPORT XYPlotStyleInterface {
public:
    static constexpr const char* serviceName = "The XY plot style options";
    virtual ~XYPlotStyleInterface();

    // ---- options ----
    virtual int option(int index) const = 0;
    // Through the option's normaliser; notifies.
    virtual void setOption(int index, int value) = 0;
    // Stores the value as it is (the caller marks the change).
    virtual void storeOption(int index, int value) = 0;
    // Raises the change flag and the modified mark.
    virtual void markChanged(int flag) = 0;
    // The data-set part of XY plot titles.
    virtual void setDataSetTitle(const std::string& text) = 0;
    // The preference "QuickXY" (1 by default).
    virtual int quickXYPreference() const = 0;

    // ---- variable table ----
    // The entry of the name (trimmed), 0 (the default entry) when absent.
    virtual int findVariable(const std::string& name) const = 0;
    virtual int variableSetting(int entry, int styleSet) const = 0;
    // 1 for "TIME", "DATE", absent names and a divisor of 0.
    virtual double variableScale(const std::string& name) const = 0;
    // The long name, else the name; trimmed.
    virtual std::string variableLongName(const std::string& name) const = 0;
    // The entry (looked up upper-cased); registers the name when missing.
    virtual XYVariableStyle variableInfo(const std::string& name) = 0;
    // The stored range and spacing; for "DATE" with convertDates the range
    // becomes day numbers.
    virtual void variableRange(const std::string& name, double& minimum, double& maximum, double& spacing,
                               bool convertDates) = 0;
    // Adds an entry when the name is new; returns its index.
    virtual int addVariable(const std::string& name, int flag) = 0;
    virtual bool variableListsOutOfDate() const = 0;
    virtual void updateVariableLists() = 0;
    // Alias table 0..4 of an entry; empty when none.
    virtual std::string aliasOf(int table, int entry) = 0;

    // ---- colours and fonts ----
    virtual int findColorIndex(const std::string& name) const = 0;
    virtual int colorNameCount() const = 0;
    // 1-based.
    virtual std::string colorName(int index) const = 0;
    virtual int fontCount() const = 0;
    // The font name of the project files at a 0-based table position.
    virtual std::string fontNameAt(int position) const = 0;
    // The 0-based table position of a font name; -1 when absent.
    virtual int fontPosition(const std::string& name) const = 0;

    // ---- stamp options ----
    virtual std::string stampVariable(int number) const = 0;
    virtual void setStampVariable(int number, const std::string& name) = 0;
    virtual void writeStampOptions(FileAbstract& file) = 0;
    // Called just after the opening tag was read; reports its own errors.
    virtual bool readStampOptions(XMLFile& file) = 0;

    // ---- frames, titles and annotations ----
    virtual bool activateFrame(int number) = 0;
    virtual void deleteFrame(int number) = 0;
    // Stored special frames: 2 the quick RFT plot, 5 the well path.
    virtual bool activateSpecialFrame(int number) = 0;
    virtual int rebuildFrames(bool multiFrame, int flags) = 0;
    virtual int xyFrameCount() const = 0;
    virtual VexUniqueID_t xyFrameId(int position) const = 0;
    virtual void forgetXYFrame(int position) = 0;
    virtual void setCurrentPageIndex(int index) = 0;
    virtual void setTitleText(int slot, const std::string& text) = 0;
    virtual void setTitleAuxData(int slot) = 0;
    virtual void updateTitleAuxData(bool notify) = 0;
    virtual void updateGridFrameTitleAuxData() = 0;
    virtual void restoreAnnotations(int frameKind, bool skipGenerated) = 0;
    virtual bool isSavedAnnotationText(const std::string& text, int frameKind) const = 0;
    virtual bool isSavedAnnotationGeometry(VexGeomID_t geometry, int frameKind) const = 0;

    // ---- line maps and axes of the current XY frame ----
    virtual void clearLinePlot() = 0;
    // True when the curve shows a line or symbols.
    virtual bool applyLineMapStyle(const std::string& name, Set_s* lineMaps, int styleIndex) = 0;
    virtual void applyXYGridAreaStyle() = 0;
    virtual void applyLineSymbolLayers(bool restore) = 0;
    virtual void applyXYAxisStyle(char direction, const std::array<double, 6>& minima,
                                  const std::array<double, 6>& maxima) = 0;
    virtual void setAxisRangeRounded(char direction, int axis, double minimum, double maximum, bool snap,
                                     bool date) = 0;
    virtual void setAxisRangeWithSpacing(char direction, int axis, double minimum, double maximum, double spacing,
                                         double anchor) = 0;
    virtual void setAxisLogRange(char direction, int axis, double minimum, double maximum) = 0;
    virtual void fitAxesAfterComparison(bool hideReference) = 0;
    virtual void colorXAxisByVariable(const std::string& name, int axis) = 0;
    virtual void addCompletionBarMap(const std::string& name, VexEntIndex_t variable, int axis, bool percentages,
                                     int completions, int plottedVariables) = 0;
};

// The registered options, or null.
ZQXY_EXPORT XYPlotStyleInterface* xyPlotStyle();
// The option's value, 0 without registered options.
ZQXY_EXPORT int xyStyleOption(int index);
// The divisor of a variable's values, 1 without registered options.
ZQXY_EXPORT double xyVariableScale(const std::string& name);
// The long name, the name itself without registered options.
ZQXY_EXPORT std::string xyVariableLongName(const std::string& name);

// The grid area style, then for X axis 1 and Y axes 1..5: each slot with
// maximum not below minimum gets a logarithmic range, a rounded range (from
// data, or no spacing), or the stored spacing with its minimum as anchor,
// then its minor tick count; last the Y axis style over the slots' ranges.
ZQXY_EXPORT void applyAxisSlots(XYPlotStyleInterface& style, const XYAxisSlots& axisSlots, bool dateX);

} // namespace vantrexzq
