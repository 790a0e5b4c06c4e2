#include <sr3access/core/Dictionary.h>
#include <sr3access/core/TimeTable.h>
#include <sr3access/core/UnitTable.h>

#include "SR3Fixtures.h"

#include <gtest/gtest.h>

using namespace SR3Core;

namespace {

std::shared_ptr<UnitTable> unitTable(const std::vector<sr3fixtures::UnitRow>& rows)
{
    auto table = std::make_shared<UnitTable>();
    table->setDictionary(std::make_shared<Dictionary>());
    for (const sr3fixtures::UnitRow& r : rows) {
        UnitStruct row;
        row.setIndex(r.index);
        row.setDimensionality(r.dimensionality);
        row.setInternalUnit(r.internalUnit);
        row.setOutputUnit(r.outputUnit);
        table->setRow(r.index, row);
    }
    return table;
}

std::shared_ptr<UnitTable> standardUnits()
{
    return unitTable(sr3fixtures::FixtureWriter::standardUnits());
}

TEST(UnitTableTest, ConversionsOfDimensionVectors)
{
    auto table = standardUnits();
    table->setExternalUnitName(2, "F");
    table->setExternalUnitName(11, "bbl");
    table->setExternalUnitName(4, "ft");
    struct Case {
        std::vector<int8_t> dims;
        double gain;
        double offset;
        const char* label;
    };
    const Case cases[] = {
        {{}, 1.0, 0.0, ""},
        {{2}, 1.0 / 0.5555555555555, 17.77777778 / 0.5555555555555, "F"},
        {{2, -1}, 1.0, 0.0, "not converted"},
        {{21, -1}, 1.0, 0.0, "C / day"},
        {{11, -13}, 1.0 / 0.1589873, 0.0, "bbl / day"},
        {{-13, 11}, 1.0 / 0.1589873, 0.0, "1 / day bbl"},
        {{11, -13, -4}, 0.3048 / 0.1589873, 0.0, "bbl / day / ft"},
        {{4}, 1.0 / 0.3048, 0.0, "ft"},
        {{-4}, 0.3048, 0.0, "1 / ft"},
        {{3}, 1.0, 0.0, "kPa"},
    };
    for (const Case& c : cases) {
        const UnitConversion conversion = table->getConversion(c.dims);
        EXPECT_NEAR(conversion.gain, c.gain, 1e-9 * std::abs(c.gain)) << c.label;
        EXPECT_NEAR(conversion.offset, c.offset, 1e-7) << c.label;
        EXPECT_EQ(conversion.label, c.label);
    }
    EXPECT_NEAR(table->getConversion({2}).apply(100.0), 212.0, 1e-6);
    EXPECT_NEAR(table->getLengthConversion("ft").gain, 1.0 / 0.3048, 1e-12);
    EXPECT_EQ(table->getFileLengthUnit(), "ft"); // the first Length output unit set
}

TEST(UnitTableTest, OutputUnitsAreCheckedAgainstTheBuiltInList)
{
    auto table = standardUnits();
    EXPECT_TRUE(UnitTable::isValidExternalUnitName(3, "PSI"));
    EXPECT_FALSE(UnitTable::isValidExternalUnitName(3, "ps"));
    EXPECT_FALSE(UnitTable::isValidExternalUnitName(23, "m"));
    EXPECT_EQ(UnitTable::getValidExternalUnitNames(1),
              (std::vector<std::string>{"day", "hr", "min", "yr", "DAY", "D", "DAYS", "s"}));
    EXPECT_TRUE(UnitTable::getValidExternalUnitNames(0).empty());
    table->setExternalUnitName(3, "PSI"); // kept as given
    std::string internalUnit, outputUnit;
    table->getUnitNames(3, internalUnit, outputUnit);
    EXPECT_EQ(outputUnit, "PSI");
    EXPECT_NEAR(table->getConversion({3}).gain, 1.0 / 6.894757, 1e-12);

    struct Failure {
        int code;
        const char* name;
        const char* message;
    };
    const Failure failures[] = {
        {3, "m", "Invalid unit name"},
        {0, "m", "Row number out of range"},
        {23, "m", "Invalid dimensionality specified"},
    };
    for (const Failure& f : failures) {
        try {
            table->setExternalUnitName(f.code, f.name);
            FAIL() << f.message;
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), f.message);
        }
    }
    try {
        table->getUnitNames(30, internalUnit, outputUnit);
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "No data available for dimensionality 30");
    }
    try {
        table->getDimensionalityIndex("Colour");
        FAIL();
    } catch (const SR3Exception& e) {
        EXPECT_STREQ(e.what(), "No data available for dimensionality Colour");
    }
    EXPECT_EQ(table->getDimensionalityIndex("Time"), 1);
}

