// Periodic production rates exported as CSV files, compared with golden
// files: one data set by entity kind (its file named after the data file),
// and every data set together.
#include "XYFixture.h"

#include <zqxy/PeriodSummary.h>

#include <vxsdkbase_testsupport/EngineHelpers.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using xytest::XYFixture;

namespace {

std::string golden(const std::string& name)
{
    return testsupport::readFile(std::string(ZQ_TEST_SOURCE_DIR) + "/tests/golden/" + name);
}

} // namespace

class XYCsv : public XYFixture {
protected:
    void SetUp() override
    {
        XYFixture::SetUp();
        for (const auto& [name, scale] : {std::pair<const char*, double>{"CASE.txt", 1.0}, {"CASE2.txt", 2.0}}) {
            ASSERT_TRUE(loadText(name, wellsText(scale)));
        }
    }
};

TEST_F(XYCsv, MonthlyRatesOfADataSetWithAVariableItLacks)
{
    std::string report;
    data->exportPeriodCsv(report, 0, OriginWells, {"P1", "P2"}, {"COP", "NOSUCH", "OPR"}, PeriodMonthly);
    const std::string path = folder() + "/CASE_WELLS_Monthly.csv";
    EXPECT_EQ(report, "Saved file " + path);
    EXPECT_EQ(testsupport::readFile(path), golden("monthly.csv"))
        << "the missing variable is left out of the headings and the rows alike";

    struct Case {
        int kind;
        std::vector<std::string> entities;
        std::vector<std::string> variables;
        std::string report;
    };
    const std::vector<Case> cases = {
        {OriginGroups, {"P1"}, {"COP"}, "CASE.txt  CSV file was not saved.  The XY data did not include the selected "
                                        "entity type."},
        {OriginWells, {"P1"}, {"NOSUCH"}, "CASE.txt CSV file was not saved.  There were no matches for the selected "
                                          "variables.  Variable aliasing may help."},
        {OriginWells, {"NOBODY"}, {"COP"}, "CASE.txt  CSV file was not saved.  Probable cause was no matching entity "
                                           "names."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(data->exportPeriodCsv(report, 0, c.kind, c.entities, c.variables, PeriodMonthly), c.report);
    EXPECT_EQ(data->exportPeriodCsv(report, 5, OriginWells, {"P1"}, {"COP"}, PeriodMonthly), "");
}

TEST_F(XYCsv, QuarterlyRatesOfEveryDataSet)
{
    const std::string path = folder() + "/all.csv";
    ASSERT_TRUE(data->writePeriodCsv(true, OriginWells, {"P2"}, {"COP"}, PeriodQuarterly, path));
    EXPECT_EQ(testsupport::readFile(path), golden("quarterly-all.csv"));
    EXPECT_FALSE(data->writePeriodCsv(true, OriginWells, {"P2"}, {"COP", "NOSUCH"}, PeriodQuarterly, path))
        << "no file with headings the rows do not match";
    EXPECT_FALSE(data->writePeriodCsv(false, OriginGroups, {"P2"}, {"COP"}, PeriodQuarterly, path));
    EXPECT_EQ(testsupport::readFile(path), golden("quarterly-all.csv")) << "the file stays as it was";
}
