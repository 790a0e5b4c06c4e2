#include <zqgridreaders/UtchemProfiles.h>

#include <zqgrid/DerivedFileLocation.h>
#include <zqgrid/DerivedFileNames.h>
#include <zqgrid/RunFiles.h>
#include <zqgrid/SolutionFileRecords.h>

#include <zqcorebase/DateUtils.h>
#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileReadProgress.h>
#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/PathUtils.h>
#include <zqcorebase/StringUtils.h>
#include <zqcorebase/Tokens.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vantrexzq {

namespace {

constexpr std::string_view kLineEnds = "\n\r";
constexpr float kNoValue = -999999.0f;

bool parseNumber(const std::string& token, double& value)
{
    char* end = nullptr;
    value = std::strtod(token.c_str(), &end);
    return end != token.c_str() && *end == '\0';
}

// The step file's date and time: 2000-01-01 plus the whole days, then the
// hours, minutes and seconds of the fraction (each cut, not rounded).
void stepDateTime(double time, std::int32_t fields[6])
{
    const double days = std::floor(time);
    int day = 1, month = 1, year = 2000;
    julianDayToDate(2451545.0 + days, day, month, year);
    const double hours = (time - days) * 24.0;
    const double minutes = (hours - std::floor(hours)) * 60.0;
    const double seconds = (minutes - std::floor(minutes)) * 60.0;
    fields[0] = year;
    fields[1] = month;
    fields[2] = day;
    fields[3] = static_cast<std::int32_t>(hours);
    fields[4] = static_cast<std::int32_t>(minutes);
    fields[5] = static_cast<std::int32_t>(seconds);
}

} // namespace

const std::vector<std::string>& utchemProfileWords()
{
    static const std::vector<std::string> words = {"SATP", "PRESP", "VISC", "RPERM", "TEMPP",
                                                   "GFILEP", "ALKP", "SALT", "TRAP", "CONCP"};
    return words;
}

bool isUtChemStepFileOf(const std::string& fileName, const std::string& stem, const std::string& extension)
{
    const std::size_t digitsAt = stem.size() + 1;
    if (fileName.size() != digitsAt + 7 + extension.size() || fileName.compare(0, stem.size(), stem) != 0
        || fileName[stem.size()] != '_' || fileName[digitsAt + 6] != '.')
        return false;
    for (std::size_t n = digitsAt; n < digitsAt + 6; ++n)
        if (fileName[n] < '0' || fileName[n] > '9')
            return false;
    return equalsIgnoreCase(fileName.substr(digitsAt + 7), extension);
}

bool parseUtChemDimensions(const std::string& line, std::int32_t& nx, std::int32_t& ny, std::int32_t& nz)
{
    std::vector<std::string> tokens;
    if (splitString(line, tokens, " =") != 6)
        return false;
    const auto value = [&](std::size_t n) { return std::strtol(tokens[n].c_str(), nullptr, 10); };
    const long i = value(1), j = value(3), k = value(5);
    if (i <= 0 || j <= 0 || k <= 0 || i > INT32_MAX || j > INT32_MAX || k > INT32_MAX)
        return false;
    nx = static_cast<std::int32_t>(i);
    ny = static_cast<std::int32_t>(j);
    nz = static_cast<std::int32_t>(k);
    return true;
}

bool parseUtChemTimeLine(const std::string& line, double& time)
{
    std::vector<std::string> tokens;
    double last = 0.0;
    if (splitString(line, tokens, " =") != 7 || tokens[0] != "TIME" || !parseNumber(tokens[1], time)
        || !parseNumber(tokens[6], last))
        return false;
    return time >= 0.0 && last >= 0.0;
}

bool parseUtChemVariableLine(const std::string& line, std::string& name)
{
    const std::size_t at = line.find("IN LAYER");
    if (at == std::string::npos)
        return false;
    std::vector<std::string> words;
    splitString(std::string_view(line).substr(0, at), words, " ");
    name.clear();
    for (const std::string& word : words)
        name += (name.empty() ? "" : " ") + word;
    return !name.empty();
}

UtChemGridData::UtChemGridData(const std::string& outputBase) : m_outputBase(outputBase) {}

UtChemGridData::~UtChemGridData() = default;

std::string UtChemGridData::stepFileName(int step) const
{
    std::string path = m_outputBase;
    makeStepFileName(step, "vexrst", path);
    return derivedFileLocation(path);
}

