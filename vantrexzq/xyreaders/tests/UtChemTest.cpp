// UTCHEM output: the line parsers' tables and the history and overall files
// of a small run.
#include "ReaderTestSupport.h"

#include <zqxyreaders/UtChemLineParsers.h>
#include <zqxyreaders/UtChemXyLoader.h>

#include <zqxy/OriginKinds.h>

#include <zqcorebase/FileIOError.h>

#include <gtest/gtest.h>

using namespace vantrexzq;
using namespace xyreaderstest;

namespace {

// A well line: the number at p + 29 and the name at p + 53.
std::string wellLine(int number, const std::string& name)
{
    std::string line(64, ' ');
    line.replace(2, 21, "HISTORY DATA FOR WELL");
    const std::string digits = std::to_string(number);
    line.replace(2 + 29, digits.size(), digits);
    line.replace(2 + 53, name.size(), name);
    return line;
}

struct Expanded {
    int count;
    std::vector<std::string> names;
    std::vector<std::string> units;
    int flag;
};

Expanded expand(const std::string& line)
{
    Expanded e;
    e.count = parseVariableLine(line, e.names);
    splitVariableUnits(e.names, e.units);
    expandVariableNames(e.count, e.names, e.units, e.flag);
    return e;
}

} // namespace

TEST(UtChemLines, VariableLines)
{
    struct Case {
        const char* line;
        int count;
        std::vector<std::string> names;
        std::vector<std::string> units;
        int flag;
    };
    const std::vector<Case> cases = {
        {"5-7 : SATURATION FOR EACH PHASE",
         3,
         {"SATURATION FOR AQUEOUS PHASE", "SATURATION FOR OLEIC PHASE", "SATURATION FOR MICROEMULSION PHASE"},
         {"", "", ""},
         -1},
        {"5-8 : SATURATION FOR EACH PHASE",
         4,
         {"SATURATION FOR AQUEOUS PHASE", "SATURATION FOR OLEIC PHASE", "SATURATION FOR MICROEMULSION PHASE",
          "SATURATION FOR GAS PHASE"},
         {"", "", "", ""},
         -1},
        {"10-14 : PHASE AND TOTAL CONC. OF POLYMER (WT%)",
         5,
         {"AQUEOUS PHASE CONC. OF POLYMER", "OLEIC PHASE CONC. OF POLYMER", "MICROEMULSION PHASE CONC. OF POLYMER",
          "GAS PHASE CONC. OF POLYMER", "TOTAL CONC. OF POLYMER"},
         {"WT%", "WT%", "WT%", "WT%", "WT%"},
         -1},
        {"10-14 : PHASE AND TOTAL CONC. OF POLYMER, WT%",
         5,
         {"AQUEOUS PHASE CONC. OF POLYMER", "OLEIC PHASE CONC. OF POLYMER", "MICROEMULSION PHASE CONC. OF POLYMER",
          "GAS PHASE CONC. OF POLYMER", "TOTAL CONC. OF POLYMER", "WT% 1", "WT% 2", "WT% 3", "WT% 4", "WT% 5"},
         std::vector<std::string>(10, ""),
         -1},
        {"3-5 : PRESSURE OF EACH WELLBLOCK, psi", 3, {"PRESSURE", "PRESSURE", "PRESSURE"}, {"psi", "psi", "psi"}, 2},
        {"1- TIME (DAYS), 2- PORE VOLUMES", 2, {"TIME", "PORE VOLUMES"}, {"DAYS", ""}, -1},
        {"20-22 : CONC. OF TRACER",
         3,
         {"CONC. OF TRACER 1", "CONC. OF TRACER 2", "CONC. OF TRACER 3"},
         {"", "", ""},
         -1},
        {"7 : WATER CUT", 1, {"WATER CUT"}, {""}, -1},
        {"4-4 : OIL RATE IN STB/D", 1, {"OIL RATE"}, {"STB/D"}, -1},
        {"9-8 : BACKWARDS", 0, {}, {}, -1},
        {"1-2 : OVERALL INJ. AND PRO. RATE (BBL/D)", 2, {"OVERALL INJ. RATE", "OVERALL PRO. RATE"},
         {"BBL/D", "BBL/D"}, -1},
        {"1-3 : NIAQ, NIAQ", 3,
         {"INDEPENDENT SPECIES CONC. 1", "INDEPENDENT SPECIES CONC. 2", "INDEPENDENT SPECIES CONC. 3"},
         std::vector<std::string>(3, "MOLE/LITER OF WATER"), -1},
    };
    for (const Case& c : cases) {
        const Expanded e = expand(c.line);
        EXPECT_EQ(e.count, c.count) << c.line;
        EXPECT_EQ(e.names, c.names) << c.line;
        EXPECT_EQ(e.units, c.units) << c.line;
        EXPECT_EQ(e.flag, c.flag) << c.line;
    }
}

