// The three well allocation formats: 3DSL, FrontSim and the program's own.
#include "ReaderTestSupport.h"

#include <zqxyreaders/File3DslWaf.h>
#include <zqxyreaders/FileFrontsimWaf.h>
#include <zqxyreaders/FileZqWaf.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

class WellAllocationTest : public ReaderTest {
protected:
    template <typename Reader>
    std::string load(const std::string& name, const std::string& text, int* code = nullptr, bool append = false)
    {
        const LoadResult result = loadFile<Reader>(writeText(name, text), append);
        if (code)
            *code = result.code;
        return result.message;
    }
    XYEntity* parent(const std::string& name, int tag) const
    {
        Collection* c = collection(OriginWellAllocs);
        return c ? c->findOrAddEntityWithTag(name, tag, false) : nullptr;
    }
};

const char* const k3dslHeader =
    "% 3DSL well allocation factors\n"
    "% STARTDATE= 01/01/2000\n"
    "% WI# CHILD WELLNAME WAF OIL (RB/D) WAT (RB/D) GAS (MCF/D) OIL (RB/D) WAT (RB/D) GAS (MCF/D)\n";

const char* const k3dslData = "% TIMESTEP 1 TIME 31.0\n"
                              "PARENT WELL INJ1 a b c d e f TO g\n"
                              "TOTAL 100 1 2 3 4 5 6\n"
                              "1 PROD1 60 1 1 1 1 1 1\n"
                              "2 PROD2 40\n"
                              "PARENT WELL PROD1 a b c d e f to g\n"
                              "TOTAL 80\n"
                              "1 INJ1 80\n"
                              "% TIMESTEP 2 TIME 59.0\n"
                              "PARENT WELL INJ1 a b c d e f TO g\n"
                              "TOTAL 90\n"
                              "1 PROD1 55 9 9 9 9 9 9 99 99\n";

} // namespace

TEST_F(WellAllocationTest, ThreeDslFiles)
{
    ASSERT_EQ(load<File3DslWaf>("run.waf", std::string(k3dslHeader) + k3dslData), "");
    EXPECT_EQ(variables(OriginWellAllocs), (std::vector<std::string>{"TIME", "DATE", "WAF", "P2C_OIL", "P2C_WAT",
                                                                      "P2C_GAS", "C2P_OIL", "C2P_WAT", "C2P_GAS"}));
    Collection* c = collection(OriginWellAllocs);
    EXPECT_EQ(c->getUnitsAt(0), "Days");
    EXPECT_EQ(c->getUnitsAt(2), "%");
    EXPECT_EQ(c->getUnitsAt(5), "MCF/D");
    EXPECT_TRUE(c->isVariableFlagged(0));
    EXPECT_TRUE(c->isVariableFlagged(1));
    XYEntity* injector = parent("INJ : INJ1", 1);
    ASSERT_TRUE(injector);
    ASSERT_EQ(injector->rowCount(), 2);
    EXPECT_EQ(injector->valueAt(0, 0), 31.0);
    EXPECT_EQ(injector->valueAt(0, 1), julianDayFromDate(1, 1, 2000) + 31.0);
    EXPECT_EQ(value(injector, 1, "WAF"), 90.0);
    XYEntity* child = injector->findSubEntity("PROD1");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->getName(), "INJ1 : PROD1");
    EXPECT_EQ(value(child, 1, "C2P_GAS"), 9.0) << "numbers beyond the variables are dropped";
    EXPECT_EQ(value(injector->findSubEntity("PROD2"), 0, "P2C_OIL"), 0.0);
    XYEntity* producer = parent("PROD : PROD1", 0);
    ASSERT_TRUE(producer) << "TO in lower case is a producer";
    EXPECT_TRUE(producer->findSubEntity("INJ1"));
    EXPECT_FALSE(parent("PROD : INJ1", 0));
}

