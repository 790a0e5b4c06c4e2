#include <zqxyreaders/FileFrontsimWaf.h>

#include "TextNumbers.h"

#include <zqxy/Collection.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/StringTokenizer.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

namespace vantrexzq {

namespace {

constexpr double kDayNumberStart = 1721119.0;

// The non-empty "|"-separated fields of a line.
std::vector<std::string> fieldsOf(const std::string& line)
{
    return makeStringTokenizer("|\r\n", line.c_str())->tokens();
}

std::string withoutEnds(const std::string& line, const char* characters)
{
    return trimmedCopy(line, characters);
}

} // namespace

FileFrontsimWaf::FileFrontsimWaf() = default;

FileFrontsimWaf::~FileFrontsimWaf() = default;

bool FileFrontsimWaf::parseHeaderLines(const std::string& startLine, const std::string& fractionLine)
{
    clearVariables();
    m_fractions.clear();
    const auto add = [this](const std::string& name) { addVariableName(name); };
    add("TIME");
    addVariableUnits("Days");
    add("DATE");
    addVariableUnits("");
    m_fractions = {false, false};
    setTimeVariable(0);
    setDateVariable(1);

    const std::vector<std::string> start = fieldsOf(startLine);
    int phases = 0;
    for (std::size_t f = 4; f < start.size(); ++f) {
        const std::string field = xyreaders::trimmedText(start[f]);
        const std::string prefix = equalsIgnoreCase(field, "Oil")     ? "Oil"
                                   : equalsIgnoreCase(field, "Water") ? "Wat"
                                   : equalsIgnoreCase(field, "Gas")   ? "Gas"
                                                                      : "";
        if (!prefix.empty()) {
            if (phases < 3) {
                add(prefix + "Rate");
                add(prefix + "Fract");
            } else {
                add(prefix + "Vol");
            }
            ++phases;
        } else if (equalsIgnoreCase(field, "Rate")) {
            add("TotalRate");
            add("WAF");
        } else if (equalsIgnoreCase(field, "Volume")) {
            add("PoreVol");
        } else {
            add(field);
        }
    }
    const std::vector<std::string> fraction = fieldsOf(fractionLine);
    for (std::size_t f = 2; f < fraction.size(); ++f) {
        const std::string field = xyreaders::trimmedText(fraction[f]);
        const bool isFraction = equalsIgnoreCase(field, "Fraction");
        addVariableUnits(isFraction ? "%" : field);
        m_fractions.push_back(isFraction);
    }
    return nameCount() == unitCount() && nameCount() > 2;
}

int FileFrontsimWaf::scanHeader()
{
    setCurrentTime(0.0);
    setTimeVariable(0);
    clearVariables();
    m_fractions.clear();
    std::string startLine;
    std::string fractionLine;
    std::string line;
    while (readLine(line, "\r\n")) {
        if (line.empty() || line.find("----") != std::string::npos)
            continue;
        if (line.find("Allocation fractions ") != std::string::npos)
            return 14;
        if (line.find("Start ") != std::string::npos)
            startLine = line;
        else if (line.find("Fraction ") != std::string::npos)
            fractionLine = line;
        if (!startLine.empty() && !fractionLine.empty())
            return parseHeaderLines(startLine, fractionLine) ? 0 : 14;
    }
    return 2;
}

void FileFrontsimWaf::splitPairName(const std::string& text, std::string& composite, std::string& child)
{
    const std::string name = xyreaders::trimmedText(text);
    const std::size_t blank = name.find(' ');
    if (blank == std::string::npos) {
        composite = name;
        child.clear();
        return;
    }
    const std::string first = xyreaders::trimmedText(name.substr(0, blank));
    child = xyreaders::trimmedText(name.substr(blank + 1));
    composite = first + " : " + child;
}

bool FileFrontsimWaf::parseAllocLine(const std::string& line, double& time, double& date) const
{
    std::vector<std::string> tokens;
    splitString(line, tokens, " \r\n");
    if (tokens.size() < 11)
        return false;
    time = xyreaders::leadingDouble(tokens[3]);
    int day = 0, month = 0, year = 0;
    if (parseDate(tokens[8] + "/" + tokens[9] + "/" + tokens[10], true, day, month, year))
        date = julianDayFromDate(day, month, year);
    return date > kDayNumberStart;
}

void FileFrontsimWaf::fillValues(const std::vector<std::string>& fields, XYValueRow row) const
{
    std::size_t next = 3;
    for (int v = 2; v < nameCount(); ++v) {
        const double value = next < fields.size() ? xyreaders::leadingDouble(fields[next]) : 0.0;
        ++next;
        row.setValue(v, m_fractions[static_cast<std::size_t>(v)] ? value * 100.0 : value);
    }
}

void FileFrontsimWaf::readData(Collection& collection)
{
    rewind();
    std::string parentLine;
    bool expectParent = true;
    XYEntity* parent = nullptr;
    std::string parentWell;
    int step = 0;
    double time = 0.0;
    double date = 0.0;
    std::string line;
    while (readLine(line, "\r\n")) {
        line = withoutEnds(line, "|\r\n");
        if (line.empty())
            continue;
        if (line.find("----") != std::string::npos) {
            expectParent = true;
            parent = nullptr;
            continue;
        }
        if (line.find("ALLOC ") != std::string::npos) {
            ++step;
            if (!parseAllocLine(line, time, date))
                return;
            continue;
        }
        if (line.find("e+") == std::string::npos)
            continue;
        if (expectParent) {
            parentLine = line;
            expectParent = false;
            continue;
        }
        // Lines before the first report time have no row to go to.
        if (step < 1)
            continue;
        if (!parent) {
            const std::vector<std::string> fields = fieldsOf(parentLine);
            if (fields.size() < 2)
                continue;
            parentWell = xyreaders::trimmedText(fields[1]);
            parent = findOrAddParent(collection, parentWell, line.find("Inflow") != std::string::npos);
            fillValues(fields, stepRow(*parent, step, time, dateOf(0.0, date)));
        }
        const std::vector<std::string> fields = fieldsOf(line);
        std::string composite;
        std::string child;
        if (fields.size() < 2)
            continue;
        splitPairName(fields[1], composite, child);
        if (child.empty())
            continue;
        bool added = false;
        XYEntity* entity = parent->findOrAddSubEntity(child, composite, added);
        fillValues(fields, stepRow(*entity, step, time, dateOf(0.0, date)));
    }
}

} // namespace vantrexzq
