// Flow-table files and the table selections.
#include <zqxyreaders/FlowTable.h>

#include "TextNumbers.h"

#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <vxsdkbase/VexUtil.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace vantrexzq {

namespace {

constexpr double kValueTolerance = 1e-9;
constexpr std::size_t kMaxBaseName = 255;

std::vector<std::string> tokensOf(const std::string& line)
{
    std::vector<std::string> tokens;
    splitString(line, tokens, " \t\r\n");
    return tokens;
}

// The 1-based position of the value within 1e-9 of the argument; 0 none.
int positionOf(const FlowTableParameter& parameter, const std::string& argument)
{
    const double wanted = xyreaders::leadingDouble(argument);
    for (std::size_t v = 0; v < parameter.values.size(); ++v)
        if (std::fabs(parameter.values[v].number - wanted) <= kValueTolerance)
            return static_cast<int>(v) + 1;
    return 0;
}

std::string baseNameOfPath(const std::string& path)
{
    std::size_t start = path.size() > 1 && path[1] == ':' ? 2 : 0;
    const std::size_t separator = path.find_last_of("/\\");
    if (separator != std::string::npos && separator + 1 > start)
        start = separator + 1;
    const std::size_t dot = path.rfind('.');
    const std::size_t end = dot != std::string::npos && dot > start ? dot : path.size();
    return path.substr(start, std::min(end - start, kMaxBaseName));
}

std::string doubledBackslashes(const std::string& path)
{
    std::string doubled;
    for (char c : path) {
        doubled += c;
        if (c == '\\')
            doubled += '\\';
    }
    return doubled;
}

std::string canonicalOf(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? path : canonical.string();
}

} // namespace

// ---- tables ---------------------------------------------------------------------------------

FlowTable::FlowTable() = default;

FlowTableParameter* FlowTable::findParameter(const std::string& name)
{
    for (FlowTableParameter& parameter : parameters)
        if (equalsIgnoreCase(parameter.name, name))
            return &parameter;
    return nullptr;
}

bool FlowTable::setMultiParameter(const std::vector<std::string>& arguments)
{
    multiParameterName.clear();
    for (FlowTableParameter& parameter : parameters)
        parameter.multiSelection.clear();
    if (arguments.empty()) {
        showMessageBox("Not enough arguments for FLOWTABLESETUP MULTIPARAM command", MessageError);
        return false;
    }
    FlowTableParameter* parameter = findParameter(arguments[0]);
    if (!parameter) {
        showMessageBox("Invalid variable name: %s", MessageError, arguments[0]);
        return false;
    }
    multiParameterName = arguments[0];
    for (std::size_t a = 1; a < arguments.size(); ++a) {
        const int position = positionOf(*parameter, arguments[a]);
        if (position == 0) {
            showMessageBox("Invalid value for FLOWTABLESETUP MULTIPARAM command", MessageError);
            return false;
        }
        parameter->multiSelection.push_back(position);
    }
    return true;
}

bool FlowTable::setSingleParameters(const std::vector<std::string>& arguments)
{
    for (FlowTableParameter& parameter : parameters)
        parameter.singleSelection = 1;
    summary.clear();
    for (std::size_t a = 0; a < arguments.size(); a += 2) {
        FlowTableParameter* parameter = findParameter(arguments[a]);
        if (!parameter) {
            showMessageBox("Invalid variable name: %s", MessageError, arguments[a]);
            return false;
        }
        if (equalsIgnoreCase(arguments[a], multiParameterName) || a + 1 >= arguments.size())
            continue;
        const int position = positionOf(*parameter, arguments[a + 1]);
        if (position == 0) {
            showMessageBox("Invalid value for FLOWTABLESETUP SINGLEPARAM command", MessageError);
            return false;
        }
        parameter->singleSelection = position;
        std::string pair = (summary.empty() ? "" : ", ") + arguments[a] + "=" +
                           parameter->values[static_cast<std::size_t>(position - 1)].text;
        summary += pair;
        if (summary.size() > kMaxSummaryLength)
            summary.resize(kMaxSummaryLength);
    }
    return true;
}

