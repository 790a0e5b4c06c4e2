// The side plots of a grid plot drawn from the active XY data store.
#include <zqxy/XYLinkedPlots.h>

#include <zqxy/Field.h>
#include <zqxy/WellPathPlot.h>
#include <zqxy/XYData.h>

namespace vantrexzq {

bool XYLinkedPlots::hasActiveDataStore() const
{
    return m_data.getActiveDataSet() != nullptr;
}

std::string XYLinkedPlots::quickEntityName() const
{
    const Field* store = m_data.getActiveDataSet();
    return store ? store->getQuickEntityName() : std::string();
}

void XYLinkedPlots::setQuickEntityName(const std::string& name)
{
    if (Field* store = m_data.getActiveDataSet())
        store->setQuickEntityName(name);
}

void XYLinkedPlots::drawQuickRftPlot()
{
    if (Field* store = m_data.getActiveDataSet())
        store->plotQuickRft();
}

void XYLinkedPlots::drawQuickXYPlot()
{
    if (Field* store = m_data.getActiveDataSet())
        store->plotQuickEntity();
}

void XYLinkedPlots::drawWellPathPlot(const std::string& well)
{
    if (const Field* store = m_data.getActiveDataSet())
        plotWellPath(well, store->getWellPathPlotType());
}

} // namespace vantrexzq
