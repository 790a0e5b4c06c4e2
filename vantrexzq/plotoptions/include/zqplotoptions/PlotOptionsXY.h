#pragma once
// The plot style options of grid and XY frames: the integer option array
// with its bounds and change flags, the well and bubble block, the variable
// style table with its range entries, the registry of the engine frames the
// program made, the title slots written to frame aux data, and the styling
// of XY line frames. One instance for the program (getInstance); the
// start-up calls initialise() once. Main thread; the operations that call
// the engine take the engine lock themselves.

#include <zqplotoptions/zqplotoptions_export.h>

#include <zqplotoptions/StampPlotOptions.h>
#include <zqplotoptions/StyleTables.h>
#include <zqplotoptions/VarRangeStyle.h>

#include <vxsdkbase/VexTypes.h>

#include <boost/signals2/signal.hpp>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vantrex {
namespace toolbox {
class Set;
}
} // namespace vantrex

namespace vantrexzq {

// Option numbers the program names.
enum PlotOption : int {
    OptionAxesLabelFont = 0,
    OptionAxesLabelSize = 1,
    OptionAxesGridMajorMark = 8,
    OptionAxesGridMinorMark = 9,
    OptionMiscVariable = 11,
    OptionWellLabelUnits = 16,
    OptionAxesLabelColor = 19,
    OptionAxesGridColor = 20,
    OptionBubbleLabelUnits = 23,
    OptionBubbleLabelFont = 24,
    OptionBubbleLabelColor = 25,
    OptionBubbleLabelSize = 26,
    OptionWellLabelSize = 28,
    OptionFaultColor = 44,
    OptionFaultLineThickness = 45,
    OptionStreamlineTofLogScale = 48,
    OptionNncFillMode = 52,
    OptionNncFillColor = 53,
    OptionBubbleBlockFirst = 55,
    OptionBubbleLabelShow = 72,
    OptionBubbleSize = 73,
    OptionWellLabelOffsetType = 74,
    OptionWellLabelOffset = 75,
    OptionBubbleLabelVariable = 76,
    OptionBubbleMode = 77,
    OptionBubbleUnits = 79,
    OptionBubbleSizeMeasure = 80,
    OptionBubbleKindColor9 = 89,
    OptionBubbleRange = 90,
    OptionPieLabelDecimals = 91,
    OptionPlotFrameShowBorder = 110,
    OptionPlotFrameBorderThickness = 111,
    OptionPlotFrameBackground = 112,
    OptionNncFaces = 139,
    OptionNncColor1 = 140,
    OptionNncColor2 = 141,
    OptionFrameMode = 144,
    OptionLinkLayerToggle = 149,
    OptionLinkInsideView = 148,
    OptionSpecialFrameMode = 152,
};

// Bits of the change flags.
enum PlotOptionChange : unsigned {
    ChangeTimeUnit = 0x0001,
    ChangeXYStyle = 0x0004,
    ChangeAxes = 0x0008,
    ChangeGridLines = 0x0010,
    ChangeContours = 0x0040,
    ChangeWellsAndBubbles = 0x0200,
    ChangeWellSymbols = 0x0400,
    ChangeBubbleColors = 0x0800,
    ChangeCellLabels = 0x1000,
    ChangeAll = 0x7fff,
};

class ZQPLOTOPTIONS_EXPORT PlotOptionsXY {
public:
    static constexpr int kOptionCount = 156;
    static constexpr int kFrameSlotCount = 106;
    static constexpr int kMaxPlotFrames = 100;
    static constexpr int kTitleSlotCount = 16;
    static constexpr int kTitleAuxSlotCount = 14;
    static constexpr int kGridMarkCount = 4;
    static constexpr int kWellDisplayKindCount = 3;
    static constexpr int kOffsetKindCount = 4;

    // The program's instance, made on first use and destroyed at exit.
    static PlotOptionsXY& getInstance();

    // An empty store: options unset (0), no variables, no frames. The
    // program uses getInstance(); a store of its own serves tests and tools.
    PlotOptionsXY();
    virtual ~PlotOptionsXY();

    PlotOptionsXY(const PlotOptionsXY&) = delete;
    PlotOptionsXY& operator=(const PlotOptionsXY&) = delete;

    // The start-up state: option defaults, the built-in variables with
    // their range entries, an empty frame registry and empty title slots
    // (slots 8 to 13 a single blank).
    void initialise();
    // Options 0 to 91 and 128 to 154 back to their defaults.
    void resetOptionDefaults();

    // --- options -----------------------------------------------------------------

