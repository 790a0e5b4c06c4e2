#include <zqcore/Zones.h>

#include <zqcore/EngineLock.h>
#include <zqcore/EngineText.h>

#include <zqcorebase/StringUtils.h>

#include <signals/SignalConnectionCollection.h>
#include <vxtoolbox/ArgList.h>

#include <vxsdkbase/VexUtil.h>
#include <vxsdkcommon/AppLock.h>

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <sstream>

namespace vantrexzq {

using vantrex::toolbox::ArgList;
using vantrex::toolbox::Set;

bool isNullValue(double value)
{
    return std::fabs(static_cast<float>(value) - static_cast<float>(kNullValue)) < 0.05f;
}

namespace {

std::string decimal(int value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

bool setZoneText(VexEntIndex_t zone, const char* name, const std::string& text)
{
    AuxData_s* aux = VexUtilAuxDataZoneGetRef(zone);
    if (!aux)
        return false;
    return VexUtilAuxDataSetStrItem(aux, name, text.c_str()) == TRUE;
}

// The zone's text item; false when the zone has no aux data or the item is
// missing or null.
bool zoneText(VexEntIndex_t zone, const char* name, std::string& text)
{
    const AuxData_s* aux = VexUtilAuxDataZoneGetRef(zone);
    if (!aux)
        return false;
    EngineString value;
    if (VexUtilAuxDataGetStrItemByName(aux, name, value.out()) != TRUE || value.isNull())
        return false;
    text = value.str();
    return true;
}

// Calls visit with every value of the reference, read in blocks (the engine
// hands arrays out in the variable's own type).
template <typename Visit>
void forEachValue(const FieldData_s* values, Visit visit)
{
    constexpr LgIndex_t kBlock = 65536;
    const LgIndex_t count = std::max<LgIndex_t>(VexUtilDataValueGetCountByRef(values), 0);
    const FieldDataType_e type = VexUtilDataValueGetRefType(values);
    std::vector<float> floats;
    std::vector<double> doubles;
    for (LgIndex_t first = 0; first < count; first += kBlock) {
        const LgIndex_t n = std::min(kBlock, count - first);
        if (type == FieldDataType_Float) {
            floats.resize(static_cast<std::size_t>(n));
            VexUtilDataValueArrayGetByRef(values, first + 1, n, floats.data());
            for (float value : floats)
                visit(static_cast<double>(value));
        } else if (type == FieldDataType_Double) {
            doubles.resize(static_cast<std::size_t>(n));
            VexUtilDataValueArrayGetByRef(values, first + 1, n, doubles.data());
            for (double value : doubles)
                visit(value);
        } else {
            for (LgIndex_t i = 0; i < n; ++i)
                visit(VexUtilDataValueGetByRef(values, first + i + 1));
        }
    }
}

bool zoneInDataSet(VexEntIndex_t zone)
{
    return VexUtilDataSetIsAvailable() == TRUE && zone >= 1 && zone <= VexUtilDataSetGetNumZones();
}

} // namespace

void writeZoneTags(VexEntIndex_t zone, const ZoneTag& tag)
{
    ZQAppLock lock;
    if (!setZoneText(zone, "ZqZoneType", decimal(tag.zoneType)))
        return;
    setZoneText(zone, "GridNum", decimal(tag.gridNumber));
    setZoneText(zone, "GridActive", tag.inactive ? "Inactive" : "Active");
    setZoneText(zone, "DualPorosity", decimal(tag.dualPorosity));
    setZoneText(zone, "DataId", decimal(tag.dataId));
}

bool readZoneTags(VexEntIndex_t zone, int* zoneType, int* gridNumber, bool* inactive, int* dualPorosity,
                  int* dataId)
{
    ZoneTag tag;
    const bool tagged = readZoneTagRecord(zone, tag);
    if (zoneType)
        *zoneType = tag.zoneType;
    if (gridNumber)
        *gridNumber = tag.gridNumber;
    if (inactive)
        *inactive = tag.inactive;
    if (dualPorosity)
        *dualPorosity = tag.dualPorosity;
    if (dataId)
        *dataId = tag.dataId;
    return tagged;
}

bool readZoneTagRecord(VexEntIndex_t zone, ZoneTag& tag)
{
    ZQAppLock lock;
    tag = ZoneTag();
    std::string text;
    if (!zoneText(zone, "ZqZoneType", text))
        return false;
    tag.zoneType = std::atoi(text.c_str());
    if (zoneText(zone, "GridNum", text))
        tag.gridNumber = std::atoi(text.c_str());
    if (zoneText(zone, "GridActive", text))
        tag.inactive = text == "Inactive";
    if (zoneText(zone, "DualPorosity", text))
        tag.dualPorosity = std::atoi(text.c_str());
    if (zoneText(zone, "DataId", text))
        tag.dataId = std::atoi(text.c_str());
    return true;
}

int readZoneTypeTag(VexEntIndex_t zone, int* dualPorosity, int* dataId)
{
    ZQAppLock lock;
    int zoneType = 0;
    readZoneTags(zone, &zoneType, nullptr, nullptr, dualPorosity, dataId);
    return zoneType;
}

bool setZoneAuxText(VexEntIndex_t zone, const std::string& name, const std::string& text)
{
    return setZoneText(zone, name.c_str(), text);
}

bool setZoneGridActiveTag(VexEntIndex_t zone, const std::string& text)
{
    return setZoneText(zone, "GridActive", text);
}

bool getZoneAuxText(VexEntIndex_t zone, const std::string& name, std::string& result)
{
    result.clear();
    return zoneText(zone, name.c_str(), result);
}

VexEntIndex_t findZoneByName(const std::string& name)
{
    if (VexUtilDataSetIsAvailable() != TRUE)
        return 0;
    const VexEntIndex_t zones = VexUtilDataSetGetNumZones();
    for (VexEntIndex_t zone = 1; zone <= zones; ++zone) {
        EngineString zoneName;
        if (VexUtilZoneGetName(zone, zoneName.out()) == TRUE && !zoneName.isNull() && zoneName.str() == name)
            return zone;
    }
    return 0;
}

bool isVolumeZone(VexEntIndex_t zone)
{
    if (!zoneInDataSet(zone))
        return false;
    const ZoneType_e type = VexUtilZoneGetType(zone);
    return type == ZoneType_FETetra || type == ZoneType_FEBrick || type == ZoneType_FEPolyhedron;
}

bool isSurfaceZone(VexEntIndex_t zone)
{
    if (!zoneInDataSet(zone))
        return false;
    const ZoneType_e type = VexUtilZoneGetType(zone);
    return type == ZoneType_FETriangle || type == ZoneType_FEQuad || type == ZoneType_FEPolygon;
}

bool isNonLineFEZone(VexEntIndex_t zone)
{
    if (!zoneInDataSet(zone))
        return false;
    return VexUtilZoneIsFiniteElement(zone) == TRUE && VexUtilZoneGetType(zone) != ZoneType_FELineSeg;
}

std::string variableName(VexEntIndex_t variable)
{
    EngineString name;
    if (VexUtilVarGetName(variable, name.out()) != TRUE)
        return std::string();
    return name.str();
}

std::string zoneName(VexEntIndex_t zone)
{
    EngineString name;
    if (VexUtilZoneGetName(zone, name.out()) != TRUE)
        return std::string();
    return name.str();
}

std::vector<std::string> variableNames()
{
    std::vector<std::string> names;
    const VexEntIndex_t count = VexUtilDataSetGetNumVars();
    for (VexEntIndex_t variable = 1; variable <= count; ++variable)
        names.push_back(variableName(variable));
    return names;
}

std::string upperCaseYAxisVariableName()
{
    VexEntIndex_t xVar = 0;
    VexEntIndex_t yVar = 0;
    VexEntIndex_t zVar = 0;
    VexUtilAxisGetVarAssignments(&xVar, &yVar, &zVar);
    if (yVar == 0)
        return std::string();
    return toUpperCopy(variableName(yVar));
}

bool variableExists(const std::string& name)
{
    return VexUtilVarGetNumByName(name.c_str()) > 0;
}

bool isValidVariableNumber(VexEntIndex_t variable)
{
    return VexUtilDataSetIsAvailable() == TRUE && variable >= 1 && variable <= VexUtilDataSetGetNumVars();
}

bool addVariable(const std::string& name, const std::vector<FieldDataType_e>& dataTypes,
                 const std::vector<ValueLocation_e>& locations, bool deferCreation)
{
    static_assert(sizeof(FieldDataType_e) == sizeof(int32_t) && sizeof(ValueLocation_e) == sizeof(int32_t),
                  "the engine reads these arrays as 32-bit integers");
    // The engine reads one entry per zone from each array given.
    const std::size_t zones = static_cast<std::size_t>(std::max<VexEntIndex_t>(VexUtilDataSetGetNumZones(), 0));
    if ((!dataTypes.empty() && dataTypes.size() < zones) || (!locations.empty() && locations.size() < zones))
        return false;
    const std::string trimmed = boost::algorithm::trim_copy(name);
    ArgList list;
    list.appendString("Name", trimmed);
    if (!dataTypes.empty())
        list.appendArgArray("VarDataType", dataTypes.data());
    if (!locations.empty())
        list.appendArgArray("ValueLocation", locations.data());
    list.appendInt("DeferVarCreation", deferCreation ? 1 : 0);
    return VexUtilDataSetAddVarX(list.getRef()) == 1;
}

bool readFirstZoneFloatValues(int, std::vector<std::string>& names, std::vector<std::vector<float>>& arrays)
{
    ZQAppLock lock;
    vantrex::sdk::WaitState wait;
    try {
        names = variableNames();
        const VexEntIndex_t count = VexUtilDataSetGetNumVars();
        for (VexEntIndex_t variable = 1; variable <= count; ++variable) {
            const FieldData_s* values = VexUtilDataValueGetReadableNativeRef(1, variable);
            const LgIndex_t valueCount = VexUtilDataValueGetCountByRef(values);
            if (VexUtilDataValueGetRefType(values) != FieldDataType_Float)
                return false;
            std::vector<float> array(static_cast<std::size_t>(std::max<LgIndex_t>(valueCount, 0)));
            if (!array.empty())
                VexUtilDataValueArrayGetByRef(values, 1, valueCount, array.data());
            arrays.push_back(std::move(array));
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool getValueRangeSkippingNull(const FieldData_s* values, double* minimum, double* maximum)
{
    double low = 0.0;
    double high = 0.0;
    VexUtilDataValueGetMinMaxByRef(values, &low, &high);
    if (isNullValue(low)) {
        low = 9.99e99;
        high = -9.99e99;
        forEachValue(values, [&low, &high](double value) {
            if (isNullValue(value))
                return;
            if (value < low)
                low = value;
            if (value > high)
                high = value;
        });
    }
    if (minimum)
        *minimum = low;
    if (maximum)
        *maximum = high;
    return high >= low;
}

void notifyVariablesAltered(const Set& zones, const Set& variables)
{
    ArgList list;
    list.appendInt("StateChange", StateChange_VarsAltered);
    if (!zones.isEmpty())
        list.appendArbParam("ZoneList", reinterpret_cast<VexArbParam_t>(zones.getRef()));
    list.appendArbParam("VarList", reinterpret_cast<VexArbParam_t>(variables.getRef()));
    VexUtilStateChangedX(list.getRef());
}

void notifyZoneVariablesAltered(VexEntIndex_t zone, const Set& variables)
{
    notifyVariablesAltered(Set(zone), variables);
}

void notifyZoneVariableAltered(VexEntIndex_t zone, VexEntIndex_t variable)
{
    notifyVariablesAltered(Set(zone), Set(variable));
}

VariableSelectionCache::VariableSelectionCache(VariableProperty& property) : m_properties{&property}
{
    connect();
}

VariableSelectionCache::VariableSelectionCache(VariableProperty& first, VariableProperty& second)
    : m_properties{&first, &second}
{
    connect();
}

VariableSelectionCache::~VariableSelectionCache() = default;

void VariableSelectionCache::connect()
{
    m_connections = std::make_unique<SignalConnectionCollection>();
    for (VariableProperty* property : m_properties)
        m_connections->add(property->connectSignalValueChanged(&VariableSelectionCache::onVariableSelected, this));
}

void VariableSelectionCache::onVariableSelected(const int& variable)
{
    if (VexUtilVarIsEnabled(variable) == TRUE) {
        EngineString name;
        if (VexUtilVarGetName(variable, name.out()) == TRUE && !name.isNull())
            m_name = name.str();
    }
    selectVariable(variable);
}

void VariableSelectionCache::selectVariable(int variable)
{
    m_connections.reset();
    for (VariableProperty* property : m_properties)
        property->setValue(variable);
    connect();
}

void VariableSelectionCache::refresh()
{
    selectVariable(VexUtilVarGetNumByName(m_name.c_str()));
}

} // namespace vantrexzq
