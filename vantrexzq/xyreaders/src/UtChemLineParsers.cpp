#include <zqxyreaders/UtChemLineParsers.h>

#include "TextNumbers.h"

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <algorithm>

namespace vantrexzq {

namespace {

using xyreaders::trimmedText;

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

std::vector<std::string> split(const std::string& text, const char* delimiters)
{
    std::vector<std::string> tokens;
    splitString(text, tokens, delimiters);
    return tokens;
}

} // namespace

bool parseWellHistoryLine(const std::string& line, int& number, std::string& name)
{
    const std::size_t p = line.find("HISTORY DATA FOR WELL");
    if (p == std::string::npos || line.size() < p + 53)
        return false;
    number = xyreaders::leadingInt(line.substr(p + 29, 3));
    name = trimmedText(line.substr(p + 53, 8));
    return true;
}

bool isVariableListStart(std::string& line)
{
    line = trimmedText(line);
    return equalsIgnoreCase(line, "LIST OF VARIABLES ARE :");
}

bool isVariableCountLine(std::string& line)
{
    line = trimmedText(line);
    return line.size() >= 22 && equalsIgnoreCase(std::string_view(line).substr(0, 22), "TOTAL NO. OF VARIABLES");
}

int valueAfterEquals(const std::string& line)
{
    const std::size_t equals = line.rfind('=');
    return equals == std::string::npos ? 0 : xyreaders::leadingInt(trimmedText(line.substr(equals + 1)));
}

int parseVariableLine(const std::string& line, std::vector<std::string>& entries)
{
    entries.clear();
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
        entries = split(line, ",");
        for (std::string& entry : entries) {
            const std::size_t dash = entry.find('-');
            if (dash != std::string::npos)
                entry = trimmedText(entry.substr(dash + 1));
        }
        return static_cast<int>(entries.size());
    }
    const std::string prefix = line.substr(0, colon);
    std::string rest = line.substr(colon + 1);
    const std::size_t dash = prefix.find('-');
    if (prefix.empty() || dash == std::string::npos) {
        entries.push_back(trimmedText(rest));
        return 1;
    }
    const int first = xyreaders::leadingInt(prefix.substr(0, dash));
    const int last = xyreaders::leadingInt(prefix.substr(dash + 1));
    const std::size_t comma = rest.rfind(',');
    if (comma != std::string::npos) {
        const std::string unit = trimmedText(rest.substr(comma + 1));
        if (equalsIgnoreCase(unit, "PSI") || equalsIgnoreCase(unit, "KPA"))
            rest = rest.substr(0, comma) + " IN " + unit;
    }
    for (const std::string& entry : split(rest, ","))
        entries.push_back(trimmedText(entry));
    return last - first + 1;
}

void splitVariableUnits(std::vector<std::string>& entries, std::vector<std::string>& units)
{
    units.clear();
    for (std::string& entry : entries) {
        std::size_t open = entry.find('(');
        if (open != std::string::npos) {
            if (open > 0 && entry[open - 1] == ' ') {
                entry.erase(open - 1, 1);
                --open;
            }
            const std::size_t close = entry.find(')', open + 1);
            if (close == std::string::npos) {
                units.emplace_back();
                continue;
            }
            units.push_back(entry.substr(open + 1, close - open - 1));
            entry.erase(open, close - open + 1);
            continue;
        }
        const std::size_t in = entry.find(" IN ");
        if (in != std::string::npos) {
            units.push_back(entry.substr(in + 4));
            entry.erase(in);
            continue;
        }
        units.emplace_back();
    }
}

bool entryContains(const std::vector<std::string>& entries, const std::string& text, std::size_t i, std::size_t k)
{
    const std::size_t index = i + k - 1;
    return index < entries.size() && entries[index].find(text) != std::string::npos;
}

bool entryHasAdsorption(const std::vector<std::string>& entries, std::size_t i, std::string& component)
{
    if (!entryContains(entries, "ADS. OF", i, 5))
        return false;
    const std::string& entry = entries[i + 4];
    component = trimmedText(entry.substr(entry.find("ADS. OF") + 7));
    return true;
}