TEST_F(WellAllocationTest, ThreeDslStartDatesAndFailures)
{
    const std::string noDate = "% WI# CHILD WELLNAME WAF\n% TIMESTEP 1 TIME 10\nPARENT W P1 a b c d e f TO\n"
                               "TOTAL 7\n";
    ASSERT_EQ(load<File3DslWaf>("a.waf", noDate), "");
    EXPECT_EQ(variables(OriginWellAllocs), (std::vector<std::string>{"TIME", "WAF"}));
    EXPECT_EQ(value(parent("INJ : P1", 1), 0, "WAF"), 7.0);

    const std::string twoDates = "% STARTDATE= 01/01/2000\n% STARTDATE= 01/02/2000\n" + noDate;
    ASSERT_EQ(load<File3DslWaf>("b.waf", twoDates), "");
    EXPECT_EQ(variables(OriginWellAllocs), (std::vector<std::string>{"TIME", "DATE", "WAF"}));
    EXPECT_EQ(parent("INJ : P1", 1)->valueAt(0, 1), julianDayFromDate(1, 2, 2000) + 10.0);

    for (const std::string& text : {std::string("% nothing\n"), std::string("WELL first\n% WI# CHILD WELLNAME WAF\n"),
                                    std::string("% STARTDATE= never\n% WI# CHILD WELLNAME WAF\n"),
                                    std::string("% WI# CHILD WELLNAME RATE\n")}) {
        int code = 0;
        load<File3DslWaf>("c.waf", text, &code);
        EXPECT_EQ(code, 2) << text;
    }
}

TEST_F(WellAllocationTest, FrontSimReports)
{
    const std::string text =
        "FrontSim allocation report\n"
        "---------------------------------\n"
        "| Name | Conn | Start | Time | Oil | Water | Gas | Rate | Oil | Water | Gas | Volume |\n"
        "| x | y | STB/D | fraction | STB/D | Fraction | MSCF/D | Fraction | RB/D | Fraction | STB | STB | MSCF | RB |\n"
        "ALLOC at time 31.0 days , date : 01 FEB 2000\n"
        "---------------------------------\n"
        "| 1 | INJ1 | x | 1.0e+02 | 5.0e-01 |\n"
        "| 2 | INJ1 PROD1 | Inflow | 6.0e+01 | 2.5e-01 | 1.0e+00 |\n"
        "| 3 | INJ1PROD2 | Inflow | 4.0e+01 |\n"
        "---------------------------------\n"
        "| 1 | PROD3 | x | 7.0e+01 |\n"
        "---------------------------------\n"
        "| 1 | PROD1 | x | 8.0e+01 |\n"
        "| 2 | PROD1 INJ1 | Outflow | 8.0e+01 |\n"
        "ALLOC at time 59.0 days , date : 01 MAR 2000\n"
        "---------------------------------\n"
        "| 1 | INJ1 | x | 9.0e+01 |\n"
        "| 2 | INJ1 PROD1 | Inflow | 5.5e+01 |\n"
        "ALLOC short line\n"
        "| 2 | INJ1 PROD1 | Inflow | 1.0e+00 |\n";
    ASSERT_EQ(load<FileFrontsimWaf>("run.alloc", text), "");
    EXPECT_EQ(variables(OriginWellAllocs),
              (std::vector<std::string>{"TIME", "DATE", "OilRate", "OilFract", "WatRate", "WatFract", "GasRate",
                                        "GasFract", "TotalRate", "WAF", "OilVol", "WatVol", "GasVol", "PoreVol"}));
    Collection* c = collection(OriginWellAllocs);
    EXPECT_EQ(c->getUnitsAt(3), "%") << "fraction in any case";
    XYEntity* injector = parent("INJ : INJ1", 1);
    ASSERT_TRUE(injector);
    ASSERT_EQ(injector->rowCount(), 2);
    EXPECT_EQ(injector->valueAt(0, 0), 31.0);
    EXPECT_EQ(injector->valueAt(0, 1), julianDayFromDate(1, 2, 2000));
    EXPECT_EQ(value(injector, 0, "OilRate"), 100.0);
    EXPECT_EQ(value(injector, 0, "OilFract"), 50.0) << "fractions in percent";
    XYEntity* child = injector->findSubEntity("PROD1");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->getName(), "INJ1 : PROD1");
    EXPECT_EQ(value(child, 0, "WatRate"), 1.0);
    EXPECT_EQ(value(child, 0, "GasRate"), 0.0) << "a missing field is 0";
    EXPECT_EQ(child->rowCount(), 2) << "the short ALLOC line ended the reading";
    EXPECT_EQ(injector->chainLength(), 2) << "a name without a blank is passed over";
    EXPECT_FALSE(parent("PROD : PROD3", 0)) << "a block of a parent line alone";
    EXPECT_TRUE(parent("PROD : PROD1", 0));
}

