#pragma once
// The concrete calculators of derived time series and spatial properties.

#include <sr3access/core/FormulaCalculator.h>

namespace SR3Core {

// Cumulative to rate: per time step (period 0) or per calendar day, month,
// quarter or year (1 to 4) on a time axis of its own; `totals` gives the
// change over each interval instead of the change per day.
class SR3ACCESS_EXPORT RateCalculator : public TimeSeriesFormulaCalculator {
public:
    explicit RateCalculator(int32_t period, bool totals = false);
    std::vector<double> calculate() override;

    const int32_t period;
    const bool totals;

private:
    std::vector<double> timestepRates();
    std::vector<double> calendarRates();
};

class SR3ACCESS_EXPORT IntegralCalculator : public TimeSeriesFormulaCalculator {
public:
    IntegralCalculator()
        : TimeSeriesFormulaCalculator(1)
    {
    }
    std::vector<double> calculate() override;
};

class SR3ACCESS_EXPORT CumulativeSumCalculator : public TimeSeriesFormulaCalculator {
public:
    CumulativeSumCalculator()
        : TimeSeriesFormulaCalculator(1)
    {
    }
    std::vector<double> calculate() override;
};

class SR3ACCESS_EXPORT CutCalculator : public TimeSeriesFormulaCalculator {
public:
    CutCalculator()
        : TimeSeriesFormulaCalculator(2)
    {
    }
    std::vector<double> calculate() override;
};

class SR3ACCESS_EXPORT MassCalculator : public TimeSeriesFormulaCalculator {
public:
    explicit MassCalculator(bool inverse)
        : TimeSeriesFormulaCalculator(1)
        , inverse(inverse)
    {
    }
    std::vector<double> calculate() override;
    const bool inverse;
};

class SR3ACCESS_EXPORT MultiplyCalculator : public TimeSeriesFormulaCalculator {
public:
    explicit MultiplyCalculator(double factor)
        : TimeSeriesFormulaCalculator(1)
        , factor(factor)
    {
    }
    std::vector<double> calculate() override;
    const double factor;
};

class SR3ACCESS_EXPORT RatioCalculator : public TimeSeriesFormulaCalculator {
public:
    RatioCalculator()
        : TimeSeriesFormulaCalculator(2)
    {
    }
    std::vector<double> calculate() override;
};

class SR3ACCESS_EXPORT TwoRatioCalculator : public TimeSeriesFormulaCalculator {
public:
    TwoRatioCalculator()
        : TimeSeriesFormulaCalculator(3)
    {
    }
    std::vector<double> calculate() override;
};

class SR3ACCESS_EXPORT TimeSeriesEquivalenceCalculator : public TimeSeriesFormulaCalculator {
public:
    TimeSeriesEquivalenceCalculator()
        : TimeSeriesFormulaCalculator(1)
    {
    }
    std::vector<double> calculate() override;
};

class SR3ACCESS_EXPORT TimeSeriesSumCalculator : public TimeSeriesFormulaCalculator {
public:
    explicit TimeSeriesSumCalculator(size_t inputCount)
        : TimeSeriesFormulaCalculator(inputCount)
        , inner_(inputCount)
    {
    }
    std::vector<double> calculate() override { return {}; }
    void calculateTimeSeries(TimeValues& result) override;

private:
    SumCalculator<double> inner_;
};

class SR3ACCESS_EXPORT TimeSeriesProductCalculator : public TimeSeriesFormulaCalculator {
public:
    explicit TimeSeriesProductCalculator(size_t inputCount)
        : TimeSeriesFormulaCalculator(inputCount)
        , inner_(inputCount, false)
    {
    }
    std::vector<double> calculate() override { return {}; }
    void calculateTimeSeries(TimeValues& result) override;

private:
    ProductCalculator<double> inner_;
};

class SR3ACCESS_EXPORT MagnitudeCalculator : public SpatialPropertyFormulaCalculator {
public:
    MagnitudeCalculator()
        : SpatialPropertyFormulaCalculator(3)
    {
    }
    std::vector<float> calculate() override;
};

class SR3ACCESS_EXPORT SpatialPropertyUnitConversionCalculator : public SpatialPropertyFormulaCalculator {
public:
    SpatialPropertyUnitConversionCalculator()
        : SpatialPropertyFormulaCalculator(1)
    {
    }
    std::vector<float> calculate() override;
};

class SR3ACCESS_EXPORT BlockVolumeCalculator : public SpatialPropertyFormulaCalculator {
public:
    BlockVolumeCalculator()
        : SpatialPropertyFormulaCalculator(1)
    {
    }
    std::vector<float> calculate() override;
};

class SR3ACCESS_EXPORT ProductionPotentialCalculator : public SpatialPropertyFormulaCalculator {
public:
    ProductionPotentialCalculator()
        : SpatialPropertyFormulaCalculator(7)
    {
    }
    std::vector<float> calculate() override;
};

class SR3ACCESS_EXPORT SumLayersCalculator : public SpatialPropertyFormulaCalculator {
public:
    SumLayersCalculator()
        : SpatialPropertyFormulaCalculator(1)
    {
    }
    std::vector<float> calculate() override;
};

class SR3ACCESS_EXPORT SpatialPropertyEquivalenceCalculator : public SpatialPropertyFormulaCalculator {
public:
    SpatialPropertyEquivalenceCalculator()
        : SpatialPropertyFormulaCalculator(1)
    {
    }
    std::vector<float> calculate() override;
};

class SR3ACCESS_EXPORT SpatialPropertySumCalculator : public SpatialPropertyFormulaCalculator {
public:
    explicit SpatialPropertySumCalculator(size_t inputCount)
        : SpatialPropertyFormulaCalculator(inputCount)
        , inner_(inputCount)
    {
    }
    std::vector<float> calculateProperty() override;

private:
    SumCalculator<float> inner_;
};

class SR3ACCESS_EXPORT SpatialPropertyProductCalculator : public SpatialPropertyFormulaCalculator {
public:
    SpatialPropertyProductCalculator(size_t inputCount, bool divideByLast)
        : SpatialPropertyFormulaCalculator(inputCount)
        , inner_(inputCount, divideByLast)
    {
    }
    std::vector<float> calculateProperty() override;

private:
    ProductCalculator<float> inner_;
};

} // namespace SR3Core
