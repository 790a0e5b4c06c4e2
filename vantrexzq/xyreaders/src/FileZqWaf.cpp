#include <zqxyreaders/FileZqWaf.h>

#include <zqxy/Collection.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileIOError.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <stdexcept>

namespace vantrexzq {

namespace {

constexpr int kVersion = 5001;

std::vector<std::string> tokensOf(std::string line)
{
    trim(line, "\r\n");
    std::vector<std::string> tokens;
    splitString(line, tokens, " ,\t\r\n");
    return tokens;
}

std::string joined(const std::vector<std::string>& tokens, std::size_t first, std::size_t last)
{
    std::string text;
    for (std::size_t t = first; t <= last && t < tokens.size(); ++t)
        text += (text.empty() ? "" : " ") + tokens[t];
    return text;
}

} // namespace

FileZqWaf::FileZqWaf() = default;

FileZqWaf::~FileZqWaf() = default;

bool FileZqWaf::parseVariables(const std::vector<std::string>& tokens)
{
    if (tokens.size() < 3)
        return false;
    const int n = std::stoi(tokens[1]);
    if (n < 1 || static_cast<std::size_t>(n) + 2 != tokens.size() || !equalsIgnoreCase(tokens[2], "WAF"))
        return false;
    // Only the first usable line names the variables.
    if (nameCount() != 2)
        return false;
    for (std::size_t t = 2; t < tokens.size(); ++t)
        addVariableName(tokens[t]);
    return true;
}

bool FileZqWaf::parseUnits(const std::vector<std::string>& tokens)
{
    if (tokens.size() < 3)
        return true;
    const int n = std::stoi(tokens[1]);
    if (n < 0 || static_cast<std::size_t>(n) + 2 != tokens.size())
        return false;
    for (std::size_t t = 2; t < tokens.size(); ++t)
        addVariableUnits(tokens[t]);
    return true;
}

int FileZqWaf::scanHeader()
{
    setCurrentTime(0.0);
    setTimeVariable(0);
    setDateVariable(1);
    clearVariables();
    addVariableName("TIME");
    addVariableUnits("Days");
    addVariableName("DATE");
    addVariableUnits("");
    bool variablesUsable = false;
    bool unitsUsable = false;
    rewind();
    std::string line;
    int result = 14;
    while (result != 0 && readLine(line, "")) {
        const std::vector<std::string> tokens = tokensOf(line);
        if (tokens.size() < 2)
            return 14;
        const std::string keyword = toUpperCopy(tokens[0]);
        if (keyword == "ZQVERSION") {
            if (std::stoi(tokens[1]) != kVersion)
                return 14;
        } else if (keyword == "STARTDATE") {
            int day = 0, month = 0, year = 0;
            if (parseDate(joined(tokens, 1, 3), true, day, month, year))
                setCurrentTime(julianDayFromDate(day, month, year));
        } else if (keyword == "VARIABLES") {
            variablesUsable = parseVariables(tokens) || variablesUsable;
        } else if (keyword == "UNITS") {
            unitsUsable = parseUnits(tokens);
        } else if (keyword == "TIMESTEP") {
            if (tokens.size() >= 3 && currentTime() == 0.0) {
                double start = 0.0;
                if (parseDateToJulianDay(tokens.size() == 3 ? tokens[2] : joined(tokens, 2, 4), true, start))
                    setCurrentTime(start);
            }
            result = 0;
        }
    }
    if (result != 0)
        return result;
    if (!variablesUsable) {
        addVariableName("WAF");
        addVariableUnits("%");
    } else if (!unitsUsable) {
        addVariableUnits("%");
    }
    if (currentTime() == 0.0)
        setCurrentTime(julianDayFromDate(1, 1, 1900));
    return 0;
}

void FileZqWaf::readData(Collection& collection)
{
    rewind();
    const int variables = collection.getVariableCount();
    int step = 0;
    double time = 0.0;
    double date = 0.0;
    XYEntity* parent = nullptr;
    std::string well;
    XYValueRow parentRow;
    std::string line;
    while (readLine(line, "")) {
        const std::vector<std::string> tokens = tokensOf(line);
        if (tokens.size() < 2)
            continue;
        const std::string keyword = toUpperCopy(tokens[0]);
        if (keyword == "TIMESTEP") {
            ++step;
            time = std::stof(tokens[1]);
            date = dateOf(time, currentTime());
            parent = nullptr;
        } else if (step < 1) {
            continue;
        } else if (keyword == "PRODUCER" || keyword == "INJECTOR") {
            well = tokens[1];
            parent = findOrAddParent(collection, well, keyword == "INJECTOR");
            parentRow = stepRow(*parent, step, time, date);
        } else if (keyword == "CHILD" && parent) {
            XYValueRow row = stepRow(*findOrAddChild(*parent, well, tokens[1]), step, time, date);
            for (int k = 2; k < variables && static_cast<std::size_t>(k) < tokens.size(); ++k) {
                const double value = std::stof(tokens[k]);
                row.setValue(k, value);
                parentRow.setValue(k, parentRow.value(k) + value);
            }
        }
    }
}

std::string FileZqWaf::lineText(const std::string& path) const
{
    return "\"" + path + "\", line " + std::to_string(getLineCount()) + ": ";
}

void FileZqWaf::load(const XYLoadOptions& options, Field* store)
{
    try {
        WellAllocationFile::load(options, store);
    } catch (const std::invalid_argument& error) {
        // A count, time or value that is no number (std::stoi, std::stof).
        throw FileIOError(FileIOError::customMessageCode, lineText(options.path) + "invalid " + error.what() +
                                                               " argument");
    } catch (const std::out_of_range& error) {
        throw FileIOError(FileIOError::customMessageCode, lineText(options.path) + error.what() +
                                                               " argument out of range");
    }
}

} // namespace vantrexzq
