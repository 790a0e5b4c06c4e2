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

} // namespace vantrexzq