void expandVariableNames(int valueCount, std::vector<std::string>& names, std::vector<std::string>& units,
                         int& lineFlag)
{
    const std::vector<std::string> entries = names;
    const std::vector<std::string> entryUnits = units;
    names.clear();
    units.clear();
    const int n = valueCount;
    const auto unitOf = [&entryUnits](std::size_t i) { return i < entryUnits.size() ? entryUnits[i] : std::string(); };
    const auto add = [&](const std::string& name, const std::string& unit) {
        names.push_back(name);
        units.push_back(unit);
    };
    std::size_t v = 0;
    while (v < entries.size()) {
        lineFlag = -1;
        const std::string& entry = entries[v];
        const std::string unit = unitOf(v);
        std::string component;
        if (equalsIgnoreCase(entry, "OVERALL INJ. AND PRO. RATE")) {
            add("OVERALL INJ. RATE", unit);
            add("OVERALL PRO. RATE", unit);
            v += 1;
        } else if (equalsIgnoreCase(entry, "TOTAL FLUID INJ. AND PROD.")) {
            add("TOTAL FLUID INJ.", unit);
            add("TOTAL FLUID PROD.", unit);
            v += 1;
        } else if (contains(entry, "FOR EACH PHASE")) {
            const std::string base = entry.substr(0, entry.find("FOR EACH PHASE"));
            for (const char* phase : {"AQUEOUS", "OLEIC", "MICROEMULSION"})
                add(base + "FOR " + phase + " PHASE", unit);
            if (n == 4)
                add(base + "FOR GAS PHASE", unit);
            v += 1;
        } else if (contains(entry, "PHASE AND TOTAL CONC.")) {
            const std::string rest = entry.size() > 21 ? entry.substr(21) : std::string();
            for (const char* phase : {"AQUEOUS", "OLEIC", "MICROEMULSION"})
                add(std::string(phase) + " PHASE CONC." + rest, unit);
            if (n == 5)
                add("GAS PHASE CONC." + rest, unit);
            add("TOTAL CONC." + rest, unit);
            v += 1;
        } else if (contains(entry, "OF EACH WELLBLOCK") || contains(entry, "FOR EACH WELLBLOCK")) {
            const std::size_t at =
                contains(entry, "OF EACH WELLBLOCK") ? entry.find("OF EACH WELLBLOCK") : entry.find("FOR EACH WELLBLOCK");
            const std::string name = trimmedText(entry.substr(0, at));
            for (int k = 0; k < n; ++k)
                add(name, unit);
            lineFlag = 2;
            v += 1;
        } else if (entryContains(entries, "SALINITIES", v, 3)) {
            for (const char* name : {"LOWER EFF. SALINITY", "UPPER EFF. SALINITY", "EFF. SALINITY"})
                add(name, unit);
            v += 3;
        } else if (entryContains(entries, "NIAQ", v, 2)) {
            for (int k = 1; k <= n; ++k)
                add("INDEPENDENT SPECIES CONC. " + std::to_string(k), "MOLE/LITER OF WATER");
            v += 2;
        } else if (entryContains(entries, "NFLD", v, 2)) {
            for (int k = 1; k <= n; ++k)
                add("DEPENDENT SPECIES CONC. " + std::to_string(k), "MOLE/LITER OF WATER");
            v += 2;
        } else if (entryContains(entries, "NSLD", v, 3)) {
            for (int k = 1; k <= n; ++k)
                add("CONC. OF SOLID COMPONENT " + std::to_string(k), "MOLE/LITER OF PORE VOLUME");
            v += 3;
        } else if (entryContains(entries, "LOG", v, 2)) {
            add("LOG10 OF INTERFACIAL TENSION BETWEEN WATER/MICROEMULSION", "DYNE/CM");
            add("LOG10 OF INTERFACIAL TENSION BETWEEN OIL/MICROEMULSION", "DYNE/CM");
            v += 2;
        } else if (entryContains(entries, "TSURF", v, 4)) {
            for (const char* phase : {"AQUEOUS PHASE", "OLEIC PHASE", "MICROEMULSION PHASE", "TOTAL"})
                add(std::string(phase) + " CONC. OF INJECTED + GENERATED SURFACTANT", "");
            v += 4;
        } else if (entryHasAdsorption(entries, v, component)) {
            const std::string cumulative = unitOf(v + 3);
            add("CUM. INJ. OF " + component, cumulative);
            add("CUM. PROD. OF " + component, cumulative);
            add("ADS. OF " + component, cumulative);
            add("RETAINED " + component, cumulative);
            add("ADS. OF " + component, unitOf(v + 4));
            v += 5;
        } else if (n == static_cast<int>(entries.size())) {
            for (std::size_t e = 0; e < entries.size(); ++e)
                add(entries[e], unitOf(e));
            v += static_cast<std::size_t>(n);
        } else {
            for (int k = 1; k <= n; ++k)
                add(entry + " " + std::to_string(k), unit);
            // A range written backwards adds nothing but still moves on.
            v += static_cast<std::size_t>(std::max(n, 1));
        }
    }
}