std::string FlowTable::label(bool withFile) const
{
    return std::to_string(number) + (withFile ? " [" + fileBaseName + "]" : "");
}

long long FlowTable::linearIndex(int n, const int* counts, const int* positions)
{
    if (n <= 1)
        return positions[0];
    return linearIndex(n - 1, counts + 1, positions + 1) * counts[0] + positions[0];
}

// ---- the store ----------------------------------------------------------------------------

FlowTableStore& FlowTableStore::getInstance()
{
    static FlowTableStore store;
    return store;
}

FlowTableStore::FlowTableStore()
{
    initDisplayNames();
}

void FlowTableStore::initDisplayNames()
{
    m_displayNames = {
        {"PRD", "Producer"},           {"INJ", "Injector"},             {"WGR", "Water/Gas Ratio"},
        {"OGR", "Oil/Gas Ratio"},      {"GOR", "Gas/Oil Ratio"},        {"WHP", "Wellhead Pressure"},
        {"GLR", "Gas Lift Rate"},      {"LIQ", "Liquid Surface Rate"},  {"WAT", "Water Surface Rate"},
        {"OIL", "Oil Surface Rate"},   {"GAS", "Gas Surface Rate"},     {"STM", "Steam Surface Rate"},
        {"BHP", "Bottom Hole Pressure"}, {"WCT", "Water Cut"},
    };
}

std::string FlowTableStore::displayName(const std::string& code) const
{
    const auto found = m_displayNames.find(code);
    return found == m_displayNames.end() ? code : found->second;
}

FlowTable* FlowTableStore::findTable(int number) const
{
    const auto found = m_byNumber.find(number);
    return found == m_byNumber.end() ? nullptr : found->second;
}

void FlowTableStore::removeTable(int number)
{
    const auto found = m_byNumber.find(number);
    if (found == m_byNumber.end())
        return;
    ZQAppLock lock;
    FlowTable* table = found->second;
    m_byNumber.erase(found);
    m_tables.erase(std::remove_if(m_tables.begin(), m_tables.end(),
                                  [table](const std::unique_ptr<FlowTable>& t) { return t.get() == table; }),
                   m_tables.end());
    VexUtilNewLayout();
}

bool FlowTableStore::loadFile(const std::string& path)
{
    FileAbstract file;
    if (!file.open(path, "r"))
        return false;
    std::vector<std::string> chain;
    return parseFile(file, path, chain);
}

// The significant lines of one file with their line numbers.
struct FlowTableStore::Reader {
    FileAbstract& file;
    int lineNumber = 0;

    // The next line that is neither blank nor a "*" comment, from its first
    // character that is no white space.
    bool next(std::string& line)
    {
        char buffer[1025];
        while (file.readLine(buffer, sizeof buffer)) {
            ++lineNumber;
            line = buffer;
            const std::size_t first = line.find_first_not_of(" \t\r\n");
            if (first == std::string::npos || line[first] == '*')
                continue;
            line.erase(0, first);
            return true;
        }
        return false;
    }
    void error(const std::string& text) const
    {
        showMessageBox("Error reading flow table file at line %d:\n%s", MessageError, lineNumber, text);
    }
};

