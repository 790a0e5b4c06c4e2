#include <zqxyreaders/File3DslWaf.h>

#include "TextNumbers.h"

#include <zqxy/Collection.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

namespace vantrexzq {

namespace {

constexpr double kDayNumberStart = 1721119.0;

} // namespace

File3DslWaf::File3DslWaf() = default;

File3DslWaf::~File3DslWaf() = default;

bool File3DslWaf::parseColumnHeader(const std::string& line)
{
    std::vector<std::string> tokens;
    splitString(line, tokens, " ,()\t\r\n");
    if (tokens.size() < 5 || tokens[4] != "WAF")
        return false;
    addVariableName("WAF");
    addVariableUnits("%");
    if (tokens.size() >= 17) {
        for (int pair = 0; pair < 6; ++pair) {
            addVariableName((pair < 3 ? "P2C_" : "C2P_") + tokens[5 + 2 * pair]);
            addVariableUnits(tokens[6 + 2 * pair]);
        }
    }
    return true;
}

int File3DslWaf::scanHeader()
{
    setCurrentTime(0.0);
    setTimeVariable(0);
    setDateVariable(-1);
    clearVariables();
    addVariableName("TIME");
    addVariableUnits("Days");
    std::string line;
    while (readLine(line, "\r\n")) {
        if (line.empty())
            continue;
        if (line[0] != '%')
            return 2;
        const std::size_t start = line.find("STARTDATE=");
        if (start != std::string::npos && line.size() >= 10) {
            int day = 0, month = 0, year = 0;
            if (parseDate(line.substr(start + 10), true, day, month, year))
                setCurrentTime(julianDayFromDate(day, month, year));
            if (currentTime() <= kDayNumberStart)
                return 2;
            // A later start date replaces the first one.
            if (dateVariable() < 0) {
                addVariableName("DATE");
                addVariableUnits("");
                setDateVariable(1);
            }
            continue;
        }
        if (line.find("WI# CHILD WELLNAME") != std::string::npos && line.size() >= 18)
            return parseColumnHeader(line) ? 0 : 2;
    }
    return 2;
}

void File3DslWaf::readData(Collection& collection)
{
    // Without a start date the numbers follow TIME directly.
    const bool dated = dateVariable() >= 0;
    const int first = dated ? 2 : 1;
    const int variables = collection.getVariableCount();
    int step = 0;
    double time = 0.0;
    XYEntity* parent = nullptr;
    std::string well;
    std::string line;
    std::vector<std::string> tokens;
    const auto fill = [&](XYEntity& entity, std::size_t from) {
        XYValueRow row = stepRow(entity, step, time, dated ? dateOf(time, currentTime()) : 0.0);
        int value = first;
        for (std::size_t t = from; t < tokens.size() && value < variables; ++t)
            row.setValue(value++, xyreaders::leadingDouble(tokens[t]));
    };
    while (readLine(line, "\r\n")) {
        splitString(line, tokens, " =,\t\r\n");
        if (tokens.empty())
            continue;
        if (tokens[0] == "%") {
            if (tokens.size() < 5)
                continue;
            if (equalsIgnoreCase(tokens[1], "TIMESTEP"))
                ++step;
            if (equalsIgnoreCase(tokens[3], "TIME"))
                time = xyreaders::leadingDouble(tokens[4]);
        } else if (equalsIgnoreCase(tokens[0], "PARENT")) {
            if (tokens.size() < 10)
                continue;
            well = tokens[2];
            parent = findOrAddParent(collection, well, tokens[9] == "TO");
        } else if (step < 1 || !parent) {
            continue;
        } else if (equalsIgnoreCase(tokens[0], "TOTAL")) {
            fill(*parent, 1);
        } else if (tokens.size() >= 2) {
            fill(*findOrAddChild(*parent, well, tokens[1]), 2);
        }
    }
}

} // namespace vantrexzq
