#include <sr3access/core/Calculators.h>

#include <sr3access/core/CalendarDate.h>
#include <sr3access/core/Dictionary.h>
#include <sr3access/core/Exceptions.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include <cmath>

namespace SR3Core {

namespace {

bool nearlyEqualOffsets(double t0, double t1)
{
    return std::fabs((t1 + t0) * 1e-10) >= std::fabs(t0 - t1);
}

} // namespace

RateCalculator::RateCalculator(int32_t period, bool totals)
    : TimeSeriesFormulaCalculator(1)
    , period(period)
    , totals(totals)
{
    ownTimeAxis = period != 0;
}

std::vector<double> RateCalculator::calculate()
{
    return period == 0 ? timestepRates() : calendarRates();
}

std::vector<double> RateCalculator::timestepRates()
{
    const std::vector<double>& v = inputs.at(0);
    const size_t n = std::min(v.size(), timesteps.size());
    std::vector<double> rates(v.size(), 0.0);
    for (size_t i = 1; i < n; ++i) {
        const double dv = v[i] - v[i - 1];
        if (totals) {
            rates[i] = dv;
            continue;
        }
        const double t1 = timeTable->getTimestep(timesteps[i]).offsetInDays;
        const double t0 = timeTable->getTimestep(timesteps[i - 1]).offsetInDays;
        rates[i] = nearlyEqualOffsets(t0, t1) ? 0.0 : dv / (t1 - t0);
    }
    return rates;
}

std::vector<double> RateCalculator::calendarRates()
{
    const std::vector<double>& v = inputs.at(0);
    auto axis = std::make_shared<TimeTable>(unitTable);
    std::vector<uint32_t> axisSteps;
    std::vector<double> rates;
    const size_t n = std::min(v.size(), timesteps.size());
    if (n == 0) {
        timeTable = axis;
        timesteps.clear();
        return rates;
    }
    auto offsetOf = [this](uint32_t s) { return timeTable->getTimestep(s).offsetInDays; };
    auto dateOf = [this](uint32_t s) { return timeTable->getTimestep(s).date; };

    auto periodStart = [this](double packed) {
        CalendarDate d = CalendarDate::fromPacked(packed);
        d.fraction = 0.0;
        if (period == 2)
            d.day = 1;
        else if (period == 3) {
            d.month = static_cast<uint8_t>((d.month - 1) / 3 * 3 + 1);
            d.day = 1;
        } else if (period == 4) {
            d.month = 1;
            d.day = 1;
        }
        d.julianDay = CalendarDate::julianDayOf(d.year, d.month, d.day);
        return d;
    };
    auto nextPeriod = [this](const CalendarDate& s) {
        switch (period) {
        case 1:
            return CalendarDate::fromJulianDay(s.julianDay + 1, s.fraction);
        case 2:
            return addMonths(s, 1);
        case 3:
            return addMonths(s, 3);
        default: {
            CalendarDate d = s;
            d.year += 1;
            d.julianDay = CalendarDate::julianDayOf(d.year, d.month, d.day);
            return d;
        }
        }
    };
    const uint32_t firstStep = timesteps[0];
    const CalendarDate d0 = CalendarDate::fromPacked(dateOf(firstStep));
    const double firstOffset = offsetOf(firstStep);
    const double lastDate = dateOf(timesteps[n - 1]);
    CalendarDate b = periodStart(dateOf(firstStep));
    CalendarDate e = periodStart(lastDate);
    if (lastDate > e.packed() && period != 2 && period != 3 && period != 4)
        e = nextPeriod(e);

    size_t pos = 0;
    auto atOrBefore = [&](double x) -> int64_t {
        for (size_t j = pos; j < n; ++j) {
            if (dateOf(timesteps[j]) > x) {
                if (j == pos)
                    return -1;
                pos = j - 1;
                return timesteps[j - 1];
            }
        }
        pos = n - 1;
        return timesteps[n - 1];
    };
    auto cumulativeAt = [&](double x, double t, uint32_t k) {
        size_t j = 0;
        while (j < n && timesteps[j] != k)
            ++j;
        if (j == n)
            return 0.0;
        const double rowDate = dateOf(k);
        if (x < rowDate)
            return 0.0;
        if (x == rowDate || j == n - 1)
            return v[j];
        const double t0 = offsetOf(k);
        const double t1 = offsetOf(timesteps[j + 1]);
        if (nearlyEqualOffsets(t0, t1))
            return 0.0;
        return v[j] + (v[j + 1] - v[j]) / (t1 - t0) * (t - t0);
    };

    std::vector<double> cumulative;
    double previousOffset = 0.0;
    uint32_t i = 0;
    while (b.packed() <= e.packed()) {
        int64_t k = atOrBefore(b.packed());
        if (k == -1)
            k = timesteps[0];
        const double t = static_cast<double>(b.julianDay) + b.fraction
                         - (static_cast<double>(d0.julianDay) + d0.fraction) + firstOffset;
        axis->appendTimestep(i, t, b.packed());
        cumulative.push_back(cumulativeAt(b.packed(), t, static_cast<uint32_t>(k)));
        if (i == 0) {
            rates.push_back(0.0);
        } else {
            const double dc = cumulative[i] - cumulative[i - 1];
            if (totals)
                rates.push_back(dc);
            else
                rates.push_back(nearlyEqualOffsets(previousOffset, t) ? 0.0 : dc / (t - previousOffset));
        }
        previousOffset = t;
        b = nextPeriod(b);
        axisSteps.push_back(i);
        ++i;
    }
    timeTable = axis;
    timesteps = axisSteps;
    return rates;
}

std::vector<double> IntegralCalculator::calculate()
{
    const std::vector<double>& a = inputs.at(0);
    std::vector<double> result(a.size(), 0.0);
    const size_t n = std::min(a.size(), timesteps.size());
    for (size_t i = 1; i < n; ++i)
        result[i] = result[i - 1]
                    + (timeTable->getTimestep(timesteps[i]).offsetInDays
                       - timeTable->getTimestep(timesteps[i - 1]).offsetInDays)
                          * a[i];
    return result;
}

std::vector<double> CumulativeSumCalculator::calculate()
{
    const std::vector<double>& a = inputs.at(0);
    std::vector<double> result(a.size(), 0.0);
    for (size_t i = 1; i < a.size(); ++i)
        result[i] = result[i - 1] + a[i];
    return result;
}

std::vector<double> CutCalculator::calculate()
{
    alignInputUnits();
    const std::vector<double>& a = inputs.at(0);
    const std::vector<double>& b = inputs.at(1);
    std::vector<double> result(a.size(), 0.0);
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        const double s = a[i] + b[i];
        result[i] = std::fabs(s) <= 1e-10 ? 0.0 : a[i] / s;
    }
    return result;
}

