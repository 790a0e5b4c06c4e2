// Pages of plots: the paper style, a fresh page with its header and footer
// frames, the plot area they leave, and the grids of plot frames and the
// band of special frames laid out in it.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/RuntimeValues.h>
#include <zqcore/StyleSetters.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace vantrexzq {

namespace {

constexpr int kSpecialSlotOffset = 98;

// The larger of the minimum (v mod 100) / 100 and the share (v div 100) %
// of the larger side.
double marginOf(int code, double width, double height)
{
    return std::max((code % 100) / 100.0, (code / 100) / 100.0 * std::max(width, height));
}

void nameCurrentFrame(const std::string& name)
{
    VexUtilFrameSetName(name.c_str());
}

} // namespace

void PlotOptionsXY::applyPaperStyle() const
{
    ZQAppLock lock;
    setStyleValue({"Paper", "ShowPaper"}, getOption(OptionPaperShow));
    setStyleValue({"Paper", "PaperSize"}, paperSize);
    setStyleValue({"Paper", "OrientPortrait"}, getOption(OptionPaperPortrait));
    setStyleValue({"Paper", "BackgroundColor"}, getOption(OptionPaperColor));
}

double PlotOptionsXY::frameGap() const
{
    return marginOf(getOption(OptionFrameSpacing), plotAreaWidth, plotAreaHeight);
}

void PlotOptionsXY::getPlotArea(double& x, double& y, double& width, double& height) const
{
    x = plotAreaX;
    y = plotAreaY;
    width = plotAreaWidth;
    height = plotAreaHeight;
}

void PlotOptionsXY::layoutPaperFrames()
{
    BusyLock lock;
    double paperWidth = 0.0;
    double paperHeight = 0.0;
    VexUtilPaperGetDimensions(&paperWidth, &paperHeight);
    double top = 100.0;
    double left = 0.0;
    double right = 100.0;
    double bottom = 0.0;
    if (getOption(OptionPaperShowHeader) != 0 && activateLayoutFrame(1)) {
        const int height = getOption(OptionPaperHeaderHeight);
        const int width = getOption(OptionPaperHeaderWidth);
        setFrameSize(height / 100.0 * paperHeight, width / 100.0 * paperWidth);
        setFramePosition(0.0, 0.0);
        if (width >= height)
            top = 100.0 - height;
        else
            left = width;
    }
    if (getOption(OptionPaperShowFooter) != 0 && activateLayoutFrame(2)) {
        const int height = getOption(OptionPaperFooterHeight);
        const int width = getOption(OptionPaperFooterWidth);
        const double h = height / 100.0 * paperHeight;
        const double w = width / 100.0 * paperWidth;
        setFrameSize(h, w);
        setFramePosition(paperWidth - w, paperHeight - h);
        if (width < height)
            right = 100.0 - width;
        else
            bottom = height;
    }
    const double margin = marginOf(getOption(OptionFrameSpacing), paperWidth, paperHeight);
    const double x = left / 100.0 * paperWidth + margin;
    const double y = (100.0 - top) / 100.0 * paperHeight + margin;
    const double width = (right - left) / 100.0 * paperWidth - 2.0 * margin;
    const double height = (top - bottom) / 100.0 * paperHeight - 2.0 * margin;
    if (activateFrame(0) && width > margin && height > margin)
        VexUtilFrameSetPosAndSize(x, y, width, height);
    plotAreaX = x;
    plotAreaY = y;
    plotAreaWidth = width;
    plotAreaHeight = height;
    VexUtilRedrawAll(TRUE);
}

void PlotOptionsXY::newPaperLayout()
{
    BusyLock lock;
    clearFrameIds();
    VexUtilNewLayout();
    setStyleValue({"Paper", "ShowGrid"}, 0);
    setStyleValue({"Paper", "ShowRuler"}, 0);
    frameIds[0] = VexUtilFrameGetUniqueID();
    nameCurrentFrame("Plot0");
    ++pageNumber;
    applyPaperStyle();
    if (getOption(OptionPaperShowHeader) != 0 && createFrame(false, 0.0, 0.0, 0.0, 0.0)) {
        headerFrameId = VexUtilFrameGetUniqueID();
        nameCurrentFrame("Header");
        applyFrameHeaderStyle(1);
        restoreAnnotations(1, true);
    }
    if (getOption(OptionPaperShowFooter) != 0 && createFrame(false, 0.0, 0.0, 0.0, 0.0)) {
        footerFrameId = VexUtilFrameGetUniqueID();
        nameCurrentFrame("Footer");
        applyFrameHeaderStyle(2);
        restoreAnnotations(2, true);
    }
    layoutPaperFrames();
    VexUtilWorkViewFitPaper();
}

