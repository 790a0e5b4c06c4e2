#include "PreprocessCommandLine.h"

#include <zqcorebase/StringUtils.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace zqpreprocess {

namespace {

enum Option { Smoothing = 0, XyTolerance = 1, ZTolerance = 2, CaseName = 3, Inactive = 4, Units = 5 };

struct IgnoringCase {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return vantrexzq::toLowerCopy(a) < vantrexzq::toLowerCopy(b);
    }
};

const std::map<std::string, int, IgnoringCase>& optionTable()
{
    static const std::map<std::string, int, IgnoringCase> table = {
        {"-smoothing", Smoothing}, {"-xytol", XyTolerance}, {"-ztol", ZTolerance},
        {"-case", CaseName},       {"-inactive", Inactive}, {"-units", Units},
    };
    return table;
}

// The leading number of the text; 0 when it does not begin with one.
long leadingInteger(const std::string& text)
{
    return std::strtol(text.c_str(), nullptr, 10);
}

double leadingReal(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

const char* const kInvalidSmoothing = "Invalid value for smoothing.\n";
const char* const kInvalidXy = "Invalid value for xyTolerance: value must be greater than zero.\n";
const char* const kInvalidZ = "Invalid value for zTolerance: value must be greater than zero.\n";
const char* const kInvalidInactive = "Invalid value for inactive cell condition.\n";
const char* const kInvalidUnits = "Invalid value for units.\n";

void parseFlags(const std::vector<std::string>& arguments, PreprocessSettings& settings, std::string& error)
{
    for (std::size_t at = 1; at < arguments.size() && error.empty(); at += 2) {
        const std::string& name = arguments[at];
        const auto option = optionTable().find(name);
        if (option == optionTable().end()) {
            error = "Unknown flag: " + name + ".\n";
            break;
        }
        if (at + 1 >= arguments.size() || isOptionName(arguments[at + 1])) {
            error = "Missing value for flag: " + name + ".\n";
            break;
        }
        const std::string& value = arguments[at + 1];
        switch (option->second) {
        case Smoothing: {
            const long smoothing = leadingInteger(value);
            if (smoothing < 0 || smoothing > 3)
                error = kInvalidSmoothing;
            else
                settings.smoothing = static_cast<int>(smoothing);
            break;
        }
        case XyTolerance:
            settings.xyTolerance = leadingReal(value);
            if (!(settings.xyTolerance > 0.0))
                error = kInvalidXy;
            break;
        case ZTolerance:
            settings.zTolerance = leadingReal(value);
            if (!(settings.zTolerance > 0.0))
                error = kInvalidZ;
            break;
        case CaseName:
            settings.caseNames.push_back(value);
            break;
        case Inactive:
            if (!parseInactiveCondition(value, settings.inactiveVariable, settings.inactiveOperator,
                                        settings.inactiveValue))
                error = kInvalidInactive;
            break;
        case Units: {
            const long units = leadingInteger(value);
            if (units < 0 || units > 7)
                error = kInvalidUnits;
            else
                settings.units = static_cast<int>(units);
            break;
        }
        default:
            break;
        }
    }
}

void parsePositions(const std::vector<std::string>& arguments, PreprocessSettings& settings, std::string& error)
{
    if (arguments.size() > 1) {
        const long smoothing = leadingInteger(arguments[1]);
        if (smoothing < 1 || smoothing > 3)
            error = kInvalidSmoothing;
        else
            settings.smoothing = static_cast<int>(smoothing);
    }
    if (arguments.size() > 2 && error.empty()) {
        const double tolerance = leadingReal(arguments[2]);
        if (tolerance > 0.0)
            settings.xyTolerance = settings.zTolerance = tolerance;
        else
            error = kInvalidXy;
    }
    if (arguments.size() > 3 && error.empty()) {
        settings.zTolerance = leadingReal(arguments[3]);
        if (!(settings.zTolerance > 0.0))
            error = kInvalidZ;
    }
    if (arguments.size() > 4 && error.empty()
        && !parseInactiveCondition(arguments[4], settings.inactiveVariable, settings.inactiveOperator,
                                   settings.inactiveValue))
        error = kInvalidInactive;
}

} // namespace

