// Curves of an entity of a compared store, or their differences from the
// active store's entity, added to the current frame.
#include <zqxy/Field.h>

#include <zqxy/XYData.h>

#include "PlotSupport.h"

#include <zqdatacore/ValueDifference.h>

#include <zqcore/EngineLock.h>

#include <vxsdkbase/VexUtil.h>
#include <vxtoolbox/Set.h>

#include <cmath>

namespace vantrexzq {

namespace {

// Line maps of the difference zone, copied from the active plot's maps.
void addDifferenceLineMaps(const std::vector<int>& indices, const std::vector<std::string>& names,
                           const std::string& legend, VexEntIndex_t zone, int styleSet, bool delta, bool named)
{
    VexEntIndex_t map = VexUtilLineMapGetCount();
    XYPlotStyleInterface* style = xyPlotStyle();
    for (std::size_t i = 1; i < names.size() && i < indices.size(); ++i) {
        if (indices[i] < 0)
            continue;
        VexUtilLineMapCreate();
        ++map;
        VexUtilLineMapCopy(static_cast<VexEntIndex_t>(i), map);
        vantrex::toolbox::Set maps(map);
        xyplot::setMapAssignment(map, "Zone", zone);
        xyplot::setMapAssignment(map, "ShowInLegend", 2);
        if (style && style->applyLineMapStyle(names[i], maps.getRef(), styleSet)) {
            VexUtilLineMapSetActive(maps.getRef(), AssignOp_PlusEquals);
            std::string name = delta ? "<greek>D</greek> " : "";
            if (named)
                name += names[i];
            if (!legend.empty())
                name += (named ? "-" : "") + legend;
            xyplot::setMapName(map, name);
        } else {
            VexUtilLineMapSetActive(maps.getRef(), AssignOp_MinusEquals);
        }
    }
}

} // namespace

void Field::addComparedEntityCurves(const XYEntity& active, const std::vector<std::string>& names,
                                    const std::string& legend, int styleSet, int deltaType, bool delta, bool normalize,
                                    bool deltaMagnitude)
{
    ZQAppLock lock;
    std::vector<int> indices;
    const std::shared_ptr<XYEntity> difference =
        computeDifferenceEntity(active, names, indices, deltaType, delta, normalize, deltaMagnitude);
    if (!difference)
        return;
    const int zone = createDifferenceZone(*difference, indices, names);
    if (zone <= 0)
        return;
    XYData* manager = m_manager;
    const bool comparing = manager && manager->getCompareEnabled() && manager->getComparedDataSetCount() > 0;
    const bool named =
        delta || !comparing || (manager && manager->getCompareOptions().legend().getIncludeVarName());
    addDifferenceLineMaps(indices, names, legend, zone, styleSet, delta, named);
}

std::shared_ptr<XYEntity> Field::computeDifferenceEntity(const XYEntity& active, const std::vector<std::string>& names,
                                                         std::vector<int>& indices, int deltaType, bool delta,
                                                         bool normalize, bool deltaMagnitude) const
{
    XYEntity* compared = findMatchingEntity(active);
    if (!compared)
        return nullptr;
    int found = 0;
    for (const std::string& name : names) {
        indices.push_back(compared->findVariableOrAlias(name));
        if (indices.back() >= 0)
            ++found;
    }
    if (found < 2 || indices.empty() || indices[0] < 0)
        return nullptr;
    const int width = static_cast<int>(names.size());
    auto result = std::make_shared<XYEntity>(active.getKind(), std::max(1, compared->rowCount()), width, nullptr);
    result->setName(compared->getName());
    if (!delta) {
        for (int r = 0; r < compared->rowCount(); ++r) {
            XYValueRow row = result->appendRow();
            for (int k = 0; k < width; ++k)
                if (indices[k] >= 0)
                    row.setValue(k, compared->valueAt(r, indices[k]));
        }
        return result;
    }
    std::vector<int> activeIndices;
    for (const std::string& name : names)
        activeIndices.push_back(active.findVariableOrAlias(name));
    const int xCompared = indices[0];
    const int xActive = activeIndices[0];
    const int activeRows = active.rowCount();
    int k = 0;
    for (int r = 0; r < compared->rowCount(); ++r) {
        const double e = compared->valueAt(r, xCompared);
        double fraction = 0.0;
        int upper = k;
        if (activeRows == 1) {
            // A single active row brackets nothing: only its own X compares.
            if (std::fabs(e - active.valueAt(0, xActive)) >= kDifferenceTolerance)
                continue;
        } else if (activeRows >= 2) {
            while (active.valueAt(k + 1, xActive) < e && k + 1 < activeRows - 1)
                ++k;
            upper = k + 1;
            const double h = active.valueAt(k, xActive);
            const double g = active.valueAt(upper, xActive);
            if (g != h || std::isnan(g) || std::isnan(h)) {
                fraction = (e - h) / (g - h);
                if (fraction > 1.0)
                    break;
                if (fraction < 0.0 || std::isnan(fraction))
                    continue;
            }
        } else {
            break;
        }
        XYValueRow row = result->appendRow();
        row.setValue(0, e);
        for (int v = 1; v < width; ++v) {
            if (indices[v] < 0)
                continue;
            const double p = compared->valueAt(r, indices[v]);
            const int column = activeIndices[v];
            double s = 0.0;
            if (column >= 0) {
                const double lower = active.valueAt(k, column);
                s = activeRows == 1 ? lower : (active.valueAt(upper, column) - lower) * fraction + lower;
            }
            double d = deltaType == 1 ? s - p : p - s;
            if (normalize) {
                if (std::fabs(d) < kDifferenceTolerance)
                    d = 0.0;
                else if (std::fabs(s) < kDifferenceTolerance)
                    d = kDifferenceErrorValue;
                else
                    d /= s;
            }
            row.setValue(v, deltaMagnitude ? std::fabs(d) : d);
        }
    }
    return result;
}

int Field::createDifferenceZone(const XYEntity& difference, const std::vector<int>& indices,
                                const std::vector<std::string>& names) const
{
    const int rows = difference.rowCount();
    if (rows == 0)
        return 0;
    const int zone = VexUtilDataSetGetNumZones() + 1;
    if (VexUtilDataSetAddZone(difference.getName().c_str(), rows, 1, 1, ZoneType_Ordered, nullptr) != TRUE)
        return 0;
    xyplot::setZoneDataSet(zone, getFileName());
    for (std::size_t i = 0; i < indices.size() && i < names.size(); ++i) {
        if (indices[i] < 0)
            continue;
        FieldData_s* values = VexUtilDataValueGetWritableNativeRef(zone, static_cast<VexEntIndex_t>(i) + 1);
        if (!values)
            continue;
        const double divisor = xyVariableScale(names[i]);
        for (int j = 1; j <= rows; ++j)
            VexUtilDataValueSetByRef(values, j, difference.valueAt(j - 1, static_cast<int>(i)) / divisor);
    }
    vantrex::toolbox::Set zones(zone);
    VexUtilStateChanged(StateChange_ZonesAdded, reinterpret_cast<VexArbParam_t>(zones.getRef()));
    return zone;
}

} // namespace vantrexzq
