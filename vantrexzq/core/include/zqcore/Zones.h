#pragma once
// Zones and variables of the current frame's data set: the zone tags kept in
// each zone's auxiliary data, other zone aux texts, look-ups, adding a
// variable, value arrays and ranges, change notices, and the cache that
// keeps several variable-choosing properties on one variable. Zones and
// variables count from 1. The zone-tag operations and
// readFirstZoneFloatValues take their own engine lock; for the others the
// caller holds it. Main thread.

#include <zqcore/zqcore_export.h>

#include <property/PropertyAbstract.h>
#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexTypes.h>

#include <memory>
#include <string>
#include <vector>

class SignalConnectionCollection;

namespace vantrexzq {

// The null value of engine data; a value within 0.05 of it (in single
// precision) counts as null.
constexpr double kNullValue = -999999.0;
ZQCORE_EXPORT bool isNullValue(double value);

// What the grid code records about a zone it made. The defaults are those
// of an untagged zone.
struct ZoneTag {
    int zoneType = 0;
    int gridNumber = 0;
    bool inactive = false;
    int dualPorosity = 1;
    int dataId = 0;
};

// Stored as the texts "ZqZoneType", "GridNum", "GridActive" ("Inactive" or
// "Active"), "DualPorosity" and "DataId"; "ZqZoneType" marks a tagged zone.
ZQCORE_EXPORT void writeZoneTags(VexEntIndex_t zone, const ZoneTag& tag);
// False (outputs at their defaults) for an untagged zone.
ZQCORE_EXPORT bool readZoneTags(VexEntIndex_t zone, int* zoneType, int* gridNumber, bool* inactive,
                                int* dualPorosity, int* dataId);
ZQCORE_EXPORT bool readZoneTagRecord(VexEntIndex_t zone, ZoneTag& tag);
// The zone type (0 when untagged).
ZQCORE_EXPORT int readZoneTypeTag(VexEntIndex_t zone, int* dualPorosity, int* dataId);

ZQCORE_EXPORT bool setZoneAuxText(VexEntIndex_t zone, const std::string& name, const std::string& text);
ZQCORE_EXPORT bool setZoneGridActiveTag(VexEntIndex_t zone, const std::string& text);
// The result is emptied first; false when the zone has no such text.
ZQCORE_EXPORT bool getZoneAuxText(VexEntIndex_t zone, const std::string& name, std::string& result);

// The first zone of exactly that name; 0 when none.
ZQCORE_EXPORT VexEntIndex_t findZoneByName(const std::string& name);
// Engine zone types 3, 4, 7; 1, 2, 6; finite element but not 5. False
// without a data set or for a zone number beyond the zones.
ZQCORE_EXPORT bool isVolumeZone(VexEntIndex_t zone);
ZQCORE_EXPORT bool isSurfaceZone(VexEntIndex_t zone);
ZQCORE_EXPORT bool isNonLineFEZone(VexEntIndex_t zone);

ZQCORE_EXPORT std::string variableName(VexEntIndex_t variable);
ZQCORE_EXPORT std::string zoneName(VexEntIndex_t zone);
ZQCORE_EXPORT std::vector<std::string> variableNames();
// The name of the variable on the Y axis, upper-cased; empty when none.
ZQCORE_EXPORT std::string upperCaseYAxisVariableName();
ZQCORE_EXPORT bool variableExists(const std::string& name);
ZQCORE_EXPORT bool isValidVariableNumber(VexEntIndex_t variable);

// Adds a variable (name trimmed) with a data type and value location per
// zone (an empty list leaves the engine's default; a shorter list than the
// zones answers false); true when the engine made it.
ZQCORE_EXPORT bool addVariable(const std::string& name, const std::vector<FieldDataType_e>& dataTypes,
                               const std::vector<ValueLocation_e>& locations, bool deferCreation);
// The names of all variables and the values of zone 1 of each; false at the
// first variable that is not single precision (values read so far stay).
ZQCORE_EXPORT bool readFirstZoneFloatValues(int unused, std::vector<std::string>& names,
                                            std::vector<std::vector<float>>& arrays);
// The range of the values, leaving out null values; false when every value
// is null.
ZQCORE_EXPORT bool getValueRangeSkippingNull(const FieldData_s* values, double* minimum, double* maximum);

// Tells the engine that the variables of the zones changed (state change 0).
ZQCORE_EXPORT void notifyVariablesAltered(const vantrex::toolbox::Set& zones,
                                          const vantrex::toolbox::Set& variables);
ZQCORE_EXPORT void notifyZoneVariablesAltered(VexEntIndex_t zone, const vantrex::toolbox::Set& variables);
ZQCORE_EXPORT void notifyZoneVariableAltered(VexEntIndex_t zone, VexEntIndex_t variable);

// Keeps one or two properties holding engine variable numbers on the same
// variable, and remembers its name so that refresh finds it again after the
// data set changed. Changes made here never call back into the cache.
class ZQCORE_EXPORT VariableSelectionCache {
public:
    using VariableProperty = vantrex::PropertyAbstract<int>;

    explicit VariableSelectionCache(VariableProperty& property);
    VariableSelectionCache(VariableProperty& first, VariableProperty& second);
    ~VariableSelectionCache();

    VariableSelectionCache(const VariableSelectionCache&) = delete;
    VariableSelectionCache& operator=(const VariableSelectionCache&) = delete;

    // A property chose the variable: remember its name and set the others.
    void onVariableSelected(const int& variable);
    void selectVariable(int variable);
    // Selects the remembered variable again by name (0 when it is gone).
    void refresh();

    const std::string& rememberedName() const { return m_name; }

private:
    void connect();

    std::vector<VariableProperty*> m_properties;
    std::string m_name;
    std::unique_ptr<SignalConnectionCollection> m_connections;
};

} // namespace vantrexzq
