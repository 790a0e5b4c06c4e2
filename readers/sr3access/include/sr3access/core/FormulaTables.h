#pragma once
// The two formula tables: formula number -> calculator. A table holds one
// calculator per number for its life and hands it out reset and rebound.

#include <sr3access/core/Calculators.h>

namespace SR3Core {

class SR3ACCESS_EXPORT TimeSeriesFormulaTable {
public:
    TimeSeriesFormulaTable(std::shared_ptr<UnitTable> unitTable, std::shared_ptr<Dictionary> dictionary,
                           std::shared_ptr<TimeTable> timeTable, std::vector<uint32_t> timesteps);
    bool has(int32_t number) const { return calculators_.count(number) != 0; }
    // "Time series formula %d not found" for a number the table does not hold.
    std::shared_ptr<TimeSeriesFormulaCalculator> find(int32_t number, const UnitVector& resultUnits);
    // False for the calendar rates, whose results stand on a time axis of their own.
    bool isOnFileTimeAxis(int32_t number) const;

private:
    std::map<int32_t, std::shared_ptr<TimeSeriesFormulaCalculator>> calculators_;
    std::shared_ptr<UnitTable> unitTable_;
    std::shared_ptr<Dictionary> dictionary_;
    std::shared_ptr<TimeTable> timeTable_;
    std::vector<uint32_t> timesteps_;
};

class SR3ACCESS_EXPORT SpatialPropertyFormulaTable {
public:
    SpatialPropertyFormulaTable(std::shared_ptr<UnitTable> unitTable, std::shared_ptr<GridDefinition> grid);
    bool has(int32_t number) const { return calculators_.count(number) != 0; }
    // "Spatial property formula %d not found" for a number the table does not hold.
    std::shared_ptr<SpatialPropertyFormulaCalculator> find(int32_t number, const UnitVector& resultUnits);

private:
    std::map<int32_t, std::shared_ptr<SpatialPropertyFormulaCalculator>> calculators_;
    std::shared_ptr<UnitTable> unitTable_;
    std::shared_ptr<GridDefinition> grid_;
};

} // namespace SR3Core
