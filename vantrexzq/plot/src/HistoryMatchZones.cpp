// The zones of the history-match frames: raw series, deviations, their
// distributions, and the case entities of the comparison of many entities.
#include <zqplot/HistoryMatchPlots.h>

#include <zqxy/Collection.h>
#include <zqxy/CompareOptions.h>
#include <zqxy/PlotStyleService.h>
#include <zqxy/XYEntity.h>

#include <zqdatacore/ValueDifference.h>

#include <zqcore/StyleSetters.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

namespace {

bool isMarker(double deviation, bool relative)
{
    return relative && deviation == static_cast<float>(kDifferenceErrorValue);
}

// The sign, relative and absolute switches of the comparison.
struct Deviation {
    int sign;
    bool relative;
    bool absolute;
};

Deviation deviationOf(const XYDataSetCompareOptions& options)
{
    return {options.getDeltaType(), options.getNormalize(), options.getDeltaMagnitude()};
}

// sqrt(v) for v = (sum of squares - sum^2 / m) / (m - 1) when positive, v
// otherwise; 0 with fewer than two values.
double spreadOf(double sum, double squares, int m)
{
    if (m < 2)
        return 0.0;
    const double v = (squares - sum * sum / m) / (m - 1);
    return v > 0.0 ? std::sqrt(v) : v;
}

} // namespace

void HistoryMatchPlots::resetExtents()
{
    xMin = yMin = 9.99e99;
    xMax = yMax = -9.99e99;
}

void HistoryMatchPlots::extend(double x, double y)
{
    xMin = std::min(xMin, x);
    xMax = std::max(xMax, x);
    yMin = std::min(yMin, y);
    yMax = std::max(yMax, y);
}

bool HistoryMatchPlots::addZone(int number, const std::vector<std::vector<double>>& columns, bool doubles)
{
    const LgIndex_t points = columns.empty() ? 0 : static_cast<LgIndex_t>(columns.front().size());
    const VexEntIndex_t variables = VexUtilDataSetGetNumVars();
    const std::vector<FieldDataType_e> types(static_cast<std::size_t>(std::max<VexEntIndex_t>(variables, 1)),
                                             FieldDataType_Double);
    if (VexUtilDataSetAddZone(std::to_string(number).c_str(), points, 1, 1, ZoneType_Ordered,
                              doubles ? types.data() : nullptr) != TRUE)
        return false;
    const VexEntIndex_t zone = VexUtilDataSetGetNumZones();
    for (std::size_t v = 0; v < columns.size() && static_cast<VexEntIndex_t>(v) < variables; ++v) {
        FieldData_s* target = VexUtilDataValueGetWritableNativeRef(zone, static_cast<VexEntIndex_t>(v + 1));
        for (LgIndex_t p = 0; p < points && p < static_cast<LgIndex_t>(columns[v].size()); ++p)
            VexUtilDataValueSetByRef(target, p + 1, columns[v][static_cast<std::size_t>(p)]);
    }
    return true;
}

bool HistoryMatchPlots::addDeviationZone(int number, const std::vector<float>& xs,
                                         const std::vector<float>& deviations, bool relative,
                                         const std::vector<double>* third)
{
    std::vector<std::vector<double>> columns(2);
    for (std::size_t p = 0; p < xs.size(); ++p) {
        columns[0].push_back(xs[p]);
        columns[1].push_back(deviations[p]);
        xMin = std::min<double>(xMin, xs[p]);
        xMax = std::max<double>(xMax, xs[p]);
        if (!isMarker(deviations[p], relative)) {
            yMin = std::min<double>(yMin, deviations[p]);
            yMax = std::max<double>(yMax, deviations[p]);
        }
    }
    if (third)
        columns.push_back(*third);
    return addZone(number, columns, true);
}

std::string HistoryMatchPlots::makeVariableTitle(const std::string& name, bool deviations, bool normalised,
                                                 const std::vector<XYEntity*>& entities) const
{
    if (normalised)
        return "Normalized " + name + " Deviations";
    std::string title = name + (deviations ? " Deviations" : "");
    std::string units;
    XYPlotStyleInterface* style = xyPlotStyle();
    if (style && style->findVariable(name) > 0) {
        const XYVariableStyle entry = style->variableInfo(name);
        if (entry.unitsOverride && !entry.units.empty())
            units = entry.units;
    }
    for (std::size_t k = 0; k < entities.size() && units.empty(); ++k) {
        const XYEntity* entity = entities[k];
        const int index = entity ? entity->findVariableOrAlias(name) : -1;
        if (index >= 0)
            units = entity->getUnits(index);
    }
    if (!units.empty())
        title += " (" + units + ")";
    return title;
}