    int getOption(int number) const;
    // Option 48 first sets the "TOF" range entry's scale (and signals a
    // change); then the value is stored normalised and the change marked.
    void setOption(int number, int value);
    // The value kept within the bounds of the option's kind (options 0 to
    // 53; others unchanged).
    static int normaliseOption(int number, int value);
    // Stores the value as it is and sets the changed marker (no change bit,
    // no normalisation).
    void storeOption(int number, int value);
    int getNormalisedOption(int number) const { return normaliseOption(number, getOption(number)); }
    // Text sizes (options 1, 26, 28, 31, 36, 41): clamped to 0.1..8.0 and
    // stored in hundredths; other numbers are ignored.
    void setScaledOption(int number, double value);
    // As setScaledOption with 5..40 for a size in point units; the clamped
    // value is written back; true when clamping changed it.
    bool setScaledOptionChecked(int number, double& value);
    // Sets the units option and converts its size option (point sizes are
    // five times the others); returns the size / 100.
    double setSizeUnits(int unitsOption, int sizeOption, int units);
    // Value / 100 of a hundredths option (1, 3, 26, 31, 36, 39, 41, 45, 46);
    // 0 for others.
    double getHundredthsOption(int number) const;

    // Items 0 to 36 of the well and bubble block (option 55 + item), read
    // and stored within the item's bounds.
    int blockItem(int item) const;
    void setBlockItem(int item, int value);
    // The bubble option k of the grid's bubble plots: blockItem (k).
    int getBubbleOption(int k) const { return blockItem(k); }
    // Kinds 1 to 9: options 54 + k (90 for 9) shown, 62 + k (89) colour.
    bool isBubbleKindShown(int kind) const;
    int bubbleKindColor(int kind) const;
    // The engine code of the kind's colour; "Default" gives the automatic
    // colour of the variable (0 for an empty or unknown name).
    int bubbleKindColorCode(int kind, const std::string& variableName) const;
    // The wedge colour of the bubble plots: bubbleKindColorCode (w, name).
    int getWedgeColor(int wedge, const std::string& variableName) const
    {
        return bubbleKindColorCode(wedge, variableName);
    }

    // --- typed accessors -------------------------------------------------------

    // The colour index of a name for the extras kind (see StyleTables.h).
    int findColorIndex(int extrasKind, const std::string& name) const { return colorIndexOfName(extrasKind, name); }
    int getColorCount() const { return kColorCount; }
    int getSymbolShapeCount() const { return kSymbolShapeCount; }
    // The engine colour code of a colour option (-255 past the table for
    // options without extras, the option's extra past the count); 8 for a
    // non-colour option.
    int getColorCode(int option) const;
    // The engine font code of a font option; 0 for another option.
    int getFontCode(int option) const;
    // Family, bold and italic of the bubble label font.
    void getFontFamily(bool& bold, bool& italic, std::string& family) const;

    // --- change flags and signals ------------------------------------------------

    void markChanged(unsigned bits);
    unsigned getChangeFlags() const { return changeFlags; }
    void clearChangeFlags() { changeFlags = 0; }
    bool isChanged() const { return changed != 0; }
    void clearChanged() { changed = 0; }

    // Emitted when option 48 changes (true: logarithmic time-of-flight).
    boost::signals2::signal<void(bool)> timeOfFlightScaleChanged;

    // --- variable style table --------------------------------------------------------

    int getVariableCount() const { return variableCount; }
    // The entry number of a name (upper-cased, trimmed): with tryLongName the
    // long names first, then short names and the three alias lists; 0 when
    // unknown.
    int findVariable(const std::string& name, bool tryLongName) const;
    // Marks the usage bits of a known name (or of "GLOBAL", entry 0), or
    // appends an entry with its range entry; returns the entry number.
    int addVariable(const std::string& name, int usage);
    // The built-in variables only.
    void resetVariablesToBuiltIns();
    std::string getVariableLongName(int number) const;
    std::string getVariableShortName(int number) const;
    // Alias 1 to 3 of an entry; empty when it has none.
    std::string getVariableAlias(int number, int which) const;
    int getVariableLineColour(int number) const;
    int getVariableSymbolColour(int number) const;
    int getVariableLinePattern(int number) const;
    int getVariableSymbolShape(int number) const;
    int getVariableUsage(int number) const;
    // The range entry of the variable whose long or short name matches
    // upper-cased; null when unknown.
    VarRangeStyleItem* getVariableInfo(const std::string& name);
    VarRangeStyle& getVarRangeStyle() { return rangeStyle; }
    // The list of the dialogs ("GLOBAL" first) rebuilt from the table.
    void updateVariableLists();
    bool areVariableListsUpToDate() const { return variableListsUpToDate; }
    const std::vector<std::string>& getVariableList() const { return variableList; }
    // While set, the grid code leaves the variable lists as they are when it
    // adds variables.
    void setHoldVariableListRefresh(bool hold) { holdVariableListRefresh = hold; }
    bool isVariableListRefreshHeld() const { return holdVariableListRefresh; }

    // The fixed contour range.
    double fixedContourMin = 0.0;
    double fixedContourMax = 1.0;

    // --- frame registry --------------------------------------------------------------