std::vector<double> MassCalculator::calculate()
{
    auto gainOf = [this](const char* dimensionality) {
        const int8_t code = unitTable->getDimensionalityIndex(dimensionality);
        std::string internalUnit, outputUnit;
        unitTable->getUnitNames(code, internalUnit, outputUnit);
        double gain = 1.0, offset = 0.0;
        if (dictionary && dictionary->getDimensionUnits(code))
            dictionary->getDimensionUnits(code)->find(internalUnit, gain, offset);
        return gain;
    };
    double factor = gainOf("Well Liquid Volume") * 1000.0 / gainOf("Mass");
    if (inverse)
        factor = 1.0 / factor;
    std::vector<double>& a = inputs.at(0);
    for (double& v : a)
        v *= factor;
    return a;
}

std::vector<double> MultiplyCalculator::calculate()
{
    std::vector<double>& a = inputs.at(0);
    for (double& v : a)
        v *= factor;
    return a;
}

std::vector<double> RatioCalculator::calculate()
{
    const std::vector<double>& a = inputs.at(0);
    const std::vector<double>& b = inputs.at(1);
    std::vector<double> result(a.size(), 0.0);
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        result[i] = std::fabs(b[i]) <= 1e-10 ? 0.0 : a[i] / b[i];
    return result;
}

std::vector<double> TwoRatioCalculator::calculate()
{
    alignInputUnits();
    const std::vector<double>& a = inputs.at(0);
    const std::vector<double>& b = inputs.at(1);
    const std::vector<double>& c = inputs.at(2);
    std::vector<double> result(a.size(), 0.0);
    for (size_t i = 0; i < a.size() && i < b.size() && i < c.size(); ++i)
        result[i] = std::fabs(c[i]) <= 1e-10 ? 0.0 : (a[i] + b[i]) / c[i];
    return result;
}

std::vector<double> TimeSeriesEquivalenceCalculator::calculate()
{
    return inputs.at(0);
}

void TimeSeriesSumCalculator::calculateTimeSeries(TimeValues& result)
{
    inner_.unitTable = unitTable;
    inner_.inputCount = inputCount;
    inner_.inputs = inputs;
    inner_.inputUnits = inputUnits;
    inner_.outputUnits = outputUnits;
    result.values = inner_.calculate();
    result.timesteps = timesteps;
    result.masterTimeTable = timeTable;
}

void TimeSeriesProductCalculator::calculateTimeSeries(TimeValues& result)
{
    inner_.unitTable = unitTable;
    inner_.inputCount = inputCount;
    inner_.inputs = inputs;
    inner_.inputUnits = inputUnits;
    inner_.outputUnits = outputUnits;
    result.values = inner_.calculate();
    result.timesteps = timesteps;
    result.masterTimeTable = timeTable;
}

std::vector<float> MagnitudeCalculator::calculate()
{
    std::vector<float>& a = inputs.at(0);
    const std::vector<float>& b = inputs.at(1);
    const std::vector<float>& c = inputs.at(2);
    for (size_t i = 0; i < a.size() && i < b.size() && i < c.size(); ++i)
        a[i] = std::sqrt((a[i] * a[i] + b[i] * b[i]) + c[i] * c[i]);
    return a;
}

