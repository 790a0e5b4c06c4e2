// The preprocessor's command line: both syntaxes with their messages, the
// usage text, the choice of the grid type by the file's kind, and the exit
// statuses.
#include "PreprocessCommandLine.h"
#include "PreprocessorProgram.h"

#include <zqgrid/GridLoaderFactory.h>
#include <zqgrid/PreprocessReport.h>

#include <gtest/gtest.h>

using namespace zqpreprocess;

namespace {

// The program's texts while it lives.
class Output {
public:
    Output()
    {
        m_previous = vantrexzq::setPreprocessReportSink([this](const std::string& text) { lines.push_back(text); });
    }
    ~Output() { vantrexzq::setPreprocessReportSink(std::move(m_previous)); }
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::vector<std::string> lines;

private:
    vantrexzq::PreprocessReportSink m_previous;
};

} // namespace

TEST(PreprocessCommandLine, SettingsOfBothSyntaxes)
{
    struct Case {
        std::vector<std::string> arguments;
        int smoothing;
        double xy;
        double z;
        int units;
        std::vector<std::string> cases;
    };
    const Case cases[] = {
        {{"A.EGRID"}, 1, 0.05, 0.05, 1, {}},
        {{"A.EGRID", "2", "0.2"}, 2, 0.2, 0.2, 1, {}},
        {{"A.EGRID", "3", "0.2", "0.3"}, 3, 0.2, 0.3, 1, {}},
        {{"A.EGRID", "-xytol", "0.2"}, 1, 0.2, 0.05, 1, {}},
        {{"A.EGRID", "-Units", "4", "-smoothing", "0"}, 0, 0.05, 0.05, 4, {}},
        {{"A.vdb", "-case", "one", "-CASE", "two", "-ztol", "1.5abc"}, 1, 0.05, 1.5, 1, {"one", "two"}},
        {{"A.EGRID", "-units", "2", "-units", "3"}, 1, 0.05, 0.05, 3, {}},
    };
    for (const Case& c : cases) {
        std::string error;
        const PreprocessSettings settings = parseCommandLine(c.arguments, error);
        EXPECT_EQ(error, "") << c.arguments[1 % c.arguments.size()];
        EXPECT_EQ(settings.gridFileName, c.arguments[0]);
        EXPECT_EQ(settings.smoothing, c.smoothing);
        EXPECT_EQ(settings.xyTolerance, c.xy);
        EXPECT_EQ(settings.zTolerance, c.z);
        EXPECT_EQ(settings.units, c.units);
        EXPECT_EQ(settings.caseNames, c.cases);
        EXPECT_EQ(settings.inactiveVariable, "KID");
        EXPECT_EQ(settings.inactiveOperator, 2);
        EXPECT_EQ(settings.inactiveValue, 0.0);
    }
    std::string error;
    const PreprocessSettings settings = parseCommandLine({"A.map", "-inactive", "PORO > 0.25"}, error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(settings.inactiveVariable, "PORO");
    EXPECT_EQ(settings.inactiveOperator, 3);
    EXPECT_EQ(settings.inactiveValue, 0.25);
    const vantrexzq::GridLoadOptions options = loadOptionsOf(settings);
    EXPECT_EQ(options.path, "A.map");
    EXPECT_EQ(options.inactiveCellVariable, "PORO");
    EXPECT_EQ(options.inactiveCellCondition, 3);
    EXPECT_EQ(options.cornerPointMode, 1);
    EXPECT_FALSE(options.reload);
}

TEST(PreprocessCommandLine, ErrorsOfBothSyntaxes)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"A.EGRID", "-foo", "1", "-xytol", "1"}, "Unknown flag: -foo.\n"},
        {{"A.EGRID", "-foo"}, "Invalid value for smoothing.\n"},
        {{"A.EGRID", "-smoothing"}, "Missing value for flag: -smoothing.\n"},
        {{"A.EGRID", "-Smoothing", "-xytol", "1"}, "Missing value for flag: -Smoothing.\n"},
        {{"A.EGRID", "-smoothing", "4"}, "Invalid value for smoothing.\n"},
        {{"A.EGRID", "0"}, "Invalid value for smoothing.\n"},
        {{"A.EGRID", "1", "0"}, "Invalid value for xyTolerance: value must be greater than zero.\n"},
        {{"A.EGRID", "-xytol", "-1"}, "Invalid value for xyTolerance: value must be greater than zero.\n"},
        {{"A.EGRID", "1", "0.1", "x"}, "Invalid value for zTolerance: value must be greater than zero.\n"},
        {{"A.EGRID", "-units", "8"}, "Invalid value for units.\n"},
        {{"A.EGRID", "-inactive", "KID"}, "Invalid value for inactive cell condition.\n"},
        {{"A.EGRID", "1", "0.1", "0.1", "<3"}, "Invalid value for inactive cell condition.\n"},
    };
    for (const auto& [arguments, message] : cases) {
        std::string error;
        parseCommandLine(arguments, error);
        EXPECT_EQ(error, message) << arguments[1];
    }
}