TEST(UnitTableTest, ReadTakesTheFileLengthUnitAndNeedsFourRows)
{
    sr3fixtures::TempFolder folder;
    {
        sr3fixtures::FixtureWriter writer(folder.file("u.sr3"));
        writer.unitsTable(sr3fixtures::FixtureWriter::standardUnits("ft"));
    }
    {
        sr3fixtures::FixtureWriter writer(folder.file("short.sr3"));
        auto rows = sr3fixtures::FixtureWriter::standardUnits();
        rows.resize(3);
        writer.unitsTable(rows);
    }
    H5::H5File file(folder.file("u.sr3"), H5F_ACC_RDONLY);
    UnitTable table;
    table.read(std::make_shared<H5::Group>(file.openGroup("General")));
    EXPECT_EQ(table.rowCount(), 22u);
    EXPECT_EQ(table.getFileLengthUnit(), "ft");
    EXPECT_EQ(table.getRow(22).getDimensionality(), "Diffusion/Dispersion Coeff.");

    H5::H5File shortFile(folder.file("short.sr3"), H5F_ACC_RDONLY);
    UnitTable shortTable;
    EXPECT_THROW(shortTable.read(std::make_shared<H5::Group>(shortFile.openGroup("General"))), SR3Exception);
}

double packedPlus(double date, double days)
{
    return CalendarDate::fromPacked(date).plusDays(days).packed();
}

double packedMinus(double date, double days)
{
    return CalendarDate::fromPacked(date).minusDays(days).packed();
}

TEST(CalendarDateTest, DateArithmetic)
{
    struct Case {
        double date;
        double days; // positive: plus, negative: minus
        double expected;
    };
    const Case cases[] = {
        {20180101.75, 0.5, 20180102.25},  {20180101.25, 1.5, 20180102.75}, {20180101.25, -0.5, 20171231.75},
        {20171231.5, 1.0, 20180101.5},    {20160228.0, 1.0, 20160229.0},   {20170228.0, 1.0, 20170301.0},
        {19010101.0, -10.0, 19001222.0},  {20000229.0, 366.0, 20010301.0}, {20180101.0, -0.25, 20171231.75},
    };
    for (const Case& c : cases) {
        const double result = c.days >= 0 ? packedPlus(c.date, c.days) : packedMinus(c.date, -c.days);
        EXPECT_NEAR(result, c.expected, 1e-6) << c.date << " " << c.days;
    }
    EXPECT_EQ(CalendarDate::julianDayOf(1901, 1, 1), 2415386u);
    EXPECT_EQ(CalendarDate::referenceDay().packed(), 19010101.0);
    // A summed fraction within the tolerance of 1 carries into the next day.
    const CalendarDate carried = CalendarDate::fromPacked(20180101.5).plusDays(0.5 - 1e-12);
    EXPECT_EQ(carried.day, 2);
    EXPECT_LE(carried.fraction, 0.0);
}

class TimeTableTest : public testing::Test {
protected:
    std::shared_ptr<TimeTable> read(const std::vector<sr3fixtures::TimeRow>& rows)
    {
        const std::string path = folder_.file("t" + std::to_string(n_++) + ".sr3");
        {
            sr3fixtures::FixtureWriter writer(path);
            writer.masterTimeTable(rows);
        }
        H5::H5File file(path, H5F_ACC_RDONLY);
        auto table = std::make_shared<TimeTable>(standardUnits());
        table->read(std::make_shared<H5::Group>(file.openGroup("General")));
        return table;
    }
    sr3fixtures::TempFolder folder_;
    int n_ = 0;
};

TEST_F(TimeTableTest, RunWithoutDatesStartsAtTheReferenceDay)
{
    auto table = read({{5, 10, 0}, {6, 11, 0}, {7, 12, 0}});
    EXPECT_NEAR(table->simulationStartDate(), 19001222.0, 1e-9);
    const std::vector<TimeStepStruct>& rows = table->combinedRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].index, 0u);
    EXPECT_EQ(rows[0].offsetInDays, 0.0);
    EXPECT_NEAR(rows[0].date, 19001222.0, 1e-9);
    EXPECT_EQ(rows[2].index, 6u);
    const TimeStep step = table->getTimestep(6);
    EXPECT_NEAR(step.date, 19010102.0, 1e-9);
    EXPECT_EQ(step.tableDate, 0.0);
    EXPECT_EQ(step.timeUnitGain, 1.0);
    EXPECT_EQ(step.time(), 11.0);
}

