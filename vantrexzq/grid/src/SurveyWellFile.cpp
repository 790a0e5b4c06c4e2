#include <zqgrid/SurveyWellFile.h>

#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <clocale>
#include <locale.h>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace vantrexzq {

namespace {

// The number at the start of the field (leading blanks skipped), 0 when the
// field does not start with one; read in the "C" locale.
double leadingNumber(const std::string& field)
{
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(field.c_str(), nullptr, cLocale);
}

class WellCollector {
public:
    explicit WellCollector(std::vector<SurveyWellPath>& wells) : m_wells(wells) {}

    void addLine(std::string line)
    {
        if (line.compare(0, 3, byteOrderMark()) == 0)
            line.erase(0, 3);
        line = trimmedCopy(line, " \t\r\n");
        if (line.empty() || line[0] == '#')
            return;
        std::vector<std::string> fields;
        splitString(line, fields, line.find(',') != std::string::npos ? "," : " \t");
        if (fields.size() < 4)
            return;
        const std::string first = toUpperCopy(trimmedCopy(fields[0], " \t\r\n"));
        if (first == "TYPE" || first == "VARS" || first == "UNITS")
            return;
        auto it = m_index.find(fields[0]);
        if (it == m_index.end()) {
            it = m_index.emplace(fields[0], m_wells.size()).first;
            m_wells.push_back(SurveyWellPath{fields[0], {}});
        }
        m_wells[it->second].points.push_back(
            {leadingNumber(fields[1]), leadingNumber(fields[2]), leadingNumber(fields[3])});
    }

private:
    std::vector<SurveyWellPath>& m_wells;
    std::map<std::string, std::size_t> m_index;
};

} // namespace

void parseSurveyWellText(const std::string& text, std::vector<SurveyWellPath>& wells)
{
    wells.clear();
    WellCollector collector(wells);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
        collector.addLine(line);
}

bool readSurveyWellFile(const std::string& path, std::vector<SurveyWellPath>& wells)
{
    wells.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    WellCollector collector(wells);
    std::string line;
    while (std::getline(in, line))
        collector.addLine(line);
    return true;
}

} // namespace vantrexzq
