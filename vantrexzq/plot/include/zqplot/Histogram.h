#pragma once
// The distribution of one grid variable over the counted cells of the shown
// zones: the values sorted into bins (even bins with one open bin at each
// end, nice bins, or bins between the contour levels), their count, sum,
// sum of squares, minimum and maximum, the median and quartiles on request,
// and the engine data set "Histogram" of one bar per bin with its frame
// style and statistics text. For i >= 1 binEdges[i] is the inclusive upper
// end of bin i - 1; a value above binEdges[numBins - 1] goes into the last
// bin. The caller holds the engine lock.

#include <zqplot/zqplot_export.h>

#include <zqplot/StatData.h>

#include <string>
#include <vector>

namespace vantrex {
namespace toolbox {
class Set;
}
} // namespace vantrex

namespace vantrexzq {

class ZQPLOT_EXPORT Histogram : public StatData {
public:
    Histogram() = default;
    // Withdraws the engine's tick-label callback when it serves this one.
    ~Histogram() override;

    void setVariable(const std::string& name, bool reverse);
    // n bins: the first holds everything at or below low, the last
    // everything above high, the n - 2 between are even.
    void setupBins(int n, double low, double high);
    void setEvenBins(double low, double high);
    // Edges at multiples of a simple step around the even bins' range.
    void makeNiceBins();
    // Activates the frame and takes the bins between the levels of its
    // contour group 1; false (the histogram left empty) without levels or
    // when the frame cannot be activated.
    bool setupBinsFromContourLevels(VexUniqueID_t frame);
    // The same from levels already read (ascending); frameId is kept.
    bool setupBinsFromLevels(const std::vector<double>& levels);

    // Counts the variable's values of the accepted cells of the listed
    // finite-element zones (types 2 and 4); the number counted.
    int gatherFromZones(const vantrex::toolbox::Set& zones, VexEntIndex_t variable);
    int gatherFromZone(VexEntIndex_t zone, VexEntIndex_t variable);
    // A second pass over the same zones for the median and quartiles.
    void computeQuartiles(const vantrex::toolbox::Set& zones, VexEntIndex_t variable);

    void reset();
    void clearCounts();
    void resetStatistics();
    void addValue(double value, double weight);
    // The bin of a value (0-based).
    int binOf(double value) const;

    int getNumBins() const { return numBins; }
    // (binEdges[bin - 1], binEdges[bin] or 9.99e99 for the last bin) of bin
    // 1..numBins.
    void getBinRange(int bin, double& low, double& high) const;
    // All 0 when nothing was counted.
    void getStatistics(double& minimum, double& maximum, double& mean, double& deviation) const;
    void getQuartiles(double& first, double& median, double& third, double& unused) const;
    const std::string& getVariableName() const { return variableName; }
    int getValueCount() const { return valueCount; }

    // The tick label of X axis value x: binEdges[k] ("%g") for the bin
    // boundary k = trunc(x) in 1..numBins - 1; false for other values.
    bool binLabel(double x, std::string& label) const;

    // ---- the plot (statistics level 1 none, 2 basic, 3 complete) ----
    // The data set and its frame; the number of values, 0 (nothing made)
    // without bins. The X tick labels of the frame then come from this
    // histogram (binLabel) through the engine's label callback.
    int createDataSet();
    void draw(int level, bool showLegend);
    void applyFrameStyle(bool showLegend, int level);
    // Contour group 1 of a 2D or 3D Cartesian frame takes the levels.
    void applyContourLevels(const std::vector<double>& levels, bool reverse) const;
    // The statistics text lines of the level.
    std::vector<std::string> statisticsLines(int level) const;

    std::vector<double> binEdges;
    std::vector<double> binWeights;
    std::vector<int> binCounts;
    int numBins = 0;
    int valueCount = 0;
    double sum = 0.0;
    double sumOfSquares = 0.0;
    double minValue = 9.99e99;
    double maxValue = -9.99e99;
    double firstQuartile = 0.0;
    double median = 0.0;
    double thirdQuartile = 0.0;
    bool collectingValues = false;
    std::vector<double> sortedValues;
    std::vector<int> binStart;
    std::vector<int> binFill;
    std::string variableName;
    bool reverseColorMap = false;
};

} // namespace vantrexzq
