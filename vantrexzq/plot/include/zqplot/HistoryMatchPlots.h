#pragma once
// History-match plots: simulated XY series of several cases against the
// observed series of the active case, in three XY frames: 2 "Raw Data" (the
// series), 3 "Deviation Data" (each case's deviation from the observed
// values) and 1 "Deviation Distribution" (each case's sorted deviations
// against their cumulative frequency), with a shaded deviation band and,
// per case, the share of deviations inside the band and their standard
// deviation. One entity over time, or many entities at one date (or their
// last points), optionally weighted. The settings (variables, filter,
// weighting, comparison date, bands per Y variable) are saved as the
// "HistoryMatch" element. Main thread; the plots take the busy lock.

#include <zqplot/zqplot_export.h>

#include <zqxy/LayoutServices.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vantrexzq {

class FileAbstract;
class TimeDateAxisManager;
class XMLFile;
class XYDataSetCompareOptions;
class XYEntity;

class ZQPLOT_EXPORT HistoryMatchPlots {
public:
    static constexpr double kLimitMaximum = 999999.0;
    static constexpr double kBandMaximum = 9999999.0;

    explicit HistoryMatchPlots(TimeDateAxisManager& timeAxes);
    virtual ~HistoryMatchPlots();
    HistoryMatchPlots(const HistoryMatchPlots&) = delete;
    HistoryMatchPlots& operator=(const HistoryMatchPlots&) = delete;

    // ---- settings ----
    // Filter on, no weights, limits 0 and 999999, last points, no bands;
    // the variable names stay.
    void reset();
    void setXVariable(const char* name) { xVariable = name ? name : ""; }
    void setYVariable(const char* name) { yVariable = name ? name : ""; }
    void setWeightVariable(const char* name) { weightVariable = name ? name : ""; }
    const std::string& getXVariable() const { return xVariable; }
    const std::string& getYVariable() const { return yVariable; }
    const std::string& getWeightVariable() const { return weightVariable; }
    void setFilterZeroObserved(bool on) { filterZeroObserved = on; }
    bool getFilterZeroObserved() const { return filterZeroObserved; }
    void setUseWeights(bool on) { useWeights = on; }
    bool getUseWeights() const { return useWeights; }
    // 0: the last point of each series.
    void setCompareDate(double dayNumber) { compareDate = dayNumber; }
    double getCompareDate() const { return compareDate; }
    // Held to 0..999999.
    void setMinLimit(double value);
    void setMaxLimit(double value);
    double getMinLimit() const { return minLimit; }
    double getMaxLimit() const { return maxLimit; }
    static std::pair<double, double> getLimitRange() { return {0.0, kLimitMaximum}; }
    static std::pair<double, double> getBandRange() { return {0.0, kBandMaximum}; }
    // The band of the Y variable, held to 0..9999999; nothing without one.
    void setSelectedBand(double value);
    // The band of the Y variable: 0 without one (an entry of 0 is added
    // for a Y variable that has none).
    double getDeviationBand();
    const std::map<std::string, double>& getDeviationBands() const { return deviationBands; }
    // The per-case results of the last distribution.
    void clearResults();

    void writeXML(FileAbstract& file) const;
    // After the opening tag; false after a tag mismatch.
    bool readXML(XMLFile& file);

    // ---- plots ----
    // The observed entity first, then the compared cases' entities, with
    // the case names in the same order.
    void plotEntityMatch(const std::vector<XYEntity*>& entities, const std::vector<std::string>& caseNames,
                         const XYDataSetCompareOptions& options);
    // (entity, case number, entity number) records; case 0 the active case.
    void plotMultiEntityMatch(const std::vector<HistoryMatchRecord>& pairs, const std::vector<std::string>& caseNames,
                              int entityCount, int caseCount, const XYDataSetCompareOptions& options);

    // ---- the steps of the plots (the caller holds the engine lock) ----
    bool addRawDataZones(const std::vector<XYEntity*>& entities);
    bool addDeviationZones(const std::vector<XYEntity*>& entities, const XYDataSetCompareOptions& options);
    // Without weights the deviations of each entity against the first; with
    // them those of each case entity against case 0, weighted.
    bool addDistributionZones(const std::vector<XYEntity*>& entities, const std::vector<double>* weights,
                              const XYDataSetCompareOptions& options);
    bool buildCaseEntities(const std::vector<HistoryMatchRecord>& pairs,
                           std::vector<std::unique_ptr<XYEntity>>& caseEntities, int entityCount, int caseCount);
    // The entity weights of case 0's rows, adding up to 100.
    std::vector<double> entityWeights(const XYEntity& caseZero, int entityCount) const;
    bool addCaseRawZones(const std::vector<std::unique_ptr<XYEntity>>& caseEntities);
    bool addCaseDeviationZones(const std::vector<std::unique_ptr<XYEntity>>& caseEntities,
                               const std::vector<double>& weights, const XYDataSetCompareOptions& options);
    // (deviation, cumulative weight) pairs sorted by deviation; match the
    // weights within the band, spread the standard deviation.
    std::vector<std::pair<double, double>> computeWeightedDistribution(bool relative, const std::vector<float>& numbers,
                                                                       const std::vector<float>& deviations,
                                                                       const std::map<int, double>& weights,
                                                                       double& spread, double& match);
    void createLineMaps(const XYDataSetCompareOptions& options);
    void addWeightLineMap();
    void nameLineMaps(const XYDataSetCompareOptions& options, const std::vector<std::string>& caseNames,
                      bool withStatistics);
    void drawDeviationBand(int frameKind, bool absolute);
    void setFrameTitles(const std::string& title, int frameKind);
    std::string makeVariableTitle(const std::string& name, bool deviations, bool normalised,
                                  const std::vector<XYEntity*>& entities) const;
    // The extent widened by 5 % (1 for an empty one), limited by the band
    // w > 0 (upper end at most 10 w, a negative lower end at least -10 w, a
    // lower end that is not negative 0); set on axis 1 and kept.
    void setWidenedRange(char letter, double band);
    void setSymmetricRange(char letter);

    // ---- fields ----
    bool filterZeroObserved = true;
    bool useWeights = false;
    double minLimit = 0.0;
    double maxLimit = kLimitMaximum;
    double xMin = 9.99e99, yMin = 9.99e99, xMax = -9.99e99, yMax = -9.99e99;
    std::string xVariable;
    std::string yVariable;
    std::string weightVariable;
    double compareDate = 0.0;
    std::map<std::string, double> deviationBands;
    std::vector<int> matchPercents;
    std::vector<double> deviationSpreads;

private:
    void resetExtents();
    void extend(double x, double y);
    bool availableOrNotice() const;
    // Line maps, ranges, names with statistics, band and titles of frame 1.
    void finishDistributionFrame(const std::string& title, const std::vector<std::string>& caseNames,
                                 const XYDataSetCompareOptions& options);
    // A deviation zone "number" of the points; X extent over all, Y extent
    // over all but the markers of relative deviations.
    bool addDeviationZone(int number, const std::vector<float>& xs, const std::vector<float>& deviations,
                          bool relative, const std::vector<double>* third);
    // A zone "number" of the points with the values of its variables.
    bool addZone(int number, const std::vector<std::vector<double>>& columns, bool doubles);

    TimeDateAxisManager& m_timeAxes;
};

} // namespace vantrexzq
