#pragma once
// The command line of the grid preprocessor: the option table, the two
// syntaxes (options by name, or values by position) with their messages,
// the usage text, and the conversion of the settings into the load request
// the grid's preprocessing step takes.

#include <zqgrid/GridLoadOptions.h>

#include <string>
#include <vector>

namespace zqpreprocess {

struct PreprocessSettings {
    std::string gridFileName;
    std::vector<std::string> caseNames;
    // 1 no smoothing, 2 shift, 3 node averaging (0 accepted by name).
    int smoothing = 1;
    double xyTolerance = 0.05;
    double zTolerance = 0.05;
    std::string inactiveVariable = "KID";
    // 1 "=", 2 "<", 3 ">".
    int inactiveOperator = 2;
    double inactiveValue = 0.0;
    // 0 SI, 1 FIELD, 2 LAB, 3 MODIFIED SI, 4 CHEARS/ECLIPSE, 5 ZEF SI, 6 ZEF
    // FIELD, 7 VELDO LAB.
    int units = 1;
};

// "VARIABLE [OP] VALUE" with OP one of =, < and >: false when the text has
// no variable before the operator, no operator or no number after it.
bool parseInactiveCondition(const std::string& text, std::string& variable, int& op, double& value);

// An option name of the table, compared ignoring case.
bool isOptionName(const std::string& argument);

// Parses the arguments after the program name: the settings, or the
// message of the first error (empty when there is none).
PreprocessSettings parseCommandLine(const std::vector<std::string>& arguments, std::string& error);

// The seven texts of the usage text, in order.
std::vector<std::string> usageTexts();

// The load request of the settings.
vantrexzq::GridLoadOptions loadOptionsOf(const PreprocessSettings& settings);

} // namespace zqpreprocess
