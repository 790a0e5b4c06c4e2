#include <sr3access/core/Dictionary.h>
#include <sr3access/core/FormulaTables.h>
#include <sr3access/core/GridDefinition.h>
#include <sr3access/core/SR3DataFile.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace SR3Core;

namespace {

std::shared_ptr<UnitTable> units()
{
    auto table = std::make_shared<UnitTable>();
    table->setDictionary(std::make_shared<Dictionary>());
    for (const sr3fixtures::UnitRow& r : sr3fixtures::FixtureWriter::standardUnits()) {
        UnitStruct row;
        row.setIndex(r.index);
        row.setDimensionality(r.dimensionality);
        row.setInternalUnit(r.internalUnit);
        row.setOutputUnit(r.outputUnit);
        table->setRow(r.index, row);
    }
    return table;
}

// A time table of (offset, date) rows numbered from 0.
std::shared_ptr<TimeTable> timeTable(const std::vector<std::pair<double, double>>& rows)
{
    auto table = std::make_shared<TimeTable>(units());
    uint32_t i = 0;
    for (auto [offset, date] : rows) {
        TimeStepStruct row;
        row.index = i++;
        row.offsetInDays = offset;
        row.date = date;
        table->setRow(i, row);
    }
    table->combinedRows();
    return table;
}

class TimeSeriesCalculatorTest : public testing::Test {
protected:
    std::vector<double> run(int32_t number, const std::vector<std::vector<double>>& inputs,
                            const std::vector<UnitVector>& inputUnits = {}, const UnitVector& resultUnits = {})
    {
        TimeSeriesFormulaTable formulas(units_, dictionary_, table_, steps_);
        std::shared_ptr<TimeSeriesFormulaCalculator> calculator = formulas.find(number, resultUnits);
        for (size_t k = 0; k < inputs.size(); ++k)
            calculator->addInput(static_cast<uint32_t>(k), inputs[k], k < inputUnits.size() ? inputUnits[k] : UnitVector{});
        TimeValues result;
        calculator->calculateTimeSeries(result);
        lastSteps_ = result.timesteps;
        lastTable_ = result.masterTimeTable;
        return result.values;
    }
    void setAxis(const std::vector<std::pair<double, double>>& rows)
    {
        table_ = timeTable(rows);
        steps_.clear();
        for (uint32_t i = 0; i < rows.size(); ++i)
            steps_.push_back(i);
    }
    std::shared_ptr<UnitTable> units_ = units();
    std::shared_ptr<Dictionary> dictionary_ = units_->dictionary();
    std::shared_ptr<TimeTable> table_;
    std::vector<uint32_t> steps_;
    std::vector<uint32_t> lastSteps_;
    std::shared_ptr<TimeTable> lastTable_;
};

void expectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-9 * std::max(1.0, std::fabs(expected[i]))) << i;
}

TEST_F(TimeSeriesCalculatorTest, TableLookUps)
{
    setAxis({{0, 0}, {10, 0}});
    TimeSeriesFormulaTable formulas(units_, dictionary_, table_, steps_);
    std::shared_ptr<TimeSeriesFormulaCalculator> copy = formulas.find(1000, {});
    EXPECT_EQ(copy->inputCount, 1u);
    EXPECT_EQ(copy->timesteps, steps_);
    copy->addInput(0, {1, 2}, {});
    EXPECT_TRUE(copy->isReady());
    EXPECT_EQ(formulas.find(1000, {}), copy);
    EXPECT_FALSE(copy->isReady()); // inputs cleared
    try {
        formulas.find(999, {});
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Time series formula 999 not found");
    }
    for (int32_t number : {1045, 1046, 1047, 1048, 1121, 1122})
        EXPECT_FALSE(formulas.isOnFileTimeAxis(number)) << number;
    EXPECT_TRUE(formulas.isOnFileTimeAxis(1040));
    EXPECT_TRUE(formulas.isOnFileTimeAxis(999));
    std::shared_ptr<TimeSeriesFormulaCalculator> sum = formulas.find(1036, {});
    sum->addInput(2, {1}, {});
    EXPECT_EQ(sum->inputs.size(), 3u);
    EXPECT_FALSE(sum->isReady()); // inputs 0 and 1 are empty
    sum->addInput(0, {1}, {});
    EXPECT_EQ(sum->inputs.size(), 1u);
    sum->addInput(1, {1}, {});
    sum->addInput(2, {1}, {});
    EXPECT_TRUE(sum->isReady());
    SpatialPropertyFormulaTable spatial(units_, nullptr);
    EXPECT_THROW(spatial.find(1130, {}), SR3Exception);
    EXPECT_TRUE(spatial.has(1131));
}

