#include <zqgrid/AddVariablesJob.h>

#include <zqcore/EngineLock.h>
#include <zqcore/Zones.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

namespace vantrexzq {

AddVariablesJob::AddVariablesJob(std::int32_t dataType, std::int32_t valueLocation, std::int32_t deferCreation,
                                 std::vector<std::string> names)
    : m_dataType(dataType), m_valueLocation(valueLocation), m_deferCreation(deferCreation), m_names(std::move(names))
{
}

AddVariablesJob::~AddVariablesJob() = default;

void AddVariablesJob::addName(const std::string& name)
{
    m_names.push_back(name);
}

bool AddVariablesJob::run()
{
    m_added.clear();
    // Numbers outside the engine's enumerations cannot be handed over as them.
    if (m_dataType < FieldDataType_Invalid || m_dataType > FieldDataType_Bit ||
        m_valueLocation < ValueLocation_Invalid || m_valueLocation > ValueLocation_Nodal)
        return false;
    const auto zones = static_cast<std::size_t>(std::max<VexEntIndex_t>(VexUtilDataSetGetNumZones(), 0));
    auto variables = static_cast<std::int32_t>(VexUtilDataSetGetNumVars());
    const std::vector<FieldDataType_e> types(zones, static_cast<FieldDataType_e>(m_dataType));
    const std::vector<ValueLocation_e> locations(zones, static_cast<ValueLocation_e>(m_valueLocation));
    ZQAppLock lock;
    for (const std::string& name : m_names) {
        if (!addVariable(name, types, locations, m_deferCreation == 1))
            return false;
        m_added.insert(++variables);
    }
    if (!m_added.empty()) {
        vantrex::toolbox::Set added;
        for (const std::int32_t variable : m_added)
            added.add(variable);
        VexUtilStateChanged(StateChange_VarsAdded, reinterpret_cast<VexArbParam_t>(added.getRef()));
    }
    return true;
}

std::unique_ptr<AddVariablesJob> makeAddVariablesJob(std::int32_t dataType, std::int32_t valueLocation,
                                                     std::int32_t deferCreation, std::vector<std::string> names)
{
    return std::make_unique<AddVariablesJob>(dataType, valueLocation, deferCreation, std::move(names));
}

std::unique_ptr<AddVariablesJob> makeAddVariablesJob(std::vector<std::string> names)
{
    return makeAddVariablesJob(FieldDataType_Float, ValueLocation_CellCentered, 1, std::move(names));
}

} // namespace vantrexzq