bool HistoryMatchPlots::addRawDataZones(const std::vector<XYEntity*>& entities)
{
    resetExtents();
    bool made = false;
    for (std::size_t k = 0; k < entities.size(); ++k) {
        const XYEntity* entity = entities[k];
        const int x = entity ? entity->findVariableOrAlias(xVariable) : -1;
        const int y = entity ? entity->findVariableOrAlias(yVariable) : -1;
        if (x < 0 || y < 0 || entity->rowCount() < 2)
            continue;
        std::vector<std::vector<double>> columns(2);
        for (int r = 0; r < entity->rowCount(); ++r) {
            columns[0].push_back(entity->valueAt(r, x));
            columns[1].push_back(entity->valueAt(r, y));
            extend(columns[0].back(), columns[1].back());
        }
        made = addZone(static_cast<int>(k), columns, true) || made;
    }
    return made;
}

bool HistoryMatchPlots::addDeviationZones(const std::vector<XYEntity*>& entities,
                                          const XYDataSetCompareOptions& options)
{
    resetExtents();
    if (entities.empty() || !entities.front())
        return false;
    const Deviation deviation = deviationOf(options);
    bool made = false;
    for (std::size_t k = 0; k < entities.size(); ++k) {
        if (!entities[k])
            continue;
        std::vector<float> xs, deviations;
        entities.front()->differenceCurve(*entities[k], xVariable, yVariable, deviation.sign, deviation.absolute,
                                          deviation.relative, false, xs, deviations);
        if (deviations.size() < 2)
            continue;
        made = addDeviationZone(static_cast<int>(k), xs, deviations, deviation.relative, nullptr) || made;
    }
    return made;
}