TEST_F(TimeSeriesCalculatorTest, RatesPerTimeStep)
{
    setAxis({{0, 0}, {10, 0}, {20, 0}});
    expectNear(run(1040, {{0, 100, 300}}), {0, 10, 20});
    setAxis({{0, 0}, {10, 0}, {10, 0}});
    expectNear(run(1040, {{0, 100, 300}}), {0, 10, 0});
}

TEST_F(TimeSeriesCalculatorTest, CalendarRates)
{
    // 15 January to 10 March 2018, ten units a day.
    setAxis({{0, 20180115}, {17, 20180201}, {36, 20180220}, {54, 20180310}});
    expectNear(run(1045, {{0, 170, 360, 540}}), {0, 170.0 / 31.0, 10});
    EXPECT_EQ(lastSteps_, (std::vector<uint32_t>{0, 1, 2}));
    ASSERT_NE(lastTable_, table_);
    EXPECT_NEAR(lastTable_->getTimestep(1).tableDate, 20180201.0, 1e-9);
    expectNear(run(1121, {{0, 170, 360, 540}}), {0, 170, 280});
    expectNear(run(1122, {{0, 170, 360, 540}}), {0});
    // Daily, the last step at noon: the last boundary is the next midnight.
    setAxis({{0, 20180101}, {1.5, 20180102.5}});
    const std::vector<double> daily = run(1048, {{0, 15}});
    EXPECT_EQ(daily.size(), 3u);
    EXPECT_NEAR(daily[2], 5.0, 1e-9); // the cumulative holds its last value
}

TEST_F(TimeSeriesCalculatorTest, OtherFormulas)
{
    setAxis({{0, 0}, {10, 0}, {30, 0}});
    expectNear(run(1110, {{5, 5, 5}}), {0, 50, 150});
    expectNear(run(1120, {{7, 1, 2}}), {0, 1, 3});
    expectNear(run(1080, {{2, 0, 1}, {6, 0, -1}}), {0.25, 0, 0});
    expectNear(run(1060, {{1, 1, 1}, {1e-11, -2e-10, 4}}), {0, -5e9, 0.25});
    expectNear(run(1050, {{57, 0, 0}}), {0.57, 0, 0});
    expectNear(run(1055, {{0.5, 0, 0}}), {50, 0, 0});
    expectNear(run(1240, {{1, 2, 3}}), {1000, 2000, 3000});
    expectNear(run(1250, {{1000, 0, 0}}), {1, 0, 0});
    expectNear(run(1067, {{2, 3, 4}, {5, 6, 7}}), {10, 18, 28});
    units_->setExternalUnitName(11, "bbl");
    const double toBarrels = 1.0 / 0.1589873;
    // A sum converts each input by way of the output units into the result's unit.
    expectNear(run(1035, {{1, 1, 1}, {0.5, 0, 0}}, {{11}, {5}}, {5}), {toBarrels + 0.5, toBarrels, toBarrels});
    expectNear(run(1035, {{1, 1, 1}, {1, 0, 0}}, {{11}, {11}}, {11}), {2, 1, 1});
    // Ratio of a sum: inputs 1 and 2 are brought into input 0's unit first.
    expectNear(run(1070, {{1, 0, 0}, {1, 0, 0}, {2, 1, 1}}, {{11}, {5}, {11}}), {(1 + 1 / toBarrels) / 2, 0, 0});
}