bool UtChemGridData::deleteOldSolutionFiles()
{
    const std::string first = stepFileName(1);
    const std::string folder = first.substr(0, first.rfind('/') + 1);
    std::string ignored, stem, extension;
    splitFilePathExtension(m_outputBase, ignored, stem, extension);
    std::vector<std::string> names;
    listDirectoryFiles(folder.empty() ? std::string(".") : folder, names);
    for (const std::string& name : names) {
        if (isUtChemStepFileOf(name, stem, "vexrst") && !removeFile(folder + name)) {
            m_errorText = "Unable to update existing .vexrst data files.\nCheck file and folder write permissions.";
            return false;
        }
    }
    return true;
}

bool UtChemGridData::convert()
{
    m_errorText.clear();
    if (!deleteOldSolutionFiles())
        return false;
    bool converted = true;
    for (const std::string& word : utchemProfileWords())
        converted = convertProfile(word) && converted;
    return converted;
}

bool UtChemGridData::convertProfile(const std::string& word)
{
    std::string path = m_outputBase;
    if (!findCompanionFile(path, word))
        return true;
    bool converted = false;
    if (!m_reader.open(path) || !readProfileHeader()) {
        m_errorText = "The profile file " + path + " could not be read.";
    } else if (m_dimensionMask != 3 && m_dimensionMask < 5) {
        m_errorText = "The profile file " + path + " has fewer than two dimensions of more than one cell.";
    } else {
        converted = readProfileRecords();
    }
    m_reader.close();
    return converted;
}

bool UtChemGridData::readProfileHeader()
{
    m_reader.skipLines(4);
    std::string line;
    if (!m_reader.readLine(line, kLineEnds) || !parseUtChemDimensions(line, m_nx, m_ny, m_nz))
        return false;
    m_cellCount = std::int64_t(m_nx) * m_ny * m_nz;
    m_dimensionMask = (m_nx > 1 ? 1 : 0) | (m_ny > 1 ? 2 : 0) | (m_nz > 1 ? 4 : 0);
    // The value count of a record is 32-bit.
    return m_cellCount <= std::numeric_limits<std::int32_t>::max();
}

bool UtChemGridData::readProfileRecords()
{
    setLoadCancelled(false);
    m_stepWriteFailed = false;
    std::vector<Variable> variables;
    int step = 0;
    double time = 0.0;
    std::string line;
    while (m_reader.readLine(line, kLineEnds) && !line.empty()) {
        double lineTime = 0.0;
        std::string name;
        if (parseUtChemTimeLine(line, lineTime)) {
            writeStep(step, time, variables);
            for (Variable& variable : variables)
                variable.values.clear();
            ++step;
            time = lineTime;
        } else if (parseUtChemVariableLine(line, name)) {
            auto found = std::find_if(variables.begin(), variables.end(),
                                      [&](const Variable& variable) { return variable.name == name; });
            if (found == variables.end()) {
                variables.push_back(Variable{name, {}});
                found = variables.end() - 1;
            }
            if (!m_reader.readFloats(found->values, std::int64_t(m_nx) * m_ny, true)) {
                found->values.clear();
                m_errorText = "Error encountered during reading of " + m_outputBase;
                return false;
            }
        }
    }
    writeStep(step, time, variables);
    return !m_stepWriteFailed;
}

void UtChemGridData::writeStep(int step, double time, std::vector<Variable>& variables)
{
    if (step < 1)
        return;
    const std::string path = stepFileName(step);
    FileAbstract file;
    file.useNativeByteOrder();
    const bool exists = fileExists(path);
    // A later profile of the same times adds its variables to the file.
    if (!file.open(path, exists ? "ab" : "wb"))
        return;
    bool written = true;
    if (!exists) {
        std::int32_t dateTime[6];
        stepDateTime(time, dateTime);
        written = writeSolutionHeader(file, 1, dateTime, static_cast<float>(time));
    }
    const auto count = static_cast<std::int32_t>(m_cellCount);
    for (const Variable& variable : variables) {
        if (variable.values.empty() || !written)
            continue;
        const std::size_t held = std::min(variable.values.size(), static_cast<std::size_t>(count));
        written = writeVariableName(file, variable.name, std::string()) && file.writeInt32(0)
            && file.writeInt32(count) && file.writeFloatArray(variable.values.data(), held);
        // Cells the profile gave no value get the null value.
        const std::vector<float> missing(std::min<std::size_t>(4096, count - held), kNoValue);
        for (std::size_t done = held; done < static_cast<std::size_t>(count) && written; done += missing.size())
            written = file.writeFloatArray(missing.data(), std::min(missing.size(), count - done));
    }
    if (file.close() != 0 || !written) {
        m_errorText = "The step file " + path + " could not be written.";
        m_stepWriteFailed = true;
    }
}

} // namespace vantrexzq