TEST(UtChemLines, OtherLines)
{
    int number = 0;
    std::string name;
    ASSERT_TRUE(parseWellHistoryLine(wellLine(1, "PROD1"), number, name));
    EXPECT_EQ(number, 1);
    EXPECT_EQ(name, "PROD1");
    EXPECT_FALSE(parseWellHistoryLine("HISTORY DATA FOR WELL 1", number, name));
    std::string line = "  list of variables are :  ";
    EXPECT_TRUE(isVariableListStart(line));
    line = " TOTAL NO. OF VARIABLES  =  12 ";
    EXPECT_TRUE(isVariableCountLine(line));
    EXPECT_EQ(valueAfterEquals(line), 12);
    EXPECT_EQ(valueAfterEquals("no equals"), 0);
    int nx = 0, ny = 0, nz = 0;
    EXPECT_TRUE(parseGridDimensions("NX = 20 NY = 20 NZ = 5", nx, ny, nz));
    EXPECT_EQ(nz, 5);
    EXPECT_FALSE(parseGridDimensions("NX = 20 NY = 0 NZ = 5", nx, ny, nz));
    double time = -1.0;
    double second = -1.0;
    EXPECT_TRUE(parseTimeLine("TIME = 10.5 DAYS TOTAL INJ PV = 0.25", time, second));
    EXPECT_EQ(time, 10.5);
    EXPECT_EQ(second, 0.25);
    EXPECT_FALSE(parseTimeLine("TIME = 10.5 DAYS PV", time, second));
    EXPECT_EQ(time, 0.0);
    std::string property;
    EXPECT_TRUE(parseLayerPropertyLine("OIL   SATURATION  IN LAYER 3", property));
    EXPECT_EQ(property, "OIL SATURATION");
    EXPECT_FALSE(parseLayerPropertyLine("OIL SATURATION", property));
    std::string run;
    EXPECT_TRUE(parseRunNameLine(" run name is : SP1 ", run));
    EXPECT_EQ(run, "SP1");
    int phase = 0, layer = 0;
    EXPECT_TRUE(parsePhaseLayerLine("SATURATION OF PHASE 2 IN LAYER 4", phase, layer));
    EXPECT_EQ(layer, 4);
    EXPECT_FALSE(parsePhaseLayerLine("PHASE 2", phase, layer));
    std::string concentration(64, ' ');
    concentration.replace(0, 18, "CONC. OF COMP. NO.");
    concentration.replace(22, 7, "SURFACT");
    concentration.replace(34, 2, "MI");
    concentration.replace(57, 2, "12");
    int componentNumber = 0;
    EXPECT_TRUE(parseComponentConcentrationLine(concentration, property, componentNumber));
    EXPECT_EQ(property, "CONC_SURFACT_ME");
    EXPECT_EQ(componentNumber, 12);
    concentration.replace(34, 2, "XX");
    EXPECT_FALSE(parseComponentConcentrationLine(concentration, property, componentNumber));
}

namespace {

std::string historyFile(int well, const std::string& name, const std::string& rows)
{
    return "UTCHEM OUTPUT\n" + wellLine(well, name) +
           "\n LIST OF VARIABLES ARE :\n 1- TIME (DAYS), 2- PORE VOLUMES\n 3 : OIL RATE IN STB/D\n"
           " 4-6 : PRESSURE OF EACH WELLBLOCK, psi\n TOTAL NO. OF VARIABLES = 6\n" +
           rows;
}

const char* const kOverall = "OVERALL OUTPUT\n LIST OF VARIABLES ARE :\n 1 : TIME (DAYS)\n 2 : PORE VOLUMES\n"
                             " 3 : CUM. OIL (BBL)\n TOTAL NO. OF VARIABLES = 3\n 0 0 0\n 10 0.1 5\n";

class UtChemRun : public ReaderTest {
protected:
    std::string load(const std::string& name, int* code = nullptr)
    {
        const LoadResult result = loadFile<UtChemXyLoader>(path(name));
        if (code)
            *code = result.code;
        return result.message;
    }
};

} // namespace

