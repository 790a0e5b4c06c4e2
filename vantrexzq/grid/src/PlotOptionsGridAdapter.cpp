#include <zqgrid/PlotOptionsGridAdapter.h>

#include <zqgrid/GridControllerInterface.h>
#include <zqgrid/OpGrid.h>

#include <zqplotoptions/PlotOptionsXY.h>

namespace vantrexzq {

PlotOptionsGridAdapter::PlotOptionsGridAdapter(PlotOptionsXY& options, GridControllerInterface* controller)
    : m_options(options), m_controller(controller)
{
}

PlotOptionsGridAdapter::~PlotOptionsGridAdapter() = default;

void PlotOptionsGridAdapter::selectPlotFrame(int index)
{
    m_options.selectPlotFrame(index);
}

void PlotOptionsGridAdapter::activateMainFrame()
{
    m_options.activateMainFrame();
}

int PlotOptionsGridAdapter::getCurrentFrameIndex() const
{
    return m_options.getCurrentFrameIndex();
}

bool PlotOptionsGridAdapter::isMultiFrame() const
{
    if (m_options.getOption(OptionLinkInsideView) > 0)
        return true;
    if (!m_controller)
        return false;
    if (m_controller->getDeltaSettings().compareOn)
        return true;
    const OpGrid* active = m_controller->getActiveGrid();
    return active && active->getPorosityMask() == 3;
}

void PlotOptionsGridAdapter::centre2DAxisRange(char axis, double minimum, double maximum)
{
    m_options.centre2DAxisRange(axis, minimum, maximum);
}

bool PlotOptionsGridAdapter::useTimeLabels() const
{
    return m_options.getOption(OptionMiscVariable) != 0;
}

int PlotOptionsGridAdapter::getWellSymbolMode() const
{
    return m_options.getOption(OptionWellLabelOffsetType);
}

int PlotOptionsGridAdapter::getWellSymbolModeLimit() const
{
    return PlotOptionsXY::kOffsetKindCount;
}

int PlotOptionsGridAdapter::getWellSymbolOffset() const
{
    return m_options.getOption(OptionWellLabelOffset);
}

int PlotOptionsGridAdapter::findVariable(const std::string& name) const
{
    return m_options.findVariable(name, true);
}

int PlotOptionsGridAdapter::getVariableRangeMode(int index) const
{
    const VarRangeStyleItem* entry = index > 0 ? m_options.getVarRangeStyle().at(index) : nullptr;
    return entry ? entry->getRangeType() : 0;
}

void PlotOptionsGridAdapter::getVariableUserRange(int index, double& minimum, double& maximum) const
{
    if (const VarRangeStyleItem* entry = index > 0 ? m_options.getVarRangeStyle().at(index) : nullptr) {
        minimum = entry->getMin();
        maximum = entry->getMax();
    }
}

std::string PlotOptionsGridAdapter::getVariableAlias(int list, int index) const
{
    switch (list) {
    case AliasShortName:
        return m_options.getVariableShortName(index);
    case AliasLongName:
        return m_options.getVariableLongName(index);
    default:
        return list > AliasLongName && list < AliasCount ? m_options.getVariableAlias(index, list - 1)
                                                          : std::string();
    }
}

void PlotOptionsGridAdapter::getFixedContourRange(double& minimum, double& maximum) const
{
    minimum = m_options.fixedContourMin;
    maximum = m_options.fixedContourMax;
}

int PlotOptionsGridAdapter::setContourLevels(int group, const std::string& name, bool isSaturation,
                                             bool globalRange, bool fixed, double& minimum, double& maximum)
{
    const bool combined = m_controller && m_controller->getPorosityDisplay() == 4;
    return m_options.setContourLevels(group, name, isSaturation, globalRange, fixed, minimum, maximum, combined);
}

void PlotOptionsGridAdapter::setContourGroupStyle(int group, const std::string& name, bool waterSaturation,
                                                  int levelCount, bool final)
{
    m_options.setContourGroupStyle(group, name, waterSaturation, levelCount, final);
}

} // namespace vantrexzq