TEST_F(WellAllocationTest, FrontSimHeaders)
{
    FileFrontsimWaf reader;
    ASSERT_TRUE(reader.parseHeaderLines("|a|b|Start|d|Oil|Water|Gas|Oil|Rate|",
                                        "|a|b|1|Fraction|2|fraction|3|4|5|6|7|"));
    EXPECT_EQ(reader.nameCount(), 11);
    EXPECT_EQ(reader.variableNames().at(8), "OilVol") << "the fourth phase field is a volume";
    EXPECT_EQ(reader.fractionFlags(),
              (std::vector<bool>{false, false, false, true, false, true, false, false, false, false, false}));
    EXPECT_FALSE(reader.parseHeaderLines("|a|b|Start|d|Oil|", "|a|b|1|"));
    std::string composite;
    std::string child;
    FileFrontsimWaf::splitPairName("  INJ1   PROD 2 ", composite, child);
    EXPECT_EQ(composite, "INJ1 : PROD 2");
    EXPECT_EQ(child, "PROD 2");
    int code = 0;
    load<FileFrontsimWaf>("a.alloc", "Allocation fractions of wells\nStart x\n", &code);
    EXPECT_EQ(code, 14);
    load<FileFrontsimWaf>("b.alloc", "| Start | only |\n", &code);
    EXPECT_EQ(code, 2);
}

TEST_F(WellAllocationTest, ProgramFiles)
{
    const std::string text = "ZQVERSION 5001\n"
                             "STARTDATE 1 JAN 2000\n"
                             "VARIABLES 3 waf OILRATE WATRATE\n"
                             "COMMENT anything\n"
                             "TIMESTEP 0\n"
                             "PRODUCER P1\n"
                             "CHILD I1 50 10 20\n"
                             "CHILD I2 50 5 5 99\n"
                             "TIMESTEP 31\n"
                             "CHILD I9 1 1 1\n"
                             "INJECTOR I1\n"
                             "CHILD P1 100 1 2\n"
                             "PRODUCER P1\n"
                             "CHILD I1 10 1 1\n"
                             "PRODUCER P1\n"
                             "CHILD I1 10 1 1\n";
    ASSERT_EQ(load<FileZqWaf>("run.zqwaf", text), "");
    EXPECT_EQ(variables(OriginWellAllocs), (std::vector<std::string>{"TIME", "DATE", "waf", "OILRATE", "WATRATE"}));
    Collection* c = collection(OriginWellAllocs);
    EXPECT_EQ(c->getUnitsAt(2), "%");
    EXPECT_EQ(c->getUnitsAt(3), "");
    XYEntity* producer = parent("PROD : P1", 0);
    ASSERT_TRUE(producer);
    EXPECT_EQ(producer->valueAt(0, 1), julianDayFromDate(1, 1, 2000));
    EXPECT_EQ(value(producer, 0, "waf"), 100.0) << "the sum of its children";
    EXPECT_EQ(value(producer, 0, "WATRATE"), 25.0);
    EXPECT_EQ(value(producer, 1, "waf"), 20.0) << "a repeated producer adds to its row";
    EXPECT_EQ(value(producer->findSubEntity("I1"), 1, "waf"), 10.0);
    EXPECT_FALSE(producer->findSubEntity("I9")) << "a child after a new step needs its parent again";
    EXPECT_TRUE(parent("INJ : I1", 1));
}

