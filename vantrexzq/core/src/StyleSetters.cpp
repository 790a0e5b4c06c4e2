#include <zqcore/StyleSetters.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>

#include <vxtoolbox/ArgList.h>
#include <vxtoolbox/RawArray.h>
#include <vxtoolbox/StyleValue.h>

#include <vxsdkbase/VexUtil.h>

#include <cmath>
#include <string>
#include <vector>

namespace vantrexzq {

using vantrex::toolbox::ArgList;
using vantrex::toolbox::RawArray;
using vantrex::toolbox::StyleValue;

namespace {

std::vector<const char*> wordList(std::initializer_list<const char*> words)
{
    std::vector<const char*> list(words);
    list.resize(7, nullptr);
    return list;
}

RawArray<long long> idsOf(std::initializer_list<const char*> words)
{
    const std::vector<const char*> w = wordList(words);
    RawArray<long long> ids;
    StyleValue::initMacroIDsfromStyleValueNames(w[0], w[1], w[2], w[3], w[4], w[5], w[6], ids);
    return ids;
}

template <typename T>
SetValueReturnCode_e write(std::initializer_list<const char*> words, const T& value, LgIndex_t offset1,
                           LgIndex_t offset2)
{
    const StyleValue style;
    return style.setValue(value, idsOf(words), offset1, offset2);
}

template <typename T>
GetValueReturnCode_e read(std::initializer_list<const char*> words, T& result, LgIndex_t offset1, LgIndex_t offset2)
{
    const StyleValue style;
    return style.getValue(result, offset1, offset2, idsOf(words));
}

const char* axisWord3D(char axis)
{
    return axis == 'X' ? "XDetail" : axis == 'Y' ? "YDetail" : "ZDetail";
}

const char* axisWord2D(char axis)
{
    return axis == 'Y' ? "YDetail" : "XDetail";
}

// The XY coordinate-scale, reversed and range setters.
const char* axisWordXYStrict(char axis)
{
    return axis == 'X' ? "XDetail" : "YDetail";
}

const char* scaleLetter(char axis)
{
    return axis == 'X' ? "X" : axis == 'Y' ? "Y" : "Z";
}

// Writes a new range so that the minimum never passes the maximum between
// the two writes.
void setRangeInSafeOrder(const char* group, const char* axisWord, char axisLetter, int axisNumber, double minimum,
                         double maximum, LgIndex_t offset)
{
    double currentMin = 0.0;
    double currentMax = 0.0;
    VexUtilAxisGetRange(axisLetter, axisNumber, &currentMin, &currentMax);
    if (maximum > currentMin) {
        write({group, axisWord, "RangeMax"}, maximum, offset, -1);
        write({group, axisWord, "RangeMin"}, minimum, offset, -1);
    } else {
        write({group, axisWord, "RangeMin"}, minimum, offset, -1);
        write({group, axisWord, "RangeMax"}, maximum, offset, -1);
    }
}

void setTextStyle(const char* group, const char* axisWord, const char* part, int font, double height, int color)
{
    write({group, axisWord, part, "TextShape", "Font"}, font, -1, -1);
    write({group, axisWord, part, "TextShape", "Height"}, height, -1, -1);
    write({group, axisWord, part, "Color"}, color, -1, -1);
}

void setXYTextStyle(const char* axisWord, LgIndex_t number, const char* part, int font, double height, int color)
{
    write({"XYLineAxis", axisWord, part, "TextShape", "Font"}, font, number, -1);
    write({"XYLineAxis", axisWord, part, "TextShape", "SizeUnits"}, 1, number, -1);
    write({"XYLineAxis", axisWord, part, "TextShape", "Height"}, height, number, -1);
    write({"XYLineAxis", axisWord, part, "Color"}, color, number, -1);
}

void setGridlineStyle(const char* group, const char* axisWord, const char* lines, int color, int pattern,
                      double patternLength, double thickness, LgIndex_t offset)
{
    write({group, axisWord, lines, "Color"}, color, offset, -1);
    write({group, axisWord, lines, "LinePattern"}, pattern, offset, -1);
    write({group, axisWord, lines, "PatternLength"}, patternLength, offset, -1);
    write({group, axisWord, lines, "LineThickness"}, thickness, offset, -1);
}

void setViewport(const char* group, double x1, double x2, double y1, double y2)
{
    write({group, "ViewportPosition", "X1"}, x1, -1, -1);
    write({group, "ViewportPosition", "X2"}, x2, -1, -1);
    write({group, "ViewportPosition", "Y1"}, y1, -1, -1);
    write({group, "ViewportPosition", "Y2"}, y2, -1, -1);
}

void setXYTitle(const char* axisWord, LgIndex_t number, const char* title)
{
    if (title) {
        write({"XYLineAxis", axisWord, "Title", "TitleMode"}, 2, number, -1);
        write({"XYLineAxis", axisWord, "Title", "Text"}, title, number, -1);
    } else {
        write({"XYLineAxis", axisWord, "Title", "TitleMode"}, 1, number, -1);
    }
}

void setLabels(const char* showWord, const char* typeWord, const char* varWord, bool show, VexEntIndex_t variable)
{
    write({"GlobalScatter", "DataLabels", showWord}, show, -1, -1);
    if (show) {
        write({"GlobalScatter", "DataLabels", typeWord}, 1, -1, -1);
        write({"GlobalScatter", "DataLabels", varWord}, static_cast<int>(variable), -1, -1);
    }
}

int lowLevelIntOr(std::initializer_list<const char*> words, int fallback)
{
    LgIndex_t value = 0;
    return getStyleLowLevel(words, value) ? static_cast<int>(value) : fallback;
}

bool isCartesianFrame()
{
    const PlotType_e type = VexUtilFrameGetPlotType();
    return type == PlotType_Cartesian3D || type == PlotType_Cartesian2D;
}

} // namespace

// ---- typed access ---------------------------------------------------------

SetValueReturnCode_e setStyleValue(std::initializer_list<const char*> words, bool value, LgIndex_t offset1,
                                   LgIndex_t offset2)
{
    return write(words, value, offset1, offset2);
}

SetValueReturnCode_e setStyleValue(std::initializer_list<const char*> words, int value, LgIndex_t offset1,
                                   LgIndex_t offset2)
{
    return write(words, value, offset1, offset2);
}

SetValueReturnCode_e setStyleValue(std::initializer_list<const char*> words, double value, LgIndex_t offset1,
                                   LgIndex_t offset2)
{
    return write(words, value, offset1, offset2);
}

SetValueReturnCode_e setStyleValue(std::initializer_list<const char*> words, const char* value, LgIndex_t offset1,
                                   LgIndex_t offset2)
{
    return write(words, value ? value : "", offset1, offset2);
}

GetValueReturnCode_e getStyleValue(std::initializer_list<const char*> words, bool& result, LgIndex_t offset1,
                                   LgIndex_t offset2)
{
    return read(words, result, offset1, offset2);
}

GetValueReturnCode_e getStyleValue(std::initializer_list<const char*> words, int& result, LgIndex_t offset1,
                                   LgIndex_t offset2)
{
    return read(words, result, offset1, offset2);
}

GetValueReturnCode_e getStyleValue(std::initializer_list<const char*> words, double& result, LgIndex_t offset1,
                                   LgIndex_t offset2)
{
    return read(words, result, offset1, offset2);
}

SetValueReturnCode_e setStyleLowLevel(std::initializer_list<const char*> words, double dValue, LgIndex_t iValue,
                                      VexArbParam_t object, bool record)
{
    const std::vector<const char*> w = wordList(words);
    return VexUtilStyleSetLowLevel(nullptr, dValue, iValue, object, AssignOp_SetAll, w[0], w[1], w[2], w[3], w[4],
                                   w[5], record ? TRUE : FALSE);
}

namespace {

void appendLowLevelPath(const ArgList& list, std::initializer_list<const char*> words, LgIndex_t offset1)
{
    int position = 1;
    for (const char* word : words) {
        if (!word || position > 6)
            break;
        const std::string name = "P" + std::to_string(position++);
        list.appendString(name.c_str(), word);
    }
    if (offset1 != -1)
        list.appendInt("Offset1", offset1);
}

} // namespace

bool getStyleLowLevel(std::initializer_list<const char*> words, LgIndex_t& result, LgIndex_t offset1)
{
    ArgList list;
    appendLowLevelPath(list, words, offset1);
    long long value = 0;
    list.appendArbParamPtr("IValue", &value);
    if (VexUtilStyleGetLowLevelX(list.getRef()) != GetValueReturnCode_Ok)
        return false;
    result = static_cast<LgIndex_t>(value);
    return true;
}

bool getStyleLowLevel(std::initializer_list<const char*> words, double& result, LgIndex_t offset1)
{
    ArgList list;
    appendLowLevelPath(list, words, offset1);
    double value = 0.0;
    VexUtilArgListAppendDoublePtr(list.getRef(), "DValue", &value);
    if (VexUtilStyleGetLowLevelX(list.getRef()) != GetValueReturnCode_Ok)
        return false;
    result = value;
    return true;
}

// ---- frame ----------------------------------------------------------------

void setFrameShowBorder(bool show)
{
    write({"FrameLayout", "ShowBorder"}, show, -1, -1);
}

bool getFrameShowBorder()
{
    bool show = false;
    read({"FrameLayout", "ShowBorder"}, show, -1, -1);
    return show;
}

void setFrameBorderThickness(double thickness)
{
    write({"FrameLayout", "BorderThickness"}, thickness, -1, -1);
}

double getFrameBorderThickness()
{
    double thickness = 0.1;
    read({"FrameLayout", "BorderThickness"}, thickness, -1, -1);
    return thickness;
}

void hideFrameHeader()
{
    write({"FrameLayout", "ShowHeader"}, false, -1, -1);
}

void setFrameSize(double height, double width)
{
    write({"FrameLayout", "Width"}, width, -1, -1);
    write({"FrameLayout", "Height"}, height, -1, -1);
}

void setFramePosition(double x, double y)
{
    write({"FrameLayout", "XYPos", "X"}, x, -1, -1);
    write({"FrameLayout", "XYPos", "Y"}, y, -1, -1);
}

// ---- 3D axes --------------------------------------------------------------

void set3DAxisRange(char axis, double minimum, double maximum)
{
    write({"ThreeDAxis", axisWord3D(axis), "RangeMin"}, minimum, -1, -1);
    write({"ThreeDAxis", axisWord3D(axis), "RangeMax"}, maximum, -1, -1);
}

void set3DAxisMode(int mode)
{
    write({"ThreeDAxis", "AxisMode"}, mode, -1, -1);
}

void set3DPreserveAxisScale(bool preserve)
{
    write({"ThreeDAxis", "PreserveAxisScale"}, preserve, -1, -1);
}

void set3DAxisScaleFactor(char axis, double factor)
{
    write({"GlobalThreeD", "AxisScaleFact", scaleLetter(axis)}, factor, -1, -1);
}

void set3DAxisShow(char axis, bool show)
{
    write({"ThreeDAxis", axisWord3D(axis), "ShowAxis"}, show, -1, -1);
}

void set3DAxisLineStyle(char axis, int color, double thickness)
{
    write({"ThreeDAxis", axisWord3D(axis), "AxisLine", "Color"}, color, -1, -1);
    write({"ThreeDAxis", axisWord3D(axis), "AxisLine", "LineThickness"}, thickness, -1, -1);
}

void set3DTickLabelStyle(char axis, int font, double height, int color)
{
    setTextStyle("ThreeDAxis", axisWord3D(axis), "TickLabel", font, height, color);
}

void set3DAxisTitleStyle(char axis, int font, double height, int color)
{
    setTextStyle("ThreeDAxis", axisWord3D(axis), "Title", font, height, color);
}

void show3DTicksOnAxisLine(char axis)
{
    write({"ThreeDAxis", axisWord3D(axis), "Ticks", "ShowOnAxisLine"}, true, -1, -1);
}

void set3DGridlinesShow(char axis, bool show)
{
    write({"ThreeDAxis", axisWord3D(axis), "Gridlines", "Show"}, show, -1, -1);
}

void set3DMinorGridlinesShow(char axis, bool show)
{
    write({"ThreeDAxis", axisWord3D(axis), "MinorGridlines", "Show"}, show, -1, -1);
}

void set3DGridlinesStyle(char axis, int color, int pattern, double patternLength, double thickness)
{
    setGridlineStyle("ThreeDAxis", axisWord3D(axis), "Gridlines", color, pattern, patternLength, thickness, -1);
}

void set3DMinorGridlinesStyle(char axis, int color, int pattern, double patternLength, double thickness)
{
    setGridlineStyle("ThreeDAxis", axisWord3D(axis), "MinorGridlines", color, pattern, patternLength, thickness,
                     -1);
}

void set3DMinorTickCount(char axis, int count)
{
    write({"ThreeDAxis", axisWord3D(axis), "Ticks", "NumMinOrTicks"}, count, -1, -1);
}

void set3DAxisAutoGrid(char axis)
{
    write({"ThreeDAxis", axisWord3D(axis), "AutoGrid"}, true, -1, -1);
}

void set3DAxisGridAnchor(char axis, double anchor)
{
    write({"ThreeDAxis", axisWord3D(axis), "GRAnchor"}, anchor, -1, -1);
}

void set3DViewportPosition(double x1, double x2, double y1, double y2)
{
    setStyleLowLevel({"ThreeDAxis", "ViewportPosition", "X1"}, x1, 0, 0, false);
    setStyleLowLevel({"ThreeDAxis", "ViewportPosition", "X2"}, x2, 0, 0, false);
    setStyleLowLevel({"ThreeDAxis", "ViewportPosition", "Y1"}, y1, 0, 0, false);
    setStyleLowLevel({"ThreeDAxis", "ViewportPosition", "Y2"}, y2, 0, 0, false);
}

void set3DAspectRatioLimits(double limit)
{
    setStyleLowLevel({"ThreeDAxis", "AspectRatioLimit"}, limit, 0, 0, false);
    setStyleLowLevel({"ThreeDAxis", "BoxAspectRatioLimit"}, limit, 0, 0, false);
}

void fit3DAxisScaleToData(double xWeight, double yWeight, double)
{
    if (VexUtilFrameGetPlotType() != PlotType_Cartesian3D)
        return;
    set3DAxisMode(0);
    set3DAspectRatioLimits(1000.0);
    double range[3] = {0.0, 0.0, 0.0};
    const char axes[3] = {'X', 'Y', 'Z'};
    for (int i = 0; i < 3; ++i) {
        double minimum = 0.0;
        double maximum = 0.0;
        VexUtilVarGetMinMax(VexUtilVarGetNumByAssignment(axes[i]), &minimum, &maximum);
        range[i] = maximum - minimum;
    }
    if (range[0] > 5e-6 && range[1] > 5e-6 && range[2] > 5e-6)
        set3DAxisScaleFactor('Y', range[0] * yWeight / (range[1] * xWeight));
}

// ---- 2D axes --------------------------------------------------------------

char fit2DAxisRangesToFrame(double xMin, double xMax, double yMin, double yMax, double ratio, int axisMode)
{
    write({"TwoDAxis", "PreserveAxisScale"}, false, -1, -1);
    write({"TwoDAxis", "AutoAdjustRangesToNiceValues"}, false, -1, -1);
    set2DAxisMode(axisMode, ratio);
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    VexUtilFrameGetPosAndSize(&x, &y, &width, &height);
    double frameShape = height / width;
    if (axisMode == 2)
        frameShape *= ratio;
    const double dataShape = xMax - xMin > 5e-6 ? (yMax - yMin) / (xMax - xMin) : 1.0;
    if (frameShape > dataShape) {
        set2DAxisRange('Y', yMin, yMax);
        set2DAxisRange('X', xMin, xMax);
        return 'X';
    }
    set2DAxisRange('X', xMin, xMax);
    set2DAxisRange('Y', yMin, yMax);
    return 'Y';
}

void set2DAxisRange(char axis, double minimum, double maximum)
{
    const char letter = axis == 'Y' ? 'Y' : 'X';
    setRangeInSafeOrder("TwoDAxis", axisWord2D(axis), letter, 1, minimum, maximum, -1);
}

void set2DAxisMode(int mode, double ratio)
{
    write({"TwoDAxis", "AxisMode"}, mode, -1, -1);
    if (mode == 2)
        write({"TwoDAxis", "DepXToYRatio"}, ratio, -1, -1);
}

void clear2DPreserveAxisScale()
{
    write({"TwoDAxis", "PreserveAxisScale"}, false, -1, -1);
}

void clear2DAutoAdjustRanges()
{
    write({"TwoDAxis", "AutoAdjustRangesToNiceValues"}, false, -1, -1);
}

void set2DAxisReversed(char axis, bool reversed)
{
    write({"TwoDAxis", axisWord2D(axis), "IsReversed"}, reversed, -1, -1);
}

void set2DAxisScaleFactor(char axis, double factor)
{
    write({"TwoDAxis", "AxisScaleFact", axisWord2D(axis)}, factor, -1, -1);
}

void show2DAxis(char axis)
{
    write({"TwoDAxis", axisWord2D(axis), "ShowAxis"}, true, -1, -1);
}

void set2DAxisLineStyle(char axis, int color, double thickness)
{
    write({"TwoDAxis", axisWord2D(axis), "AxisLine", "Color"}, color, -1, -1);
    write({"TwoDAxis", axisWord2D(axis), "AxisLine", "LineThickness"}, thickness, -1, -1);
}

void set2DTickLabelStyle(char axis, int font, double height, int color)
{
    setTextStyle("TwoDAxis", axisWord2D(axis), "TickLabel", font, height, color);
}

void set2DAxisTitleStyle(char axis, int font, double height, int color)
{
    setTextStyle("TwoDAxis", axisWord2D(axis), "Title", font, height, color);
}

void show2DTicksOnAxisLine(char axis)
{
    write({"TwoDAxis", axisWord2D(axis), "Ticks", "ShowOnAxisLine"}, true, -1, -1);
}

void set2DGridlinesShow(char axis, bool show)
{
    write({"TwoDAxis", axisWord2D(axis), "Gridlines", "Show"}, show, -1, -1);
}

void set2DMinorGridlinesShow(char axis, bool show)
{
    write({"TwoDAxis", axisWord2D(axis), "MinorGridlines", "Show"}, show, -1, -1);
}

void set2DMinorTickCount(char axis, int count)
{
    write({"TwoDAxis", axisWord2D(axis), "Ticks", "NumMinOrTicks"}, count, -1, -1);
}

void set2DGridlinesStyle(char axis, double patternLength, double thickness)
{
    setGridlineStyle("TwoDAxis", axisWord2D(axis), "Gridlines", 9, 0, patternLength, thickness, -1);
}

void set2DMinorGridlinesStyle(char axis, double patternLength, double thickness)
{
    setGridlineStyle("TwoDAxis", axisWord2D(axis), "MinorGridlines", 9, 0, patternLength, thickness, -1);
}

void set2DAxisAutoGrid(char axis)
{
    write({"TwoDAxis", axisWord2D(axis), "AutoGrid"}, true, -1, -1);
}

void set2DAxisGridAnchor(char axis, double anchor)
{
    write({"TwoDAxis", axisWord2D(axis), "GRAnchor"}, anchor, -1, -1);
}

void set2DViewportPosition(double x1, double x2, double y1, double y2)
{
    setViewport("TwoDAxis", x1, x2, y1, y2);
}

void set2DYTitleOffset(double offset)
{
    write({"TwoDAxis", "YDetail", "Title", "Offset"}, offset, -1, -1);
}

void set2DAxisTitle(char axis, const char* title)
{
    write({"TwoDAxis", axisWord2D(axis), "Title", "TitleMode"}, 2, -1, -1);
    write({"TwoDAxis", axisWord2D(axis), "Title", "Text"}, title ? title : "", -1, -1);
}

// ---- XY axes --------------------------------------------------------------

void setXYAxisCoordScale(char axis, int number, int coordScale)
{
    write({"XYLineAxis", axisWordXYStrict(axis), "CoordScale"}, coordScale, number, -1);
}

int getXYAxisCoordScale(char axis, int number)
{
    int scale = 0;
    read({"XYLineAxis", axisWordXYStrict(axis), "CoordScale"}, scale, number, -1);
    return scale;
}

void setXYAxisReversed(char axis, int number, bool reversed)
{
    write({"XYLineAxis", axisWordXYStrict(axis), "IsReversed"}, reversed, number, -1);
}

void setXYYAxisReversed(int, int number, int reversed)
{
    setXYAxisReversed('Y', number, reversed == 1);
}

bool isXYAxisReversed(char axis, int number)
{
    LgIndex_t reversed = 0;
    return getStyleLowLevel({"XYLineAxis", axisWordXYStrict(axis), "IsReversed"}, reversed, number) && reversed != 0;
}

void setXYAxisRange(char axis, int number, double minimum, double maximum)
{
    const char letter = axis == 'X' ? 'X' : 'Y';
    setRangeInSafeOrder("XYLineAxis", axisWordXYStrict(axis), letter, number, minimum, maximum, number);
}

void setXYTickLabelStyle(char axis, int number, int font, double height, int, int color)
{
    setXYTextStyle(axisWord2D(axis), number, "TickLabel", font, height, color);
}

void setXYAxisTitleStyle(char axis, int number, int font, double height, int, int color)
{
    setXYTextStyle(axisWord2D(axis), number, "Title", font, height, color);
}

void setXYTicksOnAxisLine(char axis, int number, bool onLine)
{
    write({"XYLineAxis", axisWord2D(axis), "Ticks", "ShowOnAxisLine"}, onLine, number, -1);
}

void setXYTickDirection(char axis, int number, int direction)
{
    write({"XYLineAxis", axisWord2D(axis), "Ticks", "TickDirection"}, direction, number, -1);
}

void setXYGridlinesShow(char axis, bool show)
{
    write({"XYLineAxis", axisWord2D(axis), "Gridlines", "Show"}, show, 1, -1);
}

void setXYMinorGridlinesShow(char axis, bool show)
{
    write({"XYLineAxis", axisWord2D(axis), "MinorGridlines", "Show"}, show, 1, -1);
}

void setXYGridlinesStyle(char axis, int color, int pattern, double patternLength, double thickness)
{
    setGridlineStyle("XYLineAxis", axisWord2D(axis), "Gridlines", color, pattern, patternLength, thickness, 1);
}

void setXYMinorGridlinesStyle(char axis, int color, int pattern, double patternLength, double thickness)
{
    setGridlineStyle("XYLineAxis", axisWord2D(axis), "MinorGridlines", color, pattern, patternLength, thickness,
                     1);
}

void setXYMinorTickCount(char axis, int number, int count)
{
    write({"XYLineAxis", axisWord2D(axis), "Ticks", "NumMinOrTicks"}, count, number, -1);
}

void setXYGridSpacing(char axis, int number, double spacing)
{
    write({"XYLineAxis", axisWord2D(axis), "GRSpacing"}, spacing, number, -1);
}

void setXYTickLabelSkip(char axis, int number, int skip)
{
    write({"XYLineAxis", axisWord2D(axis), "TickLabel", "Skip"}, skip, number, -1);
}

void setXYTickLabelAngle(char axis, int number, double angle)
{
    write({"XYLineAxis", axisWord2D(axis), "TickLabel", "Angle"}, angle, number, -1);
}

void setXYTickLabelOffset(char axis, int number, double offset)
{
    write({"XYLineAxis", axisWord2D(axis), "TickLabel", "Offset"}, offset, number, -1);
}

void setXYAxisAutoGrid(char axis, int number, bool autoGrid)
{
    write({"XYLineAxis", axisWord2D(axis), "AutoGrid"}, autoGrid, number, -1);
}

void setXYAxisGridAnchor(char axis, int number, double anchor)
{
    write({"XYLineAxis", axisWord2D(axis), "GRAnchor"}, anchor, number, -1);
}

void setXYPreciseGrid(bool include, int color)
{
    write({"XYLineAxis", "PreciseGrid", "Include"}, include, -1, -1);
    if (include)
        write({"XYLineAxis", "PreciseGrid", "Color"}, color, -1, -1);
}

void setXYAxisLineStyle(char axis, int number, int, double thickness, int color)
{
    write({"XYLineAxis", axisWord2D(axis), "AxisLine", "Show"}, true, number, -1);
    write({"XYLineAxis", axisWord2D(axis), "AxisLine", "Color"}, color, number, -1);
    write({"XYLineAxis", axisWord2D(axis), "AxisLine", "LineThickness"}, thickness, number, -1);
}

void setXYGridAreaBorder(int, double thickness, int color)
{
    write({"XYLineAxis", "GridArea", "DrawBorder"}, true, -1, -1);
    write({"XYLineAxis", "GridArea", "Color"}, color, -1, -1);
    write({"XYLineAxis", "GridArea", "LineThickness"}, thickness, -1, -1);
}

void setXYViewportPosition(double x1, double x2, double y1, double y2)
{
    setViewport("XYLineAxis", x1, x2, y1, y2);
}

void setXYAxisLinePosition(char axis, int number, double offset, int alignment)
{
    write({"XYLineAxis", axisWord2D(axis), "AxisLine", "Offset"}, offset, number, -1);
    write({"XYLineAxis", axisWord2D(axis), "AxisLine", "AxisAlignment"}, alignment, number, -1);
}

void setXYTitleOffset(char axis, int number, double offset)
{
    write({"XYLineAxis", axisWord2D(axis), "Title", "Offset"}, offset, number, -1);
}

void setXYAxisTitle(char axis, int number, const char* title)
{
    write({"XYLineAxis", axisWord2D(axis), "Title", "TitleMode"}, 2, number, -1);
    write({"XYLineAxis", axisWord2D(axis), "Title", "Text"}, title ? title : "", number, -1);
}

void setXYAxisTitles(char direction, const std::array<const char*, 6>& titles)
{
    const char* word = axisWord2D(direction);
    const char* other = word == std::string("XDetail") ? "YDetail" : "XDetail";
    for (int i = 1; i <= 5; ++i)
        setXYTitle(word, i, titles[static_cast<std::size_t>(i)]);
    setXYTitle(other, 1, titles[0]);
}

void setXYYAxisTitles(const std::array<std::string, 6>& titles)
{
    std::array<const char*, 6> texts{};
    for (std::size_t i = 0; i < titles.size(); ++i)
        texts[i] = titles[i].empty() ? nullptr : titles[i].c_str();
    setXYAxisTitles('Y', texts);
}

// ---- interface, paper -----------------------------------------------------

void setInterfaceStyleValue(int value, const char* name)
{
    ZQAppLock lock;
    setStyleLowLevel({"Interface", name}, static_cast<double>(value), value, 0, true);
}

void setShowFrameBordersWhenOff(bool show)
{
    write({"Interface", "ShowFrameBordersWhenOff"}, show, -1, -1);
}

void hidePaperGrid()
{
    write({"Paper", "ShowGrid"}, false, -1, -1);
}

void hidePaperRuler()
{
    write({"Paper", "ShowRuler"}, false, -1, -1);
}

int getUseDisplayLists()
{
    return lowLevelIntOr({"Interface", "UseDisplayLists"}, 1);
}

int getCacheLightDisplayListsOnly()
{
    return lowLevelIntOr({"Interface", "CacheLightDisplayListsOnly"}, 1);
}

int getPlotApproximationMode()
{
    return lowLevelIntOr({"Interface", "PlotApproximationMode"}, 1);
}

bool getUseApproximatePlots()
{
    return lowLevelIntOr({"Interface", "UseApproximatePlots"}, 0) != 0;
}

// ---- contours, colours, blanking, data labels ---------------------------

bool isContourFloodOff()
{
    ZQAppLock lock;
    if (!isCartesianFrame())
        return false;
    // The engine reads field-map values of a named map: the first active one.
    Set_s* active = nullptr;
    if (VexUtilFieldMapGetActive(&active) != TRUE)
        return false;
    const LgIndex_t firstMap = VexUtilSetGetNextMember(active, 0);
    VexUtilSetDealloc(&active);
    if (firstMap < 1)
        return false;
    LgIndex_t flooding = -1;
    return getStyleLowLevel({"FieldMap", "Contour", "FloodColoring"}, flooding, firstMap) && flooding == 0;
}

SetValueReturnCode_e setContourVariable(int group, VexEntIndex_t variable)
{
    if (!isCartesianFrame())
        return SetValueReturnCode_InvalidValue;
    ArgList list;
    list.appendInt("ContourGroup", group);
    list.appendInt("Var", variable);
    return VexUtilContourSetVariableX(list.getRef());
}

void setReverseColorMap(int group, bool reverse)
{
    write({"GlobalContour", "ColorMapFilter", "ReverseColorMap"}, reverse, group, -1);
}

void setContourFilterGroupForVariable(const std::string& variableName)
{
    const std::optional<int> group = Service<PlotOptionsInterface>::get().contourGroupOfVariable(variableName);
    if (!group)
        return;
    const StyleValue style("GlobalContour", "ColorMapFilter", "Group");
    style.setValue(*group, RawArray<long long>(), 1, -1);
}

void setBasicColorRGB(const char* colorName, int red, int green, int blue)
{
    write({"BasicColor", colorName, "R"}, red, -1, -1);
    write({"BasicColor", colorName, "G"}, green, -1, -1);
    write({"BasicColor", colorName, "B"}, blue, -1, -1);
}

void setValueBlankingInclude(int constraint, int include)
{
    write({"Blanking", "Value", "Constraint", "Include"}, include, constraint, -1);
}

void setValueBlankingConstraint(int constraint, int include, int varA, int varB, double cutoff, int relOp,
                                int constraintOp2Mode, const std::map<int, int>* variableMap)
{
    auto mapped = [variableMap](int variable) {
        if (!variableMap)
            return variable;
        const auto it = variableMap->find(variable);
        return it != variableMap->end() && it->second != 0 ? it->second : variable;
    };
    write({"Blanking", "Value", "Constraint", "Include"}, include, constraint, -1);
    if (include == 0)
        return;
    write({"Blanking", "Value", "Constraint", "VarA"}, mapped(varA), constraint, -1);
    write({"Blanking", "Value", "Constraint", "RelOp"}, relOp, constraint, -1);
    write({"Blanking", "Value", "Constraint", "ConstraintOp2Mode"}, constraintOp2Mode, constraint, -1);
    if (constraintOp2Mode == 1)
        write({"Blanking", "Value", "Constraint", "ValueCutoff"}, cutoff, constraint, -1);
    else
        write({"Blanking", "Value", "Constraint", "VarB"}, mapped(varB), constraint, -1);
}

void resetValueBlanking()
{
    write({"Blanking", "Value", "BlankEntireCell"}, 2, -1, -1);
    write({"Blanking", "Value", "ValueBlankCellMode"}, 2, -1, -1);
    write({"Blanking", "Value", "Include"}, 1, -1, -1);
}

void getValueBlankingConstraint(int constraint, int* include, int* varA, int* varB, double* cutoff, int* relOp,
                                int* constraintOp2Mode)
{
    auto readInt = [constraint](const char* word, int* out) {
        LgIndex_t value = 0;
        if (out && getStyleLowLevel({"Blanking", "Value", "Constraint", word}, value, constraint))
            *out = static_cast<int>(value);
    };
    readInt("Include", include);
    readInt("VarA", varA);
    readInt("VarB", varB);
    double value = 0.0;
    if (cutoff && getStyleLowLevel({"Blanking", "Value", "Constraint", "ValueCutoff"}, value, constraint))
        *cutoff = value;
    readInt("RelOp", relOp);
    readInt("ConstraintOp2Mode", constraintOp2Mode);
}

void getValueBlanking(int* include, int* blankEntireCell, int* cellMode)
{
    auto readInt = [](const char* word, int* out) {
        LgIndex_t value = 0;
        if (out && getStyleLowLevel({"Blanking", "Value", word}, value))
            *out = static_cast<int>(value);
    };
    readInt("Include", include);
    readInt("BlankEntireCell", blankEntireCell);
    readInt("ValueBlankCellMode", cellMode);
}

void clearUseValueBlanking(const vantrex::toolbox::Set& zones)
{
    setStyleLowLevel({"FieldMap", "Effects", "UseValueBlanking"}, 0.0, 0,
                     reinterpret_cast<VexArbParam_t>(zones.getRef()), false);
}

void setDataLabelTextStyle(int font, double height, int color, bool includeBox)
{
    write({"GlobalScatter", "DataLabels", "TextShape", "Font"}, font, -1, -1);
    write({"GlobalScatter", "DataLabels", "TextShape", "SizeUnits"}, 1, -1, -1);
    write({"GlobalScatter", "DataLabels", "TextShape", "Height"}, height, -1, -1);
    write({"GlobalScatter", "DataLabels", "Color"}, color, -1, -1);
    write({"GlobalScatter", "DataLabels", "IncludeBox"}, includeBox, -1, -1);
}

void setDataLabelNumberFormat(int formatting, int precision)
{
    write({"GlobalScatter", "DataLabels", "NumFormat", "Formatting"}, formatting, -1, -1);
    if (formatting == 1)
        write({"GlobalScatter", "DataLabels", "NumFormat", "Precision"}, precision, -1, -1);
}

void setNodeLabels(bool show, VexEntIndex_t variable)
{
    setLabels("ShowNodeLabels", "NodeLabelType", "NodeLabelVar", show, variable);
}

void setCellLabels(bool show, VexEntIndex_t variable)
{
    setLabels("ShowCellLabels", "CellLabelType", "CellLabelVar", show, variable);
}

void setDataLabelIndexSkip(int skip)
{
    write({"GlobalScatter", "DataLabels", "IndexSkip"}, skip, -1, -1);
}

} // namespace vantrexzq