TEST(CalendarMonthsTest, MonthsStepWithoutClampingTheDay)
{
    const CalendarDate january31 = CalendarDate::fromPacked(20170131);
    const CalendarDate plusOne = addMonths(january31, 1);
    EXPECT_EQ(plusOne.month, 2);
    EXPECT_EQ(plusOne.day, 31);
    EXPECT_EQ(plusOne.julianDay, CalendarDate::julianDayOf(2017, 3, 3));
    struct Case {
        int32_t months;
        int32_t year;
        int month;
    };
    const Case cases[] = {{-1, 2016, 12}, {-12, 2016, 1}, {-13, 2015, 12}, {12, 2018, 1}, {13, 2018, 2}};
    for (const Case& c : cases) {
        const CalendarDate d = addMonths(CalendarDate::fromPacked(20170115), c.months);
        EXPECT_EQ(d.year, c.year) << c.months;
        EXPECT_EQ(d.month, c.month) << c.months;
    }
}

TEST(GenericCalculatorTest, SumsAndProducts)
{
    auto table = units();
    table->setExternalUnitName(4, "ft");
    SumCalculator<float> sum(2);
    sum.unitTable = table;
    sum.setOutputUnits({});
    sum.addInput(0, {1, 2}, {});
    sum.addInput(1, {3, 4}, {});
    EXPECT_EQ(sum.calculate(), (std::vector<float>{4, 6}));
    ProductCalculator<double> divide(3, true);
    divide.addInput(0, {2, 1}, {});
    divide.addInput(1, {3, 1}, {});
    divide.addInput(2, {4, 0}, {});
    const std::vector<double> product = divide.calculate();
    EXPECT_EQ(product[0], 1.5);
    EXPECT_TRUE(std::isinf(product[1]));
    ProductCalculator<double> single(1, false);
    single.addInput(0, {7}, {});
    EXPECT_EQ(single.calculate(), std::vector<double>{7});
}

class SpatialCalculatorTest : public testing::Test {
protected:
    std::shared_ptr<GridDefinition> grid(const sr3fixtures::GridDefinitionSpec& spec)
    {
        const std::string path = folder_.file("g" + std::to_string(n_++) + ".sr3");
        {
            sr3fixtures::FixtureWriter w(path);
            w.gridDefinition(0, spec);
        }
        auto dataFile = std::make_shared<SR3DataFile>(SR3DataFile::Mode::Synchronous);
        return std::make_shared<GridDefinition>("SpatialProperties/000000", dataFile, dataFile->openFile(path, 0));
    }
    sr3fixtures::TempFolder folder_;
    int n_ = 0;
    std::shared_ptr<UnitTable> units_ = units();
};

TEST_F(SpatialCalculatorTest, LayerSumsAndMagnitudes)
{
    sr3fixtures::GridDefinitionSpec spec;
    spec.grids = {sr3fixtures::GridSpec{2, 1, 3, 1}};
    auto g = grid(spec);
    SpatialPropertyFormulaTable formulas(units_, g);
    auto layers = formulas.find(1210, {});
    layers->addInput(0, {1, 2, 3, 4, 5, 6}, {}, 2, g);
    layers->resultStorage = 2;
    EXPECT_EQ(layers->calculateProperty(), (std::vector<float>{9, 12, 9, 12, 9, 12}));
    layers = formulas.find(1210, {});
    layers->addInput(0, {1, 2, 3}, {}, 2, g);
    try {
        layers->calculateProperty();
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Invalid parameters for Layer Sum calculation");
    }
    auto magnitude = formulas.find(1260, {});
    magnitude->addInput(0, {3, 0}, {}, 2, g);
    magnitude->addInput(1, {4, 0}, {}, 2, g);
    magnitude->addInput(2, {0, 0}, {}, 2, g);
    magnitude->resultStorage = 3;
    EXPECT_EQ(magnitude->calculateProperty(), (std::vector<float>{5, 0}));
    magnitude->resultStorage = 7;
    EXPECT_THROW(magnitude->calculateProperty(), SR3Exception);
}

