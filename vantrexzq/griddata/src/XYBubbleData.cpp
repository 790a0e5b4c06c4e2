#include <zqgriddata/XYBubbleData.h>

#include <zqxy/Collection.h>
#include <zqxy/Field.h>
#include <zqxy/OriginKinds.h>
#include <zqxy/XYData.h>
#include <zqxy/XYEntity.h>

namespace vantrexzq {

int XYBubbleData::Wells::findVariable(const std::string& name) const
{
    return collection ? collection->findVariable(name) : -1;
}

int XYBubbleData::Wells::findVariableOrAlias(const std::string& name) const
{
    return collection ? collection->findVariableOrAlias(name) : -1;
}

bool XYBubbleData::Wells::hasEntity(const std::string& name) const
{
    return collection && collection->findEntity(name) != nullptr;
}

double XYBubbleData::Wells::getValueAt(const std::string& entity, int variable, int timeVariable,
                                       double time) const
{
    const XYEntity* found = collection ? collection->findEntity(entity) : nullptr;
    if (!found || variable < 0 || timeVariable < 0)
        return 0.0;
    int cursor = 0;
    return found->lookupValue(variable, timeVariable, time, false, cursor);
}

const BubbleFieldInterface* XYBubbleData::Store::view(const Field* field)
{
    m_field = field;
    m_wells.collection = field ? field->findCollection(OriginWells) : nullptr;
    return field ? this : nullptr;
}

const BubbleWellsInterface* XYBubbleData::Store::getWells() const
{
    return m_wells.collection ? &m_wells : nullptr;
}

int XYBubbleData::Store::getWedgeVariable(int wedge) const
{
    return m_field ? m_field->getBubbleVariable(wedge) : 0;
}

double XYBubbleData::Store::getWedgeMultiplier(int wedge) const
{
    return m_field ? m_field->getBubbleScale(wedge) : 1.0;
}

std::string XYBubbleData::Store::getWedgeVariableName(int wedge) const
{
    return m_field ? m_field->getBubbleVariableName(wedge) : std::string();
}

double XYBubbleData::Store::getDeltaMaximum() const
{
    return m_field ? m_field->getDeltaMax() : 100.0;
}

void XYBubbleData::Store::computeBubbleMaxima(double& production, double& injection) const
{
    production = injection = 0.0;
    if (m_field)
        m_field->updateBubbleSizing(production, injection);
}

const BubbleFieldInterface* XYBubbleData::getBubbleField() const
{
    return m_bubbles.view(m_data.getActiveDataSet());
}

bool XYBubbleData::isDeltaBubbles() const
{
    return m_data.getShowDelta();
}

bool XYBubbleData::isNormalisedDelta() const
{
    return m_data.getNormalizeDelta();
}

const BubbleFieldInterface* XYBubbleData::getDeltaReference() const
{
    return m_reference.view(m_data.getDataSetAt(m_data.getDeltaReferenceIndex()));
}

} // namespace vantrexzq
