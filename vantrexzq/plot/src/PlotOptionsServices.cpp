#include <zqplot/PlotOptionsServices.h>

#include <zqplotoptions/PlotOptionsXY.h>
#include <zqplotoptions/XmlValueNames.h>

#include <zqcore/Services.h>

namespace vantrexzq {

namespace {

// Colour names of the style dialogs: the table without extras.
constexpr int kColorNames = 0;
// The fonts of the project files ("HELVETICA" .. "COURIERBOLD").
constexpr int kProjectFontCount = 11;

} // namespace

PlotOptionsServices::PlotOptionsServices(PlotOptionsXY& options) : m_options(options) {}

PlotOptionsServices::~PlotOptionsServices() = default;

// ---- options ----

int PlotOptionsServices::option(int index) const
{
    return m_options.getOption(index);
}

void PlotOptionsServices::setOption(int index, int value)
{
    m_options.setOption(index, value);
}

void PlotOptionsServices::storeOption(int index, int value)
{
    m_options.storeOption(index, value);
}

void PlotOptionsServices::markChanged(int flag)
{
    m_options.markChanged(static_cast<unsigned>(flag));
}

void PlotOptionsServices::setDataSetTitle(const std::string& text)
{
    m_options.setDataSetTitle(text);
}

int PlotOptionsServices::quickXYPreference() const
{
    return m_options.stampOptions().getQuickXY();
}

// ---- variable table ----

int PlotOptionsServices::findVariable(const std::string& name) const
{
    return m_options.findVariable(name, false);
}

int PlotOptionsServices::variableSetting(int entry, int styleSet) const
{
    return entry > 0 ? m_options.lineColorCode(entry, styleSet) : 0;
}

double PlotOptionsServices::variableScale(const std::string& name) const
{
    return m_options.unitMultiplierOf(name);
}

std::string PlotOptionsServices::variableLongName(const std::string& name) const
{
    return m_options.getVariableLongName(name);
}

XYVariableStyle PlotOptionsServices::variableInfo(const std::string& name)
{
    if (m_options.findVariable(name, true) == 0)
        m_options.addVariable(name, 0);
    XYVariableStyle style;
    const VarRangeStyleItem* item = m_options.getVariableInfo(name);
    if (!item)
        return style;
    style.divisor = item->getScale();
    style.rangeMode = item->getRangeType();
    style.rangeMin = item->getMin();
    style.rangeMax = item->getMax();
    style.gridSpacing = item->getSpacing();
    style.minorTicks = item->getNumTicks();
    style.reversed = item->getReverseAxis();
    const std::string longName = m_options.getVariableLongName(name);
    style.longName = longName == name ? std::string() : longName;
    return style;
}

void PlotOptionsServices::variableRange(const std::string& name, double& minimum, double& maximum, double& spacing,
                                        bool convertDates)
{
    m_options.getVariableRange(name, minimum, maximum, spacing, convertDates);
}

int PlotOptionsServices::addVariable(const std::string& name, int flag)
{
    return m_options.addVariable(name, flag);
}

bool PlotOptionsServices::variableListsOutOfDate() const
{
    return !m_options.areVariableListsUpToDate();
}

void PlotOptionsServices::updateVariableLists()
{
    m_options.updateVariableLists();
}

std::string PlotOptionsServices::aliasOf(int table, int entry)
{
    return m_options.getVariableAliasInList(table, entry);
}

// ---- colours and fonts ----

int PlotOptionsServices::findColorIndex(const std::string& name) const
{
    return m_options.findColorIndex(kColorNames, name);
}

int PlotOptionsServices::colorNameCount() const
{
    return colorIndexCount(kColorNames);
}

std::string PlotOptionsServices::colorName(int index) const
{
    return colorDisplayName(kColorNames, index);
}

int PlotOptionsServices::fontCount() const
{
    return kProjectFontCount;
}

std::string PlotOptionsServices::fontNameAt(int position) const
{
    return position >= 0 && position < kProjectFontCount ? xmlValueName(XmlValueTable::Font, position)
                                                         : std::string();
}

int PlotOptionsServices::fontPosition(const std::string& name) const
{
    for (int position = 0; position < kProjectFontCount; ++position)
        if (xmlValueName(XmlValueTable::Font, position) == name)
            return position;
    return -1;
}

// ---- stamp options ----

std::string PlotOptionsServices::stampVariable(int number) const
{
    const StampPlotPropertyCollection& stamps = m_options.stampOptions();
    return number == 1 ? stamps.getVariable1() : number == 2 ? stamps.getVariable2() : std::string();
}

void PlotOptionsServices::setStampVariable(int number, const std::string& name)
{
    if (number == 1)
        m_options.stampOptions().setVariable1(name);
    else if (number == 2)
        m_options.stampOptions().setVariable2(name);
}

void PlotOptionsServices::writeStampOptions(FileAbstract& file)
{
    m_options.stampOptions().writeXML(file);
}

bool PlotOptionsServices::readStampOptions(XMLFile& file)
{
    return m_options.stampOptions().readXML(file);
}

// ---- frames, titles and annotations ----

bool PlotOptionsServices::activateFrame(int number)
{
    return m_options.activateFrame(number);
}

void PlotOptionsServices::deleteFrame(int number)
{
    m_options.deleteFrame(number);
}

bool PlotOptionsServices::activateSpecialFrame(int number)
{
    return m_options.activateFrameOfKind(number);
}

int PlotOptionsServices::rebuildFrames(bool multiFrame, int flags)
{
    return m_options.rebuildFrames(multiFrame, flags);
}

int PlotOptionsServices::xyFrameCount() const
{
    return m_options.getXYFrameCount();
}

VexUniqueID_t PlotOptionsServices::xyFrameId(int position) const
{
    return m_options.getXYFrameId(position);
}

void PlotOptionsServices::forgetXYFrame(int position)
{
    m_options.forgetXYFrame(position);
}

void PlotOptionsServices::setCurrentPageIndex(int index)
{
    m_options.setPageNumber(index + 1);
}

void PlotOptionsServices::setTitleText(int slot, const std::string& text)
{
    m_options.setTitleText(slot, text);
}

void PlotOptionsServices::setTitleAuxData(int slot)
{
    m_options.setTitleAuxData(slot);
}

void PlotOptionsServices::updateTitleAuxData(bool notify)
{
    m_options.updateTitleAuxData(notify);
}

void PlotOptionsServices::updateGridFrameTitleAuxData()
{
    m_options.updateGridFrameTitleAuxData();
}

void PlotOptionsServices::restoreAnnotations(int frameKind, bool skipGenerated)
{
    m_options.restoreAnnotations(frameKind, skipGenerated);
}

bool PlotOptionsServices::isSavedAnnotationText(const std::string& text, int frameKind) const
{
    return m_options.isSavedText(text, frameKind);
}

bool PlotOptionsServices::isSavedAnnotationGeometry(VexGeomID_t geometry, int frameKind) const
{
    return m_options.isSavedGeom(geometry, frameKind);
}

// ---- line maps and axes ----

void PlotOptionsServices::clearLinePlot()
{
    m_options.clearLinePlot();
}

bool PlotOptionsServices::applyLineMapStyle(const std::string& name, Set_s* lineMaps, int styleIndex)
{
    return m_options.applyLineMapStyle(name, lineMaps, styleIndex);
}

void PlotOptionsServices::applyXYGridAreaStyle()
{
    m_options.applyXYGridAreaStyle();
}

void PlotOptionsServices::applyLineSymbolLayers(bool)
{
    m_options.applyLineSymbolLayers(0);
}

void PlotOptionsServices::applyXYAxisStyle(char direction, const std::array<double, 6>& minima,
                                           const std::array<double, 6>& maxima)
{
    m_options.applyXYAxisStyle(direction, minima.data(), maxima.data());
}

void PlotOptionsServices::setAxisRangeRounded(char direction, int axis, double minimum, double maximum, bool snap,
                                              bool date)
{
    m_options.setXYAxisNiceRange(direction, axis, minimum, maximum, snap, date);
}

void PlotOptionsServices::setAxisRangeWithSpacing(char direction, int axis, double minimum, double maximum,
                                                  double spacing, double anchor)
{
    m_options.setXYAxisRangeWithSpacing(direction, axis, minimum, maximum, spacing, anchor);
}

void PlotOptionsServices::setAxisLogRange(char direction, int axis, double minimum, double maximum)
{
    m_options.setXYAxisLogRange(direction, axis, minimum, maximum);
}

void PlotOptionsServices::fitAxesAfterComparison(bool hideReference)
{
    m_options.fitXYAxes(hideReference);
}

void PlotOptionsServices::colorXAxisByVariable(const std::string& name, int axis)
{
    m_options.colorXYAxisByVariable(name, axis);
}

void PlotOptionsServices::addCompletionBarMap(const std::string& name, VexEntIndex_t variable, int axis,
                                              bool percentages, int completions, int plottedVariables)
{
    m_options.addProfileBarChart(name, variable, axis, percentages, completions, plottedVariables);
}

// ---- page layouts ----

bool PlotOptionsServices::newPageLayout(int frameCount)
{
    m_options.createFrames(frameCount);
    return m_options.getFrameCount() > 0 || frameCount <= 0;
}

int PlotOptionsServices::addXYFrame()
{
    return m_options.addFrame();
}

int PlotOptionsServices::currentFrameIndex() const
{
    return m_options.getCurrentFrameIndex();
}

void PlotOptionsServices::layoutBest(int count)
{
    int rows = 1;
    int columns = 1;
    m_options.frameGridShape(count, rows, columns);
    m_options.arrangeFrames(rows, columns, 0);
}

void PlotOptionsServices::layoutGrid(int rows, int columns)
{
    m_options.arrangeFrames(rows, columns, 0);
}

int PlotOptionsServices::createFrameLayout(int count, int mode, double fraction, bool flag, int flags)
{
    m_options.createPlotFrames(count, flag, fraction, mode, flags);
    return m_options.getFrameCount();
}

void PlotOptionsServices::applyLineLegendStyle()
{
    m_options.applyLineLegend();
}

std::string PlotOptionsServices::variableLabel(const std::string& name)
{
    const VarRangeStyleItem* item = m_options.getVariableInfo(name);
    return item && item->getHasText() ? item->getText() : std::string();
}

void PlotOptionsServices::applyLegendStyles(bool)
{
    m_options.applyContourLegends();
}

bool PlotOptionsServices::setContourGroupStyle(int group, const std::string& variable, bool reverseDefault,
                                               int labelSkip, bool showHeader)
{
    return m_options.setContourGroupStyle(group, variable, reverseDefault, labelSkip, showHeader);
}

void PlotOptionsServices::applyFieldAxisStyle(bool threeD)
{
    if (threeD) {
        m_options.apply3DAxesStyle();
        m_options.applyOrientationAxis();
    } else {
        m_options.apply2DGridAxesStyle();
    }
}

// ---- registration ----

PlotStyleRegistration::PlotStyleRegistration(PlotOptionsXY& options) : m_services(options)
{
    Service<XYPlotStyleInterface>::setInstance(&m_services);
    Service<PlotLayoutStyleInterface>::setInstance(&m_services);
    Service<PlotOptionsInterface>::setInstance(&options);
    Service<PlotFrameModesInterface>::setInstance(&options);
}

PlotStyleRegistration::~PlotStyleRegistration()
{
    Service<PlotFrameModesInterface>::setInstance(nullptr);
    Service<PlotOptionsInterface>::setInstance(nullptr);
    Service<PlotLayoutStyleInterface>::setInstance(nullptr);
    Service<XYPlotStyleInterface>::setInstance(nullptr);
}

} // namespace vantrexzq