TEST_F(TimeTableTest, StartDatesAndSyntheticRows)
{
    auto noon = read({{0, 0.0, 20180315.5}, {1, 1.0, 20180316.5}});
    EXPECT_NEAR(noon->simulationStartDate(), 20180315.5, 1e-9);
    EXPECT_EQ(noon->combinedRows().size(), 2u);

    auto quarter = read({{1, 0.25, 20180101.0}, {2, 1.0, 20180101.75}});
    EXPECT_NEAR(quarter->simulationStartDate(), 20171231.75, 1e-9);
    ASSERT_EQ(quarter->combinedRows().size(), 3u);
    EXPECT_EQ(quarter->combinedRows().front().index, 0u);
    EXPECT_NEAR(quarter->combinedRows().front().date, 20171231.75, 1e-9);
}

TEST_F(TimeTableTest, ReadRefusesBadNumbering)
{
    struct Case {
        std::vector<sr3fixtures::TimeRow> rows;
        const char* message;
    };
    const Case cases[] = {
        {{{1, 0, 0}, {2, 1, 0}, {4, 2, 0}}, "Inconsistent time table numbering"},
        {{{0xFFFFFFFFu, 0, 0}}, "Invalid timestep index"},
        {{}, "Empty time table"},
    };
    for (const Case& c : cases) {
        try {
            read(c.rows);
            FAIL() << c.message;
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST_F(TimeTableTest, LookupsOfSeveralSteps)
{
    auto table = read({{5, 10, 0}, {6, 11, 0}, {7, 12, 0}});
    const std::vector<TimeStep> steps = table->getTimesteps({7, 5});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].index, 5);
    EXPECT_EQ(steps[1].index, 7);
    for (const std::vector<uint32_t>& bad : {std::vector<uint32_t>{5, 5}, std::vector<uint32_t>{5, 99, 6}}) {
        try {
            table->getTimesteps(bad);
            FAIL();
        } catch (const SR3Exception& e) {
            EXPECT_STREQ(e.what(), "One or more timesteps were not found");
        }
    }
    EXPECT_THROW(table->getTimestep(4), SR3Exception);
    EXPECT_EQ(table->getAllTimesteps().size(), 4u);
    EXPECT_EQ(table->getFirstTimestep().index, 5);
    EXPECT_EQ(table->getLastTimestep().index, 7);
    EXPECT_EQ(TimeTable(nullptr).getFirstTimestep().index, -1);
}

TEST_F(TimeTableTest, RestartTableShowsTheParentsEarlierRows)
{
    auto parent = read({{0, 0, 20180101}, {1, 1, 20180102}, {2, 2, 20180103}, {3, 3, 20180104}, {4, 4, 20180105},
                        {5, 5, 20180106}});
    auto child = read({{3, 3, 20180104}, {4, 4, 20180105}});
    child->setParentTimeTable(parent);
    std::vector<uint32_t> indexes;
    for (const TimeStepStruct& r : child->combinedRows())
        indexes.push_back(r.index);
    EXPECT_EQ(indexes, (std::vector<uint32_t>{0, 1, 2, 3, 4}));
    EXPECT_NEAR(child->getTimestep(1).date, 20180102.0, 1e-9);
}

TEST_F(TimeTableTest, AppendingTimesteps)
{
    TimeTable table(standardUnits());
    EXPECT_TRUE(table.appendTimestep(0, 0.0, 20180101.0));
    EXPECT_NEAR(table.simulationStartDate(), 20180101.0, 1e-9);
    EXPECT_FALSE(table.appendTimestep(1, 0.0, 20180101.0));
    EXPECT_TRUE(table.appendTimestep(1, 2.0, 20180103.0));
    EXPECT_TRUE(table.isModified());
    EXPECT_EQ(table.rowCount(), 2u);
    TimeTable noDates(standardUnits());
    noDates.appendTimestep(0, 0.0, 0.0);
    EXPECT_EQ(noDates.simulationStartDate(), 19010101.0);
}

TEST_F(TimeTableTest, TimeUnitGainFollowsTheOutputUnit)
{
    auto table = read({{0, 0, 0}, {1, 48, 0}});
    EXPECT_EQ(table->getTimeUnitGain(), 1.0);
    table->unitTable()->setExternalUnitName(1, "hr");
    EXPECT_NEAR(table->getTimeUnitGain(), 24.0, 1e-12);
    EXPECT_NEAR(table->getTimestep(1).time(), 1152.0, 1e-9);
}

} // namespace