TEST_F(WellAllocationTest, ProgramFileHeaders)
{
    ASSERT_EQ(load<FileZqWaf>("a.zqwaf", "TIMESTEP 0 15/03/2001\nPRODUCER P1\nCHILD I1 5\n"), "");
    EXPECT_EQ(variables(OriginWellAllocs), (std::vector<std::string>{"TIME", "DATE", "WAF"}));
    EXPECT_EQ(collection(OriginWellAllocs)->getUnitsAt(2), "%");
    EXPECT_EQ(parent("PROD : P1", 0)->valueAt(0, 1), julianDayFromDate(15, 3, 2001));

    ASSERT_EQ(load<FileZqWaf>("b.zqwaf", "VARIABLES 3 WAF A\nTIMESTEP 1\n"), "");
    EXPECT_EQ(variables(OriginWellAllocs), (std::vector<std::string>{"TIME", "DATE", "WAF"}));

    ASSERT_EQ(load<FileZqWaf>("c.zqwaf", "VARIABLES 3 WAF A B\nTIMESTEP 1\nPRODUCER P1\nCHILD X 1\n"), "");
    EXPECT_EQ(variables(OriginWellAllocs), (std::vector<std::string>{"TIME", "DATE", "WAF", "A", "B"}));
    EXPECT_EQ(collection(OriginWellAllocs)->getUnitsAt(2), "%");
    EXPECT_EQ(collection(OriginWellAllocs)->getUnitsAt(3), "");
    EXPECT_EQ(parent("PROD : P1", 0)->valueAt(0, 1), julianDayFromDate(1, 1, 1900) + 1.0);

    const std::vector<std::pair<std::string, int>> failures = {
        {"ZQVERSION 4000\nTIMESTEP 1\n", 14},
        {"\nTIMESTEP 1\n", 14},
        {"VARIABLES 1 WAF\n", 14},
        {"ZQVERSION five\nTIMESTEP 1\n", 24},
        {"TIMESTEP 1\nPRODUCER P1\nCHILD X abc\n", 24},
    };
    for (const auto& f : failures) {
        int code = 0;
        const std::string message = load<FileZqWaf>("d.zqwaf", f.first, &code);
        EXPECT_EQ(code, f.second) << f.first;
        if (f.second == 24) {
            EXPECT_NE(message.find("invalid"), std::string::npos) << message;
        }
    }
    EXPECT_EQ(loadFile<FileZqWaf>(path("none.zqwaf")).code, 1);
}

TEST_F(WellAllocationTest, AppendingToAStore)
{
    bool added = false;
    Collection* wells = store->findOrAddCollection(OriginWells, added);
    wells->initialize(OriginWells, 1, 2, 2);
    ASSERT_EQ(load<FileZqWaf>("a.zqwaf", "TIMESTEP 0\nPRODUCER P1\nCHILD I1 5\n", nullptr, true), "");
    EXPECT_EQ(store->getCollectionCount(), 2);
    EXPECT_TRUE(collection(OriginWells));
    ASSERT_EQ(load<FileZqWaf>("b.zqwaf", "TIMESTEP 0\nPRODUCER P2\nCHILD I1 5\n", nullptr, true), "");
    EXPECT_EQ(store->getCollectionCount(), 2) << "the allocation collection is replaced";
    EXPECT_FALSE(parent("PROD : P1", 0));
    EXPECT_TRUE(parent("PROD : P2", 0));
}