bool parseGridDimensions(const std::string& line, int& nx, int& ny, int& nz)
{
    const std::vector<std::string> tokens = split(line, " =");
    if (tokens.size() != 6)
        return false;
    nx = xyreaders::leadingInt(tokens[1]);
    ny = xyreaders::leadingInt(tokens[3]);
    nz = xyreaders::leadingInt(tokens[5]);
    return nx > 0 && ny > 0 && nz > 0;
}

bool parseTimeLine(const std::string& line, double& time, double& second)
{
    time = 0.0;
    second = 0.0;
    const std::vector<std::string> tokens = split(line, " =");
    if (tokens.size() != 7 || tokens[0] != "TIME")
        return false;
    time = xyreaders::leadingDouble(tokens[1]);
    second = xyreaders::leadingDouble(tokens[6]);
    return time >= 0.0 && second >= 0.0;
}

bool parseLayerPropertyLine(const std::string& line, std::string& property)
{
    const std::size_t at = line.find("IN LAYER");
    if (at == std::string::npos)
        return false;
    const std::vector<std::string> words = split(at > 0 ? line.substr(0, at - 1) : std::string(), " \t\r\n");
    property.clear();
    for (const std::string& word : words)
        property += (property.empty() ? "" : " ") + word;
    return true;
}

bool parseRunNameLine(const std::string& line, std::string& runName)
{
    const std::vector<std::string> tokens = split(line, ":");
    if (tokens.size() != 2)
        return false;
    runName = trimmedText(tokens[1]);
    return equalsIgnoreCase(trimmedText(tokens[0]), "RUN NAME IS");
}

bool parsePhaseLayerLine(const std::string& line, int& phase, int& layer)
{
    phase = 0;
    layer = 0;
    const std::vector<std::string> tokens = split(line, " ");
    const auto after = [&tokens](const char* word) {
        const auto found = std::find(tokens.begin(), tokens.end(), word);
        return found != tokens.end() && found + 1 != tokens.end() ? xyreaders::leadingInt(*(found + 1)) : 0;
    };
    phase = after("PHASE");
    if (phase > 0)
        layer = after("LAYER");
    return phase > 0 && layer > 0;
}

bool parseComponentConcentrationLine(const std::string& line, std::string& variable, int& number)
{
    number = 0;
    if (line.size() < 60 || line.compare(0, 18, "CONC. OF COMP. NO.") != 0)
        return false;
    const std::string component = trimmedText(line.substr(22, 8));
    std::string phase = line.substr(34, 2);
    if (phase == "MI")
        phase = "ME";
    else if (phase != "AQ" && phase != "OL")
        return false;
    variable = "CONC_" + component + "_" + phase;
    number = xyreaders::leadingInt(line.substr(57));
    return number >= 1;
}

} // namespace vantrexzq
