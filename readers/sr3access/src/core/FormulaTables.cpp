#include <sr3access/core/FormulaTables.h>

#include <sr3access/core/Exceptions.h>

#include "Format.h"

namespace SR3Core {

TimeSeriesFormulaTable::TimeSeriesFormulaTable(std::shared_ptr<UnitTable> unitTable,
                                               std::shared_ptr<Dictionary> dictionary,
                                               std::shared_ptr<TimeTable> timeTable, std::vector<uint32_t> timesteps)
    : unitTable_(std::move(unitTable))
    , dictionary_(std::move(dictionary))
    , timeTable_(std::move(timeTable))
    , timesteps_(std::move(timesteps))
{
    auto& c = calculators_;
    c[1000] = std::make_shared<TimeSeriesEquivalenceCalculator>();
    c[1035] = std::make_shared<TimeSeriesSumCalculator>(2);
    c[1036] = std::make_shared<TimeSeriesSumCalculator>(3);
    c[1037] = std::make_shared<TimeSeriesSumCalculator>(4);
    c[1040] = std::make_shared<RateCalculator>(0, false);
    c[1045] = std::make_shared<RateCalculator>(2, false);
    c[1046] = std::make_shared<RateCalculator>(3, false);
    c[1047] = std::make_shared<RateCalculator>(4, false);
    c[1048] = std::make_shared<RateCalculator>(1, false);
    c[1050] = std::make_shared<MultiplyCalculator>(0.01);
    c[1055] = std::make_shared<MultiplyCalculator>(100.0);
    c[1060] = std::make_shared<RatioCalculator>();
    c[1062] = std::make_shared<RatioCalculator>();
    c[1067] = std::make_shared<TimeSeriesProductCalculator>(2);
    c[1070] = std::make_shared<TwoRatioCalculator>();
    c[1080] = std::make_shared<CutCalculator>();
    c[1110] = std::make_shared<IntegralCalculator>();
    c[1120] = std::make_shared<CumulativeSumCalculator>();
    c[1121] = std::make_shared<RateCalculator>(2, true);
    c[1122] = std::make_shared<RateCalculator>(4, true);
    c[1240] = std::make_shared<MassCalculator>(false);
    c[1245] = std::make_shared<MassCalculator>(false);
    c[1246] = std::make_shared<MassCalculator>(false);
    c[1250] = std::make_shared<MassCalculator>(true);
}

std::shared_ptr<TimeSeriesFormulaCalculator> TimeSeriesFormulaTable::find(int32_t number, const UnitVector& resultUnits)
{
    auto it = calculators_.find(number);
    if (it == calculators_.end())
        throw SR3Exception(format("Time series formula %d not found", number));
    std::shared_ptr<TimeSeriesFormulaCalculator> calculator = it->second;
    calculator->clearInputs();
    calculator->unitTable = unitTable_;
    calculator->dictionary = dictionary_;
    calculator->timeTable = timeTable_;
    calculator->timesteps = timesteps_;
    calculator->setOutputUnits(resultUnits);
    return calculator;
}

bool TimeSeriesFormulaTable::isOnFileTimeAxis(int32_t number) const
{
    auto it = calculators_.find(number);
    return it == calculators_.end() || !it->second->ownTimeAxis;
}

SpatialPropertyFormulaTable::SpatialPropertyFormulaTable(std::shared_ptr<UnitTable> unitTable,
                                                         std::shared_ptr<GridDefinition> grid)
    : unitTable_(std::move(unitTable))
    , grid_(std::move(grid))
{
    auto& c = calculators_;
    c[1100] = std::make_shared<SpatialPropertySumCalculator>(3);
    c[1101] = std::make_shared<SpatialPropertySumCalculator>(4);
    c[1102] = std::make_shared<SpatialPropertySumCalculator>(2);
    c[1131] = std::make_shared<SpatialPropertyProductCalculator>(2, false);
    c[1132] = std::make_shared<SpatialPropertyEquivalenceCalculator>();
    c[1140] = std::make_shared<SpatialPropertyProductCalculator>(3, false);
    c[1142] = std::make_shared<SpatialPropertyProductCalculator>(4, true);
    c[1144] = std::make_shared<SpatialPropertyProductCalculator>(3, true);
    c[1146] = std::make_shared<SpatialPropertyProductCalculator>(4, false);
    c[1148] = std::make_shared<SpatialPropertySumCalculator>(2);
    c[1150] = std::make_shared<BlockVolumeCalculator>();
    c[1160] = std::make_shared<SpatialPropertyProductCalculator>(2, false);
    c[1170] = std::make_shared<SpatialPropertyUnitConversionCalculator>();
    c[1181] = std::make_shared<SpatialPropertyProductCalculator>(3, true);
    c[1190] = std::make_shared<ProductionPotentialCalculator>();
    c[1210] = std::make_shared<SumLayersCalculator>();
    c[1260] = std::make_shared<MagnitudeCalculator>();
}

std::shared_ptr<SpatialPropertyFormulaCalculator> SpatialPropertyFormulaTable::find(int32_t number,
                                                                                   const UnitVector& resultUnits)
{
    auto it = calculators_.find(number);
    if (it == calculators_.end())
        throw SR3Exception(format("Spatial property formula %d not found", number));
    std::shared_ptr<SpatialPropertyFormulaCalculator> calculator = it->second;
    calculator->clearInputs();
    calculator->unitTable = unitTable_;
    calculator->gridDefinition = grid_;
    calculator->setOutputUnits(resultUnits);
    return calculator;
}

} // namespace SR3Core
