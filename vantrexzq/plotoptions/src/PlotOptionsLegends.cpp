// Engine legends styled from the stored frame texts that stand for them.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Frames.h>
#include <zqcore/StyleSetters.h>

#include <boost/algorithm/string/predicate.hpp>

#include <algorithm>

namespace vantrexzq {

void PlotOptionsXY::applyLegendText(const char* root, const OpText& text)
{
    const double height = text.sizeUnits == 2 ? text.height : text.height * frameAspectFactor(2.5);
    ZQAppLock lock;
    setStyleValue({root, "Legend", "Show"}, true);
    setStyleValue({root, "Legend", "TextShape", "SizeUnits"}, text.sizeUnits);
    setStyleValue({root, "Legend", "TextShape", "Height"}, height);
    setStyleValue({root, "Legend", "TextShape", "Font"}, text.font);
    setStyleValue({root, "Legend", "TextColor"}, text.color);
    setStyleValue({root, "Legend", "XYPos", "X"}, text.x);
    setStyleValue({root, "Legend", "XYPos", "Y"}, text.y);
    setStyleValue({root, "Legend", "AnchorAlignment"}, text.getAnchorAlignment());
    if (text.boxMargin >= 0.0) {
        const bool lineLegend = boost::algorithm::iequals(root, "GlobalLinePlot");
        setStyleValue({root, "Legend", "Box", "Margin"}, lineLegend ? std::min(text.boxMargin, 5.0) : text.boxMargin);
    }
    setStyleValue({root, "Legend", "Box", "BoxType"}, text.boxType);
    if (text.boxType > 0) {
        setStyleValue({root, "Legend", "Box", "Color"}, text.boxColor);
        setStyleValue({root, "Legend", "Box", "LineThickness"}, text.boxLineThickness);
    }
    if (text.boxType == 1)
        setStyleValue({root, "Legend", "Box", "FillColor"}, text.boxFillColor);
}

namespace {

// The stored text standing for the legend of a contour group.
const char* contourLegendMarker(int group)
{
    switch (group) {
    case 1:
        return "ZQ_LEGEND";
    case 2:
        return "ZQ_NNCLEGEND";
    case 3:
        return "ZQ_STREAMLEGEND";
    case 5:
        return "ZQ_INACTIVELEGEND";
    default:
        return nullptr;
    }
}

} // namespace

void PlotOptionsXY::applyContourLegendText(int group, const OpText& text)
{
    const double height = text.sizeUnits == 2 ? text.height : text.height * frameAspectFactor(2.5);
    const LgIndex_t g = group;
    ZQAppLock lock;
    setStyleValue({"GlobalContour", "Legend", "Show"}, true, g);
    for (const char* shape : {"NumberTextShape", "HeaderTextShape"}) {
        setStyleValue({"GlobalContour", "Legend", shape, "SizeUnits"}, text.sizeUnits, g);
        setStyleValue({"GlobalContour", "Legend", shape, "Height"}, height, g);
        setStyleValue({"GlobalContour", "Legend", shape, "Font"}, text.font, g);
    }
    setStyleValue({"GlobalContour", "Legend", "TextColor"}, text.color, g);
    setStyleValue({"GlobalContour", "Legend", "XYPos", "X"}, text.x, g);
    setStyleValue({"GlobalContour", "Legend", "XYPos", "Y"}, text.y, g);
    setStyleValue({"GlobalContour", "Legend", "AnchorAlignment"}, text.getAnchorAlignment(), g);
    if (text.boxMargin >= 0.0)
        setStyleValue({"GlobalContour", "Legend", "Box", "Margin"}, std::min(text.boxMargin, 5.0), g);
    setStyleValue({"GlobalContour", "Legend", "Box", "BoxType"}, text.boxType, g);
    if (text.boxType > 0) {
        setStyleValue({"GlobalContour", "Legend", "Box", "Color"}, text.boxColor, g);
        setStyleValue({"GlobalContour", "Legend", "Box", "LineThickness"}, text.boxLineThickness, g);
    }
    if (text.boxType == 1)
        setStyleValue({"GlobalContour", "Legend", "Box", "FillColor"}, text.boxFillColor, g);
}

void PlotOptionsXY::applyLegendStyles(int group)
{
    const LgIndex_t g = group;
    ZQAppLock lock;
    const char* marker = contourLegendMarker(group);
    const OpText* text = marker ? findFrameText(marker) : nullptr;
    if (!text) {
        setStyleValue({"GlobalContour", "Legend", "Show"}, false, g);
        return;
    }
    applyContourLegendText(group, *text);
    setStyleValue({"GlobalContour", "Legend", "ShowHeader"}, group == 5, g);
    setStyleValue({"GlobalContour", "Legend", "OverlayBarGrid"}, false, g);
    setStyleValue({"GlobalContour", "Legend", "RowSpacing"}, 1.4, g);
    setStyleValue({"GlobalContour", "Legend", "Show"}, true, g);
}

void PlotOptionsXY::applyContourLegends()
{
    for (int group : {1, 5, 2, 3})
        applyLegendStyles(group);
}

} // namespace vantrexzq
