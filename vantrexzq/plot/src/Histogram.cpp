// Histogram bins, counting the values of grid cells, and the median and
// quartiles.
#include <zqplot/Histogram.h>

#include "CellValues.h"
#include <zqplotoptions/PlotXml.h>

#include <zqcore/EngineLock.h>

#include <vxtoolbox/Set.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cmath>

namespace vantrexzq {

using vantrex::toolbox::Set;

namespace {

constexpr double kLowestEdge = -9.99e99;
constexpr double kEmptyMinimum = 9.99e99;
constexpr double kEmptyMaximum = -9.99e99;

} // namespace

// ---- StatData -------------------------------------------------------------------

StatData::~StatData() = default;

bool isFieldPlotFrame()
{
    const PlotType_e type = VexUtilFrameGetPlotType();
    return type == PlotType_Cartesian2D || type == PlotType_Cartesian3D;
}

bool StatData::acceptsCell(VexEntIndex_t zone, LgIndex_t cell) const
{
    switch (cellFilter) {
    case 2:
        return VexUtilBlankingCheckFECell(zone, cell) == TRUE;
    case 3:
        return VexUtilBlankingCheckFECell(zone, cell) != TRUE;
    default:
        return true;
    }
}

NodeMap_s* StatData::fetchNodeMap(VexEntIndex_t zone)
{
    nodeMap = VexUtilDataNodeGetReadableRef(zone);
    return nodeMap;
}

bool StatData::activateFrame() const
{
    ZQAppLock lock;
    return frameId != 0 && VexUtilFramePopByUniqueID(frameId) == TRUE && isFieldPlotFrame();
}

// ---- bins -----------------------------------------------------------------------

void Histogram::setVariable(const std::string& name, bool reverse)
{
    variableName = name;
    reverseColorMap = reverse;
}

void Histogram::reset()
{
    binEdges.clear();
    binWeights.clear();
    binCounts.clear();
    numBins = 0;
    resetStatistics();
}

void Histogram::clearCounts()
{
    std::fill(binWeights.begin(), binWeights.end(), 0.0);
    std::fill(binCounts.begin(), binCounts.end(), 0);
}

void Histogram::resetStatistics()
{
    valueCount = 0;
    sum = 0.0;
    sumOfSquares = 0.0;
    minValue = kEmptyMinimum;
    maxValue = kEmptyMaximum;
    collectingValues = false;
    sortedValues.clear();
}

void Histogram::setupBins(int n, double low, double high)
{
    reset();
    numBins = std::max(n, 0);
    binWeights.assign(static_cast<std::size_t>(numBins), 0.0);
    binCounts.assign(static_cast<std::size_t>(numBins), 0);
    setEvenBins(low, high);
}

void Histogram::setEvenBins(double low, double high)
{
    const int n = numBins;
    binWeights.assign(static_cast<std::size_t>(n), 0.0);
    binCounts.assign(static_cast<std::size_t>(n), 0);
    resetStatistics();
    binEdges.assign(static_cast<std::size_t>(n), 0.0);
    if (n < 1)
        return;
    binEdges[0] = kLowestEdge;
    const double step = n > 2 ? (high - low) / (n - 2) : 0.0;
    double edge = low;
    for (int i = 1; i < n; ++i) {
        binEdges[static_cast<std::size_t>(i)] = edge;
        edge += step;
    }
}

void Histogram::makeNiceBins()
{
    const int n = numBins;
    if (n < 3)
        return;
    const double low = binEdges[1];
    const double high = binEdges[static_cast<std::size_t>(n - 1)];
    const double range = high - low;
    if (!(range > 0.0) || !std::isfinite(range))
        return;
    const double unit = std::pow(10.0, std::floor(std::log10(range / (n - 2))));
    double step = unit * 10.0;
    for (double factor : {1.0, 2.0, 2.5, 4.0, 5.0, 7.5})
        if (range <= unit * factor * n) {
            step = unit * factor;
            break;
        }
    const double span = step * (n - 2);
    const double middle = (low + high) / 2.0;
    double start = std::floor(low / step) * step;
    const double above = std::ceil(low / step) * step;
    if (std::fabs(above + span / 2.0 - middle) < std::fabs(start + span / 2.0 - middle))
        start = above;
    setEvenBins(start, start + span);
    while (numBins > 3 && binEdges[static_cast<std::size_t>(numBins - 1)] > high)
        --numBins;
}

namespace {

// The levels of contour group 1 of the current frame; empty when the engine
// has none or refuses the read.
std::vector<double> contourGroupOneLevels()
{
    LgIndex_t count = 0;
    double* values = nullptr;
    if (VexUtilContourGetLevels(1, &count, &values) != TRUE)
        return {};
    std::vector<double> levels;
    if (values && count > 0)
        levels.assign(values, values + count);
    void* array = values;
    VexUtilArrayDealloc(&array);
    return levels;
}

} // namespace

bool Histogram::setupBinsFromContourLevels(VexUniqueID_t frame)
{
    reset();
    frameId = frame;
    std::vector<double> levels;
    {
        ZQAppLock lock;
        if (frame != 0 && VexUtilFramePopByUniqueID(frame) != TRUE)
            return false;
        levels = contourGroupOneLevels();
    }
    return setupBinsFromLevels(levels);
}

bool Histogram::setupBinsFromLevels(const std::vector<double>& levels)
{
    reset();
    if (levels.empty())
        return false;
    const int k = static_cast<int>(levels.size());
    numBins = k + 1;
    binEdges.assign(static_cast<std::size_t>(numBins), 0.0);
    binEdges[0] = levels.front() - 100.0;
    std::copy(levels.begin(), levels.end(), binEdges.begin() + 1);
    binWeights.assign(static_cast<std::size_t>(numBins), 0.0);
    binCounts.assign(static_cast<std::size_t>(numBins), 0);
    return true;
}

int Histogram::binOf(double value) const
{
    if (numBins < 1)
        return -1;
    const auto first = binEdges.begin() + 1;
    const auto last = binEdges.begin() + numBins;
    return static_cast<int>(std::lower_bound(first, last, value) - first);
}

void Histogram::addValue(double value, double weight)
{
    const int bin = binOf(value);
    if (bin < 0)
        return;
    const std::size_t b = static_cast<std::size_t>(bin);
    if (collectingValues) {
        const int next = b + 1 < binStart.size() ? binStart[b + 1] : valueCount;
        if (binFill[b] < next)
            sortedValues[static_cast<std::size_t>(binFill[b]++)] = value;
        return;
    }
    binWeights[b] += weight;
    binCounts[b] += 1;
    ++valueCount;
    sum += value;
    sumOfSquares += value * value;
    minValue = std::min(minValue, value);
    maxValue = std::max(maxValue, value);
}

void Histogram::getBinRange(int bin, double& low, double& high) const
{
    low = high = 0.0;
    if (bin < 1 || bin > numBins)
        return;
    low = binEdges[static_cast<std::size_t>(bin - 1)];
    high = bin == numBins ? 9.99e99 : binEdges[static_cast<std::size_t>(bin)];
}

void Histogram::getStatistics(double& minimum, double& maximum, double& mean, double& deviation) const
{
    minimum = maximum = mean = deviation = 0.0;
    if (valueCount == 0)
        return;
    minimum = minValue;
    maximum = maxValue;
    mean = sum / valueCount;
    if (minValue != maxValue)
        deviation = std::sqrt(std::max(0.0, (sumOfSquares - sum * sum / valueCount) / (valueCount - 1)));
}

void Histogram::getQuartiles(double& first, double& middle, double& third, double& unused) const
{
    first = firstQuartile;
    middle = median;
    third = thirdQuartile;
    unused = 0.0;
}

bool Histogram::binLabel(double x, std::string& label) const
{
    if (!(x >= 1.0 && x < numBins))
        return false;
    const int k = static_cast<int>(x);
    label = plotxml::formatG(binEdges[static_cast<std::size_t>(k)]);
    return true;
}

// ---- counting ---------------------------------------------------------------------

int Histogram::gatherFromZones(const Set& zones, VexEntIndex_t variable)
{
    ZQAppLock lock;
    if (!VexUtilDataSetIsAvailable() || VexUtilDataSetGetNumVars() < variable || variable < 1)
        return 0;
    int counted = 0;
    for (LgIndex_t zone = zones.getNext(0); zone != 0; zone = zones.getNext(zone))
        if (isStatisticsZone(zone))
            counted += gatherFromZone(zone, variable);
    return counted;
}

int Histogram::gatherFromZone(VexEntIndex_t zone, VexEntIndex_t variable)
{
    if (!isFieldPlotFrame())
        return 0;
    CellValueReader values(zone, variable, fetchNodeMap(zone));
    if (!values.isValid())
        return 0;
    const LgIndex_t cells = zoneCellCount(zone);
    int placed = 0;
    for (LgIndex_t cell = 1; cell <= cells; ++cell) {
        if (!acceptsCell(zone, cell))
            continue;
        addValue(values.value(cell), 1.0);
        ++placed;
    }
    return placed;
}

void Histogram::computeQuartiles(const Set& zones, VexEntIndex_t variable)
{
    firstQuartile = median = thirdQuartile = 0.0;
    const int n = valueCount;
    if (n == 0 || numBins < 1)
        return;
    sortedValues.assign(static_cast<std::size_t>(n) + 1, 0.0);
    binStart.assign(static_cast<std::size_t>(numBins), 0);
    int start = 0;
    for (int b = 0; b < numBins; ++b) {
        binStart[static_cast<std::size_t>(b)] = start;
        start += binCounts[static_cast<std::size_t>(b)];
    }
    binFill = binStart;
    std::vector<bool> marked(static_cast<std::size_t>(numBins), false);
    collectingValues = true;
    gatherFromZones(zones, variable);
    collectingValues = false;

    const auto binOfSlot = [this](int slot) {
        const auto found = std::upper_bound(binStart.begin(), binStart.end(), slot);
        return static_cast<int>(found - binStart.begin()) - 1;
    };
    struct Position {
        int lo;
        int hi;
    };
    std::vector<Position> positions;
    for (double p : {0.25, 0.5, 0.75}) {
        const double position = (n + 1) * p;
        const int lo = std::max(static_cast<int>(std::floor(position)) - 1, 0);
        const int hi = std::min(static_cast<int>(std::ceil(position)), n);
        positions.push_back({lo, hi});
        marked[static_cast<std::size_t>(binOfSlot(lo))] = true;
        marked[static_cast<std::size_t>(binOfSlot(std::max(hi - 1, 0)))] = true;
    }
    for (int b = 0; b < numBins; ++b)
        if (marked[static_cast<std::size_t>(b)]) {
            const auto first = sortedValues.begin() + binStart[static_cast<std::size_t>(b)];
            std::sort(first, first + binCounts[static_cast<std::size_t>(b)]);
        }
    const auto statistic = [this](const Position& at) {
        return at.lo < at.hi - 1 ? (sortedValues[static_cast<std::size_t>(at.lo)] +
                                    sortedValues[static_cast<std::size_t>(at.hi - 1)]) /
                                       2.0
                                 : sortedValues[static_cast<std::size_t>(at.lo)];
    };
    firstQuartile = statistic(positions[0]);
    median = statistic(positions[1]);
    thirdQuartile = statistic(positions[2]);
    sortedValues.clear();
    binStart.clear();
    binFill.clear();
}

} // namespace vantrexzq