std::vector<float> SpatialPropertyUnitConversionCalculator::calculate()
{
    const double g1 = unitTable->getConversion({unitTable->getDimensionalityIndex("Property Volume")}).gain;
    const double g2 = unitTable->getConversion({unitTable->getDimensionalityIndex("Well Liquid Volume")}).gain;
    const double factor = g2 / g1;
    std::vector<float>& a = inputs.at(0);
    for (float& v : a)
        v = static_cast<float>(static_cast<double>(v) * factor);
    return a;
}

std::vector<float> BlockVolumeCalculator::calculate()
{
    return inputs.at(0);
}

std::vector<float> ProductionPotentialCalculator::calculate()
{
    normaliseInputs();
    const std::vector<float>& a = inputs.at(0);
    std::vector<float> result(a.size(), 0.0f);
    for (size_t i = 0; i < a.size(); ++i) {
        auto in = [this, i](size_t k) { return i < inputs[k].size() ? inputs[k][i] : 0.0f; };
        result[i] = std::sqrt(in(1) * in(1) + in(0) * in(0)) * in(2) * (in(3) / in(4)) * in(5) * in(6);
    }
    return result;
}

std::vector<float> SumLayersCalculator::calculate()
{
    if (inputs.empty() || inputs[0].size() != getPackedSize())
        throw SR3Exception("Invalid parameters for Layer Sum calculation");
    GridDefinition& grid = *gridDefinition;
    const std::vector<float>& in = inputs[0];
    const GridInfo& root = *grid.grid(0);
    const bool dual = root.hasFractureBlocks;
    const std::vector<uint32_t>& matrix = grid.matrixSpatialToPacked();
    const std::vector<uint32_t>& fracture = grid.fractureSpatialToPacked();
    const size_t columns = static_cast<size_t>(root.ni) * root.nj;
    std::vector<float> matrixColumns(columns, 0.0f);
    std::vector<float> fractureColumns(columns, 0.0f);
    auto entry = [](const std::vector<uint32_t>& table, size_t b) { return b < table.size() ? table[b] : noIndex; };
    size_t b = 0;
    for (uint32_t k = 0; k < root.nk; ++k)
        for (uint32_t j = 0; j < root.nj; ++j)
            for (uint32_t i = 0; i < root.ni; ++i, ++b) {
                const size_t c = static_cast<size_t>(j) * root.ni + i;
                const uint32_t p = entry(matrix, b);
                if (p != noIndex && p < in.size())
                    matrixColumns[c] += in[p];
                if (dual) {
                    const uint32_t q = entry(fracture, b);
                    if (q != noIndex && q < in.size())
                        fractureColumns[c] += in[q];
                }
            }
    std::vector<float> result(in.size(), 0.0f);
    b = 0;
    for (uint32_t k = 0; k < root.nk; ++k)
        for (uint32_t j = 0; j < root.nj; ++j)
            for (uint32_t i = 0; i < root.ni; ++i, ++b) {
                const size_t c = static_cast<size_t>(j) * root.ni + i;
                const uint32_t p = entry(matrix, b);
                if (p != noIndex && p < result.size())
                    result[p] = matrixColumns[c];
                if (dual) {
                    const uint32_t q = entry(fracture, b);
                    if (q != noIndex && q < result.size())
                        result[q] = fractureColumns[c];
                }
            }
    for (size_t g = 1; g < grid.gridCount(); ++g) {
        size_t top = g;
        for (size_t guard = 0; guard < grid.gridCount() && grid.grid(top)->parent > 0; ++guard)
            top = static_cast<size_t>(grid.grid(top)->parent);
        const uint32_t hostBlock = grid.grid(top)->parentSpatialIndex;
        const GridInfo& refined = *grid.grid(g);
        for (const std::vector<uint32_t>* table : {&matrix, &fracture}) {
            if (table == &fracture && !dual)
                continue;
            const uint32_t p = entry(*table, hostBlock);
            if (p == noIndex || p >= result.size())
                continue;
            for (uint32_t s = refined.firstSpatialIndex; s <= refined.lastSpatialIndex; ++s) {
                const uint32_t q = entry(*table, s);
                if (q != noIndex && q < result.size())
                    result[q] = result[p];
            }
        }
    }
    return result;
}

std::vector<float> SpatialPropertyEquivalenceCalculator::calculate()
{
    if (!inputStorage.empty() && inputStorage[0] == 1)
        return spatialToPacked(*gridDefinition, inputs.at(0));
    return inputs.at(0);
}

std::vector<float> SpatialPropertySumCalculator::calculateProperty()
{
    inner_.unitTable = unitTable;
    inner_.inputCount = inputCount;
    inner_.inputs = inputs;
    inner_.inputUnits = inputUnits;
    inner_.outputUnits = outputUnits;
    return inner_.calculate();
}

std::vector<float> SpatialPropertyProductCalculator::calculateProperty()
{
    normaliseInputs();
    inner_.unitTable = unitTable;
    inner_.inputCount = inputCount;
    inner_.inputs = inputs;
    inner_.inputUnits = inputUnits;
    inner_.outputUnits = outputUnits;
    return inner_.calculate();
}

} // namespace SR3Core