bool parseInactiveCondition(const std::string& text, std::string& variable, int& op, double& value)
{
    const std::size_t at = text.find_first_of("=<>");
    if (at == std::string::npos)
        return false;
    const std::string name = vantrexzq::trimmedCopy(text.substr(0, at), " \t");
    const std::string number = vantrexzq::trimmedCopy(text.substr(at + 1), " \t");
    if (name.empty() || number.empty())
        return false;
    char* end = nullptr;
    const double parsed = std::strtod(number.c_str(), &end);
    if (end == number.c_str() || *end != '\0')
        return false;
    variable = name;
    op = text[at] == '=' ? 1 : text[at] == '<' ? 2 : 3;
    value = parsed;
    return true;
}

bool isOptionName(const std::string& argument)
{
    return optionTable().count(argument) != 0;
}

PreprocessSettings parseCommandLine(const std::vector<std::string>& arguments, std::string& error)
{
    PreprocessSettings settings;
    error.clear();
    if (arguments.empty())
        return settings;
    settings.gridFileName = arguments[0];
    bool flags = false;
    for (const std::string& argument : arguments)
        flags = flags || isOptionName(argument);
    if (flags)
        parseFlags(arguments, settings, error);
    else
        parsePositions(arguments, settings, error);
    return settings;
}

std::vector<std::string> usageTexts()
{
    char tolerances[512];
    std::snprintf(tolerances, sizeof tolerances,
                  "-xytol [value]\n-ztol [value]\nUsed when No Smoothing is selected.\nSpecify the tolerances used to "
                  "determine matching nodes.\nThe default for both values is %g.\n\n",
                  0.05);
    return {
        "\n\nRequired syntax:  zqpreprocess gridfilename\nIf your folder or file names contain spaces,\nyou must "
        "enclose the string in quotes.\n",
        "\nFor VDB folders, you must include the case name:\n-case [value]\n",
        "\n\nOptional syntax:\n\n",
        "-smoothing [value]\nAllowable smoothing options are\n  1 = No smoothing\n  2 = Smooth using shift method\n  "
        "3 = Smooth using node averaging  (default)\n\n",
        tolerances,
        "-inactive \"VARIABLE [OP] VALUE\"\nFor VIP MAP files, specify the condition for inactive cells.\nThe inactive "
        "cell condition must be enclosed in quotes \nand must be in the form \"VARIABLE [OP] VALUE\" where \n  "
        "VARIABLE is the name of a variable in the dataset.\n  [OP] is one of these operators: =, >, or <\n  VALUE is "
        "the numeric value of the condition.\nThe default condition is \"KID<0.0\".\n\n",
        "-units [value]\nFor ZRM files, specify the system of units.\nAllowable options are \n  0 = SI (metric) \n  1 = "
        "FIELD\n  2 = LAB\n  3 = MODIFIED SI\n  4 = CHEARS/ECLIPSE\n  5 = ZEF SI\n  6 = ZEF FIELD\n  7 = VELDO LAB\n  "
        "8 = SAME AS INPUT\nThe default unit system is 1 (FIELD).\n\n",
    };
}

vantrexzq::GridLoadOptions loadOptionsOf(const PreprocessSettings& settings)
{
    vantrexzq::GridLoadOptions options(settings.gridFileName, settings.caseNames);
    options.reload = false;
    options.deltaPass = false;
    options.cornerPointMode = settings.smoothing;
    options.xyTolerance = settings.xyTolerance;
    options.zTolerance = settings.zTolerance;
    options.inactiveCellCondition = settings.inactiveOperator;
    options.inactiveCellValue = settings.inactiveValue;
    options.inactiveCellVariable = settings.inactiveVariable;
    options.unitsOption = settings.units;
    return options;
}

} // namespace zqpreprocess
