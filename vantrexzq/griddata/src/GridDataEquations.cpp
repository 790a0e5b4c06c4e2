// Grid equations evaluated through the engine's data alteration, and the
// engine variables their new targets need.
#include <zqgriddata/GridData.h>

#include <zqdatacore/EquationAlteration.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Services.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <vector>

namespace vantrexzq {

bool GridData::evaluateEquation(const std::string& equation, const vantrex::toolbox::Set& zones, int)
{
    if (equation.find('=') == std::string::npos)
        return false;
    ZQAppLock lock;
    const EquationRecord record(equation);
    int code = 0;
    // An empty set leaves the zones to the engine, which then alters all.
    if (record.alterData(zones.isEmpty() ? nullptr : zones.getRef(), true, false, 0, &code, nullptr))
        return true;
    // A refused grid-name prefix has been shown already.
    if (code != EquationRecord::kNotSent)
        reportRefusedEquation(equation);
    return false;
}

void GridData::addEquationVariables(const std::vector<std::string>& names)
{
    ZQAppLock lock;
    if (names.empty() || VexUtilDataSetIsAvailable() != TRUE)
        return;
    const std::size_t zoneCount = static_cast<std::size_t>(std::max<VexEntIndex_t>(VexUtilDataSetGetNumZones(), 0));
    const std::vector<FieldDataType_e> types(zoneCount, FieldDataType_Float);
    // Cell-centred like the grid's own variables: one result per cell.
    const std::vector<ValueLocation_e> locations(zoneCount, ValueLocation_CellCentered);
    for (const std::string& name : names)
        addVariable(name, types, locations, false);
}

void GridData::deleteVariablesByName(const std::vector<std::string>& names)
{
    ZQAppLock lock;
    vantrex::toolbox::Set variables;
    for (const std::string& name : names)
        if (const VexEntIndex_t number = VexUtilVarGetNumByName(name.c_str()))
            variables.add(number);
    if (!variables.isEmpty())
        VexUtilDataSetDeleteVar(variables.getRef());
}

void GridData::recordEquations()
{
    MacroEngineInterface* macro = Service<MacroEngineInterface>::find();
    if (!macro)
        return;
    for (const EquationRecord* record : getEquations())
        macro->recordCommand("GRIDEQUATIONS", "EQUATION", record->text);
}

} // namespace vantrexzq