int PlotOptionsXY::createFrameGrid(int rows, int columns, int mask)
{
    ZQAppLock lock;
    newPaperLayout();
    const int wanted = std::min(std::max(rows, 0) * std::max(columns, 0), static_cast<int>(kMaxPlotFrames));
    int made = 0;
    for (int cell = 0; cell < wanted; ++cell) {
        if (!createFrame(false, 0.0, 0.0, 10.0, 10.0))
            continue;
        ++made;
        frameIds[static_cast<std::size_t>(made)] = VexUtilFrameGetUniqueID();
        nameCurrentFrame("Plot" + std::to_string(made));
    }
    frameCount = made;
    ensureSpecialFrames(mask);
    deleteFrame(0);
    arrangeFrames(rows, columns, mask);
    layoutSpecialFrames();
    return made;
}

int PlotOptionsXY::rebuildFrames(bool useGrid, int mask)
{
    ZQAppLock lock;
    setSpecialFrameMode(0);
    headerFrameId = 0;
    footerFrameId = 0;
    if (useGrid && getOption(OptionFrameMode) == 3)
        return createFrameGrid(getOption(OptionFrameRows), getOption(OptionFrameColumns), mask);
    return createFrameGrid(1, 1, mask);
}

bool PlotOptionsXY::ensureSpecialFrames(int mask)
{
    const int plotKind = currentPlotKind();
    if (plotKind != 10 && plotKind != 11)
        return false;
    for (int kind = 3; kind <= 7; ++kind)
        if (mask & (1 << (kind - 3)))
            ensureSpecialFrame(kind);
    return true;
}

void PlotOptionsXY::arrangeFrames(int rows, int columns, int mask)
{
    if (rows * columns <= 0 || frameCount != rows * columns)
        return;
    BusyLock lock;
    const double gap = frameGap();
    double width = plotAreaWidth;
    double height = plotAreaHeight;
    const int anchor = getOption(OptionFrameAnchor);
    const double share = (100 - getOption(OptionFrameTitleSize)) / 100.0;
    if (mask != 0 && anchor != 2) {
        if (anchor == 1)
            width = width * share - gap;
        else if (anchor == 0)
            height = height * share - gap;
    }
    const double cellHeight = (height - (rows - 1) * gap) / rows;
    const double cellWidth = (width - (columns - 1) * gap) / columns;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (!activateFrame(row * columns + column + 1))
                continue;
            VexUtilFrameSetPosAndSize(plotAreaX + column * (cellWidth + gap), plotAreaY + row * (cellHeight + gap),
                                      cellWidth, cellHeight);
            VexUtilViewFit();
        }
}

void PlotOptionsXY::layoutSpecialFrames()
{
    ZQAppLock lock;
    const double share = (100 - getOption(OptionFrameTitleSize)) / 100.0;
    double bandX = 0.0;
    double bandY = 0.0;
    switch (getOption(OptionFrameAnchor)) {
    case 0:
        bandX = plotAreaX;
        bandY = plotAreaY + share * plotAreaHeight;
        break;
    case 1:
        bandX = plotAreaX + share * plotAreaWidth;
        bandY = plotAreaY;
        break;
    default:
        break;
    }
    const double bandWidth = plotAreaX + plotAreaWidth - bandX;
    const double bandHeight = plotAreaY + plotAreaHeight - bandY;
    int count = 0;
    for (int kind = 3; kind <= 7; ++kind)
        if (frameIds[static_cast<std::size_t>(kSpecialSlotOffset + kind)] != 0)
            ++count;
    if (count > 0) {
        const double gap = frameGap();
        const bool stacked = bandHeight > bandWidth;
        const double width = stacked ? bandWidth : (bandWidth - (count - 1) * gap) / count;
        const double height = stacked ? (bandHeight - (count - 1) * gap) / count : bandHeight;
        double x = bandX;
        double y = bandY;
        for (int kind = 3; kind <= 7; ++kind) {
            if (!activateFrameOfKind(kind))
                continue;
            setFrameSize(height, width);
            setFramePosition(x, y);
            if (stacked)
                y += height + gap;
            else
                x += width + gap;
        }
    }
    activateFrame(1);
}