TEST_F(SpatialCalculatorTest, ResultsComeInTheirStorage)
{
    sr3fixtures::GridDefinitionSpec spec;
    spec.grids = {sr3fixtures::GridSpec{2, 2, 1, 1}};
    spec.active = {true, false, true, true};
    auto g = grid(spec);
    SpatialPropertyFormulaTable formulas(units_, g);
    auto copy = formulas.find(1150, {});
    copy->addInput(0, {1, 2, 3}, {}, 2, g);
    copy->resultStorage = 1;
    EXPECT_EQ(copy->calculateProperty(), (std::vector<float>{1, 0, 2, 3}));
    copy = formulas.find(1150, {});
    copy->addInput(0, {1, 9, 2, 3}, {}, 1, g);
    copy->resultStorage = 1;
    EXPECT_EQ(copy->calculateProperty(), (std::vector<float>{1, 9, 2, 3}));
    auto equivalence = formulas.find(1132, {});
    equivalence->addInput(0, {1, 9, 2, 3}, {}, 1, g);
    equivalence->resultStorage = 2;
    EXPECT_EQ(equivalence->calculateProperty(), (std::vector<float>{1, 2, 3}));
}

TEST_F(SpatialCalculatorTest, InputsAreBroughtOntoTheDestinationGrid)
{
    // Destination: 2x1x1 with block 1 refined 1x1x2 (inactive host).
    sr3fixtures::GridDefinitionSpec refined;
    refined.grids = {sr3fixtures::GridSpec{2, 1, 1, 1}, sr3fixtures::GridSpec{1, 1, 2, 5, false, 1}};
    refined.crc = 1;
    auto destination = grid(refined);
    // The input's grid lacks the refinement.
    sr3fixtures::GridDefinitionSpec plain;
    plain.grids = {sr3fixtures::GridSpec{2, 1, 1, 1}};
    plain.crc = 2;
    auto source = grid(plain);
    SpatialPropertyFormulaTable formulas(units_, destination);
    auto product = formulas.find(1131, {});
    product->addInput(0, {2, 3}, {}, 2, source);
    product->addInput(1, {10, 10, 10}, {}, 2, destination);
    product->resultStorage = 2;
    // Destination packed blocks: 0 (root 0), then the two refined blocks of root 1.
    EXPECT_EQ(product->calculateProperty(), (std::vector<float>{20, 30, 30}));

    sr3fixtures::GridDefinitionSpec bigger;
    bigger.grids = {sr3fixtures::GridSpec{3, 1, 1, 1}};
    bigger.crc = 3;
    product = formulas.find(1131, {});
    product->addInput(0, {1, 2, 3}, {}, 2, grid(bigger));
    product->addInput(1, {1, 1, 1}, {}, 2, destination);
    try {
        product->calculateProperty();
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "Fundamental grid for parameter [0] has different number of block than destination grid");
    }

    // A spatial input on a dual-porosity grid stands for its matrix and its fracture blocks.
    sr3fixtures::GridDefinitionSpec dual;
    dual.grids = {sr3fixtures::GridSpec{2, 1, 1, 1, true}};
    auto d = grid(dual);
    SpatialPropertyFormulaTable dualFormulas(units_, d);
    auto scaled = dualFormulas.find(1131, {});
    scaled->addInput(0, {4, 5}, {}, 1, d);
    scaled->addInput(1, {1, 1, 1, 1}, {}, 2, d);
    scaled->resultStorage = 2;
    EXPECT_EQ(scaled->calculateProperty(), (std::vector<float>{4, 5, 4, 5}));
}

} // namespace