std::vector<std::pair<double, double>> HistoryMatchPlots::computeWeightedDistribution(
    bool relative, const std::vector<float>& numbers, const std::vector<float>& deviations,
    const std::map<int, double>& weights, double& spread, double& match)
{
    const double band = getDeviationBand();
    std::vector<std::pair<double, double>> pairs;
    double sum = 0.0, squares = 0.0;
    int counted = 0;
    match = 0.0;
    for (std::size_t p = 0; p < deviations.size(); ++p) {
        const auto found = weights.find(static_cast<int>(std::lround(numbers[p])));
        const double weight = found == weights.end() ? 0.0 : found->second;
        const double d = deviations[p];
        if (!isMarker(d, relative)) {
            xMin = std::min(xMin, d);
            xMax = std::max(xMax, d);
            sum += d;
            squares += static_cast<float>(d * d);
            ++counted;
        }
        if (std::fabs(d) <= band)
            match += weight;
        pairs.emplace_back(d, weight);
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    double running = 0.0;
    for (auto& pair : pairs) {
        running += pair.second;
        pair.second = running;
    }
    spread = spreadOf(sum, squares, counted);
    return pairs;
}

bool HistoryMatchPlots::addDistributionZones(const std::vector<XYEntity*>& entities,
                                             const std::vector<double>* weights,
                                             const XYDataSetCompareOptions& options)
{
    xMin = 9.99e99;
    xMax = -9.99e99;
    yMin = 0.0;
    yMax = 100.0;
    clearResults();
    const double band = getDeviationBand();
    const Deviation deviation = deviationOf(options);
    std::map<int, double> byNumber;
    if (weights && !entities.empty() && entities.front())
        for (int r = 0; r < entities.front()->rowCount() && r < static_cast<int>(weights->size()); ++r)
            byNumber[static_cast<int>(std::lround(entities.front()->valueAt(r, 0)))] =
                (*weights)[static_cast<std::size_t>(r)];
    bool made = false;
    for (std::size_t k = 0; k < entities.size(); ++k) {
        double match = 0.0;
        double spread = 0.0;
        std::vector<float> xs, deviations;
        if (entities[k] && entities.front()) {
            if (weights)
                entities.front()->differenceCurveByTime(*entities[k], deviation.sign, deviation.absolute,
                                                        deviation.relative, filterZeroObserved, xs, deviations);
            else
                entities.front()->differenceCurve(*entities[k], xVariable, yVariable, deviation.sign,
                                                  deviation.absolute, deviation.relative, filterZeroObserved, xs,
                                                  deviations);
        }
        const int n = static_cast<int>(deviations.size());
        if (n >= 2 && weights) {
            const auto pairs = computeWeightedDistribution(deviation.relative, xs, deviations, byNumber, spread, match);
            std::vector<std::vector<double>> columns(2);
            for (const auto& [d, cumulative] : pairs) {
                columns[0].push_back(d);
                columns[1].push_back(cumulative);
            }
            made = addZone(static_cast<int>(k), columns, false) || made;
        } else if (n >= 2) {
            std::sort(deviations.begin(), deviations.end());
            std::vector<std::vector<double>> columns(2);
            float frequency = 0.0F;
            double sum = 0.0, squares = 0.0;
            int counted = 0, matched = 0;
            for (float d : deviations) {
                frequency += 100.0F / static_cast<float>(n);
                columns[0].push_back(d);
                columns[1].push_back(frequency);
                if (!isMarker(d, deviation.relative)) {
                    xMin = std::min<double>(xMin, d);
                    xMax = std::max<double>(xMax, d);
                    sum += d;
                    squares += static_cast<float>(d * d);
                    ++counted;
                }
                if (std::fabs(d) <= band)
                    ++matched;
            }
            match = 100.0 * matched / n;
            spread = spreadOf(sum, squares, counted);
            made = addZone(static_cast<int>(k), columns, true) || made;
        }
        matchPercents.push_back(static_cast<int>(match));
        deviationSpreads.push_back(spread);
    }
    return made;
}

bool HistoryMatchPlots::buildCaseEntities(const std::vector<HistoryMatchRecord>& pairs,
                                          std::vector<std::unique_ptr<XYEntity>>& caseEntities, int entityCount,
                                          int caseCount)
{
    for (int c = 0; c < caseCount; ++c)
        caseEntities.push_back(std::make_unique<XYEntity>(1, std::max(entityCount, 1), 3, nullptr));
    bool appended = false;
    for (const HistoryMatchRecord& pair : pairs) {
        if (!pair.entity || pair.dataSet < 0 || pair.dataSet >= static_cast<int>(caseEntities.size()))
            continue;
        const XYEntity& entity = *pair.entity;
        const int y = entity.findVariableOrAlias(yVariable);
        const int w = useWeights ? entity.findVariableOrAlias(weightVariable) : -1;
        if (y < 0)
            continue;
        const double defaultWeight = useWeights ? 0.0 : 1.0;
        double value = 0.0;
        double weight = defaultWeight;
        if (compareDate != 0.0) {
            const double date = compareDate < 0.0 ? 0.0 : compareDate;
            const int d = entity.findVariableOrAlias("DATE");
            int cursor = 0;
            if (d < 0 || !entity.lookupValueStrict(y, d, date, value, cursor))
                continue;
            if (w >= 0) {
                cursor = 0;
                if (!entity.lookupValueStrict(w, d, date, weight, cursor))
                    weight = 0.0;
            }
        } else {
            const int last = entity.rowCount() - 1;
            value = entity.valueAt(last, y);
            if (w >= 0)
                weight = entity.valueAt(last, w);
        }
        XYValueRow row = caseEntities[static_cast<std::size_t>(pair.dataSet)]->appendRow();
        row.setValue(0, pair.entityNumber + 1.0);
        row.setValue(1, value);
        row.setValue(2, weight);
        appended = true;
    }
    return appended;
}

std::vector<double> HistoryMatchPlots::entityWeights(const XYEntity& caseZero, int entityCount) const
{
    std::vector<double> weights;
    if (useWeights) {
        for (int r = 0; r < caseZero.rowCount(); ++r)
            weights.push_back(caseZero.valueAt(r, 2));
        double largest = 0.0;
        for (double w : weights)
            largest = std::max(largest, w);
        if (largest == 0.0) {
            std::fill(weights.begin(), weights.end(), 1.0);
            largest = 1.0;
        }
        double total = 0.0;
        for (double& w : weights) {
            w /= largest;
            total += w;
        }
        for (double& w : weights)
            w *= total > 0.0 ? 100.0 / total : 0.0;
    } else if (entityCount > 0) {
        weights.assign(static_cast<std::size_t>(entityCount), 100.0 / entityCount);
    }
    return weights;
}

bool HistoryMatchPlots::addCaseRawZones(const std::vector<std::unique_ptr<XYEntity>>& caseEntities)
{
    resetExtents();
    bool made = false;
    for (std::size_t c = 0; c < caseEntities.size(); ++c) {
        const XYEntity& entity = *caseEntities[c];
        if (!entity.hasRows())
            continue;
        std::vector<std::vector<double>> columns(3);
        for (int r = 0; r < entity.rowCount(); ++r) {
            for (int v = 0; v < 3; ++v)
                columns[static_cast<std::size_t>(v)].push_back(entity.valueAt(r, v));
            extend(columns[0].back(), columns[1].back());
        }
        made = addZone(static_cast<int>(c), columns, true) || made;
    }
    return made;
}

bool HistoryMatchPlots::addCaseDeviationZones(const std::vector<std::unique_ptr<XYEntity>>& caseEntities,
                                              const std::vector<double>& weights,
                                              const XYDataSetCompareOptions& options)
{
    resetExtents();
    if (caseEntities.empty())
        return false;
    const Deviation deviation = deviationOf(options);
    const XYEntity& caseZero = *caseEntities.front();
    bool made = false;
    for (std::size_t c = 0; c < caseEntities.size(); ++c) {
        std::vector<float> xs, deviations;
        caseZero.differenceCurveByTime(*caseEntities[c], deviation.sign, deviation.absolute, deviation.relative,
                                       false, xs, deviations);
        if (deviations.size() < 2)
            continue;
        const std::vector<double> zoneWeights(
            weights.begin(), weights.begin() + std::min<std::size_t>(weights.size(), caseZero.rowCount()));
        made = addDeviationZone(static_cast<int>(c), xs, deviations, deviation.relative,
                                c == 0 && useWeights ? &zoneWeights : nullptr) ||
               made;
    }
    return made;
}

} // namespace vantrexzq
