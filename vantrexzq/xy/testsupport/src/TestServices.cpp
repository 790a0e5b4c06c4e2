#include <zqxy_testsupport/TestServices.h>

#include <zqxy_testsupport/StyleFrames.h>

#include <zqxy/XYData.h>

#include <zqcore/StyleSetters.h>

#include <zqcorebase/AxisRange.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>

#include <algorithm>

using namespace vantrexzq;

namespace xytest {

namespace {

std::string upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Reads an element's tokens up to its closing tag (the opening tag was read).
bool skipElement(XMLFile& file, const std::string& name, std::string* text = nullptr)
{
    std::string token;
    int kind = 0;
    while (file.readToken(token, kind)) {
        if (kind == XmlTextToken && text)
            *text += token;
        if (kind == XmlCloseTagToken && token == name)
            return true;
    }
    return false;
}

} // namespace

// ---- TestPlotStyle ----------------------------------------------------------------

int TestPlotStyle::option(int index) const
{
    const auto found = options.find(index);
    return found == options.end() ? 0 : found->second;
}

void TestPlotStyle::setOption(int index, int value)
{
    options[index] = value;
    calls.push_back("setOption " + std::to_string(index));
}

int TestPlotStyle::findVariable(const std::string& name) const
{
    const auto found = std::find(variables.begin(), variables.end(), name);
    return found == variables.end() ? 0 : static_cast<int>(found - variables.begin()) + 1;
}

double TestPlotStyle::variableScale(const std::string& name) const
{
    if (name == "TIME" || name == "DATE")
        return 1.0;
    const auto found = styles.find(name);
    return found == styles.end() || found->second.divisor == 0.0 ? 1.0 : found->second.divisor;
}

std::string TestPlotStyle::variableLongName(const std::string& name) const
{
    const auto found = styles.find(name);
    return found == styles.end() || found->second.longName.empty() ? name : found->second.longName;
}

XYVariableStyle TestPlotStyle::variableInfo(const std::string& name)
{
    const auto found = styles.find(upper(name));
    if (found != styles.end())
        return found->second;
    addVariable(upper(name), 0);
    return XYVariableStyle();
}

void TestPlotStyle::variableRange(const std::string& name, double& minimum, double& maximum, double& spacing, bool)
{
    const XYVariableStyle style = variableInfo(name);
    minimum = style.rangeMin;
    maximum = style.rangeMax;
    spacing = style.gridSpacing;
}

int TestPlotStyle::addVariable(const std::string& name, int)
{
    const int found = findVariable(name);
    if (found > 0)
        return found;
    variables.push_back(name);
    listsOutOfDate = true;
    return static_cast<int>(variables.size());
}

void TestPlotStyle::updateVariableLists()
{
    listsOutOfDate = false;
    calls.push_back("updateVariableLists");
}

std::string TestPlotStyle::aliasOf(int table, int entry)
{
    const auto found = aliases.find({table, entry});
    return found == aliases.end() ? std::string() : found->second;
}

int TestPlotStyle::findColorIndex(const std::string& name) const
{
    const auto found = std::find(colorNames.begin(), colorNames.end(), name);
    return found == colorNames.end() ? 0 : static_cast<int>(found - colorNames.begin()) + 1;
}

std::string TestPlotStyle::colorName(int index) const
{
    return index >= 1 && index <= colorNameCount() ? colorNames[index - 1] : std::string();
}

std::string TestPlotStyle::fontNameAt(int position) const
{
    return position >= 0 && position < fontCount() ? fontNames[position] : std::string();
}

int TestPlotStyle::fontPosition(const std::string& name) const
{
    const auto found = std::find(fontNames.begin(), fontNames.end(), name);
    return found == fontNames.end() ? -1 : static_cast<int>(found - fontNames.begin());
}

void TestPlotStyle::writeStampOptions(FileAbstract& file)
{
    writeXMLOpenTag(file, XmlStampOptions);
    writeXMLString(file, XmlVariable1, stamp[1]);
    writeXMLString(file, XmlVariable2, stamp[2]);
    writeXMLCloseTag(file, XmlStampOptions);
}

bool TestPlotStyle::readStampOptions(XMLFile& file)
{
    std::string token;
    int kind = 0;
    int element = 0;
    while (file.readToken(token, kind)) {
        if (kind == XmlOpenTagToken)
            element = xmlKeywordId(token);
        else if (kind == XmlTextToken && element == XmlVariable1)
            stamp[1] = token;
        else if (kind == XmlTextToken && element == XmlVariable2)
            stamp[2] = token;
        else if (kind == XmlCloseTagToken && token == "StampOptions")
            return file.closeElement(token);
    }
    return false;
}

bool TestPlotStyle::activateFrame(int number)
{
    return activateXYFrame(frames, number);
}

void TestPlotStyle::deleteFrame(int number)
{
    if (deleteXYFrame(frames, number))
        calls.push_back("deleteFrame " + std::to_string(number));
}

bool TestPlotStyle::activateSpecialFrame(int number)
{
    calls.push_back("special " + std::to_string(number));
    return activateFrame(1);
}

int TestPlotStyle::rebuildFrames(bool multiFrame, int)
{
    if (frames.empty())
        frames.push_back(VexUtilFrameGetUniqueID());
    int wanted = 1;
    if (multiFrame && option(OptionFrameMode) == 3)
        wanted = std::max(1, option(OptionFrameRows) * option(OptionFrameColumns));
    frames.erase(std::remove(frames.begin(), frames.end(), VexUniqueID_t(0)), frames.end());
    while (static_cast<int>(frames.size()) < wanted) {
        VexUtilFrameCreateNew(FALSE, 0, 0, 1, 1);
        frames.push_back(VexUtilFrameGetUniqueID());
    }
    calls.push_back("rebuildFrames " + std::to_string(wanted));
    return wanted;
}

void TestPlotStyle::restoreAnnotations(int kind, bool skip)
{
    calls.push_back("restoreAnnotations " + std::to_string(kind) + (skip ? " skip" : ""));
}

bool TestPlotStyle::isSavedAnnotationText(const std::string& text, int) const
{
    return text.rfind("&(AUXFRAME:ZQ_", 0) == 0;
}

void TestPlotStyle::clearLinePlot()
{
    clearLineMaps();
    calls.push_back("clearLinePlot");
}

int TestPlotStyle::lineColor(const std::string& name)
{
    return styleLineColor(name, lineColors);
}

bool TestPlotStyle::applyLineMapStyle(const std::string& name, Set_s* lineMaps, int styleIndex)
{
    VexUtilLineMapSetLine("Color", lineMaps, 0, lineColor(name));
    VexUtilLineMapSetLine("LineThickness", lineMaps, 0.4, 0);
    calls.push_back("style " + name + " " + std::to_string(styleIndex));
    return styles.count("HIDDEN:" + name) == 0;
}

void TestPlotStyle::applyXYAxisStyle(char direction, const std::array<double, 6>&, const std::array<double, 6>&)
{
    calls.push_back(std::string("axisStyle ") + direction);
}

void TestPlotStyle::setAxisRangeRounded(char direction, int axis, double minimum, double maximum, bool snap,
                                        bool date)
{
    if (minimum > maximum)
        std::swap(minimum, maximum);
    double low = minimum;
    double high = maximum;
    date ? niceDateAxisRange(low, high) : niceAxisRange(low, high, 5);
    if (snap || !(minimum < maximum)) {
        minimum = low;
        maximum = high;
    }
    setXYAxisRange(direction, axis, minimum, maximum);
    calls.push_back(std::string("rounded ") + direction + std::to_string(axis));
}

void TestPlotStyle::setAxisRangeWithSpacing(char direction, int axis, double minimum, double maximum, double, double)
{
    setXYAxisRange(direction, axis, minimum, maximum);
    calls.push_back(std::string("spacing ") + direction + std::to_string(axis));
}

void TestPlotStyle::setAxisLogRange(char direction, int axis, double, double maximum)
{
    setXYAxisCoordScale(direction, axis, 1);
    calls.push_back(std::string("log ") + direction + std::to_string(axis) + " " + std::to_string(maximum));
}

void TestPlotStyle::fitAxesAfterComparison(bool hideReference)
{
    VexUtilViewDataFit();
    calls.push_back(std::string("fitAfterComparison") + (hideReference ? " hide" : ""));
}

void TestPlotStyle::colorXAxisByVariable(const std::string& name, int axis)
{
    calls.push_back("colorX " + name + " " + std::to_string(axis));
}

void TestPlotStyle::addCompletionBarMap(const std::string& name, VexEntIndex_t variable, int axis, bool percentages,
                                        int, int)
{
    VexUtilLineMapCreate();
    vantrex::toolbox::Set map(VexUtilLineMapGetCount());
    VexUtilLineMapSetAssignment("XAxisVar", map.getRef(), 0, variable);
    VexUtilLineMapSetAssignment("YAxisVar", map.getRef(), 0, variable + 1);
    VexUtilLineMapSetAssignment("XAxis", map.getRef(), 0, axis);
    VexUtilLineMapSetActive(map.getRef(), AssignOp_PlusEquals);
    calls.push_back("bars " + name + " " + std::to_string(variable) + " X" + std::to_string(axis) +
                    (percentages ? " %" : ""));
}

// ---- TestGridView ------------------------------------------------------------------

std::optional<int> TestGridView::wellStateType(const std::string& well) const
{
    const auto found = wellStates.find(upper(well));
    if (found == wellStates.end())
        return std::nullopt;
    return found->second;
}

void TestGridView::setShowBubbles(bool on, bool redraw)
{
    calls.push_back(std::string("bubbles ") + (on ? "on" : "off") + (redraw ? " redraw" : ""));
}

void TestGridView::setShowStamps(bool on, bool redraw)
{
    calls.push_back(std::string("stamps ") + (on ? "on" : "off") + (redraw ? " redraw" : ""));
}

bool TestGridView::wellPathData(const std::string& well, WellPathGridData& data)
{
    const auto found = wellPaths.find(well);
    if (found == wellPaths.end())
        return false;
    data = found->second;
    return true;
}

// ---- TestProject -----------------------------------------------------------------------

std::optional<std::vector<SelectionMember>> TestProject::selectionSet(const std::string& name) const
{
    const auto found = sets.find(name);
    if (found == sets.end())
        return std::nullopt;
    return found->second;
}

// ---- TestMacroRecorder ----------------------------------------------------------------------

std::string TestMacroRecorder::text(const MacroValue& value)
{
    struct Visitor {
        std::string operator()(bool v) const { return v ? "YES" : "NO"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(double v) const { return std::to_string(v); }
        std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
        std::string operator()(const MacroWord& v) const { return v.word; }
        std::string operator()(const std::vector<std::string>& v) const
        {
            std::string joined = "[";
            for (std::size_t i = 0; i < v.size(); ++i)
                joined += (i ? "," : "") + v[i];
            return joined + "]";
        }
        std::string operator()(const std::vector<MacroWord>& v) const
        {
            std::string joined = "[";
            for (std::size_t i = 0; i < v.size(); ++i)
                joined += (i ? "," : "") + v[i].word;
            return joined + "]";
        }
    };
    return std::visit(Visitor(), value);
}

void TestMacroRecorder::recordCommand(const std::string& command, const std::string& attribute,
                                      const MacroValue& value)
{
    commands.push_back(command + " " + attribute + "=" + text(value));
}

void TestMacroRecorder::addParameter(const std::string& attribute, const MacroValue& value)
{
    if (!m_pending.empty())
        m_pending.back() += " " + attribute + "=" + text(value);
}

void TestMacroRecorder::flushCommands()
{
    commands.insert(commands.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

// ---- TestLayout ------------------------------------------------------------------------------

CustomPlotDefinition TestLayout::customPlot(int number) const
{
    return number >= 1 && number <= customPlotCount() ? customPlots[number - 1] : CustomPlotDefinition();
}

int TestLayout::loadCustomPlots(const std::string& path)
{
    loaded.push_back(path);
    return 0;
}

void TestLayout::buildHistoryMatch(const std::vector<XYEntity*>& entities, const std::vector<std::string>& names,
                                   const XYDataSetCompareOptions&)
{
    historyNames = names;
    historyRecords.clear();
    for (std::size_t i = 0; i < entities.size(); ++i)
        historyRecords.push_back({entities[i], static_cast<int>(i), 0});
    calls.push_back("historyMatch " + std::to_string(entities.size()));
}

void TestLayout::buildHistoryMatchForEntities(const std::vector<HistoryMatchRecord>& records,
                                              const std::vector<std::string>& names, int, int,
                                              const XYDataSetCompareOptions&)
{
    historyNames = names;
    historyRecords = records;
    calls.push_back("historyMatchEntities " + std::to_string(records.size()));
}

void TestLayout::writeHistoryMatch(FileAbstract& file)
{
    writeXMLOpenTag(file, XmlHistoryMatch);
    writeXMLString(file, XmlXVar, historyVariables[0]);
    writeXMLCloseTag(file, XmlHistoryMatch);
}

bool TestLayout::readHistoryMatch(XMLFile& file)
{
    std::string text;
    const bool ended = skipElement(file, "HistoryMatch", &text);
    if (ended)
        file.closeElement("HistoryMatch");
    historyVariables[0] = text;
    return ended;
}

void TestLayout::writeCurrentFrameAxisStyle(FileAbstract& file)
{
    double minimum = 0.0;
    double maximum = 0.0;
    VexUtilAxisGetRange('X', 1, &minimum, &maximum);
    writeXMLOpenTag(file, XmlAxisStyle);
    writeXMLDouble(file, XmlXMin, minimum, -1);
    writeXMLDouble(file, XmlXMax, maximum, -1);
    writeXMLCloseTag(file, XmlAxisStyle);
}

bool TestLayout::readAxisStyle(XMLFile& file, bool apply)
{
    std::string token;
    int kind = 0;
    int element = 0;
    double minimum = 0.0;
    double maximum = 0.0;
    while (file.readToken(token, kind)) {
        if (kind == XmlOpenTagToken)
            element = xmlKeywordId(token);
        else if (kind == XmlTextToken && element == XmlXMin)
            minimum = std::stod(token);
        else if (kind == XmlTextToken && element == XmlXMax)
            maximum = std::stod(token);
        else if (kind == XmlCloseTagToken && token == "AxisStyle") {
            if (apply)
                setXYAxisRange('X', 1, minimum, maximum);
            calls.push_back(std::string("axisStyle") + (apply ? " applied" : ""));
            return file.closeElement(token);
        }
    }
    return false;
}

} // namespace xytest