void PlotOptionsXY::createFrames(int count)
{
    BusyLock lock;
    headerFrameId = 0;
    footerFrameId = 0;
    newPaperLayout();
    int made = 0;
    for (int n = 1; n <= std::min(count, static_cast<int>(kMaxPlotFrames)); ++n) {
        if (!createFrame(false, 0.0, 0.0, 0.0, 0.0))
            continue;
        ++made;
        frameIds[static_cast<std::size_t>(made)] = VexUtilFrameGetUniqueID();
        nameCurrentFrame("Plot" + std::to_string(made));
    }
    deleteFrame(0);
    frameCount = made;
    setSpecialFrameMode(0);
}

void PlotOptionsXY::createPlotFrames(int count, bool mainFirst, double fraction, int arrangement, int mask)
{
    BusyLock lock;
    applyPaperStyle();
    int made = 0;
    for (int n = 1; n <= std::min(count, static_cast<int>(kMaxPlotFrames)); ++n) {
        if (!createFrame(false, 0.0, 0.0, 0.0, 0.0))
            continue;
        ++made;
        frameIds[static_cast<std::size_t>(made)] = VexUtilFrameGetUniqueID();
        nameCurrentFrame("Plot" + std::to_string(made));
    }
    ensureSpecialFrames(mask);
    deleteFrame(0);
    frameCount = made;
    placePlotFrames(count, mainFirst, fraction, arrangement, mask);
    layoutSpecialFrames();
}

void PlotOptionsXY::placePlotFrames(int count, bool mainFirst, double fraction, int arrangement, int mask)
{
    if (count < 1)
        return;
    BusyLock lock;
    const double gap = frameGap();
    const double x = plotAreaX;
    const double y = plotAreaY;
    double width = plotAreaWidth;
    double height = plotAreaHeight;
    const int anchor = getOption(OptionFrameAnchor);
    const double share = (100 - getOption(OptionFrameTitleSize)) / 100.0;
    if (mask > 0 && anchor != 2) {
        if (anchor == 0)
            height = height * share - gap;
        else if (anchor == 1)
            width = width * share - gap;
    }
    // The main frame (plot frame 1) beside the grid of the others.
    double gridX = x;
    double gridY = y;
    double gridWidth = width;
    double gridHeight = height;
    if (width > height) {
        const double main = fraction * width;
        if (activateFrame(1)) {
            VexUtilFrameSetPosAndSize(mainFirst ? x : x + width - main, y, main, height);
            VexUtilViewFit();
        }
        gridX = mainFirst ? x + main + gap : x;
        gridWidth = width - main - gap;
    } else {
        const double main = fraction * height;
        if (activateFrame(1)) {
            VexUtilFrameSetPosAndSize(x, mainFirst ? y : y + height - main, width, main);
            VexUtilViewFit();
        }
        gridY = mainFirst ? y + main + gap : y;
        gridHeight = height - main - gap;
    }
    const int others = count - 1;
    if (others < 1)
        return;
    const int s = static_cast<int>(std::sqrt(static_cast<double>(others)));
    int c = s;
    while (s * c < others)
        ++c;
    int rows = s;
    int columns = c;
    if (arrangement == 1) {
        rows = others;
        columns = 1;
    } else if (arrangement == 2) {
        rows = 1;
        columns = others;
    } else if (arrangement == 0 && gridHeight > gridWidth) {
        rows = c;
        columns = s;
    }
    const double cellWidth = (gridWidth - (columns - 1) * gap) / columns;
    const double cellHeight = (gridHeight - (rows - 1) * gap) / rows;
    int frame = 2;
    for (int row = 0; row < rows && frame <= count; ++row)
        for (int column = 0; column < columns && frame <= count; ++column) {
            // A frame that cannot be reached leaves its cell to the next one.
            while (frame <= count && !activateFrame(frame))
                ++frame;
            if (frame > count)
                break;
            VexUtilFrameSetPosAndSize(gridX + column * (cellWidth + gap), gridY + row * (cellHeight + gap), cellWidth,
                                      cellHeight);
            VexUtilViewFit();
            ++frame;
        }
}

void PlotOptionsXY::frameGridShape(int count, int& rows, int& columns) const
{
    const int s = static_cast<int>(std::sqrt(static_cast<double>(std::max(count, 0))));
    const int t = s * s < count ? s + 1 : s;
    const int wide = s * t < count ? t + 1 : t;
    if (plotAreaWidth > plotAreaHeight) {
        rows = s;
        columns = wide;
    } else {
        rows = wide;
        columns = s;
    }
}

} // namespace vantrexzq
