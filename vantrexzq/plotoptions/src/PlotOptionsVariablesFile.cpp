// The variables file: where it is found, which one is read at start-up, its
// lines read into the variable table and the table written back after a
// style was edited.
#include <zqplotoptions/PlotOptionsXY.h>

#include <zqcore/ApplicationOptions.h>
#include <zqcore/EngineLock.h>
#include <zqcore/Messages.h>

#include <zqcorebase/LoaderErrors.h>
#include <zqcorebase/StringUtils.h>

#include <vxsdkbase/VexUtil.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace vantrexzq {

namespace {

constexpr const char* kBlanks = " \t\r\n";
constexpr const char* kUserFileName = "zqvariables.txt";

const char* const kKindNames[] = {"User Defined", "Eclipse/SLB", "CHEARS", "VIP/Nexus", "ZRM", "Sensor/TETRAD"};
const char* const kKindFiles[] = {"zqvariables.txt",     "zqvariables_eclipse.txt", "zqvariables_chears.txt",
                                  "zqvariables_vip.txt", "zqvariables_zrm.txt",     "zqvariables_sensor.txt"};

const std::map<std::string, int>& colourWords()
{
    static const std::map<std::string, int> words = {
        {"BLACK", 0},   {"RED", 1},     {"GREEN", 2},    {"BLUE", 3},    {"CYAN", 4},   {"YELLOW", 5},
        {"PURPLE", 6},  {"MAGENTA", 6}, {"WHITE", 7},    {"GRAY", 8},    {"SILVER", 9}, {"ORANGE", 10},
        {"LIME", 11},   {"VIOLET", 14}, {"ROSE", 15},    {"MAROON", 16}, {"PINK", 17},  {"GOLD", 18},
        {"OLIVE", 24},  {"CREAM", 25},  {"SAPPHIRE", 36}, {"INDIGO", 37}, {"BROWN", 39}, {"SKY", 41},
        {"NAVY", 48},   {"LILAC", 49},  {"TEAL", 52}};
    return words;
}

const char* const kPatternWords[] = {"SOLID", "SHORTDASH", "DASHDOT", "DOTTED", "LONGDASH", "DASHDOTDOT"};
const char* const kShapeWords[] = {"SQUARE", "DELTA", "GRADIENT", "RTRI", "LTRI", "DIAMOND", "CIRCLE"};

// The names written for colours: the 26 colours of the style table.
const std::map<int, const char*>& colourNames()
{
    static const std::map<int, const char*> names = {
        {1, "Red"},     {2, "Green"},    {3, "Blue"},   {6, "Purple"}, {4, "Cyan"},   {5, "Yellow"}, {0, "Black"},
        {7, "White"},   {10, "Orange"},  {15, "Rose"},  {36, "Sapphire"}, {11, "Lime"}, {14, "Violet"},
        {18, "Gold"},   {52, "Teal"},    {8, "Gray"},   {16, "Maroon"}, {48, "Navy"},  {24, "Olive"},
        {37, "Indigo"}, {39, "Brown"},   {9, "Silver"}, {17, "Pink"},   {41, "Sky"},   {49, "Lilac"},
        {25, "Cream"}};
    return names;
}

// Upper-cased with every character of code 32 or less removed.
std::string keywordOf(const std::string& field)
{
    std::string key;
    for (char c : field)
        if (static_cast<unsigned char>(c) > 32)
            key += charToUpper(c);
    return key;
}

template <std::size_t N>
int wordIndex(const char* const (&words)[N], const std::string& key, int fallback)
{
    for (std::size_t n = 0; n < N; ++n)
        if (key == words[n])
            return static_cast<int>(n);
    return fallback;
}

int colourFromKeyword(const std::string& field)
{
    const auto found = colourWords().find(keywordOf(field));
    return found == colourWords().end() ? 0 : found->second;
}

std::string engineText(char* text)
{
    std::string value = text ? text : "";
    if (text)
        VexUtilStringDealloc(&text);
    return value;
}

// Fields split at commas and line feeds, empty ones dropped.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == ',' || c == '\n') {
            if (!field.empty())
                fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.empty())
        fields.push_back(field);
    return fields;
}

} // namespace

std::string PlotOptionsXY::variablesFileKindName(int kind)
{
    return kind >= 0 && kind <= 5 ? kKindNames[kind] : "";
}

std::string PlotOptionsXY::variablesFileNameOfKind(int kind)
{
    return kind >= 0 && kind <= 5 ? kKindFiles[kind] : "";
}

bool PlotOptionsXY::findUserVariablesFile(std::string& path)
{
    std::vector<std::string> tried;
    if (const char* user = std::getenv("ZQ_USER"))
        tried.push_back(std::string(user) + "/" + kUserFileName);
    {
        ZQAppLock lock;
        const std::string exe = engineText(VexUtilVantrexGetExePath());
        const std::size_t bin = exe.rfind("bin/");
        if (bin != std::string::npos)
            tried.push_back(exe.substr(0, bin) + kUserFileName);
        const std::string home = engineText(VexUtilVantrexGetHomeDirectory());
        if (!home.empty())
            tried.push_back(home + "/" + kUserFileName);
    }
    std::error_code error;
    const std::filesystem::path working = std::filesystem::current_path(error);
    if (!error)
        tried.push_back(working.string() + "/" + kUserFileName);
    for (const std::string& candidate : tried)
        if (fileExists(candidate)) {
            path = candidate;
            return true;
        }
    path = tried.empty() ? std::string() : tried.front();
    return false;
}