bool FlowTableStore::parseFile(FileAbstract& file, const std::string& path, std::vector<std::string>& includeChain)
{
    Reader reader{file};
    includeChain.push_back(canonicalOf(path));
    int added = 0;
    bool failed = false;
    std::string line;
    while (!failed && reader.next(line)) {
        if (line.size() >= 7 && equalsIgnoreCase(std::string_view(line).substr(0, 7), "INCLUDE")) {
            const std::size_t open = line.find('"');
            const std::size_t close = open == std::string::npos ? open : line.find('"', open + 1);
            if (open == std::string::npos) {
                reader.error("Missing filename after INCLUDE statement");
                failed = true;
                break;
            }
            if (close == std::string::npos) {
                reader.error("Missing ending double quote in INCLUDE filename");
                failed = true;
                break;
            }
            const std::string name = line.substr(open + 1, close - open - 1);
            // Relative to the including file.
            const std::string located = locateNamedFile(directoryOf(path), name);
            FileAbstract included;
            if (located.empty() || !included.open(located, "r")) {
                showMessageBox("Cannot open INCLUDE file \"%s\" for reading.", MessageError, name);
                failed = true;
                break;
            }
            if (std::find(includeChain.begin(), includeChain.end(), canonicalOf(located)) != includeChain.end()) {
                reader.error("INCLUDE file \"" + name + "\" includes itself.");
                failed = true;
                break;
            }
            if (static_cast<int>(includeChain.size()) > kMaxIncludeDepth) {
                reader.error("INCLUDE files are nested more than " + std::to_string(kMaxIncludeDepth) +
                             " deep at \"" + name + "\".");
                failed = true;
                break;
            }
            failed = !parseFile(included, located, includeChain);
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(line[0]))) {
            reader.error("Invalid line");
            failed = true;
            break;
        }
        // Record 1: the number, the type word and the codes up to BHP.
        auto table = std::make_unique<FlowTable>();
        table->number = xyreaders::leadingInt(line);
        const std::size_t letter =
            std::find_if(line.begin(), line.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) -
            line.begin();
        const std::vector<std::string> words = tokensOf(line.substr(std::min(letter, line.size())));
        if (words.empty()) {
            reader.error("Invalid line");
            failed = true;
            break;
        }
        table->type = equalsIgnoreCase(words[0], "PRD") ? 0 : 1;
        for (std::size_t w = 1; w < words.size() && !equalsIgnoreCase(words[w], "BHP"); ++w) {
            FlowTableParameter parameter;
            parameter.name = words[w];
            parameter.position = static_cast<int>(table->parameters.size());
            table->parameters.push_back(parameter);
        }
        // Record 2: the value counts.
        if (!reader.next(line)) {
            reader.error("Missing record 2");
            failed = true;
            break;
        }
        const std::vector<std::string> counts = tokensOf(line);
        if (counts.size() < table->parameters.size()) {
            reader.error("Not enough values found for record 2");
            failed = true;
            break;
        }
        long long product = 1;
        for (std::size_t p = 0; p < table->parameters.size() && !failed; ++p) {
            const int count = xyreaders::leadingInt(counts[p]);
            table->parameters[p].valueCount = count;
            product *= std::max(count, 0);
            if (count < 1 || product > INT_MAX) {
                reader.error("Invalid value count in record 2: " + counts[p]);
                failed = true;
            }
        }
        if (failed)
            break;
        // The values of each parameter, from a line of their own.
        for (FlowTableParameter& parameter : table->parameters) {
            std::vector<std::string> tokens;
            std::size_t next = 0;
            while (static_cast<int>(parameter.values.size()) < parameter.valueCount) {
                if (next >= tokens.size()) {
                    if (!reader.next(line)) {
                        reader.error("Not enough values found in array record header lines");
                        failed = true;
                        break;
                    }
                    tokens = tokensOf(line);
                    next = 0;
                    continue;
                }
                parameter.values.push_back({xyreaders::leadingDouble(tokens[next]), tokens[next]});
                ++next;
            }
            if (failed)
                break;
        }
        if (failed)
            break;
        // The table values; room grows with what the file holds.
        table->values.reserve(static_cast<std::size_t>(std::min<long long>(product, file.remainingBytes() / 2 + 1)));
        while (static_cast<long long>(table->values.size()) < product) {
            if (!reader.next(line)) {
                showMessageBox("Expected to find %d data values, but only found %d", MessageError, product,
                               table->values.size());
                failed = true;
                break;
            }
            for (const std::string& token : tokensOf(line))
                if (static_cast<long long>(table->values.size()) < product)
                    table->values.push_back(xyreaders::leadingDouble(token));
        }
        if (failed)
            break;
        if (findTable(table->number)) {
            showMessageBox("Flow table %d is already loaded.", MessageWarning, table->number);
            continue;
        }
        ++added;
        table->sourcePath = doubledBackslashes(path);
        table->fileBaseName = baseNameOfPath(path);
        m_byNumber[table->number] = table.get();
        m_tables.push_back(std::move(table));
    }
    includeChain.pop_back();
    if (added == 0)
        showMessageBox("No flow tables found in this file.", MessageWarning);
    return !failed;
}

} // namespace vantrexzq
