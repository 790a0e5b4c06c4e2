#pragma once
// The calculators of derived quantities: a calculator takes the input
// quantities of a formula in order, each with its unit vector, and computes
// the result. Time-series calculators work on doubles over time steps,
// spatial-property calculators on floats over grid blocks.

#include <sr3access/core/TimeValues.h>
#include <sr3access/sr3access_export.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace SR3Core {

class Dictionary;
class GridDefinition;
class TimeTable;
class UnitTable;

using UnitVector = std::vector<int8_t>;

template <class T>
class FormulaCalculator {
public:
    explicit FormulaCalculator(size_t inputCount)
        : inputCount(inputCount)
    {
    }
    virtual ~FormulaCalculator() = default;

    // Resizes the input lists to index + 1 and stores the input at index.
    virtual void addInput(uint32_t index, std::vector<T> values, UnitVector units)
    {
        inputs.resize(index + 1);
        inputUnits.resize(index + 1);
        inputs[index] = std::move(values);
        inputUnits[index] = std::move(units);
    }
    virtual void setOutputUnits(UnitVector units) { outputUnits = std::move(units); }
    virtual void clearInputs()
    {
        inputs.clear();
        inputUnits.clear();
    }
    // Exactly the expected number of inputs, none empty.
    virtual bool isReady() const
    {
        if (inputs.size() != inputCount)
            return false;
        for (const std::vector<T>& input : inputs)
            if (input.empty())
                return false;
        return true;
    }
    virtual std::vector<T> calculate() = 0;

    std::vector<std::vector<T>> inputs;
    std::vector<UnitVector> inputUnits;
    UnitVector outputUnits;
    size_t inputCount;
    std::shared_ptr<UnitTable> unitTable;
};

// Element-wise sum of the inputs after converting each into the unit of the result.
template <class T>
class SR3ACCESS_EXPORT SumCalculator : public FormulaCalculator<T> {
public:
    using FormulaCalculator<T>::FormulaCalculator;
    std::vector<T> calculate() override;
};

// Element-wise product of the inputs; the last divides when `divideByLast`.
template <class T>
class SR3ACCESS_EXPORT ProductCalculator : public FormulaCalculator<T> {
public:
    ProductCalculator(size_t inputCount, bool divideByLast)
        : FormulaCalculator<T>(inputCount)
        , divideByLast(divideByLast)
    {
    }
    std::vector<T> calculate() override;
    bool divideByLast;
};

class SR3ACCESS_EXPORT TimeSeriesFormulaCalculator : public FormulaCalculator<double> {
public:
    using FormulaCalculator<double>::FormulaCalculator;
    // The values of calculate() with the calculator's time steps and time table.
    virtual void calculateTimeSeries(TimeValues& result);
    // Brings every input after the first into the internal unit of input 0
    // by way of the current output units.
    void alignInputUnits();

    std::shared_ptr<Dictionary> dictionary;
    std::shared_ptr<TimeTable> timeTable;
    std::vector<uint32_t> timesteps;
    bool ownTimeAxis = false;
};

class SR3ACCESS_EXPORT SpatialPropertyFormulaCalculator : public FormulaCalculator<float> {
public:
    explicit SpatialPropertyFormulaCalculator(size_t inputCount);
    std::vector<float> calculate() override { return {}; }
    // The values of calculate() brought into `resultStorage` (1 spatial,
    // 2 packed, 3 complete; "Invalid 'packing' format" otherwise).
    virtual std::vector<float> calculateProperty();
    // Stores the storage and grid definition of input `index` with it.
    void addInput(uint32_t index, std::vector<float> values, UnitVector units, int32_t storage,
                  std::shared_ptr<GridDefinition> grid);
    using FormulaCalculator<float>::addInput;
    void clearInputs() override;
    // Brings every input into packed storage of `gridDefinition`.
    void normaliseInputs();

    uint32_t getCompleteSize() const;
    uint32_t getPackedSize() const;
    uint32_t getSpatialSize() const;

    std::shared_ptr<GridDefinition> gridDefinition;
    std::vector<int32_t> inputStorage;
    std::vector<std::shared_ptr<GridDefinition>> inputGridDefinitions;
    int32_t resultStorage = 2;

private:
    const std::vector<uint32_t>& blockMap(size_t input, const std::shared_ptr<GridDefinition>& grid);
    std::map<std::pair<const GridDefinition*, const GridDefinition*>, std::vector<uint32_t>> blockMapCache_;
};

} // namespace SR3Core