    // Empties the registry (no engine call).
    void clearFrameIds();
    // Makes plot frame n current; an empty or stale slot 1 adopts the current
    // frame. False for n above the frame count and when the frame is gone.
    bool activateFrame(int n);
    // The special frames 3 to 7 while the current plot kind is a grid plot
    // (10, 11); 8 the last XY frame in the 2D grid plot.
    bool activateFrameOfKind(int kind);
    // From a paper or special frame back to plot frame 1.
    void activateMainFrame();
    // The special frame of the kind, made (named "Quick") when it cannot be
    // reached; busy lock.
    bool ensureSpecialFrame(int kind);
    // Slot n: 0 the main paper frame, 1 to 100 the plot frames, 101 to 105
    // the special frames of kinds 3 to 7.
    VexUniqueID_t getFrameId(int slot) const;
    // A new frame in the next plot slot; its new frame count, 0 when full.
    int addFrame();
    int getFrameCount() const { return frameCount; }
    // Plot frame 1 .. count, -1 .. -5 for the special frames of kinds 3 .. 7,
    // -11 the paper header, -12 the paper footer, 0 otherwise.
    int getCurrentFrameIndex() const;

    // --- title slots -----------------------------------------------------------------

    // Slot 0 drops the extension while option 123 is not set; an empty text
    // empties the slot.
    void setTitleText(int slot, const std::string& text);
    // Slot 7 is the page number; slot 0 the data file of the plot kind.
    const std::string* getTitleText(int slot);
    // 0 grid file, 1 XY file, other the flow-table file.
    void setSourceFileName(const std::string& name, int which);
    // Writes slot n into the current frame's aux data (deleting the item of
    // an empty slot).
    void setTitleAuxData(int slot);
    // Writes every aux-backed slot (with values) or each item's own name.
    void updateTitleAuxData(bool withValues);
    void setPageNumber(int number) { pageNumber = number; }
    static const char* titleAuxName(int slot);

    // --- XY line frames ----------------------------------------------------------------

    // The current frame becomes an empty XY line plot with the plot frame
    // style.
    void clearLinePlot();
    // Border, thickness and background of the current frame for the frame
    // kind (0 plot, 1 paper header, 2 paper footer).
    void applyFrameHeaderStyle(int frameKind);
    // Fonts, colours and grid lines of the XY axes.
    void applyXYGridAreaStyle();
    // Title offsets, viewport and axis-line offsets of the axes of a
    // direction; minima and maxima index 1 to 5 (axes whose maximum is below
    // their minimum are not in use).
    void applyXYAxisStyle(char letter, const double minima[6], const double maxima[6]);
    // Colours Y axes 1 to 5 like their first active line map.
    void colorYAxesByLineMaps(bool axisLines, bool tickLabels, bool titles);
    // The line and symbol layers of a plot frame (0 the current one).
    void applyLineSymbolLayers(int plotFrame);
    void setLineSymbolLayers(int plotFrame, bool lines, bool symbols);

    // --- field plots -------------------------------------------------------------------

    // "Contour"/"FloodColoring" of the zones' field maps and of the slice and
    // iso-surface attributes: 0 when off, else the group.
    void setFloodColoringGroup(bool off, const vantrex::toolbox::Set& zones, int group);

    // The stamp plot options.
    StampPlotPropertyCollection& stampOptions() { return stamps; }

private:
    struct VariableEntry {
        std::string longName;
        std::string shortName;
        std::array<std::string, 3> aliases;
        int lineColour = 0;
        int symbolColour = 0;
        int linePattern = 0;
        int symbolShape = 0;
    };

    void notifyOptionChanged(int number);
    int addVariableEntry(const std::string& shortName, const std::string& longName, int lineColour,
                         int symbolColour, int linePattern, int symbolShape);
    void clearVariableTable();
    int frameSlotOfPlotFrame(int plotFrame) const;

    std::array<std::int32_t, kOptionCount> options{};
    unsigned changeFlags = 0;
    std::uint8_t changed = 0;

    // Variable table: entries 1 .. variableCount (index 0 unused).
    int variableCount = 0;
    std::vector<VariableEntry> variables;
    std::map<std::string, int> longIndex;
    std::map<std::string, int> shortIndex;
    std::array<std::map<std::string, int>, 3> aliasIndex;
    std::vector<int> variableUsage;
    std::vector<std::string> variableList;
    bool variableListsUpToDate = false;
    bool listOnlyUsedVariables = true;
    bool holdVariableListRefresh = false;
    VarRangeStyle rangeStyle;

    // Frames.
    VexUniqueID_t headerFrameId = 0;
    VexUniqueID_t footerFrameId = 0;
    std::array<VexUniqueID_t, kFrameSlotCount> frameIds{};
    int frameCount = 0;
    int pageNumber = 0;
    // Lines and symbols switches per plot frame slot.
    std::array<std::array<bool, 2>, kMaxPlotFrames> lineSymbolLayers{};

    // Title slots (empty optional: no text).
    std::array<std::unique_ptr<std::string>, kTitleSlotCount> titleTexts;
    std::string gridFileName;
    std::string xyFileName;
    std::string flowTableFileName;

    StampPlotPropertyCollection stamps;
};

// The flood colouring of slice zones: "FieldMap" of the zones and the slice
// and iso-surface attributes get 0 when flag is set, else the group.
ZQPLOTOPTIONS_EXPORT void setSliceFloodColoring(PlotOptionsXY& options, bool flag, const vantrex::toolbox::Set& zones,
                                                int group);

} // namespace vantrexzq
