#pragma once
// The numbers of the integer plot style options the program names, and the
// bits of the options' change flags. The grid and XY libraries read and
// write options by these numbers.

namespace vantrexzq {

enum PlotOption : int {
    OptionAxesLabelFont = 0,
    OptionAxesLabelSize = 1, // in hundredths; also the completion profile's labels
    OptionAxesGridMajorMark = 8,
    OptionAxesGridMinorMark = 9,
    OptionTimesAsDays = 11, // time values (days) shown instead of dates
    OptionMiscVariable = OptionTimesAsDays, // the grid library's older name
    OptionWellLabelUnits = 16,
    OptionAxesLabelColor = 19,
    OptionAxesGridColor = 20,
    OptionBubbleLabelUnits = 23,
    OptionBubbleLabelFont = 24,
    OptionBubbleLabelColor = 25,
    OptionBubbleLabelSize = 26, // size x 100
    OptionWellLabelSize = 28,
    OptionFaultColor = 44,
    OptionFaultLineThickness = 45,
    OptionStreamlineTofLogScale = 48,
    OptionNncFillMode = 52,
    OptionNncFillColor = 53,
    OptionBubbleBlockFirst = 55,  // 54 + n: bubble n (1..8) shown
    OptionBubbleColorFirst = 63,  // 62 + n: the colour of bubble n
    OptionBubbleLabelShow = 72,
    OptionBubbleSize = 73,
    OptionWellLabelOffsetType = 74,
    OptionWellLabelOffset = 75,
    OptionBubbleLabelVariable = 76, // labels show the variable's name
    OptionBubbleMode = 77,
    OptionBubbleUnits = 79,
    OptionBubbleSizeMeasure = 80,
    OptionBubbleSizeFlagFirst = 81, // 80 + n
    OptionBubbleKindColor9 = 89,
    OptionBubbleRange = 90,
    OptionPieLabelDecimals = 91,
    OptionPaperShowHeader = 92,
    OptionPaperShowFooter = 93,
    OptionPaperHeaderHeight = 94,
    OptionPaperHeaderWidth = 95,
    OptionPaperFooterHeight = 96,
    OptionPaperFooterWidth = 97,
    OptionPaperHeaderTextCount = 98,
    OptionPaperHeaderGeomCount = 101,
    OptionHeaderFrameShowBorder = 104,
    OptionFooterFrameShowBorder = 107,
    OptionPlotFrameShowBorder = 110,
    OptionPlotFrameBorderThickness = 111,
    OptionPlotFrameBackground = 112,
    OptionLongNamesInAxisTitles = 113,
    OptionLongNamesInFrameTitle = 114,
    OptionLongNamesInPlotTitle = 115,
    OptionLongNamesInVariableTitle = 116,
    OptionLongNamesInMapNames = 119,
    OptionTitleFileExtension = 123,
    OptionPaperShow = 125,
    OptionPaperPortrait = 126,
    OptionPaperColor = 127,
    OptionNncFaces = 139,
    OptionNncColor1 = 140,
    OptionNncColor2 = 141,
    OptionWellConnectionColor = 142,
    OptionWellConnectionThickness = 143,
    OptionFrameMode = 144, // 3: several XY frames in rows and columns
    OptionFrameRows = 145,
    OptionFrameColumns = 146,
    OptionLinkGridView = 147,
    OptionLinkInsideView = 148,
    OptionLinkLayerToggle = 149,
    OptionFrameAnchor = 151,
    OptionSpecialFrameMode = 152,
    OptionFrameSpacing = 153,
    OptionFrameTitleSize = 154,
};

// Bits of the change flags.
enum PlotOptionChange : unsigned {
    ChangeTimeUnit = 0x0001,
    ChangeXYStyle = 0x0004,
    ChangeAxes = 0x0008,
    ChangeGridLines = 0x0010,
    ChangeContours = 0x0040,
    ChangeScaling = 0x0080,
    ChangeWellsAndBubbles = 0x0200, // also any other style change of the XY side
    ChangeWellSymbols = 0x0400,
    ChangeBubbleColors = 0x0800,
    ChangeCellLabels = 0x1000,
    ChangeAll = 0x7fff,
};

} // namespace vantrexzq