TEST(PreprocessProgram, UsageAndExitStatuses)
{
    const std::vector<std::string> usage = usageTexts();
    ASSERT_EQ(usage.size(), 7u);
    EXPECT_NE(usage[4].find("The default for both values is 0.05."), std::string::npos);
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string line;
        bool usageShown;
    };
    const Case cases[] = {
        {{}, ExitUsage, "", true},
        {{"HELP"}, ExitSuccess, "", true},
        {{"-Help"}, ExitSuccess, "", true},
        {{"help", "-units", "9"}, ExitUsage, "Invalid value for units.\n", true},
        {{"/nowhere/A.epc"}, ExitUsage, "\nUnable to load file /nowhere/A.epc\n", true},
        {{"/nowhere/A.zqgrid"}, ExitUsage, "\nUnable to load file /nowhere/A.zqgrid\n", true},
        {{"/nowhere/A.GRDECL"}, ExitFailure, "This feature is not currently available.", false},
        {{"/nowhere/A.vexgrid"}, ExitFailure, "This feature is not currently available.", false},
        {{"/nowhere/INPUT"}, ExitFailure, "This feature is not currently available.", false},
        {{"/nowhere/A.map"}, ExitFailure, "VIP map grids cannot be preprocessed by this version yet.\n", false},
        {{"/nowhere/A.sr3"}, ExitFailure, "ZRM grids cannot be preprocessed by this version yet.\n", false},
        {{"/nowhere/A.EGRID"}, ExitFailure, "Unable to locate file /nowhere/A.EGRID\n", false},
        {{"/nowhere/A.f71"}, ExitFailure, "Unable to locate file /nowhere/A.f71\n", false},
    };
    for (const Case& c : cases) {
        Output output;
        EXPECT_EQ(runPreprocessor(c.arguments), c.status) << (c.arguments.empty() ? "" : c.arguments[0]);
        ASSERT_FALSE(output.lines.empty());
        EXPECT_EQ(output.lines.front(), "ZQPreprocessor version 02-20-2013\n\n");
        if (!c.line.empty()) {
            EXPECT_TRUE(output.has(c.line)) << c.line;
        }
        EXPECT_EQ(output.has(usage[0]), c.usageShown);
        EXPECT_EQ(output.has("\nResult: failure."), c.status == ExitFailure);
    }
}

TEST(PreprocessProgram, GridTypesOfThePreprocessor)
{
    vantrexzq::GridLoaderFactory factory;
    registerPreprocessorGridTypes(factory);
    for (const int kind : {1, 5, 8, 9, 13})
        EXPECT_TRUE(factory.hasGridType(kind)) << kind;
    for (const int kind : {2, 4, 10, 11, 6, 16, 15})
        EXPECT_FALSE(pendingGridTypeName(kind).empty()) << kind;
    for (const int kind : {1, 5, 14})
        EXPECT_TRUE(pendingGridTypeName(kind).empty()) << kind;
}