TEST_F(UtChemRun, WellsLayersAndTheField)
{
    writeText("SP1.HIST01", historyFile(1, "PROD1", " 0 0 100 2000 2001 2002\n 5 0.05 90\n 2100 2101\n 2102\n"));
    writeText("SP1.HIST02", historyFile(2, "INJ1", " 0 0 -50 3000 3001 3002\n"));
    writeText("sp1.hist03", historyFile(3, "BAD", " 0 0 1 2\n 3 4 5 6\n"));
    writeText("SP1.OVERAL", kOverall);
    writeText("SP2.HIST01", historyFile(9, "OTHER", " 0 0 1 2 3 4\n"));
    std::string input;
    for (int line = 1; line <= 30; ++line)
        input += line == 26 ? "   SP1   \n" : "x\n";
    writeText("INPUT", input);

    EXPECT_EQ(UtChemXyLoader::runNameOf(path("SP1.OVERAL")), "SP1");
    EXPECT_EQ(UtChemXyLoader::runNameOf(path("INPUT")), "SP1");
    const std::vector<std::string> expected = {path("SP1.HIST01"), path("SP1.HIST02"), path("SP1.OVERAL"),
                                               path("sp1.hist03")};
    EXPECT_EQ(UtChemXyLoader::findHistoryFiles(path("SP1.OVERAL"), "SP1"), expected);

    for (const char* opened : {"SP1.OVERAL", "INPUT"}) {
        ASSERT_EQ(load(opened), "") << opened;
        XYEntity* prod = entity(OriginWells, "1:PROD1");
        ASSERT_TRUE(prod) << opened;
        ASSERT_EQ(prod->rowCount(), 2);
        EXPECT_EQ(value(prod, 1, "TIME"), 0.05) << "column 1 is TIME";
        EXPECT_EQ(value(prod, 1, "OIL RATE"), 90.0);
        EXPECT_EQ(variables(OriginWells), (std::vector<std::string>{"TIME", "OIL RATE"}))
            << "column 0 shares the name TIME";
        EXPECT_EQ(collection(OriginWells)->getUnitsAt(0), "DAYS");
        EXPECT_TRUE(collection(OriginWells)->isVariableFlagged(0));
        EXPECT_TRUE(entity(OriginWells, "2:INJ1"));
        EXPECT_FALSE(entity(OriginWells, "3:BAD")) << "the damaged file is passed over";
        XYEntity* layers = entity(OriginCompletions, "1:PROD1");
        ASSERT_TRUE(layers);
        ASSERT_EQ(layers->chainLength(), 3);
        EXPECT_EQ(value(layers->getChainMemberAt(3), 1, "PRESSURE"), 2102.0);
        EXPECT_EQ(value(layers->getChainMemberAt(2), 0, "TIME"), 0.0);
        EXPECT_EQ(collection(OriginCompletions)->getUnitsAt(1), "psi");
        XYEntity* field = entity(OriginFields, "FIELD");
        ASSERT_TRUE(field);
        EXPECT_EQ(variables(OriginFields), (std::vector<std::string>{"TIME", "CUM. OIL"}));
        EXPECT_EQ(value(field, 1, "CUM. OIL"), 5.0);
    }
}

TEST_F(UtChemRun, FileMessagesAndFailures)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A.HIST01", "x\n TOTAL NO. OF VARIABLES = 2\n LIST OF VARIABLES ARE :\n 1 : A\n"},
        {"B.HIST01", "x\n LIST OF VARIABLES ARE :\n 1-2 : A\n TOTAL NO. OF VARIABLES = 3\n 1 2 3\n"},
        {"C.HIST01", "x\n LIST OF VARIABLES ARE :\n 1-2 : A\n TOTAL NO. OF VARIABLES = 2\n"},
        {"D.HIST01", "x\n LIST OF VARIABLES ARE :\n 1-2 : A\n TOTAL NO. OF VARIABLES = 2\n 1 2\n 3 4 5\n 6\n"},
    };
    const std::vector<std::string> messages = {
        "Variable list could not be found in:\n" + path("A.HIST01") + "\n",
        "Variable count doesn't match the number of variables found in:\n" + path("B.HIST01") + "\n",
        "No variable values to load in:\n" + path("C.HIST01") + "\n",
        "Unexpected number of variable values for the timestep starting on line 6 in:\n" + path("D.HIST01") + "\n",
    };
    for (std::size_t n = 0; n < cases.size(); ++n) {
        writeText(cases[n].first, cases[n].second);
        int code = 0;
        EXPECT_EQ(load(cases[n].first, &code), messages[n]);
        EXPECT_EQ(code, 2);
    }
    int code = 0;
    load("NONE.OVERAL", &code);
    EXPECT_EQ(code, 1);
}