int PlotOptionsXY::collectVariablesFiles()
{
    candidates.clear();
    std::string user;
    if (findUserVariablesFile(user))
        candidates.emplace_back(user, 0);
    std::string home;
    {
        ZQAppLock lock;
        home = engineText(VexUtilVantrexGetHomeDirectory());
    }
    if (!home.empty())
        for (int kind = 1; kind <= 5; ++kind) {
            const std::string candidate = home + "/" + kKindFiles[kind];
            if (fileExists(candidate))
                candidates.emplace_back(candidate, kind);
        }
    return static_cast<int>(candidates.size());
}

void PlotOptionsXY::loadVariablesFileAtStartup()
{
    variablesAreBuiltIn = false;
    variablesChanged = false;
    duplicateReport.clear();
    collectVariablesFiles();
    const ApplicationOptions& application = ApplicationOptions::getInstance();
    int read = 0;
    if (!application.exerciserMode() && !candidates.empty()) {
        const int preferred = application.m_mru_default_zqv;
        const std::pair<std::string, int>* chosen = nullptr;
        if (preferred == 255) {
            if (candidates.front().second == 0)
                chosen = &candidates.front();
        } else {
            for (const auto& candidate : candidates)
                if (candidate.second == preferred)
                    chosen = &candidate;
        }
        // Without a choice the first candidate is read, as a cancelled or
        // batch-mode selection reads it.
        if (!chosen)
            chosen = &candidates.front();
        read = readVariablesFile(chosen->first, chosen->second);
    }
    if (read == 0)
        resetVariablesToBuiltIns();
    if (!duplicateReport.empty())
        showMessageBox(duplicateReport, MessageWarning);
}

int PlotOptionsXY::readVariablesFile(const std::string& path, int kind)
{
    clearVariableTable();
    duplicateReport.clear();
    std::ifstream file(path);
    if (!file)
        return 0;
    int duplicates = 0;
    int namesOnLine = 0;
    std::string line;
    while (std::getline(file, line))
        parseVariablesLine(line, duplicates, namesOnLine);
    if (duplicates > 0)
        duplicateReport = "Duplicate variable names were found in the zqvariables*.txt file\n"
                          "It is strongly recommended that you edit the file to remove them.\n\n" +
                          duplicateReport;
    if (variableCount > 0) {
        variablesAreBuiltIn = false;
        variablesFilePath = path;
        loadedVariablesFileId = kind;
        addEntityAndTofVariables();
    }
    return variableCount;
}

void PlotOptionsXY::parseVariablesLine(std::string line, int& duplicates, int& namesOnLine)
{
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0)
        line.erase(0, 3);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.empty() || line[0] == '#')
        return;
    const std::vector<std::string> fields = fieldsOf(line);
    if (fields.size() < 2)
        return;
    const std::string shortName = trimmedCopy(fields[1], kBlanks);
    const std::string key = toUpperCopy(shortName);
    if (shortIndex.count(key) != 0) {
        if (duplicates > 0)
            duplicateReport += ", ";
        if (namesOnLine == 5) {
            duplicateReport += "\n";
            namesOnLine = 0;
        }
        duplicateReport += shortName;
        ++duplicates;
        ++namesOnLine;
        return;
    }
    const auto field = [&fields](std::size_t n) { return n < fields.size() ? fields[n] : std::string(); };
    const int lineColour = colourFromKeyword(field(2));
    const int linePattern = wordIndex(kPatternWords, keywordOf(field(3)), 0);
    const int symbolColour = colourFromKeyword(field(4));
    const int symbolShape = wordIndex(kShapeWords, keywordOf(field(5)), 6);
    std::vector<std::string> aliases;
    for (std::size_t n = 6; n < fields.size() && n < 9; ++n)
        aliases.push_back(fields[n]);
    addVariableEntryWithAliases(shortName, trimmedCopy(fields[0], kBlanks), lineColour, symbolColour, linePattern,
                                symbolShape, aliases);
}

void PlotOptionsXY::addEntityAndTofVariables()
{
    for (int k = 1; k <= 9; ++k) {
        const std::string name = "ST" + std::to_string(k);
        if (shortIndex.count(name) == 0)
            addVariableEntry(name, "Entity " + std::to_string(k), k, 1, 0, 0);
    }
    if (shortIndex.count("TOF") == 0)
        addVariableEntry("TOF", "Time of Flight", 3, 3, 0, 3);
}

bool PlotOptionsXY::writeVariablesFile()
{
    if (!variablesChanged || variablesAreBuiltIn || variablesFilePath.empty())
        return true;
    const std::string temporary = variablesFilePath + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        if (!file)
            return false;
        const auto colourName = [](int code) {
            const auto found = colourNames().find(code);
            return found == colourNames().end() ? "Red" : found->second;
        };
        const auto wordOf = [](const char* const* words, std::size_t count, int value) {
            return value >= 0 && static_cast<std::size_t>(value) < count ? words[value] : words[0];
        };
        file << "# zqvariables.txt\n#\n";
        for (int n = 1; n <= variableCount; ++n) {
            const VariableEntry& entry = variables[static_cast<std::size_t>(n)];
            file << entry.longName << ',' << entry.shortName << ',' << colourName(entry.lineColour) << ','
                 << wordOf(kPatternWords, std::size(kPatternWords), entry.linePattern) << ','
                 << colourName(entry.symbolColour) << ','
                 << wordOf(kShapeWords, std::size(kShapeWords), entry.symbolShape);
            for (const std::string& alias : entry.aliases) {
                if (alias.empty())
                    break;
                file << ',' << alias;
            }
            file << '\n';
        }
        if (!file.flush())
            return false;
    }
    std::error_code error;
    std::filesystem::rename(temporary, variablesFilePath, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    variablesChanged = false;
    return true;
}

} // namespace vantrexzq
