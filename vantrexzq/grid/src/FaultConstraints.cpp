#include <zqgrid/FaultConstraints.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>
#include <zqcorebase/XMLFile.h>
#include <zqcorebase/XmlKeywords.h>
#include <zqcorebase/XmlWriters.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <map>

namespace vantrexzq {

namespace {

const std::map<std::string, int>& relOpByText()
{
    static const std::map<std::string, int> table{{"<=", 0}, {">=", 1}, {"<", 2}, {">", 3}, {"=", 4}, {"<>", 5}};
    return table;
}

double numberOf(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(text.c_str(), nullptr, cLocale);
}

constexpr const char* kConstraintPrefix = "CONSTRAINT:";

} // namespace

FaultConstraints& FaultConstraints::getInstance()
{
    static FaultConstraints instance;
    return instance;
}

bool FaultConstraints::parseConstraint(const std::string& text, std::string& name, int& relOp, double& value,
                                       std::uint16_t& faceCode)
{
    const std::string stripped = strippedCopy(text);
    std::vector<std::string> tokens;
    if (splitString(stripped, tokens, "<>=") != 2)
        return false;
    name = tokens[0];
    faceCode = parseAxisDirection(name);
    value = numberOf(tokens[1]);
    const std::size_t first = stripped.find_first_of("<>=");
    const std::size_t last = stripped.find_last_of("<>=");
    const auto op = relOpByText().find(stripped.substr(first, last - first + 1));
    if (op == relOpByText().end())
        return false;
    relOp = op->second;
    return true;
}

bool FaultConstraints::isValidConstraint(const std::string& text) const
{
    std::string name;
    int relOp = 0;
    double value = 0.0;
    std::uint16_t face = 0;
    return parseConstraint(text, name, relOp, value, face);
}

int FaultConstraints::addConstraint(const std::string& text)
{
    const std::string stripped = strippedCopy(text);
    if (!isValidConstraint(stripped))
        return 2;
    if (contains(stripped))
        return 1;
    constraints.push_back(stripped);
    active.push_back(false);
    return 0;
}

void FaultConstraints::removeConstraints(const std::vector<int>& indices)
{
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        if (*it >= 0 && *it < getConstraintCount()) {
            constraints.erase(constraints.begin() + *it);
            active.erase(active.begin() + *it);
        }
}

void FaultConstraints::clear()
{
    constraints.clear();
    active.clear();
}

bool FaultConstraints::contains(const std::string& text) const
{
    return std::find(constraints.begin(), constraints.end(), text) != constraints.end();
}

bool FaultConstraints::getActiveConstraint(int index, std::string& text, std::string& name, int& relOp,
                                           double& value, std::uint16_t& faceCode) const
{
    if (!isConstraintActive(index))
        return false;
    text = constraints[static_cast<std::size_t>(index)];
    return parseConstraint(text, name, relOp, value, faceCode);
}

std::string FaultConstraints::getConstraintText(int index) const
{
    return index >= 0 && index < getConstraintCount() ? constraints[static_cast<std::size_t>(index)] : "";
}

bool FaultConstraints::isConstraintActive(int index) const
{
    return index >= 0 && index < getConstraintCount() && active[static_cast<std::size_t>(index)];
}

void FaultConstraints::setConstraintActive(int index, bool on)
{
    if (index >= 0 && index < getConstraintCount())
        active[static_cast<std::size_t>(index)] = on;
}

void FaultConstraints::deactivateAll()
{
    std::fill(active.begin(), active.end(), false);
}

int FaultConstraints::activateByZoneNames(const std::vector<std::string>& names)
{
    deactivateAll();
    int activated = 0;
    const std::string prefix = kConstraintPrefix;
    for (const std::string& name : names) {
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const auto it = std::find(constraints.begin(), constraints.end(), name.substr(prefix.size()));
        if (it == constraints.end())
            continue;
        active[static_cast<std::size_t>(it - constraints.begin())] = true;
        ++activated;
    }
    return activated;
}

void FaultConstraints::writeAll(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlFaultConstraints);
    for (std::size_t n = 0; n < constraints.size(); ++n) {
        writeXMLCData(file, XmlEquation, constraints[n].c_str());
        writeXMLBool(file, XmlIsActive, active[n]);
    }
    writeXMLCloseTag(file, XmlFaultConstraints);
}

void FaultConstraints::writeActive(FileAbstract& file) const
{
    writeXMLOpenTag(file, XmlFaultConstraints);
    for (std::size_t n = 0; n < constraints.size(); ++n)
        if (active[n])
            writeXMLCData(file, XmlEquation, constraints[n].c_str());
    writeXMLCloseTag(file, XmlFaultConstraints);
}

bool FaultConstraints::readAll(XMLFile& file)
{
    clear();
    return readElements(file, true);
}

bool FaultConstraints::readActive(XMLFile& file)
{
    deactivateAll();
    return readElements(file, false);
}

bool FaultConstraints::readElements(XMLFile& file, bool all)
{
    std::string token;
    int kind = 0;
    int current = XmlNone;
    int pending = 0; // 1-based position of the entry an "IsActive" applies to
    while (file.readToken(token, kind)) {
        if (kind == XmlOpenTagToken) {
            current = file.openElement(token);
        } else if (kind == XmlCloseTagToken) {
            if (!file.closeElement(token))
                return false;
            if (xmlKeywordId(token) == XmlFaultConstraints)
                return true;
            current = XmlNone;
        } else if (kind == XmlTextToken) {
            const std::string text = trimmedCopy(token, " \t\r\n");
            if (text.empty())
                continue;
            if (current == XmlEquation) {
                if (!all) {
                    const auto it = std::find(constraints.begin(), constraints.end(), text);
                    if (it != constraints.end())
                        active[static_cast<std::size_t>(it - constraints.begin())] = true;
                } else {
                    pending = addConstraint(text) == 0 ? getConstraintCount() : 0;
                }
            } else if (current == XmlIsActive && all && pending > 0) {
                active[static_cast<std::size_t>(pending - 1)] = parseXMLBool(text);
                pending = 0;
            }
        }
    }
    return true;
}

} // namespace vantrexzq
