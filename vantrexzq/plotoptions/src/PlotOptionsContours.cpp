// The contour levels of a grid plot's contour group from a variable's range
// entry, and the group's colour map, legend, labels and cut-offs.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/EngineLock.h>
#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>

#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

constexpr double kZero = 5e-6;
constexpr int kManual = 3;

// Whole steps in a span, a quotient short of a whole number by rounding
// counting as that number.
int wholeSteps(double span, double step)
{
    if (!(step > 0.0))
        return 0;
    return static_cast<int>(std::max(0.0, std::floor(span / step + 1e-9)));
}

} // namespace

int computeContourLevels(const VarRangeStyleItem& scaling, bool clamp, bool noClamp, bool combinedPorosity,
                         double& minimum, double& maximum, std::vector<double>& levels)
{
    levels.clear();
    const double givenMinimum = minimum;
    const double givenMaximum = maximum;
    const int wanted = scaling.getLegendLevels();
    const int labels = std::max(scaling.getLegendLabels(), 2);
    const bool manual = scaling.getRangeType() == kManual;

    if (scaling.getScale() != 0.0) {
        const double step = niceAxisRange(minimum, maximum, labels - 1);
        if (clamp && !manual && !noClamp && !combinedPorosity) {
            minimum = std::max(minimum, 0.0);
            maximum = std::min(maximum, 1.0);
        }
        const int intervals = wholeSteps(maximum - minimum, step);
        int k = 1;
        int distance = std::abs(wanted - (intervals * k + 1));
        while (std::abs(wanted - (intervals * (k + 1) + 1)) < distance) {
            ++k;
            distance = std::abs(wanted - (intervals * k + 1));
        }
        const int count = intervals * k + 1;
        if (manual) {
            minimum = givenMinimum;
            maximum = givenMaximum;
        }
        const double increment = count > 1 ? (maximum - minimum) / (count - 1) : 0.0;
        double value = minimum;
        for (int i = 0; i < count; ++i) {
            if (std::fabs(value) < kZero)
                value = 0.0;
            levels.push_back(value);
            value += increment;
        }
        return k;
    }

    const int k = labels < wanted ? (wanted - 1) / (labels - 1) : 1;
    const int intervals = (labels - 1) * k;
    if (manual && givenMinimum > 0.0 && givenMinimum < givenMaximum) {
        const double low = std::log10(givenMinimum);
        const double high = std::log10(givenMaximum);
        for (int i = 0; i <= intervals; ++i)
            levels.push_back(std::pow(10.0, low + (high - low) * i / intervals));
        return k;
    }
    const double step = niceAxisRange(minimum, maximum, intervals);
    if (clamp && !manual && !noClamp) {
        minimum = std::max(minimum, 0.0);
        maximum = std::min(maximum, 1.0);
    }
    const int steps = std::max(wholeSteps(maximum - minimum, step), 1);
    const double span = maximum - minimum;
    const double v = std::pow(10.0, std::floor(std::log10(span)));
    double w = std::pow(10.0, std::ceil(std::log10(span)));
    if (v >= w)
        w *= 10.0;
    const double logV = std::log10(v);
    const double logW = std::log10(w);
    for (int i = 0; i <= steps; ++i)
        levels.push_back(minimum + span * (std::pow(10.0, logV + (logW - logV) * i / steps) - v) / (w - v));
    return k;
}

const VarRangeStyleItem* PlotOptionsXY::getVariableScaling(const std::string& name) const
{
    return rangeStyle.at(findVariable(name, true));
}

int PlotOptionsXY::setContourLevels(int group, const std::string& name, bool clamp, bool noClamp, bool recoveryMap,
                                    double& minimum, double& maximum, bool combinedPorosity)
{
    ZQAppLock lock;
    const PlotType_e plotType = VexUtilFrameGetPlotType();
    if (plotType != PlotType_Cartesian3D && plotType != PlotType_Cartesian2D)
        return 0;
    static const VarRangeStyleItem defaults{std::string()};
    const VarRangeStyleItem* found = recoveryMap ? &recoveryMapScaling : getVariableScaling(name);
    std::vector<double> levels;
    const int skip = computeContourLevels(found ? *found : defaults, clamp, noClamp, combinedPorosity, minimum,
                                          maximum, levels);
    if (!isTofVariableName(name)) {
        vantrex::toolbox::ArgList args;
        args.appendInt("ContourLevelAction", ContourLevelAction_New);
        args.appendInt("ContourGroup", group);
        args.appendInt("NumValues", static_cast<LgIndex_t>(levels.size()));
        args.appendArgArray("RawData", levels.data());
        VexUtilContourLevelX(args.getRef());
    }
    return skip;
}

bool PlotOptionsXY::setContourGroupStyle(int group, const std::string& name, bool reverse, int labelSkip,
                                         bool showHeader)
{
    ZQAppLock lock;
    static const VarRangeStyleItem defaults{std::string()};
    const VarRangeStyleItem* found = getVariableScaling(name);
    const VarRangeStyleItem& scaling = found ? *found : defaults;
    const auto accepted = [](SetValueReturnCode_e code) { return code < SetValueReturnCode_InvalidCommandOption; };
    const LgIndex_t g = group;
    if (!accepted(setStyleValue({"GlobalContour", "ColorMapFilter", "Group"}, scaling.getColorMap(), g)))
        return false;
    const bool reversed = scaling.getInvert() == 1 ? reverse : scaling.getInvert() == 3;
    if (!accepted(setStyleValue({"GlobalContour", "ColorMapFilter", "ReverseColorMap"}, reversed, g)))
        return false;
    if (!accepted(setStyleValue({"GlobalContour", "Legend", "IsVertical"}, scaling.getLegendOrient() == 2, g)))
        return false;
    if (!accepted(setStyleValue({"GlobalContour", "Legend", "ShowHeader"}, showHeader, g)))
        return false;
    if (!accepted(setStyleValue({"GlobalContour", "Labels", "NumFormat", "Formatting"}, 7, g)))
        return false;
    if (labelSkip > 0 && !accepted(setStyleValue({"GlobalContour", "Labels", "AutoLevelSkip"}, labelSkip, g)))
        return false;
    if (!accepted(setStyleValue({"GlobalContour", "ColorCutoff", "IncludeMin"}, scaling.isCutoffBelowSet(), g)))
        return false;
    if (scaling.isCutoffBelowSet()
        && !accepted(setStyleValue({"GlobalContour", "ColorCutoff", "RangeMin"}, scaling.getCutoffBelow(), g)))
        return false;
    if (!accepted(setStyleValue({"GlobalContour", "ColorCutoff", "IncludeMax"}, scaling.isCutoffAboveSet(), g)))
        return false;
    if (scaling.isCutoffAboveSet()
        && !accepted(setStyleValue({"GlobalContour", "ColorCutoff", "RangeMax"}, scaling.getCutoffAbove(), g)))
        return false;
    return accepted(setStyleValue({"GlobalContour", "Legend", "IncludeCutoffLevels"}, true, g));
}

} // namespace vantrexzq
