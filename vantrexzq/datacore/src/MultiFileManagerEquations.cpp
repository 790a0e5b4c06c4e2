// The equation list of the data-set controller base and its equation files.
#include <zqdatacore/MultiFileManager.h>

#include <zqcorebase/FileAbstract.h>
#include <zqcorebase/FileMessages.h>
#include <zqcorebase/FileSystem.h>
#include <zqcorebase/StringUtils.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace vantrexzq {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

const std::regex& equationLinePattern()
{
    static const std::regex pattern("EQUATION\\s*=\\s*'(.*)", std::regex::ECMAScript);
    return pattern;
}

// The file's text: "#!MC 1000" and two lines per equation, each ending in
// CR LF.
std::string equationFileText(const std::array<EquationRecord, MultiFileManager::kMaxEquations>& equations,
                             int count)
{
    std::string text = "#!MC 1000\r\n";
    for (int i = 0; i < count; ++i) {
        text += "$!ALTERDATA \r\n  EQUATION = '";
        text += equations[static_cast<std::size_t>(i)].text;
        text += "'\r\n";
    }
    return text;
}

// The array slot of an entry index; std::out_of_range outside 0..49.
std::size_t entrySlot(int index)
{
    if (index < 0 || index >= MultiFileManager::kMaxEquations)
        throw std::out_of_range("equation index " + std::to_string(index) + " outside 0.."
                                + std::to_string(MultiFileManager::kMaxEquations - 1));
    return static_cast<std::size_t>(index);
}

} // namespace

std::vector<EquationRecord*> MultiFileManager::getEquations()
{
    std::vector<EquationRecord*> list;
    list.reserve(static_cast<std::size_t>(equationCount));
    for (int i = 0; i < equationCount; ++i)
        list.push_back(&equations[static_cast<std::size_t>(i)]);
    return list;
}

EquationRecord& MultiFileManager::equationAt(int index)
{
    return equations.at(entrySlot(index));
}

std::string MultiFileManager::getEquationText(int index) const
{
    return equations.at(entrySlot(index)).text;
}

unsigned char MultiFileManager::getEquationFlag(int index) const
{
    return equations.at(entrySlot(index)).userFlag;
}

void MultiFileManager::setEquationFlag(int index, unsigned char value)
{
    equationAt(index).userFlag = value;
}

bool MultiFileManager::appendEquation(const EquationRecord& record)
{
    if (equationCount >= kMaxEquations)
        return false;
    equations[static_cast<std::size_t>(equationCount++)] = record;
    return true;
}

int MultiFileManager::removeEquation(int index)
{
    if (index < 0 || index >= equationCount)
        return equationCount;
    for (int i = index; i + 1 < equationCount; ++i)
        equations[static_cast<std::size_t>(i)] = equations[static_cast<std::size_t>(i + 1)];
    return --equationCount;
}

void MultiFileManager::clearEquations()
{
    for (int i = 0; i < equationCount; ++i) {
        equations[static_cast<std::size_t>(i)].text.clear();
        equations[static_cast<std::size_t>(i)].reset();
    }
    equationCount = 0;
}

void MultiFileManager::setEquations(const std::vector<EquationRecord>& records, bool append)
{
    if (!append)
        clearEquations();
    for (const EquationRecord& record : records) {
        if (equationCount >= kMaxEquations)
            break;
        if (trimmedCopy(record.text, kBlanks).empty())
            continue;
        EquationRecord& entry = equations[static_cast<std::size_t>(equationCount++)];
        entry = record;
        removeBlanksInBraces(entry.text);
    }
}

std::string MultiFileManager::getEquationVariableName(int) const
{
    return {};
}

int MultiFileManager::writeEquationFile(const std::string& path) const
{
    const std::string text = equationFileText(equations, equationCount);
    FileAbstract file;
    if (!file.openReplacing(path))
        return 1;
    file.writeBytes(text.data(), text.size());
    return file.commit() ? 0 : 1;
}

int MultiFileManager::readEquationFile(const std::string& path)
{
    if (isDirectory(path))
        return 1;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 1;
    clearEquations();
    std::vector<std::string> leftOut;
    std::ostringstream badLines;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        trim(line, kBlanks);
        if (line.empty() || line.front() == '#')
            continue;
        std::smatch match;
        if (!std::regex_match(line, match, equationLinePattern()))
            continue;
        std::string text = trimmedCopy(match.str(1), kBlanks);
        if (text.empty() || text.back() != '\'') {
            badLines << "\nline " << lineNumber << ": " << line;
            continue;
        }
        text.pop_back();
        removeBlanksInBraces(text);
        if (equationCount < kMaxEquations) {
            EquationRecord& entry = equations[static_cast<std::size_t>(equationCount++)];
            entry.text = std::move(text);
            entry.reset();
        } else {
            leftOut.push_back(std::move(text));
        }
    }
    const bool readError = in.bad();

    std::string message;
    if (!leftOut.empty()) {
        message = "The equation file \"" + path + "\" holds more than " + std::to_string(kMaxEquations)
                  + " equations; these " + std::to_string(leftOut.size()) + " were not loaded:";
        for (const std::string& text : leftOut)
            message += "\n" + text;
    }
    if (!badLines.str().empty()) {
        if (!message.empty())
            message += "\n\n";
        message += "These lines of the equation file \"" + path
                   + "\" have no equation text between quotes and were not loaded:" + badLines.str();
    }
    if (!message.empty())
        showFileMessage(FileMessageWarning, message);
    return readError ? 2 : 0;
}

} // namespace vantrexzq
